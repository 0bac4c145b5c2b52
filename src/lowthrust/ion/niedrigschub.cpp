/*
 * Computes how a probe's orbit changes under low thrust: it checks the input, fills shared
 * records, lets the integrator fly and turns the outcome into table rows and charts.
 * `Niedrigschubsim`, `Niedrigschubbetrieb`, `Niedrigschubtriebwerk`, `Niedrigschubsonde` and
 * `Zwischenbahnenliste` carry the state from step to step, so each preparation overwrites the
 * previous result. The order is check, prepare, fly, then read the results. One path reports a
 * single case against an impulsive transfer, in the n-orbits modes after repeated flights with
 * changed thrust windows; another sweeps one parameter and writes a row per flight.
 */
#include "lowthrust/ion/niedrigschub.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/ionentabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

using zahlen::Format;

namespace {

// Metres per display unit: the window counts in km.
constexpr double kFaktor = 1000.0;

// The speed on the start orbit at the height |Startentfernung| (vis-viva);
// NaN farther from the centre than twice the semi-major axis.
double startgeschwindigkeit(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    // Heights go in as km above the surface; `TPlanet` gets the body's radius to work out centre
    // distances. The sign of the start distance says on which side the probe starts, not how high,
    // hence the absolute value.
    TPlanet p(k.Radius, k.Masse);
    p.Setperigaeum(e.StartPeri);
    p.Setapogaeum(e.StartApo);
    return p.Ellipsengeschwindigkeit(std::fabs(e.Startentfernung));
}

// The start orbit has a speed at the start: the start lies no farther from
// the centre than twice its semi-major axis.
Eingabefehler startgeschwindigkeit_pruefen(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    // The check computes the speed itself and lets the number test catch NaN. By vis-viva, v² is
    // proportional to 2/r - 1/a: with a = 7000 km and r = 15000 km that is 0.000133 - 0.000143,
    // below 0, so there is no root.
    return eingabepruefung::Zahl(
        startgeschwindigkeit(e, k),
        {"Die Startentfernung liegt vom Mittelpunkt des Zentralkörpers weiter entfernt als die doppelte große "
         "Halbachse der Startbahn: dort hat die Startbahn keine Geschwindigkeit, mit der der Flug beginnen könnte.",
         "Startentfernung"});
}

// A duration row: the short text and the seconds in the unit column.
void zeitzeile(erg::TErgebnisTabelle& tab, const std::string& label, double sekunden)
{
    erg::AddGridRow(tab, {label, Tsonne::Sectostr(sekunden, true), Format("%.0n s", {sekunden})});
}

std::string apsiden(double peri, double apo) { return Format("%.1n x %.1n", {peri, apo}); }

std::string bahntext(const TOrbitalelements& b)
{
    // The orbit elements are in metres from the centre, while the table shows heights in km.
    return apsiden(NiedrigschubAnzeigehoehe(b.Peri), NiedrigschubAnzeigehoehe(b.apo));
}

// Rocket equation on the mass burnt so far: with 30000 m/s and 1000 kg reduced to 900 kg, 30000
// ln(1000 / 900) gives about 3161 m/s. Before a flight both masses are equal and the result is 0.
// The current mass must stay above 0, which the consumption check in `NiedrigschubPruefen` is
// there for.
double geschwindigkeitsaenderung()
{
    const TNiedrigschubTriebwerk& tw = Niedrigschubtriebwerk;
    return tw.SpezifischerImpuls * std::log(tw.Startmasse / tw.Masse);
}

// One flight of the integrator on the shared records; a refusal throws.
void simulieren()
{
    // The integrator updates the four records in place, so a second call continues from where the
    // first one ended. It reports refused input through `LetzterLauf`, which is turned into an
    // exception here; a cancelled run does not throw, and callers ask `SimulationAbgebrochen`.
    NiedrigschubSimulation(Niedrigschubtriebwerk, Niedrigschubbetrieb, Niedrigschubsonde, Niedrigschubsim);
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
}

// The comparison rows of "Berechnen"; returns F.
double vergleich(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k, double dv, erg::TErgebnisTabelle& tab)
{
    // Needs the records of a finished flight, since the end orbit comes from `Niedrigschubsim`. F
    // is the velocity change of the ideal impulsive manoeuvre, which the caller subtracts from
    // `dv` to get the extra cost of low thrust.
    const TSimType& sim = Niedrigschubsim;
    TPlanet p(k.Radius, k.Masse);
    if (IstC3Modus(e.ModusOp)) {
        p.Setperigaeum(e.StartPeri);
        p.Setapogaeum(e.StartApo);
        const double vP = p.Perigeschwindigkeit();
        const double v_esc = p.Fluchtgeschwindigkeit();
        // In the C3 modes the field `ZielApo` holds the target C3 in km²/s², not a height. The
        // speed for it is taken at the start perigee, so F is a single burn there.
        const double vZ = p.Getvfromc3(e.StartPeri, e.ZielApo);
        // The end orbit by its centre distances.
        p.Withradius = false;
        // The elements are already centre distances in metres, so only the unit changes.
        // `NiedrigschubAnzeigehoehe` would subtract the radius as well, which does not fit
        // `Withradius = false`.
        p.Setperigaeum(sim.Endbahn.Peri / 1000.0);
        p.Setapogaeum(sim.Endbahn.apo / 1000.0);
        const double vE = p.Perigeschwindigkeit();
        const double v_e = p.Fluchtgeschwindigkeit();
        // A negative value marks an orbit that is still bound, and the branch keeps the root real:
        // with 10000 m/s at perigee and 11000 m/s escape speed the row shows -√(121e6 - 100e6),
        // about -4583 m/s.
        const double v_inf = v_e >= vE ? -std::sqrt(v_e * v_e - vE * vE) : std::sqrt(vE * vE - v_e * v_e);
        const double F = vZ - vP;
        erg::AddGridRow(tab, {"Perigäumsgeschwindigkeit Startbahn", Format("%.1n", {vP}), "m/s"});
        erg::AddGridRow(tab, {"Fluchtgeschwindigkeit aus Startbahn:", Format("%.1n", {v_esc}), "m/s"});
        erg::AddGridRow(tab, {"Zielgeschwindigkeit aus Startbahn", Format("%.1n", {vZ}), "m/s"});
        erg::AddGridRow(tab, {"Ziel-C3", e.ZielApo, "km²/s²"});
        erg::AddGridRow(tab, {"Perigäumsgeschwindigkeit Endbahn", Format("%.1n", {vE}), "m/s"});
        erg::AddGridRow(tab, {"Geschwindigkeit im Unendlichen:", Format("%.1n", {v_inf}), "m/s"});
        // `c3()` is in m²/s²; one km²/s² is 1e6 m²/s².
        erg::AddGridRow(tab, {"Erreichtes C3:", Format("%.1n", {p.c3() / 1e6}), "km²/s²"});
        erg::AddGridRow(tab, {"Mindestgeschwindigkeitsdifferenz:", Format("%.1n", {F}), "m/s"});
        return F;
    }
    InputRec start{e.StartPeri, e.StartApo, 0, e.ZielPeri, e.ZielApo, 0, false};
    OutputRec aus;
    const double F = p.Hohmanntransfer(start, aus);
    // The second transfer runs from the orbit actually reached to the target and shows what is
    // still missing. It is shown for information and does not enter the returned F.
    InputRec ende{NiedrigschubAnzeigehoehe(sim.Endbahn.Peri), NiedrigschubAnzeigehoehe(sim.Endbahn.apo), 0,
                  e.ZielPeri, e.ZielApo, 0, false};
    TPlanet q(k.Radius, k.Masse);
    const double G = q.Hohmanntransfer(ende, aus);
    erg::AddGridRow(tab, {"Geschwindigkeitsdifferenz Startbahn:", F, "m/s"});
    erg::AddGridRow(tab, {"Geschwindigkeitsänderung:", dv, "m/s"});
    erg::AddGridRow(tab, {"Geschwindigkeitsdifferenz Endbahn:", Format("%.1n", {G}), "m/s"});
    return F;
}

}  // namespace

