#pragma once
// A stop command given during a run at a point of the run's own counting,
// and what the run does after it, the same on any machine: the keep-alive
// comes every `takt` KeepAlive() calls (not by the clock); in each of these
// turns the window handles its events, then `stoppen` is asked with the
// turn's number (1, 2, ...). It looks at the window, gives the stop as the
// user would (a button, a key) and returns true, or returns false to wait
// for a later turn. The KeepAlive() calls the run makes after that turn are
// counted: a test bounds them by what the code does after a stop (the step
// under way, the run's end work) instead of by milliseconds.
#include <QCoreApplication>

#include <functional>
#include <utility>

#include "core/keepalive.hpp"

class LaufStopp {
public:
    LaufStopp(int takt, std::function<bool(int runde)> stoppen) : stoppen_(std::move(stoppen))
    {
        SetzeKeepAliveTakt(takt);
        SetzeKeepAlive([this] {
            QCoreApplication::processEvents();
            ++runden_;
            if (!Gegeben() && stoppen_(runden_))
                bei_ = KeepAliveSchritte();
        });
    }
    // The keep-alive goes back to handling the events by the clock.
    ~LaufStopp()
    {
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveTakt(0);
    }
    LaufStopp(const LaufStopp&) = delete;
    LaufStopp& operator=(const LaufStopp&) = delete;

    // Whether the stop has been given.
    bool Gegeben() const { return bei_ >= 0; }
    // The KeepAlive() calls since the turn that gave the stop.
    long long Danach() const { return KeepAliveSchritte() - bei_; }
    // The turns so far.
    int Runden() const { return runden_; }

private:
    std::function<bool(int)> stoppen_;
    int runden_ = 0;
    long long bei_ = -1;
};
