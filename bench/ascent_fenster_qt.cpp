// Long runs of the flight and landing calculators as a user starts them: the
// program's main window, the calculator opened through its menu, the inputs
// typed into its fields, the button clicked, the dialogs the command opens
// answered, the rows written into the main window's result table.
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp: from the click to the end, the stretch after the
// last keep-alive included; target at most 100 ms), and "Zeilen", the rows
// of the result table after the command.
//
// Each command runs at the calculator's start values (/1) and at a run about
// ten times longer (/10); what /10 changes is said at each benchmark.
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "ascent/flights/ballistischer_aufstieg_dialog.hpp"
#include "ascent/flights/kanonenschuss_dialog.hpp"
#include "ascent/landing/landung_atmosphaere_dialog.hpp"
#include "ascent/landing/landung_vakuum_dialog.hpp"
#include "charts/bildfenster_window.hpp"
#include "dialog_antworten.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

int zeilen() { return erg::ErgTab().RowCount() - 1; }

void radio(QGroupBox* g, int i) { g->findChildren<QRadioButton*>()[i]->click(); }

// Measures `befehl` over the benchmark's iterations.
template <class F>
void messen(benchmark::State& state, F befehl)
{
    UnterHerzschlag(state, befehl);
    state.counters["Zeilen"] = zeilen();
}

// ---------------------------------------------------------------------------
// "Gipfelhöhenberechnung" ("ZorbelSuborbitalClick"). Start values: 31250 kg,
// 40 s, 2500/2600 m/s, 1000 kg empty, 45 to 45 degrees, 2 m: that flight
// already runs to the calculator's limit of 3000 s (3 million steps), so no
// input makes it longer. /10 instead pitches from 89 down to 60 degrees with
// 2000 kg empty mass (a 2255 s flight; with differing angles the chart of
// its 22 550 points is drawn too).

Tgipfehoehenberechnung* gipfelhoehe(const Hauptfenster& haupt, const benchmark::State& state)
{
    // The fields are stored when a window closes: each benchmark sets its own.
    auto* d = haupt.Oeffnen<Tgipfehoehenberechnung>("ZorbelSuborbitalClick");
    const bool lang = state.range(0) == 10;
    d->Winkel->SetValue(lang ? 89 : 45);
    d->Endwinkel->SetValue(lang ? 60 : 45);
    d->Leergewicht->SetValue(lang ? 2000 : 1000);
    return d;
}

void BM_GipfelhoeheBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    Tgipfehoehenberechnung* d = gipfelhoehe(haupt, state);
    messen(state, [&] { d->BerechnenButton->click(); });
    BildfensterAlleFreigeben();
    d->close();
}
BENCHMARK(BM_GipfelhoeheBerechnen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GipfelhoeheOptEndwinkel(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    Tgipfehoehenberechnung* d = gipfelhoehe(haupt, state);
    messen(state, [&] { d->OptButton->click(); });
    d->close();
}
BENCHMARK(BM_GipfelhoeheOptEndwinkel)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Tabelle", "Tabelleneinstellungen" confirmed: 100 rows in seconds (/10:
// also 1000 rows).
void BM_GipfelhoeheTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    Tgipfehoehenberechnung* d = gipfelhoehe(haupt, state);
    const int n = state.range(0) == 10 ? 1000 : 100;
    messen(state, [&] {
        antworten.dann<TBallistikTabellenEinstellung>([n](TBallistikTabellenEinstellung* t) {
            t->Spaltenzahl->SetValue(n);
            radio(t->ZeitHoehe, 0);
            t->OkButton->click();
        });
        d->TabelleButton->click();
    });
    d->close();
}
BENCHMARK(BM_GipfelhoeheTabelle)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---------------------------------------------------------------------------
// "Kanonenschuss" ("Kanonenschuss1Click", modal over the main window): the
// drag runs. Start values: 2500 m/s, 30 degrees, 380 mm, 800 kg, cw 0.25,
// 5 m. The benchmark runs inside the window's modal loop.

template <class F>
void kanonenschuss(benchmark::State& state, F befehl)
{
    Hauptfenster haupt;
    Antworten antworten;
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TSchraegerSchussForm*>(QApplication::activeModalWidget());
        if (!d) {
            state.SkipWithError("Kanonenschuss: no modal window");
            return;
        }
        befehl(d, antworten);
        gelaufen = true;
        BildfensterAlleFreigeben();
        d->close();
    });
    haupt->Aktion("Kanonenschuss1Click")->trigger();
    if (!gelaufen)
        state.SkipWithError("Kanonenschuss: the benchmark did not run");
}