NiedrigschubKoerper NiedrigschubKoerper::Aktuell() { return {ZentralkoerperMasse, ZentralkoerperRadius}; }

// Returns the first fault found, or an empty result when the input can be flown, and writes none
// of the shared records. Number tests come first so that the range checks compare real numbers;
// the central body is checked before the start speed, which is computed from its mass and radius.
Eingabefehler NiedrigschubPruefen(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    const struct {
        double wert;
        const char* feld;
        const char* name;
    } felder[] = {{e.StartPeri, "StartPeri", "Startbahn Perigäum"},
                  {e.StartApo, "StartApo", "Startbahn Apogäum"},
                  {e.ZielPeri, "ZielPeri", "Zielbahn Perigäum"},
                  {e.ZielApo, "ZielApo", IstC3Modus(e.ModusOp) ? "Zielbahn C3" : "Zielbahn Apogäum"},
                  {e.Schub, "Schub", "Schub"},
                  {e.spezifischertImpuls, "spezifischertImpuls", "Spezifischer Impuls"},
                  {e.Anzahl, "Anzahl", "Anzahl"},
                  {e.Startmasse, "Startmasse", "Startmasse"},
                  {e.Leermasse, "Leermasse", "Endmasse"},
                  {e.Startentfernung, "Startentfernung", "Startentfernung"},
                  {e.Umlaeufe, "Umlaeufe", "Zahl der Zwischenbahnen"},
                  {e.simdauer, "simdauer", "Simulationsdauer"},
                  {e.simstep, "simstep", "Schrittweite"},
                  {e.Startbetrisbdistanz, "Startbetrisbdistanz", "Abstand zum Peri"},
                  {e.EndBetriebsdistanz, "EndBetriebsdistanz", "Abstand zum Apo"}};
    // The number of orbits is hidden and unused outside the n-orbits modes.
    const bool umlaeufe = IstUmlaufModus(e.ModusOp);
    for (const auto& f : felder) {
        const std::string_view feld = f.feld;
        if (!umlaeufe && feld == "Umlaeufe")
            continue;
        // Beyond the common limit of inputs the comparison overflows (a target
        // apogee of 1E308 km gave a speed difference of NaN). The counts and
        // the duration have limits of their own.
        const bool eigene_grenze = feld == "Anzahl" || feld == "Umlaeufe" || feld == "simdauer";
        if (Eingabefehler z = eingabepruefung::Zahl(f.wert, f.feld, std::string("Der Wert „") + f.name + "“",
                                                    eigene_grenze ? eingabepruefung::kOhneGrenze : kGroessterEingabewert))
            return z;
    }
    if (!(e.simstep > 0))
        return {"Die Schrittweite muss größer als 0 s sein.", "simstep"};
    // A duration of 0 is accepted; the report then leaves out the row for the maximum duration.
    if (Eingabefehler f = eingabepruefung::NichtNegativ(e.simdauer, "simdauer", "Die Simulationsdauer"))
        return f;
    if (!(e.spezifischertImpuls > 0))
        return {"Der spezifische Impuls muss größer als 0 m/s sein.", "spezifischertImpuls"};
    if (!(e.Startmasse > 0))
        return {"Die Startmasse muss größer als 0 kg sein.", "Startmasse"};
    // The run burns from the start mass down to the end mass: without
    // propellant between them, or with an end mass of nothing, the velocity
    // change I ln(m0 / m) has no meaning (it came out as NaN).
    if (!(e.Leermasse > 0))
        return {"Die Endmasse muss größer als 0 kg sein.", "Leermasse"};
    if (!(e.Startmasse > e.Leermasse))
        return {"Die Startmasse muss größer als die Endmasse sein.", "Startmasse"};
    // Count and number of orbits are later rounded to `int`; these limits keep them far inside its
    // range. Zero engines are allowed.
    if (e.Anzahl < 0 || !(e.Anzahl < 1e6))
        return {"Die Anzahl der Triebwerke muss zwischen 0 und 1.000.000 liegen.", "Anzahl"};
    // The orbits are checked in the n-orbits modes alone, because elsewhere the hidden field may
    // hold anything, even no number.
    if (umlaeufe && (e.Umlaeufe < 0 || !(e.Umlaeufe < 1e9)))
        return {"Die Zahl der Zwischenbahnen muss zwischen 0 und 1.000.000.000 liegen.", "Umlaeufe"};
    // The run ends after the step in which the mass falls below the end mass.
    // A step that burns the whole propellant, or as much as the end mass,
    // leaves no flight to speak of and can take the mass below 0 (the
    // velocity change came out as NaN).
    const double verbrauch = std::fabs(std::round(e.Anzahl) * e.Schub / e.spezifischertImpuls * e.simstep);
    // Written as a negated "less than" so that a NaN is refused too. With 1000 kg at the start and
    // 900 kg at the end the limit is the smaller of 900 and 100 kg, so 100 kg.
    if (!(verbrauch < std::min(e.Leermasse, e.Startmasse - e.Leermasse)))
        return {"Die Triebwerke verbrauchen in einem Rechenschritt so viel wie der ganze Treibstoff oder die "
                "Endmasse: Schub, spezifischer Impuls und Schrittweite passen nicht zusammen.",
                "simstep"};
    // One message serves mass and radius, as the remedy is the same: choosing a body. The mass
    // must be positive, while a radius of 0 passes.
    const eingabepruefung::Meldung kein_koerper{
        "Der Zentralkörper hat keine gültige Masse. Bitte wählen Sie ihn mit „Körper“."};
    if (Eingabefehler f = ErsterFehler(
            {eingabepruefung::Positiv(k.Masse, kein_koerper), eingabepruefung::NichtNegativ(k.Radius, kein_koerper)}))
        return f;
    return startgeschwindigkeit_pruefen(e, k);
}

