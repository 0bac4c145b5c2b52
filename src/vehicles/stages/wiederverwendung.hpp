#pragma once
// "Einsparungen durch Wiederverwendung": the average cost per launch of a
// launch vehicle whose reusable part is recovered and flown again a fixed
// number of times, with production costs falling along a learning curve
// (the n-th unit costs n^F - (n-1)^F times the first). Tabulates the average
// after 1, 2, 5, 10, … launches for reuse counts 1, 2, 5, 10, … and draws
// the average over the number of launches.

#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <array>
#include <vector>

struct WiederverwendungEingabe {
    double GesamtkostenEdit = 55.8;          // production cost G of one vehicle
    double WiederverwendungEdit = 33.48;     // of it reusable, W
    double StartkostenEdit = 6.2;            // cost of one launch
    double BergungEdit = 3.1;                // cost of one recovery
    double AnzahlWiederVerwendungEdit = 10;  // largest reuse count (whole number)
    double AnzahkStartsEdit = 1000;          // number of launches N (whole number)
    double ErfahrungskurveEdit = 0.75;       // learning-curve exponent F
    bool GrafikCheckBox = false;
};

// Reuse counts and launch counts of the table, and the series colours.
inline constexpr std::array<int, 10> kWiederverwendungStufen{1, 2, 5, 10, 25, 50, 100, 250, 500, 1000};
inline constexpr std::array<int, 10> kWiederverwendungFarben{0x800000, 0x800080, 0x008000, 0x000080, 0x808000,
                                                             0x808080, 0x008080, 0x0000FF, 0xFF0000, 0x00A5FF};

// Number of levels 1 … 1000 that do not exceed x, at least 1.
int WiederverwendungStufenBis(double x);

// Average cost per launch after each of N launches with reuse count k: the
// expendable part G - W is produced for every launch, the reusable part W
// for launches 1, k+1, 2k+1, … (it exists before it flies); a recovery is
// paid after every launch that is not a multiple of k (the part flies
// again). Entry n-1 holds the average after n launches.
TMesswerte WiederverwendungReihe(const WiederverwendungEingabe& e, int k);

struct WiederverwendungErgebnis {
    // One series per reuse level up to the largest reuse count.
    std::vector<TMesswerte> Serien;
    std::vector<int> Stufen;  // the reuse count of each series
};

// The German message and field of the first unusable input: the exponent F
// must lie in (0, 1], N must be a whole number from 1 to kMaxWerte, the
// reuse count a whole number.
Eingabefehler WiederverwendungPruefen(const WiederverwendungEingabe& e);

// The series without output; throws Rechenfehler for refused inputs.
WiederverwendungErgebnis WiederverwendungRechnen(const WiederverwendungEingabe& e);

// "Berechnen": the series, then clears `tab` and writes the table of the
// average cost (one row per reuse level, one column per launch level).
WiederverwendungErgebnis WiederverwendungBerechnen(const WiederverwendungEingabe& e, erg::TErgebnisTabelle& tab);

// Builds the program-wide chart of the average cost over the launches,
// ready to be drawn.
void WiederverwendungGrafik(const WiederverwendungErgebnis& r);
