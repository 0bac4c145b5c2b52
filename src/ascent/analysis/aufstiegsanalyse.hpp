#pragma once
// The ascent designer's searches and sweeps, without a window:
//  - the pitch-point search ("Optimieren Perigäum", "... Apogäum",
//    "... Perigäum/Apogäum", "Optimiere C3"), each for payload or for the
//    orbit, with its step table and final question;
//  - the seventeen sweeps of "Parameter verändern" (ParameterVariieren): a
//    table row, curve points and a height curve per value, the charts asked
//    for, the text of the final question, and taking over the chosen value;
//  - the fill-level sweep of the last stage and the re-ignition height sweep
//    of a burn at apogee.
//
// Every trial is an EinzelSimulation of the designer's model in its run
// context (d.Lauf). The step table is the table window's grid
// (d.Ereignistabelle), the sweeps' table the result table (d.Tabelle). The
// window runs each loop under the designers' busy guard (one LaufSperre) and
// shows the question and the charts afterwards.
//
// Loops: values are start + k * step (eingabe::BereichsWerte), a range a
// loop cannot run (a step <= 0, a value that is no number, an end below the
// start) is refused before anything runs. After each run a loop looks at
// SimulationAbbruch: a stop ends it after the run under way, which (being cut
// short) is neither judged nor written; the loop finishes with what it has.

#include <array>
#include <string>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/analysis/aufstiegsgrafik.hpp"
#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "core/zahlenformat.hpp"

inline constexpr const char* kErstSimulieren = "Führen sie zuerst eine Simulation durch!";
inline constexpr const char* kKeinTreibstoff =
    "Niedrigschubsimulation setzt voraus, das die letzte Stufe aktiv ist. Erhöhen sie die Restgeschwindigkeit!";
// The answer of a sweep that chose nothing.
inline constexpr double KeinWert = -7777.0;

// The refusal of every command before the window's first run; empty after it.
Eingabefehler ErstSimulieren(const TAufstiegsdesigner& d);

// ---------------------------------------------------------------------------
// Pitch-point search

enum class Suchziel { Perigaeum, Apogaeum, ApoPeri, C3 };

// The criterion of a search: the orbit variant ("Optimierung für Bahn nicht
// Nutzlast") judges by closeness to the targets, the payload variant by the
// rest mass.
TOptimierungskriterium Suchkriterium(Suchziel ziel, bool OptOrbit);

// The step table's header.
void OptKopfSetzen(erg::TTabellenformDaten& tabelle);
// A row of the step table for the run R; with "Nur gültige Werte in Tabelle"
// only runs that meet the model's targets. `wert` is the first cell.
void OptZeileSchreiben(const TAufstiegsdesigner& d, const zahlen::Wert& wert, const TErgebnisRecord& R);

// The targets and the best state of a search from its start run R.
void OptimierungszielSetzen(TAufstiegslauf& lauf, const TAufstiegsmodell& m, const TErgebnisRecord& R);

struct TSuchergebnis {
    Eingabefehler Fehler;      // refused: nothing ran
    TErgebnisRecord Start;     // the start run
    TUmlenkVorgabe Programm;   // the best programme found (the start one when none)
    int Laeufe = 0;            // runs made
    bool Abgebrochen = false;  // the stop command ended it
};

// The search: fields read, a start run, the targets set up, the step table
// header, then passes of UmlenkpunkteOptimieren with the step x = 1 (degrees
// when the options vary angles, else 2 s), then x / 10, while x >= 0.09.
TSuchergebnis Umlenkpunktsuche(TAufstiegsdesigner& d, Suchziel ziel, const TSchleifenmelder& melder = {});

// One pass: a run of P, then each inner point (after the start angle and its
// hold, before the closing point) tried at b + k x for k = -10 .. 10, b its
// value in P as the pass began, the other points as in P then. A trial the
// rate check refuses is skipped. Every run gets a step-table row; a run the
// criterion accepts becomes P. Returns the runs made; false in `weiter` when
// a stop ended it. The rows of the trials come from `vorlage` (filled by the
// first run that uses it; the model must be the same for all its runs), or
// from a template of the pass's own.
int UmlenkpunkteOptimieren(TAufstiegsdesigner& d, TOptimierungskriterium kriterium, TUmlenkVorgabe& P, double x,
                           bool& weiter, const TSchleifenmelder& melder = {}, TZeilenvorlage* vorlage = nullptr);

// The final question and what "Ja" runs: WinkelprogrammAnzeigen(Programm),
// then SimulationDurchfuehren(true, Ereignisse).
struct TSuchfrage {
    std::string Text;
    bool Ereignisse = false;
};
TSuchfrage OptErgebnisMeldung(const TSuchergebnis& e, const TOptimierungszustand& o, Suchziel ziel);

// ---------------------------------------------------------------------------
// Parameter sweeps ("Parameter verändern")

// What a sweep does with the value the user chose.
enum class Uebernahme {
    FreiflugphaseVerschieben,  // the saved times restored and shifted by it
    FreiflugBeginn,            // start values: the value, else the old one back
    FreiflugEnde,
    Startwinkel,
    Startwinkeldauer,
    Starthoehe,
    Startgeschwindigkeit,
    GeoBreite,
    Azimut,
    FeldPerigaeum,  // fields: the value; nothing without one
    FeldApogaeum,
    FeldVUebergang,
    FeldSattel,
    FeldNutzlast,
    Umlenkzeitpunkt,  // pitch point k + 1 of the programme
    Umlenkwinkel,
    Zuendzeit,  // ignition time of stage k
};

