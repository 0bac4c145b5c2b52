#pragma once
// Starting the external program FCEA2 and waiting for it (Qt side of
// fcea.hpp).
//
// The program runs as a process of its own, without a shell, in its folder,
// with "junk" as its standard input and its output discarded. The wait is
// event-driven: the windows stay responsive, and the stop flag
// (SimulationAbbruch: closing the dialog, the stop command) or the time
// limit kill the process, which is then reaped (no zombie is left). One
// exchange runs at a time; the dialogs take the run lock (LaufSperre) around
// their runs, since they all share the exchange files.

#include <chrono>
#include <optional>

#include "vehicles/model/fcea.hpp"

// How a run of FCEA2 ended.
enum class FCEA2Ende {
    Fertig,       // exit status 0: "temp.plt" holds its result, if any
    Gescheitert,  // another exit status, or killed by a signal: whatever
                  // "temp.plt" holds does not count
    Gestoppt,     // the stop flag ended the wait (the process is killed)
};

// Runs FCEA2 on the current "temp.inp": writes "junk", deletes "temp.plt",
// starts the program and returns when it has ended. Throws Rechenfehler when
// "junk" cannot be written, the program cannot be started, "temp.plt" cannot
// be deleted, or the time limit passed.
FCEA2Ende FCEA2Ausfuehren();

// Time limit of one run (30 s); tests shorten it. 0 restores the default.
void SetzeFCEA2Zeitlimit(std::chrono::milliseconds limit);

// One operating point through the program: check (a refused point throws
// its message), input file, run, result. Empty when the program failed or
// gave no usable result, or the stop flag ended the wait. Throws
// Rechenfehler for the failures of FCEA2Ausfuehren and when the program is
// missing.
std::optional<CEAErgebnis> CEAPunktRechnen(const CEABetriebspunkt& p);

class QComboBox;
class QWidget;

// A drop-down list of the oxidisers (or of the fuels) in table order, so an
// item's index is the table index; it starts with no entry chosen.
QComboBox* TreibstoffListe(QWidget* eltern, const char* name, bool oxidatoren);

// Number of program starts since the program start (for tests and the
// benchmarks).
long long FCEA2Starts();
