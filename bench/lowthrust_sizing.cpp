// The ion-drive sizing calculators: the two-dimensional table of the
// optimum-specific-impulse finder (16 x 16 cells, each a sweep of 501
// exhaust velocities whose propellant descent is searched by bisection) for
// a 10 000 kg system, and each of the fifteen chart modes over a typical
// range. Targets: the table within 2 s, any mode within 0,1 s, judged
// against the reference step BM_FreiflugSchritt measured in the same run.

#include <benchmark/benchmark.h>

#include "freiflug_referenz.hpp"
#include "lowthrust/sizing/impulsfinder.hpp"
#include "lowthrust/sizing/ionendiagramm.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_ImpulsfinderZweidimensional(benchmark::State& state)
{
    ImpulsfinderEingabe e;
    e.GesamtmasseEdit = 20000;
    e.TreibstoffStromversorgung = 10000;
    e.StromversrogungEdit = 100;
    e.WirkungsgradEdit = 0.65;
    e.StartImpulsEdit = 10000;
    e.EndImpulsEdit = 60000;
    e.TankanteilEdit = 0.1;
    e.DauerEdit = 300;
    e.GewichtSchub = 25;
    erg::TErgebnisTabelle tab;
    for (auto _ : state)
        benchmark::DoNotOptimize(ImpulsfinderZweidimensional(e, true, tab));
    state.counters["Zellen"] = (tab.RowCount() - 1) * (tab.ColCount() - 1);
}
BENCHMARK(BM_ImpulsfinderZweidimensional)->Unit(benchmark::kMillisecond);

void BM_IonendiagrammModus(benchmark::State& state)
{
    struct Bereich {
        double start, ende;
    };
    // The typical ranges of the modes (the design values, 0,2 N per engine).
    static constexpr Bereich bereiche[kIonendiagrammModi] = {
        {10000, 100000}, {10000, 100000}, {10000, 100000}, {10, 1000},   {10, 1000},
        {10, 1000},      {1000, 4000},    {1000, 4000},    {1000, 4000}, {1, 100},
        {1, 100},        {1, 100},        {50, 500},       {50, 500},    {50, 500}};
    const int modus = static_cast<int>(state.range(0));
    IonendiagrammEingabe e;
    e.schub = 0.2;
    e.Modus = modus;
    e.StartTabelle = bereiche[modus].start;
    e.EndTabelle = bereiche[modus].ende;
    if (modus == 6)
        e.reisedauer = 20;
    erg::TErgebnisTabelle tab;
    ChartDaten chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(IonendiagrammErstellen(e, tab, chart));
    state.counters["Punkte"] = static_cast<double>(chart.serien.at(0).punkte.size());
}
BENCHMARK(BM_IonendiagrammModus)->DenseRange(0, kIonendiagrammModi - 1)->Unit(benchmark::kMillisecond);

}  // namespace
