#pragma once
// The burn that a trajectory window may fire near its target body: one
// program-wide record dVWerte, written only from the values of the burn
// dialog (DVWerteSetzen), read by the swing-by, hyperbola and insertion
// windows. Every instance of the dialog writes the same record, so the burn
// entered in one window is the burn of all.
//
// The record keeps the distance as entered (km); each window converts it
// into its own distance (DVFuerVorbeiflug for the fly-by runs).

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"

// The fields of the burn dialog.
struct TDVEingabe {
    bool dvaktiv = false;     // "ΔV-Änderung beim Planeten?"
    double distanz = 150000;  // km from the body at which the burn is fired
    double aederung = -1000;  // m/s; negative brakes
    double Winkel = 180;      // degrees, used with the fourth direction
    // Direction, the index of TSchubvektorEinschwenken; a value outside the
    // four directions counts as the first ("Paralell zur Raumsonde").
    int bahnvwahl = 0;
};

// The program's burn record.
inline TDVRecord dVWerte;

// Checks the dialog's numbers (finite values).
Eingabefehler DVEingabePruefen(const TDVEingabe& e);

// Copies the dialog's values into dVWerte (Aernderungerfolgt false).
void DVWerteSetzen(const TDVEingabe& e);

// The burn as a fly-by run takes it: a copy of `dv` whose distance (km
// above the body) becomes the distance from the body's centre in m.
TDVRecord DVFuerVorbeiflug(const TDVRecord& dv, double radius_m);

// Empties dVWerte (tests).
inline void DVWerteZuruecksetzen() { dVWerte = TDVRecord{}; }
