// Drawing a long simulation path into the chart description: thinning,
// autoscale and one command per segment.
#include <benchmark/benchmark.h>

#include <cmath>

#include "charts/xygrafik.hpp"

static void BM_GrafikZeichnenLangeSerie(benchmark::State& state)
{
    TMesswerte bahn;
    const int n = static_cast<int>(state.range(0));
    bahn.reserve(n);
    for (int i = 0; i < n; ++i) bahn.push_back({std::cos(i * 1e-3) * (1 + i * 1e-6), std::sin(i * 1e-3), 0});
    for (auto _ : state) {
        GrafikModulZuruecksetzen();
        GrafikSetGroesse(800, 600, 2, 2, true);
        GrafikSetRunden(true, true);
        GrafikSetTitel("Bahn", "km", "km");
        TMesswerte s = bahn;
        GrafikAddSerie(s, 0x0000FF, "Weg Sonde");
        GrafikZeichnen();
        benchmark::DoNotOptimize(GrafikAktuell().bild.befehle.size());
    }
}
BENCHMARK(BM_GrafikZeichnenLangeSerie)->Arg(19999)->Arg(200000);
