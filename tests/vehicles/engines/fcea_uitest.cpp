// The exchange with FCEA2 as a process: a fake program (a shell script) shows
// what the program gets and how answers, hangs and failures are handled; the
// stand-in built from the equilibrium core gives real engine values. The
// engine dialogs run against both.
#include "vehicles/stages/druckstufe_komplex_dialog.hpp"
#include "vehicles/engines/fcea_kurve_dialog.hpp"
#include "vehicles/engines/fcea_qt.hpp"
#include "vehicles/engines/meereshoehe_dialog.hpp"
#include "vehicles/engines/engines_menu_qt.hpp"
#include "vehicles/stages/stages_menu_qt.hpp"
#include "vehicles/engines/fcea2_programme.hpp"
#include "vehicles/tabellen_zelle.hpp"

#include "charts/bildfenster_window.hpp"
#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "core/zahlenformat.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <clocale>
#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The exit row of a result file: ivac isp ivacfz ispfz p.
const char* const kAntwort = "#  ivac isp ivacfz ispfz p pip aeat\n"
                             " 0.0 0.0 0.0 0.0 100.0 1.0 0.0\n"
                             " 2851.6 1521.0 2821.9 1537.8 57.57 1.737 1.0\n"
                             " 4476.4 4290.4 4279.2 4124.7 0.1609 621.4 50.0\n";

// The fake program: notes its folder, its standard input, the input file it
// found and each run, then answers with "antwort.plt" when there is one.
const char* const kSkript = "#!/bin/sh\n"
                            "pwd > wo.txt\n"
                            "cat > stdin.txt\n"
                            "cp temp.inp gesehen.inp\n"
                            "echo x >> laeufe.txt\n"
                            "[ -f antwort.plt ] && cp antwort.plt temp.plt\n"
                            "exit 0\n";


// Each test gets its own temporary folder, and SetUp and TearDown both reset the settings that
// hold for the whole process: the time limit and the stop request. TearDown also clears the
// program path and name and frees the picture windows, so a test that ends early leaves nothing
// behind for the next one.
struct Programm : ::testing::Test {
    // Ends with a slash, so a file path is made by appending the bare name.
    std::string ordner;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the program name distinct for each test, for example
        // fcea_Programm_AntwortenDesProgramms.
        SetProgrammName(std::string("fcea_") + info->test_suite_name() + "_" + info->name());
        ordner = testenv::make_temp_dir("fcea") + "/";
        SimulationAbbruchZuruecksetzen();
        // Zero does not mean an immediate timeout: under this setting the hanging program runs on
        // until a stop request comes.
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
    // Installs a script as the program of this test: write it, make it executable, set the path,
    // then run the check. The order matters, because the check needs the file in place and also
    // writes "junk" beside it. The function returns void because ASSERT_FALSE can only be used in
    // such functions.
    void programm(const std::string& text, const std::string& name = "FCEA2")
    {
        testenv::write_file(ordner + name, text);
        // Without the execute permission the check would still pass, but each start would fail, as
        // ProgrammDasNichtStartet shows.
        fs::permissions(ordner + name, fs::perms::owner_all);
        SetzeFCEA2Pfad(ordner + name);
        ASSERT_FALSE(FCEA2Pruefen());
    }
    // The script appends "x" and a line end per run, two bytes, so 12 bytes mean 6 runs. Before
    // the first run there is no file and the count has to be 0, so this relies on read_file giving
    // an empty text then.
    int laeufe() const { return static_cast<int>(testenv::read_file(ordner + "laeufe.txt").size() / 2); }
    // The hanging program leaves its process id in the folder. Tests assert a value above 0 first,
    // because only that proves the program had started before they ask whether it still lives.
    pid_t pid() const { return PidLesen(ordner); }
};

