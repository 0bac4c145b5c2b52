// The longest run of the satellite calculators: aerobraking from a
// 200 x 35786 km Earth orbit down to 500 km at 200 J/kg per pass, 107289
// passes written as rows and the table fitted (target: under 2 s), and the
// chart of both series thinned and drawn. The reference step
// BM_FreiflugSchritt is measured in the same run.

#include <benchmark/benchmark.h>

#include "charts/xygrafik.hpp"
#include "freiflug_referenz.hpp"
#include "missions/satellite_orbits/aerobraking.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

AerobrakingEingabe eingabe()
{
    AerobrakingEingabe e;
    e.Peristart = 200;
    e.Apostart = 35786;
    e.Kreisbahn = 500;
    e.Modus = 1;
    e.Energie = 200;
    return e;
}

void BM_Aerobraking200JproKg(benchmark::State& state)
{
    const AerobrakingEingabe e = eingabe();
    int umlaeufe = 0;
    for (auto _ : state) {
        erg::TErgebnisTabelle tab;
        const AerobrakingErgebnis r = AerobrakingBerechnen(e, tab);
        umlaeufe = r.Umlaeufe;
        benchmark::DoNotOptimize(tab.Width());
    }
    state.counters["Zeilen"] = umlaeufe;
}
BENCHMARK(BM_Aerobraking200JproKg)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_AerobrakingGrafik(benchmark::State& state)
{
    erg::TErgebnisTabelle tab;
    const AerobrakingErgebnis r = AerobrakingBerechnen(eingabe(), tab);
    for (auto _ : state) {
        AerobrakingGrafik(r);
        GrafikZeichnen();
        benchmark::DoNotOptimize(GrafikAktuell().bild.befehle.size());
    }
    state.counters["Punkte"] = static_cast<double>(GrafikAktuell().serien[0].size());
}
BENCHMARK(BM_AerobrakingGrafik)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
