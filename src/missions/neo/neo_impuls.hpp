#pragma once
// "NEO Bahnänderung Impuls": how far one velocity change (an impulse) moves a
// near-Earth object where it crosses a given distance from the Sun (the
// Earth's), compared with the undisturbed orbit: "Berechnen", the tables over
// Δv, angle, ignition distance and passage distance as charts, and the search
// of the ignition distance and angle that move it farthest. The simulations
// of the same window are neo_impuls_simulation.hpp.
//
// The impulse is applied where the object's orbit reaches the ignition
// distance on its way out from the perihelion, along its velocity turned by
// the angle in the x-y plane; both orbits are then taken where they reach the
// passage distance on their way out. Ignition and passage distances must lie
// within the object's perihelion-aphelion range.

#include <string>

#include "missions/neo/neo_objekt.hpp"

// The window's fields (named after its controls; the start values).
struct NeoImpulsEingabe {
    double dV = 1.2;                   // m/s
    double Winkelaenderung = 1.0;      // degrees to the direction of motion
    double Zuendungsentfernung = 0.0;  // millions of km from the Sun
    double Erdpassage = 149.57;        // millions of km from the Sun
};

// The orbits before and after the impulse, each with its true anomaly at the
// passage distance, and the object's state right after the impulse.
struct NeoImpuls {
    TOrbitalelements Vorher;
    TOrbitalelements Nachher;
    Himmelskoerper Zustand;
    // The places where the two orbits reach the passage distance.
    Himmelskoerper OrtVorher;
    Himmelskoerper OrtNachher;
    // Size of the position difference (after minus before), m.
    double Verschiebung = 0.0;
    // False when the orbit after the impulse does not reach the passage
    // distance or a value is no finite number: the point does not exist.
    bool Gueltig = false;
};

// The impulse model for the loaded body: Δv (m/s), ignition distance
// (millions of km), angle (degrees), passage distance (millions of km).
// Does not check the ranges (the commands do).
NeoImpuls ImpulsAnwenden(const Himmelskoerper& k, double dv, double zuendung, double winkel, double passage);

// The checks of the commands: an object loaded, finite fields, an orbit
// around the Sun, ignition and passage distances it reaches.
Eingabefehler NeoImpulsPruefen(const NeoObjekt& o, const NeoImpulsEingabe& e);

// The impulse of the fields after those checks; throws their message, or
// that the orbit after the change does not reach the passage distance.
NeoImpuls NeoImpulsDerEingabe(const NeoObjekt& o, const NeoImpulsEingabe& e);

// "Berechnen": the comparison table of the orbits before and after.
void NeoImpulsBerechnen(const NeoObjekt& o, const NeoImpulsEingabe& e, erg::TErgebnisTabelle& tab);

// The tables: the series "Positionsdifferenz" (position shift in km over the
// varied quantity) into the chart, with its titles; points whose distances the
// orbits do not reach are left out. Each returns the series. `f` (may be
// null) follows the progress.
TMesswerte NeoTabelleDv(const NeoObjekt& o, const NeoImpulsEingabe& e, double start, double ende,
                        NeoFortschritt* f = nullptr);
TMesswerte NeoTabelleWinkel(const NeoObjekt& o, const NeoImpulsEingabe& e, NeoFortschritt* f = nullptr);
TMesswerte NeoTabelleDistanz(const NeoObjekt& o, const NeoImpulsEingabe& e, double start, double ende,
                             NeoFortschritt* f = nullptr);
// Over the passage distance from the larger perihelion of the two orbits in
// steps of 1 million km up to the aphelion before (the first point always),
// at most 1000 points. After each point the progress's caption is the next
// distance (a plain number).
TMesswerte NeoTabelleOrbit(const NeoObjekt& o, const NeoImpulsEingabe& e, NeoFortschritt* f = nullptr);
// The largest number of points of "Tabelle Orbit".
inline constexpr int NeoOrbitPunkteMax = 1000;

// "Optimum finden": the ignition distances 0.1, 1.1, 2.1, ... millions of km
// that the orbit reaches, each with the angles 0..360 degrees; the first
// largest shift wins. Writes the table of "Berechnen" with the rows
// "Zuendungsentfernung" and "Winkel" and returns the best distance and angle.
struct NeoOptimum {
    double Zuendungsentfernung = 0.0;
    double Winkel = 0.0;
    double Verschiebung = 0.0;  // m
};
NeoOptimum NeoOptimumFinden(const NeoObjekt& o, const NeoImpulsEingabe& e, erg::TErgebnisTabelle& tab,
                            NeoFortschritt* f = nullptr);
