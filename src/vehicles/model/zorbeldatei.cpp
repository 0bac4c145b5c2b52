#include "vehicles/model/zorbeldatei.hpp"

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"
#include "core/zitat.hpp"
#include "platform/atomic_save.hpp"
#include "platform/cp1252.hpp"
#include "platform/ini_datei.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/model/stufendateien.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view getrimmt(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Decimal integer, optional sign; "$1F" and "0x1F" as hexadecimal.
bool als_ganzzahl(std::string_view s, long long& out)
{
    s = getrimmt(s);
    bool negativ = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negativ = s.front() == '-';
        s.remove_prefix(1);
    }
    int basis = 10;
    if (!s.empty() && s.front() == '$') {
        basis = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        basis = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        return false;
    unsigned long long u = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), u, basis);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return false;
    out = negativ ? -static_cast<long long>(u) : static_cast<long long>(u);
    return true;
}

// The limit a value of a vehicle file passes: the one typed numbers pass
// (core/eingabepruefung.hpp), so no later computation overflows. The
// central body's mass has the limit of a typed body mass; C3 is stored in
// m²/s² and entered in km²/s²; the pitch points, like the designer's fields,
// need only be finite.
constexpr double kGrenzeKoerpermasse = 1e32;
constexpr double kGrenzeC3 = kGroessterEingabewert * 1e6;

