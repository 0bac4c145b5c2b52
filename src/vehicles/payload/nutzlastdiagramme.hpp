#pragma once
// "Nutzlast über Geschwindigkeit" and "Nutzlast über Orbithöhe": the payload
// of chosen vehicles over a range of target velocities or of circular orbit
// heights, one chart series per vehicle.
//
// Over the velocity v a vehicle needs v plus its losses; over the height h it
// needs the speed of the circular orbit at 186 km plus the two burns of the
// Hohmann transfer from there to h (Earth object of the orbit classes), plus
// its losses. The payload is that of the rocket equation with the vehicle's
// fairing; a vehicle's series ends before its first payload that is not
// above 0, so a vehicle that reaches no payload has an empty series.

#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "vehicles/model/zorbel_daten.hpp"

enum class NutzlastdiagrammArt { Geschwindigkeit, Orbithoehe };

// One vehicle's series: its name and the points (velocity in m/s or height
// in km, payload in kg).
struct NutzlastSerie {
    std::string Name;
    TMesswerte Punkte;
};

// The velocity (m/s) the rocket equation must give for the circular orbit of
// height h (km): the circular speed at 186 km plus the Hohmann transfer
// from 186 km to h, without losses.
double OrbitGeschwindigkeit(double h);

// Every vehicle's series over start, start + schritt, ... up to ende, all
// computed before anything is drawn. Throws Rechenfehler for a range the
// loop cannot run, a negative height, a failing evaluation (its message
// names the vehicle) or the stop command.
std::vector<NutzlastSerie> NutzlastdiagrammBerechnen(NutzlastdiagrammArt art, const std::vector<Zorbelntyp>& zorbeln,
                                                     double start, double ende, double schritt);

// The chart on the chart module's chart (reset first): the k-th series in
// Serienfarben[k mod 16] with the vehicle's name, the titles of the kind,
// the legend below the plot for fewer than 5 series, else beside it.
void NutzlastdiagrammGrafik(NutzlastdiagrammArt art, std::vector<NutzlastSerie>& serien);
