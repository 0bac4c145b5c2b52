#pragma once
// What the searches and sweeps of the ascent designer are built from: the
// eight optimisation criteria with the best-state snapshot, the payload
// correction after a run, the seventeen parameter setters with their
// backups and index check, and two helpers for chart series.
//
// The criteria judge the finished run in lauf.Aufstiegsergebnis (heights in
// km, rest mass after the payload correction) against the targets in
// lauf.Optimierung, which the search sets up before it starts. A criterion
// that returns true has recorded the run as the best state
// (BestZustandMerken: the Best values and WinkelprogrammBest).
//
// A sweep calls a setter with the sweep index (a stage or pitch-point number
// where it matters) and each value, then runs EinzelSimulation. Setters
// change the model or the context's pitch programme, nothing else.

#include "ascent/engine/aufstiegsmodell.hpp"
#include "core/messwerte.hpp"

// Records the current run as the best state.
void BestZustandMerken(TAufstiegslauf& lauf);

// Criteria: true when the current run is the new best state.
using TOptimierungskriterium = bool (*)(TAufstiegslauf& lauf);
// Perigee (apogee) above its target and the saddle height kept: payload
// variant compares the rest mass, closeness variant the distance to the
// target. Before a run meeting the targets is known, an infeasible run that
// keeps the saddle height wins by coming closer.
bool KriteriumPerigaeumNutzlast(TAufstiegslauf& lauf);
bool KriteriumPerigaeumNaehe(TAufstiegslauf& lauf);
bool KriteriumApogaeumNutzlast(TAufstiegslauf& lauf);
bool KriteriumApogaeumNaehe(TAufstiegslauf& lauf);
// Both apsides above their targets.
bool KriteriumApoPeriNutzlast(TAufstiegslauf& lauf);
bool KriteriumApoPeriNaehe(TAufstiegslauf& lauf);
// C3 above its target; only such runs can win.
bool KriteriumC3Nutzlast(TAufstiegslauf& lauf);
bool KriteriumC3Naehe(TAufstiegslauf& lauf);

// Payload correction after a run: the rest mass is lowered by the
// propellant the last stage needs for the transfer from the orbit reached
// to the target orbit (same inclination). True when applied; no change in
// C3 mode, without a last-stage impulse, for a transfer of 4000 m/s or more
// or one that is not a number.
bool NutzlastNachHohmann(const TAufstiegsmodell& m, TErgebnisRecord& ergebnis);
// The speed change (m/s) of that transfer: from the orbit `bahn` (heights
// in km, inclination in degrees) to the model's target orbit at the same
// inclination around the model's body.
double TransferZurZielbahn(const TAufstiegsmodell& m, const TOrbitalelements& bahn);

// A series of Index points, point i with X = row i's time and the row's
// colour; Y is left to the caller.
void ZeitreiheAusZeilen(const TAufstiegslauf& lauf, TMesswerte& reihe);
// The span of the row time axis of the last run: from row 0's time (the
// earliest ignition) to the time of row Index, the last row flown, the
// coasts included. Lines drawn over a run's time (the 1 g and saddle lines)
// span it. Both 0 for an empty table.
struct TZeitspanne {
    double von = 0.0, bis = 0.0;
};
TZeitspanne ZeilenZeitspanne(const TAufstiegslauf& lauf);
// X value of a chart point without value.
inline constexpr double UngueltigerPunkt = -2147483647.0;
// Drops the points whose X is UngueltigerPunkt, keeping the order.
void UngueltigePunkteEntfernen(TMesswerte& reihe);

// Parameter setters of the sweeps. A bad index (booster stage outside 1..6,
// coast insertion after a stage outside 0..5, a pitch point outside the
// programme) throws Rechenfehler and changes nothing; ParameterindexPruefen
// says so beforehand.
using TParametersetzer = void (*)(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void ZuendzeitSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);       // Zuendzeiten[index]
void FreiflugBeginnSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);  // coast start, s
void FreiflugEndeSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);    // coast end value
// A coast of `wert` s after stage index: ignition times and pitch programme
// from the backups, the stages index+1..6 later by `wert`, with
// ZeitpunkteAnpassen also the pitch points from the next ignition on.
void FreiflugphaseEinfuegen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void StartwinkelSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);      // points 0, 1
void StartwinkeldauerSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert); // time of point 1
void UmlenkwinkelSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);     // angle of point index+1
void UmlenkzeitpunktSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);  // time of point index+1
void StarthoeheSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void StartgeschwindigkeitSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void GeoBreiteSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void AzimutSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void PerigaeumSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void ApogaeumSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void SattelhoeheSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void UebergangsgeschwindigkeitSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
void NutzlastSetzen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);
// The preparation step of a sweep that needs none.
void KeineVorbereitung(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert);

// Empty when the setter accepts the index with the context's programme;
// else the German text.
Eingabefehler ParameterindexPruefen(TParametersetzer setzer, const TAufstiegslauf& lauf, int index);

// Backups before a sweep: the ignition times (booster sweep), and with them
// the pitch programme (coast insertion).
void ZuendzeitenSichern(const TAufstiegsmodell& m, TAufstiegslauf& lauf);
void ZuendzeitenUndWinkelprogrammSichern(const TAufstiegsmodell& m, TAufstiegslauf& lauf);
