#include "missions/swingby/swingby.hpp"

#include <algorithm>
#include <cmath>

#include "charts/bahnplots.hpp"
#include "core/dvwerte.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

using erg::AddGridRow;

namespace {

// The coast may take this much longer than the time limit (30 days).
constexpr double kKuestenzugabe = 2592000.0;

bool gueltige_zentrale(int i) { return i >= 0 && i <= 9; }

// Mass of central body `liste` for orbital elements (1.98892e30 kg for the
// Sun) and for speeds (the Sun object's 1.9891e30 kg).
double zentralmasse_bahn(int liste)
{
    return liste == 0 ? konst::Sonnenmasse : Planetentabelle[std::clamp(liste, 0, 9)].Masse;
}

double zentralmasse_geschw(int liste)
{
    return liste == 0 ? Tsonne::Sonnenmasse : Planetentabelle[std::clamp(liste, 0, 9)].Masse;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lists

std::vector<SwingbyKoerper> SwingbyVorbeiflugliste(int zentral)
{
    std::vector<SwingbyKoerper> liste;
    if (zentral == 0) {
        for (int i = 1; i <= 9; ++i) {
            const Planettyp& p = Planetentabelle[i];
            liste.push_back({std::string(p.Name), false, i, p.Masse, p.Radius * 1000.0});
        }
    } else if (gueltige_zentrale(zentral)) {
        for (int i = 0; i < static_cast<int>(Mondtabelle.size()); ++i) {
            const Mondtyp& m = Mondtabelle[i];
            if (static_cast<int>(m.Planet) == zentral)
                liste.push_back({std::string(m.Bezeich), true, i, m.Masse, m.Radius * 1000.0});
        }
    }
    return liste;
}

std::vector<std::string> SwingbyZentralkoerperliste()
{
    std::vector<std::string> namen;
    for (int i = 0; i <= 9; ++i)
        namen.emplace_back(Planetentabelle[i].Name);
    return namen;
}

Eingabefehler SwingbyDistanzenPruefen(const SwingbyEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({
            Positiv(e.Startentfernung, "Startentfernung", "Die Startentfernung"),
            Positiv(e.Zielentfernung, "Zielentfernung", "Die Planetendistanz"),
        }))
        return f;
    if (!gueltige_zentrale(e.Liste))
        return {"Bitte wählen Sie den Zentralkörper.", "Liste"};
    return {};
}

Eingabefehler SwingbyEingabePruefen(const SwingbyEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({
            Positiv(e.Startentfernung, "Startentfernung", "Die Startentfernung"),
            Positiv(e.Zielentfernung, "Zielentfernung", "Die Planetendistanz"),
            Zahl(e.startgeschwindigkeit, "startgeschwindigkeit", "Die Startgeschwindigkeit"),
            Zahl(e.winkelkorrektur, "winkelkorrektur", "Die Distanzkorrektur"),
            NichtNegativ(e.Ausschnitt, "Ausschnitt", "Der Detailausschnitt"),
            Positiv(e.Simdauer, "Simdauer", "Die Sim-Dauer"),
            Positiv(e.SimMaxEntfernung, "SimMaxEntfernung", "Die Sim-Entfernung"),
            Zahl(e.Genauigkeit, "Genauigkeit", "Die Genauigkeit"),
            Koerpermasse(e.Masse, "Masse"),
            Schrittweite(e.Genauigkeit, "Genauigkeit"),
        }))
        return f;
    if (!gueltige_zentrale(e.Liste))
        return {"Bitte wählen Sie den Zentralkörper.", "Liste"};
    const auto liste = SwingbyVorbeiflugliste(e.Liste);
    if (e.Mondliste < 0 || e.Mondliste >= static_cast<int>(liste.size()))
        return {"Bitte wählen Sie den Himmelskörper, an dem der Vorbeiflug stattfindet (\"Vorbeiflug bei:\").",
                "Mondliste"};
    if (e.Abbruchkriterium < 0 || e.Abbruchkriterium > 3)
        return {"Bitte wählen Sie ein Abbruchkriterium.", "Abbruchkriterium"};
    // The coast ends on the central body's surface: a probe that starts
    // inside it, or falls into it before it can reach the fly-by body's
    // orbit, would never get to the fly-by.
    const double radius = Planetentabelle[e.Liste].Radius * 1000.0;
    const double r0 = e.Startentfernung * 1e9;
    if (!(r0 > radius))
        return {zahlen::Format("Die Startentfernung muss größer als der Radius des Zentralkörpers (%.3n Mill. km) "
                               "sein.",
                               {radius / 1e9}),
                "Startentfernung"};
    if (e.Zielentfernung >= e.Startentfernung) {
        // Across the radius the start is an apsis; below the circular speed
        // (q < 1) the perihelion lies at r0 q / (2 - q).
        const double q = e.startgeschwindigkeit * e.startgeschwindigkeit * r0 / (SimG * zentralmasse_bahn(e.Liste));
        const double perihel = q < 1 ? r0 * q / (2 - q) : r0;
        if (!(perihel > radius))
            return {zahlen::Format("Mit dieser Startgeschwindigkeit stürzt die Raumsonde in den Zentralkörper, bevor "
                                   "sie die Bahn des Vorbeiflugkörpers erreicht (Perihel %.3n Mill. km vom "
                                   "Mittelpunkt).",
                                   {perihel / 1e9}),
                    "startgeschwindigkeit"};
    }
    return {};
}