TEST_F(Programm, EingabeOrdnerUndStandardeingabeUnterDeutschemGebietsschema)
{
    // setlocale returns null when the locale is not installed; the test is then skipped, since the
    // decimal comma could not be provoked.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "Locale de_DE.UTF-8 ist nicht installiert";
    // Qt keeps its own default locale apart from the one of the C library, so both have to be
    // switched to German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    // The order is oxidiser index, fuel index, O/F, chamber pressure in bar, area ratio. Fuel 0 is
    // the one written as two fuel lines of 50 percent each.
    const CEABetriebspunkt p{0, 0, 6, 100, 50};
    const auto r = CEAPunktRechnen(p);
    // The number formats of the process are as they were.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    // Both locales go back before the texts are compared. The two checks above are EXPECT, not
    // ASSERT, so this point is reached even if they fail and the comma cannot leak into later
    // tests.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    // This is the copy the script took while it ran, so it proves that the input was complete on
    // disk before the program started. The expected text is built under the C locale, so a comma
    // in the written file would show as a difference.
    const std::string gesehen = testenv::read_file(ordner + "gesehen.inp");
    EXPECT_EQ(gesehen, CEAEingabeText(p));
    EXPECT_NE(gesehen.find("\no/f=6.00\n"), std::string::npos) << gesehen;
    EXPECT_NE(gesehen.find("\np,bar=100.00\nsup,ae/at=50.00\n"), std::string::npos) << gesehen;
    EXPECT_NE(gesehen.find("\nfuel=N2H4(L) t,k=293,wt=50\nfuel=C2H8N2(L),UDMH t,k=293,wt=50\n"), std::string::npos);
    // pwd ends its line with a line break. The folder without its slash is one character shorter
    // than ordner, so cutting at that length drops the break. canonical on both sides makes
    // symbolic links in the temporary path irrelevant.
    EXPECT_EQ(fs::canonical(testenv::read_file(ordner + "wo.txt").substr(0, ordner.size() - 1)), fs::canonical(ordner));
    EXPECT_EQ(testenv::read_file(ordner + "stdin.txt"), "temp\n");
    ASSERT_TRUE(r);
    // Vacuum impulse is the mean of the ivac and ivacfz columns in the exit row: (4476.4 + 4279.2)
    // / 2 = 4377.8. The throat and chamber rows above it do not count.
    EXPECT_NEAR(r->ImpulsVakuum, 4377.8, 1e-9);
    EXPECT_NEAR(r->ImpulsSL, 4207.55, 1e-9);
}

TEST_F(Programm, AntwortenDesProgramms)
{
    programm(kSkript);
    struct Fall {
        const char* antwort;  // nullptr: the program writes nothing
        bool brauchbar;
    };
    // The last case matters because averaging alone would hide it: (2578.3 + 0.0) / 2 gives
    // 1289.15, a number that looks like an impulse.
    const Fall faelle[] = {
        {kAntwort, true},
        {"#\n0 0\n1 1\n   4476.4     4290.4   4279.2 4124.7       0.1609   \n", true},
        {nullptr, false},                                              // no result
        {"#\n0 0 0 0 100\n1 1 1 1 50\n", false},                       // three lines
        {"#\n0\n1\nabc 4290.4 4279.2 4124.7 0.16\n", false},           // not a number
        {"#\n0\n1\n2578.3 2407.2 0.0 0.0 0.43\n", false},              // frozen expansion failed
    };
    for (const Fall& f : faelle) {
        // The script copies the answer only if the file exists, so removing it first makes the
        // nullptr case a run that ends normally but writes no result.
        fs::remove(ordner + "antwort.plt");
        if (f.antwort)
            testenv::write_file(ordner + "antwort.plt", f.antwort);
        // A result left from an earlier run never counts.
        testenv::write_file(ordner + "temp.plt", kAntwort);
        // An unusable answer comes back as an empty optional, not as an exception. Rechenfehler is
        // kept for points that are refused and programs that cannot be run.
        const auto r = CEAPunktRechnen({0, 1, 6, 100, 50});
        EXPECT_EQ(r.has_value(), f.brauchbar) << (f.antwort ? f.antwort : "(nichts)");
        if (r) {
            EXPECT_NEAR(r->Muendungsdruck, 0.1609, 1e-12);
        }
    }
    // One run per case: an unusable answer is not tried again.
    EXPECT_EQ(laeufe(), 6);
}

