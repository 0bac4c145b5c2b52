// Long runs of the other low-thrust windows as a user starts them: the
// program's main window, the window opened through its menu, the fields
// set, the button clicked or the menu command triggered and its option or
// range dialog answered.
//
// Counters: "Freeze_ms", the longest time the window could not react during
// a command (herzschlag.hpp: from the command to its end, the stretch after
// the last keep-alive included; target at most 100 ms), and "Zeilen", the
// rows written where a command writes a table.
//
// Gravity loss ("Nutzlastberechnung" → "Niedrigschubbahnen", the Earth of
// the planet table through "Körper", the window's start values 200 × 35786
// km to 35786 × 35786 km, 420 N, 3150 m/s, 4500/2500 kg, 240 h in 0,1-s
// steps, "Im Apogäum"):
// BM_GravitationsverlustBerechnen/420 and /42: "Berechnen" with "Schub" 420
//   and 42 N: the run ends when the propellant is spent, after about 4 and
//   40 hours of thrust.
// BM_GravitationsverlustUmlaeufe/420 and /42: the same in the mode "n
//   Umläufe" (5 orbits: up to 20 runs that narrow the thrust windows).
// BM_GravitationsverlustTabelle/2 and /20: "Tabelle", "Schub" 420 ... 840 N
//   in steps of 210 and 21 N (3 and 21 runs), 24 h each.
// BM_GravitationsverlustAnhalten: "Berechnen" with 0,001 N for 2400 hours
//   with the chart, and 100 ms into the run "&Abbruch".
// Solar sail ("Ionentriebwerke" → "Sonnensegelsimulation", the Sun in
// Mill. km through "Himmelskörper", the window's start values: 150 Mill. km,
// 42000 m/s, 2000 days in 1000-s steps, 20000 m², 1000 kg, 90 %; stop item
// "Betrieb bis Simulationsdauer erreicht"):
// BM_SonnensegelBerechnen/2000 and /20000: "Basisberechnung", "Simulations-
//   dauer" 2000 and 20000 days, with the chart.
// BM_SonnensegelTabelle/10 and /100: "Tabelle berechnen", "Fläche" 10000 ...
//   30000 m² in steps of 2000 and 200 m² (11 and 101 runs).
// BM_SonnensegelAnhalten: "Basisberechnung" of 2000 days in 1-s steps with
//   the chart, and 100 ms into the run "&Abbruch".
// Sizing ("Ionentriebwerke" → the three finders with "Grafik", the inputs
// of the window tests; the last exhaust velocity of the sweep 80000 m/s and
// 710000 m/s, ten times the range from the first one, 10000 m/s, which the
// operating-time finder starts at 5000 m/s):
// BM_ImpulsfinderBerechnen, BM_ImpulsfinderZeitStrom ("dV über Zeit /
//   Strom", 16 × 16 searches), BM_NutzlastanteilBerechnen,
//   BM_NutzlastanteilDauerMasse ("Tabelle dV / Dauer -> Masse"),
//   BM_BetriebsdauerBerechnen, BM_BetriebsdauerIonenantriebDV ("Dauer über
//   Ionenantrieb / dv"), each /1 and /10 (the range factor).
// BM_IonendiagrammErstellen/1 and /10: "Diagramme" → "Nutzlast Ionentrieb-
//   werke", mode 0 with a thrust of 0,2 N per engine (its start value 0 is
//   refused), the other start values, 1000 ... 10000 m/s and 1000 ... 91000 m/s; the modal
//   chart window is closed as soon as it shows.
// Solar system ("Simulation" → "Sonnensystemsimulator", the 10 bodies of
// bench_simulation: the central body without file, nine from ephemeris
// files through "Dateien"):
// BM_SonnensystemOk/3652 and /36525: "&Ok", 10 and 100 years in steps of
//   3600 s, 10 intermediate orbits, tables and chart included.
// BM_SonnensystemAnhalten: "&Ok" for a million days in 1-s steps, and 100 ms
//   into the run "&Abbruch".
// The *Anhalten benchmarks report "Nachlauf_ms", the time from the click on
// the stop command to the end of the command, the stopped run's report,
// tables and chart included (niedrigschub_fenster.hpp); goal at most 200 ms.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "charts/chartform_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "lowthrust/ion/niedrigschub_dialog.hpp"
#include "lowthrust/nbody/sonnensystem_dialog.hpp"
#include "lowthrust/sail/sonnensegel_dialog.hpp"
#include "lowthrust/sail/sonnensegelsim_dialog.hpp"
#include "lowthrust/sizing/betriebsdauer_dialog.hpp"
#include "lowthrust/sizing/impulsfinder_dialog.hpp"
#include "lowthrust/sizing/ionendiagramm_dialog.hpp"
#include "lowthrust/sizing/nutzlastanteil_dialog.hpp"
#include "niedrigschub_fenster.hpp"
#include "nkoerper_dateien.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/rechner/datei_wahl_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