// ---------------------------------------------------------------------------
// Runs

TSwingby::TSwingby()
{
    HimmelskoerperLeeren(Sonde);
    HimmelskoerperLeeren(Planet);
    SimTypeVorbelegen(SimDaten);
}

TSwingby& SwingbyDaten()
{
    static TSwingby daten;
    return daten;
}

double TSwingby::ZentralmasseBahn() const { return zentralmasse_bahn(Eingabe.Liste); }

double TSwingby::ZentralmasseGeschw() const { return zentralmasse_geschw(Eingabe.Liste); }

double TSwingby::Zentralradius() const { return Planetentabelle[std::clamp(Eingabe.Liste, 0, 9)].Radius * 1000.0; }

void TSwingby::SimulationVorbereiten(const SwingbyEingabe& e, const TDVRecord& dv)
{
    Eingabe = e;
    const auto liste = SwingbyVorbeiflugliste(e.Liste);
    Vorbeiflugkoerper = e.Mondliste >= 0 && e.Mondliste < static_cast<int>(liste.size()) ? liste[e.Mondliste]
                                                                                         : SwingbyKoerper{};
    Sonne.SetMasse(ZentralmasseGeschw());

    HimmelskoerperLeeren(Planet);
    Planet.Masse = e.Masse;
    Planet.Radius = Vorbeiflugkoerper.Radius;
    Planet.Name = Vorbeiflugkoerper.Name;

    TSimType& s = SimDaten;
    SimTypeVorbelegen(s);
    s.zielentfernung = e.Zielentfernung * 1e9;
    s.Maxentfernung = e.SimMaxEntfernung * 1e9;
    s.Maxzeit = e.Simdauer * konst::TagSekunden;
    s.Fenster = e.Ausschnitt * 1000.0;
    s.Step = TruncInt(e.Genauigkeit);
    s.Faktor = 1e9;
    s.Abbruchkriterium = static_cast<Tabbruch>(std::clamp(e.Abbruchkriterium, 0, 3));
    s.NachInnen = e.Zielentfernung < e.Startentfernung;
    s.Geschwindigkeitsaenderung = DVFuerVorbeiflug(dv, Planet.Radius);
    s.Startgeschwindigkeit = e.startgeschwindigkeit;
    s.CurrentVelocity = e.startgeschwindigkeit;
    s.eingefangen = false;
    s.Masse = Planetentabelle[std::clamp(e.Liste, 0, 9)].Masse;
    s.Distoffset = e.winkelkorrektur;

    HimmelskoerperLeeren(Sonde);
    Sonde.Px = -e.Startentfernung * 1e9;
    Sonde.vy = e.startgeschwindigkeit;
    s.Currentdistance = std::fabs(Sonde.Px);
    VorbeiflugSimuliert = false;
    ZuendungBeendet = false;
}

