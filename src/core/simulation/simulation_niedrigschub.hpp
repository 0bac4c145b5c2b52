#pragma once
// Low-thrust runs of the simulation library: the force models of ion drive
// and solar sail, the drag of the thermosphere, and the four fixed-step
// planar integrators that fly a probe under one central body at the origin
// with a small continuous thrust:
//
//  - IonenSpiralSimulation: a braking ion spiral around a planet,
//  - IonenantriebFlugSimulation: an ion flight with the thrust models below,
//  - SonnensegelFlugSimulation: a solar-sail flight (around the Sun, or
//    near the Earth with drag),
//  - NiedrigschubSimulation: raising or lowering an orbit with thrust arcs
//    at the apsides, or escaping with a target C3.
//
// The runs follow the rules of the library (simulation.hpp): their inputs
// are checked first (a refusal says why in LetzterLauf() and changes
// nothing), every step polls the stop flag and keeps the windows alive,
// the step count is capped, path points and logged orbits are bounded.
// Each step is semi-implicit Euler: velocity first, then the position with
// the new velocity; only x and y are used. The integrators never set or
// clear the stop flag. A step at zero speed has no direction of flight and
// gets no thrust (its thrust function is not called).
//
// SI units throughout, except where a routine names km.

#include "core/qivtypes.hpp"

// One astronomical unit of the power law and the sail pressure, m.
inline constexpr double NiedrigschubAE = 1.4959287e11;

// ---------------------------------------------------------------------------
// Power and thrust models of the ion drive

// Electric power (W) left for the engines at the distance r (m) from the
// Sun: a solar supply scales with (1 AU / r)^2, a constant one does not;
// then capped at Maxwatt, less the probe's own consumption.
double VerfuegbareLeistung(const TIonentriebwerksModul& modul, double r);

// A thrust function: books propellant, mass, operating time and the ageing
// of the supply into the record's engine module and returns the size of the
// thrust acceleration of the coming step (m/s^2, never negative). The
// integrator points it.
using TSchubFunktion = double (*)(Himmelskoerper& sonde, TSimType& sim);

// Solar supply: the power of VerfuegbareLeistung at sim.Currentdistance;
// whole engines, or any share down to 0.2 engines when the engine allows a
// reduced thrust.
double IonenschubSolar(Himmelskoerper& sonde, TSimType& sim);
// Constant supply: Stromversorgung less the own consumption, whole engines.
double IonenschubKonstant(Himmelskoerper& sonde, TSimType& sim);
// Near a planet with the Sun far away in +x: no thrust (and nothing booked)
// while the probe is in the planet's shadow (Px < 0, |Py| < sim.Radius);
// otherwise min(Stromversorgung, Maxwatt), whole engines.
double IonenschubSchatten(Himmelskoerper& sonde, TSimType& sim);
// No thrust; books nothing.
double IonenschubAus(Himmelskoerper& sonde, TSimType& sim);
// The spiral: every engine, no power check, no ageing of the supply; the
// result is twice the engines' acceleration.
double SpiralSchub(Himmelskoerper& sonde, TSimType& sim);

// ---------------------------------------------------------------------------
// Solar sail and drag

// Drag of the thermosphere (N) on the area A (m^2) at the height h (km) and
// the speed v (m/s), for the solar flux F (SFU) and the index Ap: rho v^2 A / 4
// with the density of ThermosphaerenDichte (core/thermosphaere.hpp).
double ThermosphaerenWiderstand(double h, double F, double A, double Ap, double v);

// The sail's acceleration at the distance r (m) from the centre: 8.9 uN/m^2
// times the reflectivity at 1 AU on the area over the sail mass, falling
// with 1/r^2; near the Earth (sim.Ionentriebwerk.BetriebBeiBerErde) the
// pressure at 1 AU less the drag at the height r - 6378.1 km and the speed
// sim.CurrentVelocity (it may become negative).
double SonnensegelBeschleunigung(const TSimType& sim, double r);

// ---------------------------------------------------------------------------
// Records of the low-thrust orbit change

// The engines of NiedrigschubSimulation.
struct TNiedrigschubTriebwerk {
    double Schub = 0.0;              // N per engine; negative for braking
    double SpezifischerImpuls = 0.0; // m/s
    double Durchsatz = 0.0;          // Schub / SpezifischerImpuls, kg/s per engine
    double Startmasse = 0.0;         // kg
    double Leermasse = 0.0;          // kg: the run ends below it
    double Masse = 0.0;              // current mass, kg
    int Anzahl = 0;                  // engines
};

