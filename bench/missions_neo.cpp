// Long runs of the near-Earth-object windows with their design values and
// object A (1.5e8 km from the Sun at 31 km/s, 0.5 km/s out of the plane):
//  - the ion drive's "Berechnen": 1000 days in 1 s steps (8.64e7 steps: the
//    powered run, then the coasting rest) - target under 3 s;
//  - the reflectivity window's "Berechnen": the same 8.64e7 steps - under 3 s;
//  - "Geneue Simulation": object, Earth, two planets and the Sun over 10
//    years in 10 s steps (3.15e7 steps) - under 8 s;
//  - "Langzeit Simulation" of 1.2 m/s along the flight at 151 million km
//    (passage at 160) over 10 years in 10 s steps: the final position
//    difference must be that of two Kepler propagations of the start states,
//    1 420 240 km (within 0.1 %), else the benchmark reports an error;
//  - how long a run goes on after the stop command, the ion drive's and
//    "Geneue Simulation" (target under 0.2 s each).
// Times per step are reported as the counter "Schritt" beside the reference
// step BM_FreiflugSchritt of the same run; the result counters show what
// the runs computed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "anhalten_messung.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "freiflug_referenz.hpp"
#include "missions/neo/neo_impuls_simulation.hpp"
#include "missions/neo/neo_ionen.hpp"
#include "missions/neo/neo_reflexion.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

constexpr double mu = 1.32742111936e20;

Himmelskoerper koerper(const char* name, double masse, double radius, double x, double y, double z, double vx,
                       double vy, double vz)
{
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    k.Name = name;
    k.Masse = masse;
    k.Radius = radius;
    k.Px = x, k.Py = y, k.Pz = z;
    k.vx = vx, k.vy = vy, k.vz = vz;
    return k;
}

NeoObjekt objekt_a()
{
    NeoObjekt o;
    o.Koerper = koerper("Testobjekt A", 1e10, 250, 1.5e11, 0, 0, 0, 31000, 500);
    o.loaded = true;
    return o;
}

// A planet on a circle of radius r around the Sun, at the angle phi.
Himmelskoerper planet(const char* name, double masse, double radius, double r, double phi)
{
    const double v = std::sqrt(mu / r);
    return koerper(name, masse, radius, r * std::cos(phi), r * std::sin(phi), 0, -v * std::sin(phi),
                   v * std::cos(phi), 0);
}

// One design run of a comparison window: `rechnen` (object, inputs, table,
// note) with the window's design values.
template <class Eingabe, class Rechnung>
NeoVergleichslauf auslegung(benchmark::State& state, Rechnung rechnen)
{
    const NeoObjekt a = objekt_a();
    const Eingabe e;  // design values: 1000 days, 1 s
    erg::TErgebnisTabelle tab;
    NeoVergleichslauf l;
    for (auto _ : state) {
        std::string hinweis;
        l = rechnen(a, e, tab, hinweis, nullptr);
        benchmark::DoNotOptimize(l.werte.data());
    }
    state.counters["dv_mm_s"] = l.dv * 1000;
    state.counters["Schritt"] = pro_schritt(e.Simdauer * 86400 / e.Schrittweite);
    return l;
}

void BM_NeoIonenAuslegung(benchmark::State& state)
{
    const NeoVergleichslauf l = auslegung<NeoIonenEingabe>(state, NeoIonenBerechnen);
    state.counters["Betrieb_Tage"] = l.Sim.Ionentriebwerk.Betriebszeit / 86400.0;
}
BENCHMARK(BM_NeoIonenAuslegung)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NeoReflexionAuslegung(benchmark::State& state)
{
    auslegung<NeoReflexionEingabe>(state, NeoReflexionBerechnen);
}
BENCHMARK(BM_NeoReflexionAuslegung)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Geneue Simulation" with its design values: object A, the Earth, Venus,
// Mars and the Sun; the burn at 151 million km.
Koerperarray genaue_koerper()
{
    return {objekt_a().Koerper, koerper("Erde", 5.97219e24, 6371010, 1.4959787e11, 0, 0, 0, 29785, 0),
            planet("Venus", 4.8675e24, 6051800, 1.0821e11, 2.0), planet("Mars", 6.4171e23, 3389920, 2.279e11, 1.0),
            NeoSonne()};
}

NeoImpulsEingabe genaue_eingabe()
{
    NeoImpulsEingabe e;
    e.Zuendungsentfernung = 151;
    e.Erdpassage = 160;
    return e;
}

void BM_NeoGenaueSimulation(benchmark::State& state)
{
    const Koerperarray k = genaue_koerper();
    const NeoImpulsEingabe e = genaue_eingabe();
    erg::TErgebnisTabelle tab;
    const auto heute = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    for (auto _ : state)
        benchmark::DoNotOptimize(NeoGenaueSimulation(k, e, 10, heute, tab));
    state.counters["Schritt"] = pro_schritt(10 * 365 * 86400 / 10.0);
}
BENCHMARK(BM_NeoGenaueSimulation)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stop command 100 ms into "Geneue Simulation": the time from the stop
// flag to the end of the run, its tables included.
void BM_NeoGenauAnhalten(benchmark::State& state)
{
    const Koerperarray k = genaue_koerper();
    const NeoImpulsEingabe e = genaue_eingabe();
    erg::TErgebnisTabelle tab;
    const auto heute = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    double nachlauf = 0;
    for (auto _ : state)
        nachlauf = NachlaufNachAnhalten([&] { NeoGenaueSimulation(k, e, 10, heute, tab); },
                                        std::chrono::milliseconds(100));
    state.counters["Nachlauf_s"] = nachlauf;
}
BENCHMARK(BM_NeoGenauAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NeoLangzeit(benchmark::State& state)
{
    const NeoObjekt a = objekt_a();
    NeoImpulsEingabe e;
    e.dV = 1.2;
    e.Winkelaenderung = 0;
    e.Zuendungsentfernung = 151;
    e.Erdpassage = 160;
    erg::TErgebnisTabelle tab;
    for (auto _ : state)
        benchmark::DoNotOptimize(NeoLangzeitSimulation(a, e, 10, "10", tab));
    double km = NAN;
    for (int r = 1; r < tab.RowCount(); ++r)
        if (tab.Cell(0, r) == "Positionsdifferenz")
            zahlen::TextZuZahl(tab.Cell(1, r), km, true);
    state.counters["Positionsdifferenz_km"] = km;
    state.counters["Schritt"] = pro_schritt(10 * 365 * 86400 / 10.0);
    if (!(std::fabs(km / 1420240 - 1) <= 1e-3))
        state.SkipWithError(("final position difference " + zahlen::FloatToStr(km) + " km, not 1 420 240 km").c_str());
}
BENCHMARK(BM_NeoLangzeit)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stop command 100 ms into the ion drive's design run: the time from
// the stop flag to the end of the run.
void BM_NeoAnhalten(benchmark::State& state)
{
    const NeoObjekt a = objekt_a();
    const NeoIonenEingabe e;
    erg::TErgebnisTabelle tab;
    double nachlauf = 0;
    for (auto _ : state)
        nachlauf = NachlaufNachAnhalten(
            [&] {
                std::string hinweis;
                NeoIonenBerechnen(a, e, tab, hinweis);
            },
            std::chrono::milliseconds(100));
    state.counters["Nachlauf_s"] = nachlauf;
}
BENCHMARK(BM_NeoAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
