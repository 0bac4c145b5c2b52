#pragma once
// "Sonnensegel" (menu "Diagramme"): the lowest orbit height at which the air
// drag on a solar sail stays below the sail's light force, for the inputs
// of the orbit-decay window.

#include <string>

#include "missions/decay/bahnzerfall.hpp"

// Sets Segelkraft to the light force on the window's area (Oberflaeche * 5 /
// 10^6 / 2 N) and returns MinimaleSegelhoehe for Starthoehe, SFU,
// Oberflaeche, Masse, apflux, that force and the factor 1.17, in km. Throws
// Rechenfehler with the model's message when it finds no height (an area
// not above 0, a drag still larger at the model's height limit).
double Sonnensegelhoehe(const BahnzerfallEingabe& e);

// The height as the message shows it: plain decimal text ("639,1").
std::string SonnensegelText(double hoehe);