bool TSwingby::SwingbyRechnen(bool wegepunkte, erg::TErgebnisTabelle* bericht, int wegepunktintervall_h)
{
    VorbeiflugSimuliert = false;
    ZentralkoerperErreicht = false;
    ZuendungBeendet = false;
    // The point series belong to this run alone: a run whose fly-by is
    // skipped must not leave the paths of an earlier one for the charts.
    SondenBahnpunkte.clear();
    PlanetenBahnpunkte.clear();
    SondenWegpunkte.clear();
    PlanetenWegpunkte.clear();
    const TSimType sim0 = SimDaten;
    const Himmelskoerper sonde0 = Sonde;

    // The coast ends where the probe reaches the fly-by body's orbit, or its
    // own apsis when that comes first.
    TOrbitalelements E;
    BahnelementeAusHimmelskoerper(Sonde, E, ZentralmasseBahn());
    SimDaten.Abbruchkriterium = DistanzErreicht;
    if (SimDaten.NachInnen)
        SimDaten.Maxentfernung = std::min(SimDaten.zielentfernung, E.Peri);
    else
        SimDaten.Maxentfernung = E.apo <= 0 ? SimDaten.zielentfernung : std::min(SimDaten.zielentfernung, E.apo);
    SimDaten.Wegepunkte = false;
    Sonde.Maximum = 0;
    SimDaten.Maxzeit += kKuestenzugabe;

    if (SimulationAbgebrochen())
        return false;
    // The coast ends on the central body's surface when it falls onto it.
    const double Rz = Zentralradius();
    if (Eingabe.HohmannTypIIBahn)
        FreiflugBisZieldistanz(Sonde, SimDaten, Rz, Oberflaechenstopp::AufDerOberflaeche);
    else
        FreiflugSimulation(Sonde, SimDaten, Rz, Oberflaechenstopp::AufDerOberflaeche);

    // A coast cut short (stop command, computing-time or step cap, refused
    // input) or ended on the surface says nothing of where the body must
    // be: no fly-by then.
    const Laufende kueste = LetzterLauf().Grund;
    ZentralkoerperErreicht = kueste == Laufende::Aufschlag;
    const bool kueste_ganz = kueste == Laufende::Kriterium || kueste == Laufende::Zeitlimit;
    if (kueste_ganz && SondeInKreisbahnSetzen(Planet, Sonde, SimDaten, ZentralmasseGeschw())) {
        SimDaten = sim0;
        SimDaten.Wegepunkte = wegepunkte;
        SimDaten.Wegepunkteintervall = std::max(0, wegepunktintervall_h) * 3600;
        SondenBahnpunkte.clear();
        Sonde = sonde0;
        Sonde.Radius = Planet.Radius;
        SimDaten.Clearwegepunkte = true;
        // "Wenn Zündung erfolgt" ends the run right after the burn.
        SwingBySimulation(Sonde, Planet, SimDaten, Rz, NachDerZuendung::Ende);
        VorbeiflugSimuliert = LetzterLauf().Grund != Laufende::Eingabefehler;
        // The run's own end on the central body leaves its distance there.
        ZentralkoerperErreicht = LetzterLauf().Grund == Laufende::Aufschlag && SimDaten.Currentdistance <= Rz;
        ZuendungBeendet = LetzterLauf().Grund == Laufende::Kriterium && SimDaten.Abbruchkriterium == Burnerfolgt;
    }
    if (bericht)
        Bericht(*bericht);
    return true;
}