// Points outside the limits (O/F 0, pressure 0, area ratio 1) have to be refused before a process
// is started, so the run count stays 0.
TEST_F(Programm, VerweigertePunkteStartenNichts)
{
    programm(kSkript);
    for (const CEABetriebspunkt& p : {CEABetriebspunkt{0, 1, 0, 100, 50}, CEABetriebspunkt{0, 1, 6, 0, 50},
                                      CEABetriebspunkt{0, 1, 6, 100, 1}})
        EXPECT_THROW(CEAPunktRechnen(p), Rechenfehler);
    EXPECT_EQ(laeufe(), 0);
    // With an empty path even a valid point throws, and with the same text that the menu shows for
    // a missing program.
    SetzeFCEA2Pfad("");
    try {
        CEAPunktRechnen({0, 1, 6, 100, 50});
        FAIL();
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(std::string(e.what()), FCEA2FehltMeldung());
    }
}

// The file "junk" holds the line the program reads from its standard input. It is written again
// for each run, so deleting it after the check does no harm.
TEST_F(Programm, JunkVorJedemStart)
{
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    // Deleted since the check: written anew for the run.
    fs::remove(ordner + "junk");
    EXPECT_TRUE(CEAPunktRechnen({0, 1, 6, 100, 50}));
    // The program still got its line although "junk" was gone before the call, which shows that
    // the file was restored before the start and not after it.
    EXPECT_EQ(testenv::read_file(ordner + "stdin.txt"), "temp\n");
    // One that cannot be written: the message names it, nothing starts.
    fs::remove(ordner + "junk");
    // A directory of the same name cannot be opened for writing, whatever rights the user has, so
    // this provokes the write error even when the tests run as root.
    fs::create_directory(ordner + "junk");
    try {
        CEAPunktRechnen({0, 1, 6, 100, 50});
        FAIL();
    } catch (const Rechenfehler& e) {
        // rfind with start position 0 can only match at the beginning, so this is a "starts with"
        // test. The rest of the message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Die Datei " + ordner + "junk kann nicht geschrieben werden", 0), 0u)
            << e.what();
    }
    // Only the first call ran the program; the one with the unwritable file failed before the
    // start.
    EXPECT_EQ(laeufe(), 1);
}

// Covers the two ways out of a program that never ends. A stop request gives an empty result
// without a message, the time limit throws a Rechenfehler; in both cases the process must be gone
// when the call returns.
TEST_F(Programm, HaengendesProgrammStoppUndZeitlimit)
{
    programm(kFCEA2Haengt);
    // The stop command ends the wait at once and the process with it.
    QElapsedTimer uhr;
    uhr.start();
    // The timer can only fire if CEAPunktRechnen handles Qt events while it waits. With a blocking
    // wait the stop would never arrive and the test would hang.
    QTimer::singleShot(100, [] { SimulationAnhalten(); });
    EXPECT_FALSE(CEAPunktRechnen({0, 1, 6, 100, 50}));
    EXPECT_LT(uhr.elapsed(), 1000);
    ASSERT_GT(pid(), 0);
    EXPECT_FALSE(ProzessLebt(pid()));  // killed and reaped: no zombie

    // The time limit kills it too, with a message.
    SimulationAbbruchZuruecksetzen();
    // Otherwise pid() could read the id of the first, already ended process, and the check below
    // would pass without saying anything about the second run.
    fs::remove(ordner + "pid.txt");
    // The message below names 1 second for these 300 ms: the limit is rounded up to whole seconds,
    // so a short limit is not reported as 0.
    SetzeFCEA2Zeitlimit(std::chrono::milliseconds(300));
    uhr.restart();
    try {
        CEAPunktRechnen({0, 1, 6, 100, 50});
        FAIL();
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(std::string(e.what()), "FCEA2 hat nach 1 Sekunden kein Ergebnis geliefert und wurde beendet.");
    }
    EXPECT_LT(uhr.elapsed(), 2000);
    ASSERT_GT(pid(), 0);
    EXPECT_FALSE(ProzessLebt(pid()));
}

