#pragma once
// The solar-sail simulation window's computations ("Sonnensegelsimulation",
// sonnensegelsim_dialog.hpp): a square sail flies around the Sun or the
// Earth with SonnensegelFlugSimulation under the run settings
// `Simeinstellungen`, optionally coasts on to the target distance, and the
// report of start orbit, end orbit and run goes into the window's own grid;
// a sweep repeats the run while one input goes over a range and keeps ten
// result columns for a table or a chart; the orbit chart shows the paths and
// orbits.
//
// Distances are entered above the surface in the display unit of the
// central body (F metres per unit, R its radius in m); the run works in m
// around the body at the origin, the probe starting on the negative x axis
// with its speed along +y.
//
// The probe, its saved copy, the run record and the sweep columns belong to
// the program, not to one window (SegelZustandGlobal): "Weiter Berechnen"
// continues from whatever the last sail run of any sail window left.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The window's fields with their start values.
struct SegelSimEingabe {
    double Startentfernung = 150;         // display unit, above the surface
    double Zielentfernung = 3400;         // display unit, above the surface
    double startgeschwindigkeit = 42000;  // m/s
    double Simdauer = 2000;               // days
    double Segelflaeche = 20000;          // m^2
    double Startgewicht = 1000;           // kg
    double setpvalue = 1000;              // integration step, s
    double Reflexion = 90;                // percent
};

// The chosen central body and the plot options the runs read.
struct SegelUmgebung {
    double F = 1000;   // m per display unit
    double R = 0;      // radius, m
    double Masse = 0;  // kg
    Arttype Art = AFreieEingabe;
    int Index = 0;     // row of the chosen planet or moon
    double SFU = 120;
    double Ap = 13;
    bool Zwischenbahnen = false;
    int ZwischenbahnenIntervall = 0;  // days
    int Wegepunktintervall = 0;       // hours of the plot-options dialog
    // The program-wide choice, space weather and plot options.
    static SegelUmgebung Aktuell();
    bool Erde() const { return Art == AErde; }
    // The Sun: "Sonne (Mill km)", "Sonne (AE)" or the Sun's row of the planets.
    bool Sonne() const;
};

// The state shared by every sail window.
struct SegelZustand {
    Himmelskoerper Segelsonde;
    Himmelskoerper SegelsondeGesichert;
    TSimType Segelsim;
    TMesswerte AngetriebenerWeg;  // the sail path of the last run, for the chart
    bool Gelaufen = false;        // Segelsonde holds the end of a run
    bool Gesichert = false;       // SegelsondeGesichert holds a saved state
};
SegelZustand& SegelZustandGlobal();

// Sweep columns: 0 the swept value, k = 1..8 the k-th output of the option
// dialog's list, 9 always 0.
struct SegelTabellenwerte {
    std::array<std::vector<double>, 10> Spalten;
    double Faktor = 1000;  // m per display unit of the distance columns (the central body's)
    void Leeren();
    std::size_t Anzahl() const { return Spalten[0].size(); }
};
SegelTabellenwerte& Segeltabelle();

// A step not above 0, a craft mass not above 0, a negative duration or
// start distance (the start would lie inside the body) or a field that is
// no number or, except the duration, beyond kGroessterEingabewert is
// refused (the message names the field).
Eingabefehler SegelSimPruefen(const SegelSimEingabe& e);
// A central body without a positive mass is refused, and so is any body
// but the Sun and the Earth ("Erde"): the sail's light pressure falls with
// the distance from the central body, which holds for the Sun alone, and
// near the Earth it is taken at 1 AU.
Eingabefehler SegelUmgebungPruefen(const SegelUmgebung& u);

// The run record of a run (`SegelEingabenLesen`) from the fields, the body,
// the space weather, the plot options and the run settings.
void SegelEingabenLesen(const SegelSimEingabe& e, const SegelUmgebung& u,
                        const TIonentriebwerkSimEinstellungen& settings, TSimType& sim);
// The probe at the start (`SegelStartzustand`): cleared, the body's radius,
// position (Px, Py, 0), velocity (vx, vy, 0), Maximum its distance.
void SegelStartzustand(Himmelskoerper& sonde, const TSimType& sim, double Px, double Py, double vx, double vy);

// Where a run starts: "Basisberechnung", "Weiter Berechnen", "Mit gesicherter
// Bahn weiter berechnen".
enum class SegelStart { Basis = 0, Weiter = 1, Gesichert = 2 };

