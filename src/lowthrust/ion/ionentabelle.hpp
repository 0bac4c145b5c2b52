#pragma once
// The parameter sweep of the ion-drive simulation window ("Tabelle
// berechnen", "Grafiken berechnen", ionensimulation_dialog.hpp): the run is
// repeated while one input goes from a start to an end value in fixed
// steps, and chosen results of every run are kept as columns
// (`Tabellenwerte`) for a table or a chart. The inputs and outputs are the
// items of the sweep-option dialog (shell/rechner/ionentriebwerke_opt_dialog.hpp).
// The single run here (IonenEinzellauf) also serves the optimisation and
// the special tables.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lowthrust/ion/ionensimulation.hpp"
#include "shell/ausgabe/ionenoptionen.hpp"

// Column 0 the swept value, columns 1..11 the outputs of each run (column
// k belongs to output item k - 1), one value per run.
struct IonenTabellenwerte {
    std::array<std::vector<double>, 12> Spalten;
    double Faktor = 1000;  // m per display unit of the distance columns (the central body's)
    void Leeren();
    std::size_t Anzahl() const { return Spalten[0].size(); }
};

// The swept values x0, x0 + dx, ... up to x1; a single run at x0 when the
// step is not above 0 or the end lies below the start.
std::vector<double> SweepWerte(double x0, double x1, double dx);

// Sets the input `item` (0..11; anything else changes nothing) to x in the
// prepared run: item 0 re-rates `triebwerk` for the exhaust velocity x and
// puts it into the run; distances x are above the surface in the display
// unit of the run (sim.Faktor, sim.Radius).
void ParameterAnwenden(int item, double x, TIonentriebwerk& triebwerk, TSimType& sim, Himmelskoerper& sonde);

// One run of a sweep: prepared as "Simulation" prepares it (the waypoint
// interval of `protokoll` also sets how often the end orbit of the stop
// tests is refreshed), without path points or logged orbits, with the input
// `item` set to x; when the settings ask for a coast, the run coasts on to
// the target distance: a sweep run only when it ended before its time limit,
// an optimisation run (`immerFreiflug`) always. Throws Rechenfehler with the
// message of refused inputs.
void IonenEinzellauf(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
                     TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
                     const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll, int item,
                     double x, bool immerFreiflug = false);

// x and the eleven outputs of the run in `z`.
void TabellenwerteAnhaengen(IonenTabellenwerte& t, double x, const IonenLaufZustand& z);

// The sweep: `fortschritt(x, x1)` is called before each run (the window's
// caption "Rechne mit ..."); the stop command ends the sweep before the
// next run, the rows so far kept.
void TabellenwerteBerechnen(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
                            TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
                            const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll,
                            int item, double x0, double x1,
                            double dx, IonenTabellenwerte& t,
                            const std::function<void(double x, double x1)>& fortschritt = {});

// The caption "Rechne mit %.1n (bis %.1n)" of a sweep step.
std::string SweepTitel(double x, double x1);

// The table of a sweep: the parameter's caption over column 0 ("%.1n" of x),
// one column per checked output in list order, the three times as duration
// texts, the rest "%.1n".
void IonenTabelleSchreiben(const IonenTabellenwerte& t, int item, const std::vector<bool>& ausgaben,
                           erg::TErgebnisTabelle& tab);

// The units of input `item` (0..11) and of output `ausgabe` (0..10) as the
// sweep and search charts show them: distances in the display unit of F
// metres, the times in days; "" out of range.
std::string IonenParameterEinheit(int item, double F);
std::string IonenAusgabeEinheit(int ausgabe, double F);

// The frame of the sweep and search charts: 800 x 800, y rounded, titled
// "Diagramm über <input>" when an input is chosen; the X axis names the
// input with its unit (F metres per display unit), the Y axis `y_titel`.
void IonenDiagrammRahmen(int item, double F, const std::string& y_titel);

// The chart of a sweep (program-wide chart, 800 x 800): one curve per
// checked output over x, the times in days, the Y axis naming the outputs
// with their units; returns the number of curves.
int IonenSweepGrafik(const IonenTabellenwerte& t, int item, const std::vector<bool>& ausgaben);
