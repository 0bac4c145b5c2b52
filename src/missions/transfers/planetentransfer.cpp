#include "missions/transfers/planetentransfer.hpp"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "charts/bahnplots.hpp"
#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTag = 86400.0;
constexpr double kJahr = 365.0 * kTag;
// The Earth's distance from the Sun as the planet choice puts it into the
// departure apsis (Mill. km).
constexpr double kErdabstand = 149.5976;
// Upper speed limits of the travel-time search and table (m/s).
constexpr double kSuchgrenze = 60000.0;
constexpr double kTabellengrenze = 50000.0;
// Bound of the passes of one speed search; a search needs about a hundred.
constexpr int kMaxSuchschritte = 100000;

using zahlen::Format;

const Planettyp& planet(int index) { return Planetentabelle[index]; }

// The Sun object on the Earth's orbit (semi-major axis and eccentricity of
// the planet table).
void erdbahn(Tsonne& s)
{
    const Planettyp& e = Planetentabelle[Planetnamen::Erde];
    s.Setexzentrizitaet(e.Abstand, e.Exzentrizitaet);
}

// Whole years and days of a flight time as the window's fields take them:
// years truncated, days the truncated rest in s divided by a day (so the
// days keep their fraction).
void dauer_felder(double t, PlanetenFelder& f)
{
    if (!std::isfinite(t))
        return;
    const double jahre = std::trunc(t / 365.0 / kTag);
    f.Jahre = jahre;
    f.tage = std::trunc(t - jahre * kJahr) / kTag;
}

// One row of the result: label and value text (empty value: no value).
struct Zeile {
    std::string label;
    std::string wert;
    bool hervorheben = false;
};

// The rows of a record. `tabelle`: as the head or a column of a table,
// with the three duration rows and the angle row always present and the
// column's texts where they differ from the single result.
std::vector<Zeile> zeilen(const HohmannDatenrecord& r, bool tabelle, bool spalte)
{
    const char* ms = "%.1n m/s";
    const char* mkm = "%.2n Mill. km";
    std::vector<Zeile> z = {
        {"Startbahnhöhe bei der Erde:", Format("%.0n km", {r.Startbahnhoehe})},
        {"Kreisbahngeschwindigkeit bei der Erde:", Format(ms, {r.Kreisbahnv})},
        {"Fluchtgeschwindigkeit von der Erde:", Format(ms, {r.Fluchtv})},
        {"C3-Geschwindigkeit von der Erde:", Format(ms, {r.Startv}), true},
        {"C3:", Format(spalte ? "%.2n km²s²" : "%.2n km²/s²", {r.c3})},
        {"Perihel:", Format(mkm, {r.Peri / 1e6})},
        {"Aphel:", Format(spalte ? mkm : "%.2n Mill.km", {r.Apo / 1e6})},
        {"Abstand des Ziels:", Format(mkm, {r.Abstand / 1e6})},
        {"Perihelgeschwindigkeit:", Format(ms, {r.Periv})},
        {"Aphelgeschwindigkeit:", Format(ms, {r.apov})},
        {"Geschwindigkeit beim Ziel:", Format(ms, {r.Abstandv})},
        {"Geschwindigkeit des Ziels:", Format(ms, {r.Planetv})},
        {"Geschwindigkeitsdifferenz:", Format(ms, {r.diffplanetv}), true},
    };
    auto dauer = [](double t) { return Format("%s", {Tsonne::Sectostr(t, true)}); };
    const bool offen = r.Apo <= 0;
    if (offen && !tabelle) {
        z.push_back({"Reisedauer: (Hyperbel)", dauer(r.DauerTypI)});
    } else {
        z.push_back({"Umlaufdauer Transferbahn:", offen ? "" : dauer(r.Umlaufzeit)});
        z.push_back({"Flugdauer Hohmannbahn Typ I", dauer(r.DauerTypI)});
        z.push_back({"Flugdauer Hohmannbahn Typ II", offen ? "" : dauer(r.DauerTypII)});
    }
    if (r.Inklinationsaenderung) {
        z.push_back({"Inklinationsänderung:", "beim Start"});
    } else {
        z.push_back({"Inklinationsänderung:", "Mittkursmanöver"});
        z.push_back({"bei", Format(mkm, {r.inkldistanz / 1e6})});
    }
    z.push_back({"Inklinationsänderung:", Format("%.2n Grad", {r.Inklination})});
    z.push_back({"dV für Inklinationsänderung:", Format("%.2n m/s", {r.inklv})});
    if (!std::isnan(r.Winkel))
        z.push_back({"Winkel Start Transferbahn:", Format("%.2n Grad", {r.Winkel})});
    else if (tabelle)
        z.push_back({"Winkel Start Transferbahn:", ""});
    return z;
}

