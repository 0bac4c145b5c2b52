#pragma once
// "Orbitänderungen" of the menu item "Einen Bahnpunkt ändern": one burn
// keeps an apsis of the start orbit and moves the opposite one to a new
// height, optionally turning the plane in the same burn
// (Tsonne::EinBahnpunktaendern); a table over a start value and the
// chart of the two orbits.

#include "missions/transfers/bahnaenderung.hpp"

// The window's fields (display units; inclinations in degrees).
struct EinImpulsEingabe {
    double peristart = 200;  // the apsis at which the burn is made
    double apostart = 200;   // the opposite apsis of the start orbit
    double periende = 200;   // the new height of the opposite apsis
    double inklstart = 29, inklend = 29;
};

// Checks the fields: numbers within the input limits.
Eingabefehler EinImpulsPruefen(const EinImpulsEingabe& e);

// The input record: start orbit {peristart, apostart}, changed orbit
// {peristart, periende} (km).
InputRec EinImpulsInput(const EinImpulsEingabe& e, const Bahnkoerper& k);

// "Berechnen": the burn and its rows. `ein` comes back with each orbit's
// apsides ordered (for the chart); returns the speed change (m/s).
double EinImpulsBerechnen(const EinImpulsEingabe& e, const Bahnkoerper& k, erg::TErgebnisTabelle& tab,
                          InputRec& ein);

// "Tabelle": one row per value of the varied start value (0 periapsis,
// 1 apoapsis, 2 inclination; heights in km as entered). The one input
// record goes from row to row, so the ordering of the apsides carries
// over: each row starts from the previous row's ordered values.
void EinImpulsTabelle(const EinImpulsEingabe& e, const Bahnkoerper& k, int option, double start, double ende,
                      double schritt, erg::TErgebnisTabelle& tab);

// The chart: start and changed orbit around the body.
void EinImpulsGrafik(const InputRec& ein, const Bahnkoerper& k);