// The keys of one section of the vehicle file, looked up without regard to
// case (the first of repeated sections and keys counts). A missing key, or
// one without a value, gives the key's default; so does a value that is no
// number, or a number beyond its limit, which is not taken: the first few
// of those are named, all are counted.
class Sektion {
public:
    Sektion(const TIniDatei& ini, std::string name) : ini_(ini), name_(std::move(name)) {}
    bool vorhanden() const { return ini_.SectionExists(name_); }
    std::string text(const std::string& key, const std::string& vorgabe = {}) const
    {
        return ini_.ReadString(name_, key, vorgabe);
    }
    double zahl(const std::string& key, double vorgabe, double grenze = kGroessterEingabewert) const
    {
        if (!finde(key))
            return vorgabe;
        double v = 0;
        if (!StrToFloatMitPunkt(wert_, v)) {
            keine_zahl(key, zahlen::FloatToStr(vorgabe));
            return vorgabe;
        }
        // The check of typed numbers (the text read is a finite number); a
        // limit of many digits reads better in the exponent form.
        if (std::fabs(v) > grenze) {
            const std::string was = "Der Wert von " + key;
            abweisen(grenze >= 1e15 ? was + " darf höchstens " + zahlen::FloatToStr(grenze) + " betragen."
                                    : eingabepruefung::Zahl(v, key, was, grenze).Meldung,
                     zahlen::FloatToStr(vorgabe));
            return vorgabe;
        }
        return v;
    }
    long long ganz(const std::string& key, long long vorgabe) const
    {
        long long v = 0;
        if (!finde(key))
            return vorgabe;
        if (!als_ganzzahl(wert_, v)) {
            keine_zahl(key, std::to_string(vorgabe));
            return vorgabe;
        }
        return v;
    }
    int ganz32(const std::string& key, int vorgabe) const
    {
        if (!finde(key))
            return vorgabe;
        long long v = 0;
        if (!als_ganzzahl(wert_, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            keine_zahl(key, std::to_string(vorgabe));
            return vorgabe;
        }
        return static_cast<int>(v);
    }
    bool wahr(const std::string& key, bool vorgabe) const { return ganz(key, vorgabe ? 1 : 0) != 0; }

    // The first values not taken, each with the default that holds instead
    // (at most kGezeigteWerte), and how many there were.
    const std::vector<std::string>& abweisungen() const { return abweisungen_; }
    int abweisungszahl() const { return abweisungszahl_; }

private:
    // True when the key has a value that is not blank.
    bool finde(const std::string& key) const
    {
        return ini_.ReadValue(name_, key, wert_) && !getrimmt(wert_).empty();
    }
    void keine_zahl(const std::string& key, const std::string& vorgabe) const
    {
        abweisen("Der Wert von " + key + " (\"" + ZitatKuerzen(getrimmt(wert_)) + "\") ist keine gültige Zahl.", vorgabe);
    }
    void abweisen(const std::string& meldung, const std::string& vorgabe) const
    {
        if (abweisungen_.size() < kGezeigteWerte)
            abweisungen_.push_back(meldung + " Stattdessen gilt der Vorgabewert " + vorgabe + ".");
        ++abweisungszahl_;
    }

    const TIniDatei& ini_;
    std::string name_;
    mutable std::string wert_;  // the value last found
    mutable std::vector<std::string> abweisungen_;
    mutable int abweisungszahl_ = 0;
};

std::string nr(const char* key, int n) { return key + std::to_string(n); }

// `schaeden` collects what a damaged section made the reader cut off.
void lies_zorbel(const Sektion& s, Zorbelntyp& z, int i, std::vector<std::string>& schaeden)
{
    // A vehicle read from a file is a new one, whatever the slot held.
    z.Kennung = 0;
    z.Name = s.text("Name");
    z.Verkleidung = s.zahl("Verkleidung", 500);
    z.Verkleidungflaeche = s.zahl("Verkleidungflaeche", 0);
    z.VerkleidungflaecheSeite = s.zahl("VerkleidungflaecheSeite", 0);
    z.VerkleidungAbwurfzeitpunkt = s.zahl("VerkleidungAbwurfzeitpunkt", 0);
    z.Geschwindigkeit = s.zahl("Geschwindigkeit", 7802);
    z.Transfergeschwindigkeit = s.zahl("TransferGeschwindigkeit", 7000);
    z.Nutzlast = s.zahl("Nutzlast", 0);
    z.Verlust = s.zahl("Verlust", 1600);
    z.Kosten = s.zahl("Kosten", 0);
    z.ZielApo = s.zahl("ZielApo", 200);
    z.ZielPeri = s.zahl("ZielPeri", 200);
    z.Zielinkl = s.zahl("Zielinkl", 90);
    z.Bahninkl = s.zahl("Bahninkl", 0);
    z.Startinkl = s.zahl("Startinkl", 28.8);
    z.Hoehe = s.zahl("Starthoehe", 10);
    z.Sattelpunkt = s.zahl("Sattelpunkt", 130);
    z.Startv = s.zahl("Startv", 0);
    z.Startwinkel = s.zahl("Startwinkel", 90);
    z.Startwinkelkonstant = s.zahl("Startwinkeldaauer", 5);
    const int modus = s.ganz32("Calcmodus", 0);
    z.Calcmodus = (modus >= TNoSelection && modus <= TPredefGeschwindigkeit) ? static_cast<TVergleichsArt>(modus)
                                                                             : TNoSelection;
    const int stufen = s.ganz32("Stufenzahl", 0);
    z.Stufenzahl = stufen < 0 ? 0 : (stufen > MaxStufen ? MaxStufen : stufen);
    if (stufen > MaxStufen)
        schaeden.push_back(zahlen::Format("Zorbel %d (%s) hat %d Stufen; höchstens %d werden verwendet.",
                                          {i, z.Name, stufen, MaxStufen}));
    z.Freiflugbahnaktiv = s.wahr("FreiflugAktiv", false);
    z.freiflugbahnstartart = s.ganz32("FreiflugStart", 1);
    z.freiflugbahnEndeart = s.ganz32("FreiflugEnde", 0);
    z.freiflugbahnstartwert = s.zahl("FreiflugWertStart", 7700);
    z.freiflugbahnEndewert = s.zahl("FreiflugWertEnde", 0);
    z.WinkelStartzeitpunkt = s.zahl("WinkelStartzeitpunkt", 10);
    z.WinkelEndzeitpunkt = s.zahl("WinkelEndzeitpunkt", 200);
    z.WinkelRate = s.zahl("WinkelRate", 0.4);
    z.Winkeldrehungaktiv = s.wahr("Winkeldrehungaktiv", false);
    z.StartAequator = s.wahr("Berechnungsmethode", false);
    z.ZielC3 = s.zahl("C3", 0, kGrenzeC3);
    z.MasseHimmelskoerper = s.zahl("MasseHimmelskoerper", 5.976e24, kGrenzeKoerpermasse);
    z.Radiushimmelskoerper = s.zahl("Radiushimmelskoerper", 6378000);
    z.Rotationsgeschwindigkeit = s.zahl("Rotationsgeschwindigkeit", 463.1);
    const int atm = s.ganz32("Atmosphere", 0);
    z.Atmosphere = (atm >= AtErde && atm <= AnonAthmosphere) ? static_cast<TAthmosphere>(atm) : AtErde;

    for (int n = 1; n <= MaxStufen; ++n) {
        z.Vollmasse[n] = s.zahl(nr("Vollmasse", n), 0);
        z.Leermasse[n] = s.zahl(nr("Leermasse", n), 0);
        z.Impuls[n] = s.zahl(nr("ImpulsVac", n), 0);
        z.Flaeche[n] = s.zahl(nr("Flaeche", n), 0);
        z.Brennzeit[n] = s.zahl(nr("Brennzeit", n), 0);
        z.Zuendungszeit[n] = s.zahl(nr("Zuendungszeit", n), 0);
        z.Schub[n] = s.zahl(nr("Schub", n), 0);
        z.SchubBoden[n] = s.zahl(nr("SchubBoden", n), 0);
        z.Anzahl[n] = s.ganz32(nr("Anzahl", n), 1);
        if (z.Anzahl[n] < 0)  // a negative number of units reads as none
            z.Anzahl[n] = 0;
        long long p = s.ganz(nr("Schubpunkte", n), 0);
        if (p > MaxSchubpunkte) {
            schaeden.push_back(zahlen::Format("Zorbel %d (%s), Stufe %d: %d Schubpunkte; nur die ersten %d werden gelesen.",
                                              {i, z.Name, n, p, MaxSchubpunkte}));
            p = MaxSchubpunkte;
        }
        auto& verlauf = z.SchubVerlauf[n];
        auto& zeit = z.SchubZeitpunkt[n];
        if (p < 1) {
            verlauf = {100, 100};
            zeit = {0, z.Brennzeit[n]};
        } else {
            verlauf.assign(static_cast<size_t>(p), 100);
            zeit.assign(static_cast<size_t>(p), 0);
            const std::string basis = "Schubarray" + std::to_string(n);
            for (int k = 0; k < p; ++k) {
                verlauf[static_cast<size_t>(k)] = s.zahl(basis + "Schub" + std::to_string(k), 100);
                zeit[static_cast<size_t>(k)] = s.zahl(basis + "Zeitpunkt" + std::to_string(k), 0);
            }
        }
    }
    for (int n = 1; n <= MaxStufen; ++n) {
        z.Umlenkzeitraum[n] = s.zahl(nr("Umlenkzeitraum", n), 0, eingabepruefung::kOhneGrenze);
        z.Umlenkwinkel[n] = s.zahl(nr("Winkel", n), 0, eingabepruefung::kOhneGrenze);
    }
}

}  // namespace

