// The swing-by window's runs: the Jupiter fly-by (150 -> 778,34 Mill. km,
// 42000 m/s, offset 3 million km, until the probe leaves the sphere of
// influence) with its report, goal under 0.2 s; the eleven-value offset
// table with every path in the chart, goal under 3 s; and how long a table
// goes on after "Abbrechen" (the stop flag set from the keep-alive, as the
// window's menu does), counter "Nachlauf_ms", goal under 200 ms. Targets were
// measured on the 8-core machine; BM_FreiflugSchritt is the reference step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "charts/xygrafik.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "freiflug_referenz.hpp"
#include "missions/swingby/swingby.hpp"
#include "missions/swingby/swingby_tabellen.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

SwingbyEingabe jupiter()
{
    SwingbyEingabe e;
    e.winkelkorrektur = 3000000;
    e.Abbruchkriterium = VerlasseEinflussphaere;
    return e;
}

SwingbyParameter elf_offsets()
{
    SwingbyParameter p;
    p.XAchse = 0;
    p.start = -2000000;
    p.ende = 3000000;
    p.intervall = 500000;
    p.Liste[0] = p.Liste[1] = p.Liste[2] = true;
    return p;
}

void BM_JupiterVorbeiflug(benchmark::State& state)
{
    TSwingby s;
    erg::TErgebnisTabelle t;
    for (auto _ : state) {
        s.SimulationVorbereiten(jupiter(), dVWerte);
        s.SwingbyRechnen(false, &t);
        if (!s.Erfolgreich())
            state.SkipWithError("kein Vorbeiflug");
    }
}
BENCHMARK(BM_JupiterVorbeiflug)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TabelleElfWerte(benchmark::State& state)
{
    TSwingby s;
    erg::TErgebnisTabelle t;
    for (auto _ : state) {
        GrafikModulZuruecksetzen();
        const SwingbySchleife l = SwingbyTabelle(s, jupiter(), dVWerte, elf_offsets(), t, {});
        if (l.Laeufe != 11)
            state.SkipWithError("nicht elf Werte");
    }
}
BENCHMARK(BM_TabelleElfWerte)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TabelleAbbrechen(benchmark::State& state)
{
    using Uhr = std::chrono::steady_clock;
    TSwingby s;
    erg::TErgebnisTabelle t;
    double nachlauf_ms = 0;
    for (auto _ : state) {
        SimulationAbbruchZuruecksetzen();
        const Uhr::time_point start = Uhr::now();
        Uhr::time_point gestoppt{};
        // "Abbrechen" 50 ms into the table.
        SetzeKeepAlive([&] {
            if (!SimulationAbgebrochen() && Uhr::now() - start > std::chrono::milliseconds(50)) {
                gestoppt = Uhr::now();
                SimulationAnhalten();
            }
        });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(5));
        SwingbyTabelle(s, jupiter(), dVWerte, elf_offsets(), t, {});
        if (gestoppt != Uhr::time_point{})
            nachlauf_ms = std::max(nachlauf_ms, std::chrono::duration<double, std::milli>(Uhr::now() - gestoppt).count());
        else
            state.SkipWithError("nicht angehalten");
    }
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    state.counters["Nachlauf_ms"] = nachlauf_ms;
}
BENCHMARK(BM_TabelleAbbrechen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
