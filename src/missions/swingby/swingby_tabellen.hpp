#pragma once
// Parameter tables and series charts of the swing-by window: "&Tabelle"
// (one row per value of a varied input, every probe path in one chart),
// "&Grafiken berechnen" (the 17 result parameters per value into
// TSwingby::Ergebnisse) and "Grafiken darstellen" (chosen parameters over a
// chosen one). The texts of the parameters (names, captions, units, number
// formats, colours) are the records SwingbyVariationen and
// SwingbyErgebnisGroessen, which the optimisation uses too.
//
// Every loop prepares once, restores the prepared probe and settings before
// each run, calls KeepAlive, ends after the run under way when the stop flag
// is set, and is bounded (kSwingbyMaxWerte values, kSwingbyMaxSuchlaeufe
// runs of an offset search). A varied start speed that the window's input
// check refuses (its start orbit falls into the central body) is not run:
// like a run without a fly-by it gives no row and no values, and the note
// after the loop names it.

#include <array>
#include <functional>
#include <string>

#include "core/rechenfehler.hpp"
#include "missions/swingby/swingby.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// An input a table varies (SwingbyParameter::XAchse 0 to 4).
struct SwingbyVariation {
    std::string Name;        // in window titles and column captions
    std::string Einheit;     // of the caption and the axis
    std::string Zahlformat;  // of its table cells and chart axis
};

// A result parameter of a run (0 to 16; 16 is the varied input itself).
struct SwingbyErgebnisGroesse {
    std::string Name;          // entry of the parameter dialog's lists
    std::string Beschriftung;  // axis, series and column caption ("\r" a line break)
    std::string Einheit;
    std::string Zahlformat;    // of its table cells
    int Farbe = 0;             // of its chart series ($BBGGRR)
};

// The records of the five varied inputs and the 17 result parameters, built
// once from the window's parameter table.
const std::array<SwingbyVariation, 5>& SwingbyVariationen();
const std::array<SwingbyErgebnisGroesse, kSwingbyErgebnisse>& SwingbyErgebnisGroessen();

// Bounds of the loops.
inline constexpr int kSwingbyMaxWerte = 10000;
inline constexpr int kSwingbyMaxSuchlaeufe = 1000;

// What a caption shows during a loop (the window sets its title).
using SwingbyTitel = std::function<void(const std::string&)>;

// The dialog "Eingabe Grafikparameter".
struct SwingbyParameter {
    int XAchse = -1;  // varied input: offset, start speed, burn angle, burn amount, burn distance
    double start = 0, ende = 1, intervall = 1;
    std::array<bool, 16> Liste{};  // results shown (table columns, chart series)
    int xliste = -1;               // result on the x axis of "Grafiken darstellen"
    bool SortWerte = false;
    bool mindistCheck = false;  // adjust the offset per start speed
    double Mindist = 1;         // km, closest approach aimed at
    double offset1 = 1, offset2 = 1;
};

// Checks the range (numbers; a step above 0 when start < end; not more than
// kSwingbyMaxWerte values) and, when the offset is adjusted per start speed,
// an Offset-Ende above the Offset-Start.
Eingabefehler SwingbyParameterPruefen(const SwingbyParameter& p);

// How a loop ended.
struct SwingbySchleife {
    int Laeufe = 0;       // values run
    int Erfolgreich = 0;  // runs recorded
    // Runs cut short by a step or computing-time cap (or refused by the
    // integrator), and the message of the first of them.
    int Gekuerzt = 0;
    std::string Laufmeldung;
    // An offset search ended at kSwingbyMaxSuchlaeufe passes.
    bool Suchgrenze = false;
    // Start speeds not run because the input check refuses them, the first
    // of them and its message.
    int Uebersprungen = 0;
    double ErsteUebersprungen = 0;
    std::string Startmeldung;
    std::string Hinweis;  // one note for the user after the loop ("" when none)
};

// Counts the run just made in `l` when a cap or a refused input ended it
// (LetzterLauf()).
void SwingbyLaufVermerken(SwingbySchleife& l);
// The note on the runs `l` counted as cut short ("" when none).
std::string SwingbyGekuerztHinweis(const SwingbySchleife& l);

// Whether the start speed `v` with the other inputs of `e` passes the
// window's input check (SwingbyEingabePruefen). One that does not is
// counted in `l` and must not be run: the run knows no impact on the
// central body and would report a path through its centre.
bool SwingbyStartMoeglich(const SwingbyEingabe& e, double v, SwingbySchleife& l);
// The note on the start speeds `l` counted as not run ("" when none).
std::string SwingbyUebersprungenHinweis(const SwingbySchleife& l);

// "&Tabelle": rows into `t`, the paths and the start orbit on the chart
// (drawn; the caller shows it). `dv` is the burn (dVWerte). `p` has passed
// SwingbyParameterPruefen (here and in SwingbyGrafikenBerechnen).
SwingbySchleife SwingbyTabelle(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv, const SwingbyParameter& p,
                               erg::TErgebnisTabelle& t, const SwingbyTitel& titel, int wegepunktintervall_h = 10);

// The offset between `unten` and `oben` whose closest approach comes
// nearest to `ziel` (km), for the start speed v: a scan in tenths refined
// around the best run while the step is at least 10 km and the best
// deviation at least 50 km. Starts each run from `sonde0` and `sim0`. Runs
// cut short and the pass limit are noted in `l`.
double MinimaldistanzSuchen(TSwingby& s, const Himmelskoerper& sonde0, const TSimType& sim0, double v, double ziel,
                            double oben, double unten, SwingbySchleife& l);

// "&Grafiken berechnen": fills s.Ergebnisse (array 16 the varied value).
SwingbySchleife SwingbyGrafikenBerechnen(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv,
                                        const SwingbyParameter& p, const SwingbyTitel& titel);

// "Grafiken darstellen": the chart of the recorded runs (drawn); false when
// no x axis is chosen.
bool SwingbyGrafikenDarstellen(TSwingby& s, const SwingbyParameter& p);

// Sorts all 17 arrays together by array 16, ascending.
void ErgebnisseSortieren(std::array<std::vector<double>, kSwingbyErgebnisse>& e);
