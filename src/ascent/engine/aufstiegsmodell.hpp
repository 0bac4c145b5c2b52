#pragma once
// Ascent simulation: the inputs of a run and the data a run works on.
//
// How the pieces fit (all Qt-free, no window needed):
//
//  - TAufstiegsmodell holds every input of the ascent designer: the stages,
//    the pitch points, fairing and payload, the targets, the stop mode, the
//    options, the start conditions, the central body and the coast phase.
//    Each designer window keeps its own model; a search or sweep changes the
//    model it is given (through the setters of aufstiegskriterien.hpp).
//  - TAufstiegslauf is the run context: the row table (Aufstiegsdaten), the
//    result record (Aufstiegsergebnis), the pitch programme of the run
//    (Winkelprogramm), the timed path points of both engines, the stage
//    timeline the rows follow, how the last run ended (Ende), and the state
//    of a search (best state) and of a sweep (backups).
//  - Aufstiegslauf is the one program-wide context: every designer window
//    runs in it, so charts and reports always show the last run of any
//    window. Tests and benchmarks make their own TAufstiegslauf.
//
// A run is: the time step chosen (Zeitschritt), the rows filled
// (AufstiegsdatenFuellen), the run prepared (SimulationVorbereiten), then an
// engine (AufstiegSimulieren when the model's Einfach is set, else
// AufstiegSimulierenAlt), optionally continued (FreiflugBisRestarthoehe, ...)
// and finished (ErgebnisUmrechnen). AufstiegRechnen and EinzelSimulation
// (aufstiegsvorbereitung.hpp) do the usual sequences in one call.
//
// Refused inputs: the set-up throws Rechenfehler with a German text and the
// object name of the designer field concerned; AufstiegsmodellPruefen gives
// the same as an Eingabefehler beforehand. Runs call KeepAlive() between
// steps and poll SimulationAbbruch; a stopped run finishes its record with
// what it has, returns false and says so in TAufstiegslauf::Ende.
//
// Units: m, s, kg, m/s inside the runs; the model keeps the designer's units
// (thrust kN, target heights km, C3 in m^2/s^2, angles degrees).

#include <array>
#include <string>
#include <vector>

#include "core/konstanten.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"

// Stage values [1..6] and pitch points [1..9]; index 0 is not used.
using TArray6 = std::array<double, 7>;
using TArray9 = std::array<double, 10>;

// Time of the closing point of a pitch programme and of the event list, s.
inline constexpr double Zeitmarke = 100000.0;

// Most rows one run may have (about 240 MB of rows); a longer table is
// refused before anything is filled.
inline constexpr int MaxAufstiegszeilen = 1000000;

// Row colour of each stage's burn (platform colour values, blue-green-red).
inline constexpr std::array<int, 7> Stufenfarben = {0,        0x800000, 0x006400, 0xE22B8A,
                                                    0x8B3D48, 0xA9A9A9, 0xCD0000};

// Every input of the ascent designer. Defaults are those of a new designer
// window and of the start conditions at program start.
struct TAufstiegsmodell {
    // Stages 1..6, values of one unit of the stage.
    TArray6 VollM{};        // full mass, kg
    TArray6 LeerM{};        // dry mass, kg
    TArray6 Schub{};        // sea-level thrust, kN
    TArray6 SchubV{};       // vacuum thrust, kN
    TArray6 Flaeche{};      // side area while attached, m^2
    TArray6 Zuendzeiten{};  // ignition time, s
    TArray6 Dauer{};        // burn time, s (the thrust ends sooner when the propellant is used up: Brenndauer)
    TArray6 Anzahl{0, 1, 1, 0, 0, 0, 0};  // units burning together (boosters)
    TArray6 SpezImpuls{};   // specific impulse, m/s
    // Number of stages: the highest stage with full mass > 0 (the designer
    // sets it when it reads its fields).
    int Stufenzahl = 0;

