#pragma once
// "Start von der Erde": the velocity a launch from the Earth into a given
// orbit requires (Hohmann transfer from a circular parking orbit plus the
// rotation term of the launch site) and the payload a chosen vehicle puts
// into that orbit, written row by row into a result table.

#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <string>

struct StartVonDerErdeEingabe {
    int Zorbel = 0;          // vehicle number in Zorbelliste (1-based); 0 = none chosen
    int Startgelaende = -1;  // row of the launch-site table; -1 = none chosen
    double Startorbit = 186;    // height of the circular parking orbit, km
    double Peri = 186;          // perigee height of the target orbit, km
    double Apo = 35887;         // apogee height of the target orbit, km
    double Inklination = 0;     // inclination of the target orbit, degrees
};

struct StartVonDerErdeErgebnis {
    double Geschw = 0;     // target velocity, m/s
    double Rotation = 0;   // rotation term, m/s
    bool MitNutzlast = false;
    double Nutzlast = 0;   // kg, as the payload routine returns it
    InputRec Transfer;
    OutputRec Ausgabe;
};

// Rotation term: with a site chosen and an inclination above its latitude
// the difference of the surface speeds at both, else the surface speed at
// the inclination.
double StartRotationsterm(int startgelaende, double inklination);

// Checks the inputs before anything is computed: not a number, an
// inclination above 180 degrees, a height below the surface, an apogee below
// the perigee. The German message and the field, or empty when usable.
Eingabefehler StartVonDerErdePruefen(const StartVonDerErdeEingabe& e);

// The computation of "Berechnen": clears `tab`, writes the rows and fits
// the columns. Throws ZorbelRechenfehler when the payload of the vehicle
// cannot be computed (the rows up to the target velocity are written), and
// "Gleitkommaüberlauf" when a speed or period of the orbits is not finite
// (then the table is left as it was).
StartVonDerErdeErgebnis StartVonDerErdeBerechnen(const StartVonDerErdeEingabe& e, erg::TErgebnisTabelle& tab);

// The two notes when the inclination field is left with a site chosen:
// above the site's highest inclination (an error) and below its lowest (an
// information, "\r" is a line break). Empty when it does not apply.
std::string InklinationZuGross(int startgelaende, double inklination);
std::string InklinationZuKlein(int startgelaende, double inklination);