namespace {

// How much of a vehicle file a read took.
struct Lesestand {
    bool zorbeldatei = true;   // false: no vehicle file, nothing read
    bool vollstaendig = true;  // false: vehicles or values left out, or cut
    int abgewiesen = 0;        // values not taken (their keys' defaults hold)
    int fehlend = 0;           // vehicles left out: their sections are missing
};

// At most this many places are named in one note; the rest are counted.
constexpr std::size_t kGezeigteStellen = 5;

std::string stellenliste(const std::string& kopf, const std::vector<std::string>& stellen, const char* weitere)
{
    std::string text = kopf;
    for (std::size_t k = 0; k < stellen.size() && k < kGezeigteStellen; ++k)
        text += "\r" + stellen[k];
    if (stellen.size() > kGezeigteStellen)
        text += zahlen::Format(weitere, {static_cast<long long>(stellen.size() - kGezeigteStellen)});
    return text;
}

constexpr const char* kBisZumSpeichern = "Die Datei bleibt unverändert, solange die Liste nicht gespeichert wird.";

// The note on the vehicles a read left out, one line for each (the first few).
Meldung fehlend_meldung(const std::string& quelle, const std::vector<std::string>& fehlend)
{
    return {true, stellenliste(zahlen::Format("Aus der Datei %s wurden diese Zorbeln nicht geladen:", {quelle}),
                               fehlend, "\r... und %d weitere Zorbeln.") +
                      "\r" + kBisZumSpeichern};
}

// The note on the values a read did not take (the first few named).
Meldung werte_meldung(const std::string& quelle, const std::vector<std::string>& zeilen, int anzahl)
{
    return {true, NichtUebernommeneWerte(zahlen::Format("Aus der Datei %s wurden diese Werte nicht übernommen:", {quelle}),
                                         zeilen, anzahl, kBisZumSpeichern)};
}

// Reads the file's text (UTF-8) into the table. The INI module keeps the text
// and a small index (within four times the file's size) and finds each key
// without searching the whole file. A text without the section "Basisdaten"
// and its vehicle count is no vehicle file: the table is then untouched. A
// vehicle whose section is missing is left out, the others move up; a value
// that is no usable number gives its key's default.
Lesestand aus_text(std::string&& text, const std::string& quelle, TZorbeltabelle& tabelle, int& anzahl,
                   std::vector<Meldung>& meldungen)
{
    Lesestand stand;
    const TIniDatei ini = TIniDatei::AusText(std::move(text));
    std::string anzahl_text;
    long long n = 0;
    if (!ini.ReadValue("Basisdaten", "Anzahl", anzahl_text) || !als_ganzzahl(anzahl_text, n) || n < 0) {
        stand.zorbeldatei = false;
        return stand;
    }
    if (tabelle.size() < static_cast<size_t>(MaxZorbeln + 1))
        tabelle.resize(MaxZorbeln + 1);
    if (n > MaxZorbeln) {
        meldungen.push_back({false, zahlen::Format("Die Datei %s nennt %d Zorbeln; nur die ersten %d werden gelesen.",
                                                   {quelle, n, MaxZorbeln})});
        n = MaxZorbeln;
        stand.vollstaendig = false;
    }
    std::vector<std::string> schaeden;
    std::vector<std::string> fehlend;
    std::vector<std::string> werte;  // the first values not taken
    int k = 0;
    for (int i = 1; i <= static_cast<int>(n); ++i) {
        const std::string name = "Zorbel" + std::to_string(i);
        const Sektion s(ini, name);
        if (!s.vorhanden()) {
            fehlend.push_back(zahlen::Format("Zorbel %d: Der Abschnitt [%s] fehlt.", {i, name}));
            continue;
        }
        Zorbelntyp& z = tabelle[static_cast<size_t>(++k)];
        lies_zorbel(s, z, i, schaeden);
        for (const std::string& w : s.abweisungen())
            if (werte.size() < kGezeigteWerte)
                werte.push_back(zahlen::Format("Zorbel %d (%s): ", {i, ZitatKuerzen(z.Name)}) + w);
        stand.abgewiesen += s.abweisungszahl();
    }
    anzahl = k;
    // One note for the whole file, however many places are damaged: the
    // first few places and how many more there are.
    if (!schaeden.empty()) {
        meldungen.push_back({false, stellenliste(zahlen::Format("Die Datei %s ist beschädigt:", {quelle}), schaeden,
                                                 "\r... und %d weitere Stellen.")});
        stand.vollstaendig = false;
    }
    if (!fehlend.empty()) {
        meldungen.push_back(fehlend_meldung(quelle, fehlend));
        stand.vollstaendig = false;
        stand.fehlend = static_cast<int>(fehlend.size());
    }
    if (stand.abgewiesen > 0) {
        meldungen.push_back(werte_meldung(quelle, werte, stand.abgewiesen));
        stand.vollstaendig = false;
    }
    return stand;
}

// The message for a file that is no vehicle file: what it is, where that can
// be told.
std::string keine_zorbeldatei(const std::string& bytes, const std::string& quelle, const char* format,
                              const std::string& schluss = kListeBleibt)
{
    std::string grund;
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos)
        grund = "sie ist leer";
    else if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        grund = "sie ist in UTF-16 gespeichert (Zorbelndateien sind Windows-1252 oder UTF-8)";
    else
        grund = format;
    return "Die Datei " + quelle + " kann nicht als Zorbelndatei gelesen werden: " + grund + ". " + schluss;
}

