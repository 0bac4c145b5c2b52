// The ascent designer's pitch-point search without a window, against the
// unit of its trials, EinzelSimulation of the same vehicle:
//  - BM_Umlenkpunktsuche: the search of the three-stage benchmark vehicle of
//    the ascent core (nine pitch points, no pitch-rate limit, so every trial
//    runs: 1 + 2 x (1 + 21 x 9) = 381 runs at 0.04 s), step table included;
//    the target is at most 2 s of CPU;
//  - BM_SucheEinzelSimulation: EinzelSimulation of the same model;
//  - BM_SucheVerhaeltnis: both alternately in one benchmark; its counter
//    "Verhaeltnis" is the search / (381 x EinzelSimulation) in thread CPU
//    time. The target is at most 1.0: the search fills the rows once and
//    its trials only put back what a run changed.
//  - BM_SweepHoehengrafik: the height chart of a sweep over 161 values
//    ("Höhendiagramm" of "Parameter verändern"): 161 height curves of the
//    benchmark vehicle's 900 s run (22 500 rows each) kept as the sweep keeps
//    them, then drawn as GrafikZeigen shows them and copied as the plot
//    window copies the chart; the target is at most 50 ms. Its counter
//    "Punkte" is the number of points drawn.
// range(0): 0 engine Einfach, 1 second engine. CPU time, median of 5.

#include <benchmark/benchmark.h>


#include "ascent/analysis/aufstiegsanalyse.hpp"
#include "ascent/analysis/aufstiegsgrafik.hpp"
#include "charts/xygrafik.hpp"
#include "core/zahlenformat.hpp"
#include "designer_bindung.hpp"

namespace {

constexpr int kLaeufe = 381;

// A designer bound to the benchmark vehicle after its first run; the
// options of a search that runs every trial.
struct Suchlauf : DesignerBindung {
    explicit Suchlauf(const benchmark::State& state)
    {
        binden(state);
        d.NeuberechnenClick(false);
        d.Modell.NoRolllimit = true;
        d.Optionen.OnlyValidTableValues = false;
        d.Optionen.Winkelchange = true;
        d.FelderLesen();
        einzel_vorbereiten();
    }
    // One search from the vehicle's own fields; false unless it made every
    // run.
    bool suchen()
    {
        d.ZorbelAuswaehlen(1);
        d.Felder.MaxG = 0;
        const TSuchergebnis e = Umlenkpunktsuche(d, Suchziel::Perigaeum);
        benchmark::DoNotOptimize(e.Programm.data());
        return e.Laeufe == kLaeufe;
    }
};


void BM_Umlenkpunktsuche(benchmark::State& state)
{
    Suchlauf s(state);
    for (auto _ : state)
        if (!s.suchen())
            state.SkipWithError("the search did not make 381 runs");
    state.counters["Laeufe"] = kLaeufe;
}

void BM_SucheEinzelSimulation(benchmark::State& state)
{
    Suchlauf s(state);
    EinzelSimulationMessen(state, s);
}

void BM_SucheVerhaeltnis(benchmark::State& state)
{
    Suchlauf s(state);
    double suche = 0, einzel = 0;
    for (auto _ : state) {
        const double t0 = cpu_sekunden();
        if (!s.suchen())
            state.SkipWithError("the search did not make 381 runs");
        const double t1 = cpu_sekunden();
        for (int i = 0; i < kLaeufe; ++i) {
            EinzelSimulation(s.m, s.einzel, s.p);
            benchmark::DoNotOptimize(s.einzel.Aufstiegsergebnis.Restmasse);
        }
        suche += t1 - t0;
        einzel += cpu_sekunden() - t1;
    }
    state.counters["Verhaeltnis"] = suche / einzel;
}

void BM_SweepHoehengrafik(benchmark::State& state)
{
    constexpr int kWerte = 161;
    Suchlauf s(state);
    std::size_t punkte = 0;
    for (auto _ : state) {
        GrafikReset();
        for (int i = 0; i < kWerte; ++i)
            HoehenkurveHinzufuegen(s.lauf, Kurvenfarben[static_cast<std::size_t>(i % 18)],
                                   zahlen::Format("Azimut %.1n Grad", {0.5 * i}));
        GrafikSetTitel("Höhen Dreistufer", "Zeit [s]", "Höhe [km]");
        GrafikZeigen(Grafikanzeige::Normal, [&](bool aspekt) {
            if (aspekt)
                GrafikZeichnenAspekt();
            else
                GrafikZeichnen();
            XYGrafik kopie = GrafikAktuell();
            benchmark::DoNotOptimize(kopie.bild.befehle.data());
            punkte = 0;
            for (const auto& serie : kopie.serien)
                punkte += serie.size();
        });
    }
    if (s.lauf.Aufstiegsergebnis.Index < 22000)
        state.SkipWithError("the run has fewer rows than the benchmark assumes");
    state.counters["Punkte"] = static_cast<double>(punkte);
}

}  // namespace

BENCHMARK(BM_Umlenkpunktsuche)->Apply(median5);
BENCHMARK(BM_SucheEinzelSimulation)->Apply(median5);
BENCHMARK(BM_SucheVerhaeltnis)->Apply(median5);
BENCHMARK(BM_SweepHoehengrafik)->Apply(median5);
