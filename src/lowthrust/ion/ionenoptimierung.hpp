#pragma once
// The optimisation of the ion-drive simulation window ("Optimieren",
// "Zweistufen Optimierung", ionensimulation_dialog.hpp): one input of the
// sweep (ionentabelle.hpp) is searched so that one output comes as close as
// possible to a target value, by a coarse-to-fine scan: ten steps over the
// range, then 21 steps ten times finer around the best value so far, until
// the step falls below 1 (in the unit of the input). The two-stage flight
// runs stage 1 with the record saved before ("Sichere Daten für
// zweistufige optimierung") and the input applied, then stage 2 from where
// stage 1 ended with the window's current inputs.

#include <functional>
#include <string>

#include "core/messwerte.hpp"
#include "lowthrust/ion/ionentabelle.hpp"

// The message of "Zweistufen Optimierung" before stage 1 was saved.
inline constexpr const char* kStufe1Fehlt =
    "Sichern sie zuerst die Simulationswerte der ersten Stufe\rDann setzen sie die Werte für die zweite Stufe und "
    "rufen die Optimierung auf!";

// The output k - 1 of the run in `z` (k = 1..11; any other k gives 0): the
// three times in days, the rest as the sweep's columns.
double Ausgabewert(int k, const IonenLaufZustand& z);

struct IonenSuchergebnis {
    double Bester = 0;          // the input of the smallest deviation
    double Abweichung = 1e20;   // its |value - target|
    int Auswertungen = 0;
    bool Angehalten = false;    // the stop command ended the search: nothing to write back
    TMesswerte Punkte;          // (x, value) of every evaluation
};

// The scan from x0 to x1 for the target `ziel`; `wert(x)` evaluates one
// input, `fortschritt(x, dx)` is called before each evaluation. Equal start
// and end values evaluate x0 once; a start above the end evaluates it once
// too. Throws Rechenfehler when x0 or x1 is no number.
IonenSuchergebnis IonenSuche(double x0, double x1, double ziel, const std::function<double(double x)>& wert,
                             const std::function<void(double x, double dx)>& fortschritt = {});

// The caption "Rechne mit %.1n / Step %.1n)" of a search step.
std::string SuchTitel(double x, double dx);

// "Sichere Daten für zweistufige optimierung": the prepared run record and
// probe of the window's current inputs become stage 1.
void Stufe1Sichern(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
                   const TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
                   const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll);

// One evaluation of the two-stage flight: stage 1 from the saved record with
// the input `item` set to x, then `stufe2` (the record of the current
// inputs) from the probe where stage 1 ended; each with its coast when its
// settings ask for it. The result is in z.Simrecord.
void ZweistufenAuswertung(IonenLaufZustand& z, const TSimType& stufe2, const IonenSimEingabe& e, const IonenKoerper& k,
                          TIonentriebwerk& triebwerk, int item, double x);

// The chart of a search: the points sorted by x in $0000FF, titled after the
// input, the output as legend, both axes naming their quantity and unit (F
// metres per display unit); returns the number of series.
int IonenSuchGrafik(TMesswerte punkte, int item, int ausgabe, double F);
