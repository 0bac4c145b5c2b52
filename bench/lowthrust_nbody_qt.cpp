// The solar-system simulator window ("Sonnensystemsimulator").
//
// BM_NKoerperfensterSchritt10: the window's run of the 10 bodies of
// BM_NKoerperSchritt10 (bench_simulation), its per-step callback included
// (the orbit log and the caption of the open window), the program's
// keep-alive installed; counter "Schritt" per step, target at most 1.15x
// BM_NKoerperSchritt10's step, which is registered here too. The counter
// "Verhaeltnis" is that ratio, from a reference run timed beside each
// window run.
//
// BM_NKoerperfenster10Jahre: "&Ok" of the open window with the same bodies
// (the central body without file, the nine others from ephemeris files),
// 10 years in steps of 3600 s, tables and chart included; target at most
// 0.5 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <chrono>
#include <string>

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "lowthrust/nbody/sonnensystem.hpp"
#include "lowthrust/nbody/sonnensystem_dialog.hpp"
#include "nkoerper_dateien.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/rechner/datei_wahl_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_NKoerperSchritt10);

// The keep-alive of the program: the window processes its events.
void keepalive_wie_im_programm()
{
    KeepAliveZuruecksetzen();
    SetzeKeepAlive([] { QCoreApplication::processEvents(); });
}

void BM_NKoerperfensterSchritt10(benchmark::State& state)
{
    keepalive_wie_im_programm();
    TSolarsystemSimulatorForm d;
    d.show();
    QCoreApplication::processEvents();
    const Koerperarray start = NKoerper10Start();
    const TSimType ref_sim = NKoerper10Sim();
    SonnensystemEingabe e;
    e.IndexZentralbody = 0;
    e.IndexBeobachtungsBody = 3;
    e.Schrittweite = ref_sim.Step;
    e.Simulationszeit = ref_sim.Maxzeit / 86400.0;
    e.AnzahlZwischenbahnen = 10;
    const auto titel = [&d](const std::string& t) { d.setWindowTitle(QString::fromStdString(t)); };
    double fenster = 0, referenz = 0;
    for (auto _ : state) {
        Koerperarray k = start;
        double sekunden = 0;
        const auto t0 = std::chrono::steady_clock::now();
        SonnensystemLauf(k, e, titel, sekunden);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(k[3].Px);
        state.PauseTiming();
        Koerperarray r = start;
        TSimType s = ref_sim;
        const auto t2 = std::chrono::steady_clock::now();
        NKoerperSimulation(r, s);
        const auto t3 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(r[3].Px);
        fenster += std::chrono::duration<double>(t1 - t0).count();
        referenz += std::chrono::duration<double>(t3 - t2).count();
        state.ResumeTiming();
    }
    state.counters["Schritt"] = pro_schritt(kNKoerperSchritte);
    state.counters["Verhaeltnis"] = referenz > 0 ? fenster / referenz : 0;
    KeepAliveZuruecksetzen();
}
BENCHMARK(BM_NKoerperfensterSchritt10);

void BM_NKoerperfenster10Jahre(benchmark::State& state)
{
    // Bodies 1..9 of the reference set as files.
    QTemporaryDir ordner;
    const QStringList dateien = NKoerper10Dateien(ordner);
    keepalive_wie_im_programm();
    const auto alt = DateienMitVorgabeWaehlen;
    DateienMitVorgabeWaehlen = [dateien](QWidget*, const DateiOeffnenVorgabe&) { return dateien; };
    TSolarsystemSimulatorForm d;
    d.show();
    d.Button1Click();
    d.IsSonne->setChecked(true);
    d.Mzentral->SetValue(1.98892e30);
    d.IndexZentralbody->SetValue(0);
    d.IndexBeobachtungsBody->SetValue(3);
    d.Schrittweite->SetValue(3600);
    d.Simulationszeit->SetValue(3652.5);
    d.AnzahlZwischenbahnen->SetValue(10);
    QCoreApplication::processEvents();
    bool ok = true;
    for (auto _ : state) {
        ok = d.Button2Click() && ok;
        QCoreApplication::processEvents();
        state.PauseTiming();
        BildfensterAlleFreigeben();
        state.ResumeTiming();
    }
    if (!ok)
        state.SkipWithError("Der Lauf wurde abgewiesen.");
    state.counters["Schritte"] = static_cast<double>(LetzterLauf().Schritte);
    DateienMitVorgabeWaehlen = alt;
    KeepAliveZuruecksetzen();
    d.close();
}
BENCHMARK(BM_NKoerperfenster10Jahre)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv); }