constexpr const char* kOhneBasisdaten = "ihr fehlt der Abschnitt [Basisdaten] mit der Anzahl der Zorbeln";
constexpr const char* kOhneName = "sie enthält keine Zeile NAME=";

// The text of a file read whole; its bytes are freed first, so they and the
// index never take memory at the same time.
std::string text_von(platform::ReadResult& r)
{
    std::string text = platform::decode_text_file(r.bytes);
    std::string().swap(r.bytes);
    return text;
}

void uebernehmen(Dateiergebnis& erg, const Lesestand& stand)
{
    erg.ok = stand.zorbeldatei;
    erg.Vollstaendig = stand.zorbeldatei && stand.vollstaendig;
    erg.Abgewiesen = stand.abgewiesen;
    erg.Fehlend = stand.fehlend;
}

}  // namespace

Dateiergebnis ZorbeldateiAusBytes(const std::string& bytes, const std::string& quelle, TZorbeltabelle& tabelle,
                                  int& anzahl)
{
    Dateiergebnis erg;
    uebernehmen(erg, aus_text(platform::decode_text_file(bytes), quelle, tabelle, anzahl, erg.Meldungen));
    if (!erg.ok)
        erg.Meldungen.push_back({true, keine_zorbeldatei(bytes, quelle, kOhneBasisdaten)});
    return erg;
}