// The values of a range, index-based so the last one is not lost to
// rounding: upward start, start + step, ... up to the end, or downward from
// the end by the step while not below the start. Empty for a range the
// range dialog refuses.
std::vector<double> bereichswerte(const TabellenBereich& b, bool abwaerts)
{
    if (!abwaerts)
        return eingabe::BereichsWerte(b.start, b.ende, b.intervall);
    std::vector<double> w;
    if (eingabe::BereichFehler(b.start, b.ende, b.intervall))
        return w;
    const double toleranz = b.intervall * 1e-9;
    for (long long i = 0; i <= eingabe::kMaxWerte; ++i) {
        const double x = b.ende - static_cast<double>(i) * b.intervall;
        if (x < b.start - toleranz)
            break;
        w.push_back(x);
    }
    return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// Checks and messages

Eingabefehler PlanetenEingabePruefen(const PlanetenEingabe& e, bool startv, bool reisezeit)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({NichtNegativ(e.kreis, "kreis", "Die Höhe der Bahn um die Erde"),
                                        Positiv(e.perihel, "perihel", "Das Perihel"),
                                        Zahl(e.aphel, "aphel", "Das Aphel"),
                                        Positiv(e.planetdist, "planetdist", "Der Abstand"),
                                        Zahl(e.inkl, "inkl", "Die Inklinationsänderung")}))
        return f;
    if (e.liste < 0 || e.liste > 9)
        return {"Bitte wählen Sie einen Planeten aus der Liste aus.", "liste"};
    // An ellipse needs the aphelion at or above the perihelion; an open
    // orbit (negative aphelion) a semi-major axis below zero.
    if (e.aphel < e.perihel && e.aphel >= -e.perihel)
        return {"Das Aphel muss mindestens so groß wie das Perihel sein (für eine Hyperbel kleiner als das "
                "negative Perihel)!",
                "aphel"};
    if (startv)
        if (Eingabefehler f = Positiv(e.startv, "startv", "Die Geschwindigkeit"))
            return f;
    if (reisezeit) {
        if (Eingabefehler f = ErsterFehler({NichtNegativ(e.Jahre, "Jahre", "Die Reisedauer in Jahren"),
                                            NichtNegativ(e.tage, "tage", "Die Reisedauer in Tagen")}))
            return f;
        if (!(e.Jahre * 365 + e.tage > 0))
            return {"Die Reisedauer muss größer als 0 sein!", "tage"};
    }
    return {};
}