// "Berechnen" with "Simulation" chosen, with the chart ("Grafik ausgeben").
// /10: 8000 m/s at 60 degrees (a longer flight; the drag caps its length).
void BM_KanonenschussSimulation(benchmark::State& state)
{
    kanonenschuss(state, [&](TSchraegerSchussForm* d, Antworten&) {
        radio(d->RadioGroup1, 3);
        d->Grafikausgabe->setChecked(true);
        const bool lang = state.range(0) == 10;
        d->MuendungsV->SetValue(lang ? 8000 : 2500);
        d->Neigungswinkel->SetValue(lang ? 60 : 30);
        messen(state, [&] { d->BerechnenButton->click(); });
    });
}
BENCHMARK(BM_KanonenschussSimulation)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// "Winkel für Distanz": eight runs for a reference distance of 1000 m (/10:
// 8000 m/s at a reference distance of 100 km, longer runs).
void BM_KanonenschussWinkelFuerDistanz(benchmark::State& state)
{
    kanonenschuss(state, [&](TSchraegerSchussForm* d, Antworten&) {
        radio(d->RadioGroup1, 3);
        const bool lang = state.range(0) == 10;
        d->MuendungsV->SetValue(lang ? 8000 : 2500);
        d->Normdistanz->SetValue(lang ? 100000 : 1000);
        messen(state, [&] { d->Winkelcalc->click(); });
    });
}
BENCHMARK(BM_KanonenschussWinkelFuerDistanz)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// "Vergleichsgrafik" over the angle, the range dialog confirmed as it opens
// (0 to 90 degrees in steps of 1; /10: steps of 0.1, ten times the rows).
void BM_KanonenschussVergleich(benchmark::State& state)
{
    kanonenschuss(state, [&](TSchraegerSchussForm* d, Antworten& antworten) {
        radio(d->RadioGroup1, 3);
        radio(d->OptionX, 0);
        d->MuendungsV->SetValue(2500);
        d->Tabellenausgabe->setChecked(true);
        const double schritt = state.range(0) == 10 ? 0.1 : 1;
        messen(state, [&] {
            antworten.dann<anwendung::TTabelleneingabe>([schritt](anwendung::TTabelleneingabe* t) {
                t->intervall->SetValue(schritt);
                t->BerechnenClick();
            });
            d->Winkel_Reichweite->click();
        });
    });
}
BENCHMARK(BM_KanonenschussVergleich)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---------------------------------------------------------------------------
// "Landung auf dem Mond" ("LandungaufdemMond1Click") at its start values;
// /10: ten times the start height.

TLandeformular* landung(const Hauptfenster& haupt, const benchmark::State& state)
{
    auto* d = haupt.Oeffnen<TLandeformular>("LandungaufdemMond1Click");
    d->Startdistanz->SetValue(state.range(0) == 10 ? 600000 : 60000);
    return d;
}

void BM_LandungVakuumBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    TLandeformular* d = landung(haupt, state);
    messen(state, [&] { d->BerechnenButton->click(); });
    d->close();
}
BENCHMARK(BM_LandungVakuumBerechnen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Höhe": the ignition-height search, then "Berechnen". The field it writes
// is set back before each iteration.
void BM_LandungVakuumHoehe(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    TLandeformular* d = landung(haupt, state);
    const double h = d->Startdistanz->Value();
    Herzschlag herz;
    for (auto _ : state) {
        d->Startdistanz->SetValue(h);
        herz.Start();
        d->HoeheButton->click();
        herz.Stopp();
    }
    herz.Melden(state);
    state.counters["Zeilen"] = zeilen();
    d->close();
}
BENCHMARK(BM_LandungVakuumHoehe)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Tabelle" over the start height (the first choice): 1000 m to 10000 m in
// steps of 1000 m (/10: steps of 100 m).
void BM_LandungVakuumTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    TLandeformular* d = haupt.Oeffnen<TLandeformular>("LandungaufdemMond1Click");
    d->Startdistanz->SetValue(60000);
    radio(d->Tabelle, 0);
    const double schritt = state.range(0) == 10 ? 100 : 1000;
    messen(state, [&] {
        antworten.dann<anwendung::TDateneingabeFormular>([schritt](anwendung::TDateneingabeFormular* t) {
            t->Start->SetValue(1000);
            t->Ende->SetValue(10000);
            t->Schrittweite->SetValue(schritt);
            t->OkClick();
        });
        d->TabelleButton->click();
    });
    d->close();
}
BENCHMARK(BM_LandungVakuumTabelle)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---------------------------------------------------------------------------
// "Landung in Atmosphäre" ("LandingAthmosphreClick_0" parachute, "_1" engine
// with the ignition search, "_2" glider), the Earth chosen, start values
// (100 km from rest); /10: ten times the start height (1000 km, the
// highest the window takes).

TLandungAtmosphereForm* atmosphaere(const Hauptfenster& haupt, const benchmark::State& state, int modus)
{
    auto* d = haupt.Oeffnen<TLandungAtmosphereForm>("LandingAthmosphreClick_" + std::to_string(modus));
    d->Koerper->setCurrentRow(0);
    d->Startheight->SetValue(state.range(0) == 10 ? 1000000 : 100000);
    return d;
}

void BM_LandungAtmosphaereBerechnen(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    TLandungAtmosphereForm* d = atmosphaere(haupt, state, static_cast<int>(state.range(1)));
    messen(state, [&] { d->BerechnenButton->click(); });
    d->close();
}
BENCHMARK(BM_LandungAtmosphaereBerechnen)
    ->ArgNames({"", "Modus"})
    ->ArgsProduct({{1, 10}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// "Hoehentabelle" of the parachute descent, its range dialog confirmed:
// start height to 0 in tenths (/10: ten times the start height, in
// hundredths of it, ten times the rows).
void BM_LandungAtmosphaereHoehentabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    Antworten antworten;
    TLandungAtmosphereForm* d = atmosphaere(haupt, state, 0);
    d->BerechnenButton->click();
    const double teil = state.range(0) == 10 ? 100 : 10;
    messen(state, [&] {
        antworten.dann<anwendung::TTabelleneingabe>([teil](anwendung::TTabelleneingabe* t) {
            t->intervall->SetValue(t->start->Value() / teil);
            t->BerechnenClick();
        });
        d->Hoehentabelle->click();
    });
    d->close();
}
BENCHMARK(BM_LandungAtmosphaereHoehentabelle)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
