// Long runs of the insertion windows as a user starts them: the program's
// main window, the window opened through its menu ("&Bahnberechnung" → "ΔV
// Manöver bei SwingBy", "Nutzlastberechnung" → "Berechne Verluste beim
// Einschwenken"), the command of the window's menu or button, the rows
// written into the main window's result table.
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp: from the click to the end, the stretch after the
// last keep-alive included; target at most 100 ms), and "Zeilen", the rows
// of the result table after the command.
//
// "Einschwenken in Planetenumlaufbahn" ("ΔV Manöver bei SwingBy"): every
// command of "&Calculation" and "&Tabellen" at the window's start values
// (Jupiter from 150 Mill. km at 42000 m/s, offset 42000 km, steps of 1000 s,
// the stored burn of -1000 m/s at 150000 km along the probe), argument
// "Genauigkeit" 1000 s; the run about ten times longer is the same command
// with "Genauigkeit" 100 s (ten times the steps of every run). "Tabelle
// Zünddistanz" keeps the step and takes ten times the rows instead: the
// range dialog's interval a hundredth of the distance (101 rows) instead of
// a tenth (11 rows). "&Berechnen" and the two distance searches also run
// with "Grafiken anzeigen" checked (second argument 1): their charts are
// drawn after the run.
//
// "Berechne Verluste beim Einschwenken": "Berechnen" at the window's start
// values around the Earth with steps of 0.1 s, and with steps of 0.01 s.
//
// "Umlaufbahn um einen Planet" ("&Bahnberechnung" → "Einschwenken in eine
// &Umlaufbahn um Planet"): "Tabelle Annäherung-v", "Tabelle Minimaldistanz"
// and "Tabelle Maximaldistanz" at the window's start values (Mars) over the
// range the range dialog proposes, and over the same range with a tenth of
// its interval (ten times the rows); each without and with "Grafik
// anzeigen" (its charts drawn after the table).
//
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "charts/bildfenster_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/insertion/einschwenken_dialog.hpp"
#include "missions/insertion/einschwenken_verluste_dialog.hpp"
#include "missions/insertion/planetenumlaufbahn_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "common/modal_faenger.hpp"
#include "shell/rechner/dveingabe_dialog.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);


// The window's start values (a search writes its result into the fields and
// the burn dialog, and the checked inputs are stored: each benchmark starts
// from the same inputs), with the integration step `schritt`.
void startwerte(TEinschwenkenForm* d, double schritt, bool grafiken = false)
{
    const ManoeverEingabe e;
    d->Startentfernung->SetValue(e.Startentfernung);
    d->Zielentfernung->SetValue(e.Zielentfernung);
    d->startgeschwindigkeit->SetValue(e.startgeschwindigkeit);
    d->Liste->setCurrentIndex(e.Liste);
    d->Listechange();
    d->MinEntfernungohneBurn->SetValue(e.MinEntfernungohneBurn);
    d->offsetstart->SetValue(e.offsetstart);
    d->offsetende->SetValue(e.offsetende);
    d->simdauer->SetValue(e.simdauer);
    d->Genauigkeit->SetValue(schritt);
    d->Ausschnitt->SetValue(e.Ausschnitt);
    d->Grafikenanzeigen->setChecked(grafiken);
    d->HohmqannTypIIBahn->setChecked(e.HohmqannTypIIBahn);
    const TDVEingabe b;
    d->DVEingabe->dvaktiv->setChecked(b.dvaktiv);
    d->DVEingabe->distanz->SetValue(b.distanz);
    d->DVEingabe->aederung->SetValue(b.aederung);
    d->DVEingabe->Winkel->SetValue(b.Winkel);
    RadioSetzen(d->DVEingabe->bahnvwahl, b.bahnvwahl);
    d->DVEingabe->SetdVWerte();
}

// One command of the insertion window's menus, `state.range(0)` the step,
// `state.range(1)` "Grafiken anzeigen".
void einschwenken(benchmark::State& state, const char* befehl)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TEinschwenkenForm>("DVManverbeiSwingBy1Click");
    MeldungenSchliessen meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        state.PauseTiming();
        startwerte(d, static_cast<double>(state.range(0)), state.range(1) != 0);
        QApplication::processEvents();
        state.ResumeTiming();
        herz.Start();
        d->Aktion(QString::fromLatin1(befehl))->trigger();
        herz.Stopp();
    }
    herz.Melden(state);
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
    d->close();
}

