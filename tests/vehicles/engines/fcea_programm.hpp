#pragma once
// The fixtures of the tests of the FCEA2 exchange: a fake program (a shell
// script) that notes what it gets and answers from "antwort.plt", a fresh
// folder per test, the stand-in built from the equilibrium core, a catcher
// of the modal windows the dialogs show, the opening of a dialog by its
// menu command while FCEA2 is missing, and acting while the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include "charts/bildfenster_window.hpp"
#include "common/modal_faenger.hpp"
#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/model/fcea.hpp"
#include "vehicles/model/fcea_qt.hpp"
#include "vehicles/engines/fcea2_programme.hpp"

// The exit row of a result file: ivac isp ivacfz ispfz p.
inline const char* const kAntwort = "#  ivac isp ivacfz ispfz p pip aeat\n"
                             " 0.0 0.0 0.0 0.0 100.0 1.0 0.0\n"
                             " 2851.6 1521.0 2821.9 1537.8 57.57 1.737 1.0\n"
                             " 4476.4 4290.4 4279.2 4124.7 0.1609 621.4 50.0\n";

// The fake program: notes its folder, its standard input, the input file it
// found and each run, then answers with "antwort.plt" when there is one and
// ends as "ende.sh" says (exit status 0 without it).
inline const char* const kSkript = "#!/bin/sh\n"
                            "pwd > wo.txt\n"
                            "cat > stdin.txt\n"
                            "cp temp.inp gesehen.inp\n"
                            "echo x >> laeufe.txt\n"
                            "[ -f antwort.plt ] && cp antwort.plt temp.plt\n"
                            "[ -f ende.sh ] && . ./ende.sh\n"
                            "exit 0\n";

struct Programm : ::testing::Test {
    std::string ordner;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        SetProgrammName(std::string("fcea_") + info->test_suite_name() + "_" + info->name());
        ordner = testenv::make_temp_dir("fcea") + "/";
        SimulationAbbruchZuruecksetzen();
        SetzeFCEA2Zeitlimit(std::chrono::milliseconds(0));
    }
    void TearDown() override
    {
        SetzeFCEA2Pfad("");
        SetzeFCEA2Zeitlimit(std::chrono::milliseconds(0));
        SimulationAbbruchZuruecksetzen();
        BildfensterAlleFreigeben();
        SetProgrammName("");
    }
    void programm(const std::string& text, const std::string& name = "FCEA2")
    {
        testenv::write_file(ordner + name, text);
        std::filesystem::permissions(ordner + name, std::filesystem::perms::owner_all);
        SetzeFCEA2Pfad(ordner + name);
        ASSERT_FALSE(FCEA2Pruefen());
    }
    int laeufe() const { return static_cast<int>(testenv::read_file(ordner + "laeufe.txt").size() / 2); }
    pid_t pid() const { return PidLesen(ordner); }
};

// Why the build skipped the stand-in (fcea2/CMakeLists.txt).
#ifdef ZORBEL_FCEA2_GRUND
inline constexpr const char* kFCEA2Grund = ZORBEL_FCEA2_GRUND;
#else
inline constexpr const char* kFCEA2Grund = "bin/FCEA2 missing in the build folder";
#endif

struct Ersatzprogramm : Programm {
    void SetUp() override
    {
        Programm::SetUp();
        if (!ErsatzprogrammKopieren(ordner))
            GTEST_SKIP() << "FCEA2 stand-in not built: " << kFCEA2Grund;
        SetzeFCEA2Pfad(ordner + "FCEA2");
        ASSERT_FALSE(FCEA2Pruefen());
    }
};

// Runs `aktion` once, as soon as the fake program runs (its "pid.txt" in
// `ordner` is there), from the event loop the exchange waits in; looks for
// it while it lives. So a test acts during the exchange whatever the
// machine's speed.
class WennDasProgrammLaeuft {
public:
    WennDasProgrammLaeuft(std::string ordner, std::function<void()> aktion)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, ordner = std::move(ordner), aktion = std::move(aktion)] {
            if (PidLesen(ordner) <= 0)
                return;
            timer_.stop();
            aktion();
        });
        timer_.start();
    }
    WennDasProgrammLaeuft(const WennDasProgrammLaeuft&) = delete;
    WennDasProgrammLaeuft& operator=(const WennDasProgrammLaeuft&) = delete;

private:
    QTimer timer_;
};

// True when this process has no child process left, none running and none
// unreaped.
inline bool KeinKindprozess()
{
    siginfo_t info{};
    return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT | __WALL) == -1 && errno == ECHILD;
}

// The calculator dialogs that are shown.
inline std::vector<TRechnerDialog*> offene_rechner()
{
    std::vector<TRechnerDialog*> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TRechnerDialog*>(w); d && d->isVisible())
            offen.push_back(d);
    return offen;
}

// Answers every modal window while it lives: a message box is accepted and
// its text noted, any other dialog (the range dialog) is cancelled and noted
// as "Bereich". `offen` notes how many calculator dialogs were shown when a
// message came.
struct ModalFaenger {
    QStringList modal;
    std::vector<std::size_t> offen;
    ModalBeantworter<QDialog> beantworter{[this](QDialog* d) {
        if (auto* m = qobject_cast<QMessageBox*>(d)) {
            modal << m->text();
            offen.push_back(offene_rechner().size());
            m->accept();
        } else {
            modal << QStringLiteral("Bereich");
            d->reject();
        }
    }};
};

// Runs the menu command `id` while FCEA2 is missing: the command shows the
// not-found message while no dialog is open, then opens the dialog, which
// comes back (nullptr when none opened).
inline TRechnerDialog* OeffnenOhneProgramm(const char* id)
{
    const QString fehlt = MeldungZeilen(QString::fromStdString(FCEA2FehltMeldung()));
    ModalFaenger faenger;
    (*menu::MenuBefehl(id))(nullptr);
    EXPECT_EQ(faenger.modal, QStringList{fehlt}) << id;
    EXPECT_EQ(faenger.offen, std::vector<std::size_t>{0}) << id;
    const std::vector<TRechnerDialog*> offen = offene_rechner();
    EXPECT_EQ(offen.size(), 1u) << id;
    return offen.empty() ? nullptr : offen.front();
}