bool TSwingby::Erfolgreich() const { return VorbeiflugSimuliert && SimDaten.Mindist > 0; }

void TSwingby::SetzeOffsetUndStartv(double offset, double v)
{
    SimDaten.Distoffset = offset;
    Sonde.vy = v;
}

std::string SwingbyLaufHinweis(const TSwingby& s)
{
    const Laufergebnis& l = LetzterLauf();
    if (l.Grund == Laufende::Abbruch || l.Grund == Laufende::Eingabefehler || l.Grund == Laufende::Schrittlimit ||
        l.Grund == Laufende::Rechenzeit)
        return l.Meldung;
    if (!s.VorbeiflugSimuliert)
        return s.ZentralkoerperErreicht ? kSwingbyZentralkoerperAufschlag : kSwingbyKeinVorbeiflug;
    return {};
}

double GeschwindigkeitsdifferenzZielpunkt(const Himmelskoerper& k, double masse)
{
    const double r = Laenge2D(k.Px, k.Py);
    const double vc = Tsonne::KreisbahnGeschw(masse, r);
    // The circular velocity runs along the tangent (-y, x) / r in the
    // probe's own sense of motion; a probe moving straight along the radius
    // or at rest is as far from either sense.
    const double sinn = k.Px * k.vy - k.Py * k.vx < 0 ? -1.0 : 1.0;
    const double dx = k.vx + sinn * vc * k.Py / r;
    const double dy = k.vy - sinn * vc * k.Px / r;
    return Laenge2D(dx, dy);
}

// ---------------------------------------------------------------------------
// Report and comparison

void TSwingby::Bericht(erg::TErgebnisTabelle& t)
{
    const TSimType& s = SimDaten;
    erg::SetGridHeader(t, {"Parameter", "Wert", "Einheit"});
    AddGridRow(t, {"Ausgangsbahn"});
    AddOrbitalElementsShort(t, s.Startbahn, s.Radius);
    // A run that ended with its burn gives the orbit around the central body
    // right after the burn, inside the fly-by body's sphere of influence.
    AddGridRow(t, {ZuendungBeendet ? "Bahn um den Zentralkörper nach der Zündung" : "Bahn nach Swingby"});
    AddOrbitalElementsShort(t, s.Endbahn, s.Radius);
    if (Eingabe.Abbruchkriterium == DistanzErreicht) {
        AddGridRow(t, {"Raumsonde bei Simulationende"});
        AddKoeperShort(t, Sonde);
    }
    AddGridRow(t, {"Simulationseinstellungen"});
    AddSimrecordShort(t, s, ZuendungBeendet);
    if (ZentralkoerperErreicht)
        AddGridRow(t, {"Raumsonde schlägt auf dem Zentralkörper auf!"});
    AddGridRow(t, {"Geschwindigkeitsdifferenz der Bahnen beim Zielpunkt:",
                   GeschwindigkeitsdifferenzZielpunkt(Sonde, s.Masse), "m/s"});
    const double sp = s.Startbahn.Peri / 1000.0, sa = s.Startbahn.apo / 1000.0;
    const double ep = s.Endbahn.Peri / 1000.0, ea = s.Endbahn.apo / 1000.0;
    if (s.Startbahn.apo < s.Endbahn.apo)
        AddGridRow(t, {"Geschwindigkeitsdifferenz der Bahnen beim Aphel:",
                       Sonne.Kreisbahngeschwindigkeit(ea) - Sonne.Ellipsengeschwindigkeit(sp, sa, sa), "m/s"});
    if (s.Startbahn.Peri < s.Endbahn.Peri)
        AddGridRow(t, {"Geschwindigkeitsdifferenz der Bahnen beim Perihel:",
                       Sonne.Ellipsengeschwindigkeit(ep, ea, ep) - Sonne.Ellipsengeschwindigkeit(sp, sa, sp), "m/s"});
    // After a run that ended with its burn: the orbit the burn made, whose
    // periapsis the probe has still to pass.
    AddGridRow(t, {ZuendungBeendet ? "Bahnelemente relativ zum Planeten nach der Zündung"
                                   : "Bahnelemente relativ zum Planeten"});
    TOrbitalelements rel;
    RelativeBahnelemente(Sonde, Planet, rel);
    AddOrbitalElementsShort(t, rel, Planet.Radius);
    erg::AdjustTableWidth(t);
}

