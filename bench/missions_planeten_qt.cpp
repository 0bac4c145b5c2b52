// Long runs of the planet-distance statistics and of the transfer tables as
// a user starts them: the program's main window, the command or window
// opened through its menu, the inputs typed into the window's fields, the
// button clicked; modal dialogs (date, table range, the histogram) answered
// as the user would.
//
// Counters: "Freeze_ms", the longest time the windows could not react during
// a command (herzschlag.hpp; target at most 100 ms), and "Zeilen", the rows
// written into the main window's result table.
//
// Distance statistics (menu "Hauptrechnung"), their spans fixed by the
// program (no input lengthens them), the modal histogram closed as soon as
// it shows:
// BM_AbstandSimulation/4, /2, /1: "Abstand Erde - Mars", "... Venus",
// "... Merkur" with the date dialog cancelled: the three-body simulation.
// BM_AbstandDatum: "Abstand Erde - Mars" with the date 20.01.2025: 780 days
// of planet positions.
// "Bahnen zu den Planeten" with "Mars" chosen, "Grafik zeigen" ticked, the
// range dialog at its proposal (10 steps) and at a tenth of its step
// (/10: ten times the columns):
// BM_PlanetenTabelle/0../3 x /1, /10: "Tabelle Dauer", "Tabelle Distanz",
// "Tabelle V", "Tabelle C3".
// "GTO mit hohem Perigäum" at its start values (200 x 35790 km, 51.63 to 0
// degrees):
// BM_GtoHoch/0../3: "Rechnen" (the search over perigee and inclination),
// "Tabelle dV", "Tabelle Winkel", "Tabelle Kombi"; /x, 10 the same with the
// apogee at ten times 35790 km (ten times the perigee steps).
// BM_FreiflugSchritt is measured in the same run as the machine's reference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

#include <string>

#include "charts/bildfenster_window.hpp"
#include "charts/chartform_window.hpp"
#include "freiflug_referenz.hpp"
#include "hauptfenster.hpp"
#include "herzschlag.hpp"
#include "missions/transfer_costs/gto_hohes_perigaeum_dialog.hpp"
#include "missions/transfers/planetentransfer_dialog.hpp"
#include "qt_benchmark_main.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "common/modal_faenger.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

BENCHMARK(BM_FreiflugSchritt);

void zaehlen(benchmark::State& state, const Herzschlag& herz)
{
    herz.Melden(state);
    state.counters["Zeilen"] = erg::ErgTab().RowCount() - 1;
    BildfensterAlleFreigeben();
}

// The histogram of a distance command: closed as soon as it shows.
void histogramm_schliessen()
{
    BeimNaechstenModalen<Tchartform>([](Tchartform* f) { f->close(); });
}

void BM_AbstandSimulation(benchmark::State& state)
{
    const char* id = state.range(0) == 4   ? "AbstandErdeMars1Click"
                     : state.range(0) == 2 ? "AbstandErdeVenusClick"
                                           : "AbstandMerkurErde1Click";
    Hauptfenster haupt;
    MeldungsFaenger meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        if (state.range(0) != 1)  // Mercury has no date mode
            BeimNaechstenModalen<anwendung::TDatumswahlDialog>([](anwendung::TDatumswahlDialog* d) { d->reject(); });
        histogramm_schliessen();
        herz.Start();
        haupt->Aktion(id)->trigger();
        herz.Stopp();
    }
    zaehlen(state, herz);
}
BENCHMARK(BM_AbstandSimulation)->Arg(4)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AbstandDatum(benchmark::State& state)
{
    Hauptfenster haupt;
    MeldungsFaenger meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        BeimNaechstenModalen<anwendung::TDatumswahlDialog>([](anwendung::TDatumswahlDialog* d) {
            d->Datum->setDate(QDate(2025, 1, 20));
            d->accept();
        });
        histogramm_schliessen();
        herz.Start();
        haupt->Aktion("AbstandErdeMars1Click")->trigger();
        herz.Stopp();
    }
    zaehlen(state, herz);
}
BENCHMARK(BM_AbstandDatum)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PlanetenTabelle(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TPlanetenberechnungsformular>("PlanetenClick");
    d->liste->setCurrentIndex(4);  // "Mars"
    emit d->liste->activated(4);
    d->ZeigeGrafik->setChecked(true);
    QPushButton* knoepfe[] = {d->TabDauer, d->Tabdistanz, d->TabV, d->TabelleC3};
    QPushButton* knopf = knoepfe[state.range(0)];
    const double teiler = static_cast<double>(state.range(1));
    MeldungsFaenger meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([teiler](anwendung::TTabelleneingabe* t) {
            t->intervall->SetValue(t->intervall->Value() / teiler);
            t->BerechnenClick();
        });
        herz.Start();
        knopf->click();
        herz.Stopp();
    }
    zaehlen(state, herz);
    d->close();
}
BENCHMARK(BM_PlanetenTabelle)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 10}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_GtoHoch(benchmark::State& state)
{
    Hauptfenster haupt;
    auto* d = haupt.Oeffnen<TGTOHighPeriForm>("GTOmithohemPerigum1Click");
    d->peristart->SetValue(200);
    d->apostart->SetValue(35790.0 * static_cast<double>(state.range(1)));
    d->inklstart->SetValue(51.63);
    d->inklend->SetValue(0);
    QPushButton* knoepfe[] = {d->Rechnen, d->TabelledV, d->TabelleWinkel, d->TabelleKombi};
    QPushButton* knopf = knoepfe[state.range(0)];
    MeldungsFaenger meldungen;
    Herzschlag herz;
    for (auto _ : state) {
        herz.Start();
        knopf->click();
        herz.Stopp();
    }
    zaehlen(state, herz);
    d->close();
}
BENCHMARK(BM_GtoHoch)->ArgsProduct({{0, 1, 2, 3}, {1, 10}})->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return QtBenchmarkMain(argc, argv, ProgrammStarten, ProgrammBeenden); }
