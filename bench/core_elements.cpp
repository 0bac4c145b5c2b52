// Timing of the state/element conversions, the Kepler solver, the table
// trigonometry and the hyperbolic flight-time search.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/ast2body.hpp"
#include "core/planetenpositionen.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/umlaufbahnen.hpp"

namespace {

// Times one numeric routine per benchmark, with the routine called once in each iteration. Apart
// from the table build at the end, each loop shifts an argument a little between calls, so the
// routine does not get the same input again, and hands the result to DoNotOptimize so the call
// cannot be dropped. The benchmarks share no changing state of their own; this constant, Earth's
// gravitational parameter in m^3/s^2, serves the two state/element conversions.
constexpr double kMu = 3.986004418e14;

void BM_ZustandZuBahnelementen(benchmark::State& state) {
    Vektor4 r{6524834.0, 6862875.0, 6448296.0, 0.0};
    Vektor4 v{4901.327, 5533.756, -1976.341, 0.0};
    TOrbitalelements el;
    for (auto _ : state) {
        ZustandZuBahnelementen(r, v, kMu, el);
        benchmark::DoNotOptimize(el);
        r[0] += 1.0;
    }
}
BENCHMARK(BM_ZustandZuBahnelementen);

void BM_BahnelementeRecordZuZustand(benchmark::State& state) {
    TOrbitalelements el;
    el.KleineHalbachse = 1.1e7;
    el.Exzentrizitaet = 0.3;
    el.Inklpi = 0.9;
    el.omegapi = 2.0;
    el.ArgPi = 1.0;
    Vektor4 r, v;
    double nu = 0.0;
    for (auto _ : state) {
        el.TrueAnomalyPi = nu;
        BahnelementeRecordZuZustand(el, kMu, r, v);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(v);
        nu += 0.001;
    }
}
BENCHMARK(BM_BahnelementeRecordZuZustand);

void BM_KeplerNewton(benchmark::State& state) {
    // Benchmark arguments are integers, so the eccentricity comes in hundredths: 2, 50 and 95 give
    // 0.02, 0.5 and 0.95.
    const double e = static_cast<double>(state.range(0)) / 100.0;
    double M = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeplerNewton(e, M, 15));
        M += 0.001;
        // Starts over just below 2 pi, so M sweeps nearly one turn in about 6100 iterations.
        if (M > 6.2) M = 0.1;
    }
}
BENCHMARK(BM_KeplerNewton)->Arg(2)->Arg(50)->Arg(95);

void BM_PlanetPosition(benchmark::State& state) {
    Himmelskoerper k;
    double t = J2000Datum;
    for (auto _ : state) {
        PlanetPosition(4, k, t);
        benchmark::DoNotOptimize(k);
        t += 1.0;
    }
}
BENCHMARK(BM_PlanetPosition);

void BM_FlugzeitHyperbel(benchmark::State& state) {
    TOrbitalelements bahn;
    double r = 5e7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tsonne::FlugzeitHyperbel(7e6, -35e6, r, 5.976e24, bahn));
        r += 1000.0;
    }
}
BENCHMARK(BM_FlugzeitHyperbel);

void BM_SinGrad(benchmark::State& state) {
    // Built before the loop, so the table build is not timed.
    SinCosHoeheTabellenAufbauen();
    double w = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SinGrad(w));
        w += 0.37;
        // One subtraction is enough because the step is far below 360: 360.01 becomes 0.01.
        if (w > 360.0) w -= 360.0;
    }
}
BENCHMARK(BM_SinGrad);

void BM_TabellenAufbau(benchmark::State& state) {
    for (auto _ : state) SinCosHoeheTabellenAufbauen();  // built once, then a cheap check
}
BENCHMARK(BM_TabellenAufbau);

}  // namespace
