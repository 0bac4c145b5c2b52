#pragma once
// "NEO Bahnänderung Ionentriebwerk": an ion drive on a near-Earth object
// pushes it straight away from the Sun for a while, with fixed electric power
// or with solar power falling with the square of the distance, only outside
// a band of distances. Two copies of the object fly side by side, one with
// and one without the drive (IonenantriebPropagieren of the simulation
// library); their distance is charted over time and the orbits before and
// after are tabulated. "Solar / nicht solar" compares both kinds of power.

#include <string>

#include "missions/neo/neo_objekt.hpp"

// The window's fields (named after its controls; the start values).
struct NeoIonenEingabe {
    double Masse = 1e10;          // kg of the object (the drive pushes this mass)
    double Spezimpuls = 45000;    // exhaust velocity, m/s
    double Treibstoff = 5000;     // kg
    double Leistung = 1000;       // kW
    double Wirkungsgrad = 60;     // percent
    bool SolarEcheck = false;     // solar power
    double Simdauer = 1000;       // days
    double Schrittweite = 1;      // s
    double Distanz1 = 1000;       // millions of km: the drive works below this distance
    double Distanz2 = 1;          // millions of km: the drive works above this distance
};

// The fields the loading of an object sets: Masse := its mass, Distanz1 :=
// its aphelion, Distanz2 := its perihelion (millions of km), so that the
// drive works everywhere on the orbit.
void NeoIonenNachLaden(const Himmelskoerper& k, NeoIonenEingabe& e);

// Checks the fields (an object loaded, numbers, a mass and a specific
// impulse above 0, propellant, power and efficiency not negative); the step
// and the duration are checked by the run.
Eingabefehler NeoIonenPruefen(const NeoObjekt& o, const NeoIonenEingabe& e);

// Thrust F = 2 * eta * P / v_e (N) and propellant flow F / v_e (kg/s).
double NeoIonenSchub(const NeoIonenEingabe& e);
double NeoIonenVerbrauch(const NeoIonenEingabe& e);

// The run settings of the fields, with solar or fixed power.
TSimType NeoIonenEinstellungen(const NeoIonenEingabe& e, bool solar);

// One run of the drive: NeoVergleichslauf (body 1 without, body 2 with it).
using NeoIonenLauf = NeoVergleichslauf;

// "Berechnen": the powered run, then both bodies coast on to the end of the
// duration (the coasting samples in green); the chart "Positionsdifferenz"
// and the report. Returns the run and writes the notes into `hinweis`.
NeoIonenLauf NeoIonenBerechnen(const NeoObjekt& o, const NeoIonenEingabe& e, erg::TErgebnisTabelle& tab,
                               std::string& hinweis, NeoFortschritt* f = nullptr);
// "Solar / nicht solar": a run with fixed, then one with solar power, both
// series in one chart and both reports one below the other.
void NeoIonenSolarVergleich(const NeoObjekt& o, const NeoIonenEingabe& e, erg::TErgebnisTabelle& tab,
                            std::string& hinweis, NeoFortschritt* f = nullptr);
// The report rows of a run (NEOIonenTabelle), below the header; the caller
// fits the table.
void NeoIonenTabelle(const NeoIonenLauf& l, const NeoIonenEingabe& e, erg::TErgebnisTabelle& tab);