// Returns an empty string when there is nothing to ask. For an orbit of 400 x 600 km a start at
// 500, -500, 400 or 600 passes, while 300 or 700 gives the question. It only asks; the run itself
// accepts such a start if the orbit has a speed there.
std::string NiedrigschubStartFrage(const NiedrigschubEingabe& e)
{
    // The run puts apsides entered the wrong way round in order, so the
    // comparison does too.
    const double h = std::fabs(e.Startentfernung);
    if (!(h < std::min(e.StartPeri, e.StartApo)) && !(h > std::max(e.StartPeri, e.StartApo)))
        return {};
    return Format("Startfentfernung %f liegt nicht innerhalb der Startbahn (%f x %f).\rTrotzdem fortfahren",
                  {e.Startentfernung, e.StartPeri, e.StartApo});
}

// First step of the preparation: resets the simulation record and sets the unit factor, body and
// start speed that `NiedrigschubStartzustand` and the height display rely on. It throws if the
// start orbit has no speed at the start distance, and by then part of the record is already
// overwritten.
void NiedrigschubInitialisieren(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    TSimType& sim = Niedrigschubsim;
    SimTypeVorbelegen(sim);
    sim.Faktor = kFaktor;
    sim.Masse = k.Masse;
    // The record keeps the radius in metres, whereas `NiedrigschubKoerper` has it in km.
    sim.Radius = k.Radius * 1000.0;
    sim.Step = e.simstep;
    // Repeated from the input check because the preparation can also be called without it; a NaN
    // speed would otherwise spread through the whole state.
    FehlerWerfen(startgeschwindigkeit_pruefen(e, k));
    const double v = startgeschwindigkeit(e, k);
    sim.Startgeschwindigkeit = v;
    sim.CurrentVelocity = v;
    sim.Gesamtzeit = 0;
    sim.Abbruchzeit = 0;
    sim.NachInnen = false;
    // Hours to seconds: 24 h become 86400 s.
    sim.Maxzeit = e.simdauer * 3600.0;
    sim.Wegepunkte = true;
    // The list must be empty before each flight, because `NiedrigschubBerechnen` takes its length
    // as the number of orbits logged by that flight.
    Zwischenbahnenliste.clear();
}