void BM_EinschwenkBerechnen(benchmark::State& state) { einschwenken(state, "Berechnen"); }
void BM_EinschwenkWinkelPlanetar(benchmark::State& state) { einschwenken(state, "BerechneVektoren"); }
void BM_EinschwenkWinkelSolar(benchmark::State& state) { einschwenken(state, "BerechnenalleWinkelSolar1"); }
void BM_EinschwenkTabelleOffset(benchmark::State& state) { einschwenken(state, "TabelleOffset1"); }
void BM_EinschwenkOffsetSuche(benchmark::State& state) { einschwenken(state, "CalcMinWithBurn"); }
void BM_EinschwenkZuendabstand(benchmark::State& state)
{
    einschwenken(state, "BerechneMaximalentfernungohneBurn1");
}
void BM_EinschwenkKuerzestePeriode(benchmark::State& state) { einschwenken(state, "FindekrzesteUmlaufdauer1"); }
void BM_EinschwenkMaxSolareDistanz(benchmark::State& state) { einschwenken(state, "FindemaximalesolareDistanz1"); }

#define EINSCHWENK_BENCH(name) \
    BENCHMARK(name)->Args({1000, 0})->Args({100, 0})->Unit(benchmark::kMillisecond)->Iterations(1)
BENCHMARK(BM_EinschwenkBerechnen)
    ->ArgsProduct({{1000, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
EINSCHWENK_BENCH(BM_EinschwenkWinkelPlanetar);
EINSCHWENK_BENCH(BM_EinschwenkWinkelSolar);
EINSCHWENK_BENCH(BM_EinschwenkTabelleOffset);
BENCHMARK(BM_EinschwenkOffsetSuche)
    ->ArgsProduct({{1000, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_EinschwenkZuendabstand)
    ->ArgsProduct({{1000, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
EINSCHWENK_BENCH(BM_EinschwenkKuerzestePeriode);
EINSCHWENK_BENCH(BM_EinschwenkMaxSolareDistanz);

// "Tabelle Zünddistanz": the range dialog takes the burn distance d, 2·d and
// the interval d / state.range(0) (10: its own proposal, 11 rows; 100: 101
// rows) and "Berechnen".
void BM_EinschwenkTabelleZuenddistanz(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TEinschwenkenForm>("DVManverbeiSwingBy1Click");
    MeldungenSchliessen meldungen;
    Herzschlag herz;
    const double teiler = static_cast<double>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        startwerte(d, ManoeverEingabe().Genauigkeit);
        QApplication::processEvents();
        state.ResumeTiming();
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([teiler](anwendung::TTabelleneingabe* t) {
            t->intervall->SetValue(t->start->Value() / teiler);
            t->BerechnenClick();
        });
        herz.Start();
        d->Aktion(QStringLiteral("TabelleZnddistanz1"))->trigger();
        herz.Stopp();
    }
    herz.Melden(state);
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_EinschwenkTabelleZuenddistanz)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Berechne Verluste beim Einschwenken": "Berechnen" with the step
// state.range(0) / 100 s (10: the start value 0.1 s; 1: 0.01 s).
void BM_VerlusteBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TEinschwenkenUmlaufbahnForm>("VerlusteEinschwenkenClick");
    MeldungenSchliessen meldungen;
    d->simstep->SetValue(static_cast<double>(state.range(0)) / 100);
    UnterHerzschlag(state, [&] { d->Berechnenbut->click(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_VerlusteBerechnen)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The planet-orbit window's table `state.range(0)` (0 approach speed, 1
// least distance, 2 greatest distance) with the interval the range dialog
// proposes divided by state.range(1), "Grafik anzeigen" = state.range(2).
void BM_PlanetenTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TPlanetenUmlaufbahnForm>("UmlaufbahnumPlanet1Click");
    MeldungenSchliessen meldungen;
    QPushButton* knopf[] = {d->TableButton, d->Tabelleminimaldistanz, d->Tabellemaximaldistanz};
    const double teiler = static_cast<double>(state.range(1));
    d->Grafikanzeigen->setChecked(state.range(2) != 0);
    Herzschlag herz;
    for (auto _ : state) {
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([teiler](anwendung::TTabelleneingabe* t) {
            t->intervall->SetValue(t->intervall->Value() / teiler);
            t->BerechnenClick();
        });
        herz.Start();
        knopf[state.range(0)]->click();
        herz.Stopp();
    }
    herz.Melden(state);
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
    d->close();
}
BENCHMARK(BM_PlanetenTabelle)
    ->ArgsProduct({{0, 1, 2}, {1, 10}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
