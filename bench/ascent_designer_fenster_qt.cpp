// Long runs of the ascent designer as a user starts them: the program's main
// window, "Aufstiegsbahnen" opened through its menu, the three-stage
// benchmark vehicle (designer_bench.hpp) chosen in its list and run once
// ("Neuberechnen ohne Tabelle"), then a command of its menus "Simulation",
// "Optimieren", "Parameter verändern" or "Grafik", its dialogs answered as
// they open and its final question cancelled (so every iteration starts
// from the same fields).
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp: from the trigger to the end, the stretch after
// the last keep-alive included; target at most 100 ms), and "Zeilen", the
// rows of the table the command writes (the result table, or the step table
// of the searches).
//
// The sweeps run at a range of their dialog (/1) and at ten times its rows
// (/10, a tenth of the step); what each varies is said at the benchmark.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "ascent/analysis/apozuenddistanz_dialog.hpp"
#include "ascent/analysis/parametersuche_dialog.hpp"
#include "ascent/analysis/stufenfuellung_dialog.hpp"
#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "charts/bildfenster_window.hpp"
#include "designer_bench.hpp"
#include "dialog_antworten.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/zorbel_daten.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

// The answer to a modal widget no queued answer waits for: a message box
// is answered "&Nein" where it asks, else confirmed; the designer's question
// "InputDialog" is cancelled.
void nein_oder_abbrechen(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Nein")) {
                b->click();
                return;
            }
        box->accept();
    } else if (w->objectName() == QStringLiteral("InputDialog")) {
        for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons())
            if (b->text() == QStringLiteral("Cancel"))
                b->click();
    }
}

// The designer window bound to the benchmark vehicle, run once.
struct Designerfenster {
    Designerfenster()
    {
        ZorbeltabellenLeeren();
        Zorbelanzahl = 1;
        Zorbelliste[1] = dreistufer(false);
        d = haupt.Oeffnen<TAufstiegsbahnEingabeForm>("Aufstiegsbahnen1Click");
        d->Zorbelnliste->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        d->Aktion(QStringLiteral("NeuberechnenohneTabelle"))->trigger();
    }
    ~Designerfenster()
    {
        BildfensterAlleFreigeben();
        d->close();
        QApplication::processEvents();
    }

    // Measures the menu command `name`; `vorher` queues the answers of its
    // dialogs before each trigger.
    void messen(benchmark::State& state, const char* name, const std::function<void()>& vorher = {},
                const erg::TErgebnisTabelle* tabelle = nullptr)
    {
        QAction* a = d->Aktion(QString::fromLatin1(name));
        if (!a) {
            state.SkipWithError("menu command missing");
            return;
        }
        Herzschlag herz;
        for (auto _ : state) {
            if (vorher)
                vorher();
            herz.Start();
            a->trigger();
            herz.Stopp();
        }
        herz.Melden(state);
        state.counters["Zeilen"] = (tabelle ? *tabelle : erg::ErgTab()).RowCount() - 1;
    }

    Hauptfenster haupt;
    Antworten antworten{nein_oder_abbrechen};
    TAufstiegsbahnEingabeForm* d = nullptr;
};

// "Neuberechnen": the run of the 900 s ascent with its result tables.
void BM_DesignerNeuberechnen(benchmark::State& state)
{
    Designerfenster f;
    f.messen(state, "Neuberechnen");
}
BENCHMARK(BM_DesignerNeuberechnen)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Optimieren Perigäum" (pitch angles): two passes of 21 trials over each of
// the vehicle's nine pitch points, rows in the step table, the final
// question answered "Nein". The trial count is fixed by the pitch points.
void BM_DesignerOptimierenPerigaeum(benchmark::State& state)
{
    Designerfenster f;
    f.messen(state, "Perigaeumgraph", {}, &erg::Tabellenform().erg);
}
BENCHMARK(BM_DesignerOptimierenPerigaeum)->Unit(benchmark::kMillisecond)->Iterations(1);

// A sweep of "Parameter verändern" through the parameter-search dialog.
void sweep(benchmark::State& state, const char* befehl, double von, double bis, double schritt,
           std::initializer_list<int> grafiken)
{
    Designerfenster f;
    if (state.range(0) == 10)
        schritt /= 10;
    const std::vector<int> g(grafiken);
    f.messen(state, befehl, [&] {
        f.antworten.dann(QStringLiteral("FreiflugphaseForm"), [=](QWidget* w) {
            auto* p = qobject_cast<TFreiflugphaseForm*>(w);
            p->Startsec->SetValue(von);
            p->Endsec->SetValue(bis);
            p->Schrittweite->SetValue(schritt);
            p->Stage->setValue(1);
            for (int i = 0; i < p->Options->count(); ++i)
                p->Options->item(i)->setCheckState(Qt::Unchecked);
            for (int i : g)
                p->Options->item(i)->setCheckState(Qt::Checked);
            p->OkClick();
        });
    });
}

