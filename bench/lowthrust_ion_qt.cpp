// Long runs of the ion-drive simulation window as a user starts them: the
// program's main window, "Ionentriebwerke" → "Simulation" opened through its
// menu, the fields set, the window's menu command triggered and its option
// or range dialog answered.
//
// Counters: "Freeze_ms", the longest time the window could not react during
// a command (herzschlag.hpp: from the command to its end, the stretch after
// the last keep-alive included; target at most 100 ms), "Zeilen", the rows
// written, and "Tage", the simulated days of the last run.
//
// The window opens with its start values (Sun, 150 Mill. km, 42000 m/s,
// target 3400 Mill. km, 2000 days, step 1000 s) and the program's engine,
// module and run settings. The ten-times runs change:
// BM_IonenSimulation/2000 and /20000: "Simulation", "Simulationsdauer" 2000
//   and 20000 days (stop item "Betrieb bis Simulationsdauer erreicht"), with
//   the chart ("Zeige Grafik").
// BM_IonenTabelle/10 and /100: "Tabelle berechnen", "Startgeschwindigkeit"
//   30000 ... 40000 m/s in steps of 1000 and 100 m/s (11 and 101 runs), every
//   output, into the table window.
// BM_IonenGrafiken/10 and /100: "Grafiken berechnen", the same sweep as a
//   chart.
// BM_IonenOptimieren/2000 and /20000: "Optimieren", "Spezifischer Impuls"
//   20000 ... 40000 m/s towards the end mass 1995 kg, "Simulationsdauer" 2000
//   and 20000 days, with the chart.
// BM_IonenZweistufenOptimierung/2000 and /20000: "Sichere Daten für
//   zweistufige optimierung", then "Zweistufen Optimierung" of the second
//   stage's "Startgeschwindigkeit" 30000 ... 40000 m/s towards 40000 m/s at
//   the end of the run, "Simulationsdauer" 2000 and 20000 days.
// BM_IonenSpezialtabelle/10 and /100: "Spezialtabellen" → "Nutzlast",
//   100 ... 1000 kg in steps of 100 and 10 kg.
// BM_IonenEinschwenken/20000 and /200000: "Einschwenken in Umlaufbahn",
//   the Earth in the central-body dialog, then the insertion dialog from
//   20000 and 200000 km towards 200 km with 2000 m/s excess speed, 10-s
//   steps (the step "Erde" sets).
// BM_IonenAnhalten: near the Earth (500 km, 7600 m/s), 2000 days in 1-s
//   steps with the chart, "Simulation", and 100 ms into the run "&Abbruch";
//   counter "Nachlauf_ms", the time from the click to the end of the
//   command (niedrigschub_fenster.hpp), goal at most 200 ms.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <functional>

#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "lowthrust/ion/einschwenken_dialog.hpp"
#include "lowthrust/ion/ionenberechnen_window.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "niedrigschub_fenster.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

// The window as the menu opens it, at its start values.
TIonentriebwerkSimform* oeffnen(const Hauptfenster& haupt)
{
    TIonentriebwerkSimform* d = haupt.Oeffnen<TIonentriebwerkSimform>("Simulation1Click");
    d->SonneButton->click();
    d->Startentfernung->SetValue(150);
    d->startgeschwindigkeit->SetValue(42000);
    d->Zielentfernung->SetValue(3400);
    d->Simdauer->SetValue(2000);
    d->setpvalue->SetValue(1000);
    return d;
}

// The studies of its "Berechnen" menu.
TIonenBerechnen& studien(TIonentriebwerkSimform* d) { return *TIonenBerechnen::Von(*d); }

// Triggers `befehl` under the heartbeat (messen); the counter "Tage" after.
void befehl_messen(benchmark::State& state, TIonentriebwerkSimform* d, const std::function<void()>& vorher,
                   QAction* befehl)
{
    messen(state, vorher, [befehl] { befehl->trigger(); });
    state.counters["Tage"] = d->Zustand().Simrecord.Abbruchzeit / 86400.0;
}

