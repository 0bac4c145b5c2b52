#pragma once
// "Stufenkonstruktion": the component masses of one stage from its
// propellant mass, engine thrust, the mass carried on top and five options,
// with the empirical stage mass model StufenstrukturBerechnen.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/model/raketengleichung.hpp"

struct StufenkonstruktionEingabe {
    double oberstufen = 0;   // payload and upper stages on top, kg
    double schub = 0;        // engine thrust, kN
    double treibstoff = 0;   // propellant, kg
    bool Getrenntetanks = false;
    bool Wasserstoff = false;
    bool Letztestufe = false;
    bool druckfoerderung = false;
    bool duese = false;      // extra long nozzle: only reported
};

// The German message and field of the first unusable input (a value below 0
// or not a number).
Eingabefehler StufenkonstruktionPruefen(const StufenkonstruktionEingabe& e);

// "Berechnen": clears `tab` and lists the given values and the model's
// masses. Throws Rechenfehler (nothing written) for refused inputs and for
// results that overflow.
Stufenstrukturtyp StufenkonstruktionBerechnen(const StufenkonstruktionEingabe& e, erg::TErgebnisTabelle& tab);