// "Azimut verändern" 80 to 100 degrees in steps of 2 (/10: 0.2), with the
// charts "Höhendiagramm" (every run's height curve) and "Nutzlast".
void BM_DesignerSweepAzimut(benchmark::State& state) { sweep(state, "Azimutverndern1", 80, 100, 2, {3, 4}); }
BENCHMARK(BM_DesignerSweepAzimut)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Nutzlast" 1000 to 9000 kg in steps of 400 (/10: 40), no chart.
void BM_DesignerSweepNutzlast(benchmark::State& state) { sweep(state, "Nutzlast1", 1000, 9000, 400, {}); }
BENCHMARK(BM_DesignerSweepNutzlast)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Letzte Stufe teilbefüllen": 0 to 100 % in steps of 5 (the dialog's start
// values; /10: 0.5), with its chart.
void BM_DesignerStufeTeilbefuellen(benchmark::State& state)
{
    Designerfenster f;
    const double schritt = state.range(0) == 10 ? 0.5 : 5;
    f.messen(
        state, "LetzteStufeteilbefuellen",
        [&] {
            f.antworten.dann(QStringLiteral("TStufenFuellungsForm"), [=](QWidget* w) {
                auto* p = qobject_cast<TStufenFuellungsForm*>(w);
                p->Startsec->SetValue(0);
                p->Endsec->SetValue(100);
                p->Schrittweite->SetValue(schritt);
                p->OkClick();
            });
        },
        &erg::Tabellenform().erg);
}
BENCHMARK(BM_DesignerStufeTeilbefuellen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Bahnneigung/Azimut": azimuth 0 to 90 degrees in steps of 5 (/10: 0.5).
void BM_DesignerBahnneigungAzimut(benchmark::State& state)
{
    Designerfenster f;
    const double schritt = state.range(0) == 10 ? 0.5 : 5;
    f.messen(state, "BahnneigungAzimut1", [&] {
        f.antworten.dann(QStringLiteral("anwendung::TDateneingabeFormular"), [=](QWidget* w) {
            auto* p = qobject_cast<anwendung::TDateneingabeFormular*>(w);
            p->Start->SetValue(0);
            p->Ende->SetValue(90);
            p->Schrittweite->SetValue(schritt);
            p->OkClick();
        });
    });
}
BENCHMARK(BM_DesignerBahnneigungAzimut)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Zünddistanz bei Apo optimieren": the vehicle run in the first mode (stop
// once the apogee passes 400 km, perigee target 150 km) so that its last
// stage keeps propellant; the dialog "Apozünddistanz" confirmed with its
// start values (the last height to the apogee in 20 steps; /10: a tenth of
// the step).
void BM_DesignerZuenddistanzApo(benchmark::State& state)
{
    Designerfenster f;
    f.d->Rechenmodus->findChildren<QRadioButton*>()[0]->click();
    f.d->Feld(QStringLiteral("Apogaeum"))->SetValue(400);
    f.d->Feld(QStringLiteral("Perigaeum"))->SetValue(150);
    f.d->Aktion(QStringLiteral("NeuberechnenohneTabelle"))->trigger();
    const bool lang = state.range(0) == 10;
    f.messen(state, "DistanzApoOpt", [&] {
        f.antworten.dann(QStringLiteral("TApozuenddistanz"), [=](QWidget* w) {
            auto* p = qobject_cast<TApozuenddistanz*>(w);
            if (lang)
                p->Schrittweite->SetValue(p->Schrittweite->Value() / 10);
            p->OkClick();
        });
    });
}
BENCHMARK(BM_DesignerZuenddistanzApo)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Vergleichsgrafik" -> "Nutzlasten": ten runs from the vehicle's 5000 kg
// payload down towards 1000 kg and the chart of their heights. The command
// always makes ten runs: no longer variant.
void BM_DesignerNutzlasten(benchmark::State& state)
{
    Designerfenster f;
    f.messen(state, "Nutzlasten1", [&] {
        f.antworten.dann(QStringLiteral("QInputDialog"), [](QWidget* w) {
            auto* p = qobject_cast<QInputDialog*>(w);
            p->setTextValue(QStringLiteral("1000"));
            p->accept();
        });
    });
}
BENCHMARK(BM_DesignerNutzlasten)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
