#pragma once
// Gives a command (a window's stop, its closing) in the middle of a run at a
// point of the run's own progress, not after some milliseconds, and counts
// what the run does after it.
//
// While the object lives, the window gets its turn at every `takt`-th
// KeepAlive() call (SetzeKeepAliveTakt), the same on any machine. Each turn
// handles the pending events; at the first turn in which `bereit` holds, the
// command runs and the KeepAlive() calls made so far are noted. Nachlauf()
// is then the number of KeepAlive() calls the run made after the command: a
// test of a prompt stop bounds it by what the code has left to do (the step
// in progress, the run's end work), however slow or loaded the machine.
//
// A run that ignores the stop is stopped again after `notbremse` further
// calls, so the test fails on its count instead of running for hours. When
// `bereit` has not held after several minutes the run hangs: the test fails
// and the command is given then.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <utility>

#include "core/keepalive.hpp"

class HaltImLauf {
public:
    HaltImLauf(std::function<bool()> bereit, std::function<void()> befehl, int takt = 61,
               long long notbremse = 1'000'000)
        : bereit_(std::move(bereit)), befehl_(std::move(befehl)), notbremse_(notbremse)
    {
        SetzeKeepAliveTakt(takt);
        SetzeKeepAlive([this] { zug(); });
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

private:
    void zug()
    {
        QCoreApplication::processEvents();
        if (bei_ >= 0) {
            if (KeepAliveSchritte() - bei_ > notbremse_)
                SimulationAnhalten();
            return;
        }
        const bool bereit = bereit_();
        if (!bereit && std::chrono::steady_clock::now() - anfang_ < kHaengt)
            return;
        if (!bereit)
            ADD_FAILURE() << "The run never reached the point of the command.";
        bei_ = KeepAliveSchritte();
        befehl_();
    }

    static constexpr std::chrono::minutes kHaengt{5};
    std::function<bool()> bereit_;
    std::function<void()> befehl_;
    long long notbremse_;
    long long bei_ = -1;
    std::chrono::steady_clock::time_point anfang_ = std::chrono::steady_clock::now();
};
