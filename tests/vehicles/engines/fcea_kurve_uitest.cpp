// The exchange with FCEA2 as a process: a fake program (a shell script) shows
// what the program gets and how answers, hangs and failures are handled; the
// stand-in built from the equilibrium core gives real engine values. The
// engine dialogs run against both.
#include "vehicles/engines/fcea_kurve_dialog.hpp"
#include "vehicles/model/fcea_qt.hpp"
#include "vehicles/engines/engines_menu_qt.hpp"
#include "vehicles/engines/fcea_programm.hpp"
#include "vehicles/tabellen_zelle.hpp"

#include "charts/bildfenster_window.hpp"
#include "common/bis_es_kommt.hpp"
#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "core/zahlenformat.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <clocale>
#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST_F(Programm, EingabeOrdnerUndStandardeingabeUnterDeutschemGebietsschema)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "Locale de_DE.UTF-8 ist nicht installiert";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    const CEABetriebspunkt p{0, 0, 6, 100, 50};
    const auto r = CEAPunktRechnen(p);
    // The number formats of the process are as they were.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    const std::string gesehen = testenv::read_file(ordner + "gesehen.inp");
    EXPECT_EQ(gesehen, CEAEingabeText(p));
    EXPECT_NE(gesehen.find("\no/f=6.00\n"), std::string::npos) << gesehen;
    EXPECT_NE(gesehen.find("\np,bar=100.00\nsup,ae/at=50.00\n"), std::string::npos) << gesehen;
    EXPECT_NE(gesehen.find("\nfuel=N2H4(L) t,k=293,wt=50\nfuel=C2H8N2(L),UDMH t,k=293,wt=50\n"), std::string::npos);
    EXPECT_EQ(fs::canonical(testenv::read_file(ordner + "wo.txt").substr(0, ordner.size() - 1)), fs::canonical(ordner));
    EXPECT_EQ(testenv::read_file(ordner + "stdin.txt"), "temp\n");
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->ImpulsVakuum, 4377.8, 1e-9);
    EXPECT_NEAR(r->ImpulsSL, 4207.55, 1e-9);
}

TEST_F(Programm, AntwortenDesProgramms)
{
    programm(kSkript);
    struct Fall {
        const char* antwort;  // nullptr: the program writes nothing
        const char* ende;     // how the program ends after writing it
        bool brauchbar;
    };
    const Fall faelle[] = {
        {kAntwort, "", true},
        {"#\n0 0\n1 1\n   4476.4     4290.4   4279.2 4124.7       0.1609   \n", "", true},
        {nullptr, "", false},                                              // no result
        {"#\n0 0 0 0 100\n1 1 1 1 50\n", "", false},                       // three lines
        {"#\n0\n1\nabc 4290.4 4279.2 4124.7 0.16\n", "", false},           // not a number
        {"#\n0\n1\n2578.3 2407.2 0.0 0.0 0.43\n", "", false},              // frozen expansion failed
        {"#\n0\n1\n1e308 1e308 1e308 1e308 1e308\n", "", false},           // means overflow
        // A full result of a program that reports a failure, or dies.
        {kAntwort, "exit 3\n", false},
        {kAntwort, "kill -KILL $$\n", false},
    };
    for (const Fall& f : faelle) {
        fs::remove(ordner + "antwort.plt");
        if (f.antwort)
            testenv::write_file(ordner + "antwort.plt", f.antwort);
        testenv::write_file(ordner + "ende.sh", f.ende);
        // A result left from an earlier run never counts.
        testenv::write_file(ordner + "temp.plt", kAntwort);
        const auto r = CEAPunktRechnen({0, 1, 6, 100, 50});
        EXPECT_EQ(r.has_value(), f.brauchbar) << (f.antwort ? f.antwort : "(nichts)") << f.ende;
        if (r) {
            EXPECT_NEAR(r->Muendungsdruck, 0.1609, 1e-12);
        }
    }
    EXPECT_EQ(laeufe(), 9);
}

TEST_F(Programm, VerweigertePunkteStartenNichts)
{
    programm(kSkript);
    for (const CEABetriebspunkt& p : {CEABetriebspunkt{0, 1, 0, 100, 50}, CEABetriebspunkt{0, 1, 6, 0, 50},
                                      CEABetriebspunkt{0, 1, 6, 100, 1}})
        EXPECT_THROW(CEAPunktRechnen(p), Rechenfehler);
    EXPECT_EQ(laeufe(), 0);
    SetzeFCEA2Pfad("");
    try {
        CEAPunktRechnen({0, 1, 6, 100, 50});
        FAIL();
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(std::string(e.what()), FCEA2FehltMeldung());
    }
}