// Fills the operating record and also changes the caller's input: apsides entered the wrong way
// round are swapped in `e`, so the later report and comparison use the ordered values.
void NiedrigschubBetriebLesen(NiedrigschubEingabe& e)
{
    TNiedrigschubBetrieb& b = Niedrigschubbetrieb;
    b = {};
    b.C3Modus = IstC3Modus(e.ModusOp);
    b.UmlaufModus = IstUmlaufModus(e.ModusOp);
    b.ZielC3 = e.ZielApo;
    if (e.StartApo < e.StartPeri)
        std::swap(e.StartApo, e.StartPeri);
    // In the C3 modes there is no swap, since `ZielApo` is then a C3: a target of 10 km²/s² beside
    // a perigee of 400 km is not a pair in the wrong order.
    if (!b.C3Modus && e.ZielApo < e.ZielPeri)
        std::swap(e.ZielApo, e.ZielPeri);
    b.StartPeri = e.StartPeri;
    b.StartApo = e.StartApo;
    b.ZielPeri = e.ZielPeri;
    b.ZielApo = e.ZielApo;
    b.AbstandPeri = e.Startbetrisbdistanz;
    b.AbstandApo = e.EndBetriebsdistanz;
    // Clamped to 0 to 3 before the narrowing cast; without that, -1 would become 255.
    b.Modus = static_cast<std::uint8_t>(e.Modus < 0 ? 0 : e.Modus > 3 ? 3 : e.Modus);
}