// FCEA2Pruefen accepts both files, because it does not find out whether a program can run. That
// shows only at the start, which has to end in a message naming the full path.
TEST_F(Programm, ProgrammDasNichtStartet)
{
    // A Windows program in the settings folder, and a file without the
    // execute permission.
    testenv::write_file(ordner + "FCEA2.exe", std::string("MZ\x90\0\3\0\0\0", 8));
    // The permission is given here so that the start fails because of the file's content. The
    // second file has valid content and lacks the permission instead.
    fs::permissions(ordner + "FCEA2.exe", fs::perms::owner_all);
    testenv::write_file(ordner + "FCEA2", kSkript);
    for (const std::string name : {"FCEA2.exe", "FCEA2"}) {
        SetzeFCEA2Pfad(ordner + name);
        ASSERT_FALSE(FCEA2Pruefen());
        try {
            CEAPunktRechnen({0, 1, 6, 100, 50});
            ADD_FAILURE() << name;
        } catch (const Rechenfehler& e) {
            EXPECT_EQ(std::string(e.what()).rfind("FCEA2 konnte nicht gestartet werden: " + ordner + name, 0), 0u)
                << e.what();
        }
    }
    // The script would have left this file if a shell had run it after the direct start failed, so
    // its absence proves there was no such detour.
    EXPECT_FALSE(fs::exists(ordner + "laeufe.txt"));
}

// ---- the dialogs ----------------------------------------------------------

// The calculator dialogs that are shown.
std::vector<TRechnerDialog*> offene_rechner()
{
    std::vector<TRechnerDialog*> offen;
    // The list also holds hidden windows and windows of other kinds. The visibility test leaves
    // out a dialog that was closed but not yet destroyed, so the next opening again counts exactly
    // one.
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
    // A modal window runs its own event loop inside the call that opened it, and this timer keeps
    // firing there. That is how a window gets answered while the test itself is blocked. As a
    // member the timer ends with the catcher, and with it the connection that uses this.
    QTimer timer;
    ModalFaenger()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // QMessageBox is itself a QDialog, so it has to be tried first; the other way round
            // each message would be noted as "Bereich". Without a modal window w is null, both
            // casts give null and nothing happens.
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                modal << m->text();
                offen.push_back(offene_rechner().size());
                m->accept();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                modal << QStringLiteral("Bereich");
                d->reject();
            }
        });
        timer.start();
    }
};

// Without the program the dialogs still open, but their calculations return false and leave the
// result table alone.
TEST_F(Programm, DialogeOhneProgramm)
{
    SetzeFCEA2Pfad("");
    RegistriereEngines();
    RegistriereStages();
    for (const char* id : {"FCEAeineKurve1Click", "SpezifishcerImpulsMeereshheVakuum1Click",
                           "DruckgefrdetrteStufeKomplex1Click"})
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
    // A marker in the shared result table. It is still there at the end only if none of the
    // refused calculations wrote a header.
    erg::SetGridHeader(erg::ErgTab(), {"unverändert"});
    const QString fehlt = QString::fromStdString(FCEA2FehltMeldung());
    // The menu command shows the not-found message while no dialog is open,
    // then opens the dialog.
    const auto oeffnen = [&](const char* id) -> TRechnerDialog* {
        // The catcher has to exist before the command runs, because the command does not return
        // until its message box is answered.
        ModalFaenger faenger;
        (*menu::MenuBefehl(id))(nullptr);
        EXPECT_EQ(faenger.modal, QStringList{fehlt}) << id;
        // The braces make a list with one element of value 0, not an empty list: one message came,
        // and no calculator dialog was visible at that moment.
        EXPECT_EQ(faenger.offen, std::vector<std::size_t>{0}) << id;
        const std::vector<TRechnerDialog*> offen = offene_rechner();
        EXPECT_EQ(offen.size(), 1u) << id;
        // The lambda returns a value, so ASSERT cannot be used in it. It hands back null instead,
        // and the ASSERT_TRUE of the caller ends the test.
        return offen.empty() ? nullptr : offen.front();
    };
    {
        auto* d = qobject_cast<TFCEAFormOneCalc*>(oeffnen("FCEAeineKurve1Click"));
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->Allow);
        // Propellants are chosen so that the refusals below come from the missing program and not
        // from an empty selection.
        d->Oxydator->setCurrentIndex(0);
        d->Brennstoffe->setCurrentIndex(1);
        EXPECT_FALSE(d->BerechnenbuttonClick());
        EXPECT_FALSE(d->Button1Click());
        EXPECT_FALSE(d->Button2Click());
        // The next command expects exactly one visible calculator, so this one has to be closed
        // first.
        d->close();
    }
    {
        auto* d = qobject_cast<TDruckStufeExtendedForm*>(oeffnen("DruckgefrdetrteStufeKomplex1Click"));
        ASSERT_TRUE(d);
        d->Oxlist->setCurrentIndex(0);
        d->Fuellist->setCurrentIndex(0);
        EXPECT_FALSE(d->CalcButtonClick());
        EXPECT_FALSE(d->TabelleRechnen(DruckStufeTabellenArt::Schub, 10, 20, 10));
        d->close();
    }
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "unverändert");
    // Shown directly, a dialog says nothing: the message belongs to the menu.
    MeldungsFaenger faenger;
    TFCEAFormOneCalc d;
    d.show();
    // Runs the event loop for a while, so that a message posted with a delay would be caught too.
    QTest::qWait(50);
    EXPECT_TRUE(faenger.texte.isEmpty());
}

