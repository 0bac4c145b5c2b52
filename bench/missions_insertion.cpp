// Runs of the insertion wing: the finite-thrust capture search of
// "Berechne Verluste beim Einschwenken" with its design inputs around the
// Earth (0,1-s steps, one and two burns; the design engine captures in
// neither without its periapsis falling below the surface, so each search
// runs its full course to "Keine Lösung gefunden"), the 101-row approach-speed table
// of the planet-orbit window, one capture run at Jupiter of "ΔV Manöver bei
// SwingBy" with its report, its 37-row angle table, and how long the
// capture search and the angle table go on after the stop command (counter
// Nachlauf_ms).
//
// Targets on an 8-core machine: the design search under 2 s; the Jupiter
// run under 0,5 s; the angle table under 15 s; the stop within 200 ms.
// BM_FreiflugSchritt is measured in the same run for comparison.

#include <benchmark/benchmark.h>

#include <chrono>

#include "anhalten_messung.hpp"
#include "core/dvwerte.hpp"
#include "freiflug_referenz.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "missions/insertion/einschwenken_tabellen.hpp"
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

// A Jupiter arrival from 1 AU at 42 km/s, aimed 2,4 million km ahead, and
// a burn of -5000 m/s along the speed relative to Jupiter at 150,000 km:
// the probe is captured.
ManoeverEingabe jupiter()
{
    TDVEingabe b;
    b.distanz = 150000;
    b.aederung = -5000;
    b.bahnvwahl = 1;
    DVWerteSetzen(b);
    ManoeverEingabe e;
    e.Startentfernung = 149.6;
    e.offsetstart = 2.4e6;
    return e;
}

void BM_EinschwenkJupiter(benchmark::State& state)
{
    const ManoeverEingabe e = jupiter();
    erg::TErgebnisTabelle tab;
    for (auto _ : state)
        benchmark::DoNotOptimize(EinschwenkDaten().EinschwenkenBerichten(e, tab));
    state.counters["eingefangen"] = EinschwenkDaten().Einschwenksim.eingefangen ? 1 : 0;
}
BENCHMARK(BM_EinschwenkJupiter)->Unit(benchmark::kMillisecond);

void BM_EinschwenkWinkelTabelle(benchmark::State& state)
{
    const ManoeverEingabe e = jupiter();
    erg::TErgebnisTabelle tab;
    int zeilen = 0;
    for (auto _ : state)
        zeilen = EinschwenkWinkelTabelle(EinschwenkDaten(), e, EinschwenkWinkelBahn::Planetar, tab, {});
    state.counters["Zeilen"] = zeilen;
}
BENCHMARK(BM_EinschwenkWinkelTabelle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EinschwenkAnhalten(benchmark::State& state)
{
    const ManoeverEingabe e = jupiter();
    erg::TErgebnisTabelle tab;
    double nachlauf = 0;
    for (auto _ : state)
        nachlauf = NachlaufNachAnhalten(
            [&] { EinschwenkWinkelTabelle(EinschwenkDaten(), e, EinschwenkWinkelBahn::Planetar, tab, {}); },
            std::chrono::milliseconds(100));
    state.counters["Nachlauf_ms"] = nachlauf * 1000;
}
BENCHMARK(BM_EinschwenkAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