Dateiergebnis ZorbeldateiLesen(const std::string& datei, const std::string& schluss)
{
    Dateiergebnis erg;
    const std::string name = MitEndung(datei, ".qivdat");
    const std::string pfad = ZorbelDatenordner() + name;
    platform::ReadResult r = platform::read_file(pfad, MaxZorbeldateiBytes);
    if (!r.ok) {
        erg.ok = false;
        erg.Vollstaendig = false;
        // A link whose target is missing is a file that cannot be read; the
        // read error names the file and why.
        const bool fehlt = r.missing && !platform::entry_exists(pfad);
        erg.Meldungen.push_back(
            {true, fehlt ? "Datei: " + name + " existiert nicht!" : r.error + " " + schluss});
        return erg;
    }
    // The first bytes tell an empty or UTF-16 file from another that is none.
    const std::string anfang = r.bytes.substr(0, 64);
    uebernehmen(erg, aus_text(text_von(r), name, Zorbelliste, Zorbelanzahl, erg.Meldungen));
    if (!erg.ok)
        erg.Meldungen.push_back({true, keine_zorbeldatei(anfang, name, kOhneBasisdaten, schluss)});
    return erg;
}

static void zeile(std::string& t, const std::string& key, const std::string& wert)
{
    t += key;
    t += '=';
    const std::size_t anfang = t.size();
    t += wert;
    std::replace_if(t.begin() + static_cast<std::ptrdiff_t>(anfang), t.end(),
                    [](char c) { return c == '\r' || c == '\n'; }, ' ');
    t += "\r\n";
}
static void zeile(std::string& t, const std::string& key, double v) { zeile(t, key, zahlen::FloatToStr(v)); }
static void zeile_ganz(std::string& t, const std::string& key, long long v) { zeile(t, key, std::to_string(v)); }
static void zeile_bool(std::string& t, const std::string& key, bool v) { zeile(t, key, v ? "1" : "0"); }