// Resets the engine record and fills the tanks again, which each new flight needs because the
// integrator lowers `Masse`. Braking is expressed by a negative thrust, and the mass flow takes
// the same sign since it is derived from it.
void NiedrigschubTriebwerkLesen(const NiedrigschubEingabe& e)
{
    TNiedrigschubTriebwerk& tw = Niedrigschubtriebwerk;
    tw = {};
    tw.Schub = e.Abbremsen ? -e.Schub : e.Schub;
    tw.SpezifischerImpuls = e.spezifischertImpuls;
    // Mass flow of one engine from thrust over exhaust velocity: 0.1 N at 30000 m/s gives about
    // 3.3e-6 kg/s. The specific impulse is in m/s, so no gravity factor is needed.
    tw.Durchsatz = tw.Schub / tw.SpezifischerImpuls;
    tw.Startmasse = e.Startmasse;
    tw.Leermasse = e.Leermasse;
    tw.Anzahl = RoundInt(e.Anzahl);
    tw.Masse = tw.Startmasse;
}

// Puts the probe on the x axis with its whole speed along y, using the factor, mass and start
// speed set by `NiedrigschubInitialisieren`.
void NiedrigschubStartzustand(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    TSimType& sim = Niedrigschubsim;
    Himmelskoerper& s = Niedrigschubsonde;
    HimmelskoerperLeeren(s);
    // A negative start height starts on the other side of the body at the
    // same height: the question before the run compares |Startentfernung|
    // with the orbit, and the start speed belongs to that height.
    const double r = (std::fabs(e.Startentfernung) + k.Radius) * sim.Faktor;
    // Position and velocity change sign together, so both sides give the same sense of motion:
    // (-r)·v and r·(-v) are the same angular momentum. With a radius of 6378 km a start at -200 km
    // lies at x = +6578000 m.
    if (e.Startentfernung > 0) {
        s.Px = -r;
        s.vy = sim.Startgeschwindigkeit;
    } else {
        s.Px = r;
        s.vy = -sim.Startgeschwindigkeit;
    }
    s.Maximum = std::fabs(s.Px);
    s.Radius = k.Radius;  // km, as the integrator takes it
    // The start orbit is derived from the position and velocity just set, so both must be in
    // place. The end orbit begins as a copy and thus holds a valid orbit before the first step.
    BahnelementeAusHimmelskoerper(s, sim.Startbahn, sim.Masse);
    sim.Endbahn = sim.Startbahn;
}

// Sets up the records for one flight, and must run before each one. The start state comes last
// because it reads what the initialisation wrote; `e` may come back with swapped apsides.
void NiedrigschubVorbereiten(NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    NiedrigschubInitialisieren(e, k);
    NiedrigschubBetriebLesen(e);
    NiedrigschubTriebwerkLesen(e);
    NiedrigschubStartzustand(e, k);
}

// Expects freshly prepared records. Mode 3 without braking is flown as two calls on the same
// records, so position, mass and time carry over; with braking, mode 3 goes to the integrator in a
// single call.
void NiedrigschubFliegen(const NiedrigschubEingabe& e)
{
    TNiedrigschubBetrieb& b = Niedrigschubbetrieb;
    if (e.Modus == 3 && !e.Abbremsen) {
        b.Modus = 0;  // perigee burns until the apoapsis target is passed
        simulieren();
        // After a cancel the second phase must not start; the records keep the state reached so
        // far for the report.
        if (SimulationAbgebrochen())
            return;
        b.Modus = 1;  // then apogee burns from where the first phase ended
    }
    simulieren();
}

// One complete flight with its check. The check comes before the preparation, so refused input
// throws while the records of the previous flight are still intact.
void NiedrigschubLauf(NiedrigschubEingabe& e, const NiedrigschubKoerper& k)
{
    FehlerWerfen(NiedrigschubPruefen(e, k));
    NiedrigschubVorbereiten(e, k);
    NiedrigschubFliegen(e);
}

