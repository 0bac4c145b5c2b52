// Engine chemistry through the FCEA2 stand-in (built beside the program):
//  - BM_FCEA2Punkt: one operating point (input file, process, result);
//  - BM_OptVerhaeltnis: "Opt. Verhältnis" of the engine-curve dialog, two
//    mixture-ratio searches of 10 + 21 + 1 runs each; the counter
//    "Beschriftungen" counts the caption's progress texts;
//  - BM_SchliessenBeendetProgramm: the time from closing the dialog to the
//    end of its run while the program hangs (a script that sleeps); the
//    counter "Lebt" is 1 when the process outlived the run.
// BM_FreiflugSchritt (as in bench_simulation) is measured in the same run as
// the machine's reference.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <string>

#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "freiflug_referenz.hpp"
#include "qt_benchmark_main.hpp"
#include "vehicles/engines/fcea2_programme.hpp"
#include "vehicles/engines/fcea_kurve_dialog.hpp"
#include "vehicles/model/fcea_qt.hpp"

namespace fs = std::filesystem;

namespace {

BENCHMARK(BM_FreiflugSchritt);

std::string g_ersatz;  // folder with a copy of the stand-in, or empty

// A folder with a copy of the stand-in, or empty when it was not built.
std::string ersatz_einrichten()
{
    const std::string ordner = testenv::make_temp_dir("fcea2") + "/";
    return ErsatzprogrammKopieren(ordner) ? ordner : std::string();
}

bool ersatz_waehlen(benchmark::State& state)
{
    if (g_ersatz.empty()) {
        state.SkipWithError("FCEA2 stand-in not built");
        return false;
    }
    SetzeFCEA2Pfad(g_ersatz + "FCEA2");
    if (FCEA2Pruefen()) {
        state.SkipWithError("junk cannot be written");
        return false;
    }
    return true;
}

void BM_FCEA2Punkt(benchmark::State& state)
{
    if (!ersatz_waehlen(state))
        return;
    for (auto _ : state) {
        const auto r = CEAPunktRechnen({0, 1, 6, 100, 50});
        if (!r) {
            state.SkipWithError("no result");
            break;
        }
        benchmark::DoNotOptimize(r->ImpulsVakuum);
    }
}
BENCHMARK(BM_FCEA2Punkt)->Unit(benchmark::kMillisecond);

void BM_OptVerhaeltnis(benchmark::State& state)
{
    if (!ersatz_waehlen(state))
        return;
    TFCEAFormOneCalc d;
    d.show();
    d.Oxydator->setCurrentIndex(0);
    d.Brennstoffe->setCurrentIndex(1);
    long long beschriftungen = 0, laeufe = 0;
    QObject::connect(&d, &QWidget::windowTitleChanged, [&] { ++beschriftungen; });
    for (auto _ : state) {
        const long long vorher = FCEA2Starts();
        if (!d.Button1Click()) {
            state.SkipWithError("search failed");
            break;
        }
        laeufe += FCEA2Starts() - vorher;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["Laeufe"] = static_cast<double>(laeufe) / n;
    state.counters["Beschriftungen"] = static_cast<double>(beschriftungen) / n;
    d.close();
}
BENCHMARK(BM_OptVerhaeltnis)->Unit(benchmark::kSecond)->Iterations(2);

void BM_SchliessenBeendetProgramm(benchmark::State& state)
{
    const std::string ordner = testenv::make_temp_dir("haengt") + "/";
    testenv::write_file(ordner + "FCEA2", kFCEA2Haengt);
    fs::permissions(ordner + "FCEA2", fs::perms::owner_all);
    SetzeFCEA2Pfad(ordner + "FCEA2");
    if (FCEA2Pruefen()) {
        state.SkipWithError("junk cannot be written");
        return;
    }
    int lebt = 0;
    for (auto _ : state) {
        TFCEAFormOneCalc* d = KurvendialogOeffnen();
        QPointer<TFCEAFormOneCalc> p(d);
        QElapsedTimer uhr;
        QTimer::singleShot(100, d, [&uhr, d] {
            uhr.start();
            d->close();
        });
        d->BerechnenbuttonClick();
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) / 1e9);
        const pid_t pid = PidLesen(ordner);
        if (pid > 0 && ProzessLebt(pid))
            lebt = 1;
        for (int i = 0; i < 100 && !p.isNull(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    state.counters["Lebt"] = lebt;
}
BENCHMARK(BM_SchliessenBeendetProgramm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return QtBenchmarkMain(argc, argv, [] { g_ersatz = ersatz_einrichten(); });
}