// How NiedrigschubSimulation fires (heights above the surface, km).
struct TNiedrigschubBetrieb {
    double StartPeri = 0.0, StartApo = 0.0;
    double ZielPeri = 0.0, ZielApo = 0.0;
    double AbstandPeri = 0.0;  // half-width of the thrust window around the periapsis height
    double AbstandApo = 0.0;   // the same around the apoapsis height
    std::uint8_t Modus = 0;    // 0 near periapsis, 1 near apoapsis, 2 near both, 3+ always
    bool C3Modus = false;      // escape with the target C3 ZielC3
    bool UmlaufModus = false;  // the window's n-orbits mode (not read by the run)
    double ZielC3 = 0.0;       // km^2/s^2
};

// ---------------------------------------------------------------------------
// The integrators

// Braking spiral: SpiralSchub against the direction of flight. Continues
// the caller's Abbruchzeit. Goes on while the propellant is not negative,
// the probe's distance is below Maxentfernung and Abbruchzeit <= Maxzeit.
// A step that takes the probe below sim.Radius (when above 0) ends the run
// on the surface, as Oberflaechenstopp::AufDerOberflaeche does
// (Laufende::Aufschlag). At the end the probe's Currentdistance, Minimum
// and Maximum are heights in km above the probe's Radius (m), and the
// record's Currentdistance (m from the centre) and CurrentVelocity are
// those after the last step.
void IonenSpiralSimulation(Himmelskoerper& sonde, TSimType& sim);

// Ion flight with IonenschubSchatten (BetriebBeiBerErde), IonenschubSolar,
// or IonenschubKonstant for a constant supply, along the velocity turned by
// the thrust angle; thrust only in the allowed direction of motion and
// distance band. Ends by the time limit, a negative propellant, a mass that
// is no longer positive, or the stop condition of
// sim.Ionentriebwerk.Settings.Abbruchbedingung (apsides of Endbahn, which
// is refreshed at the waypoints). Mindist and Maxentfernung follow the
// probe's Minimum and Maximum. A step that takes the probe below sim.Radius
// (when above 0) ends the flight on the surface, as
// Oberflaechenstopp::AufDerOberflaeche ends a coast (Laufende::Aufschlag;
// Currentdistance and Mindist are then sim.Radius). The thrust and the stop
// tests take the speed before each step's move; at the end the record's
// Currentdistance and CurrentVelocity are those after the last step (also
// in the sail flight).
void IonenantriebFlugSimulation(Himmelskoerper& sonde, TSimType& sim);

// Solar-sail flight with SonnensegelBeschleunigung, along the velocity
// turned by the thrust angle, under the same direction and distance rules
// and stop conditions (escape: the osculating orbit is open; no C3 test).
// A sail mass that is not above 0 is refused. Mindist and Maxentfernung
// receive the least and greatest distance of the flight, the start
// included; MindistV, Reisedauerplanet and MindVFlucht the speed, the time
// and the escape speed less that speed at the least distance. A flight
// that comes below sim.Radius (when above 0) ends on the surface, as the ion
// flight does (Laufende::Aufschlag).
void SonnensegelFlugSimulation(Himmelskoerper& sonde, TSimType& sim);

// Low-thrust orbit change around sim.Masse (sim.Radius in m, sim.Faktor m
// per km; the probe's Radius holds the body radius in km). Continues the
// caller's Abbruchzeit; appends a logged orbit to Zwischenbahnenliste about
// once per orbit (with sim.Wegepunkte), never empties it. Goes on while the
// target is not met, Abbruchzeit <= Maxzeit, the mass is at least Leermasse,
// the distance at most 1e9 m and the apsides of the current orbit are
// numbers (a radial or exactly parabolic state ends the run with a note in
// LetzterLauf()). Result: the last answer of the target test (true also when
// the stop command ended the run; false after apsides that are no numbers).
// The thrust windows take the distance and speed before each step's move; at
// the end the record's Currentdistance and CurrentVelocity are those after
// the last step.
bool NiedrigschubSimulation(TNiedrigschubTriebwerk& triebwerk, TNiedrigschubBetrieb& betrieb,
                            Himmelskoerper& sonde, TSimType& sim);