// ---- Gravity loss

TNiedrigschubForm* gravitationsverlust(const Hauptfenster& haupt)
{
    auto* d = haupt.Oeffnen<TNiedrigschubForm>("Niedrigschubbahnen1Click");
    beim_naechsten_modalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* k) {
        k->SetAuswahl(APlanet);
        k->SetPlanet(3);
        k->SetValues();
        k->accept();
    });
    d->Koerper->click();
    d->StartPeri->SetValue(200);
    d->StartApo->SetValue(35786);
    d->ZielPeri->SetValue(35786);
    d->ZielApo->SetValue(35786);
    d->Schub->SetValue(420);
    d->spezifischertImpuls->SetValue(3150);
    d->Anzahl->SetValue(1);
    d->Startmasse->SetValue(4500);
    d->Leermasse->SetValue(2500);
    d->Startentfernung->SetValue(200);
    d->Umlaeufe->SetValue(5);
    d->simdauer->SetValue(240);
    d->simstep->SetValue(0.1);
    d->Startbetrisbdistanz->SetValue(35000);
    d->EndBetriebsdistanz->SetValue(35786);
    RadioSetzen(d->Modus, 1);
    RadioSetzen(d->ModusOp, 0);
    d->Abbremsen->setChecked(false);
    d->ShowGrafik->setChecked(false);
    return d;
}

void BM_GravitationsverlustBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    TNiedrigschubForm* d = gravitationsverlust(haupt);
    d->Schub->SetValue(static_cast<double>(state.range(0)));
    messen(state, {}, [d] { d->Berechnenbut->click(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_GravitationsverlustBerechnen)->Arg(420)->Arg(42)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GravitationsverlustTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    TNiedrigschubForm* d = gravitationsverlust(haupt);
    d->simdauer->SetValue(24);
    const double schritt = 420.0 / static_cast<double>(state.range(0));
    const auto waehlen = [schritt] {
        beim_naechsten_modalen<TIonentriebwerkeOptForm>([schritt](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(7);
            o->Startwert->SetValue(420);
            o->Endwert->SetValue(840);
            o->stepwert->SetValue(schritt);
            o->Okbut->click();
        });
    };
    messen(state, waehlen, [d] {
        d->Schub->SetValue(420);
        d->Tabellenbut->click();
    });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_GravitationsverlustTabelle)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GravitationsverlustUmlaeufe(benchmark::State& state)
{
    Hauptfenster haupt;
    TNiedrigschubForm* d = gravitationsverlust(haupt);
    RadioSetzen(d->ModusOp, 2);
    d->Schub->SetValue(static_cast<double>(state.range(0)));
    messen(state, {}, [d] {
        d->Startbetrisbdistanz->SetValue(35000);
        d->EndBetriebsdistanz->SetValue(35786);
        d->Berechnenbut->click();
    });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_GravitationsverlustUmlaeufe)->Arg(420)->Arg(42)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GravitationsverlustAnhalten(benchmark::State& state)
{
    Hauptfenster haupt;
    TNiedrigschubForm* d = gravitationsverlust(haupt);
    d->Schub->SetValue(0.001);
    d->simdauer->SetValue(2400);
    d->ShowGrafik->setChecked(true);
    nachlauf_messen(state, [d] { d->Berechnenbut->click(); }, [d] { d->Abbruchbut->click(); });
    d->close();
}
BENCHMARK(BM_GravitationsverlustAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Solar sail

TSonnensegelSimForm* sonnensegel(const Hauptfenster& haupt)
{
    auto* d = haupt.Oeffnen<TSonnensegelSimForm>("Sonnensegelsimulation1Click");
    beim_naechsten_modalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* h) {
        h->SetAuswahl(ASonneInKM);
        h->SetValues();
        h->accept();
    });
    d->Himmelskoerper1->trigger();
    nur_simulationsdauer();
    d->Startentfernung->SetValue(150);
    d->Zielentfernung->SetValue(3400);
    d->startgeschwindigkeit->SetValue(42000);
    d->Simdauer->SetValue(2000);
    d->Segelflaeche->SetValue(20000);
    d->Startgewicht->SetValue(1000);
    d->setpvalue->SetValue(1000);
    d->Reflexion->SetValue(90);
    return d;
}

