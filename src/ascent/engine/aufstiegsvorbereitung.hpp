#pragma once
// Set-up of an ascent run: the pitch programme and its rate check, the row
// table with masses, thrusts, areas and colours, the acceleration limit,
// the result record's settings, the event list, and the usual sequences of
// a run (AufstiegRechnen, StufenbahnRechnen, EinzelSimulation).
//
// The order of a run is: Zeitschritt (or a step of the caller's choice),
// AufstiegsdatenFuellen, SimulationVorbereiten, then an engine
// (aufstiegssim.hpp). AufstiegsdatenFuellen clears the whole result record,
// so SimulationVorbereiten must come after it.
//
// The model is never changed by a run: a stage throttled by MaxG burns
// longer in the run's rows (lauf.Zeitplan) while the model keeps the
// entered times, so every run of the same model gives the same rows.
//
// Typical uses, all without a window:
//  - the designer's recompute: WinkelprogrammAufbauen, WinkelrateZulaessig
//    (refuse with the designer's message when it fails), StufenbahnRechnen
//    for k = 1 .. Stufenzahl - 1 (read each stage's results from
//    lauf.Aufstiegsergebnis after the call), then AufstiegRechnen with
//    Zeitschritt(m) into the program-wide context Aufstiegslauf;
//  - a search or sweep: one LaufSperre around the whole loop (the runs inside
//    take none), the criteria or setters of aufstiegskriterien.hpp, one
//    EinzelSimulation per trial (a search that changes only the pitch
//    programme passes one TZeilenvorlage to all its trials, so the rows are
//    filled once); after each trial lauf.Ende.Grund == Laufende::Abbruch (or
//    SimulationAbgebrochen()) says the user stopped it;
//  - a continuation after a run (re-ignition sweep): copy the context,
//    FreiflugBisRestarthoehe / AntriebBisPerigaeum on the copy's record, then
//    ErgebnisUmrechnen.
// Every call may throw Rechenfehler with the German text for the user.

#include <cstddef>

#include "ascent/engine/aufstiegsmodell.hpp"

// Builds the pitch programme: the start angle at 0 s and held until
// VorgabeStartwinkelkonstant, then each pitch point with a time above 0
// that is later than every point before it, then a closing point with the
// last angle at the time mark Zeitmarke.
void WinkelprogrammAufbauen(const TAufstiegsmodell& m, TUmlenkVorgabe& programm);

// True when no two consecutive points of the programme turn faster than
// 1.2 degrees per second (always true with the option NoRolllimit);
// otherwise false and `index` names the first point of the offending pair.
bool WinkelrateZulaessig(const TAufstiegsmodell& m, const TUmlenkVorgabe& programm, int& index);

// Latest burnout (ignition + burn time, as the rows follow them) of the
// stages 1..n with full mass above 0; 0 when there is none.
double LetzterBrennschluss(const TAufstiegsmodell& m, const TStufenzeitplan& plan, int n);

// Sizes and fills the row table of a run with step dt, in which the thrust
// of the stages 1..n counts (n = Stufenzahl for a whole run, smaller for the
// per-stage runs), and clears the result record. Row j belongs to the time
// t0 + j * dt, t0 the earliest ignition. A stage's mass and side area are
// carried up to its burnout (ignition + burn time), its thrust from
// ignition until its propellant is used up (ignition + Brenndauer,
// aufstiegsmodell.hpp, at most the burnout), over which time its
// propellant is used up row by row; no row takes a stage below its dry
// mass. In a per-stage run the rows after the burnout of each of the next
// two stages with full mass carry the dry mass and area of the stage with
// full mass below it (empty stages count as absent); a stage gone by the
// last burnout of the stages 1..n changes no row, so the rows in which the
// stages 1..n burn carry the masses of the full run.
// With MaxG > 0, rows whose vacuum thrust would accelerate the vehicle by
// more than MaxG have thrust and propellant flow lowered by the same factor;
// such a stage burns until its propellant is gone, and a stage whose
// ignition is not before the entered burnout of a stage keeps its distance
// to that burnout (the latest of them); stages burning side by side keep
// their times (lauf.Zeitplan). Times, masses, thrust windows, areas,
// colours, the row count and the burnout and ignition events follow these
// times.
// Throws Rechenfehler when the model is refused (AufstiegsmodellPruefen),
// dt is not a number above 0, n lies outside 1..Stufenzahl, no stage burns
// for a step (empty table), the table would exceed MaxAufstiegszeilen rows
// (the message names the rows it would need), or a row's mass is not above
// 0 (the field: the dry mass a per-stage run carries, else Vollmasse1).
void AufstiegsdatenFuellen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, int n, double dt);

// The first row j of a table of n rows with step dt whose time j * dt (from
// row 0, as the pitch programme counts) is not before t; n when every row
// lies before t, so the result always indexes a row or marks the end.
std::size_t ErsteZeileAb(double t, double dt, std::size_t n);

// Writes the pitch angles into the rows, the start state into row 0, the
// settings of the result record (body, targets, stop mode, heights, g0) and
// the event list; makes the model's atmosphere the selected one. False when
// the row table is empty (nothing done). Throws Rechenfehler for a pitch
// point that is not a finite number.
bool SimulationVorbereiten(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm,
                           TVergleichsArt modus);

// The main run: rows of all stages with step dt, prepared with the model's
// OptModus, flown by the engine the model's Einfach chooses. Returns the
// engine's result. The programme becomes lauf.Winkelprogramm. No payload
// correction (the designer's result table subtracts the transfer itself).
bool AufstiegRechnen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm, double dt);

// The per-stage run of stage k (1 <= k < Stufenzahl): rows in which only
// stages 1..k burn, stop mode 0, the site's surface speed as in the main run,
// flown by the short run of the chosen engine. False when nothing ran: an
// empty stage k (full mass 0) has no run, and the context is left as it was.
bool StufenbahnRechnen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm, int k,
                       double dt);

// One complete run as the searches and sweeps make it: step by Zeitschritt,
// the main run, then the payload correction NutzlastNachHohmann. Returns the
// engine's result (false when the set-up found no rows).
bool EinzelSimulation(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm);

// The filled rows of one model, kept for runs that differ only in their
// pitch programme (the trials of a pitch-programme search): the masses,
// thrusts, areas, colours and times of the rows do not depend on it. Only
// EinzelSimulation(m, lauf, programm, vorlage) fills and reads it.
struct TZeilenvorlage {
    bool Gefuellt = false;
    double difft = 0.0;
    TAufstiegssimRecord Zeile0;          // row 0 as filled
    TErgebnisRecord Aufstiegsergebnis;   // the record as filled
    TStufenzeitplan Zeitplan;
    // The columns of rows 1.. that a run may change (coast shifts, fairing
    // jettison) as filled.
    struct Eingabe {
        double t, Masse, Flaecheseite;
    };
    std::vector<Eingabe> Eingaben;
    // Rows after this one hold no state of a run (as filled).
    std::size_t Beschrieben = 0;
};

// EinzelSimulation with the rows of `vorlage`: the first call fills the
// rows and keeps what runs change; later calls put that back instead of
// filling the rows again (the state columns of the rows a run flies are
// written by the run). Every call with one `vorlage` must pass the same model
// and run context, and nothing else may run in that context between the
// calls; the rows and the record are then those of EinzelSimulation.
bool EinzelSimulation(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm,
                      TZeilenvorlage& vorlage);