    // Pitch points 1..9: angle above the horizontal (degrees) from the time
    // after lift-off (s); a time of 0 or less leaves the point unused.
    TArray9 Winkel{};
    TArray9 Umlenkzeit{};

    double FlaecheNutzlast = 7.31;           // frontal area, m^2
    double SeitenflaecheVerkleidung = 18.60; // fairing side area, m^2
    double NutzlastWert = 3750.0;            // payload, kg
    double Abwurfzeitpunkt = 200.0;          // fairing jettison time, s
    double Verkleidung = 500.0;              // fairing mass, kg
    double MaxG = 55.0;                      // acceleration limit, m/s^2 (<= 0: none)

    // Targets.
    double PerigaeumWert = 200.0;   // km above the surface
    double ApogaeumWert = 200.0;    // km
    double SattelWert = 200.0;      // lowest height after the climb, km
    double VUebergangWert = 7700.0; // speed that starts the orbit phase, m/s
    double GeschwWert = 7700.0;     // target speed, m/s
    double C3Wert = 0.0;            // target C3, m^2/s^2

    // Stop mode of a run (the designer's "Berechnungsmodus"; 0: no run yet).
    TVergleichsArt OptModus = TNoSelection;

    // Options.
    bool Einfach = false;              // engine AufstiegSimulieren, else AufstiegSimulierenAlt
    bool NoRolllimit = false;          // "Keine Einschränkung der Neigungsrate"
    bool DynamicHuel = false;          // fairing leaves at 115 km (engine Einfach only)
    bool IncludeIgnitionTimes = false; // "Stufenzündung zu den Endpunkten"
    bool IncludeBurnoutTimes = false;  // "Stufenbrennschluss zu den Eckpunkten"
    bool ZeitpunkteAnpassen = false;   // coast insertion also moves later pitch points

    // Start conditions and central body.
    double VorgabeStarthoehe = 0.0;          // m
    double VorgabeStartv = 0.0;              // m/s
    double VorgabeInklination = 28.8;        // launch azimuth from north, degrees
    double VorgabeGeoBreite = 28.8;          // latitude, degrees
    double VorgabeStartwinkel = 90.0;        // degrees above the horizontal
    double VorgabeStartwinkelkonstant = 5.0; // s the start angle is held
    double VorgabeKoerperradius = konst::Erdradius;  // m
    double VorgabeKoerpermasse = konst::Erdmasse;    // kg
    double VorgabeRotationsgeschwindigkeit = konst::Erdrotation;  // m/s at the equator
    // Atmosphere of the body. SimulationVorbereiten makes it the program-wide
    // selection (Atmosphaerenwahl), as the designer's body choice is.
    TAthmosphere Atmosphaere = AtErde;

    // Coast phase: start (Wert s, art 0..3 mode, aktiv) and end (Wert s or
    // km, art 0..4 rule).
    TFreiflugRecord FreiflugStartVorgabe;
    TFreiflugRecord FreiflugEndeVorgabe;
};

// One path point of a run: time (s) and position (m from the body's centre).
struct TAufstiegsBahnpunkt {
    double t = 0.0;
    double x = 0.0, y = 0.0, z = 0.0;
};
using TAufstiegsBahnpunkte = std::vector<TAufstiegsBahnpunkt>;

// The times the rows follow: each stage's ignition, end of thrust and
// burnout (s). Without an acceleration limit they are the model's
// Zuendzeiten, Zuendzeiten + Brenndauer and Zuendzeiten + Dauer; a
// throttled stage burns longer, and the stages lit after its burnout ignite
// later by as much.
struct TStufenzeitplan {
    double Start = 0.0;      // time of row 0: the earliest ignition, where the run's spans count from
    TArray6 Zuendung{};
    TArray6 Brennschluss{};  // the stage leaves (its burn time is over)
    TArray6 Schubende{};     // its thrust ends: the propellant is used up (Brenndauer)
    bool Gedrosselt = false;  // some row's thrust was limited
};

