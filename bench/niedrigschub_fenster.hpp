#pragma once
// What the benchmarks of the low-thrust windows share: the answers to their
// option and range dialogs, the measurement of one command with the chart
// windows freed between the iterations, the time a stopped run goes on, and
// the run setting that stops at the simulation time.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "common/modal_faenger.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "herzschlag.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"

// Answers the modal dialogs as the tests do, but looking every 2 ms.
template <class D>
void beim_naechsten_modalen(std::function<void(D*)> aktion)
{
    BeimNaechstenModalen<D>(std::move(aktion), 2);
}

// `befehl` under the heartbeat, `vorher` (answers to its dialogs) before
// each; the chart windows freed between the iterations.
inline void messen(benchmark::State& state, const std::function<void()>& vorher, const std::function<void()>& befehl)
{
    Herzschlag herz;
    for (auto _ : state) {
        if (vorher)
            vorher();
        herz.Start();
        befehl();
        herz.Stopp();
        state.PauseTiming();
        BildfensterAlleFreigeben();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    herz.Melden(state);
}

// How soon a window's stop command ends a long run: runs `befehl` (the
// window's start command) in each iteration, gives `anhalten` (a click on
// its stop command) at the first keep-alive turn 100 ms into the run, and
// reports as "Nachlauf_ms" the longest time from that click to the end of
// the command, the stopped run's report, tables and chart included.
inline void nachlauf_messen(benchmark::State& state, const std::function<void()>& befehl,
                            const std::function<void()>& anhalten)
{
    using Uhr = std::chrono::steady_clock;
    double groesste_ms = 0;
    for (auto _ : state) {
        const Uhr::time_point start = Uhr::now();
        Uhr::time_point angehalten{};
        SetzeKeepAlive([&] {
            QCoreApplication::processEvents();
            if (angehalten == Uhr::time_point{} && Uhr::now() - start > std::chrono::milliseconds(100)) {
                angehalten = Uhr::now();
                anhalten();
            }
        });
        befehl();
        const Uhr::time_point ende = Uhr::now();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        if (angehalten == Uhr::time_point{} || LetzterLauf().Grund != Laufende::Abbruch) {
            state.SkipWithError("Der Lauf wurde nicht angehalten.");
            break;
        }
        groesste_ms = std::max(groesste_ms, std::chrono::duration<double, std::milli>(ende - angehalten).count());
        state.PauseTiming();
        BildfensterAlleFreigeben();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["Nachlauf_ms"] = groesste_ms;
}

// The program's run settings with the stop item "Betrieb bis
// Simulationsdauer erreicht".
inline void nur_simulationsdauer()
{
    TIonentriebwerkSimSettingsForm* s = IonentriebwerkSimSettingsForm();
    RadioSetzen(s->Abbruchmode, ZielSimdauer);
    s->SimWerteSetzen();
}
