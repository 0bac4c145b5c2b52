// Long runs of the swing-by window as a user starts them: the program's main
// window, "Gravity Assist Eingaben" opened through "&Bahnberechnung" →
// "Swingby", a command of its menu "&Calculation", the rows written into
// the main window's result table and the charts drawn.
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp: from the click to the end, the stretch after the
// last keep-alive included; target at most 100 ms), and "Zeilen", the rows
// of the result table after the command.
//
// All at the window's start values (Jupiter from 150 Mill. km at 42000 m/s,
// steps of 1000 s), "Abbruch:" "Verlasse Einflussphäre":
// BM_SwingbyBerechnen: "&Berechnen", "Genauigkeit" 1000 s and, ten times the
// steps, 100 s.
// BM_SwingbyTabelle / BM_SwingbyGrafiken: "&Tabelle" and "&Grafiken
// berechnen" over the offset from -2 to 3 million km with the least
// distance, perihelion and aphelion after the fly-by, 11 values (interval
// 500000 km) and ten times as many, 101 values (interval 50000 km); the runs
// that hit Jupiter write no row.
// BM_SwingbyOptimieren: "&Optimieren" of the offset between 2.5 and 3.5
// million km for the least distance nearest to 150000 km, "Genauigkeit"
// 1000 s and 100 s.
//
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "charts/bildfenster_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/swingby/swingby_dialog.hpp"
#include "missions/swingby/swingby_optimierung_dialog.hpp"
#include "missions/swingby/swingby_tabellen_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "common/modal_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);


constexpr int kVerlasseEinflussphaere = 1;

// The window with its start values, "Abbruch:" leaving the sphere of
// influence and the step `schritt`.
TSwingByForm* fenster(const Hauptfenster& haupt, double schritt)
{
    auto* f = haupt.Oeffnen<TSwingByForm>("Swingby1Click");
    f->Genauigkeit->SetValue(schritt);
    RadioSetzen(f->Abbruchkriterium, kVerlasseEinflussphaere);
    return f;
}

// Runs the menu command `befehl` under the heartbeat.
void messen(benchmark::State& state, TSwingByForm* f, const char* befehl, const std::function<void()>& vorher = {})
{
    MeldungenSchliessen meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        if (vorher)
            vorher();
        herz.Start();
        f->Aktion(QString::fromLatin1(befehl))->trigger();
        herz.Stopp();
    }
    herz.Melden(state);
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
    f->close();
}

void BM_SwingbyBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    messen(state, fenster(haupt, static_cast<double>(state.range(0))), "Berechnen");
}
BENCHMARK(BM_SwingbyBerechnen)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The parameter dialog that opens next: the offset from -2 to 3 million km
// in steps of `intervall` km, the first three results checked.
void offsets_waehlen(double intervall)
{
    BeimNaechstenModalen<TSwingbyGrafikParameterForm>([=](TSwingbyGrafikParameterForm* g) {
        RadioSetzen(g->XAchse, 0);
        g->start->SetValue(-2000000);
        g->ende->SetValue(3000000);
        g->intervall->SetValue(intervall);
        for (int i = 0; i < g->Liste->count(); ++i)
            g->Liste->item(i)->setCheckState(i < 3 ? Qt::Checked : Qt::Unchecked);
        RadioSetzen(g->xliste, -1);
        g->SortWerte->setChecked(false);
        g->mindistCheck->setChecked(false);
        g->Button1->click();
    });
}

void BM_SwingbyTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    const double intervall = 5000000.0 / static_cast<double>(state.range(0));
    messen(state, fenster(haupt, 1000), "Tabelle", [=] { offsets_waehlen(intervall); });
}
BENCHMARK(BM_SwingbyTabelle)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SwingbyGrafiken(benchmark::State& state)
{
    Hauptfenster haupt;
    const double intervall = 5000000.0 / static_cast<double>(state.range(0));
    messen(state, fenster(haupt, 1000), "Grafiken", [=] { offsets_waehlen(intervall); });
}
BENCHMARK(BM_SwingbyGrafiken)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SwingbyOptimieren(benchmark::State& state)
{
    Hauptfenster haupt;
    TSwingByForm* f = fenster(haupt, static_cast<double>(state.range(0)));
    messen(state, f, "Optimieren", [f] {
        f->winkelkorrektur->SetValue(SwingbyEingabe().winkelkorrektur);
        BeimNaechstenModalen<TSwingByOptEingabeForm>([](TSwingByOptEingabeForm* o) {
            RadioSetzen(o->XAchse, 0);
            RadioSetzen(o->Art, 2);
            RadioSetzen(o->Auswahl, 0);
            o->start->SetValue(2500000);
            o->ende->SetValue(3500000);
            o->Zielwert->SetValue(150000);
            o->Button1->click();
        });
    });
}
BENCHMARK(BM_SwingbyOptimieren)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
