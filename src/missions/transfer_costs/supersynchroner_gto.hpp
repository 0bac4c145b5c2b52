#pragma once
// "Supersynchroner GTO": a transfer orbit whose apogee B lies above
// geostationary height costs the launch vehicle more perigee speed but
// makes the satellite's plane change at apogee cheaper. Table and chart over
// B, the apogee at which the satellite's part fits its budget ("Ermittle
// Apo") and the plane change the budget allows on the standard transfer
// orbit ("Ermittle Inklination"). Earth of the orbit classes (5.976e24 kg,
// heights from 6378.1 km); geostationary height 35786 km. Heights km,
// angles degrees, speeds m/s.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

inline constexpr double kGeoHoehe = 35786;

struct SupersynchronEingabe {
    double startdist = 36000;    // first apogee of table and chart
    double enddist = 65000;      // apogees below it
    double step = 1000;
    double inklination = 28;     // inclination to be removed
    double perigaeumdist = 200;  // perigee height
    double deltav = 1500;        // the satellite's budget
};

// Numbers; the step above 0 and at most kMaxWerte values.
Eingabefehler SupersynchronPruefen(const SupersynchronEingabe& e);

// One transfer with perigee P, apogee B and the plane change i.
struct SupersynchronerTransferWerte {
    double vp = 0;      // speed at perigee
    double dva = 0;     // perigee raise and whole plane change at apogee
    double dvs = 0;     // lowering the apogee to geostationary height
    double dvsat = 0;   // the satellite's sum dva + dvs
    double gesamt = 0;  // vp − speed at perigee of the standard transfer orbit, plus dvsat
};
SupersynchronerTransferWerte SupersynchronerTransfer(double P, double B, double i);

// "Berechnen": a row per apogee from max(startdist, 35786) while below
// enddist (none when the end is not above the start).
void SupersynchronTabelle(const SupersynchronEingabe& e, erg::TErgebnisTabelle& tab);
// "Ermittle Apo": the apogee one 1-km step below the first one (searched
// from 35786 km in steps of 1000, 100, 10, 1 km up to 10^6 km) whose
// satellite sum is below the budget; a row saying so when none up to
// 10^6 km is. Returns the apogee (NaN when none).
double SupersynchronApogaeum(const SupersynchronEingabe& e, erg::TErgebnisTabelle& tab);
// "Ermittle Inklination": the plane change one 0.01-degree step below the
// first one (searched from 0 in steps of 1, 0.1, 0.01 degrees up to 90)
// whose satellite sum on the standard transfer orbit exceeds the budget; a
// row saying so when even 0 degrees exceeds it. Returns it (NaN when none).
double SupersynchronInklination(const SupersynchronEingabe& e, erg::TErgebnisTabelle& tab);
// "Grafik": the five series over the apogee into the program's chart.
void SupersynchronGrafik(const SupersynchronEingabe& e);
