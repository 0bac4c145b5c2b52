// The ascent designer's "Neuberechnen" without a window, against the unit of
// the designer's searches, EinzelSimulation of the same vehicle:
//  - BM_DesignerNeuberechnen: per-stage runs of stages 1 and 1-2, the main
//    run, the result rows, the event table, the pitch fields and the
//    reserve label of a three-stage vehicle;
//  - BM_DesignerEinzelSimulation: EinzelSimulation of the same model;
//  - BM_DesignerVerhaeltnis: both alternately in one benchmark; its counter
//    "Verhaeltnis" is Neuberechnen / (stage count x EinzelSimulation) in
//    thread CPU time (the target is at most 1.3).
// range(0): 0 engine Einfach, 1 second engine. CPU time, median of 5.

#include <benchmark/benchmark.h>


#include "designer_bindung.hpp"

namespace {

// A designer bound to the benchmark vehicle; one Neuberechnen made, so the
// context has its size.
struct Designerlauf : DesignerBindung {
    explicit Designerlauf(const benchmark::State& state)
    {
        binden(state);
        neuberechnen();
        einzel_vorbereiten();
    }
    void neuberechnen()
    {
        // Every run starts from the vehicle's own fields (a run writes the
        // target speed and the pitch fields back).
        d.Felder.Geschw = 50000;
        const TDurchfuehrung r = d.NeuberechnenClick(true);
        benchmark::DoNotOptimize(r.ok);
    }
};


void BM_DesignerNeuberechnen(benchmark::State& state)
{
    Designerlauf z(state);
    for (auto _ : state)
        z.neuberechnen();
    if (z.lauf.Aufstiegsergebnis.Index != static_cast<int>(z.lauf.Aufstiegsdaten.size()) - 1)
        state.SkipWithError("the benchmark ascent did not fly all rows");
}

void BM_DesignerEinzelSimulation(benchmark::State& state)
{
    Designerlauf z(state);
    EinzelSimulationMessen(state, z);
}

void BM_DesignerVerhaeltnis(benchmark::State& state)
{
    Designerlauf z(state);
    double neu = 0, einzel = 0;
    for (auto _ : state) {
        double t0 = cpu_sekunden();
        z.neuberechnen();
        const double t1 = cpu_sekunden();
        EinzelSimulation(z.m, z.einzel, z.p);
        benchmark::DoNotOptimize(z.einzel.Aufstiegsergebnis.Restmasse);
        neu += t1 - t0;
        einzel += cpu_sekunden() - t1;
    }
    state.counters["Verhaeltnis"] = neu / (z.m.Stufenzahl * einzel);
}


}  // namespace

BENCHMARK(BM_DesignerNeuberechnen)->Apply(median5);
BENCHMARK(BM_DesignerEinzelSimulation)->Apply(median5);
BENCHMARK(BM_DesignerVerhaeltnis)->Apply(median5);
