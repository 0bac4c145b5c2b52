// Long runs of the orbit-decay window as a user starts them: the program's
// main window, "Lebensdauer im Orbit" (or "Bahnhöhe - Abbremsung" for the
// sweep, which needs the diagram controls) opened through its menu, the
// inputs typed into the window's fields, the button clicked; the rows go
// into the main window's result table, the chart into a plot window.
//
// Counters: "Freeze_ms", the longest time the window could not react during
// a command (herzschlag.hpp; target at most 100 ms), and "Zeilen", the rows
// written.
//
// BM_ObitDecayTage/100 and /1000: "Beechnen" at the window's start values
// (400 km circular, 100 kg, 1 m², SFU 150, Ap 15, a row every 10 km, stop at
// 120 km) and with "Satellitenmasse" 1000 kg: ten times the simulated days.
// BM_ObitDecayUmlaeufeZehnfach: "Anziege Umläufe" with "Satellitenmasse"
// 1000 kg, ten times the revolutions (and rows) of the start values (the
// start values are BM_ObitDecayUmlaeufe of missions_satellites_qt).
// BM_ObitDecayDiagramm: "Diagramm" sweeping "Bahnhöhe" from 400 km to the
// field "bis ..." at its start value 1000 km, 41 lifetimes (about half a
// minute; each step of the lifetimes keeps the window alive and the chart
// has 41 points whatever the span, so no longer run is measured: ten times
// the mass would take minutes).
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "charts/bildfenster_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/decay/bahnzerfall_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

// Clicks `knopf` once per iteration under the heartbeat; the counters after.
void messen(benchmark::State& state, QPushButton* knopf)
{
    MeldungsFaenger meldungen;  // a run's note, should one come
    UnterHerzschlag(state, [&] { knopf->click(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
}

void BM_ObitDecayTage(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TObitDecayForm>("LebensdauerimOrbit1Click");
    d->Masse->SetValue(static_cast<double>(state.range(0)));
    messen(state, d->BerechnenHoehenabnahme);
    d->close();
}
BENCHMARK(BM_ObitDecayTage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ObitDecayUmlaeufeZehnfach(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TObitDecayForm>("LebensdauerimOrbit1Click");
    d->Masse->SetValue(1000);
    messen(state, d->Button2);
    d->close();
}
BENCHMARK(BM_ObitDecayUmlaeufeZehnfach)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ObitDecayDiagramm(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TObitDecayForm>("Bahnhhe1Click");
    d->Masse->SetValue(100);
    d->ziel->SetValue(1000);
    d->liste->setCurrentRow(0);  // "Bahnhöhe"
    messen(state, d->diagrambut);
    d->close();
}
BENCHMARK(BM_ObitDecayDiagramm)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
