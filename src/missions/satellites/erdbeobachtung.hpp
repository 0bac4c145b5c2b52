#pragma once
// "Erdbeobachtung" (menu "Breite eines Streifens"): a camera on a circular
// orbit around a planet or moon. The width of the imaged strip, the pixel
// resolution in its middle and at its edge, the period and revolutions, the
// shift of the ground track, the time to cover the globe, the pixel
// exposure rate and the time a ground station sees the satellite above
// elevations of 5 to 85 degrees.

#include <optional>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The form's inputs (named after its controls; the start values).
struct ErdbeobachtungEingabe {
    double Hoehe = 700;              // orbit height, km
    double Brennweite = 1000;        // focal length, mm
    double sensor = 50;              // sensor diameter, mm
    double Pixels = 10000;           // pixels across the sensor
    double Umlaufe = 14;             // revolutions per day ("Höhe berechnen")
    double Durchmesser = 12742;      // body diameter, km
    double Rotationsdauer = 86164.1; // s
    double Masse = 5.976e24;         // kg
};

// Checks of "Berechnen": height, focal length, sensor, pixels, diameter
// and mass greater than 0, the rotation period not negative (0: none given).
Eingabefehler ErdbeobachtungPruefen(const ErdbeobachtungEingabe& e);
// Checks of "Höhe berechnen": revolutions, rotation period, diameter and mass.
Eingabefehler HoehePruefen(const ErdbeobachtungEingabe& e);

// The ground arc (km) under a nadir angle x (rad) from the height `hoehe`
// above a body of the diameter (km); none when x reaches beyond the horizon.
std::optional<double> Bodenbogen(double x, double hoehe, double durchmesser);

// The time (s) a station sees a satellite on a circular orbit of the
// height (km) and period T (s) above the elevation (degrees): the law of
// sines gives the nadir angle eta = asin(R cos e / (R + h)), the Earth
// central angle 90 - e - eta, and the pass takes twice that angle of the
// orbit.
double Kontaktdauer(double elevation_grad, double hoehe, double radius, double T);

// "Berechnen": the rows (without a rotation period, 0, one revolution per
// rotation and no rows of the track's movement and global cover). Throws Rechenfehler "Winkel zu groß für diesen
// Abstand!" when the half field of view reaches beyond the horizon.
void ErdbeobachtungBerechnen(const ErdbeobachtungEingabe& e, erg::TErgebnisTabelle& tab);

// "Höhe berechnen": the height (km) of the circular orbit with the period
// Rotationsdauer / Umlaufe.
double ErdbeobachtungHoehe(const ErdbeobachtungEingabe& e);