TMesswerte TSwingby::RelativerWeg() const
{
    TMesswerte weg;
    PunktlistenDifferenz(SondenWegpunkte, PlanetenWegpunkte, weg);
    return weg;
}

void TSwingby::SichereBahnfuerVergleich()
{
    SaveRaumsonde = Sonde;
    SaveSimrecord = SimDaten;
    SaveZuendungBeendet = ZuendungBeendet;
    SaveWegepunkte = RelativerWeg();
    VergleichGesichert = true;
}

namespace {

bool mit_zuendung(const TDVRecord& dv) { return dv.AenderungDV || dv.Aernderungerfolgt; }

// The label of a comparison row whose value, for a run that ended with its
// burn, tells of the path up to the burn: `zuendung` when both runs ended
// so, otherwise `sonst`, naming the run that ended so with `bei_zuendung`.
std::string vergleichslabel(const char* sonst, const char* zuendung, const char* bei_zuendung, bool erste,
                            bool zweite)
{
    if (erste && zweite)
        return zuendung;
    if (!erste && !zweite)
        return sonst;
    return std::string(sonst) + (erste ? " (erste Bahn: " : " (zweite Bahn: ") + bei_zuendung + ")";
}

}  // namespace

bool TSwingby::VergleicheBahnen(erg::TErgebnisTabelle& t) const
{
    if (!VergleichGesichert)
        return false;
    const TSimType& a = SaveSimrecord;
    const TSimType& b = SimDaten;
    erg::SetGridHeader(t, {"Parameter", "Erste Bahn", "Zweite Bahn"});
    auto zeile = [&t](const std::string& label, double x, double y) { AddGridRow(t, {label, x, y}); };
    const bool za = SaveZuendungBeendet, zb = ZuendungBeendet;
    zeile("Distanz", a.Currentdistance / 1000.0, b.Currentdistance / 1000.0);
    zeile("Offset", a.Distoffset, b.Distoffset);
    zeile("Aktuelle Geschwindigkeit", a.CurrentVelocity, b.CurrentVelocity);
    zeile("Startbahn Perihel", a.Startbahn.Peri / 1000.0, b.Startbahn.Peri / 1000.0);
    zeile("Startbahn Aphel", a.Startbahn.apo / 1000.0, b.Startbahn.apo / 1000.0);
    zeile("Perihel", a.Endbahn.Peri / 1000.0, b.Endbahn.Peri / 1000.0);
    zeile("Aphel", a.Endbahn.apo / 1000.0, b.Endbahn.apo / 1000.0);
    zeile(vergleichslabel("Minimaldistanz", "Minimaldistanz bis zur Zündung", "bis zur Zündung", za, zb), a.Mindist,
          b.Mindist);
    zeile("Startgeschwindigkeit", a.Startgeschwindigkeit, b.Startgeschwindigkeit);
    zeile(vergleichslabel("Geschwindigkeit am Rand der Einflussphäre",
                          "Geschwindigkeitsdifferenz in der Einflussphäre bis zur Zündung", "bis zur Zündung", za, zb),
          a.Einflussphaeredv, b.Einflussphaeredv);
    // At the burn's distance: the speed relative to the planet after it.
    zeile(vergleichslabel("Maximale Geschwindigkeit", "Geschwindigkeit relativ zum Planeten nach der Zündung",
                          "nach der Zündung", za, zb),
          a.MindistV, b.MindistV);
    const TDVRecord& da = a.Geschwindigkeitsaenderung;
    const TDVRecord& db = b.Geschwindigkeitsaenderung;
    if (mit_zuendung(da) || mit_zuendung(db)) {
        zeile("Geschwindigkeitsänderung", da.Aenderungsbetrag, db.Aenderungsbetrag);
        zeile("Änderungsdistanz", da.AenderungsDistanz, db.AenderungsDistanz);
        zeile("Änderungswinkel", da.Aenderungswinkel, db.Aenderungswinkel);
        AddGridRow(t, {"Änderung erfolgt", da.Aernderungerfolgt, db.Aernderungerfolgt});
    }
    AddGridRow(t, {"Simulationsdauer", Tsonne::Sectostr(a.Abbruchzeit, true), Tsonne::Sectostr(b.Abbruchzeit, true)});
    AddGridRow(t, {vergleichslabel("Zeit bis Planet erreicht", "Zeit bis zur Zündung", "bis zur Zündung", za, zb),
                   Tsonne::Sectostr(a.Reisedauerplanet, false), Tsonne::Sectostr(b.Reisedauerplanet, false)});
    AddGridRow(t, {"Zeit in Einflussphäre", Tsonne::Sectostr(a.Einflussphaeredate, false),
                   Tsonne::Sectostr(b.Einflussphaeredate, false)});
    const Himmelskoerper& p = SaveRaumsonde;
    AddGridRow(t, {"Distanz Zueinander", Laenge2D(p.Px - Sonde.Px, p.Py - Sonde.Py) / 1000.0});
    erg::AdjustTableWidth(t);
    return true;
}

