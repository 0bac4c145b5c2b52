#pragma once
// "Gravitationsverluste bei Niedrigschubbahnen" (menu "Nutzlastberechnung" →
// "Niedrigschubbahnen", niedrigschub_dialog.hpp): how much more velocity
// change a low-thrust engine needs than an impulsive manoeuvre to go from one
// orbit around the central body to another, or to escape with a given C3.
//
// The spiral is flown by NiedrigschubSimulation (core/simulation/
// simulation_niedrigschub.hpp) with thrust near periapsis, near apoapsis,
// near both or always; the delivered velocity change (rocket equation) is
// compared with a Hohmann transfer, or in the C3 modes with one burn at the
// start periapsis, and the difference is reported as "Zusatzaufwand:". The
// n-orbits modes repeat the run (at most 20 times), widening the thrust
// windows until the manoeuvre takes no more than the wanted number of
// orbits; the table sweeps one input over a range.
//
// All apsides and windows are heights above the surface in km. The four run
// records are shared by every window of this kind (Niedrigschub... below);
// every run empties Zwischenbahnenliste, which the report and the chart read.
// The runs stop when the stop flag is set (SimulationAbbruch): the caller
// clears it before a command; a loop ends after the run the flag stopped.

#include <functional>
#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The window's fields with their start values.
struct NiedrigschubEingabe {
    double StartPeri = 200;              // km
    double StartApo = 35786;             // km
    double ZielPeri = 35786;             // km
    double ZielApo = 35786;              // km; the target C3 (km^2/s^2) in the C3 modes
    double Schub = 420;                  // N per engine
    double spezifischertImpuls = 3150;   // m/s
    double Anzahl = 1;                   // engines
    double Startmasse = 4500;            // kg
    double Leermasse = 2500;             // kg ("Endmasse:")
    double Startentfernung = 200;        // km; negative: start on the other side
    double Umlaeufe = 5;                 // wanted number of orbits n
    double simdauer = 240;               // hours
    double simstep = 0.1;                // s
    double Startbetrisbdistanz = 35000;  // half-width of the periapsis window, km
    double EndBetriebsdistanz = 35786;   // half-width of the apoapsis window, km
    int Modus = 1;     // 0 "Im Perigäum", 1 "Im Apogäum", 2 both, 3 "Zuerst Peri dann Apo"
    int ModusOp = 0;   // 0 "Abstand gegeben", 1 "Abstand C3 (nur Peri)", 2 "n Umläufe", 3 "n Umläufe C3 (nur Peri)"
    bool Abbremsen = false;
    bool ShowGrafik = false;
};

// The central body: the program-wide choice (ZentralkoerperMasse, ...Radius).
struct NiedrigschubKoerper {
    double Masse = 0;   // kg
    double Radius = 0;  // km
    static NiedrigschubKoerper Aktuell();
};

// The run records of every low-thrust window: reset by each run's
// preparation, read by the report and the chart afterwards.
inline TSimType Niedrigschubsim;
inline Himmelskoerper Niedrigschubsonde;
inline TNiedrigschubTriebwerk Niedrigschubtriebwerk;
inline TNiedrigschubBetrieb Niedrigschubbetrieb;

inline bool IstC3Modus(int ModusOp) { return ModusOp == 1 || ModusOp == 3; }
inline bool IstUmlaufModus(int ModusOp) { return ModusOp == 2 || ModusOp == 3; }

// The most runs of the n-orbits loop.
inline constexpr int kNiedrigschubMaxLaeufe = 20;

// Refuses what no run can use (the message names the field): fields that
// are no finite numbers or beyond kGroessterEingabewert (the engine count,
// the number of orbits and the duration have their own limits), a step or an
// exhaust velocity not above 0, a start mass not above 0, an end mass not
// above 0 or not below the start mass, a negative duration, an engine count
// or number of orbits that is negative or beyond any use (10^6, 10^9; the
// orbits only in the n-orbits modes, the only ones that show and use them),
// engines that burn in one step as much as the whole propellant or the end
// mass, a central body without mass, and a start farther from the centre
// than twice the start orbit's semi-major axis (no speed of the start orbit
// there).
Eingabefehler NiedrigschubPruefen(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k);

// The question before "Berechnen" when |Startentfernung| lies outside the
// start orbit ("Startfentfernung ... Trotzdem fortfahren"); empty inside it.
std::string NiedrigschubStartFrage(const NiedrigschubEingabe& e);

