// Hot paths of the ascent simulation, each measured against the reference
// coast step BM_FreiflugSchritt of the same run:
//  - a 900-s ascent (22500 rows at 0.04 s, 90000 at 0.01 s) of the
//    benchmark vehicle (designer_bench.hpp), rows filled, prepared and
//    flown by either engine; the counter "Zeile" is the time per row; the
//    same for the engine alone (rows filled outside the timing);
//  - EinzelSimulation of that vehicle (the unit of the designer's searches);
//  - a coast over one period of a transfer orbit to geostationary height at
//    0.01 s; the counter "Schritt" is the time per step.
// CPU time, median of 5 repetitions. And how long a coast of about 10 days
// at 0.01 s goes on after the stop command (counter "Nachlauf_ms", target
// under 20 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "anhalten_messung.hpp"
#include "ascent/engine/aufstiegsmodell.hpp"
#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "core/konstanten.hpp"
#include "designer_bench.hpp"
#include "freiflug_referenz.hpp"

namespace {

// The benchmark vehicle (designer_bench.hpp) as a run model without an
// acceleration limit: every row of the 900 s is flown.
TAufstiegsmodell benchmarkfahrzeug(bool einfach) {
    using namespace dreistufer_daten;
    TAufstiegsmodell m;
    m.Stufenzahl = 3;
    for (std::size_t i = 1; i <= 3; ++i) {
        m.VollM[i] = voll[i];
        m.LeerM[i] = leer[i];
        m.SpezImpuls[i] = impuls[i];
        m.Dauer[i] = dauer[i];
        m.Zuendzeiten[i] = zuendung[i];
        m.SchubV[i] = schub(i) / 1000.0;
        m.Schub[i] = bodenanteil(i) * m.SchubV[i];
        m.Anzahl[i] = 1;
    }
    m.NutzlastWert = nutzlast;
    m.Verkleidung = verkleidung;
    m.Abwurfzeitpunkt = abwurf;
    m.MaxG = 0;
    m.VorgabeStartwinkelkonstant = startwinkeldauer;
    for (std::size_t i = 0; i < 9; ++i) {
        m.Umlenkzeit[i + 1] = zeit[i];
        m.Winkel[i + 1] = winkel[i];
    }
    m.OptModus = TGeschwindigkeit;
    m.GeschwWert = zielgeschwindigkeit;
    m.Einfach = einfach;
    return m;
}

// A run of the benchmark vehicle; range(0): 0 engine Einfach, 1 second
// engine; range(1): step in ms. The context has held a run before, as the
// program-wide one has after the first run: its tables keep their size.
struct Zeilenlauf {
    explicit Zeilenlauf(const benchmark::State& state)
        : m(benchmarkfahrzeug(state.range(0) == 0)), dt(static_cast<double>(state.range(1)) / 1000.0) {
        WinkelprogrammAufbauen(m, p);
        AufstiegRechnen(m, lauf, p, dt);
    }
    TAufstiegsmodell m;
    double dt;
    TUmlenkVorgabe p;
    TAufstiegslauf lauf;
};

void BM_Aufstieg900s(benchmark::State& state) {
    Zeilenlauf z(state);
    for (auto _ : state) {
        AufstiegRechnen(z.m, z.lauf, z.p, z.dt);
        benchmark::DoNotOptimize(z.lauf.Aufstiegsergebnis.Geschwindigkeit);
    }
    if (z.lauf.Aufstiegsergebnis.Index != static_cast<int>(z.lauf.Aufstiegsdaten.size()) - 1)
        state.SkipWithError("the benchmark ascent did not fly all rows");
    state.counters["Zeile"] = pro_schritt(static_cast<double>(z.lauf.Aufstiegsdaten.size()));
}

// The engine alone: the rows are filled and prepared outside the timing.
void BM_AufstiegMotor(benchmark::State& state) {
    Zeilenlauf z(state);
    for (auto _ : state) {
        state.PauseTiming();
        AufstiegsdatenFuellen(z.m, z.lauf, z.m.Stufenzahl, z.dt);
        SimulationVorbereiten(z.m, z.lauf, z.p, z.m.OptModus);
        state.ResumeTiming();
        const bool ok = z.m.Einfach ? AufstiegSimulieren(z.lauf) : AufstiegSimulierenAlt(z.lauf);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["Zeile"] = pro_schritt(static_cast<double>(z.lauf.Aufstiegsdaten.size()));
}

void BM_EinzelSimulation(benchmark::State& state) {
    const auto m = benchmarkfahrzeug(state.range(0) == 0);
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(m, p);
    TAufstiegslauf lauf;
    EinzelSimulation(m, lauf, p);
    for (auto _ : state) {
        EinzelSimulation(m, lauf, p);
        benchmark::DoNotOptimize(lauf.Aufstiegsergebnis.Restmasse);
    }
}

// A coast around the Earth at 0.01 s from the perigee at radius `rp` to
// the apogee radius `ra`, never ending at a restart height.
void freiflug_vorbereiten(TAufstiegslauf& lauf, double rp, double ra) {
    constexpr double G = konst::G, M = konst::Erdmasse, R = konst::Erdradius;
    lauf.Aufstiegsdaten.assign(2, TAufstiegssimRecord{});
    lauf.Aufstiegsdaten[0].sy = rp;
    lauf.Aufstiegsdaten[0].vx = std::sqrt(G * M * 2.0 * ra / (rp * (rp + ra)));  // vis-viva at the perigee
    auto& e = lauf.Aufstiegsergebnis;
    e.dt = 0.01;
    e.Index = 0;
    e.RadiusKoerper = R;
    e.MasseKoerper = M;
    e.Restartheight = 1e12;
    lauf.Bahnpunkte.clear();
}

// One period (about 37900 s) of a 200 x 35786 km orbit at 0.01 s.
void BM_GtoFreiflug(benchmark::State& state) {
    constexpr double R = konst::Erdradius;
    TAufstiegslauf lauf;
    long long schritte = 0;
    for (auto _ : state) {
        freiflug_vorbereiten(lauf, R + 200e3, R + 35786e3);
        FreiflugBisRestarthoehe(lauf);
        schritte = lauf.Ende.Schritte;
        benchmark::DoNotOptimize(lauf.Aufstiegsdaten[0].sx);
    }
    state.counters["Schritte"] = static_cast<double>(schritte);
    state.counters["Schritt"] = pro_schritt(static_cast<double>(schritte));
}

// A coast on a 300 x 400 000 km orbit (about 10 days, 86 million steps of
// 0.01 s), stopped from the keep-alive after 20 ms as the window's stop
// command is: the longest time it went on after the stop, target under
// 20 ms.
void BM_FreiflugAnhalten(benchmark::State& state) {
    TAufstiegslauf lauf;
    double nachlauf = 0;
    for (auto _ : state) {
        freiflug_vorbereiten(lauf, konst::Erdradius + 300e3, 400000e3);
        nachlauf = std::max(nachlauf, NachlaufNachAnhalten([&] { FreiflugBisRestarthoehe(lauf); },
                                                           std::chrono::milliseconds(20)));
        if (lauf.Ende.Grund != Laufende::Abbruch)
            state.SkipWithError("the coast was not stopped");
    }
    state.counters["Nachlauf_ms"] = nachlauf * 1000.0;
}

// Both engines at both steps, median of 5.
void zeilenlaeufe(benchmark::internal::Benchmark* b) {
    b->ArgNames({"Alt", "dt_ms"})->Args({0, 40})->Args({0, 10})->Args({1, 40})->Args({1, 10});
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_FreiflugSchritt)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Aufstieg900s)->Apply(zeilenlaeufe);
BENCHMARK(BM_AufstiegMotor)->Apply(zeilenlaeufe);
BENCHMARK(BM_EinzelSimulation)
    ->ArgName("Alt")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GtoFreiflug)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreiflugAnhalten)->Unit(benchmark::kMillisecond)->Iterations(5);