std::string ZorbeldateiText(const TZorbeltabelle& tabelle, int anzahl)
{
    // Room for the whole text up front (a line of a thrust point takes at
    // most 49 bytes, the rest of a vehicle about 3 KB), so a large table
    // is not copied again and again while its text grows.
    std::size_t platz = 64;
    for (int i = 1; i <= anzahl; ++i) {
        platz += 4096 + tabelle[i].Name.size();
        for (int n = 1; n <= MaxStufen; ++n)
            platz += 100 * tabelle[i].SchubVerlauf[n].size();
    }
    std::string t;
    t.reserve(platz);
    t += "[Basisdaten]\r\n";
    zeile_ganz(t, "Anzahl", anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        const Zorbelntyp& z = tabelle[i];
        t += "\r\n[Zorbel" + std::to_string(i) + "]\r\n";
        zeile(t, "Name", z.Name);
        zeile(t, "Verkleidung", z.Verkleidung);
        zeile(t, "Verkleidungflaeche", z.Verkleidungflaeche);
        zeile(t, "VerkleidungflaecheSeite", z.VerkleidungflaecheSeite);
        zeile(t, "VerkleidungAbwurfzeitpunkt", z.VerkleidungAbwurfzeitpunkt);
        zeile(t, "Geschwindigkeit", z.Geschwindigkeit);
        zeile(t, "TransferGeschwindigkeit", z.Transfergeschwindigkeit);
        zeile(t, "Nutzlast", z.Nutzlast);
        zeile(t, "Verlust", z.Verlust);
        zeile(t, "Kosten", z.Kosten);
        zeile(t, "ZielApo", z.ZielApo);
        zeile(t, "ZielPeri", z.ZielPeri);
        zeile(t, "Zielinkl", z.Zielinkl);
        zeile(t, "Bahninkl", z.Bahninkl);
        zeile(t, "Startinkl", z.Startinkl);
        zeile(t, "Starthoehe", z.Hoehe);
        zeile(t, "Sattelpunkt", z.Sattelpunkt);
        zeile(t, "Startv", z.Startv);
        zeile(t, "Startwinkel", z.Startwinkel);
        zeile(t, "Startwinkeldaauer", z.Startwinkelkonstant);
        zeile_ganz(t, "Calcmodus", static_cast<int>(z.Calcmodus));
        zeile_ganz(t, "Stufenzahl", z.Stufenzahl);
        zeile_bool(t, "FreiflugAktiv", z.Freiflugbahnaktiv);
        zeile_ganz(t, "FreiflugStart", z.freiflugbahnstartart);
        zeile_ganz(t, "FreiflugEnde", z.freiflugbahnEndeart);
        zeile(t, "FreiflugWertStart", z.freiflugbahnstartwert);
        zeile(t, "FreiflugWertEnde", z.freiflugbahnEndewert);
        zeile(t, "WinkelStartzeitpunkt", z.WinkelStartzeitpunkt);
        zeile(t, "WinkelEndzeitpunkt", z.WinkelEndzeitpunkt);
        zeile(t, "WinkelRate", z.WinkelRate);
        zeile_bool(t, "Winkeldrehungaktiv", z.Winkeldrehungaktiv);
        zeile_bool(t, "Berechnungsmethode", z.StartAequator);
        zeile(t, "C3", z.ZielC3);
        zeile(t, "MasseHimmelskoerper", z.MasseHimmelskoerper);
        zeile(t, "Radiushimmelskoerper", z.Radiushimmelskoerper);
        zeile(t, "Rotationsgeschwindigkeit", z.Rotationsgeschwindigkeit);
        zeile_ganz(t, "Atmosphere", static_cast<int>(z.Atmosphere));
        const int stufen = z.Stufenzahl < 0 ? 0 : (z.Stufenzahl > MaxStufen ? MaxStufen : z.Stufenzahl);
        for (int n = 1; n <= stufen; ++n) {
            zeile(t, nr("Vollmasse", n), z.Vollmasse[n]);
            zeile(t, nr("Leermasse", n), z.Leermasse[n]);
            zeile(t, nr("ImpulsVac", n), z.Impuls[n]);
            zeile(t, nr("Flaeche", n), z.Flaeche[n]);
            zeile(t, nr("Brennzeit", n), z.Brennzeit[n]);
            zeile(t, nr("Zuendungszeit", n), z.Zuendungszeit[n]);
            zeile(t, nr("Schub", n), z.Schub[n]);
            zeile(t, nr("SchubBoden", n), z.SchubBoden[n]);
            zeile_ganz(t, nr("Anzahl", n), z.Anzahl[n]);
            const auto& verlauf = z.SchubVerlauf[n];
            const auto& zeit = z.SchubZeitpunkt[n];
            zeile_ganz(t, nr("Schubpunkte", n), static_cast<long long>(verlauf.size()));
            const std::string basis = "Schubarray" + std::to_string(n);
            for (size_t k = 0; k < verlauf.size(); ++k) {
                zeile(t, basis + "Schub" + std::to_string(k), verlauf[k]);
                zeile(t, basis + "Zeitpunkt" + std::to_string(k), k < zeit.size() ? zeit[k] : 0.0);
            }
        }
        for (int n = 1; n <= MaxStufen; ++n) {
            zeile(t, nr("Umlenkzeitraum", n), z.Umlenkzeitraum[n]);
            zeile(t, nr("Winkel", n), z.Umlenkwinkel[n]);
        }
    }
    return t;
}

