#pragma once
// Output blocks that calculators of all subsystems write into a result
// table (usually ErgTab()) after SetGridHeader and before AdjustTableWidth:
// apsides and period of an orbit, distances and speed of a body, the results
// of a trajectory run, and the chart defaults of a new diagram.

#include "core/qivtypes.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Periapsis, apoapsis (heights above `Radius`, m), inclination and, for a
// closed orbit, the period. "Mill. km" when the periapsis lies more than
// 1e9 m from the centre, else "km".
void AddOrbitalElementsShort(erg::TErgebnisTabelle& grid, const TOrbitalelements& Bahn, double Radius);
void AddOrbitalElements(erg::TErgebnisTabelle& grid, const TOrbitalelements& Bahn, double Radius);

// Minimum, maximum and current distance and the current speed of a body.
void AddKoeperShort(erg::TErgebnisTabelle& grid, const Himmelskoerper& Koeper);

// The result rows of a trajectory simulation. `bis_zuendung`: the run ended
// with its burn, so its least distance is that of the path up to the burn
// (the burn's distance) and the speeds there those after the burn, and its
// change of speed in the sphere of influence reaches to the burn; the rows of
// the least distance, of the last fly-by and of that change say so.
void AddSimrecordShort(erg::TErgebnisTabelle& grid, const TSimType& SimRecord, bool bis_zuendung = false);

// The chart defaults of a new diagram (chart module).
void Grafikvorgaben(bool keepaspekt, bool rundenx);
