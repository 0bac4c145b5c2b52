// Long runs of the three near-Earth-object windows as a user starts them:
// the program's main window, the window opened modally through its menu
// ("NEO Bahnänderung Impuls", "... Ionentriebwerk", "... Reflexion"), the
// object loaded with "Körperdatei öffen" (the open dialog answered with the
// test object A of tests/data/missions: perihelion 150, aphelion 178.3
// million km), the inputs typed into the window's fields, the button
// clicked; the input boxes answered as the user would.
//
// Counters: "Freeze_ms", the longest time the window could not react during
// a command (herzschlag.hpp; target at most 100 ms), and "Zeilen", the rows
// written into the main window's result table.
//
// Impulse window, at its start values (1.2 m/s, 1 degree, ignition at 151
// million km, just beyond the perihelion, as loading sets it) except the
// passage distance: 160 million km, since the start value 149.57 lies inside
// the object's perihelion and is refused:
// BM_NeoOptimum: "Optimum finden".
// BM_NeoSimulation: "Simulation" (the fly-bys of the edge searches).
// BM_NeoLangzeit/10 and /100: "Langzeit Simulation" for 10 years (the input
// box's preset) and 100 years: ten times the span (and chart points; the
// step grows from 10 s to 100 s with it, as the window chooses).
// BM_NeoGenau/10 and /100: "Geneue Simulation" with the Earth file and the
// Mars file of tests/data, for 10 and 100 years (the step is as many seconds
// as years).
// Ion-drive window, at its start values (1000 days in steps of 1 s):
// BM_NeoIonen/1000 and /10000: "Berechnen" for 1000 and 10000 days.
// BM_NeoIonenSolar/1000 and /10000: "Solar / nicht solar" (two runs) for
// 1000 and 10000 days.
// Radiation-pressure window, at its start values (1000 days in steps of 1 s):
// BM_NeoReflexion/1000 and /10000: "Berechnen" for 1000 and 10000 days.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "charts/bildfenster_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/neo/neo_impuls_dialog.hpp"
#include "missions/neo/neo_ionen_dialog.hpp"
#include "missions/neo/neo_reflexion_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/datei_wahl_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

// The test data beside the benchmarks' sources. The compiler names this
// source relative to the build folder, the folder above the program's.
QString testdatei(const char* name)
{
    std::filesystem::path quelle(__FILE__);
    if (quelle.is_relative())
        quelle = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / quelle;
    const std::filesystem::path tests = quelle.parent_path().parent_path() / "tests" / "data";
    return QString::fromStdString((tests / name).lexically_normal().string());
}

// The open dialog answers with `pfad`, the file list with `pfade`, the
// input box with `text`.
void antworten(const QString& pfad, const QStringList& pfade = {}, const QString& text = {})
{
    DateiMitVorgabeWaehlen = [pfad](QWidget*, const DateiOeffnenVorgabe&) { return pfad; };
    DateienMitVorgabeWaehlen = [pfade](QWidget*, const DateiOeffnenVorgabe&) { return pfade; };
    TextAbfragen = [text](QWidget*, const QString&, const QString&, const QString&) -> std::optional<QString> {
        return text;
    };
}

// Opens the modal window T through the menu command `id` and runs `mit` in
// it (from its own event loop, as the user works in it); closes it then.
template <class T>
void im_fenster(benchmark::State& state, const std::string& id, const std::function<void(T*)>& mit)
{
    Hauptfenster haupt;
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            mit(d);
            gelaufen = true;
            d->reject();
        }
    });
    QAction* a = haupt->Aktion(id);
    if (!a) {
        state.SkipWithError(("Menübefehl fehlt: " + id).c_str());
        return;
    }
    a->trigger();
    if (!gelaufen)
        state.SkipWithError(("Kein Fenster nach " + id).c_str());
    BildfensterAlleFreigeben();
}

