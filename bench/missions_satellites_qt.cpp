// The aerobraking run of the dialog as the program does it: 107289 passes
// (200 x 35786 km Earth orbit to 500 km at 200 J/kg) written into the main
// result table while a table view shows it, the window kept alive between
// passes, the columns fitted with the view's font metrics. Counters:
// "Zeilen", and "LueckeMax" / "LueckeMittel", the longest and mean time
// (ms) between two keep-alive calls, in which the window cannot react.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

#include "core/keepalive.hpp"
#include "freiflug_referenz.hpp"
#include "qt_benchmark_main.hpp"
#include "missions/satellite_orbits/aerobraking_dialog.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_AerobrakingImFenster(benchmark::State& state)
{
    erg::ErgebnisAnsicht ansicht(erg::ErgTab());
    ansicht.resize(900, 500);
    ansicht.show();
    Taerobrakingform d;
    d.show();
    d.Apostart->SetValue(35786);
    d.Kreisbahn->SetValue(500);
    d.Energie->SetValue(200);
    QElapsedTimer uhr;
    double max_luecke = 0, summe = 0;
    long luecken = 0;
    SetzeKeepAlive([&] {
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        max_luecke = std::max(max_luecke, ms);
        summe += ms;
        ++luecken;
        QCoreApplication::processEvents();
        uhr.restart();
    });
    for (auto _ : state) {
        uhr.start();
        d.BerechnenButtonClick();
        QCoreApplication::processEvents();
    }
    SetzeKeepAlive({});
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    state.counters["LueckeMax"] = max_luecke;
    state.counters["LueckeMittel"] = luecken ? summe / static_cast<double>(luecken) : 0;
    d.close();
}
BENCHMARK(BM_AerobrakingImFenster)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv); }