Dateiergebnis ZorbeldateiSchreiben(const std::string& datei, TZorbeltabelle& tabelle, int& anzahl)
{
    Dateiergebnis erg;
    const std::string name = MitEndung(datei, ".qivdat");
    const std::string pfad = ZorbelDatenordner() + name;
    // A value in the file holds no line break and no blanks around it: the
    // names take that form before sorting, so the table kept in memory is the
    // one a read of the file gives back ("Alpha " and "Alpha" are one name).
    for (size_t i = 1; i < tabelle.size() && i <= static_cast<size_t>(std::max(anzahl, 0)); ++i) {
        std::string& n = tabelle[i].Name;
        for (char& c : n)
            if (c == '\r' || c == '\n')
                c = ' ';
        n = std::string(getrimmt(n));
    }
    ZorbellisteSortieren(tabelle, anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        Zorbelntyp& z = tabelle[i];
        // The rocket equation as IdealgeschwindigkeitNr evaluates it; a
        // vehicle whose velocity cannot be computed (a stage without dry
        // mass) keeps its stored losses instead of stopping the save.
        Stufengeschwindigkeittyp v{};
        double ideal = 0;
        bool gut = true;
        try {
            ideal = IdealgeschwindigkeitStreng(z, v, z.Nutzlast, z.Verkleidung);
        } catch (const ZorbelRechenfehler&) {
            gut = false;
        }
        const double verlust = ideal - z.Geschwindigkeit;
        // Only losses the reader takes back (within the limit of typed numbers).
        if (Eingabefehler f = eingabepruefung::Zahl(
                verlust, gut && std::fabs(verlust) <= kGroessterEingabewert,
                {zahlen::Format("Die Verluste von %s lassen sich nicht berechnen (Stufenmassen prüfen); der bisherige "
                                "Wert bleibt gespeichert.",
                                {z.Name})}))
            erg.Meldungen.push_back({false, f.Meldung});
        else
            z.Verlust = verlust;
    }
    // Windows-1252 as existing vehicle files are; a name that code page
    // cannot hold makes the file UTF-8 with byte-order mark (the reader takes
    // both) instead of turning its letters into "?".
    std::string bytes;
    {
        const std::string text = ZorbeldateiText(tabelle, anzahl);
        const bool utf8 = !platform::cp1252_darstellbar(text);
        // Windows-1252 takes one byte per character, UTF-8 its bytes after the mark.
        const std::size_t groesse =
            utf8 ? text.size() + 3
                 : static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
                       return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                   }));
        // A file the reader would refuse is not written: the old one stays.
        if (groesse > MaxZorbeldateiBytes) {
            erg.ok = false;
            erg.Meldungen.push_back({true, zahlen::Format(
                "Die Datei %s wurde nicht gespeichert: Mit %d Bytes wäre sie zu groß, um wieder gelesen zu werden "
                "(höchstens %d Bytes). Die bisherige Datei bleibt erhalten.",
                {pfad, static_cast<long long>(groesse), static_cast<long long>(MaxZorbeldateiBytes)})});
            return erg;
        }
        bytes = platform::encode_text_file(text, utf8);
    }
    const platform::SaveResult r = platform::save_atomic(pfad, bytes);
    if (!r.ok) {
        erg.ok = false;
        erg.Meldungen.push_back({true, r.error});  // names the file and why
    }
    return erg;
}

Dateiergebnis ZorbeldateiImportieren(const std::string& datei)
{
    Dateiergebnis erg;
    const std::string pfad = ZorbelDatenordner() + DateinamenTeil(datei);
    if (!platform::file_exists(pfad))
        return erg;
    // Read into a table of its own; the vehicle list only gains the new names.
    const std::string name = MitEndung(datei, ".qivdat");
    platform::ReadResult r = platform::read_file(ZorbelDatenordner() + name, MaxZorbeldateiBytes);
    if (!r.ok) {
        erg.ok = false;
        // The read error names the file and why.
        erg.Meldungen.push_back({true, r.missing ? "Datei: " + name + " existiert nicht!" : r.error});
        return erg;
    }
    TZorbeltabelle neu = NeueZorbeltabelle();
    int m = 0;
    const std::string anfang = r.bytes.substr(0, 64);
    uebernehmen(erg, aus_text(text_von(r), name, neu, m, erg.Meldungen));
    if (!erg.ok) {
        erg.Meldungen.push_back({true, keine_zorbeldatei(anfang, name, kOhneBasisdaten)});
        return erg;
    }
    int abgewiesen = 0;
    for (int i = 1; i <= m; ++i) {
        if (ZorbelnameVorhanden(neu[i].Name))
            continue;
        if (Zorbelanzahl >= MaxZorbeln) {
            ++abgewiesen;
            continue;
        }
        ++Zorbelanzahl;
        Zorbelliste[Zorbelanzahl] = neu[i];
        ++erg.Angefuegt;
    }
    if (abgewiesen > 0)
        erg.Meldungen.push_back({false, zahlen::Format(
            "Die Liste hat Platz für %d Zorbeln; %d Zorbeln aus %s wurden nicht übernommen.",
            {MaxZorbeln, abgewiesen, name})});
    return erg;
}

