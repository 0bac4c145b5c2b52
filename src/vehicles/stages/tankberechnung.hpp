#pragma once
// "Tankberechnungen": one propellant tank (sphere or cylinder with two caps)
// from its diameter, cylinder length, cap height, burst pressure, wall
// allowance, contents and material; lists dimensions, volumes, surfaces and
// masses in a result table. The model is tankmodell.hpp.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/stages/tankmodell.hpp"

struct TankEingabe {
    double Durchmesser = 1000;   // mm
    double Laenge = 3000;        // cylinder length, mm
    double Tankabschluss = 4;    // cap height = diameter / Tankabschluss
    bool KugeltankCheckBox = false;
    double Berstdruck = 6.0;     // bar
    double Zuschlag = 0.1;       // wall allowance, mm
    double Dichte = 1.141;       // contents, kg/l
    double Zugfestigkeit = 520;  // N/mm²
    int Treibstoff = 0;          // row of kTankInhalte ("LOX"); only its name is used
    int WerkstoffCombo = 0;      // row of kTankWerkstoffe ("Edelstahl"); its density is used
};

// The German message and field of the first unusable input; a sphere does
// not look at the cylinder length and the cap divisor.
Eingabefehler TankPruefen(const TankEingabe& e);

// The tank record the dialog's fields describe (lengths in m, never integral).
TTankInputRec TankAusEingabe(const TankEingabe& e);

// "Berechnen": clears `tab`, writes the rows and fits the columns. Returns
// the results with masses in kg. Throws Rechenfehler (nothing written) for
// inputs the check refuses and for results that overflow.
TankErgebnis TankTabelleBerechnen(const TankEingabe& e, erg::TErgebnisTabelle& tab);
