#pragma once
// "Zeit auf Teilbahnen" (menu "Zeit in Teilumlaufbahn"): how long a body on
// an elliptic or hyperbolic orbit around the chosen central body needs from
// its periapsis to two distances, and the times between them, the apsides
// and the parts of the orbit above or below them; the second distance that
// lies a given time after the first ("ΔT"); a table over one distance; the
// orbit chart. Heights above the surface in the body's display unit; an
// apoapsis below 0 stands for a hyperbola.

#include <string>

#include "missions/transfers/bahnaenderung.hpp"

struct TeilbahnEingabe {
    double peristart = 200, apostart = 200;
    double position1 = 200, position2 = 200;
};

// Numbers, a hyperbola that is one (HyperbelPruefen).
Eingabefehler TeilbahnPruefen(const TeilbahnEingabe& e, const Bahnkoerper& k);
// "Berechnen" also needs both positions on the orbit: between periapsis and
// apoapsis, or at least the periapsis on a hyperbola.
Eingabefehler TeilbahnPositionenPruefen(const TeilbahnEingabe& e);
// Puts position 1 at the smaller of the two; true when they were exchanged.
bool TeilbahnOrdnen(TeilbahnEingabe& e);

// Period P (NaN for a hyperbola) and the times t1, t2 from periapsis to
// the two positions (s); a time is NaN for a position the orbit does not
// reach.
struct TeilbahnZeitwerte {
    double P = 0, t1 = 0, t2 = 0;
};
TeilbahnZeitwerte TeilbahnZeiten(const TeilbahnEingabe& e, const Bahnkoerper& k);

// "Berechnen": the rows of the times (a NaN time leaves its row out).
// `name` is the central body's name as the window shows it.
void TeilbahnBerechnen(const TeilbahnEingabe& e, const Bahnkoerper& k, const std::string& name,
                       erg::TErgebnisTabelle& tab);
// "Tabelle": position 1 (option 0) or 2 (option 1) over the range.
void TeilbahnTabelle(const TeilbahnEingabe& e, const Bahnkoerper& k, int option, double start, double ende,
                     double schritt, erg::TErgebnisTabelle& tab);
// "ΔT": the position (display unit) the body reaches `dt` seconds after
// position 1, to within 0.1 km, at most the apoapsis. Refuses a hyperbola.
double TeilbahnDeltaT(const TeilbahnEingabe& e, const Bahnkoerper& k, double dt);
// The orbit chart into the program's chart (drawn, with the body's disc).
void TeilbahnGrafik(const TeilbahnEingabe& e, const Bahnkoerper& k, const std::string& name);
