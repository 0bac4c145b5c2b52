#include "missions/insertion/einschwenken.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/bahnplots.hpp"
#include "charts/grafikauswahl.hpp"
#include "core/dvwerte.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "missions/model/swingby_eingabe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

using erg::AddGridRow;

namespace {

constexpr double kTag = 86400.0;

// After a run: an input the integrator refused is shown to the user.
void eingabefehler_melden()
{
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
}

}  // namespace

std::vector<std::string> EinschwenkPlanetenliste()
{
    std::vector<std::string> namen;
    for (int i = 0; i < kEinschwenkPlaneten; ++i)
        namen.emplace_back(Planetentabelle[i].Name);
    return namen;
}

Eingabefehler EinschwenkEingabePruefen(const ManoeverEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({
            Positiv(e.Startentfernung, "Startentfernung", "Die Startentfernung"),
            Positiv(e.Zielentfernung, "Zielentfernung", "Die Entfernung des Planeten"),
            Zahl(e.startgeschwindigkeit, "startgeschwindigkeit", "Die Startgeschwindigkeit"),
            Zahl(e.MinEntfernungohneBurn, "MinEntfernungohneBurn", "Die Minimalentfernung vor Zündung"),
            Zahl(e.offsetstart, "offsetstart", "Der Distanzoffset Start"),
            Zahl(e.offsetende, "offsetende", "Der Distanzoffset Ende"),
            Positiv(e.simdauer, "simdauer", "Die Simulationsdauer"),
            Zahl(e.Genauigkeit, "Genauigkeit", "Die Genauigkeit"),
            NichtNegativ(e.Ausschnitt, "Ausschnitt", "Der Detailausschnitt"),
            Koerpermasse(e.Masse, "Masse"),
            Schrittweite(e.Genauigkeit, "Genauigkeit"),
        }))
        return f;
    if (e.Liste < 0 || e.Liste >= kEinschwenkPlaneten)
        return {"Bitte wählen Sie das Objekt (den Planeten).", "Liste"};
    return {};
}

std::string EinschwenkGeschwindigkeitPruefen(const ManoeverEingabe& e)
{
    // The Sun object of the speed checks (1.9891e30 kg, centre distances).
    Tsonne sonne(false);
    const double s = e.Startentfernung * 1e6, z = e.Zielentfernung * 1e6;  // km
    const bool innen = e.Startentfernung > e.Zielentfernung;
    const double v0 = e.startgeschwindigkeit;
    if (e.HohmqannTypIIBahn) {
        sonne.Setapoperi(std::min(s, z), std::max(s, z));
        const double vk = sonne.Kreisbahngeschwindigkeit(s);
        const bool ok = innen ? (v0 > 0 && v0 < vk) : (v0 > 0 && v0 < std::sqrt(2.0) * vk);
        if (!ok)
            return kEinschwenkHohmann2;
    }
    // The departure speed of the Hohmann ellipse between the two distances.
    const double v = sonne.Ellipsengeschwindigkeit(s, z, s);
    if (innen && v0 > v)
        return zahlen::Format("Startgeschwindigkeit nicht ausreichend!\nMaximalstartgeschwindigkeit %.1n m/s", {v});
    if (!innen && v0 < v)
        return zahlen::Format("Startgeschwindigkeit nicht ausreichend!\nMindeststartgeschwindigkeit %.1n m/s", {v});
    return {};
}

std::string EingabeAusSwingby(const TIniDatei& ini, const std::string& sektion, ManoeverEingabe& e)
{
    // The swing-by window restores what it stored; without a stored value
    // (no section, or a key missing) it keeps its first-start value, so the
    // Sun with Jupiter as the fly-by planet.
    SwingbyEingabe s;
    if (ini.SectionExists(sektion))
        SwingbyEingabeLesen(ini, sektion, s);
    if (s.Liste != 0)
        return kEinschwenkMondVorbeiflug;
    // The fly-by list around the Sun holds the planets from Merkur on: its
    // position + 1 is the planet-table row.
    const int planet = s.Mondliste + 1;
    if (planet < 1 || planet >= kEinschwenkPlaneten)
        return kEinschwenkKeinSwingby;
    e.offsetstart = s.winkelkorrektur;
    e.offsetende = s.winkelkorrektur;
    e.startgeschwindigkeit = s.startgeschwindigkeit;
    e.Startentfernung = s.Startentfernung;
    e.Masse = s.Masse;
    e.Genauigkeit = s.Genauigkeit;
    e.Zielentfernung = s.Zielentfernung;
    e.simdauer = s.Simdauer;
    e.Liste = planet;
    return {};
}