// The preparation of a run, in this order:
// Initialisieren: the run record for the body (Faktor 1000, Radius in m),
// step, time limit simdauer h, the start speed of the start orbit at the
// start height (vis-viva), waypoints on; Zwischenbahnenliste emptied.
// Throws Rechenfehler when the start lies farther from the centre than twice
// the start orbit's semi-major axis (no orbital speed there).
void NiedrigschubInitialisieren(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k);
// BetriebLesen: the apsides of the start orbit swap when the apoapsis is
// below the periapsis, likewise those of the target orbit outside the C3
// modes (in `e`, so the window shows them swapped); then the operation
// record from the fields.
void NiedrigschubBetriebLesen(NiedrigschubEingabe& e);
// TriebwerkLesen: the engine record (thrust negated for braking; flow =
// thrust / exhaust velocity; the engine count rounded to an integer).
void NiedrigschubTriebwerkLesen(const NiedrigschubEingabe& e);
// Startzustand: the probe at the start height on the -x axis flying +y (a
// negative Startentfernung: on the +x axis flying -y), the start orbit.
void NiedrigschubStartzustand(const NiedrigschubEingabe& e, const NiedrigschubKoerper& k);
// The four steps.
void NiedrigschubVorbereiten(NiedrigschubEingabe& e, const NiedrigschubKoerper& k);

// The flight of a prepared run: "Zuerst Peri dann Apo" without braking
// flies perigee burns first (mode 0) and then apogee burns (mode 1) from the
// end state of the first phase (not after a stop); with braking it is one
// phase of continuous thrust (mode 3). A run the integrator refuses throws
// Rechenfehler with its message.
void NiedrigschubFliegen(const NiedrigschubEingabe& e);
// Preparation and flight.
void NiedrigschubLauf(NiedrigschubEingabe& e, const NiedrigschubKoerper& k);

// Height (km) of a centre distance (m) of the last run.
double NiedrigschubAnzeigehoehe(double abstand);

// The run report of the records into `tab`; returns the velocity change
// Isp ln(Startmasse / Masse).
double NiedrigschubBericht(erg::TErgebnisTabelle& tab);

// What "Berechnen" found.
struct NiedrigschubErgebnis {
    int Laeufe = 0;                 // runs made (the n-orbits loop: up to 20)
    double Geschwindigkeitsaenderung = 0;  // dv of the last run
    double Vergleich = 0;           // F: Hohmann transfer or C3 burn at the start periapsis
    double Zusatzaufwand = 0;       // dv - F
};

// "Berechnen" after the question: the table gets the header "Parameter",
// "Wert", "Einheit"; one run, or the n-orbits loop (its windows written into
// `e` before each run, and `vor_dem_lauf`, when given, called with `e` after
// each run's preparation, so a window can show them); then the report, the
// orbits, the comparison and "Zusatzaufwand:". A stopped loop reports its
// last run. Throws Rechenfehler for refused inputs before the table changes.
NiedrigschubErgebnis NiedrigschubBerechnen(NiedrigschubEingabe& e, const NiedrigschubKoerper& k,
                                           erg::TErgebnisTabelle& tab,
                                           const std::function<void(const NiedrigschubEingabe&)>& vor_dem_lauf = {});

// The orbit chart of the last run into the program-wide chart, drawn with
// equal axes and the body's disc painted on: "Startbahn", "Endbahn" and
// "Umlauf: k" for every logged orbit, open orbits left out.
void NiedrigschubGrafik();

// ---- "Tabelle" ----------------------------------------------------------

// The inputs and the outputs of the sweep-option dialog.
std::vector<std::string> NiedrigschubParameterTexte();
std::vector<std::string> NiedrigschubAusgabeTexte();

// Sets the input `item` (a row of NiedrigschubParameterTexte) to v.
void NiedrigschubParameterSetzen(NiedrigschubEingabe& e, int item, double v);

// The chart series of a sweep (x the swept value).
struct NiedrigschubTabellenSerien {
    TMesswerte Perigaeum, Apogaeum, Betriebszeit, Masse;
};

// The sweep: the header (input name, checked outputs), then one run and row
// per value v = x0, x0 + dx, ... <= x1 (a single run at x0 when dx is not
// above 0 or x1 < x0); the swept field keeps the last value. The stop flag
// ends the sweep; the rows so far stay. Throws Rechenfehler for refused
// inputs before the first row.
NiedrigschubTabellenSerien NiedrigschubTabelle(NiedrigschubEingabe& e, const NiedrigschubKoerper& k, int item,
                                               const std::vector<bool>& ausgaben, double x0, double x1, double dx,
                                               erg::TErgebnisTabelle& tab);

// The chart of a sweep into the program-wide chart (not drawn, plain
// scaling): the non-empty series "Perigäum", "Apogäum", "Betriebszeit",
// "Masse".
void NiedrigschubTabellenGrafik(NiedrigschubTabellenSerien& s);