void BM_SonnensegelBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    TSonnensegelSimForm* d = sonnensegel(haupt);
    d->Simdauer->SetValue(static_cast<double>(state.range(0)));
    d->Grafikenanzeigen->setChecked(true);
    messen(state, {}, [d] { d->Basisberechnung1->trigger(); });
    state.counters["Zeilen"] = d->Tabelle().RowCount();
    d->close();
}
BENCHMARK(BM_SonnensegelBerechnen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SonnensegelTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    TSonnensegelSimForm* d = sonnensegel(haupt);
    const double schritt = 20000.0 / static_cast<double>(state.range(0));
    const auto waehlen = [schritt] {
        beim_naechsten_modalen<TSonnenSegelOptForm>([schritt](TSonnenSegelOptForm* o) {
            o->Selektionsliste->setCurrentRow(0);
            for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
                o->Ausgabeparameter->item(i)->setCheckState(Qt::Checked);
            o->Startwert->SetValue(10000);
            o->Endwert->SetValue(30000);
            o->stepwert->SetValue(schritt);
            o->OkbutClick();
        });
    };
    messen(state, waehlen, [d] { d->Tabelleberechnen1->trigger(); });
    state.counters["Zeilen"] = erg::Tabellenform().erg.RowCount() - 1;
    d->close();
}
BENCHMARK(BM_SonnensegelTabelle)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SonnensegelAnhalten(benchmark::State& state)
{
    Hauptfenster haupt;
    TSonnensegelSimForm* d = sonnensegel(haupt);
    d->setpvalue->SetValue(1);
    d->Grafikenanzeigen->setChecked(true);
    nachlauf_messen(state, [d] { d->Basisberechnung1->trigger(); }, [d] { d->Abbruch1->trigger(); });
    d->close();
}
BENCHMARK(BM_SonnensegelAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Sizing

QAction* eintrag(QPushButton* knopf, const char* name)
{
    return knopf->menu()->findChild<QAction*>(QString::fromLatin1(name));
}

double endimpuls(const benchmark::State& state) { return 10000 + 70000 * static_cast<double>(state.range(0)); }

TIonImpulsFinder* impulsfinder(const Hauptfenster& haupt, double ende)
{
    auto* d = haupt.Oeffnen<TIonImpulsFinder>("SpezImpulsfinden1Click");
    d->GesamtmasseEdit->SetValue(2000);
    d->TreibstoffStromversorgung->SetValue(800);
    d->StromversrogungEdit->SetValue(100);
    d->WirkungsgradEdit->SetValue(0.65);
    d->StartImpulsEdit->SetValue(10000);
    d->EndImpulsEdit->SetValue(ende);
    d->TankanteilEdit->SetValue(0.1);
    d->DauerEdit->SetValue(300);
    d->GewichtSchub->SetValue(25);
    d->Grafik->setChecked(true);
    return d;
}

void BM_ImpulsfinderBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonImpulsFinder* d = impulsfinder(haupt, endimpuls(state));
    messen(state, {}, [d] { d->Button1->click(); });
    d->close();
}
BENCHMARK(BM_ImpulsfinderBerechnen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ImpulsfinderZeitStrom(benchmark::State& state)
{
    Hauptfenster haupt;
    TIonImpulsFinder* d = impulsfinder(haupt, endimpuls(state));
    messen(state, {}, [d] { eintrag(d->JvArrowButton1, "dVberZeitStrom1")->trigger(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_ImpulsfinderZeitStrom)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

TMaximalerNutzlastanteilfindenForm* nutzlastanteil(const Hauptfenster& haupt, double ende)
{
    auto* d = haupt.Oeffnen<TMaximalerNutzlastanteilfindenForm>("MaxNutzlastfinden1Click");
    d->gesamtgewichtEdit->SetValue(2000);
    d->StromversrogungEdit->SetValue(150);
    d->WirkungsgradEdit->SetValue(0.7);
    d->StartImpulsEdit->SetValue(10000);
    d->EndImpulsEdit->SetValue(ende);
    d->TankanteilEdit->SetValue(0.1);
    d->DauerEdit->SetValue(300);
    d->GewichtSchub->SetValue(20);
    d->Geschwindigkeitsaenderung->SetValue(5000);
    d->Grafik->setChecked(true);
    return d;
}

void BM_NutzlastanteilBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = nutzlastanteil(haupt, endimpuls(state));
    messen(state, {}, [d] { d->Button1->click(); });
    d->close();
}
BENCHMARK(BM_NutzlastanteilBerechnen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_NutzlastanteilDauerMasse(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = nutzlastanteil(haupt, endimpuls(state));
    messen(state, {}, [d] { eintrag(d->JvArrowButton1, "abelledVDauerMasse1")->trigger(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_NutzlastanteilDauerMasse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

TBetriebszeitBestimmungsForm* betriebsdauer(const Hauptfenster& haupt, double ende)
{
    auto* d = haupt.Oeffnen<TBetriebszeitBestimmungsForm>("BetreinsdauerbeioptImpulsfinden1Click");
    d->gesamtgewichtEdit->SetValue(2000);
    d->IonenantriebEdit->SetValue(700);
    d->StromversrogungEdit->SetValue(120);
    d->WirkungsgradEdit->SetValue(0.6);
    d->StartImpulsEdit->SetValue(5000);
    d->EndImpulsEdit->SetValue(ende);
    d->TankanteilEdit->SetValue(0.1);
    d->GewichtSchub->SetValue(30);
    d->Geschwindigkeitsaenderung->SetValue(4000);
    d->Grafik->setChecked(true);
    return d;
}

void BM_BetriebsdauerBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = betriebsdauer(haupt, endimpuls(state));
    messen(state, {}, [d] { d->BerechnenButton->click(); });
    d->close();
}
BENCHMARK(BM_BetriebsdauerBerechnen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BetriebsdauerIonenantriebDV(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = betriebsdauer(haupt, endimpuls(state));
    messen(state, {}, [d] { eintrag(d->JvArrowButton1, "TabelleMassen")->trigger(); });
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_BetriebsdauerIonenantriebDV)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IonendiagrammErstellen(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TIonendiagramm>("IonentriebwerkeDiagrammeClick");
    RadioSetzen(d->Modus, 0);
    d->ModusClick();
    d->schub->SetValue(0.2);
    d->StartTabelle->SetValue(1000);
    d->EndTabelle->SetValue(1000 + 9000 * static_cast<double>(state.range(0)));
    // The chart window closed as soon as it shows; a message box would
    // mean refused inputs.
    QString meldung;
    const auto schliessen = [&meldung] {
        beim_naechsten_modalen<QWidget>([&meldung](QWidget* w) {
            if (auto* m = qobject_cast<QMessageBox*>(w))
                meldung = m->text();
            w->close();
        });
    };
    messen(state, schliessen, [d] { d->Button1->click(); });
    static std::string fehler;
    fehler = meldung.toStdString();
    if (!fehler.empty())
        state.SkipWithError(fehler.c_str());
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    d->close();
}
BENCHMARK(BM_IonendiagrammErstellen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---- Solar system

// The window with the reference bodies 1..9 as files through "Dateien" and
// the central body without file, `tage` days in steps of `schritt` seconds.
class Sonnensystem {
public:
    Sonnensystem(double schritt, double tage)
    {
        const QStringList dateien = NKoerper10Dateien(ordner_);
        DateienMitVorgabeWaehlen = [dateien](QWidget*, const DateiOeffnenVorgabe&) { return dateien; };
        d_ = haupt_.Oeffnen<TSolarsystemSimulatorForm>("Sonnensystemsimulator1Click");
        d_->Button1->click();
        d_->IsSonne->setChecked(true);
        d_->Mzentral->SetValue(1.98892e30);
        d_->IndexZentralbody->SetValue(0);
        d_->IndexBeobachtungsBody->SetValue(3);
        d_->Schrittweite->SetValue(schritt);
        d_->Simulationszeit->SetValue(tage);
        d_->AnzahlZwischenbahnen->SetValue(10);
        QApplication::processEvents();
    }
    ~Sonnensystem()
    {
        DateienMitVorgabeWaehlen = alt_;
        d_->close();
    }
    Sonnensystem(const Sonnensystem&) = delete;
    Sonnensystem& operator=(const Sonnensystem&) = delete;
    TSolarsystemSimulatorForm* operator->() const { return d_; }

private:
    QTemporaryDir ordner_;
    Hauptfenster haupt_;
    decltype(DateienMitVorgabeWaehlen) alt_ = DateienMitVorgabeWaehlen;
    TSolarsystemSimulatorForm* d_ = nullptr;
};

void BM_SonnensystemOk(benchmark::State& state)
{
    const Sonnensystem d(3600, static_cast<double>(state.range(0)));
    messen(state, {}, [&d] { d->Button2->click(); });
}
BENCHMARK(BM_SonnensystemOk)->Arg(3652)->Arg(36525)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SonnensystemAnhalten(benchmark::State& state)
{
    const Sonnensystem d(1, 1e6);
    nachlauf_messen(state, [&d] { d->Button2->click(); }, [&d] { d->Button3->click(); });
}
BENCHMARK(BM_SonnensystemAnhalten)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