TEST_F(Programm, JunkVorJedemStart)
{
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    // Deleted since the check: written anew for the run.
    fs::remove(ordner + "junk");
    EXPECT_TRUE(CEAPunktRechnen({0, 1, 6, 100, 50}));
    EXPECT_EQ(testenv::read_file(ordner + "stdin.txt"), "temp\n");
    // One that cannot be written: the message names it, nothing starts.
    fs::remove(ordner + "junk");
    fs::create_directory(ordner + "junk");
    try {
        CEAPunktRechnen({0, 1, 6, 100, 50});
        FAIL();
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Die Datei " + ordner + "junk kann nicht geschrieben werden", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(laeufe(), 1);
}

TEST_F(Programm, HaengendesProgrammStoppUndZeitlimit)
{
    programm(kFCEA2Haengt);
    // The stop command, given while the program runs, ends the wait and the
    // process with it: no result and no message (the time limit, set to
    // what counts as hung, never comes into it).
    SetzeFCEA2Zeitlimit(std::chrono::milliseconds(kHaengtNachMs));
    {
        WennDasProgrammLaeuft stopp(ordner, [] { SimulationAnhalten(); });
        EXPECT_FALSE(CEAPunktRechnen({0, 1, 6, 100, 50}));
    }
    ASSERT_GT(pid(), 0);
    EXPECT_FALSE(ProzessLebt(pid()));  // killed and reaped: no zombie
    EXPECT_TRUE(KeinKindprozess());

    // The time limit (wall time, by design) kills it too, with a message;
    // the process is gone, killed and reaped, whether or not it had come as
    // far as noting its id.
    SimulationAbbruchZuruecksetzen();
    fs::remove(ordner + "pid.txt");
    SetzeFCEA2Zeitlimit(std::chrono::milliseconds(300));
    try {
        CEAPunktRechnen({0, 1, 6, 100, 50});
        FAIL();
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(std::string(e.what()), "FCEA2 hat nach 1 Sekunden kein Ergebnis geliefert und wurde beendet.");
    }
    if (pid() > 0) {
        EXPECT_FALSE(ProzessLebt(pid()));
    }
    EXPECT_TRUE(KeinKindprozess());
}

TEST_F(Programm, ProgrammDasNichtStartet)
{
    // A Windows program in the settings folder, and a file without the
    // execute permission.
    testenv::write_file(ordner + "FCEA2.exe", std::string("MZ\x90\0\3\0\0\0", 8));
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
    EXPECT_FALSE(fs::exists(ordner + "laeufe.txt"));
}

// ---- the dialogs ----------------------------------------------------------

TEST_F(Programm, DialogeOhneProgramm)
{
    SetzeFCEA2Pfad("");
    RegistriereEngines();
    for (const char* id : {"FCEAeineKurve1Click", "SpezifishcerImpulsMeereshheVakuum1Click"})
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
    erg::SetGridHeader(erg::ErgTab(), {"unverändert"});
    {
        auto* d = qobject_cast<TFCEAFormOneCalc*>(OeffnenOhneProgramm("FCEAeineKurve1Click"));
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->Allow);
        d->Oxydator->setCurrentIndex(0);
        d->Brennstoffe->setCurrentIndex(1);
        EXPECT_FALSE(d->BerechnenbuttonClick());
        EXPECT_FALSE(d->Button1Click());
        EXPECT_FALSE(d->Button2Click());
        d->close();
    }
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "unverändert");
    // Shown directly, a dialog says nothing: the message belongs to the menu.
    MeldungsFaenger faenger;
    TFCEAFormOneCalc d;
    d.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(faenger.texte.isEmpty());
}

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
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Rechne mit 220,0 Bar"));
    EXPECT_EQ(erg::ErgTab().RowCount(), 12);
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().serien.size(), 3u);

    // "Opt. Verhältnis" with the default row: 10 + 21 + 1 runs per search.
    const long long vorher = FCEA2Starts();
    ASSERT_TRUE(d.Button1Click());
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

TEST_F(Programm, UeberlaufendeErgebnisseFehlenInKurveUndSuche)
{
    // Values whose means overflow: no "INF" in the table, but the note on the
    // points left out; the search finds no point.
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", "#\n0\n1\n1e308 1e308 1e308 1e308 1e308\n");
    TFCEAFormOneCalc d;
    d.show();
    d.Oxydator->setCurrentIndex(0);
    d.Brennstoffe->setCurrentIndex(1);
    MeldungsFaenger faenger;
    ASSERT_TRUE(d.BerechnenbuttonClick());
    EXPECT_EQ(erg::ErgTab().RowCount(), 2);
    for (int r = 0; r < erg::ErgTab().RowCount(); ++r)
        for (int c = 0; c < erg::ErgTab().ColCount(); ++c)
            EXPECT_EQ(erg::ErgTab().Cell(c, r).find("INF"), std::string::npos) << erg::ErgTab().Cell(c, r);
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("10 von 10 Punkten konnten nicht berechnet werden (FCEA2 lieferte kein "
                                               "Ergebnis);\nsie fehlen in Tabelle und Grafik."));
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Für keinen Punkt der Suche lieferte FCEA2 ein Ergebnis."));
    d.close();
}

TEST_F(Programm, SchliessenBeendetDasLaufendeProgramm)
{
    programm(kFCEA2Haengt);
    SetzeFCEA2Zeitlimit(std::chrono::milliseconds(kHaengtNachMs));
    TFCEAFormOneCalc* d = KurvendialogOeffnen();
    QPointer<TFCEAFormOneCalc> p(d);
    // Closed while the program runs for the first of the curve's points: the
    // run ends (no time-limit message) and the program with it; no further
    // point is started.
    const long long vorher = FCEA2Starts();
    MeldungsFaenger faenger;
    {
        WennDasProgrammLaeuft schliessen(ordner, [d] { d->close(); });
        EXPECT_FALSE(d->BerechnenbuttonClick());
    }
    EXPECT_EQ(FCEA2Starts() - vorher, 1);
    EXPECT_TRUE(faenger.texte.isEmpty()) << faenger.texte.join(' ').toStdString();
    ASSERT_GT(pid(), 0);
    EXPECT_FALSE(ProzessLebt(pid()));
    // The window closes once the run has ended, and is freed.
    ASSERT_FALSE(p.isNull());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

// ---- the stand-in ----------------------------------------------------------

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
    EXPECT_TRUE(CEAPunktRechnen({0, 2, 2.5, 70, 20}));
}


}  // namespace
