#pragma once
// Orbit outlines as chart series and the standard orbit charts
// (planetocentric and heliocentric simulation charts, transfer charts).
// They build the program-wide chart (xygrafik.hpp); the caller shows it,
// usually with BildfensterNeu or in a plot window of its own.
//
// A scale divides every coordinate; series colours are $BBGGRR values.

#include <string>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"

// The semi-minor axis b = sqrt(a p) of an orbit of semi-major axis a and
// semi-latus rectum p (TOrbitalelements::KleineHalbachse holds p despite
// its name); NaN for an open orbit (a or p negative) or a value that is no
// number. Every orbit outline takes its y half-axis from here.
double HalbeNebenachse(double a, double p);
double HalbeNebenachse(const TOrbitalelements& bahn);

// 361 points of the orbit ellipse for i = 0..360 degrees (note the order:
// scale before X offset; both are doubles, so a swap compiles silently):
// X = SinGrad(i) * Halbachse / scale - x_offset, Y = CosGrad(i) * b / scale
// with b = HalbeNebenachse(bahn). An open orbit gives no points.
void BahnEllipsePunkte(const TOrbitalelements& bahn, TMesswerte& serie, double scale, double x_offset);

// 360 points of the orbit ellipse with one focus at the origin and the
// periapsis on the negative x axis: x = sin t * a/s + (a - Peri)/s,
// y = cos t * b/s (b = HalbeNebenachse), t = i degrees taken in single
// precision; i = 0 is the top, the points run clockwise. Colour 0. An open
// orbit gives no points.
void Ellipsenpunkte(const TOrbitalelements& bahn, TMesswerte& serie, double scale);
// 360 points of the circle of `radius` around the origin (same order).
void Kreispunkte(TMesswerte& serie, double radius, double scale);

// The orbit around the Sun point by point, true anomaly -179 .. 180 degrees
// (-179 .. 90 for an open orbit, apo < 0): undefined points and points
// farther from the Sun than `maxdist` are left out, the others divided by
// `scale`. At most 361 points.
void HelioBahnPunkte(const TOrbitalelements& bahn, TMesswerte& serie, double scale, double maxdist);

// 360 points of the conic r = |a (1 - e^2) / (1 + e cos v)| for v = -1 .. 358
// degrees, focus at the origin, divided by `scale`.
void KegelschnittPunkte(TMesswerte& serie, double a, double e, double scale);

void AddHelioBahnSerie(const TOrbitalelements& bahn, const std::string& name, int farbe, double scale,
                       double maxdist);
void AddKegelschnittSerie(const std::string& name, int farbe, double a, double e, double scale);
// The same with semi-major axis and eccentricity of an orbit.
void AddKegelschnittSerie(const TOrbitalelements& bahn, const std::string& name, int farbe, double scale);
void AddKreisbahnSerie(const std::string& name, int farbe, double radius, double scale);

// Paints a disc of radius / scale around the origin onto the drawn chart
// (chords of GrafikLinie at t = 0, 0.18, 0.36, ... rad while t <= 180).
void ZeichnePlanetenscheibe(const std::string& name, int farbe, double radius, double scale);

// Planetocentric chart of a run: the planet's moons within range, the probe's
// paths ("Weg Sonde", "Weg Sonde 2" when `weg2` is another series with more
// than 2 points) and the planet's disc. `distanz` in m; paths in km.
void ZeichnePlanetozentrischeSimulation(int planet, const TOrbitalelements& bahn, const TMesswerte& weg1,
                                        double distanz, const TMesswerte& weg2 = TMesswerte{});

// The same chart around a moon (row of the moon table): the paths and the
// moon's disc.
void ZeichneMondzentrischeSimulation(int mond, const TOrbitalelements& bahn, const TMesswerte& weg1,
                                     double distanz, const TMesswerte& weg2 = TMesswerte{});

// Heliocentric chart of a swing-by or capture run; the plot-options file
// says which parts are drawn (the switches are loaded from it first).
// `nach_swingby_name` is the legend of the orbit after the fly-by (a run
// that ended with its burn names the orbit after the burn).
void ZeichneHeliozentrischeSimulation(const TOrbitalelements& ohne_swingby, const TOrbitalelements& mit_manoever,
                                      const TOrbitalelements& nach_swingby, int planet, double zielabstand,
                                      const std::string& nach_swingby_name = "Bahn nach Swingby");

// Transfer chart: start, transfer and end orbit around the chosen central body,
// with its moons or planets within range and its disc.
void ZeichneTransferbahnen(const TOrbitalelements& start, const TOrbitalelements& transfer,
                           const TOrbitalelements& ende, const TCalcRecord& zentralkoerper);
// The same with start and end orbit only, in display units of the body.
void ZeichneTransferbahnenSkaliert(const TOrbitalelements& start, const TOrbitalelements& ende,
                                   const TCalcRecord& zentralkoerper);
void ZeichneTransferbahnenSkaliert(const TOrbitalelements& start, const TOrbitalelements& transfer,
                                   const TOrbitalelements& ende, const TCalcRecord& zentralkoerper);

// An orbit of semi-major axis a, eccentricity e and longitude of perihelion
// (degrees) in the plane, as the charts build them from the body tables.
TOrbitalelements bahn_aus_tabelle(double a, double e, double perihel_grad = 0.0);
