// Steps of the low-thrust integrators against the coast step
// BM_FreiflugSchritt measured in the same run (counter "Schritt", time per
// step):
//
//  - BM_IonenflugHeliozentrisch: one NSTAR on 2000 kg with a solar supply
//    from the circle at 1 AU, 2000 days of 1000-s steps (172 800 steps);
//  - BM_IonenflugErde: the same engine near the Earth with the shadow model,
//    2000 days of 10-s steps (17 280 000 steps);
//  - BM_NiedrigschubSchritt: the low-thrust orbit change from 300 x 1000 km
//    firing near both apsides with an unreachable target, 10^6 steps of 1 s
//    with the target test (apsides every step) and an orbit log.
//
// Targets: an ion-flight step at most 3x the coast step (on an 8-core
// machine about 21.5 ns: 172 800 heliocentric steps in 12 ms, the Earth run
// in 1.2 s); a step of the orbit change with its target test at most 8x.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/simulation/simulation_niedrigschub.hpp"
#include "freiflug_referenz.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

constexpr double G = 6.67408e-11;
constexpr double M_sonne = 1.98892e30;
constexpr double M_erde = 5.9722e24;
constexpr double Tage2000 = 2000 * 86400.0;

// NSTAR (92.7 mN, 3.02e-6 kg/s, 2567 W) on a probe of 2000 kg with ample
// propellant and a supply of 20 kW at 1 AU for three engines.
TSimType ionenlauf(double masse, double step)
{
    TSimType s;
    SimTypeVorbelegen(s);
    s.Masse = masse;
    s.Step = step;
    s.Maxzeit = Tage2000 - step / 2;
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 36000;
    auto& it = s.Ionentriebwerk;
    it.Triebwerk.SchubTriebwerk = 0.0927;
    it.Triebwerk.Treibstoffverbrauchtriebwerk = 3.02e-6;
    it.Triebwerk.StromTriebwerk = 2567;
    it.Triebwerk.SpezifischerImpuls = 0.0927 / 3.02e-6;
    it.Modul.Anzahl = 3;
    it.Modul.Stromversorgung = 20000;
    it.Modul.Maxwatt = 30000;
    it.Modul.Eigenstromversorgung = 500;
    it.Modul.SolareStromversorgung = true;
    it.Modul.Gewicht = 2000;
    it.Modul.Treibstoff = 1900;
    it.Settings.Coswinkel = 1;  // along the velocity
    it.Settings.KeineDistanz = true;
    it.Settings.Abbruchbedingung = ZielSimdauer;
    return s;
}

void ionenflug(benchmark::State& state, const TSimType& vorlage, double r)
{
    const double v = std::sqrt(G * vorlage.Masse / r);
    double schritte = 0;
    for (auto _ : state) {
        TSimType s = vorlage;
        Himmelskoerper k;
        HimmelskoerperLeeren(k);
        k.Px = r;
        k.vy = v;
        IonenantriebFlugSimulation(k, s);
        schritte = static_cast<double>(LetzterLauf().Schritte);
        benchmark::DoNotOptimize(k.Px);
    }
    state.counters["Schritte"] = schritte;
    state.counters["Schritt"] = pro_schritt(schritte);
}

void BM_IonenflugHeliozentrisch(benchmark::State& state)
{
    ionenflug(state, ionenlauf(M_sonne, 1000), NiedrigschubAE);
}
BENCHMARK(BM_IonenflugHeliozentrisch)->Unit(benchmark::kMillisecond);

void BM_IonenflugErde(benchmark::State& state)
{
    TSimType s = ionenlauf(M_erde, 10);
    s.Radius = 6378100;
    s.Ionentriebwerk.BetriebBeiBerErde = true;
    ionenflug(state, s, 6378100 + 700000);
}
BENCHMARK(BM_IonenflugErde)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NiedrigschubSchritt(benchmark::State& state)
{
    constexpr double mu = G * M_erde;
    const double rp = (300 + 6378.1) * 1000, ra = (1000 + 6378.1) * 1000;
    double schritte = 0;
    for (auto _ : state) {
        SimulationsdatenZuruecksetzen();
        TSimType s;
        SimTypeVorbelegen(s);
        s.Masse = M_erde;
        s.Radius = 6378100;
        s.Faktor = 1000;
        s.Step = 1;
        s.Maxzeit = 1e6 - 0.5;
        s.Wegepunkte = true;
        TNiedrigschubTriebwerk tw{0.1, 3000, 0.1 / 3000, 1000, 500, 1000, 1};
        TNiedrigschubBetrieb b;
        b.Modus = 2;
        b.AbstandPeri = b.AbstandApo = 100;
        b.ZielPeri = 1e6;  // out of reach: the run goes to its time limit
        b.ZielApo = 2e6;
        Himmelskoerper k;
        HimmelskoerperLeeren(k);
        k.Px = rp;
        k.vy = std::sqrt(mu * 2 * ra / (rp * (rp + ra)));
        k.Radius = 6378.1;
        k.Maximum = rp;
        BahnelementeAusHimmelskoerper(k, s.Startbahn, M_erde);
        benchmark::DoNotOptimize(NiedrigschubSimulation(tw, b, k, s));
        schritte = static_cast<double>(LetzterLauf().Schritte);
    }
    state.counters["Schritte"] = schritte;
    state.counters["Schritt"] = pro_schritt(schritte);
}
BENCHMARK(BM_NiedrigschubSchritt)->Unit(benchmark::kMillisecond);

}  // namespace
