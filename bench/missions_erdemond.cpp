// "Erde → Mond" and its transfer-cost neighbours: the Moon offset for the
// wanted closest approach ("Zieldistanz") at the window's defaults (1-s
// steps, at most 11 passes of runs up to 400000 km), goal below 1 s; the
// pair search of "GTO mit hohem Perigäum" at its design inputs (335 × 1780
// orbit pairs), goal below 1 s; and how long a 20-value table of 4-day runs
// takes to end after the stop command, goal at most 0.2 s (measured from
// the command to the return, as manual time). The reference coast step
// BM_FreiflugSchritt is measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "freiflug_referenz.hpp"
#include "missions/earth_moon/erde_mond.hpp"
#include "missions/transfer_costs/gto_hohes_perigaeum.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_ErdeMondZieldistanz(benchmark::State& state)
{
    ErdeMondEingabe e;
    e.Simtyp = 0;
    int durchgaenge = 0;
    for (auto _ : state) {
        SimulationAbbruchZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        ErdeMondZustand z;
        const OffsetErgebnis r = OffsetIteration(e, z, e.Monddistanz, e.Zieldistanz);
        if (!r.Gefunden)
            state.SkipWithError("kein Offset gefunden");
        durchgaenge = r.Durchgaenge;
        benchmark::DoNotOptimize(r.Offset);
    }
    state.counters["Durchgaenge"] = durchgaenge;
}
BENCHMARK(BM_ErdeMondZieldistanz)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_GtoHohesPerigaeumSuche(benchmark::State& state)
{
    GtoHochEingabe e;
    for (auto _ : state) {
        SimulationAbbruchZuruecksetzen();
        const GtoSuche s = GtoSuchen(e);
        if (!s.Gefunden)
            state.SkipWithError("kein Paar gefunden");
        benchmark::DoNotOptimize(s.dv1);
    }
}
BENCHMARK(BM_GtoHohesPerigaeumSuche)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The stop command given from the keep-alive 50 ms into the table, as the
// window's "Abbrechen" comes through the event loop.
void BM_ErdeMondTabelleAbbrechen(benchmark::State& state)
{
    using Uhr = std::chrono::steady_clock;
    ErdeMondEingabe e;
    e.Simtyp = 1;
    ErdeMondTabellenwahl w;
    w.Parameter = 2;  // the offset, 0 .. 19000 km: 20 values
    w.Ausgaben = std::vector<bool>(ErdeMondAusgaben().size(), true);
    w.Startwert = 0;
    w.Endwert = 19000;
    w.stepwert = 1000;
    erg::TErgebnisTabelle tab;
    Uhr::time_point beginn, halt;
    bool angehalten = false;
    SetzeKeepAliveIntervall(std::chrono::milliseconds(5));
    SetzeKeepAlive([&] {
        if (!angehalten && Uhr::now() - beginn > std::chrono::milliseconds(50)) {
            halt = Uhr::now();
            angehalten = true;
            SimulationAnhalten();
        }
    });
    int zeilen = 0;
    for (auto _ : state) {
        SimulationAbbruchZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        ErdeMondZustand z;
        angehalten = false;
        beginn = Uhr::now();
        ErdeMondTabelle(e, z, w, tab);
        const auto ende = Uhr::now();
        if (!angehalten) {
            state.SkipWithError("die Tabelle endete vor dem Abbruch");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(ende - halt).count());
        zeilen = tab.RowCount() - 1;
    }
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    state.counters["Zeilen"] = zeilen;
}
BENCHMARK(BM_ErdeMondTabelleAbbrechen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