// ---------------------------------------------------------------------------
// State and preparation

TEinschwenken::TEinschwenken()
{
    HimmelskoerperLeeren(EinschwenkSonde);
    HimmelskoerperLeeren(EinschwenkPlanet);
    HimmelskoerperLeeren(GesicherterPlanet);
    HimmelskoerperLeeren(GesicherteSonde);
    SimTypeVorbelegen(Einschwenksim);
}

TEinschwenken& EinschwenkDaten()
{
    static TEinschwenken daten;
    return daten;
}

void TEinschwenken::EingabenLesen(const ManoeverEingabe& e)
{
    Eingabe = e;
    StartDist = e.Startentfernung;
    Zieldist = e.Zielentfernung;
    StartV = e.startgeschwindigkeit;
    Precission = TruncInt(e.Genauigkeit);
    PlanetMasse = e.Masse;
    // The radius is always the table's, whatever the mass field says.
    PlanetRadius = e.Liste >= 0 && e.Liste < kEinschwenkPlaneten ? Planetentabelle[e.Liste].Radius * 1000.0 : 0.0;
    maxdauer = e.simdauer * kTag;
    Distoffset = e.offsetstart;
    Hohmanntyp2Flag = e.HohmqannTypIIBahn;
}

void TEinschwenken::SondeVorbelegen()
{
    HimmelskoerperLeeren(EinschwenkSonde);
    EinschwenkSonde.Px = -StartDist * 1e9;
    EinschwenkSonde.vy = StartV;
    EinschwenkSonde.Currentdistance = StartDist * 1e9;
    HimmelskoerperLeeren(EinschwenkPlanet);
    EinschwenkPlanet.Masse = PlanetMasse;
    EinschwenkPlanet.Radius = PlanetRadius;
    SimulationVorbelegen();
}

void TEinschwenken::SimulationVorbelegen()
{
    TSimType& s = Einschwenksim;
    SimTypeVorbelegen(s);
    s.zielentfernung = Zieldist * 1e9;
    s.Maxentfernung = Zieldist * 1e9;
    s.Step = Precission;
    s.Masse = konst::Sonnenmasse;
    s.Faktor = 1e9;
    s.NachInnen = StartDist > Zieldist;
    // The burn is always armed here, whatever the dialog's check box says.
    s.Geschwindigkeitsaenderung = DVFuerVorbeiflug(dVWerte, EinschwenkPlanet.Radius);
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    s.eingefangen = false;
    s.Maxzeit = maxdauer;
    s.Abbruchkriterium = Zeitdauererreicht;
    s.hohmanntyp2flag = Hohmanntyp2Flag;
    s.Wegepunkte = ZeichneWegepunkte;
    s.Wegepunkteintervall = Wegepunktintervall * 3600;
    s.SwingbyWegepunkteintervall = SwingbySekunden;
    s.Fenster = Eingabe.Ausschnitt * 1000.0;
}

EinschwenkVorbereitung TEinschwenken::AnflugBerechnen()
{
    TSimType& s = Einschwenksim;
    const double a = s.zielentfernung;
    const double soi = Einflussradius(PlanetMasse, konst::Sonnenmasse, a);
    HimmelskoerperLeeren(GesicherteSonde);
    if (s.NachInnen) {
        einflussspaere = a + soi;
        PropagiereBisAbbruch(EinschwenkSonde, s, GesicherteSonde, einflussspaere);
    } else {
        einflussspaere = a - soi;
        PropagiereBisDistanz(EinschwenkSonde, s, GesicherteSonde, einflussspaere);
    }
    Flugdauer = s.Abbruchzeit;
    Restdauer = GesicherteSonde.Zeit;
    eingabefehler_melden();
    if (LetzterLauf().Grund == Laufende::Abbruch)
        return EinschwenkVorbereitung::Angehalten;
    // A coast that never crossed the sphere of influence or ended before the
    // planet's orbit would start the run from a stale or empty planet.
    if (LetzterLauf().Grund != Laufende::Kriterium || !s.Einflussphaereerreicht)
        throw Rechenfehler(kEinschwenkNichtErreicht);
    return EinschwenkVorbereitung::Bereit;
}

