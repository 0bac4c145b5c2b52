// Long runs of the satellite windows as a user starts them: the program's
// main window, the window opened through its menu, "Berechnen" clicked, the
// rows written into the main window's result table, which shows them and
// fits its columns at the end.
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp: from the click to the end, the stretch after the
// last keep-alive included; target at most 100 ms), and "Zeilen", the rows
// written.
//
// BM_AerobrakingFenster/200 and /50: "&Bahnberechnung" → "&Aerobraking", a
// 200 × 35786 km Earth orbit down to 500 km at "Energie pro kg" 200 J/kg
// (107 289 passes) and 50 J/kg (429 000 passes).
// BM_ObitDecayUmlaeufe: "Lebensdauer im Orbit" → "Anziege Umläufe" at the
// window's start values, with its chart.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "charts/bildfenster_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/decay/bahnzerfall_dialog.hpp"
#include "missions/satellite_orbits/aerobraking_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void BM_AerobrakingFenster(benchmark::State& state)
{
    Hauptfenster haupt;
    Taerobrakingform* d = haupt.Oeffnen<Taerobrakingform>("Aerobraking1Click");
    d->Apostart->SetValue(35786);
    d->Kreisbahn->SetValue(500);
    d->Energie->SetValue(static_cast<double>(state.range(0)));
    UnterHerzschlag(state, [&] { d->BerechnenButton->click(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_AerobrakingFenster)->Arg(200)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ObitDecayUmlaeufe(benchmark::State& state)
{
    Hauptfenster haupt;
    TObitDecayForm* d = haupt.Oeffnen<TObitDecayForm>("LebensdauerimOrbit1Click");
    UnterHerzschlag(state, [&] { d->Button2->click(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
    d->close();
}
BENCHMARK(BM_ObitDecayUmlaeufe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
