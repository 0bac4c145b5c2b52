#pragma once
// "Perioden" (menu "Simulation"): how the phase angles of two periodic
// motions and the angle between them develop over one period of the slower
// one, as a chart. Both periods in the same time unit of the user's choice.

#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"

struct PeriodenEingabe {
    double Periode1 = 24.70;
    double Periode2 = 7.65;
};

// Both periods numbers above 0, the longer at most 0.1 × kMaxWerte (the
// chart takes a point every 0.1).
Eingabefehler PeriodenPruefen(const PeriodenEingabe& e);

// The three series over t = 0, 0.1, 0.2, ... (accumulated) while t is at
// most the longer period Pb; Pa the shorter one.
struct PeriodenSerien {
    TMesswerte Zueinander;  // 360 · Frac(t/Pa − t/Pb)
    TMesswerte Periode2;    // 360 · Frac(t/Pb)
    TMesswerte Periode1;    // 360 · Frac(t/Pa)
};
PeriodenSerien PeriodenWinkel(const PeriodenEingabe& e);
// The chart of the three series into the program's chart (not drawn).
void PeriodenGrafik(const PeriodenEingabe& e);
