#pragma once
// The reference of the benchmarks: a two-body coast run of 100000 steps of
// 1 s (bench_simulation). Programs whose runs depend on more than the
// processor (an external program, the windows) measure it in the same run,
// so their times can be judged against this machine's speed.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/simulation.hpp"

namespace referenz {

inline constexpr double GM_erde = 3.9858940576e14;

// A counter of seconds per step.
inline benchmark::Counter pro_schritt(double schritte)
{
    return benchmark::Counter(schritte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void BM_FreiflugSchritt(benchmark::State& state)
{
    constexpr int schritte = 100000;
    TSimType s;
    SimTypeVorbelegen(s);
    s.Masse = 5.9722e24;
    s.Step = 1;
    s.Maxzeit = schritte - 0.5;
    for (auto _ : state) {
        Himmelskoerper k;
        HimmelskoerperLeeren(k);
        k.Px = 7e6;
        k.vy = std::sqrt(GM_erde / 7e6);
        FreiflugSimulation(k, s);
        benchmark::DoNotOptimize(k.Px);
    }
    state.counters["Schritt"] = pro_schritt(schritte);
}

}  // namespace referenz