// ---------------------------------------------------------------------------
// Charts

void TSwingby::HeliozentrischeGrafik()
{
    // The planet whose orbit and path the chart shows: the fly-by planet
    // around the Sun, the central planet around a planet.
    const int planet = Vorbeiflugkoerper.Mond ? Eingabe.Liste : Vorbeiflugkoerper.Zeile;
    // A run that ended with its burn gives the orbit right after the burn,
    // as its report's heading says.
    ZeichneHeliozentrischeSimulation(SimDaten.Startbahn, LeereBahn, SimDaten.eingefangen ? LeereBahn : SimDaten.Endbahn,
                                     planet, SimDaten.Currentdistance,
                                     ZuendungBeendet ? "Bahn nach der Zündung" : "Bahn nach Swingby");
}

bool TSwingby::DetailGrafik(const TMesswerte& weg1, const TMesswerte& weg2)
{
    if (SondenWegpunkte.size() < 2)
        return false;
    TOrbitalelements bahn;
    BahnelementeAusHimmelskoerper(Vergleichskoerper, bahn, Planet.Masse);
    // The disc drawn is the fly-by body's own.
    if (Vorbeiflugkoerper.Mond)
        ZeichneMondzentrischeSimulation(Vorbeiflugkoerper.Zeile, bahn, weg1, SimDaten.Fenster, weg2);
    else
        ZeichnePlanetozentrischeSimulation(Vorbeiflugkoerper.Zeile, bahn, weg1, SimDaten.Fenster, weg2);
    return true;
}

// ---------------------------------------------------------------------------
// Presets of the fields

double TSwingby::Startgeschwindigkeit(const SwingbyEingabe& e)
{
    // An orbit object of its own: the state of the last run (its central
    // body, the report's speeds) stays as it is.
    Tsonne t(false);
    t.SetMasse(zentralmasse_geschw(e.Liste));
    const double s = e.Startentfernung * 1e6, z = e.Zielentfernung * 1e6;
    if (z > s) {
        t.Setapoperi(s, z);
        return t.Perigeschwindigkeit();
    }
    t.Setapoperi(z, s);
    return t.Apogeschwindigkeit();
}

