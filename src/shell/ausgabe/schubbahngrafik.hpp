#pragma once
// The trajectory chart of a low-thrust simulation window (ion drive, solar
// sail): the powered and the coasting path, the start and end orbits,
// circles for the start, target and end distances, the central body and the
// logged intermediate orbits, each as the plot switches
// (charts/grafikauswahl.hpp) choose. All coordinates are centre distances in
// the display unit of the central body (metres divided by F). Builds the
// program-wide chart (xygrafik.hpp) in aspect mode 1.

#include <string>

#include "core/messwerte.hpp"
#include "core/simulation/simulation.hpp"

// What the windows' charts differ in.
struct SchubbahnRahmen {
    std::string Titel;
    double F = 1;                       // metres per display unit
    double R = 0;                       // radius of the central body, m
    double Startentfernung = 0;         // from the surface, display unit
    double Zielentfernung = 0;          // from the surface, display unit
    bool Koerperradius = false;         // the body's circle (not for the sun; only for R > 0)
    bool WegNurMitWegepunkten = false;  // the powered path only under ZeichneWegepunkte
};

// The display unit of F metres per unit, as the central-body choice names
// it ("km", "Mill. km", "AE"; "m" for 1; "" for any other factor). Both axes
// of the chart carry it, and so do the distances of the sweep charts.
std::string SchubbahnEinheit(double F);

// The chart of the run `sim` with its powered path `angetrieben` (metres)
// and the coast path SondenBahnpunkte; returns the number of series.
int SchubbahnGrafik(const TSimType& sim, const TMesswerte& angetrieben, const SchubbahnRahmen& r);