// State of a pitch-programme search: its targets and the best run so far.
struct TOptimierungszustand {
    double OptZielPerigaeum = 0.0;  // km
    double OptZielApogaeum = 0.0;   // km
    double OptSattel = 0.0;         // km
    double OptStartRestmasse = 0.0; // kg
    bool OptStartErfuellt = false;  // a run meeting the targets is known
    double BestRestmasse = 0.0;     // kg
    double BestPerigaeum = 0.0;     // km
    double BestApogaeum = 0.0;      // km
    double BestMinhoehe = 0.0;      // km
    double BestC3 = 0.0;            // m^2/s^2
    bool BestGefunden = false;
    TUmlenkVorgabe WinkelprogrammBest;
};

// Copies a sweep takes before it starts (the coast insertion restores them
// for every value).
struct TParametersicherung {
    TArray6 ZuendzeitenSicherung{};
    TUmlenkVorgabe WinkelprogrammSicherung;
};

// The run context.
struct TAufstiegslauf {
    TAufstiegssimArray Aufstiegsdaten;   // row table of the current run
    TErgebnisRecord Aufstiegsergebnis;   // result record of the current run
    TUmlenkVorgabe Winkelprogramm;       // pitch programme of the current run
    // Path points of the engine Einfach (one per simulated second of powered
    // flight and of coasting, every vacuum-burn step) and of the second
    // engine (every row after lift-off). The designer's continuations always
    // append to Bahnpunkte. At most MaxBahnpunkte() each.
    TAufstiegsBahnpunkte Bahnpunkte;
    TAufstiegsBahnpunkte BahnpunkteAlt;
    bool LetzterLaufAlt = false;         // the second engine made the last full run
    double difft = 0.0;                  // time step of the row table, s
    TStufenzeitplan Zeitplan;            // stage times of the filled rows
    Laufergebnis Ende;                   // how the last run ended (Abbruch: stopped)
    TOptimierungszustand Optimierung;
    TParametersicherung Sicherung;
};

// The program-wide run context of all designer windows.
inline TAufstiegslauf Aufstiegslauf;

// Empties the program-wide context (tests, a fresh start).
void AufstiegslaufZuruecksetzen();

// Checks the model before a run: stage number 1..6, every value a finite
// number and every entered value (stage values, payload, targets, start
// conditions) no larger than kGroessterEingabewert, no dry mass below 0 or
// above its stage's full mass, a central body with radius and mass above 0,
// a known stop mode.
// Empty when the model can run; else the German text and the field.
Eingabefehler AufstiegsmodellPruefen(const TAufstiegsmodell& m);

// The check a run applies to value `werte` of stage i (1..6): a finite
// number no larger than kGroessterEingabewert; the message names the value
// and its field ("Vollmasse3"). The stage calculators check what they read
// and what they would write; a computed value (`errechnet`) is named so
// ("Die errechnete Brenndauer der Stufe 1 ist keine gültige Zahl.").
Eingabefehler StufenwertPruefen(const TAufstiegsmodell& m, TArray6 TAufstiegsmodell::*werte, int i,
                                bool errechnet = false);
// The check of stage i of a run: each of its nine values as above, and for
// a stage with full mass a dry mass neither below 0 nor above the full mass.
Eingabefehler StufePruefen(const TAufstiegsmodell& m, int i);

// The time stage i burns in a run (s), before any acceleration limit. Its
// propellant, Anzahl x (VollM - LeerM), feeds the larger of its two thrusts
// at its specific impulse (the exhaust speed): the thrust ends when the
// propellant is used up, so a stage whose thrust over the burn time would
// need more propellant than it carries burns only as long as that lasts,
// and a stage without propellant does not burn (0). The entered burn time
// stands when the propellant lasts that long (or within rounding of it),
// when the stage has no thrust, or no specific impulse to take its flow from.
double Brenndauer(const TAufstiegsmodell& m, int i);

// Time step of a run: 0.01 s from a start speed of 800 m/s, else 0.04 s.
double Zeitschritt(const TAufstiegsmodell& m);