// Clicks `knopf` once per iteration under the heartbeat; the counters after.
void messen(benchmark::State& state, QPushButton* knopf)
{
    UnterHerzschlag(state, [&] { knopf->click(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
}

// The impulse window with object A loaded and the inputs above.
void impulsfenster(benchmark::State& state, const std::function<QPushButton*(TNeoAenderungsForm*)>& knopf)
{
    MeldungsFaenger meldungen;  // a run's note, should one come
    im_fenster<TNeoAenderungsForm>(state, "NEOBahnnderungenClick", [&](TNeoAenderungsForm* d) {
        d->Button1->click();
        d->dV->SetValue(1.2);
        d->Winkelaenderung->SetValue(1);
        d->Zuendungsentfernung->SetValue(151);
        d->Erdpassage->SetValue(160);
        messen(state, knopf(d));
    });
}

void BM_NeoOptimum(benchmark::State& state)
{
    antworten(testdatei("missions/horizons_result_objekt_a.txt"));
    impulsfenster(state, [](TNeoAenderungsForm* d) { return d->Optimumfinden; });
}
BENCHMARK(BM_NeoOptimum)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_NeoSimulation(benchmark::State& state)
{
    antworten(testdatei("missions/horizons_result_objekt_a.txt"));
    impulsfenster(state, [](TNeoAenderungsForm* d) { return d->Simulation; });
}
BENCHMARK(BM_NeoSimulation)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_NeoLangzeit(benchmark::State& state)
{
    antworten(testdatei("missions/horizons_result_objekt_a.txt"), {}, QString::number(state.range(0)));
    impulsfenster(state, [](TNeoAenderungsForm* d) { return d->Sim2; });
}
BENCHMARK(BM_NeoLangzeit)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NeoGenau(benchmark::State& state)
{
    // Loading reads object A; the command asks for the Earth, then the
    // other planets, then the years.
    const QString objekt = testdatei("missions/horizons_result_objekt_a.txt");
    const QString erde = testdatei("core/ephemeris_planet.txt");
    MeldungsFaenger meldungen;
    im_fenster<TNeoAenderungsForm>(state, "NEOBahnnderungenClick", [&](TNeoAenderungsForm* d) {
        antworten(objekt);
        d->Button1->click();
        d->dV->SetValue(1.2);
        d->Winkelaenderung->SetValue(1);
        d->Zuendungsentfernung->SetValue(151);
        d->Erdpassage->SetValue(160);
        antworten(erde, {testdatei("missions/horizons_result_mars.txt")}, QString::number(state.range(0)));
        messen(state, d->GenaueLangzeitSim);
    });
}
BENCHMARK(BM_NeoGenau)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The ion-drive window with object A loaded, its start values and `tage`.
void ionenfenster(benchmark::State& state, bool solar_vergleich)
{
    antworten(testdatei("missions/horizons_result_objekt_a.txt"));
    MeldungsFaenger meldungen;
    im_fenster<TNeoAenderungSmallForm>(state, "NEOBahnnderungIonentriebwerk1Click", [&](TNeoAenderungSmallForm* d) {
        d->Button1->click();
        d->Simdauer->SetValue(static_cast<double>(state.range(0)));
        d->Schrittweite->SetValue(1);
        messen(state, solar_vergleich ? d->solarNorSolar : d->Button2);
    });
}

void BM_NeoIonen(benchmark::State& state) { ionenfenster(state, false); }
BENCHMARK(BM_NeoIonen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NeoIonenSolar(benchmark::State& state) { ionenfenster(state, true); }
BENCHMARK(BM_NeoIonenSolar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NeoReflexion(benchmark::State& state)
{
    antworten(testdatei("missions/horizons_result_objekt_a.txt"));
    MeldungsFaenger meldungen;
    im_fenster<TNeoAenderungsSolarForm>(state, "NEOBahnnderungReflexion1Click", [&](TNeoAenderungsSolarForm* d) {
        d->DateiOeffnen->click();
        d->Simdauer->SetValue(static_cast<double>(state.range(0)));
        d->Schrittweite->SetValue(1);
        messen(state, d->Berechnen);
    });
}
BENCHMARK(BM_NeoReflexion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