bool TEinschwenken::PlanetPlatzieren(double vorlauf, double offset)
{
    Einschwenksim.Abbruchzeit = vorlauf;
    Einschwenksim.Distoffset = offset;
    const bool platziert = SondeInKreisbahnSetzen(EinschwenkPlanet, EinschwenkSonde, Einschwenksim);
    GesicherterPlanet = EinschwenkPlanet;
    return platziert;
}

EinschwenkVorbereitung TEinschwenken::Vorbereiten(const ManoeverEingabe& e)
{
    EingabenLesen(e);
    SondeVorbelegen();
    if (AnflugBerechnen() == EinschwenkVorbereitung::Angehalten)
        return EinschwenkVorbereitung::Angehalten;
    BahnelementeAusHimmelskoerper(EinschwenkSonde, Ursprungsbahn, konst::Sonnenmasse);
    if (!PlanetPlatzieren(Vorlauf(), Distoffset))
        throw Rechenfehler(kEinschwenkNichtErreicht);
    return EinschwenkVorbereitung::Bereit;
}

// ---------------------------------------------------------------------------
// Runs

bool TEinschwenken::Einschwenkrechnung(bool mit_vorbereitung, const ManoeverEingabe* e)
{
    TSimType& s = Einschwenksim;
    if (mit_vorbereitung) {
        if (Vorbereiten(e ? *e : Eingabe) == EinschwenkVorbereitung::Angehalten)
            return false;
        // The passage without burn.
        SimulationVorbelegen();
        s.Geschwindigkeitsaenderung.AenderungDV = false;
        s.Maxzeit = 2.0 * Vorlauf();
        s.Abbruchkriterium = Zeitdauererreicht;
        EinschwenkSonde = GesicherteSonde;
        EinschwenkSimulation(EinschwenkSonde, EinschwenkPlanet, s);
        eingabefehler_melden();
        BahnOhneAbbremsung = s.Endbahn;
        MindistOhneAbbremsung = s.Mindist;
    }
    SimulationVorbelegen();
    EinschwenkSonde = GesicherteSonde;
    EinschwenkPlanet = GesicherterPlanet;
    s.Maxzeit = 2.0 * Vorlauf();
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    if (mit_vorbereitung) {
        s.Wegepunkte = true;
        s.Clearwegepunkte = true;
        // Up to the closest approach after the burn: every row of the
        // report tells of that passage.
        s.Abbruchkriterium = Burnerfolgt;
        SwingBySimulation(EinschwenkSonde, EinschwenkPlanet, s, 0.0, NachDerZuendung::BisZurAnnaeherung);
    } else {
        s.Abbruchkriterium = VerlasseEinflussphaere;
        EinschwenkSimulation(EinschwenkSonde, EinschwenkPlanet, s);
    }
    eingabefehler_melden();
    BahnNachAbbremsung = s.Endbahn;
    PlanetozentrischeBahn = PlanetozentrischeBahnBerechnen();
    // The times count from the departure: the coast to the edge of the
    // sphere of influence comes before the passage. The passage's time limit
    // and the times of its fly-by rows too, so that the report does not
    // show a run time beyond its limit.
    s.Abbruchzeit += GesicherteSonde.Zeit;
    s.Reisedauerplanet += GesicherteSonde.Zeit;
    s.Maxzeit += GesicherteSonde.Zeit;
    for (TVobeiflugsdaten& z : s.Vobeiflugsdaten)
        z.zeitpunkt += GesicherteSonde.Zeit;
    return s.Mindist <= 0;
}