// Converts metres from the centre to km above the surface with the radius and factor of the
// current simulation record: (6778000 - 6378000) / 1000 = 400. It therefore needs a prepared
// record, as the factor is a divisor.
double NiedrigschubAnzeigehoehe(double abstand) { return (abstand - Niedrigschubsim.Radius) / Niedrigschubsim.Faktor; }

// Writes the rows that do not depend on the mode, purely from the records of the last flight, and
// returns the velocity change so that the caller need not compute it again.
double NiedrigschubBericht(erg::TErgebnisTabelle& tab)
{
    const TSimType& sim = Niedrigschubsim;
    const TNiedrigschubTriebwerk& tw = Niedrigschubtriebwerk;
    const double dv = geschwindigkeitsaenderung();
    erg::AddGridRow(tab, {"Simulationseinstellungen"});
    if (sim.Maxzeit > 0)
        zeitzeile(tab, "Maximale Simulationsdauer", sim.Maxzeit);
    zeitzeile(tab, "Simulationszeit", sim.Abbruchzeit);
    if (sim.Gesamtzeit > 0)
        zeitzeile(tab, "Davon angetrieben", sim.Gesamtzeit);
    erg::AddGridRow(tab, {"Entfernung bei Sim-Ende:", NiedrigschubAnzeigehoehe(sim.Currentdistance), "km"});
    erg::AddGridRow(tab, {"Geschwindigkeit bei Sim-Ende:", sim.CurrentVelocity, "m/s"});
    erg::AddGridRow(tab, {"Satellitenvorgaben"});
    erg::AddGridRow(tab, {"Startmasse:", tw.Startmasse, "kg"});
    erg::AddGridRow(tab, {"Leermasse:", tw.Leermasse, "kg"});
    erg::AddGridRow(tab, {"Aktuelles Gewicht:", tw.Masse, "kg"});
    erg::AddGridRow(tab, {"Anzahl Triebwerke:", tw.Anzahl, ""});
    erg::AddGridRow(tab, {"Schub pro Triebwerk:", tw.Schub, "Newton"});
    erg::AddGridRow(tab, {"Spezifischer Impuls:", tw.SpezifischerImpuls, "m/s"});
    erg::AddGridRow(tab, {"Treibstoffverbrauch:", tw.Durchsatz, "kg/s"});
    erg::AddGridRow(tab, {"Geschwindigkeitsänderung:", dv, "m/s"});
    return dv;
}

// Runs the case and writes the full result table. The input is checked before the table header is
// set, so refused input leaves the old table standing. `vor_dem_lauf` is called in the n-orbits
// modes only, before each flight with the windows about to be used. On return `e` holds the thrust
// windows of the last flight.
NiedrigschubErgebnis NiedrigschubBerechnen(NiedrigschubEingabe& e, const NiedrigschubKoerper& k,
                                           erg::TErgebnisTabelle& tab,
                                           const std::function<void(const NiedrigschubEingabe&)>& vor_dem_lauf)
{
    FehlerWerfen(NiedrigschubPruefen(e, k));
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    NiedrigschubErgebnis r;
    if (!IstUmlaufModus(e.ModusOp)) {
        NiedrigschubVorbereiten(e, k);
        NiedrigschubFliegen(e);
        r.Laeufe = 1;
    } else {
        // Until a run takes no more than n orbits: the thrust windows grow by
        // the ratio of logged to wanted orbits (by 100 km each for n = 0).
        double t = e.Startbetrisbdistanz, u = e.EndBetriebsdistanz;
        const int n = RoundInt(e.Umlaeufe);
        // Example with n = 10 and a window of 100 km: a flight that logs 25 orbits gives 100 · 25
        // / 10 = 250 km for the next one; if that logs 10 or fewer, the loop ends. The separate
        // case for n = 0 avoids a division by zero.
        for (int zaehler = 1;;) {
            e.Startbetrisbdistanz = t;
            e.EndBetriebsdistanz = u;
            NiedrigschubVorbereiten(e, k);
            if (vor_dem_lauf)
                vor_dem_lauf(e);
            NiedrigschubFliegen(e);
            ++r.Laeufe;
            const auto kk = static_cast<double>(Zwischenbahnenliste.size());
            if (n == 0) {
                t += 100;
                u += 100;
            } else {
                t = t * kk / n;
                u = u * kk / n;
            }
            ++zaehler;
            // `zaehler` has already been raised for the next flight, so at most
            // `kNiedrigschubMaxLaeufe` flights are made. The new windows are copied into `e` only
            // at the top of the loop, so after the last flight `e` still shows the windows it
            // really used.
            if (!(kk > n && zaehler <= kNiedrigschubMaxLaeufe) || SimulationAbgebrochen())
                break;
        }
    }
    const TSimType& sim = Niedrigschubsim;
    const double dv = NiedrigschubBericht(tab);
    erg::AddGridRow(tab, {"Abstand zum Perigäum", e.Startbetrisbdistanz, "km"});
    erg::AddGridRow(tab, {"Abstand zum Apogäum", e.EndBetriebsdistanz, "km"});
    erg::AddGridRow(tab, {"Startbahn:", apsiden(e.StartPeri, e.StartApo), "km"});
    for (std::size_t i = 0; i < Zwischenbahnenliste.size(); ++i)
        erg::AddGridRow(tab, {Format("Zwischenbahn %d:", {static_cast<long long>(i + 1)}),
                              bahntext(Zwischenbahnenliste[i]), "km"});
    erg::AddGridRow(tab, {"Endbahn:", bahntext(sim.Endbahn), "km"});
    const double F = vergleich(e, k, dv, tab);
    // Cost of low thrust over the impulsive manoeuvre: a change of 5000 m/s against F = 3900 m/s
    // shows 1100 m/s.
    erg::AddGridRow(tab, {"Zusatzaufwand:", dv - F, "m/s"});
    erg::AdjustTableWidth(tab);
    r.Geschwindigkeitsaenderung = dv;
    r.Vergleich = F;
    r.Zusatzaufwand = dv - F;
    return r;
}

