// Reading and writing a full vehicle table (200 vehicles of six stages),
// and the 1-kg search of the largest extra dry mass.
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/model/zorbeldatei.hpp"

#include <benchmark/benchmark.h>

namespace {

// The same deterministic table feeds the writer, the reader and the search. Rows and stages count
// from 1 and masses fall with the stage number: stage 4 gets 25000 full, 2500 empty and an Impuls
// of 3400.
TZorbeltabelle volle_tabelle()
{
    TZorbeltabelle t = NeueZorbeltabelle();
    for (int i = 1; i <= MaxZorbeln; ++i) {
        Zorbelntyp& z = t[i] = NeuerZorbel();
        z.Name = "Zorbel " + std::to_string(1000 + i);
        z.Stufenzahl = 6;
        for (int n = 1; n <= 6; ++n) {
            z.Vollmasse[n] = 100000.0 / n;
            z.Leermasse[n] = 10000.0 / n;
            z.Impuls[n] = 3000 + 100 * n;
            z.SchubVerlauf[n] = {100, 90, 80, 100};
            z.SchubZeitpunkt[n] = {0, 30, 60, 120};
        }
    }
    return t;
}

void BM_ZorbeldateiText(benchmark::State& state)
{
    const TZorbeltabelle t = volle_tabelle();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZorbeldateiText(t, MaxZorbeln));
}
BENCHMARK(BM_ZorbeldateiText)->Unit(benchmark::kMillisecond);

void BM_ZorbeldateiLesen(benchmark::State& state)
{
    // The text is produced once before the loop, so the timed part is the parsing alone.
    const std::string bytes = ZorbeldateiText(volle_tabelle(), MaxZorbeln);
    TZorbeltabelle t = NeueZorbeltabelle();
    for (auto _ : state) {
        int n = 0;
        benchmark::DoNotOptimize(ZorbeldateiAusBytes(bytes, "bench", t, n));
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ZorbeldateiLesen)->Unit(benchmark::kMillisecond);

void BM_MaxZusatzleermasse(benchmark::State& state)
{
    // The functions below take a vehicle number instead of a record, so the vehicle has to stand
    // in the shared table first.
    Zorbelliste = volle_tabelle();
    Zorbelanzahl = 1;
    Zorbelntyp& z = Zorbelliste[1];
    z.Stufenzahl = 2;
    // volle_tabelle filled six stages; the full masses beyond the second are cleared to match
    // Stufenzahl.
    for (int n = 3; n <= 6; ++n)
        z.Vollmasse[n] = 0;
    Stufengeschwindigkeittyp v;
    const double ziel = IdealgeschwindigkeitNr(1, v, 1000, 500) - 500;  // a search over tonnes
    for (auto _ : state)
        benchmark::DoNotOptimize(MaxZusatzleermasse(1, v, 1000, 500, ziel));
}
BENCHMARK(BM_MaxZusatzleermasse)->Unit(benchmark::kMillisecond);

}  // namespace
