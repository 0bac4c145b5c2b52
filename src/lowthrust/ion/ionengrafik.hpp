#pragma once
// The trajectory chart of the ion-drive simulation window: the powered and
// the coasting path, the start and end orbits, circles for the start,
// target and end distances, the central body and the logged intermediate
// orbits, each as the plot switches (charts/grafikauswahl.hpp) choose. All
// coordinates are centre distances in the display unit of the central body
// (divided by sim.Faktor). Builds the program-wide chart (xygrafik.hpp) in
// aspect mode 1; the window draws and shows it.

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "lowthrust/ion/ionensimulation.hpp"

// 360 points of the orbit (periapsis on the negative x axis, focus at the
// origin) divided by F; none for an open orbit.
TMesswerte BahnPunkteIonen(const TOrbitalelements& bahn, double F);
// 360 points of the circle of radius r (display unit) around the origin.
TMesswerte KreisPunkteIonen(double r);

// Builds the chart of the last run of `z` (powered path: z.AngetriebenerWeg;
// coast path: SondenBahnpunkte) with the window's fields `e` and the body
// `k`; returns the number of series.
int ZeichneIonenSimulation(const IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k);
