#pragma once
// Run and keep-alive mechanism of every long computation of the program.
//
// Calculation code knows nothing of windows. A long run (an integrator, an
// optimiser, a sweep) calls KeepAlive() between its steps and polls the
// program-wide stop flag SimulationAbbruch. The user interface installs one
// callback with SetzeKeepAlive() that lets the window process its events;
// KeepAlive() calls it at most every ~50 ms of wall-clock time and looks at
// the clock only every few calls, so a hot loop pays about one decrement per
// call.
//
// A stop command (or closing the main window) sets SimulationAbbruch; the run
// sees it at its next step. LaufSperre keeps a second run from starting while
// one is running (for instance from an event processed inside the callback).

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

// Program-wide stop flag of the runs. The dialogs clear it before a run and set
// it from their stop commands; the runs poll it between steps.
inline std::atomic<bool> SimulationAbbruch{false};

// Clears the stop flag (before a run, and in tests).
inline void SimulationAbbruchZuruecksetzen() { SimulationAbbruch.store(false, std::memory_order_relaxed); }

// Sets the stop flag (stop command, closing the main window).
inline void SimulationAnhalten() { SimulationAbbruch.store(true, std::memory_order_relaxed); }

// True when the stop flag is set.
inline bool SimulationAbgebrochen() { return SimulationAbbruch.load(std::memory_order_relaxed); }

// Installs the program-wide keep-alive callback (an empty function removes it).
void SetzeKeepAlive(std::function<void()> callback);

// Smallest wall-clock time between two calls of the callback (default 50 ms).
// Tests may shorten it; 0 restores the default.
void SetzeKeepAliveIntervall(std::chrono::milliseconds intervall);

namespace keepalive_detail {
// Calls left until the clock is looked at again.
inline int countdown = 1;
void pruefe_uhr();
void neu_einmessen();
}  // namespace keepalive_detail

// Lets the user interface stay responsive: cheap; calls the callback at most
// every keep-alive interval. The callback is never entered twice at once.
inline void KeepAlive() {
    if (--keepalive_detail::countdown <= 0) keepalive_detail::pruefe_uhr();
}

// Calls the callback now, however short the time since its last call (not
// when it is running). For the end of a run's loop, before the work that
// follows it without keep-alive calls (fitting the table, drawing a chart):
// the window then waits for that work alone, not for the rest of an
// interval as well.
void KeepAliveJetzt();

// For the start of a run: the next KeepAlive() looks at the clock, and the
// number of calls between two clock readings is measured anew for this run's
// steps (a run with slow steps after one with fast steps must not inherit the
// long stride of the fast one).
inline void KeepAliveSofortPruefen() { keepalive_detail::neu_einmessen(); }

// Number of callback calls since the start of the program or the last reset
// (for tests and for a run that asks whether it has handed over control).
long long KeepAliveAufrufe();

// For tests: KeepAlive() counts every call and calls the callback at every
// `takt`-th of them (and at KeepAliveJetzt()), whatever the clock says; 0
// goes back to the clock. A test so sees what a run does between two turns
// of the window and after a stop command in steps, the same on any machine,
// however slow or loaded.
void SetzeKeepAliveTakt(int takt);

// The KeepAlive() calls since the takt was set (counted only while one is).
long long KeepAliveSchritte();

// For tests: the clock the keep-alive reads (an empty function: the steady
// clock again), so the clock's own rules can be shown without waiting.
void SetzeKeepAliveUhr(std::function<std::chrono::steady_clock::time_point()> uhr);

// Removes the callback and resets interval, takt, clock and counters (for
// tests).
void KeepAliveZuruecksetzen();

// Guard that admits one run at a time. Construct it at the start of a run;
// when another run is active, aktiv() is false and the caller refuses to start
// with the message LaufSperre::Meldung. Taking the lock clears the stop flag
// (a new run starts without the stop command of an earlier one). The lock is
// released by the destructor.
class LaufSperre {
public:
    LaufSperre();
    ~LaufSperre();
    LaufSperre(const LaufSperre&) = delete;
    LaufSperre& operator=(const LaufSperre&) = delete;

    bool aktiv() const { return aktiv_; }
    explicit operator bool() const { return aktiv_; }

    // True while any run holds the lock.
    static bool LaufAktiv();

    static constexpr const char* Meldung = "Es läuft bereits eine Berechnung. Bitte warten Sie, bis sie beendet ist.";

private:
    bool aktiv_ = false;
};
