// The plot window's pictures, painted on the worker threads
// (charts/grafik_maler_qt.hpp), as long as the user waits for them.
//
// BM_NeuZeichnen: "Neu zeichnen" of an open plot window with a large chart
// (20 curves of 2000 points, 800 x 800), from the click to the picture
// shown: the layout on the window thread, the painting on a worker, the
// hand-over. Counter "Bild_ms".
//
// BM_ZehnmalNeuZeichnen: "Neu zeichnen" ten times in a row, from the first
// click to the last picture shown. Each redraw cancels the painting of the
// picture it replaces, so the last picture waits for no painting nobody
// sees. Counters "Letztes_ms" (median of the iterations), "Bild_ms" (one
// redraw, median of five, measured beside it) and "Verhaeltnis" (the two's
// ratio), target at most 2.
//
// BM_FreigebenWaehrendDesMalens: six plot windows of that chart freed while
// their pictures are painted (as the program's end frees them), until no
// worker paints any more; counter "Nachlauf_ms", what an exit waits for
// the workers, target under 30 ms.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/bildfenster_window.hpp"
#include "charts/grafik_maler_qt.hpp"
#include "charts/xygrafik.hpp"
#include "qt_benchmark_main.hpp"

namespace {

// The program-wide chart: 20 curves of 2000 points each, as a sweep of
// long runs gives them.
void grosse_grafik()
{
    GrafikReset();
    GrafikSetGroesse(800, 800, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetTitel("Bahnen", "Zeit [Tage]", "Abstand [Mill. km]");
    for (int s = 0; s < 20; ++s) {
        TMesswerte w;
        w.reserve(2000);
        for (int i = 0; i < 2000; ++i)
            w.push_back({double(i), 10.0 * std::sin(0.003 * i * (1 + s % 3)) + 5.0 * s, 0});
        GrafikAddSerie(std::move(w), 0x100000 * (s % 15) + 0x40 * s, "Bahn " + std::to_string(s));
    }
}

// Turns the event loop until the window shows its picture (at most 20 s;
// the loop sleeps until an event comes).
void warten_bis_gezeigt(Tshowimageform* f)
{
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.start(20000);
    while (f->MaltNoch() && wecker.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A plot window of the large chart with its first picture shown.
Tshowimageform* offenes_fenster()
{
    grosse_grafik();
    Tshowimageform* f = BildfensterNeu(false);
    warten_bis_gezeigt(f);
    // (a window fitted to the screen once framed draws anew)
    QCoreApplication::processEvents();
    warten_bis_gezeigt(f);
    return f;
}

// Milliseconds from `klicks` redraws to the last picture shown.
double neu_zeichnen_ms(Tshowimageform* f, int klicks)
{
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < klicks; ++i)
        f->Neuzeichnen1->trigger();
    warten_bis_gezeigt(f);
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

void BM_NeuZeichnen(benchmark::State& state)
{
    Tshowimageform* f = offenes_fenster();
    std::vector<double> ms;
    for (auto _ : state)
        ms.push_back(neu_zeichnen_ms(f, 1));
    state.counters["Bild_ms"] = median(ms);
    delete f;
    GrafikMalerAbwarten();
}
BENCHMARK(BM_NeuZeichnen)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ZehnmalNeuZeichnen(benchmark::State& state)
{
    Tshowimageform* f = offenes_fenster();
    std::vector<double> einzeln, zehn;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 5; ++i)
            einzeln.push_back(neu_zeichnen_ms(f, 1));
        state.ResumeTiming();
        zehn.push_back(neu_zeichnen_ms(f, 10));
    }
    const double bild = median(einzeln), letztes = median(zehn);
    state.counters["Bild_ms"] = bild;
    state.counters["Letztes_ms"] = letztes;
    state.counters["Verhaeltnis"] = bild > 0 ? letztes / bild : 0.0;
    delete f;
    GrafikMalerAbwarten();
}
BENCHMARK(BM_ZehnmalNeuZeichnen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FreigebenWaehrendDesMalens(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        grosse_grafik();
        for (int i = 0; i < 6; ++i)
            BildfensterNeu(false);
        state.ResumeTiming();
        QElapsedTimer uhr;
        uhr.start();
        BildfensterAlleFreigeben();
        GrafikMalerAbwarten();
        ms.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["Nachlauf_ms"] = median(ms);
}
BENCHMARK(BM_FreigebenWaehrendDesMalens)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv); }
