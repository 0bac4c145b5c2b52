#pragma once
// Distance statistics of the Earth and Mars, Venus or Mercury ("Abstand Erde
// - Mars", "Abstand Venus - Erde", "Abstand Merkur- Erde"): the smallest,
// largest, mean and root-mean-square distance over about two years, a chart
// of the distance over the days and a histogram of the days by distance in
// bins of 10 million km (a distance d counts in bin ⌈d / 10⌉).
//
// Two ways to get the distances:
//  - date mode (Mars and Venus): the approximate planet positions, one a day
//    from the first of a chosen month to the first of the month after 780
//    days later;
//  - simulation mode: a three-body run (Sun at rest, Earth, planet) from
//    fixed start states, with a fixed step and duration; a point a day for
//    the chart and the histogram.
//
// Distances are held in millions of km. Dates are date-time values in days
// since 30.12.1899 (planetenpositionen.hpp).

#include <array>
#include <string>
#include <vector>

#include "charts/chartdaten.hpp"
#include "core/qivtypes.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

enum class AbstandPlanet { Merkur, Venus, Mars };

// Position (m) and velocity (m/s) of a start state and the body's mass.
struct AbstandStartzustand {
    double x, y, z, vx, vy, vz;
    double Masse;  // kg
};

// What the three commands differ in.
struct AbstandParameter {
    int Planetennummer;           // of PlanetPosition (date mode)
    bool Datumsmodus;             // the date mode is offered
    double Step;                  // s, simulation mode
    double Maxzeit;               // s, simulation mode
    const char* Abstandsserie;    // the distance series' name
    const char* Planetenserie;    // date mode: the planet's distance from the Sun
    int BalkenVon, BalkenBis;     // the histogram's bins shown
    const char* Balkentitel;      // its series
    const char* Diagrammtitel;    // its chart
    AbstandStartzustand Planet;   // simulation mode
};

const AbstandParameter& AbstandParameterVon(AbstandPlanet p);

// The Earth's start state of the simulation mode (all three commands).
inline constexpr AbstandStartzustand kAbstandErdeStart{9.985746e10,   1.093530e11,  -2.829915e6, -22515.604935,
                                                       19949.744724, -0.306335,    5.976e24};
// Mass of the Sun in the simulation mode, kg.
inline constexpr double kAbstandSonnenmasse = 1.989e30;

// What a command leaves besides its rows and chart.
struct AbstandErgebnis {
    std::vector<int> Tage;  // days per bin: Tage[b] counts the days in bin b
    std::string Hinweis;    // when a simulation ended before its duration: why
};

// The date value of a calendar date, and back; the date text "dd.mm.yyyy".
double DatumWert(int jahr, int monat, int tag);
void DatumTeile(double datum, int& jahr, int& monat, int& tag);
std::string DatumText(double datum);
// The first day of the month of `datum`.
double Monatserster(double datum);
// The last day of the date mode: the first of the month after d0 + 780 days.
double AbstandEnddatum(double d0);

// Date mode from the month of `datum`: the rows "Minimaler Abstand",
// "Maximaler Abstand", "Minimaler Abstand am", "Maximaler Abstand am",
// "Mittlerer Abstand", "Mittlerer Quadratischer Abstand" under the header
// "Parameter", "Wert", and the chart of the distance, the planet's and the
// Earth's distance from the Sun over the days on the chart module's chart.
// Throws Rechenfehler for a planet without date mode.
AbstandErgebnis AbstandDatumsmodus(AbstandPlanet p, double datum, erg::TErgebnisTabelle& tab);

// Simulation mode: the rows "Simulationsdauer", "Minimaler Abstand",
// "Maximaler Abstand", "Mittlerer Abstand", "Quadrierter Mittlerer Abstand"
// and the chart of the distance over the days. The run keeps the windows
// alive and stops with the stop command or the step cap; it then writes its
// rows for the time simulated ("Simulationsdauer" shows it) and says why
// it ended in the note.
AbstandErgebnis AbstandSimulation(AbstandPlanet p, erg::TErgebnisTabelle& tab);

// The chart module's defaults and the legend below, for the chart of either
// mode (called after the mode).
void AbstandGrafikFertig();

// The histogram: one bar (bin * 10, days) per bin of the parameter's range,
// with its titles and fonts, into the chart window's chart (emptied first).
void AbstandHistogramm(AbstandPlanet p, const AbstandErgebnis& r, ChartDaten& chart);
