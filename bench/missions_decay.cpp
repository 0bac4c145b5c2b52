// Long runs of the orbit-decay window (SFU 150, Ap 15, 1 m^2, 100 kg): the
// day table from 1000 km down to 120 km (1.47e8 steps of 0.01 day), the
// equivalent-height table of the default grid around a reference of 600 km,
// and the table per revolution from 400 km (2.2e7 steps of 1 s). Times per
// step are reported as the counter "Schritt" beside the reference step
// BM_FreiflugSchritt measured in the same run.
//
// Targets on an 8-core machine: day table under 8 s, height table under
// 10 s, table per revolution under 3 s. BM_TagestabelleAnhalten: the stop
// command ends the day table from 1000 km within 0.2 s (counter Nachlauf_s).

#include <benchmark/benchmark.h>

#include <chrono>

#include "anhalten_messung.hpp"
#include "freiflug_referenz.hpp"
#include "missions/decay/hoehenaequivalent.hpp"
#include "missions/decay/zerfallsmodell.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_Tagestabelle1000km(benchmark::State& state)
{
    erg::TErgebnisTabelle tab;
    double tage = 0;
    for (auto _ : state) {
        tage = AbstiegUeberTage(&tab, 1000, 150, 1, 100, 15, 10, 120).Wert;
        benchmark::DoNotOptimize(tage);
    }
    state.counters["Tage"] = tage;
    state.counters["Schritt"] = pro_schritt(tage * 100);
}
BENCHMARK(BM_Tagestabelle1000km)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stop command 100 ms into the day table from 1000 km, given through the
// keep-alive callback as the window's stop button is: the time from the stop
// flag to the end of the run.
void BM_TagestabelleAnhalten(benchmark::State& state)
{
    erg::TErgebnisTabelle tab;
    double nachlauf = 0;
    for (auto _ : state)
        nachlauf = NachlaufNachAnhalten(
            [&] { benchmark::DoNotOptimize(AbstiegUeberTage(&tab, 1000, 150, 1, 100, 15, 10, 120).Wert); },
            std::chrono::milliseconds(100));
    state.counters["Nachlauf_s"] = nachlauf;
}
BENCHMARK(BM_TagestabelleAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Hoehentabelle600km(benchmark::State& state)
{
    HoehenaequivalentEingabe e;  // the default grid
    e.ReferenzHeight = 600;
    e.ReferenzSFU = 150;
    e.ReferenzAP = 15;
    e.Masse = 100;
    e.Oberflaeche = 1;
    erg::TErgebnisTabelle grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(HoehenaequivalentBerechnen(e, true, grid));
}
BENCHMARK(BM_Hoehentabelle600km)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Umlauftabelle400km(benchmark::State& state)
{
    erg::TErgebnisTabelle tab;
    double sekunden = 0;
    for (auto _ : state) {
        sekunden = AbstiegProUmlauf(tab, 400, 150, 1, 100, 15, 120).Wert;
        benchmark::DoNotOptimize(sekunden);
    }
    state.counters["Zeilen"] = tab.RowCount();
    state.counters["Schritt"] = pro_schritt(sekunden);
}
BENCHMARK(BM_Umlauftabelle400km)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
