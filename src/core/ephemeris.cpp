#include "core/ephemeris.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/eingabepruefung.hpp"
#include "core/zitat.hpp"
#include "core/simulation/simulation.hpp"
#include "platform/atomic_save.hpp"
#include "platform/zahltext.hpp"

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
// Both readers take the mantissa after the first "=" behind the mass key: a
// header line such as "Mean radius (km) = 1737.4   Mass (10^22 kg) = 7.349"
// holds the radius's "=" first, and the first "=" of the line would make the
// radius the mantissa.
constexpr Regeln simulator_regeln{"radius ", false, true, 0.0, "Mass (10^", false, true, 1e12, true};

enum class Ausgang { Gelesen, KeinStart, Fehler };

std::string gross(std::string_view z) {
    std::string s(z);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string trimmen(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// A number in point notation with an optional exponent; the whole text must
// be the number (one sign at most: "+-1.5E+08" is none). The rule of every
// reader of files (platform/zahltext).
bool zahl_lesen(const std::string& text, double& wert) { return zahlen::PunktTextZuZahl(text, wert); }

// The limit of typed numbers for a value in the file's unit (km, km/s): far
// beyond any body of the solar system, and the products of the simulations
// stay finite.
bool im_bereich(double wert) { return std::isfinite(wert) && std::fabs(wert) <= kGroessterEingabewert; }

bool ganzzahl_lesen(std::string_view text, int& wert) {
    const std::string t = trimmen(text);
    const char* a = t.data();
    const char* e = a + t.size();
    if (a != e && *a == '+') ++a;
    if (a == e) return false;
    const auto [p, ec] = std::from_chars(a, e, wert);
    return ec == std::errc() && p == e;
}

// Calls f(line) for each line of the text (without its line end) until f
// returns true; returns whether one did. Lines are views into the text, so a
// file of millions of lines takes no more memory than its bytes.
template <typename F>
bool erste_zeile(std::string_view text, F f) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t ende = text.find('\n', start);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view z = text.substr(start, ende - start);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        if (f(z)) return true;
        if (ende == text.size()) break;
        start = ende + 1;
    }
    return false;
}

// km or km/s to m or m/s; false when the product is no longer finite (a
// field of 1e306 km).
bool mal_tausend(double wert, double& ergebnis) {
    ergebnis = wert * 1000.0;
    return std::isfinite(ergebnis);
}

