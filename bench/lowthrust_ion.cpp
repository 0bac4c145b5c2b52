// The optimisation of the ion-drive simulation window: "Spezifischer
// Impuls" searched from 20000 to 40000 m/s for an end mass, with the
// window's defaults around the Sun (150 Mill. km at 42 km/s, 2000 days of
// 1000-s steps) and NSTAR on the module dialog's start values (three
// engines, 20 kW solar at 1 AU, 2000 kg) and the plot dialog's waypoints
// every 10 hours, the runs going to the full duration: 74 heliocentric runs
// of 172 800 steps each.
//
// Target: the 74 runs within 2 s; on a slower machine judged by the coast
// step BM_FreiflugSchritt of the same run (the search is about 12.8 million
// ion-flight steps).

#include <benchmark/benchmark.h>

#include "freiflug_referenz.hpp"
#include "lowthrust/ion/ionenoptimierung.hpp"
#include "lowthrust/ion/modulwahl.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_Optimierung74Laeufe(benchmark::State& state)
{
    const IonenKoerper sonne{1e9, 696265e3, 1.98892e30, 1.4959287e11, ASonneInKM};
    const TIonentriebwerk nstar = TriebwerkAusFeldern(FelderAusTabelle(5), "NSTAR");
    const TIonentriebwerksModul m = ModulAusFeldern(ModulFelder{}, nstar);
    TIonentriebwerkSimEinstellungen s;
    s.Abbruchbedingung = ZielSimdauer;
    s.KeineDistanz = true;
    s.Coswinkel = 1;
    int laeufe = 0;
    for (auto _ : state) {
        TIonentriebwerk t = nstar;
        IonenLaufZustand z;
        const IonenSuchergebnis r = IonenSuche(20000, 40000, 1800, [&](double x) {
            IonenEinzellauf(z, {}, sonne, t, m, s, {false, 0, 10}, 0, x);
            return Ausgabewert(4, z);
        });
        laeufe = r.Auswertungen;
        benchmark::DoNotOptimize(r.Bester);
    }
    state.counters["Laeufe"] = laeufe;
}
BENCHMARK(BM_Optimierung74Laeufe)->Unit(benchmark::kMillisecond);

}  // namespace