struct TParametersweep {
    const char* name;  // object name of the menu command
    const char* text;  // menu text
    int variante;      // variant of the parameter-search dialog
    TParametersetzer vorher;
    TParametersetzer setzer;
    const char* einheit;
    const char* legende;  // Format of the height curves' legends, with the value
    const char* frage;
    const char* titel;
    Uebernahme uebernahme;
};
// In menu order.
extern const std::array<TParametersweep, 17> Parametersweeps;

// The criteria of the parameter search's chart options.
inline constexpr std::array<const char*, 6> Optimierungsziele = {
    "Minimale Sattelhöhe", "Perigäum", "Apogäum", "Nutzlast", "Höhendiagramm", "Inklination"};

// The dialog's values.
struct TSweepvorgabe {
    double Start = 0, Ende = 0, Schritt = 0;
    int Stufe = 1;  // "Stage": stage or pitch-point number
    bool Zeitpunktadjust = false;
    // Charts: "Sattelhöhe", "Perigäum", "Apogäum", "Nutzlast",
    // "Höhendiagramm", "Bahnneigung".
    std::array<bool, 6> Grafiken{};
};

struct TSweepergebnis {
    Eingabefehler Fehler;  // refused: nothing ran, nothing changed
    bool Gelaufen = false;
    int Werte = 0;         // values run
    bool Abgebrochen = false;
    // Curves over the values (point 0 the reference run at X = 0): minimum
    // height, perigee, apogee, rest mass, inclination, and one unused.
    std::array<TMesswerte, 6> Kurven;
    std::string Erweitert;  // the best values, one line each, for the question
    double Altwert = 0;     // the start value a cancelled choice puts back
};

// Steps of the sweep up to the question: the stage or point number checked,
// the range checked, fields read, the result-table header, a reference run,
// the backup, one run per value with its row, curve points and height curve,
// then the charts asked for (each shown through `zeigen`).
TSweepergebnis ParameterVariieren(TAufstiegsdesigner& d, const TParametersweep& s, const TSweepvorgabe& v,
                                  const TGrafikZeigen& zeigen = {}, const TSchleifenmelder& melder = {});

// The final question's answer as a number: the text read as a number, -1
// when it is none; KeinWert when there was no answer.
double SweepAntwort(const std::string* antwort);

// Takes over the answer `wert` (KeinWert: nothing chosen) as the sweep's
// command does, for stage or point `index`; the designer's fields show it.
void ParameterUebernehmen(TAufstiegsdesigner& d, const TParametersweep& s, int index, double wert,
                          const TSweepergebnis& e);

// ---------------------------------------------------------------------------
// Fill level of the last stage ("Letzte Stufe teilbefüllen")

struct TFuellergebnis {
    Eingabefehler Fehler;
    bool Gelaufen = false;
    int Werte = 0;
    std::string Erweitert;
    int Stufe = 0;         // the last stage n
    double Treibstoff = 0; // its propellant Q at 100 %
    double Brenndauer = 0; // its burn time at 100 %
};
// Step-table header, a run of the fields, then a run per percentage p with
// the last stage's full mass p/100 Q + dry mass and burn time p/100 of its
// own; a step-table row (filtered as the search's), the chart "Bahn" of apogee,
// perigee and minimum height over p.
TFuellergebnis StufeTeilbefuellen(TAufstiegsdesigner& d, double von, double bis, double schritt,
                                  const TGrafikZeigen& zeigen = {}, const TSchleifenmelder& melder = {});
// The fill level p (percent) into the model and the fields. A level below 0
// or one whose mass or burn time a run would refuse (beyond the input limit)
// changes nothing; the message says why.
Eingabefehler FuellungUebernehmen(TAufstiegsdesigner& d, const TFuellergebnis& e, double p);

// ---------------------------------------------------------------------------
// Re-ignition height ("Zünddistanz bei Apo optimieren")

// Refused before the first run, and when the last run left no propellant.
Eingabefehler ApozuendungPruefen(const TAufstiegsdesigner& d);

struct TApozuendung {
    TErgebnisRecord Ergebnis;  // the run of the fields, kept for every trial
    TAufstiegssimArray Zeilen;
    double Start = 0, Ende = 0, Schritt = 0;  // the dialog's proposal, km
};
// Fields read, the result-table header, a run, its record and rows kept; the
// proposal: from the last height to the apogee in 20 steps.
TApozuendung ApozuendungVorbereiten(TAufstiegsdesigner& d);
// A trial per height s = start, start + step, ... while s < min(end, apogee
// - 1) (the first height always): coast to s, burn to the target perigee, a
// row. Refused (nothing runs) for a step <= 0 or values that are no numbers.
// Returns the rows written.
int ApozuendungVariieren(TAufstiegsdesigner& d, const TApozuendung& a, double start, double ende, double schritt,
                         Eingabefehler& fehler, const TSchleifenmelder& melder = {});