TOrbitalelements TEinschwenken::PlanetozentrischeBahnBerechnen()
{
    Himmelskoerper& k = EinschwenkSonde;
    const Himmelskoerper& p = EinschwenkPlanet;
    k.vx -= p.vx;
    k.vy -= p.vy;
    k.vz -= p.vz;
    k.Px -= p.Px;
    k.Py -= p.Py;
    k.Pz -= p.Pz;
    TOrbitalelements bahn;
    BahnelementeAusHimmelskoerper(k, bahn, p.Masse);
    return bahn;
}

// ---------------------------------------------------------------------------
// Report and charts

bool TEinschwenken::EinschwenkenBerichten(const ManoeverEingabe& e, erg::TErgebnisTabelle& t)
{
    Einschwenkrechnung(true, &e);
    if (SimulationAbgebrochen())
        return false;
    const TSimType& s = Einschwenksim;
    erg::SetGridHeader(t, {"Parameter", "Wert", "Einheit"});
    erg::AddSpanTableEntry(t, {"Ursprüngliche Bahn ohne Swing-By"});
    AddOrbitalElementsShort(t, Ursprungsbahn, 0);
    if (MindistOhneAbbremsung <= 0) {
        AddGridRow(t, {kEinschwenkAufschlag});
    } else {
        AddGridRow(t, {"Nach der Passage ohne Abbremsung:"});
        AddOrbitalElementsShort(t, BahnOhneAbbremsung, 0);
        AddGridRow(t, {"Minimaldistanz", zahlen::Format("%.1n km", {MindistOhneAbbremsung})});
    }
    if (s.Mindist <= 0) {
        AddGridRow(t, {kEinschwenkAufschlag});
    } else {
        if (s.eingefangen) {
            AddGridRow(t, {"Bahn planetozentrisch"});
            AddOrbitalElementsShort(t, PlanetozentrischeBahn, EinschwenkPlanet.Radius);
        } else {
            AddGridRow(t, {"Bahn Solar nach Abbremsung:"});
            AddOrbitalElementsShort(t, BahnNachAbbremsung, 0);
        }
        AddGridRow(t, {"Minimaldistanz", zahlen::Format("%.1n km", {s.Mindist})});
    }
    AddSimrecordShort(t, s);
    AddGridRow(t, {"Bahnelemente relativ zum Planeten"});
    AddOrbitalElementsShort(t, PlanetozentrischeBahn, EinschwenkPlanet.Radius);
    erg::AdjustTableWidth(t);
    return true;
}

void TEinschwenken::HeliozentrischeGrafik()
{
    // The orbit after the burn goes where the chart labels the manoeuvre,
    // the orbit of the passage without burn where it labels the orbit after
    // the fly-by.
    ZeichneHeliozentrischeSimulation(Ursprungsbahn, BahnNachAbbremsung, BahnOhneAbbremsung, Eingabe.Liste,
                                     Einschwenksim.Currentdistance);
}

TMesswerte TEinschwenken::PlanetozentrischePunkte() const
{
    TMesswerte punkte;
    const TOrbitalelements& b = PlanetozentrischeBahn;
    const bool offen = b.apo < 0 || b.Exzentrizitaet >= 1;
    const std::size_t n = std::min(SondenWegpunkte.size(), PlanetenWegpunkte.size());
    punkte.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = SondenWegpunkte[i].X - PlanetenWegpunkte[i].X;
        const double y = SondenWegpunkte[i].Y - PlanetenWegpunkte[i].Y;
        if (offen || std::sqrt(x * x + y * y) < b.apo)
            punkte.push_back({x / 1000.0, y / 1000.0, 255});
    }
    return punkte;
}

void TEinschwenken::PlanetozentrischeGrafik()
{
    const TMesswerte punkte = PlanetozentrischePunkte();
    // The apoapsis bounds the moons drawn with the path: an open orbit (no
    // apoapsis, negative) draws none.
    ZeichnePlanetozentrischeSimulation(Eingabe.Liste, PlanetozentrischeBahn, punkte, PlanetozentrischeBahn.apo);
}
