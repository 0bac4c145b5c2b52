// The main window's longest computation: the Earth-Mars distance statistics
// in simulation mode, a three-body run of 15.84 million 30-s steps (goal
// below 2.5 s on the 8-core machine), and how soon the stop command ends it
// (goal within 0.2 s): BM_MarsAnhalten sets the stop flag from the
// keep-alive callback 100 ms into the run and reports the time from there
// to the end of the run as "Anhalten_ms". The time per step is the counter
// "Schritt", beside the reference step BM_FreiflugSchritt of the same run.

#include <benchmark/benchmark.h>

#include <chrono>

#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "freiflug_referenz.hpp"
#include "missions/planets/planetenabstand.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_MarsSimulation(benchmark::State& state)
{
    const AbstandParameter& mars = AbstandParameterVon(AbstandPlanet::Mars);
    erg::TErgebnisTabelle tab;
    for (auto _ : state) {
        SimulationAbbruchZuruecksetzen();
        const AbstandErgebnis r = AbstandSimulation(AbstandPlanet::Mars, tab);
        if (!r.Hinweis.empty())
            state.SkipWithError(r.Hinweis.c_str());
        benchmark::DoNotOptimize(r.Tage.data());
    }
    state.counters["Schritt"] = pro_schritt(mars.Maxzeit / mars.Step);
}
BENCHMARK(BM_MarsSimulation)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_MarsAnhalten(benchmark::State& state)
{
    using Uhr = std::chrono::steady_clock;
    erg::TErgebnisTabelle tab;
    double summe_ms = 0, groesste_ms = 0;
    for (auto _ : state) {
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        const Uhr::time_point start = Uhr::now();
        Uhr::time_point angehalten{};
        SetzeKeepAlive([&] {
            if (angehalten == Uhr::time_point{} && Uhr::now() - start > std::chrono::milliseconds(100)) {
                angehalten = Uhr::now();
                SimulationAnhalten();
            }
        });
        AbstandSimulation(AbstandPlanet::Mars, tab);
        const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - angehalten).count();
        if (LetzterLauf().Grund != Laufende::Abbruch)
            state.SkipWithError("nicht angehalten");
        summe_ms += ms;
        if (ms > groesste_ms)
            groesste_ms = ms;
    }
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    state.counters["Anhalten_ms"] = summe_ms / static_cast<double>(state.iterations());
    state.counters["Anhalten_max_ms"] = groesste_ms;
}
BENCHMARK(BM_MarsAnhalten)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
