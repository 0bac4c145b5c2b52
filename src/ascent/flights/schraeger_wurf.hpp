#pragma once
// Flight of a gun-launched shell over the spherical Earth with central
// gravity and air drag, from a start height until it comes down to height 0.
//
// The model as the gun calculator uses it: the drag acts along the fixed
// elevation direction (not along the path) and the height is measured along
// y. Step 1 ms. A shell that rises above 100 km with at least the escape
// energy stops as escaping; every flight stops after 100,000 s.

#include "ascent/flights/flugbahn_hilfen.hpp"
#include "core/messwerte.hpp"

struct WurfEingabe {
    double Muendungsgeschwindigkeit = 0;  // m/s
    double Abschusswinkel = 0;            // degrees
    double GeschossMasse = 0;             // kg
    double Kaliber = 0;                   // diameter, m
    double CwWert = 0;
    double AbschussHoehe = 0;             // m
    double Referenzdistanz = 0;           // m along x
    int Diagrammart = -1;                 // chart 0..5; negative: no chart points
};

struct WurfErgebnis {
    double GipfelGeschwindigkeit = 0;
    double AuftreffGeschwindigkeit = 0;
    double Gipfelhoehe = 0;        // m
    double Reichweite = 0;         // m
    double GesamtFlugzeit = 0;     // s
    double GipfelZeit = 0;         // s
    double AuftreffVx = 0, AuftreffVy = 0;
    double Auftreffwinkel = 0;     // degrees
    double Auftreffenergie = 0;    // J
    double Druck = 0;              // energy per area / 10000
    double Muendungsenergie = 0;   // J
    double Durchschlag = 0;
    double NormGeschwindigkeit = 0, NormWinkel = 0, NormDurchschlag = 0, NormHoehe = 0, NormZeit = 0;
    flug::FlugEnde Ende = flug::FlugEnde::Gelandet;
};

// Sets the atmosphere selection to the Earth's, then flies. The chart
// points (cleared first) are kept at a bounded number, evenly thinned on a
// long flight.
void SchraegerWurfBahn(const WurfEingabe& e, TMesswerte& punkte, WurfErgebnis& r);
