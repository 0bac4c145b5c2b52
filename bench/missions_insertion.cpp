// Runs of the insertion wing: the finite-thrust capture search of
// "Berechne Verluste beim Einschwenken" with its design inputs around the
// Earth (0,1-s steps, one and two burns), the 101-row approach-speed table
// of the planet-orbit window, and how long the capture search goes on after
// the stop command (counter Nachlauf_ms).
//
// Targets on an 8-core machine: the design search under 2 s; the stop within
// 200 ms. BM_FreiflugSchritt is measured in the same run for comparison.

#include <benchmark/benchmark.h>

#include <chrono>

#include "anhalten_messung.hpp"
#include "freiflug_referenz.hpp"
#include "missions/insertion/einschwenken_verluste.hpp"
#include "missions/insertion/planetenumlaufbahn.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

VerlusteEingabe erde(bool hinflug)
{
    VerlusteEingabe e;
    e.KoerperMasse = 5.9722e24;
    e.KoerperRadius = 6378.1;
    e.Hinflug = hinflug;
    return e;
}

void BM_VerlusteSuche(benchmark::State& state)
{
    const VerlusteEingabe e = erde(state.range(0) != 0);
    erg::TErgebnisTabelle tab;
    for (auto _ : state)
        benchmark::DoNotOptimize(BrenndauerSuchen(e, tab));
}
BENCHMARK(BM_VerlusteSuche)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VerlusteAnhalten(benchmark::State& state)
{
    const VerlusteEingabe e = erde(false);
    erg::TErgebnisTabelle tab;
    double nachlauf = 0;
    for (auto _ : state)
        nachlauf = NachlaufNachAnhalten([&] { benchmark::DoNotOptimize(BrenndauerSuchen(e, tab)); },
                                        std::chrono::milliseconds(100));
    state.counters["Nachlauf_ms"] = nachlauf * 1000;
}
BENCHMARK(BM_VerlusteAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlanetenTabelleAnnaeherung(benchmark::State& state)
{
    PlanetenUmlaufEingabe e;
    erg::TErgebnisTabelle tab;
    for (auto _ : state)
        PlanetenTabelleRechnen(e, PlanetenTabelle::Annaeherung, 0, 10000, 100, false, tab);
    state.counters["Zeilen"] = tab.RowCount() - 1;
}
BENCHMARK(BM_PlanetenTabelleAnnaeherung)->Unit(benchmark::kMillisecond);

}  // namespace
