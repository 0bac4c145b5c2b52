#pragma once
// "NEO Bahnänderung Reflexion": a change of a near-Earth object's
// reflectivity over part of its surface adds a small push of sunlight
// (4.6e-6 N/m^2 at 1 AU, falling with the square of the distance). Two copies
// of the object fly side by side, one with the push (StrahlungsdruckPropagieren
// of the simulation library); their distance is charted over time and the
// orbits before and after are tabulated.

#include <string>

#include "missions/neo/neo_objekt.hpp"

// The window's fields (named after its controls; the start values).
struct NeoReflexionEingabe {
    double Flaeche = 1e6;             // m^2
    double Reflexionsaenderung = 1;   // percent
    double Masse = 1e10;              // kg
    bool ZRichtung = false;           // the push only along z
    double Simdauer = 1000;           // days
    double Schrittweite = 1;          // s
};

// The pressure of sunlight at 1 AU, N/m^2.
inline constexpr double NeoLichtdruck = 4.6e-6;

// The fields the loading of an object sets: Masse := its mass, Flaeche :=
// its cross-section pi * Radius^2.
void NeoReflexionNachLaden(const Himmelskoerper& k, NeoReflexionEingabe& e);

// Checks the fields (an object loaded, numbers, a mass above 0, an area not
// negative); the step and the duration are checked by the run.
Eingabefehler NeoReflexionPruefen(const NeoObjekt& o, const NeoReflexionEingabe& e);

// The extra acceleration at 1 AU: change / 100 * area * 4.6e-6 / mass, m/s^2.
double NeoReflexionBeschleunigung(const NeoReflexionEingabe& e);

// One run: NeoVergleichslauf (body 1 without, body 2 with the push).
using NeoReflexionLauf = NeoVergleichslauf;

// "Berechnen": the run, the chart "Positionsdifferenz" and the comparison
// table. Returns the run and writes the notes into `hinweis`.
NeoReflexionLauf NeoReflexionBerechnen(const NeoObjekt& o, const NeoReflexionEingabe& e, erg::TErgebnisTabelle& tab,
                                       std::string& hinweis, NeoFortschritt* f = nullptr);
