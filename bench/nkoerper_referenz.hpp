#pragma once
// The n-body step of the benchmarks: 10 bodies (a Sun at rest and nine
// planets of 1e24..9e24 kg on circles of 5e10..4.5e11 m, slightly out of
// the plane), 10000 steps of 3600 s per iteration, reported per step as the
// counter "Schritt". Programs whose targets are stated as multiples of this
// step use the same bodies and register it too, so both are measured in the
// same run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/simulation/simulation.hpp"
#include "freiflug_referenz.hpp"

inline constexpr int kNKoerperSchritte = 10000;

// The 10 bodies at the start.
inline Koerperarray NKoerper10Start() {
    Koerperarray start(10);
    for (int i = 0; i < 10; ++i) {
        HimmelskoerperLeeren(start[i]);
        if (i == 0) {
            start[i].Masse = 1.98892e30;
            continue;
        }
        const double r = 5e10 * i, phi = i * 0.7;
        const double v = std::sqrt(6.67408e-11 * 1.98892e30 / r);
        start[i].Masse = 1e24 * i;
        start[i].Radius = 1e6;
        start[i].Px = r * std::cos(phi);
        start[i].Py = r * std::sin(phi);
        start[i].Pz = 1e8 * i;
        start[i].vx = -v * std::sin(phi);
        start[i].vy = v * std::cos(phi);
    }
    return start;
}

// The run settings: steps of 3600 s, body 0 central, body 3 observed, the
// time limit just past `schritte` steps.
inline TSimType NKoerper10Sim(int schritte = kNKoerperSchritte) {
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = 3600;
    s.Maxzeit = (schritte - 0.5) * 3600;
    s.IndexBody = 0;
    s.Indexobjekt = 3;
    return s;
}

inline void BM_NKoerperSchritt10(benchmark::State& state) {
    const Koerperarray start = NKoerper10Start();
    TSimType s = NKoerper10Sim();
    for (auto _ : state) {
        Koerperarray k = start;
        s.Abbruchzeit = 0;
        NKoerperSimulation(k, s);
        benchmark::DoNotOptimize(k[3].Px);
    }
    state.counters["Schritt"] = pro_schritt(kNKoerperSchritte);
}
