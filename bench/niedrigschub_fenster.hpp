#pragma once
// What the benchmarks of the low-thrust windows share: the answers to their
// option and range dialogs, the measurement of one command with the chart
// windows freed between the iterations, and the run setting that stops at
// the simulation time.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "common/modal_faenger.hpp"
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

// The program's run settings with the stop item "Betrieb bis
// Simulationsdauer erreicht".
inline void nur_simulationsdauer()
{
    TIonentriebwerkSimSettingsForm* s = IonentriebwerkSimSettingsForm();
    RadioSetzen(s->Abbruchmode, ZielSimdauer);
    s->SimWerteSetzen();
}
