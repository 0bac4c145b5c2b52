// The transfer calculators' longest command: "Tabelle Distanz" to Venus
// with the range the window proposes (perihelion 90.18 .. 108.21 Mill. km,
// eleven values, the chart on). Each value coasts the probe from aphelion to
// one day past its type-I flight time in 100 s steps (about 127,000 steps),
// so the table is eleven coast runs; the goal is below 0.3 s on the 8-core
// machine. The time per coast step is reported as the counter "Schritt",
// beside the reference step BM_FreiflugSchritt measured in the same run.

#include <benchmark/benchmark.h>

#include <utility>

#include "charts/xygrafik.hpp"
#include "core/sincos_hoehe.hpp"
#include "freiflug_referenz.hpp"
#include "missions/transfers/planetentransfer.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_VenusTabelleDistanz(benchmark::State& state)
{
    SinCosHoeheTabellenAufbauen();
    TPlanetentransfer t;
    PlanetenEingabe e;
    e.liste = 2;
    const PlanetenFelder f = t.Listechange(2, e.kreis);
    e.perihel = *f.perihel;
    e.aphel = *f.aphel;
    e.planetdist = *f.planetdist;
    e.inkl = *f.inkl;
    TabellenBereich b = t.VorgabeDistanz(e).Bereich;
    std::swap(b.start, b.ende);  // as the range dialog orders it
    b.intervall = -b.intervall;
    erg::TErgebnisTabelle tab;
    double schritte = 0;
    for (auto _ : state) {
        GrafikModulZuruecksetzen();
        const PlanetenErgebnis x = t.TabelleDistanz(e, b, true, tab);
        benchmark::DoNotOptimize(x);
        if (tab.ColCount() != 12)
            state.SkipWithError("nicht elf Spalten");
    }
    // The coast steps of the table's arrival checks (the first rows' and
    // the eleven columns'), counted outside the measurement.
    for (int c = 0; c <= 11; ++c) {
        PlanetenEingabe w = e;
        w.perihel = c == 0 ? e.perihel : b.start + (c - 1) * b.intervall;
        t.GegebenDistanz(w, tab, true);
        schritte += (t.Rec.DauerTypI + 86400) / 100;
    }
    state.counters["Spalten"] = 11;
    state.counters["Schritt"] = pro_schritt(schritte);
}
BENCHMARK(BM_VenusTabelleDistanz)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