Dateiergebnis AlteZorbeldateiLesen(const std::string& datei)
{
    Dateiergebnis erg;
    const std::string name = DateinamenTeil(datei);
    const std::string pfad = ZorbelDatenordner() + name;
    const platform::ReadResult r = platform::read_file(pfad);
    if (!r.ok) {
        // A missing file does nothing, without a word; the commands name it.
        erg.ok = false;
        erg.Vollstaendig = false;
        if (!r.missing)
            erg.Meldungen.push_back({true, r.error});  // names the file and why
        return erg;
    }
    const std::string text = platform::decode_text_file(r.bytes);
    // The vehicles are read on their own first: a file without a vehicle
    // changes nothing.
    std::vector<Zorbelntyp> gelesen;
    std::vector<std::string> werte;  // the first values not taken
    int abgewiesen = 0;
    bool voll = false;
    SchluesselwertZeilen(text, [&](const std::string& key, const std::string& wert) {
        if (key == "NAME") {
            if (gelesen.size() >= static_cast<std::size_t>(MaxZorbeln)) {
                voll = true;
                return;
            }
            Zorbelntyp z;
            for (int n = 1; n <= MaxStufen; ++n)
                z.Anzahl[n] = 1;
            z.Name = wert;
            gelesen.push_back(std::move(z));
            return;
        }
        if (gelesen.empty() || voll)
            return;
        Zorbelntyp& zb = gelesen.back();
        // A value that is no usable number leaves its line without effect.
        const auto abweisen = [&](const std::string& meldung) {
            if (werte.size() < kGezeigteWerte)
                werte.push_back(zahlen::Format("Zorbel %d (%s): ", {static_cast<long long>(gelesen.size()),
                                                                    ZitatKuerzen(zb.Name)}) +
                                meldung + " Die Zeile bleibt ohne Wirkung.");
            ++abgewiesen;
        };
        const auto keine_zahl = [&] {
            abweisen("Der Wert von " + key + " (\"" + ZitatKuerzen(getrimmt(wert)) + "\") ist keine gültige Zahl.");
        };
        // A line without a value does nothing.
        if (getrimmt(wert).empty())
            return;
        const auto zahl = [&](double& ziel) {
            double v = 0;
            if (!StrToFloatMitPunkt(wert, v)) {
                keine_zahl();
                return false;
            }
            if (const Eingabefehler f = eingabepruefung::Zahl(v, key, "Der Wert von " + key)) {
                abweisen(f.Meldung);
                return false;
            }
            ziel = v;
            return true;
        };
        double* ziel = nullptr;
        if (key == "VERKLEIDUNG")
            ziel = &zb.Verkleidung;
        else if (key == "NUTZLAST")
            ziel = &zb.Nutzlast;
        else if (key == "GESCHWINDIGKEIT")
            ziel = &zb.Geschwindigkeit;
        else if (key == "VERLUST")
            ziel = &zb.Verlust;
        else if (key == "KOSTEN")
            ziel = &zb.Kosten;
        if (ziel) {
            zahl(*ziel);
            return;
        }
        for (const char* praefix : {"VOLL", "LEER", "IMPULS", "ANZAHL"}) {
            const std::string p = praefix;
            if (key.size() != p.size() + 1 || key.compare(0, p.size(), p) != 0)
                continue;
            const char c = key.back();
            if (c < '1' || c > '6')
                continue;
            const int n = c - '0';
            bool gesetzt = false;
            if (p == "ANZAHL") {
                long long k = 0;
                if (als_ganzzahl(wert, k) && k >= std::numeric_limits<int>::min() &&
                    k <= std::numeric_limits<int>::max()) {
                    // A negative number of units reads as none, as in the
                    // vehicle file.
                    zb.Anzahl[n] = k < 0 ? 0 : static_cast<int>(k);
                    gesetzt = true;
                } else {
                    keine_zahl();
                }
            } else {
                gesetzt = zahl((p == "VOLL" ? zb.Vollmasse : p == "LEER" ? zb.Leermasse : zb.Impuls)[n]);
            }
            if (gesetzt && zb.Stufenzahl < n)
                zb.Stufenzahl = n;
        }
    });
    if (gelesen.empty()) {
        erg.ok = false;
        erg.Vollstaendig = false;
        erg.Meldungen.push_back({true, keine_zorbeldatei(r.bytes.substr(0, 64), name, kOhneName)});
        return erg;
    }
    int k = 0;
    for (Zorbelntyp& z : gelesen) {
        ++k;
        // What the ascent simulation keeps in the record stays.
        z.Aktschub = std::move(Zorbelliste[static_cast<std::size_t>(k)].Aktschub);
        z.Aktverbrauch = std::move(Zorbelliste[static_cast<std::size_t>(k)].Aktverbrauch);
        Zorbelliste[static_cast<std::size_t>(k)] = std::move(z);
    }
    Zorbelanzahl = k;
    if (voll) {
        erg.Meldungen.push_back({false, zahlen::Format("Die Datei %s enthält mehr als %d Zorbeln; nur die ersten %d wurden gelesen.",
                                                       {name, MaxZorbeln, MaxZorbeln})});
        erg.Vollstaendig = false;
    }
    if (abgewiesen > 0) {
        erg.Meldungen.push_back(werte_meldung(name, werte, abgewiesen));
        erg.Vollstaendig = false;
        erg.Abgewiesen = abgewiesen;
    }
    return erg;
}
