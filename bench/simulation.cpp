// Hot paths of the simulation library: a two-body coast step, an n-body step
// of 10 bodies, a whole orbit-decay run. Times per step are reported as the
// counter "Schritt" (seconds per step).

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/simulation/simulation.hpp"
#include "freiflug_referenz.hpp"
#include "nkoerper_referenz.hpp"

namespace {

constexpr double GM_erde = 3.9858940576e14;

BENCHMARK(BM_FreiflugSchritt);

BENCHMARK(BM_NKoerperSchritt10);

void BM_Bahnzerfall(benchmark::State& state) {
    // From 350 km to 300 km, A/m = 0.1 m^2/kg, steps of 5 s.
    const double r0 = 6378100 + 350000;
    long long schritte = 0;
    for (auto _ : state) {
        TSimType s;
        SimTypeVorbelegen(s);
        s.Step = 5;
        s.Wegepunkteintervall = 1000;
        s.Mindist = 6378100 + 300000;
        s.Maxzeit = 2147483647;
        Himmelskoerper k;
        HimmelskoerperLeeren(k);
        k.Px = r0;
        k.vy = std::sqrt(GM_erde / r0);
        BahnzerfallSimulation(k, s, 150, 10, 100, 15);
        schritte = LetzterLauf().Schritte;
        benchmark::DoNotOptimize(k.Px);
    }
    state.counters["Schritte"] = static_cast<double>(schritte);
    state.counters["Schritt"] = pro_schritt(static_cast<double>(schritte));
}
BENCHMARK(BM_Bahnzerfall)->Unit(benchmark::kMillisecond);

}  // namespace