void BM_IonenSimulation(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    d->Simdauer->SetValue(static_cast<double>(state.range(0)));
    d->ZeigeGrafik1->setChecked(true);
    befehl_messen(state, d, {}, d->Simulation1);
    state.counters["Zeilen"] = erg::ErgTab().RowCount();
    d->close();
}
BENCHMARK(BM_IonenSimulation)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_IonenAnhalten(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    d->ErdButton->click();
    d->Startentfernung->SetValue(500);
    d->startgeschwindigkeit->SetValue(7600);
    d->setpvalue->SetValue(1);
    d->ZeigeGrafik1->setChecked(true);
    nachlauf_messen(state, [d] { d->Simulation1->trigger(); }, [d] { d->Abbruch1->trigger(); });
    d->close();
}
BENCHMARK(BM_IonenAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Startgeschwindigkeit" 30000 ... 40000 m/s in `n` steps, every output.
std::function<void()> sweep_waehlen(int n)
{
    return [n] {
        beim_naechsten_modalen<TIonentriebwerkeOptForm>([n](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(2);
            o->Startwert->SetValue(30000);
            o->Endwert->SetValue(40000);
            o->stepwert->SetValue(10000.0 / n);
            for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
                o->Ausgabeparameter->item(i)->setCheckState(Qt::Checked);
            o->OkbutClick();
        });
    };
}

void BM_IonenTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    befehl_messen(state, d, sweep_waehlen(static_cast<int>(state.range(0))), studien(d).Tabelle1);
    state.counters["Zeilen"] = erg::Tabellenform().erg.RowCount() - 1;
    d->close();
}
BENCHMARK(BM_IonenTabelle)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IonenGrafiken(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    befehl_messen(state, d, sweep_waehlen(static_cast<int>(state.range(0))), studien(d).Grafikenberechnen1);
    d->close();
}
BENCHMARK(BM_IonenGrafiken)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IonenOptimieren(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    d->Simdauer->SetValue(static_cast<double>(state.range(0)));
    d->ZeigeGrafik1->setChecked(true);
    const auto waehlen = [] {
        beim_naechsten_modalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(0);
            o->Optimierenliste->setCurrentRow(3);
            o->Startwert->SetValue(20000);
            o->Endwert->SetValue(40000);
            o->stepwert->SetValue(1995);
            o->OkbutClick();
        });
    };
    befehl_messen(state, d, waehlen, studien(d).Optimieren1);
    d->close();
}
BENCHMARK(BM_IonenOptimieren)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IonenZweistufenOptimierung(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    d->Simdauer->SetValue(static_cast<double>(state.range(0)));
    d->ZeigeGrafik1->setChecked(false);
    studien(d).SichereDaten1->trigger();
    const auto waehlen = [] {
        beim_naechsten_modalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(2);
            o->Optimierenliste->setCurrentRow(5);
            o->Startwert->SetValue(30000);
            o->Endwert->SetValue(40000);
            o->stepwert->SetValue(40000);
            o->OkbutClick();
        });
    };
    befehl_messen(state, d, waehlen, studien(d).ZweistufenOptimierung1);
    d->close();
}
BENCHMARK(BM_IonenZweistufenOptimierung)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IonenSpezialtabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    const double schritt = 1000.0 / static_cast<double>(state.range(0));
    const auto bereich = [schritt] {
        beim_naechsten_modalen<anwendung::TDateneingabeFormular>([schritt](anwendung::TDateneingabeFormular* b) {
            b->Start->SetValue(100);
            b->Ende->SetValue(1000);
            b->Schrittweite->SetValue(schritt);
            b->OkClick();
        });
    };
    QAction* nutzlast = studien(d).Spezialtabellen1->findChild<QAction*>(QStringLiteral("Nutzlast1"));
    if (!nutzlast)
        for (QAction* a : studien(d).Spezialtabellen1->actions())
            if (a->text() == QStringLiteral("Nutzlast"))
                nutzlast = a;
    if (!nutzlast) {
        state.SkipWithError("Kein Menüpunkt Nutzlast");
        return;
    }
    befehl_messen(state, d, bereich, nutzlast);
    state.counters["Zeilen"] = erg::Tabellenform().erg.RowCount() - 1;
    d->close();
}
BENCHMARK(BM_IonenSpezialtabelle)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IonenEinschwenken(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonentriebwerkSimform* d = oeffnen(haupt);
    nur_simulationsdauer();
    d->ErdButton->click();
    const double start = static_cast<double>(state.range(0));
    const auto dialoge = [start] {
        beim_naechsten_modalen<THimmelskoerperEingabeForm>([start](THimmelskoerperEingabeForm* k) {
            k->SetAuswahl(AErde);
            k->SetValues();
            k->accept();
            beim_naechsten_modalen<TEinschwenkenFormEingabe>([start](TEinschwenkenFormEingabe* e) {
                e->Startdistanz->SetValue(start);
                e->MinimalAbstand->SetValue(200);
                e->V_Unendlich->SetValue(2000);
                e->Button1->click();
            });
        });
    };
    befehl_messen(state, d, dialoge, studien(d).Einschwenken1);
    state.counters["Zeilen"] = erg::ErgTab().RowCount();
    d->close();
}
BENCHMARK(BM_IonenEinschwenken)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