// The coast after the sail phase to the centre distance `ziel` (m): path
// into SondenBahnpunkte; returns the whole time trunc(sail time + coast
// time); Abbruchzeit, Startbahn and Endbahn then hold the coast's time and
// orbits. The coast ends on the body's surface (sim.Radius; the probe put
// on it, Currentdistance the radius), and `aufschlag` tells whether it did.
// The least and greatest distance of the record (Mindist with MindistV,
// MindVFlucht and Reisedauerplanet there, Maxentfernung) and the probe's
// Minimum and Maximum then span the sail flight and the coast.
// After a sail flight that ended on the surface (OberflaecheErreicht) there
// is no coast: the path is emptied, the time is the sail's and the record
// stays as the sail flight left it.
double SegelFreiflug(Himmelskoerper& sonde, TSimType& sim, double ziel, bool& aufschlag);

// "Startgeschw.": the circular speed at the start distance (display unit,
// above the surface) around the chosen body.
double SegelKreisgeschwindigkeitStart(double startentfernung, const SegelUmgebung& u);
// Its check, before anything is written into the speed field: the start
// distance as a run checks it (a number within kGroessterEingabewert, not
// negative), a central body with a mass, and a speed that is a number above
// 0. The message names the field Startentfernung.
Eingabefehler SegelKreisgeschwindigkeitPruefen(double startentfernung, const SegelUmgebung& u);

// The circular speed at the run's current distance around the Earth (when
// the run is near the Earth) or the Sun, for the speed difference rows.
double SegelKreisgeschwindigkeit(const TSimType& sim);

// A run with its report into `tab` (3 columns: labels, start orbit and
// run values, end orbit). With a coast the report tells the whole run to
// the coast's end (end orbit, end distance and speed, least and greatest
// distance, the circular-speed difference), "Simulationsdauer" the sail
// flight's time and "Missionszeit mit Freiflugphase" the whole. Refused inputs, a continuation without a state to
// continue from, and a flight the integrator refuses throw Rechenfehler
// before `tab` or the state change.
void SegelLauf(SegelZustand& z, SegelStart start, const SegelSimEingabe& e, const SegelUmgebung& u,
               const TIonentriebwerkSimEinstellungen& settings, erg::TErgebnisTabelle& tab);

// The values of a sweep: a, a + c, ... up to b; a single value a when the
// step is not above 0 or b lies below a.
std::vector<double> SegelSweepWerte(double a, double b, double c);
// The caption of a sweep step, "Rechne mit %.1n (bis %.1n)".
std::string SegelSweepTitel(double v, double b);

// The sweep (`TabellenwerteBerechnen`): the columns emptied, then one sail
// run (and coast) per value with input `item` (0..7 of SegelParameterTexte)
// set to v (the direction of the distance stop tests and the coast's target
// stay those of the fields). `fortschritt(v, b)` is called before each run;
// the stop flag ends the sweep before the next run, the rows so far kept.
// Returns true when every value ran.
bool SegelTabellenwerteBerechnen(SegelZustand& z, const SegelSimEingabe& e, const SegelUmgebung& u,
                                 const TIonentriebwerkSimEinstellungen& settings, int item, double a, double b,
                                 double c, SegelTabellenwerte& t,
                                 const std::function<void(double v, double b)>& fortschritt = {});

// The table of a sweep: the varied input's name, then the checked outputs
// in list order; values "%.1n", the two times as duration texts.
void SegelTabelleSchreiben(const SegelTabellenwerte& t, int item, const std::vector<bool>& ausgaben,
                           erg::TErgebnisTabelle& tab);

// The units of input `item` (0..7) and of output `ausgabe` (0..7) as the
// sweep chart shows them: distances in the display unit of F metres, the
// times in days; "" out of range.
std::string SegelParameterEinheit(int item, double F);
std::string SegelAusgabeEinheit(int ausgabe, double F);

// The sweep chart (program-wide chart, 800 x 800): one curve per checked
// output over v, the times in days; both axes name their quantities with
// their units; returns the number of curves.
int SegelSweepGrafik(const SegelTabellenwerte& t, int item, const std::vector<bool>& ausgaben);

// The orbit chart of the last run (`SegelBahngrafik`, program-wide chart,
// 700 x 700, equal axes): orbits, circles, body, logged orbits and the
// paths as the plot options choose; returns the number of series.
int SegelBahngrafik(const SegelZustand& z, const SegelSimEingabe& e, const SegelUmgebung& u);
