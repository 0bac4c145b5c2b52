#include "core/ephemeris.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/simulation.hpp"

namespace {

// Rules in which the two readers differ.
struct Regeln {
    const char* radius_schluessel;
    bool radius_gross;          // key found in any letter case
    bool radius_fehler;         // a radius that is no number fails the read
    double radius_ohne_zeile;   // m
    const char* masse_schluessel;
    bool masse_gross;
    bool gleich_nach_schluessel;  // the "=" after the key (else the first of the line)
    double masse_ohne_zeile;    // kg
    bool leeren;                // empty the record first
};

constexpr Regeln neo_regeln{"RADIUS ", true, false, 300.0, "MASS X10^", true, true, 1e10, false};
constexpr Regeln simulator_regeln{"radius ", false, true, 0.0, "Mass (10^", false, false, 1e12, true};

enum class Ausgang { Gelesen, KeinStart, Fehler };

std::string gross(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string trimmen(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// A finite number in point notation with an optional exponent; the whole text
// must be the number.
bool zahl_lesen(const std::string& text, double& wert) {
    const char* a = text.data();
    const char* e = a + text.size();
    if (a != e && *a == '+') ++a;
    if (a == e) return false;
    double w = 0;
    const auto [p, ec] = std::from_chars(a, e, w, std::chars_format::general);
    if (ec != std::errc() || p != e || !std::isfinite(w)) return false;
    wert = w;
    return true;
}

bool ganzzahl_lesen(const std::string& text, int& wert) {
    const std::string t = trimmen(text);
    const char* a = t.data();
    const char* e = a + t.size();
    if (a != e && *a == '+') ++a;
    if (a == e) return false;
    const auto [p, ec] = std::from_chars(a, e, wert);
    return ec == std::errc() && p == e;
}

bool zeilen_laden(const std::string& datei, std::vector<std::string>& zeilen) {
    std::ifstream f(datei, std::ios::binary);
    if (!f) return false;
    std::ostringstream puffer;
    puffer << f.rdbuf();
    if (f.bad()) return false;
    const std::string text = puffer.str();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t ende = text.find('\n', start);
        if (ende == std::string::npos) ende = text.size();
        std::string z = text.substr(start, ende - start);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(std::move(z));
        if (ende == text.size()) break;
        start = ende + 1;
    }
    return true;
}

// Fields of a state record: leading blanks skipped; a comma with the blanks
// around it is one separator, a run of blanks is one too, two commas in a row
// give an empty field.
std::vector<std::string> felder(const std::string& z) {
    std::vector<std::string> f;
    std::size_t i = z.find_first_not_of(' ');
    if (i == std::string::npos) return f;
    std::string aktuell;
    while (i < z.size()) {
        const char c = z[i];
        if (c == ' ' || c == ',' || c == '\t') {
            // One separator: blanks, at most one comma, blanks.
            bool komma = false;
            while (i < z.size() && (z[i] == ' ' || z[i] == '\t')) ++i;
            if (i < z.size() && z[i] == ',') {
                komma = true;
                ++i;
                while (i < z.size() && (z[i] == ' ' || z[i] == '\t')) ++i;
            }
            (void)komma;
            f.push_back(aktuell);
            aktuell.clear();
            continue;
        }
        aktuell += c;
        ++i;
    }
    if (!aktuell.empty()) f.push_back(aktuell);
    return f;
}

Ausgang lesen(const std::string& datei, const Regeln& r, Himmelskoerper& ziel, std::string& fehler) {
    std::vector<std::string> zeilen;
    if (!zeilen_laden(datei, zeilen)) {
        fehler = "Die Datei \"" + datei + "\" kann nicht gelesen werden.";
        return Ausgang::Fehler;
    }
    std::size_t soe = zeilen.size();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i] == "$$SOE") {
            soe = i;
            break;
        }
    }
    if (soe == zeilen.size()) {
        fehler = "Die Datei \"" + datei + "\" enthält keine Zustandsdaten (keine Zeile \"$$SOE\").";
        return Ausgang::KeinStart;
    }

    Himmelskoerper k = ziel;  // the caller's record changes only on success
    if (r.leeren) HimmelskoerperLeeren(k);
    k.Name.clear();

    // State record.
    if (soe + 1 >= zeilen.size()) {
        fehler = "Die Datei \"" + datei + "\" enthält nach \"$$SOE\" keinen Datensatz.";
        return Ausgang::Fehler;
    }
    const auto f = felder(zeilen[soe + 1]);
    if (f.size() < 10) {
        fehler = "Der Datensatz nach \"$$SOE\" in \"" + datei + "\" hat zu wenige Felder.";
        return Ausgang::Fehler;
    }
    double w[6];
    for (int i = 0; i < 6; ++i) {
        if (!zahl_lesen(f[4 + i], w[i])) {
            fehler = "Der Datensatz nach \"$$SOE\" in \"" + datei + "\" enthält eine ungültige Zahl: \"" + f[4 + i] + "\".";
            return Ausgang::Fehler;
        }
    }
    k.Px = w[0] * 1000.0;
    k.Py = w[1] * 1000.0;
    k.Pz = w[2] * 1000.0;
    k.vx = w[3] * 1000.0;
    k.vy = w[4] * 1000.0;
    k.vz = w[5] * 1000.0;

    // Radius: the first line holding the key.
    k.Radius = r.radius_ohne_zeile;
    const std::string rschl = r.radius_schluessel;
    for (const auto& z : zeilen) {
        const std::string such = r.radius_gross ? gross(z) : z;
        const auto pos = such.find(rschl);
        if (pos == std::string::npos) continue;
        const auto gl = z.find('=', pos);
        std::string text;
        if (gl != std::string::npos) {
            std::size_t j = gl + 1;
            while (j < z.size() && (z[j] == ' ' || z[j] == '.' || (z[j] >= '0' && z[j] <= '9'))) text += z[j++];
        }
        double radius = 0;
        if (!zahl_lesen(trimmen(text), radius)) {
            if (r.radius_fehler) {
                fehler = "Der Radius in \"" + datei + "\" ist keine gültige Zahl.";
                return Ausgang::Fehler;
            }
            radius = 0;
        }
        k.Radius = radius * 1000.0;
        break;
    }

    // Mass: the first line holding the key followed by a two-character exponent.
    k.Masse = r.masse_ohne_zeile;
    const std::string mschl = r.masse_schluessel;
    for (const auto& z : zeilen) {
        const std::string such = r.masse_gross ? gross(z) : z;
        const auto pos = such.find(mschl);
        if (pos == std::string::npos) continue;
        const auto epos = pos + mschl.size();
        int exponent = 0;
        if (epos + 2 > z.size() || !ganzzahl_lesen(z.substr(epos, 2), exponent)) continue;
        const auto gl = r.gleich_nach_schluessel ? z.find('=', pos) : z.find('=');
        std::string text = gl == std::string::npos ? std::string() : trimmen(z.substr(gl + 1, 20));
        const auto plus = text.find('+');
        if (plus != std::string::npos) {
            text = text.substr(0, plus);
        } else {
            const auto blank = text.find(' ');
            if (blank != std::string::npos) text = text.substr(0, blank + 1);
        }
        double mantisse = 0;
        if (!zahl_lesen(trimmen(text), mantisse)) {
            fehler = "Die Masse in \"" + datei + "\" ist keine gültige Zahl.";
            return Ausgang::Fehler;
        }
        const double masse = std::pow(10.0, exponent) * mantisse;
        if (!std::isfinite(masse)) {
            fehler = "Die Masse in \"" + datei + "\" ist keine gültige Zahl.";
            return Ausgang::Fehler;
        }
        k.Masse = masse;
        break;
    }

    // Name.
    const std::string nschl = "Target body name:";
    for (const auto& z : zeilen) {
        const auto pos = z.find(nschl);
        if (pos == std::string::npos) continue;
        const auto anfang = pos + nschl.size() + 1;
        const auto klammer = z.find('{');
        if (klammer != std::string::npos && klammer > anfang) k.Name = trimmen(z.substr(anfang, klammer - anfang));
        if (k.Name.size() > 255) k.Name.resize(255);
        break;
    }

    ziel = k;
    return Ausgang::Gelesen;
}

}  // namespace

bool EphemeridenDateiLesen(const std::string& dateiname, Himmelskoerper& k, std::string* fehler) {
    std::string meldung;
    const bool ok = lesen(dateiname, neo_regeln, k, meldung) == Ausgang::Gelesen;
    if (fehler) *fehler = ok ? std::string() : meldung;
    return ok;
}

KoerperDateiStatus KoerperDateiLesen(const std::string& dateiname, Himmelskoerper& k, std::string* fehler) {
    std::string meldung;
    const Ausgang a = lesen(dateiname, simulator_regeln, k, meldung);
    if (fehler) *fehler = a == Ausgang::Fehler ? meldung : std::string();
    switch (a) {
    case Ausgang::Gelesen: return KoerperDateiStatus::Gelesen;
    case Ausgang::KeinStart: return KoerperDateiStatus::KeinStart;
    case Ausgang::Fehler: break;
    }
    return KoerperDateiStatus::Fehler;
}
