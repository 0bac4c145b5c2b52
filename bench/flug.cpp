// Long runs of the flight calculators with their form defaults: the
// end-angle search of the ballistic ascent (29 runs), the gun's comparison
// sweep over the elevation 0..90 degrees by 1, and the ignition search of
// the landing through the atmosphere. Times per integration step are
// reported as the counter "Schritt" (seconds per step), beside the reference
// step BM_FreiflugSchritt measured in the same run.

#include <benchmark/benchmark.h>

#include <vector>

#include "ascent/flights/ballistischer_aufstieg.hpp"
#include "ascent/flights/kanonenschuss.hpp"
#include "ascent/landing/landung_atmosphaere.hpp"
#include "core/sincos_hoehe.hpp"
#include "freiflug_referenz.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_OptimalerEndwinkel(benchmark::State& state)
{
    SinCosHoeheTabellenAufbauen();
    const GipfelhoehenEingabe e;  // the form's defaults
    erg::TErgebnisTabelle tab;
    std::vector<double> winkel;
    for (auto _ : state) {
        winkel.clear();
        const EndwinkelSuche s = OptimalerEndwinkel(e, tab, [&](double w, double) { winkel.push_back(w); });
        benchmark::DoNotOptimize(s.Reichweite);
    }
    // The steps of the 29 runs, counted once outside the measurement.
    double schritte = 0;
    BallistikParameter p = GipfelhoehenParameter(e);
    TBallistikRecordArray punkte;
    BallistikErgebnis r;
    for (double w : winkel) {
        p.SchlussWinkel = w;
        BallistischeBahn(p, punkte, r);
        schritte += r.GesamtFlugzeit / flug::Zeitschritt;
    }
    state.counters["Laeufe"] = static_cast<double>(winkel.size());
    state.counters["Schritte"] = schritte;
    state.counters["Schritt"] = pro_schritt(schritte);
}
BENCHMARK(BM_OptimalerEndwinkel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_KanonenVergleichWinkel(benchmark::State& state)
{
    SinCosHoeheTabellenAufbauen();
    KanonenschussEingabe e;  // the form's defaults, elevation swept
    KanonenschussZustand z;
    erg::TErgebnisTabelle tab;
    const eingabe::Bereich b = KanonenschussVergleichVorgabe(0).Bereich;
    for (auto _ : state)
        benchmark::DoNotOptimize(KanonenschussVergleich(e, b, z, tab));
    double schritte = 0;
    WurfEingabe w = KanonenWurfEingabe(e);
    w.Diagrammart = -1;
    TMesswerte punkte;
    WurfErgebnis r;
    for (double x : eingabe::BereichsWerte(b.start, b.ende, b.intervall)) {
        w.Abschusswinkel = x;
        SchraegerWurfBahn(w, punkte, r);
        schritte += r.GesamtFlugzeit / flug::Zeitschritt;
    }
    state.counters["Schritte"] = schritte;
    state.counters["Schritt"] = pro_schritt(schritte);
}
BENCHMARK(BM_KanonenVergleichWinkel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_Zuendsuche(benchmark::State& state)
{
    SinCosHoeheTabellenAufbauen();
    const LandungAtmosphaereEingabe e;  // the form's defaults
    LandungAtmosphaereZustand z;
    erg::TErgebnisTabelle tab;
    int laeufe = 0;
    for (auto _ : state) {
        const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Triebwerk, z, tab);
        laeufe = r.Suche.Laeufe;
        benchmark::DoNotOptimize(r.Suche.Restv);
    }
    state.counters["Laeufe"] = laeufe;
}
BENCHMARK(BM_Zuendsuche)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
