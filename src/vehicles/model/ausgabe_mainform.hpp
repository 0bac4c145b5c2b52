#pragma once
// The stage table of a launch vehicle in a result table (a new table).

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/model/zorbel_daten.hpp"

// Stage rows (masses, impulse, structure factor, velocity gain V[i-1]) and
// three spanning rows: lift-off mass, payload, payload share of the stages'
// full masses.
void AusgabeMainform(erg::TErgebnisTabelle& grid, const Zorbelntyp& Zorbel, const Stufengeschwindigkeittyp& V);
