#pragma once
// Engine performance through the chemical-equilibrium program:
//  - "FCEA - eine Kurve": sea-level and vacuum specific impulse and nozzle
//    exit pressure over chamber pressure, area ratio or mixture ratio, as a
//    table and a chart;
//  - "Opt. Verhältnis" (and "Düsenmündungsdruck", which runs the same): the
//    mixture ratios of the highest sea-level and of the highest vacuum
//    impulse, searched in ever finer windows.
// The sea-level conversion of the engine menu is meereshoehe.hpp.
//
// The operating points come from a CEAPunktFunktion (the program in the
// dialog, a stand-in in tests). A point without a result is left out of a
// curve (the count is reported) and skipped by a search. A stop command
// (SimulationAbbruch) ends a run without changing the table or the chart.

#include <functional>
#include <string>

#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/model/fcea.hpp"

// Progress text for the dialog's caption ("Rechne mit 31,6 Bar").
using FCEAFortschritt = std::function<void(const std::string&)>;

// The varied parameter.
enum FCEAAuswahl : int { AuswahlDruck = 0, AuswahlExpansion = 1, AuswahlMischung = 2 };

// Inputs of the engine-curve dialog. The "from" field of each row is also the
// fixed value of that parameter when another one is varied.
struct FCEAKurveEingabe {
    int Auswahl = AuswahlDruck;
    bool Darstellung[3] = {true, true, true};  // chart: sea-level, vacuum impulse, exit pressure
    double Brennkammerdruckstart = 8, Brennkammerdruckende = 220, Brennkammerdruckzahl = 10;  // bar
    double Expansionstart = 5, Expansionende = 250, Expanionszahl = 10;
    double Michungstart = 1, EndeMischung = 8, EndVerhaeltnis = 10;  // O/F
    int Brennstoffe = -1;  // fuel index; -1: none chosen
    int Oxydator = -1;     // oxidiser index; -1: none chosen
};

// Largest number of values of a curve or a search window.
inline constexpr int kFCEAMaxWerte = 1000;

// Check of "Berechnen": propellants chosen, a count of at least 2 (whole,
// at most kFCEAMaxWerte) for the varied parameter, every point usable by the
// program (pressures > 0, area ratios > 1, mixture ratios > 0), a rising
// mixture range when the mixture ratio is varied.
Eingabefehler FCEAKurvePruefen(const FCEAKurveEingabe& e);
// Check of the mixture-ratio search: the same for the mixture-ratio row.
Eingabefehler FCEASuchePruefen(const FCEAKurveEingabe& e);

// A computed curve: one point per computable value, X the varied value.
struct FCEAKurveErgebnis {
    TMesswerte ImpulsSL;   // m/s
    TMesswerte ImpulsVak;  // m/s
    TMesswerte Druck;      // exit pressure, mbar
    int Ausgelassen = 0;   // values without a result
    bool Abgebrochen = false;  // stopped: nothing was written
};

// "Berechnen": computes the curve and writes the table (cleared first: the
// title row merged across the columns, the heading row, one row per point;
// the cells of the highest vacuum and sea-level impulse in bold). Expects a
// checked input.
FCEAKurveErgebnis FCEAKurveBerechnen(const FCEAKurveEingabe& e, const CEAPunktFunktion& punkt,
                                     erg::TErgebnisTabelle& tab, const FCEAFortschritt& fortschritt = {});

// The curve's chart in the program-wide chart (GrafikAktuell): the series
// whose Darstellung entry is set, titles after the varied parameter.
void FCEAKurveGrafik(const FCEAKurveEingabe& e, FCEAKurveErgebnis& k);

// The note after a curve with points left out, e.g. "2 von 10 Punkten ...";
// empty when none was left out.
std::string FCEAAusgelassenMeldung(const FCEAKurveErgebnis& k, const FCEAKurveEingabe& e);

// "Opt. Verhältnis": two searches over the mixture-ratio row, for the highest
// sea-level and for the highest vacuum impulse; writes the header
// "Mischungsverhältnis", "Impuls (SL)", "Impuls Vakuum" and one row per
// search. False when stopped (nothing written). Throws Rechenfehler when no
// point of a search gave a result, or the final run at the best ratio gave
// none. Expects a checked input.
bool FCEAOptimalesVerhaeltnis(const FCEAKurveEingabe& e, const CEAPunktFunktion& punkt,
                              erg::TErgebnisTabelle& tab, const FCEAFortschritt& fortschritt = {});