// Fields of a state record: leading blanks skipped; a comma with the blanks
// around it is one separator, a run of blanks is one too, two commas in a row
// give an empty field.
std::vector<std::string> felder(std::string_view z) {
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
    // Regular files only, read without waiting (a named pipe would block the
    // window) and within the size cap of the other readers.
    const platform::ReadResult gelesen = platform::read_file(datei);
    if (!gelesen.ok) {
        fehler = gelesen.error;
        return Ausgang::Fehler;
    }
    const std::string_view text = gelesen.bytes;
    // The line after "$$SOE": the state record.
    bool soe = false, satz = false;
    std::string_view satzzeile;
    erste_zeile(text, [&](std::string_view z) {
        if (soe) {
            satz = true;
            satzzeile = z;
            return true;
        }
        // The marker counts in any case ("$$soe" too).
        soe = z.size() == 5 && gross(z) == "$$SOE";
        return false;
    });
    if (!soe) {
        fehler = "Die Datei \"" + datei + "\" enthält keine Zustandsdaten (keine Zeile \"$$SOE\").";
        return Ausgang::KeinStart;
    }

    Himmelskoerper k = ziel;  // the caller's record changes only on success
    if (r.leeren) HimmelskoerperLeeren(k);
    k.Name.clear();

    // State record.
    if (!satz) {
        fehler = "Die Datei \"" + datei + "\" enthält nach \"$$SOE\" keinen Datensatz.";
        return Ausgang::Fehler;
    }
    const auto f = felder(satzzeile);
    if (f.size() < 10) {
        fehler = "Der Datensatz nach \"$$SOE\" in \"" + datei + "\" hat zu wenige Felder.";
        return Ausgang::Fehler;
    }
    double w[6];
    static const char* const feldnamen[6] = {"X", "Y", "Z", "VX", "VY", "VZ"};
    for (int i = 0; i < 6; ++i) {
        double km = 0;
        if (!zahl_lesen(f[4 + i], km) || !im_bereich(km) || !mal_tausend(km, w[i])) {
            fehler = "Der Datensatz nach \"$$SOE\" in \"" + datei + "\" enthält in Feld " + feldnamen[i] +
                     " keine gültige Zahl: \"" + ZitatKuerzen(f[4 + i]) + "\" (erlaubt: eine Zahl mit Dezimalpunkt, " +
                     zahlen::Format("höchstens %.0n %s).", {kGroessterEingabewert, i < 3 ? "km" : "km/s"});
            return Ausgang::Fehler;
        }
    }
    k.Px = w[0];
    k.Py = w[1];
    k.Pz = w[2];
    k.vx = w[3];
    k.vy = w[4];
    k.vz = w[5];

    // Radius: the first line holding the key.
    k.Radius = r.radius_ohne_zeile;
    const std::string rschl = r.radius_schluessel;
    bool radius_gut = true;
    std::string radius_text;
    erste_zeile(text, [&](std::string_view z) {
        const auto pos = r.radius_gross ? gross(z).find(rschl) : z.find(rschl);
        if (pos == std::string_view::npos) return false;
        const auto gl = z.find('=', pos);
        std::string zahl;
        if (gl != std::string_view::npos) {
            std::size_t j = gl + 1;
            while (j < z.size() && (z[j] == ' ' || z[j] == '.' || (z[j] >= '0' && z[j] <= '9'))) zahl += z[j++];
        }
        radius_text = trimmen(zahl);
        double radius = 0;
        if (!zahl_lesen(radius_text, radius)) {
            radius_gut = !r.radius_fehler;
            radius = 0;
        }
        radius_gut = radius_gut && im_bereich(radius) && mal_tausend(radius, k.Radius);
        return true;
    });
    if (!radius_gut) {
        fehler = "Der Radius in \"" + datei + "\" ist keine gültige Zahl: \"" + ZitatKuerzen(radius_text) + "\" " +
                 zahlen::Format("(erlaubt: höchstens %.0n km).", {kGroessterEingabewert});
        return Ausgang::Fehler;
    }

    // Mass: the first line holding the key followed by a two-character exponent.
    k.Masse = r.masse_ohne_zeile;
    const std::string mschl = r.masse_schluessel;
    bool masse_gut = true;
    Eingabefehler masse_fehler;
    erste_zeile(text, [&](std::string_view z) {
        const auto pos = r.masse_gross ? gross(z).find(mschl) : z.find(mschl);
        if (pos == std::string_view::npos) return false;
        const auto epos = pos + mschl.size();
        int exponent = 0;
        if (epos + 2 > z.size() || !ganzzahl_lesen(z.substr(epos, 2), exponent)) return false;
        const auto gl = r.gleich_nach_schluessel ? z.find('=', pos) : z.find('=');
        std::string zahl = gl == std::string_view::npos ? std::string() : trimmen(z.substr(gl + 1, 20));
        const auto plus = zahl.find('+');
        if (plus != std::string::npos) {
            zahl = zahl.substr(0, plus);
        } else {
            const auto blank = zahl.find(' ');
            if (blank != std::string::npos) zahl = zahl.substr(0, blank + 1);
        }
        double mantisse = 0;
        masse_gut = zahl_lesen(trimmen(zahl), mantisse);
        if (masse_gut) {
            k.Masse = std::pow(10.0, exponent) * mantisse;
            // The check a typed body mass passes.
            masse_fehler = eingabepruefung::Koerpermasse(k.Masse, {});
            masse_gut = !masse_fehler;
        }
        return true;
    });
    if (masse_fehler) {
        fehler = zahlen::Format("Die Masse in \"%s\" (%g kg) ist ungültig: ", {datei, k.Masse}) + masse_fehler.Meldung;
        return Ausgang::Fehler;
    }
    if (!masse_gut) {
        fehler = "Die Masse in \"" + datei + "\" ist keine gültige Zahl.";
        return Ausgang::Fehler;
    }

    // Name.
    const std::string_view nschl = "Target body name:";
    erste_zeile(text, [&](std::string_view z) {
        const auto pos = z.find(nschl);
        if (pos == std::string_view::npos) return false;
        const auto anfang = pos + nschl.size() + 1;
        const auto klammer = z.find('{');
        if (klammer != std::string_view::npos && klammer > anfang) k.Name = trimmen(z.substr(anfang, klammer - anfang));
        if (k.Name.size() > 255) k.Name.resize(255);
        return true;
    });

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