SwingbyMinimalwerte TSwingby::Minimalwerte(const SwingbyEingabe& e)
{
    SimulationVorbereiten(e, dVWerte);
    SwingbyMinimalwerte m;
    double zeit = 0;
    if (e.Startentfernung <= e.Zielentfernung) {
        m.SimMaxEntfernung = 1.05 * e.Zielentfernung;
        Sonne.Setapoperi(e.Startentfernung * 1e6, m.SimMaxEntfernung * 1e6);
        zeit = Sonne.Segmentzeit(m.SimMaxEntfernung * 1e6);
    } else {
        m.SimMaxEntfernung = 0.95 * e.Zielentfernung;
        Sonne.Setapoperi(m.SimMaxEntfernung * 1e6, e.Startentfernung * 1e6);
        zeit = Sonne.Segmentzeit(e.Startentfernung * 1e6);
    }
    m.Simdauer = std::ceil(zeit / konst::TagSekunden);
    m.startgeschwindigkeit = Sonne.Ellipsengeschwindigkeit(e.Startentfernung * 1e6);
    return m;
}

void TSwingby::BahnSpeichern() { BahnelementeAusHimmelskoerper(Sonde, GespeicherteBahn, ZentralmasseBahn()); }

std::string TSwingby::BahnLaden(SwingbyStartpunkt wo, const SwingbyEingabe& e, double& Startentfernung,
                                double& startgeschwindigkeit)
{
    const double p = GespeicherteBahn.Peri, a = GespeicherteBahn.apo;
    const eingabepruefung::Meldung keine_bahn{kSwingbyKeineBahn};
    if (Eingabefehler f =
            ErsterFehler({eingabepruefung::Positiv(p, keine_bahn), eingabepruefung::Zahl(a, a != 0, keine_bahn)}))
        return f.Meldung;
    if (wo == SwingbyStartpunkt::Aphel && a < 0)
        return kSwingbyKeinAphel;
    Tsonne t(false);
    t.SetMasse(zentralmasse_geschw(e.Liste));
    double r = 0;
    switch (wo) {
    case SwingbyStartpunkt::Perihel:
        r = p / 1000.0;
        Startentfernung = p / 1e9;
        break;
    case SwingbyStartpunkt::Aphel:
        r = a / 1000.0;
        Startentfernung = a / 1e9;
        break;
    case SwingbyStartpunkt::Zielpunkt:
        r = e.Zielentfernung * 1e6;
        Startentfernung = e.Zielentfernung;
        break;
    }
    startgeschwindigkeit = t.Ellipsengeschwindigkeit(p / 1000.0, a / 1000.0, r);
    return {};
}

// ---------------------------------------------------------------------------
// Result parameters

double TSwingby::ErgebnisWert(int q)
{
    const TSimType& s = SimDaten;
    switch (q) {
    case 0: return s.Mindist;
    case 1: return s.Endbahn.Peri / 1e9;
    case 2: return s.Endbahn.apo / 1e9;
    case 3: return s.Endbahn.Halbachse / 1e9;
    case 4: return s.Endbahn.Peri / 1e9;
    case 5: return Laenge2D(Sonde.Px, Sonde.Py) / 1e9;
    case 6: return s.Abbruchzeit / konst::TagSekunden;
    case 7: return Laenge2D(Sonde.vx, Sonde.vy);
    case 8: return s.MindistV;
    case 9: return s.MindVFlucht;
    case 10: return GeschwindigkeitsdifferenzZielpunkt(Sonde, s.Masse);
    case 11:
        return std::sqrt(Tsonne::G * Sonne.Masse() * (2.0 / s.zielentfernung - 1.0 / s.Endbahn.Halbachse));
    case 12: return s.Winkel;
    case 13: return s.AusgabeWinkel;
    case 14: return s.Distoffset;
    case 15: return s.Reisedauerplanet / konst::TagSekunden;
    default: return 0;
    }
}