// Draws the orbits of the last flight from the shared records, in km. The start and end orbits are
// added first, then one series for each logged orbit.
void NiedrigschubGrafik()
{
    const TSimType& sim = Niedrigschubsim;
    const double F = sim.Faktor;
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetAspekt(1);
    GrafikSetTitel("Simulation Niedrigschubantrieb", "km", "km");
    const auto bahn = [F](const TOrbitalelements& b, int farbe, const std::string& name) {
        TMesswerte s;
        Ellipsenpunkte(b, s, F);  // none for an open orbit
        // An open orbit has no ellipse to draw and is left out, so it gets no legend entry either.
        if (b.apo > 0 && !s.empty())
            GrafikAddSerie(std::move(s), farbe, name);
    };
    bahn(sim.Startbahn, 0x808000, "Startbahn");
    bahn(sim.Endbahn, 0x800000, "Endbahn");
    const int n = static_cast<int>(Zwischenbahnenliste.size());
    for (int i = 1; i <= n; ++i)
        bahn(Zwischenbahnenliste[static_cast<std::size_t>(i - 1)], (255 / n) * (i - 1) + 0x8000,
             Format("Umlauf: %d", {i}));
    GrafikZeichnenAspekt();
    ZeichnePlanetenscheibe("", 0x808080, sim.Radius / F, 1);
}

// The position in this list is the `item` number of the sweep, so the order must match the
// pointers in `NiedrigschubParameterSetzen`.
std::vector<std::string> NiedrigschubParameterTexte()
{
    return {"Startperigäum",          "StartApogäum",        "Endperigäum", "EndApogäum",
            "Start-Betriebesdistanz", "End-Betriebsdistanz", "Anzahl",      "Schub"};
}

// The position is the index into the `ausgaben` flags of `NiedrigschubTabelle`; a changed order
// would put headings over the wrong columns.
std::vector<std::string> NiedrigschubAusgabeTexte()
{
    return {"Perigäum",  "Apogäum",  "Betriebszeit", "Gesamtzeit", "Restmasse", "Geschwindigkeitsänderung",
            "Differenz Kreisbahn"};
}

// An index outside 0 to 7 changes nothing, so a sweep with such an item flies the same input for
// each row.
void NiedrigschubParameterSetzen(NiedrigschubEingabe& e, int item, double v)
{
    double* felder[] = {&e.StartPeri,           &e.StartApo,           &e.ZielPeri, &e.ZielApo,
                        &e.Startbetrisbdistanz, &e.EndBetriebsdistanz, &e.Anzahl,   &e.Schub};
    if (item >= 0 && item < 8)
        *felder[item] = v;
}