// The script gives the same answer for each point, so the optimum found here means nothing
// physically. What the test pins down is the number of runs, the switch of the selection and the
// format of table and title.
TEST_F(Programm, KurveUndSucheMitFalschemProgramm)
{
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    TFCEAFormOneCalc d;
    d.show();
    d.Oxydator->setCurrentIndex(0);
    d.Brennstoffe->setCurrentIndex(1);
    ASSERT_TRUE(d.BerechnenbuttonClick());
    EXPECT_EQ(laeufe(), 10);
    // The title names the pressure of the last point, so after the run it keeps the end of the
    // series.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Rechne mit 220,0 Bar"));
    EXPECT_EQ(erg::ErgTab().RowCount(), 12);
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().serien.size(), 3u);

    // "Opt. Verhältnis" with the default row: 10 + 21 + 1 runs per search.
    const long long vorher = FCEA2Starts();
    ASSERT_TRUE(d.Button1Click());
    // Two searches of 32 runs each make 64. The difference is taken because the counter belongs to
    // the process and already holds earlier starts; the script's own count below must agree with
    // it.
    EXPECT_EQ(FCEA2Starts() - vorher, 64);
    EXPECT_EQ(laeufe(), 10 + 64);
    EXPECT_EQ(d.Auswahl->currentIndex(), AuswahlMischung);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Mischungsverhältnis");
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "1,000");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Rechne mit 1,0 O/F"));
    // "Düsenmündungsdruck" runs the same two searches.
    ASSERT_TRUE(d.Button2Click());
    EXPECT_EQ(laeufe(), 10 + 2 * 64);
    d.close();
}

// Closing the dialog during a run has to end the program, let the click handler return false and
// only then destroy the dialog.
TEST_F(Programm, SchliessenBeendetDasLaufendeProgramm)
{
    programm(kFCEA2Haengt);
    TFCEAFormOneCalc* d = KurvendialogOeffnen();
    // Becomes null when the dialog is destroyed, which the raw pointer could not tell.
    QPointer<TFCEAFormOneCalc> p(d);
    QElapsedTimer uhr;
    qint64 geschlossen = -1;
    QTimer::singleShot(200, [&] {
        ASSERT_GT(pid(), 0);
        // Started right before the closing, so the time read later covers only the way from
        // close() to the return of the click, not the 200 ms before it.
        uhr.start();
        d->close();
    });
    // The closing happens while this call is still on the stack, so the dialog must outlive it.
    // The deletion is therefore awaited at the end, in the event loop that QTRY_VERIFY runs.
    EXPECT_FALSE(d->BerechnenbuttonClick());
    geschlossen = uhr.elapsed();
    EXPECT_LT(geschlossen, 200);
    EXPECT_FALSE(ProzessLebt(pid()));
    QTRY_VERIFY(p.isNull());
}

// Two runs at once would share the same exchange files, so a second dialog is refused with a
// message while the first one waits.
TEST_F(Programm, NurEinAustauschZurZeit)
{
    programm(kFCEA2Haengt);
    TFCEAFormOneCalc kurve;
    TDruckStufeExtendedForm stufe;
    kurve.show();
    stufe.show();
    kurve.Oxydator->setCurrentIndex(0);
    kurve.Brennstoffe->setCurrentIndex(1);
    stufe.Oxlist->setCurrentIndex(0);
    stufe.Fuellist->setCurrentIndex(0);
    MeldungsFaenger faenger;
    // Starts as true so that the test fails if the timer never fires.
    bool zweiter = true;
    QTimer::singleShot(200, [&] {
        zweiter = stufe.CalcButtonClick();
        // Ends the first run, which would otherwise wait for the hanging program. The stop adds no
        // message of its own, so exactly one is expected below.
        SimulationAnhalten();
    });
    EXPECT_FALSE(kurve.BerechnenbuttonClick());
    EXPECT_FALSE(zweiter);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(LaufSperre::Meldung));
}