std::string TransferMeldung(TransferStatus s, const HohmannDatenrecord& r)
{
    switch (s) {
    case TransferStatus::Berechnet:
        return {};
    case TransferStatus::ZielNichtErreicht:
        return kZielNichtErreicht;
    case TransferStatus::UnterFlucht:
        if (r.Choice == calcc3)
            return "Eine negative C3 ergibt keine Bahn, die die Erde verlässt!";
        return Format("Die Startgeschwindigkeit %.1n m/s muss größer als die Fluchtgeschwindigkeit %.1n m/s sein!",
                      {r.Startv, r.Fluchtv});
    case TransferStatus::NachInnenOffen:
        return kNachInnenOffen;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Rows and columns

void PlanetenAusgeben(const HohmannDatenrecord& r, erg::TErgebnisTabelle& tab, bool tabelle)
{
    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    for (const Zeile& z : zeilen(r, tabelle, false)) {
        erg::AddGridRow(tab, {z.label, z.wert});
        if (z.hervorheben)
            erg::HervorhebenZelle(tab, 1);
    }
    erg::AdjustTableWidth(tab);
}

void PlanetenSpalte(const HohmannDatenrecord& r, int spalte, const std::string& kopf, erg::TErgebnisTabelle& tab)
{
    if (tab.ColCount() < spalte + 1)
        tab.SetColCount(spalte + 1);
    tab.SetCell(spalte, 0, kopf);
    int pos = 1;
    for (const Zeile& z : zeilen(r, true, true))
        tab.SetCell(spalte, pos++, z.wert);
}

// ---------------------------------------------------------------------------
// The computation

void TPlanetentransfer::Einlesen(const PlanetenEingabe& e, TTransferCalctype choice)
{
    Rec = HohmannDatenrecord{};
    Rec.Pindex = e.liste;
    Rec.Peri = e.perihel * 1e6;
    Rec.Apo = e.aphel * 1e6;
    Rec.Abstand = e.planetdist * 1e6;
    Rec.Inklination = e.inkl;
    Rec.Inklinationsaenderung = e.Inklinationwahl;
    Rec.Startbahnhoehe = e.kreis;
    Rec.Nachinnen = e.liste < 3;
    Rec.Choice = choice;
}

TransferStatus TPlanetentransfer::Berechnung(HohmannDatenrecord& r)
{
    // Common part: the circular parking orbit and the planet's speed at the
    // target distance on its own orbit.
    Aerde.Setapoperi(r.Startbahnhoehe, r.Startbahnhoehe);
    r.Kreisbahnv = Aerde.Kreisbahngeschwindigkeit(r.Startbahnhoehe);
    r.Fluchtv = Aerde.Fluchtgeschwindigkeit();
    Sonne.Setexzentrizitaet(planet(r.Pindex).Abstand, planet(r.Pindex).Exzentrizitaet);
    r.Planetv = Sonne.Ellipsengeschwindigkeit(r.Abstand);

    if (r.Choice == calcdauer)
        return TransferStatus::Berechnet;
    if (r.Choice == calcv || r.Choice == calcc3) {
        // The apsis the hyperbolic excess speed reaches from the Earth's
        // orbit; then the transfer of those apsides.
        if (r.Choice == calcv ? !(r.Startv > r.Fluchtv) : !(r.c3 >= 0))
            return TransferStatus::UnterFlucht;
        const double vinf = r.Choice == calcv ? std::sqrt(r.Startv * r.Startv - r.Fluchtv * r.Fluchtv)
                                              : std::sqrt(r.c3);
        erdbahn(Sonne);
        if (r.Nachinnen) {
            r.Erdev = Sonne.Ellipsengeschwindigkeit(r.Apo);
            Sonne.Setapoperi(r.Peri, r.Apo);
            r.Peri = Sonne.Berechnetes_Perigaeum(r.Erdev - vinf);
            if (!(r.Peri > 0))
                return TransferStatus::NachInnenOffen;
            if (r.Apo > 0 && r.Peri > r.Abstand)
                return TransferStatus::ZielNichtErreicht;
        } else {
            r.Erdev = Sonne.Ellipsengeschwindigkeit(r.Peri);
            Sonne.Setapoperi(r.Peri, r.Apo);
            r.Apo = Sonne.Berechnetes_Apogaeum(vinf + r.Erdev);
            if (r.Apo > 0 && r.Apo < r.Abstand)
                return TransferStatus::ZielNichtErreicht;
        }
        r.Choice = calcdist;
    }
    berechne_distanz(r);
    VBrems = r.diffplanetv;
    return TransferStatus::Berechnet;
}

void TPlanetentransfer::berechne_distanz(HohmannDatenrecord& r)
{
    Sonne.Setapoperi(r.Peri, r.Apo);
    r.Periv = Sonne.Ellipsengeschwindigkeit(r.Peri);
    r.apov = Sonne.Ellipsengeschwindigkeit(r.Apo);
    r.Abstandv = Sonne.Ellipsengeschwindigkeit(r.Abstand);
    if (!std::isnan(Sonne.Umlaufszeit()))
        r.Umlaufzeit = Sonne.Umlaufszeit();
    // The angle only where the transfer reaches the target distance.
    r.Winkel = std::isnan(Sonne.SegmentzeitGeprueft(r.Abstand)) ? kNaN : Sonne.Winkelstart(r.Abstand);

    HimmelskoerperLeeren(Transfersonde);
    SimTypeVorbelegen(Transfersimulation);
    Transfersimulation.NachInnen = r.Nachinnen;
    Transfersimulation.Step = 100;
    Transfersimulation.Maxentfernung = r.Abstand * 1000;

    const double vflucht2 = r.Fluchtv * r.Fluchtv;
    erdbahn(Sonne);
    if (r.Nachinnen) {
        // Departure at aphelion.
        r.Erdev = Sonne.Ellipsengeschwindigkeit(r.Apo);
        r.Startv = Aerde.C3Geschwindigkeit(r.apov - r.Erdev);
        r.c3 = (r.Startv * r.Startv - vflucht2) / 1e6;
        Sonne.Setapoperi(r.Peri, r.Apo);
        if (!std::isnan(Sonne.Umlaufszeit())) {
            r.DauerTypI = r.Umlaufzeit / 2 - Sonne.SegmentzeitGeprueft(r.Abstand);
            r.DauerTypII = r.Umlaufzeit - r.DauerTypI;
        }
        Transfersonde.vx = -r.apov;
        Transfersonde.Py = r.Apo * 1000;
        if (r.Inklinationsaenderung) {
            r.inkldistanz = r.Apo;
            r.inklv = Sonne.Inklinationssumme(r.apov, r.Erdev, r.Inklination) - (r.Erdev - r.apov);
        } else {
            r.inkldistanz = r.Apo - (r.Apo - r.Abstand) / 2;
            r.inklv = Sonne.Inklinationsaenderung(Sonne.Ellipsengeschwindigkeit(r.inkldistanz), r.Inklination);
        }
    } else {
        // Departure at perihelion.
        r.Erdev = Sonne.Ellipsengeschwindigkeit(r.Peri);
        r.Startv = Aerde.C3Geschwindigkeit(r.Periv - r.Erdev);
        r.c3 = (r.Startv * r.Startv - vflucht2) / 1e6;
        Sonne.Setapoperi(r.Peri, r.Apo);
        if (r.Apo <= 0) {
            // Open orbit: the flight time on the hyperbola; the arrival
            // check starts at the perihelion and coasts out to the target
            // (an "aphelion" of an open orbit is no point of it).
            TOrbitalelements hyperbel;
            r.DauerTypI = Tsonne::FlugzeitHyperbel(r.Peri * 1000, r.Apo * 1000, r.Abstand * 1000,
                                                   konst::Sonnenmasse, hyperbel);
            Transfersonde.vx = -r.Periv;
            Transfersonde.Py = r.Peri * 1000;
            Transfersimulation.zielentfernung = r.Abstand * 1000;
        } else {
            r.DauerTypI = Sonne.SegmentzeitGeprueft(r.Abstand);
            r.DauerTypII = r.Umlaufzeit - Sonne.SegmentzeitGeprueft(r.Abstand);
            Transfersonde.vx = -r.apov;
            Transfersonde.Py = r.Apo * 1000;
        }
        if (r.Inklinationsaenderung) {
            r.inkldistanz = r.Peri;
            r.inklv = Sonne.Inklinationssumme(r.Periv, r.Erdev, r.Inklination) - (r.Periv - r.Erdev);
        } else {
            r.inkldistanz = r.Peri + (r.Abstand - r.Peri) / 2;
            r.inklv = Sonne.Inklinationsaenderung(Sonne.Ellipsengeschwindigkeit(r.inkldistanz), r.Inklination);
        }
    }
    arrival_check(r);
}

bool TPlanetentransfer::arrival_check(HohmannDatenrecord& r)
{
    // A transfer that does not reach the target has no arrival; its orbit
    // is still the one the probe starts on.
    if (!std::isfinite(r.DauerTypI)) {
        BahnelementeAusHimmelskoerper(Transfersonde, Transfersimulation.Startbahn, Transfersimulation.Masse);
        r.diffplanetv = kNaN;
        return false;
    }
    Transfersimulation.Maxzeit = r.DauerTypI + kTag;
    Himmelskoerper kopie;
    PropagiereBisDistanz(Transfersonde, Transfersimulation, kopie, Transfersimulation.zielentfernung);
    double kx = 0, ky = 0, dx = 0, dy = 0;
    r.diffplanetv = KreisbahnDifferenzKomponenten(Transfersonde, r.Planetv, kx, ky, dx, dy);
    return true;
}

// ---------------------------------------------------------------------------
// Planet choice and the single commands

PlanetenFelder TPlanetentransfer::Listechange(int index, double kreis)
{
    PlanetenFelder f;
    const Planettyp& p = planet(index);
    const double d = p.Abstand / 1e6;
    const double perihel = index > 3 ? kErdabstand : d;
    const double aphel = index > 3 ? d : kErdabstand;
    f.perihel = perihel;
    f.aphel = aphel;
    f.planetdist = d;
    f.inkl = p.Inklination / 2;

    Sonne.Setapoperi(perihel * 1e6, aphel * 1e6);
    double vtransfer = 0;
    if (index > 3) {
        const double t = Sonne.Segmentzeit(d * 1e6);
        const double jahre = std::trunc(t / kTag / 365);
        f.Jahre = jahre;
        f.tage = std::trunc((t - jahre * kJahr) / kTag);
        vtransfer = Sonne.Ellipsengeschwindigkeit(perihel * 1e6);
    } else {
        // The years go into a whole-number field, which rounds; the days
        // are the rest after the years the field holds, with their fraction.
        const double t = Sonne.Transferbahnzeit() - Sonne.Segmentzeit(d * 1e6);
        const double jahre = std::round(t / kTag / 365);
        f.Jahre = jahre;
        f.tage = (t - jahre * kJahr) / kTag;
        vtransfer = Sonne.Ellipsengeschwindigkeit(aphel * 1e6);
    }
    Aerde.Setapoperi(kreis, kreis);
    const double vflucht = Aerde.Fluchtgeschwindigkeit();
    erdbahn(Sonne);
    const double verde = Sonne.Ellipsengeschwindigkeit(index < 3 ? aphel * 1e6 : perihel * 1e6);
    f.startv = std::sqrt(vflucht * vflucht + (vtransfer - verde) * (vtransfer - verde));
    return f;
}

PlanetenErgebnis TPlanetentransfer::GegebenDistanz(const PlanetenEingabe& e, erg::TErgebnisTabelle& tab, bool still)
{
    PlanetenErgebnis x;
    Einlesen(e, calcdist);
    x.Status = Berechnung(Rec);
    x.Felder.startv = Rec.Startv;
    dauer_felder(Rec.DauerTypI, x.Felder);
    if (!still)
        PlanetenAusgeben(Rec, tab);
    return x;
}

PlanetenErgebnis TPlanetentransfer::GegebenStartv(const PlanetenEingabe& e, erg::TErgebnisTabelle& tab)
{
    PlanetenErgebnis x;
    Einlesen(e, calcv);
    Rec.Startv = e.startv;
    x.Status = Berechnung(Rec);
    if (x.Status != TransferStatus::Berechnet)
        return x;
    if (e.liste > 3)
        x.Felder.aphel = Rec.Apo / 1e6;
    else
        x.Felder.perihel = Rec.Peri / 1e6;
    dauer_felder(Rec.DauerTypI, x.Felder);
    PlanetenAusgeben(Rec, tab);
    return x;
}

TPlanetentransfer::Suche TPlanetentransfer::geschwindigkeit_suchen(double v, double schritt, double grenze,
                                                                   double ziel)
{
    // The type-I flight time with the departure speed v (NaN where the
    // orbit does not reach the target).
    auto flugzeit = [this](double v) {
        Sonne.Setapoperi(Rec.Peri, Rec.Apo);
        const double vinf = std::sqrt(v * v - Rec.Fluchtv * Rec.Fluchtv);
        if (Rec.Nachinnen) {
            Sonne.Setperigaeum(Sonne.Berechnetes_Perigaeum(Rec.Erdev - vinf));
            return Sonne.Umlaufszeit() / 2 - Sonne.SegmentzeitGeprueft(Rec.Abstand);
        }
        Sonne.Setapogaeum(Sonne.Berechnetes_Apogaeum(vinf + Rec.Erdev));
        return Sonne.SegmentzeitGeprueft(Rec.Abstand);
    };
    // The search only moves up from its start, so the start's own flight
    // time must not be below the target already (within the rounding of
    // the aphelion that a speed gives: near the aphelion of a Hohmann
    // transfer a few metres make a second).
    if (!(flugzeit(v) >= ziel * (1 - 1e-6)))
        return {v, false};
    // Coarse to fine: advance while the flight time is not yet below the
    // target (or has no value); when it falls below, go back one step and
    // go on with a tenth of the step, down to 0.1 m/s.
    for (int n = 0; n < kMaxSuchschritte && !SimulationAbgebrochen(); ++n) {
        KeepAlive();
        v += schritt;
        const double t = flugzeit(v);
        Rec.DauerTypI = t;
        if (v > grenze)
            return {v, false};
        if (t >= ziel || t <= 0 || std::isnan(t))
            continue;
        v -= schritt;
        schritt /= 10;
        if (schritt < 0.1)
            return {v, true};
    }
    return {v, false};
}

namespace {

// Before a speed search: the parking orbit's speeds and the Earth's speed
// at the departure apsis of the record.
void suche_vorbereiten(TPlanetentransfer& t)
{
    HohmannDatenrecord& r = t.Rec;
    t.Aerde.Setapoperi(r.Startbahnhoehe, r.Startbahnhoehe);
    r.Kreisbahnv = t.Aerde.Kreisbahngeschwindigkeit(r.Startbahnhoehe);
    r.Fluchtv = t.Aerde.Fluchtgeschwindigkeit();
    erdbahn(t.Sonne);
    r.Erdev = t.Sonne.Ellipsengeschwindigkeit(r.Nachinnen ? r.Apo : r.Peri);
}

}  // namespace

PlanetenErgebnis TPlanetentransfer::GegebenReisezeit(const PlanetenEingabe& e, erg::TErgebnisTabelle& tab)
{
    PlanetenErgebnis x;
    const double ziel_tage = e.Jahre * 365 + e.tage;
    erg::TErgebnisTabelle still;
    GegebenDistanz(e, still, true);
    const double hohmann_tage = Rec.DauerTypI / kTag;
    if (std::isnan(hohmann_tage)) {
        x.Status = TransferStatus::ZielNichtErreicht;
        return x;
    }
    if (hohmann_tage < ziel_tage) {
        x.Fehler = Format("Die Zielreisedauer muss kleiner als %.0f Tage sein!", {hohmann_tage});
        return x;
    }
    const double v0 = Rec.Startv;
    Einlesen(e, calcv);
    suche_vorbereiten(*this);
    const Suche s = geschwindigkeit_suchen(v0, 1000, kSuchgrenze, ziel_tage * kTag);
    if (!s.gefunden) {
        x.Hinweis = SimulationAbgebrochen()
                        ? std::string("Die Suche wurde abgebrochen.")
                        : Format("Keine Startgeschwindigkeit bis %.0n m/s ergibt diese Reisedauer.", {kSuchgrenze});
        return x;
    }
    Rec.Startv = s.v;
    x.Status = Berechnung(Rec);
    if (x.Status == TransferStatus::Berechnet)
        PlanetenAusgeben(Rec, tab);
    return x;
}

// ---------------------------------------------------------------------------
// Tables

namespace {

// One table run: the rows once, then per value the computation, its column
// and its series.
struct Tabellenlauf {
    TPlanetentransfer& t;
    const PlanetenEingabe& e;
    bool grafik;
    erg::TErgebnisTabelle& tab;
    const TPlanetentransfer::Fortschritt& fortschritt;

    int spalten = 0;
    int ohne = 0;  // values without a transfer

    // The chart of a table: defaults, legend to the right, the title of the
    // planet (before the first series).
    void grafik_vorbereiten() const
    {
        if (!grafik)
            return;
        GrafikReset();
        Grafikvorgaben(true, true);
        GrafikSetLegendeUnten(false);
        GrafikSetTitel("Bahn zur " + std::string(planet(e.liste).Name), "X", "Y");
    }

    // Runs `rechnen` for each value; it returns whether the record holds a
    // transfer for the value, which then gets its column titled
    // `kopf(x)` and, with the chart, the series `serie(x)` adds.
    template <class Rechnen, class Kopf, class Serie>
    PlanetenErgebnis laufen(const std::vector<double>& werte, const char* titel, Rechnen rechnen, Kopf kopf,
                            Serie serie)
    {
        PlanetenErgebnis x;
        bool abgebrochen = false;
        for (const double w : werte) {
            if (fortschritt)
                fortschritt(Format(titel, {w}));
            KeepAlive();
            const bool ok = rechnen(w);
            if (SimulationAbgebrochen()) {
                abgebrochen = true;
                break;
            }
            if (!ok) {
                ++ohne;
                continue;
            }
            PlanetenSpalte(t.Rec, ++spalten, kopf(w), tab);
            if (grafik)
                serie(w);
        }
        erg::AdjustTableWidth(tab);
        if (ohne > 0)
            x.Hinweis = Format("Für %d Werte des Bereichs gibt es keine Transferbahn zum Ziel und keine Spalte.",
                               {ohne});
        if (abgebrochen)
            x.Hinweis = Format("Die Tabelle wurde abgebrochen; sie enthält die ersten %d Spalten.", {spalten});
        return x;
    }

    // The transfer orbit of the record as a series (m, shown in Mill. km).
    void bahn_serie(int farbindex, const std::string& legende, double grenze_m) const
    {
        TMesswerte s;
        HelioBahnPunkte(t.Transfersimulation.Startbahn, s, 1e9, grenze_m);
        GrafikAddSerie(s, Farbtabelle[static_cast<std::size_t>(farbindex) % Farbtabelle.size()], legende);
    }
};

}  // namespace

TabellenVorgabe TPlanetentransfer::VorgabeReisezeit(const PlanetenEingabe& e) const
{
    TabellenVorgabe v{"Startdauer (Tage)", "Enddauer (Tage)", "Schrittweite (Tage)", {}, 0};
    // The range dialog runs in whole days: the travel time's whole days,
    // rounded down, so that a Hohmann time the fields keep with its
    // fraction (258,8 days to Mars) does not become a day it cannot fly.
    v.Bereich.ende = std::floor(e.Jahre * 365 + e.tage);
    v.Bereich.start = v.Bereich.ende / 1.5;
    v.Bereich.intervall = (v.Bereich.ende - v.Bereich.start) / 10;
    return v;
}

TabellenVorgabe TPlanetentransfer::VorgabeDistanz(const PlanetenEingabe& e) const
{
    const bool innen = e.liste < 3;
    TabellenVorgabe v{innen ? "Start Perihel" : "Start Aphel", innen ? "Ende Perihel" : "Ende Aphel",
                      "Schrittweite (Mill km)", {}, 2};
    v.Bereich.start = e.planetdist;
    v.Bereich.ende = innen ? e.planetdist / 1.2 : e.planetdist * 1.5;
    v.Bereich.intervall = (v.Bereich.ende - v.Bereich.start) / 10;
    return v;
}

TabellenVorgabe TPlanetentransfer::VorgabeStartv(const PlanetenEingabe& e) const
{
    TabellenVorgabe v{"Startgeschwindigkeit", "Endgeschwindigkeit", "Schrittweite (m/s)", {}, 0};
    v.Bereich.start = e.startv;
    v.Bereich.ende = 1.3 * e.startv;
    v.Bereich.intervall = (v.Bereich.ende - v.Bereich.start) / 10;
    return v;
}

TabellenVorgabe TPlanetentransfer::VorgabeC3(const PlanetenEingabe& e)
{
    erg::TErgebnisTabelle still;
    GegebenDistanz(e, still, true);
    TabellenVorgabe v{"Start c3:", "End c3", "Schrittweite (km²/s²)", {}, 2};
    v.Bereich.start = 0;
    v.Bereich.ende = std::round(1.3 * Rec.c3);
    v.Bereich.intervall = 1;
    return v;
}

PlanetenErgebnis TPlanetentransfer::TabelleReisezeit(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                                     erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt)
{
    Tabellenlauf lauf{*this, e, grafik, tab, fortschritt};
    GegebenDistanz(e, tab, true);
    PlanetenAusgeben(Rec, tab, true);
    lauf.grafik_vorbereiten();
    // Each search starts at the speed found last (the Hohmann speed for the
    // first, longest travel time), whose flight time is not below the next
    // target. (1 m/s above the Hohmann speed the flight to Mars is already
    // eight days shorter, so a start there would miss the longest times.)
    double startv = Rec.Startv;
    int n = 0;
    return lauf.laufen(
        bereichswerte(b, true), "Rechne mit %.0n Tagen",
        [&](double tage) {
            Einlesen(e, calcv);
            suche_vorbereiten(*this);
            const Suche s = geschwindigkeit_suchen(startv, 100, kTabellengrenze, tage * kTag);
            if (!s.gefunden)
                return false;
            startv = s.v;
            Rec.Startv = s.v;
            return Berechnung(Rec) == TransferStatus::Berechnet;
        },
        [](double tage) { return Format("Ziel: %.0f Tage", {tage}); },
        [&](double tage) { lauf.bahn_serie(n++, Format("%.0n Tage", {tage}), e.planetdist * 1e9); });
}

PlanetenErgebnis TPlanetentransfer::TabelleDistanz(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                                   erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt)
{
    Tabellenlauf lauf{*this, e, grafik, tab, fortschritt};
    Einlesen(e, calcdist);
    Berechnung(Rec);
    PlanetenAusgeben(Rec, tab, true);
    lauf.grafik_vorbereiten();
    int n = 0;
    return lauf.laufen(
        bereichswerte(b, false), "Rechne mit %.1n Mill km.",
        [&](double x) {
            Einlesen(e, calcdist);
            (Rec.Nachinnen ? Rec.Peri : Rec.Apo) = x * 1e6;
            return Berechnung(Rec) == TransferStatus::Berechnet;
        },
        [](double x) { return Format("%.1f Mill. km", {x}); },
        [&](double x) { lauf.bahn_serie(n++, Format("%.0n Mill. km", {x}), b.ende * 1e9); });
}

namespace {

// The speed and C3 tables: the rows of the start value (without values when
// it gives no transfer), then a column per value titled `kopf`; closed
// transfer orbits in the chart. The C3 table shows the start value only in
// its rows: its columns begin at start + interval (`ohne_start`).
template <class Rechnen>
PlanetenErgebnis geschwindigkeitstabelle(Tabellenlauf& lauf, const TabellenBereich& b, Rechnen rechnen,
                                         const char* kopf, bool ohne_start = false)
{
    std::vector<double> werte = bereichswerte(b, false);
    if (ohne_start && !werte.empty())
        werte.erase(werte.begin());
    const bool ok = rechnen(b.start);
    HohmannDatenrecord leer;
    leer.Inklinationsaenderung = lauf.e.Inklinationwahl;
    PlanetenAusgeben(ok ? lauf.t.Rec : leer, lauf.tab, true);
    lauf.grafik_vorbereiten();
    int n = 0;
    return lauf.laufen(
        werte, "Rechne mit %.0n m/s.", rechnen, [kopf](double x) { return Format(kopf, {x}); },
        [&](double x) {
            if (lauf.t.Transfersimulation.Startbahn.apo > 0)
                lauf.bahn_serie(n++, Format("%.0n m/s", {x}), 2 * lauf.e.planetdist * 1e9);
        });
}

}  // namespace

PlanetenErgebnis TPlanetentransfer::TabelleStartv(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                                  erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt)
{
    Tabellenlauf lauf{*this, e, grafik, tab, fortschritt};
    return geschwindigkeitstabelle(
        lauf, b,
        [&](double v) {
            Einlesen(e, calcv);
            Rec.Startv = v;
            return Berechnung(Rec) == TransferStatus::Berechnet;
        },
        "%.1f m/s");
}

PlanetenErgebnis TPlanetentransfer::TabelleC3(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                              erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt)
{
    Tabellenlauf lauf{*this, e, grafik, tab, fortschritt};
    return geschwindigkeitstabelle(
        lauf, b,
        [&](double c3) {
            Einlesen(e, calcc3);
            Rec.c3 = c3 * 1e6;
            return Berechnung(Rec) == TransferStatus::Berechnet;
        },
        "c3 %.1f m/s", true);
}

// ---------------------------------------------------------------------------
// Chart and orbit clipboard

void TPlanetentransfer::Grafik(const PlanetenEingabe& e)
{
    // The transfer orbit from the fields (m), kept as the run's end orbit.
    const double a = (e.perihel + e.aphel) / 2 * 1e9;
    Transfersimulation.Endbahn = bahn_aus_tabelle(a, 1 - e.perihel * 1e9 / a);
    // The transfer chart divides the orbits by the factor: km of the Sun's
    // centre by 1e6 give the "Mill. km" of its axes, as the planets it adds
    // from the planet table (km) need.
    const Planettyp& erde = Planetentabelle[Planetnamen::Erde];
    const Planettyp& ziel = planet(e.liste);
    TCalcRecord zk;
    zk.Index = static_cast<int>(Planetnamen::Erde);
    zk.art = ASonneInKM;
    zk.Masse = konst::Sonnenmasse;
    zk.Faktor = 1e6;
    ZeichneTransferbahnen(bahn_aus_tabelle(erde.Abstand, erde.Exzentrizitaet), bahn_aus_tabelle(a / 1000, 1 - e.perihel * 1e9 / a),
                          bahn_aus_tabelle(ziel.Abstand, ziel.Exzentrizitaet), zk);
}

void TPlanetentransfer::InsClipboard(const PlanetenEingabe& e) const
{
    Bahnzwischenablage.Name = std::string(planet(e.liste).Name);
    Bahnzwischenablage.Masse = Sonne.Masse();
    Bahnzwischenablage.Peri = e.perihel * 1e6;
    Bahnzwischenablage.apo = e.aphel * 1e6;
}
