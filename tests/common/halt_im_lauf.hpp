#pragma once
// Gives a command (a window's stop, a key, its closing) in the middle of a
// run at a point of the run's own progress, not after some milliseconds,
// and counts what the run does after it.
//
// While the object lives, the window gets its turn at every `takt`-th
// KeepAlive() call (SetzeKeepAliveTakt), the same on any machine. Each turn
// handles the pending events, then asks whether to give the command now:
// either `bereit` is asked and `befehl` given at the first turn in which it
// holds, or `stoppen` is asked with the turn's number (1, 2, ...), gives the
// command itself as the user would and says so by returning true. The
// KeepAlive() calls made until then are noted; Nachlauf() is the number of
// KeepAlive() calls the run made after the command: a test of a prompt stop
// bounds it by what the code has left to do (the step in progress, the run's
// end work), however slow or loaded the machine.
//
// A run that ignores the stop is stopped again after `notbremse` further
// calls, so the test fails on its count instead of running for hours. When
// no command was given after kHaengtNachMs the run hangs: the test fails
// and the run is stopped (`befehl` is given then).

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <utility>

#include "common/bis_es_kommt.hpp"
#include "core/keepalive.hpp"

class HaltImLauf {
public:
    HaltImLauf(int takt, std::function<bool(int runde)> stoppen, long long notbremse = 1'000'000)
        : stoppen_(std::move(stoppen)), notbremse_(notbremse)
    {
        SetzeKeepAliveTakt(takt);
        SetzeKeepAlive([this] { zug(); });
    }
    HaltImLauf(std::function<bool()> bereit, std::function<void()> befehl, int takt = 61,
               long long notbremse = 1'000'000)
        : HaltImLauf(
              takt,
              [bereit = std::move(bereit), befehl](int) {
                  if (!bereit())
                      return false;
                  befehl();
                  return true;
              },
              notbremse)
    {
        befehl_ = std::move(befehl);
    }
    // The command at the run's first turn.
    explicit HaltImLauf(std::function<void()> befehl, int takt = 61)
        : HaltImLauf([] { return true; }, std::move(befehl), takt)
    {
    }
    // The keep-alive of the window tests again: events at every turn, by the
    // clock.
    ~HaltImLauf()
    {
        SetzeKeepAliveTakt(0);
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
    }
    HaltImLauf(const HaltImLauf&) = delete;
    HaltImLauf& operator=(const HaltImLauf&) = delete;

    // Whether the command was given.
    bool Gegeben() const { return bei_ >= 0; }
    // KeepAlive() calls of the run before the command (-1: none given).
    long long Bei() const { return bei_; }
    // KeepAlive() calls of the run after the command.
    long long Nachlauf() const { return Gegeben() ? KeepAliveSchritte() - bei_ : 0; }
    // The turns so far.
    int Runden() const { return runden_; }

private:
    void zug()
    {
        QCoreApplication::processEvents();
        ++runden_;
        if (bei_ >= 0) {
            if (KeepAliveSchritte() - bei_ > notbremse_)
                SimulationAnhalten();
            return;
        }
        if (stoppen_(runden_)) {
            bei_ = KeepAliveSchritte();
            return;
        }
        if (std::chrono::steady_clock::now() - anfang_ < kHaengt || haengt_)
            return;
        haengt_ = true;
        ADD_FAILURE() << "The run never reached the point of the command.";
        bei_ = KeepAliveSchritte();
        if (befehl_)
            befehl_();
        SimulationAnhalten();
    }

    static constexpr std::chrono::milliseconds kHaengt{kHaengtNachMs};
    std::function<bool(int)> stoppen_;
    std::function<void()> befehl_;
    long long notbremse_;
    long long bei_ = -1;
    int runden_ = 0;
    bool haengt_ = false;
    std::chrono::steady_clock::time_point anfang_ = std::chrono::steady_clock::now();
};