// This dialog calculates without FCEA2, so no program is installed here.
TEST_F(Programm, Meereshoehe)
{
    TSealevelForm d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(d.Button1Click());
    EXPECT_EQ(erg::ErgTab().Cell(1, 6), "7437,3 kN");
    MeldungsFaenger faenger;
    d.Bodenschub->setText(QStringLiteral("0"));
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Der Schub muss größer als 0 sein!"));
    EXPECT_EQ(d.focusWidget(), d.Bodenschub);
    d.close();
}

TEST_F(Programm, DruckstufeFelderUndRueckschreiben)
{
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    TDruckStufeExtendedForm d;
    d.show();
    QApplication::setActiveWindow(&d);
    // The start state: spheres, masses given: no tank field is needed.
    EXPECT_FALSE(d.Oxdurchmesser->isEnabled());
    EXPECT_FALSE(d.oxZylinderlaenge->isEnabled());
    // Picks a button by its position among the direct children of the group, so constants such as
    // DurchmesserGegeben must match the order in which the buttons were created. click() acts like
    // a user and also triggers what is connected to the click.
    const auto waehlen = [](QGroupBox* g, int i) {
        g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)[i]->click();
    };
    waehlen(d.OxChoice, DurchmesserGegeben);
    EXPECT_TRUE(d.Oxdurchmesser->isEnabled());
    EXPECT_FALSE(d.oxZylinderlaenge->isEnabled());
    // With tank dimensions known the oxidiser tank also needs its length. The fuel tank still has
    // its first choice, the sphere, so only its diameter is enabled.
    waehlen(d.Modus, TankabmessungenBekannt);
    EXPECT_TRUE(d.oxZylinderlaenge->isEnabled());
    EXPECT_TRUE(d.Fueldurchmesser->isEnabled());
    EXPECT_FALSE(d.FuelZylinderlaenge->isEnabled());
    waehlen(d.Modus, TreibstoffmengeBekannt);

    // No propellant chosen: the message on the oxidiser list.
    {
        MeldungsFaenger faenger;
        EXPECT_FALSE(d.CalcButtonClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], QStringLiteral("Bitte Treibstoff und Oxydator wählen!"));
        EXPECT_EQ(d.focusWidget(), d.Oxlist);
    }
    d.Oxlist->setCurrentIndex(0);
    d.Fuellist->setCurrentIndex(0);
    waehlen(d.OxChoice, IdealerZylinder);
    // The texts differ in their number of decimals on purpose: "10000" and "10000,0" are the same
    // number, and both have to stay as typed.
    const std::pair<TZahlenEdit*, const char*> getippt[] = {
        {d.Tankdruck, "12,5"}, {d.Schub, "30"}, {d.Dichte, "2,8"}, {d.Oxidatormenge, "10000"}, {d.Fuelmasse, "10000,0"}};
    for (const auto& [feld, text] : getippt)
        feld->setText(QString::fromUtf8(text));
    ASSERT_TRUE(d.CalcButtonClick());
    // What the design left as it was keeps the text typed; what it computed
    // shows two decimals.
    for (const auto& [feld, text] : getippt)
        EXPECT_EQ(feld->text(), QString::fromUtf8(text));
    // The ideal cylinder is twice as long as its diameter.
    EXPECT_DOUBLE_EQ(d.oxZylinderlaenge->Value(), 2 * d.Oxdurchmesser->Value());
    EXPECT_EQ(d.Fueldurchmesser->text(), QStringLiteral("278,82"));
    EXPECT_EQ(d.Massetriebwerk->text(), QStringLiteral("635,61"));
    EXPECT_EQ(laeufe(), 1);

    // A point without a result: a message, and nothing changes.
    fs::remove(ordner + "antwort.plt");
    d.Schub->setText(QStringLiteral("31"));
    // The marker replaces the result of the successful run, so a table written by the failed one
    // would be noticed.
    erg::SetGridHeader(erg::ErgTab(), {"unverändert"});
    {
        MeldungsFaenger faenger;
        EXPECT_FALSE(d.CalcButtonClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_TRUE(faenger.texte[0].startsWith(QStringLiteral("FCEA2 lieferte")));
    }
    EXPECT_EQ(d.Schub->text(), QStringLiteral("31"));
    EXPECT_EQ(d.Massetriebwerk->text(), QStringLiteral("635,61"));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "unverändert");
    d.close();
}

