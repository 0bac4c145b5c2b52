#pragma once
// "Mondumlaufbahnen": the braking needed to enter an orbit around a moon of
// the moon table, for an approach speed relative to the moon ("Berechnen")
// or along a chain of planet orbits that ends at the moon's distance
// ("Planetenbahn"): a first orbit around the planet (from the planet-orbit
// window), a second one whose periapsis is raised to the moon's distance,
// and the capture at the moon.
//
// Heights above the moon's surface in km, speeds m/s. Two-body formulas on
// a TPlanet of the moon (radius km, mass kg, centre distances).

#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct MondumlaufEingabe {
    int Mond = 0;             // row of Mondtabelle
    double periapsis = 100;   // height above the moon, km
    double apoapsis = 100;    // km
    double annaeherung = 2000;  // approach speed relative to the moon
};

// Refuses a row outside the table, a ring row (mass 0), values that are no
// finite numbers, a periapsis below the moon's surface and a periapsis
// above the apoapsis.
Eingabefehler MondumlaufPruefen(const MondumlaufEingabe& e);

// The moon orbit for the approach speed v.
struct MondbahnWerte {
    double vperi = 0, vapo = 0;  // speeds at periapsis and apoapsis
    double Vdiff = 0;            // braking at the periapsis: √(v² + 2 vk²) - vperi
    double Umlaufszeit = 0;      // s
};
MondbahnWerte MondbahnBerechnen(const MondumlaufEingabe& e, double v);

// "Berechnen": the report of the orbit for `annaeherung` (the header set).
MondbahnWerte MondbahnBerechnenBerichten(const MondumlaufEingabe& e, erg::TErgebnisTabelle& tab);

// The moon-orbit block of the chain, appended.
MondbahnWerte MondbahnBerichten(const MondumlaufEingabe& e, double v, erg::TErgebnisTabelle& tab);

// The orbit chart of "Berechnen" around the moon with its disc (drawn).
void MondbahnGrafik(const MondumlaufEingabe& e);

// What the planet-orbit window computed: its orbit as centre distances (km)
// and its approach speed and braking change.
struct ErstePlanetenbahn {
    double Distanzperi = 0, Distanzapo = 0;
    double annaeherung = 0;
    double Vbrems = 0;
};

// "Planetenbahn": the chain of three planet orbits ending at the moon's
// distance (the header set). Returns the relative speed at the moon's
// distance that the moon block was computed for, or NaN when the first
// orbit does not reach the moon (its row then says why).
double MondketteBerichten(const MondumlaufEingabe& e, const ErstePlanetenbahn& p, erg::TErgebnisTabelle& tab);
