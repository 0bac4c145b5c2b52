#pragma once
// "Bahnberechnung" (menu "Bahnänderungen an beliebiger Position"): a speed
// change of given size at a given height of an orbit around the chosen
// central body, turned by an angle from the direction of motion (or only
// along the axis perpendicular to the reference plane), and the new orbit;
// tables over the angle, the speed change or the position; the chart of
// both orbits. Heights above the surface in the body's display unit (an
// apoapsis at or below 0 stands for a hyperbola), angles degrees, speeds
// m/s.

#include <string>

#include "missions/transfers/bahnaenderung.hpp"

struct BahnpunktImpulsEingabe {
    double peristart = 200, apostart = 35800;
    double Inklination = 50;       // degrees
    double Aenderungpos = 200;     // height of the burn point
    double dvchange = 100;         // m/s
    double Winkelaenderung = 50;   // degrees from the direction of motion
    bool NurZAenderung = false;    // "Nur Z-Änderung"
};

// Numbers, an orbit that is one (periapsis not above the apoapsis of an
// ellipse, HyperbelPruefen for an open one) and a burn point on it: between
// periapsis and apoapsis, on a hyperbola not below the periapsis.
Eingabefehler BahnpunktImpulsPruefen(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k);

// The start orbit, the flight time from periapsis to the burn point (s)
// and the new orbit (m, radians). A circular start orbit has the burn point
// at true anomaly 0, reached after 0 s.
struct BahnpunktImpuls {
    TOrbitalelements Start, Neu;
    double t = 0;
};
BahnpunktImpuls ImpulsAnBahnpunkt(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k);

// "Berechnen": the rows of both orbits with the burn; returns the result
// for the chart.
BahnpunktImpuls BahnpunktImpulsBerechnen(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k,
                                         erg::TErgebnisTabelle& tab);

// The tables: the varied quantity, its presets and texts. The positions
// run from the burn point to twice its height, on an ellipse no further
// than the apoapsis.
enum class ImpulsGroesse { Winkel, Dv, Position };
struct ImpulsTabellenvorgabe {
    double start = 0, ende = 0, intervall = 0;
    std::string Label, Einheit;
};
ImpulsTabellenvorgabe BahnpunktImpulsVorgabe(const BahnpunktImpulsEingabe& e, ImpulsGroesse g);
// One row per value; a burn point off the orbit leaves its row empty but
// for the value.
void BahnpunktImpulsTabelle(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k, ImpulsGroesse g, double start,
                            double ende, double intervall, erg::TErgebnisTabelle& tab);
// The chart of the old and the new orbit into the program's chart.
void BahnpunktImpulsGrafik(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k, const BahnpunktImpuls& r);