// The checks come in a fixed order: propellants, then blowdown, then the question for the range. A
// user is not asked for numbers that could not be used anyway.
TEST_F(Programm, DruckstufeTabelleWirdVorDemBereichGeprueft)
{
    programm(kSkript);
    TDruckStufeExtendedForm d;
    d.show();
    ModalFaenger faenger;
    d.TabelleSchub->click();  // no propellant chosen
    d.Oxlist->setCurrentIndex(0);
    d.Fuellist->setCurrentIndex(0);
    d.Blowdown->setChecked(false);
    d.Button1->click();  // "Tabelle Füllung" without blowdown
    d.Blowdown->setChecked(true);
    d.Button1->click();  // now the range is asked for (and cancelled)
    // The extra parentheses are needed because the preprocessor would split the macro arguments at
    // the commas inside the braces.
    EXPECT_EQ(faenger.modal, (QStringList{QStringLiteral("Bitte Treibstoff und Oxydator wählen!"),
                                          QStringLiteral("Blowdownmode muss aktiv sein!"), QStringLiteral("Bereich")}));
    EXPECT_EQ(laeufe(), 0);
    d.close();
}

// ---- the stand-in ----------------------------------------------------------

struct Ersatzprogramm : Programm {
    void SetUp() override
    {
        Programm::SetUp();
        if (!ErsatzprogrammKopieren(ordner))
            GTEST_SKIP() << "FCEA2 stand-in not built (gfortran or rocketcea missing)";
        SetzeFCEA2Pfad(ordner + "FCEA2");
        ASSERT_FALSE(FCEA2Pruefen());
    }
};

TEST_F(Ersatzprogramm, SauerstoffWasserstoff)
{
    // O2(L)/H2(L), O/F 6, 100 bar, area ratio 50.
    const auto r = CEAPunktRechnen({0, 1, 6, 100, 50});
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->ImpulsVakuum, 4377.8, 5);
    EXPECT_NEAR(r->ImpulsSL, 4207.6, 5);
    EXPECT_NEAR(r->Muendungsdruck, 0.161, 0.002);
}

TEST_F(Ersatzprogramm, GefroreneExpansionScheitert)
{
    // LOX/RP-1 at O/F 1, 70 bar, area ratio 20: the frozen values are 0.
    EXPECT_FALSE(CEAPunktRechnen({0, 2, 1, 70, 20}));
    // Only O/F differs from the refused point, so the refusal came from the mixture and not from
    // propellants, pressure or area ratio.
    EXPECT_TRUE(CEAPunktRechnen({0, 2, 2.5, 70, 20}));
}

TEST_F(Ersatzprogramm, DruckstufeMitVorgaben)
{
    TDruckStufeExtendedForm d;
    d.show();
    d.Oxlist->setCurrentIndex(0);
    d.Fuellist->setCurrentIndex(0);
    ASSERT_TRUE(d.CalcButtonClick());
    const auto zeile = [](const std::string& text) {
        // NAN is never near a number, so a missing row or an unreadable cell fails the checks
        // below instead of passing as 0.
        double wert = NAN;
        zahlen::TextZuZahl(zelle(erg::ErgTab(), text), wert, true);
        return wert;
    };
    // The equilibrium program's values for O/F 1, 12.5 bar, area ratio 130.9.
    EXPECT_NEAR(zeile("Spez. Impuls Meereshöhe:"), 3454.8, 0.15);
    EXPECT_NEAR(zeile("Spez. Impuls Vakuum:"), 3539.2, 0.15);
    EXPECT_NEAR(zeile("Brennschlussgewicht:"), 1340.7, 0.05);
    d.close();
}

}  // namespace
