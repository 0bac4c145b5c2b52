// Long runs of "Erde - Mond Berechnungen" as a user starts them: the
// program's main window, the window opened through "Simulation" → "Erde →
// Mond", a button clicked, the rows written into the main window's result
// table.
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp: from the click to the end, the stretch after the
// last keep-alive included; target at most 100 ms), and "Zeilen", the rows
// of the result table after the command.
//
// All at the window's start values (11000 m/s from a 250-km perigee, Moon
// offset 15000 km, 4 days, end at 400000 km) with "Simulationsart" "Abbruch
// wenn Zieldistanz erreicht" (the window has none chosen at its start):
// BM_ErdeMondBerechnen and BM_ErdeMondZieldistanz: "Berechnen" and the Moon
// offset iteration "Zieldistanz" with "Schrittweite" 1 s and, ten times the
// steps, 0.1 s.
// BM_ErdeMondTabelle: "Tabelle" over the Moon offset from 0 to 19000 km with
// every output, 20 values (interval 1000 km) and ten times the rows, 191
// values (interval 100 km).
//
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "charts/bildfenster_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/earth_moon/erde_mond_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "common/modal_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);


constexpr int kAbbruchZieldistanz = 0;

// The window with its start values (the iteration writes the offset it
// found into its field: set back before each command) and the step
// `schritt`.
TErdeMondForm* fenster(const Hauptfenster& haupt)
{
    auto* f = haupt.Oeffnen<TErdeMondForm>("ErdeMond1Click");
    RadioSetzen(f->Simtyp, kAbbruchZieldistanz);
    return f;
}

void startwerte(TErdeMondForm* f, double schritt)
{
    const ErdeMondEingabe e;
    f->StartV->SetValue(e.StartV);
    f->Startdistanz->SetValue(e.Startdistanz);
    f->Simdauer->SetValue(e.Simdauer);
    f->Zieldistanz->SetValue(e.Zieldistanz);
    f->Monddistanz->SetValue(e.Monddistanz);
    f->Enddistanz->SetValue(e.Enddistanz);
    f->Schrittweite->SetValue(schritt);
}

void messen(benchmark::State& state, TErdeMondForm* f, QPushButton* knopf, double schritt,
            const std::function<void()>& vorher = {})
{
    MeldungenSchliessen meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        startwerte(f, schritt);
        if (vorher)
            vorher();
        herz.Start();
        knopf->click();
        herz.Stopp();
    }
    herz.Melden(state);
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
    f->close();
}

double schritt_s(const benchmark::State& state) { return static_cast<double>(state.range(0)) / 10; }

void BM_ErdeMondBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    TErdeMondForm* f = fenster(haupt);
    messen(state, f, f->Berechnenbut, schritt_s(state));
}
BENCHMARK(BM_ErdeMondBerechnen)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ErdeMondZieldistanz(benchmark::State& state)
{
    Hauptfenster haupt;
    TErdeMondForm* f = fenster(haupt);
    messen(state, f, f->Zieldistanzbutton, schritt_s(state));
}
BENCHMARK(BM_ErdeMondZieldistanz)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The table's option dialog: the Moon offset (input 2) from 0 to 19000 km in
// steps of `intervall` km, every output checked, "&Ok".
void BM_ErdeMondTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    TErdeMondForm* f = fenster(haupt);
    const double intervall = static_cast<double>(state.range(0));
    messen(state, f, f->Tabellenbut, ErdeMondEingabe().Schrittweite, [=] {
        BeimNaechstenModalen<TIonentriebwerkeOptForm>([=](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(2);
            o->Startwert->SetValue(0);
            o->Endwert->SetValue(19000);
            o->stepwert->SetValue(intervall);
            for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
                o->Ausgabeparameter->item(i)->setCheckState(Qt::Checked);
            o->OkbutClick();
        });
    });
}
BENCHMARK(BM_ErdeMondTabelle)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
