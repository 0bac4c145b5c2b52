#pragma once
// "Sonnensynchroner Orbit": the inclination of a sun-synchronous circular
// orbit around the Earth over its height, with its period and revolutions
// per day, as a table and a chart.
//
// The orbit's plane must turn with the Sun, ω = 1.99706e-7 rad/s, by the
// Earth's oblateness: cos i = -(a^3.5 √μ ω) / (1.5 K), a in km, with
// μ = 398600.44 km³/s² and K = J2 R² μ = 1.7555e10 km⁵/s². Above about
// 5970 km no inclination turns the plane fast enough: the inclination is
// NaN there. The period comes from the Earth object of the orbit classes.

#include "shell/ausgabe/ergebnistabelle.hpp"

// The three constants of the inclination.
inline constexpr double kSSOMu = 398600.44;     // km³/s²
inline constexpr double kSSOOmega = 1.99706e-7; // rad/s
inline constexpr double kSSOK = 1.7555e10;      // km⁵/s²

// Inclination (degrees) of the sun-synchronous orbit with the semi-major
// axis a (km); NaN when none exists.
double SonnensynchroneInklination(double a_km);

// The table over the heights h0, h0 + dh, ... up to h1 (km): "Bahnhöhe",
// "Bahnneigung", "Umlaufszeit", "Umläufe/Tag" into `tab`, and the chart
// "Sonnensynchroner Orbit" of the inclination over the height on the chart
// module's chart (reset first). Throws Rechenfehler for a range the loop
// cannot run or a negative height (nothing written then).
void SonnensynchronBerechnen(double h0, double h1, double dh, erg::TErgebnisTabelle& tab);