// Flies once per swept value and reads the results straight after each flight, before the next one
// overwrites the records. Input refused at some value throws out of the sweep, and the rows
// written until then stay in `tab`. `e` is changed by the sweep.
NiedrigschubTabellenSerien NiedrigschubTabelle(NiedrigschubEingabe& e, const NiedrigschubKoerper& k, int item,
                                               const std::vector<bool>& ausgaben, double x0, double x1, double dx,
                                               erg::TErgebnisTabelle& tab)
{
    const std::vector<std::string> namen = NiedrigschubParameterTexte();
    const std::vector<std::string> aus = NiedrigschubAusgabeTexte();
    // A flag list shorter than the outputs counts as "not chosen" for the rest.
    const auto an = [&ausgaben](std::size_t i) { return i < ausgaben.size() && ausgaben[i]; };
    std::vector<std::string> kopf{item >= 0 && item < 8 ? namen[static_cast<std::size_t>(item)] : ""};
    for (std::size_t i = 0; i < aus.size(); ++i)
        if (an(i))
            kopf.push_back(aus[i]);
    erg::SetGridHeaderStrings(tab, kopf);

    NiedrigschubTabellenSerien s;
    const TSimType& sim = Niedrigschubsim;
    const TNiedrigschubTriebwerk& tw = Niedrigschubtriebwerk;
    for (const double v : SweepWerte(x0, x1, dx)) {
        // Tested before each flight, so a flight cancelled on the way still gets its row and the
        // sweep stops after it.
        if (SimulationAbgebrochen())
            break;
        NiedrigschubParameterSetzen(e, item, v);
        NiedrigschubLauf(e, k);
        // Items 6 and 7 are the engine count and the thrust; the other parameters are labelled in
        // km.
        std::vector<std::string> zeile{item == 6   ? Format("%.0n Triebwerke", {v})
                                       : item == 7 ? Format("%.0n N Schub", {v})
                                                   : Format("%.0n km", {v})};
        const double peri = NiedrigschubAnzeigehoehe(sim.Endbahn.Peri);
        const double apo = NiedrigschubAnzeigehoehe(sim.Endbahn.apo);
        const double dv = geschwindigkeitsaenderung();
        if (an(0)) {
            zeile.push_back(Format("%n km", {peri}));
            s.Perigaeum.push_back({v, peri, 0});
        }
        if (an(1)) {
            zeile.push_back(Format("%n km", {apo}));
            s.Apogaeum.push_back({v, apo, 0});
        }
        if (an(2))
            zeile.push_back(Tsonne::Sectostr(sim.Gesamtzeit, true));
        if (an(3)) {
            zeile.push_back(Tsonne::Sectostr(sim.Abbruchzeit, true));
            s.Betriebszeit.push_back({v, sim.Abbruchzeit, 0});
        }
        if (an(4)) {
            zeile.push_back(Format("%.1n kg", {tw.Masse}));
            s.Masse.push_back({v, tw.Masse, 0});
        }
        // "Differenz Kreisbahn" has always shown the velocity change too.
        for (std::size_t i : {5u, 6u})
            if (an(i))
                zeile.push_back(Format("%.1n m/s", {dv}));
        erg::AddGridRowStrings(tab, zeile);
    }
    erg::AdjustTableWidth(tab);
    return s;
}

// Charts the series collected by `NiedrigschubTabelle` over the swept value. Powered time and
// velocity change appear in the table alone and have no series here.
void NiedrigschubTabellenGrafik(NiedrigschubTabellenSerien& s)
{
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    // Plain scaling: heights, seconds and kilograms over one swept value
    // have no common unit, and equal axes would squeeze the chart into a
    // strip a few pixels wide.
    GrafikSetAspekt(0);
    GrafikSetTitel("Simulation Bahnänderungen", "km", "km");
    const std::pair<TMesswerte*, std::pair<int, const char*>> serien[] = {
        {&s.Perigaeum, {0x808000, "Perigäum"}},
        {&s.Apogaeum, {0x800000, "Apogäum"}},
        {&s.Betriebszeit, {0x008000, "Betriebszeit"}},
        {&s.Masse, {0x0000FF, "Masse"}}};
    for (const auto& [serie, art] : serien)
        if (!serie->empty())
            GrafikAddSerie(*serie, art.first, art.second);
}
