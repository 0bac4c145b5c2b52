#pragma once
// The reference step of the benchmarks: a planar two-body coast of the
// simulation library, 100000 steps per iteration, reported per step as the
// counter "Schritt". Programs whose targets are stated as multiples of this
// step register it too, so both are measured in the same run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/simulation/simulation.hpp"

inline benchmark::Counter pro_schritt(double schritte) {
    return benchmark::Counter(schritte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void BM_FreiflugSchritt(benchmark::State& state) {
    constexpr int schritte = 100000;
    constexpr double GM_erde = 3.9858940576e14;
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
