#pragma once
// How long a window freezes during a command, as the user feels it: a
// heartbeat timer ticks every 2 ms in the event loop while the command runs.
// The window can react only where a tick gets through, so the longest time
// between two ticks (from the start to the first tick and from the last tick
// to the end of the command included) is the longest freeze. A run that keeps
// its window alive shows gaps of about the keep-alive interval; a stretch
// after the run's last keep-alive (fitting a table, drawing a chart) shows as
// what it costs.
//
//     Herzschlag herz;
//     for (auto _ : state) {
//         herz.Start();
//         fenster->Berechnen->click();
//         herz.Stopp();
//     }
//     herz.Melden(state);  // counter "Freeze_ms": the longest gap of all iterations
//
// or, for one command per iteration and nothing between, UnterHerzschlag.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

class Herzschlag {
public:
    explicit Herzschlag(int takt_ms = 2)
    {
        takt_.setInterval(takt_ms);
        takt_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&takt_, &QTimer::timeout, &takt_, [this] { schlag(); });
    }

    // Right before the command.
    void Start()
    {
        uhr_.start();
        letzter_ns_ = 0;
        takt_.start();
    }

    // Right after the command: the stretch since the last tick counts too,
    // and so does the work the command left queued in the event loop (the
    // table's refresh on a zero-delay timer, the first paint and fit of a
    // chart window): the loop runs on until the heartbeat has ticked
    // undisturbed for kRuheMs.
    void Stopp()
    {
        schlag();
        QElapsedTimer ruhe, gesamt;
        ruhe.start();
        gesamt.start();
        qint64 letzter = letzter_ns_;
        while (ruhe.elapsed() < kRuheMs && gesamt.elapsed() < kNachlaufMaxMs) {
            // Sleeps until an event comes: the heartbeat's own tick at the
            // latest. (The form with a time limit ignores the wait flag and
            // polls without a pause; the spinning thread's own preemptions
            // then showed as freezes.)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (letzter_ns_ != letzter) {
                // A tick got through after a gap longer than two beats: work
                // ran in between, wait for quiet anew.
                if (letzter_ns_ - letzter > 2 * takt_.interval() * 1000000LL)
                    ruhe.restart();
                letzter = letzter_ns_;
            }
        }
        takt_.stop();
    }

    // The longest gap of all commands measured so far, in milliseconds.
    double LaengsteLueckeMs() const { return static_cast<double>(laengste_ns_) / 1e6; }

    void Melden(benchmark::State& state) const { state.counters["Freeze_ms"] = LaengsteLueckeMs(); }

private:
    static constexpr qint64 kRuheMs = 50;
    static constexpr qint64 kNachlaufMaxMs = 3000;

    void schlag()
    {
        const qint64 jetzt = uhr_.nsecsElapsed();
        laengste_ns_ = std::max(laengste_ns_, jetzt - letzter_ns_);
        letzter_ns_ = jetzt;
    }

    QTimer takt_;
    QElapsedTimer uhr_;
    qint64 letzter_ns_ = 0;
    qint64 laengste_ns_ = 0;
};

// Runs `befehl` once per iteration under the heartbeat and sets the counter
// "Freeze_ms".
template <class F>
void UnterHerzschlag(benchmark::State& state, F&& befehl)
{
    Herzschlag herz;
    for (auto _ : state) {
        herz.Start();
        befehl();
        herz.Stopp();
    }
    herz.Melden(state);
}
