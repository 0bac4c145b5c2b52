// The solar-system simulator window: the menu command, the files, the
// tracked-body dialog, a run with its two tables and its chart, a malformed
// file and a file that cannot be read (named, the reason in German) that stop
// everything before the run, and a long run that "&Abbruch"
// ends while "&Ok" is disabled, and that closing the window survives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "charts/bildfenster_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/offene_fenster.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/nbody/nbody_menu_qt.hpp"
#include "lowthrust/nbody/sonnensystem_dialog.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/datei_wahl_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/tabellenform_window.hpp"

namespace {

const QString kOrdner = QStringLiteral(ZORBEL_TEST_DATA "/lowthrust/nbody/");

struct NkoerperfensterFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
        alt_ = DateienMitVorgabeWaehlen;
    }
    void TearDown() override
    {
        for (auto* f : OffeneFenster<TSolarsystemSimulatorForm>())
            delete f;
        DateienMitVorgabeWaehlen = alt_;
        SimulationsdatenZuruecksetzen();
        RechnerDialogTest::TearDown();
    }
    // The window as the menu command opens it.
    static TSolarsystemSimulatorForm& oeffnen()
    {
        RegistriereNKoerper();
        const menu::Fabrik* f = menu::MenuBefehl("Sonnensystemsimulator1Click");
        EXPECT_NE(f, nullptr);
        static QWidget haupt;
        (*f)(&haupt);
        const auto fenster = OffeneFenster<TSolarsystemSimulatorForm>();
        EXPECT_EQ(fenster.size(), 1);
        return *fenster.back();
    }
    // "Dateien" answered with these fixture files.
    static void dateien(TSolarsystemSimulatorForm& d, const QStringList& namen)
    {
        DateienMitVorgabeWaehlen = [namen](QWidget*, const DateiOeffnenVorgabe&) {
            QStringList r;
            for (const QString& n : namen)
                r << kOrdner + n;
            return r;
        };
        ASSERT_TRUE(d.Button1Click());
    }
    decltype(DateienMitVorgabeWaehlen) alt_;
};

TEST_F(NkoerperfensterFenster, LaufMitTabellenUndGrafik)
{
    TSolarsystemSimulatorForm& d = oeffnen();
    EXPECT_EQ(d.windowTitle(), "Solarsystem Simulator");
    EXPECT_EQ(d.Mzentral->text(), "1,9890E+030");
    EXPECT_FALSE(d.Mzentral->isEnabled());
    d.IsSonne->click();
    EXPECT_TRUE(d.Mzentral->isEnabled());
    d.IsSonne->click();

    // The file without "$$SOE" leaves no gap: Sun 0, Earth 1.
    dateien(d, {"sonne.txt", "ohne_soe.txt", "erde.txt"});
    ASSERT_EQ(d.Liste->count(), 3);
    EXPECT_EQ(d.Liste->item(2)->text(), "erde.txt");
    EXPECT_EQ(QString::fromStdString(d.Ordner()), kOrdner);
    // With the central body without file at the head, typing index 2
    // highlights the second file; the number of files + 1 (the tracked
    // body) clears it.
    d.IsSonne->setChecked(true);
    d.IndexBeobachtungsBody->clear();
    QTest::keyClicks(d.IndexBeobachtungsBody, "2");
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.Liste), 1);
    d.IndexBeobachtungsBody->clear();
    QTest::keyClicks(d.IndexBeobachtungsBody, "4");
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.Liste), -1);
    d.IsSonne->setChecked(false);

    d.IndexZentralbody->SetValue(0);
    d.IndexBeobachtungsBody->SetValue(1);
    d.Schrittweite->SetValue(86400);
    d.Simulationszeit->SetValue(30);
    d.AnzahlZwischenbahnen->SetValue(3);
    // The mass of the file-less central body counts only when it is ticked:
    // unticked (and disabled) its text refuses nothing.
    d.Mzentral->setText(QStringLiteral("abc"));
    ASSERT_TRUE(d.Button2Click());
    EXPECT_TRUE(d.windowTitle().endsWith(" s gebraucht")) << d.windowTitle().toStdString();
    EXPECT_TRUE(d.Button2->isEnabled());

    // Start, 10 and 20 days and the end: four intermediate orbits; the
    // first is the start orbit (the circle of 150 million km).
    const erg::TErgebnisTabelle& z = erg::Tabellenform().erg;
    ASSERT_EQ(z.RowCount(), 5);
    EXPECT_EQ(z.Cell(0, 1), "1:");
    EXPECT_EQ(z.Cell(1, 1), "150,000");
    // The Earth's final orbit in the window's own table window.
    ASSERT_NE(d.EigeneTabelle(), nullptr);
    EXPECT_TRUE(d.EigeneTabelle()->isVisible());
    EXPECT_EQ(d.EigeneTabelle()->windowTitle(), "Letze Bahnen der Objekte");
    const erg::TErgebnisTabelle& ende = d.EigeneTabelle()->Daten().erg;
    ASSERT_EQ(ende.RowCount(), 2);
    EXPECT_EQ(ende.Cell(0, 1), "Earth (399)");

    // The chart: the Earth's orbit, then the first and the last logged
    // orbit in green and red.
    ASSERT_FALSE(ShowImageForm.isNull());
    const XYGrafik& g = ShowImageForm->Grafik();
    EXPECT_EQ(g.titel, "Sonnensystemauswertung");
    ASSERT_EQ(g.serien.size(), 3u);
    EXPECT_EQ(g.legenden[0], "Earth (399)");
    EXPECT_EQ(g.farben[1], 0x8000);
    EXPECT_EQ(g.farben[2], 0xFF);
    EXPECT_EQ(g.legenden[2], "Sun (10) Startbahn");
    EXPECT_EQ(g.serien[0].size(), 360u);

    // The window closes with its own table window; the chart stays.
    QPointer<erg::TTabellenform> eigene(d.EigeneTabelle());
    d.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(eigene.isNull());
    EXPECT_FALSE(ShowImageForm.isNull());
}

TEST_F(NkoerperfensterFenster, SondeUndZentralkoerperOhneDatei)
{
    TSolarsystemSimulatorForm& d = oeffnen();
    d.IsSonne->setChecked(true);
    d.Mzentral->SetValue(5.9722e24);
    d.IndexZentralbody->SetValue(0);
    d.IndexBeobachtungsBody->SetValue(1);
    d.Schrittweite->SetValue(10);
    d.Simulationszeit->SetValue(0.01);
    d.AnzahlZwischenbahnen->SetValue(1);

    // Without files and without the tracked body there is nothing to run
    // but the central body: the observed index 1 is refused.
    MeldungsFaenger m;
    EXPECT_FALSE(d.Button2Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains("Beobachtungsobjekts")) << m.texte[0].toStdString();

    // "Sonde": 7000 km from the centre at 7546 m/s; "Abbrechen" takes it
    // off again.
    RechnerDialogTest::beim_naechsten_modalen<TEingabeKoerperDatenForm>([](TEingabeKoerperDatenForm* s) {
        s->px->SetValue(7000);
        s->vy->SetValue(7546);
        RadioSetzen(s->vmode, 0);
        s->Button1->click();
    });
    d.Button4->click();
    ASSERT_TRUE(d.KoerperHinzufuegen());
    EXPECT_EQ(d.EingabeKoerperDatenForm->Werte().px, 7000);
    ASSERT_TRUE(d.Button2Click());
    // The tracked body (index 1) around the central body: circular,
    // 7000 km (sqrt(G M / r) = 7546,0 m/s for M = 5.9722e24 kg).
    ASSERT_GE(Zwischenbahnenliste.size(), 2u);
    EXPECT_NEAR(Zwischenbahnenliste.front().Peri, 7e6, 2e3);
    EXPECT_EQ(erg::Tabellenform().erg.Cell(1, 0), "Perihel [km]");

    RechnerDialogTest::beim_naechsten_modalen<TEingabeKoerperDatenForm>(
        [](TEingabeKoerperDatenForm* s) { s->Button2->click(); });
    d.Button4->click();
    EXPECT_FALSE(d.KoerperHinzufuegen());
    EXPECT_EQ(d.EingabeKoerperDatenForm->px->Value(), 7000);  // the fields keep their values
}

TEST_F(NkoerperfensterFenster, FehlerhafteDateiStopptVorDemLauf)
{
    TSolarsystemSimulatorForm& d = oeffnen();
    dateien(d, {"sonne.txt", "kaputt.txt", "erde.txt"});
    Zwischenbahnenliste.assign(2, TOrbitalelements{});
    MeldungsFaenger m;
    EXPECT_FALSE(d.Button2Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains(kOrdner + "kaputt.txt")) << m.texte[0].toStdString();
    EXPECT_EQ(Zwischenbahnenliste.size(), 2u);  // nothing ran
    EXPECT_EQ(d.windowTitle(), "Solarsystem Simulator");
    EXPECT_TRUE(ShowImageForm.isNull());
}

// "Dateien" answered with what is no readable ephemeris file (a folder, a
// link that points to itself): the run stops before it starts with a message
// that names the file once and says why in German, whatever the desktop's
// language (the system's own text of a link loop is English under LANG=C),
// with and without the central body without file.
TEST_F(NkoerperfensterFenster, UnlesbareEphemeridendateiWirdGenannt)
{
    TSolarsystemSimulatorForm& d = oeffnen();
    QTemporaryDir t;
    ASSERT_TRUE(QDir(t.path()).mkdir(QStringLiteral("ephem")));
    const QString schleife = t.filePath(QStringLiteral("schleife.txt"));
    ASSERT_TRUE(QFile::link(schleife, schleife));
    struct Fall {
        QString antwort;
        QString grund;
    } const faelle[] = {
        {t.filePath(QStringLiteral("ephem")), QStringLiteral("Der Pfad ist ein Ordner.")},
        {schleife, QString::fromUtf8("Zu viele Ebenen symbolischer Verknüpfungen.")},
    };
    for (const Fall& f : faelle) {
        for (const bool sonne : {false, true}) {
            SCOPED_TRACE(f.antwort.toStdString() + (sonne ? " mit Zentralkörper" : ""));
            d.IsSonne->setChecked(sonne);
            DateienMitVorgabeWaehlen = [&f](QWidget*, const DateiOeffnenVorgabe&) { return QStringList{f.antwort}; };
            ASSERT_TRUE(d.Button1Click());
            d.IndexZentralbody->SetValue(0);
            d.IndexBeobachtungsBody->SetValue(1);
            Zwischenbahnenliste.assign(2, TOrbitalelements{});
            MeldungsFaenger m;
            EXPECT_FALSE(d.Button2Click());
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_EQ(m.texte[0], QStringLiteral("Die Datei \"") + f.antwort +
                                      QStringLiteral("\" konnte nicht gelesen werden: ") + f.grund +
                                      QStringLiteral(" Es wurde nichts simuliert."));
            EXPECT_EQ(Zwischenbahnenliste.size(), 2u);  // nothing ran
        }
    }
}

TEST_F(NkoerperfensterFenster, AbbruchUndSchliessenWaehrendDesLaufs)
{
    TSolarsystemSimulatorForm& d = oeffnen();
    dateien(d, {"sonne.txt", "erde.txt"});
    d.Schrittweite->SetValue(1);
    d.Simulationszeit->SetValue(1e6);  // far longer than the test lets it run

    // "&Ok", "Dateien" and "Sonde" are disabled while it runs, the caption
    // shows the progress; "&Abbruch", given once it does, ends the run within
    // the sweep over the bodies in progress (one KeepAlive() per body, two
    // bodies) and the results follow.
    bool gesperrt = false;
    QString titel;
    {
        HaltImLauf halt([&] { return d.windowTitle().endsWith(" Prozent fertig"); },
                        [&] {
                            gesperrt = !d.Button2->isEnabled() && !d.Button1->isEnabled() &&
                                       !d.Button4->isEnabled() && d.Button3->isEnabled();
                            titel = d.windowTitle();
                            d.Button3->click();
                        });
        EXPECT_TRUE(d.Button2Click());
        ASSERT_TRUE(halt.Gegeben());
        EXPECT_LE(halt.Nachlauf(), 1);
    }
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(titel.endsWith(" Prozent fertig")) << titel.toStdString();
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_TRUE(d.Button2->isEnabled());
    EXPECT_TRUE(d.windowTitle().endsWith(" s gebraucht"));
    EXPECT_GE(Zwischenbahnenliste.size(), 2u);  // start and the end where it stopped

    // Closing the window during a run stops it as promptly and closes it
    // afterwards.
    QPointer<TSolarsystemSimulatorForm> p(&d);
    {
        HaltImLauf schliessen([&] { d.close(); });
        EXPECT_FALSE(d.Button2Click());
        ASSERT_TRUE(schliessen.Gegeben());
        EXPECT_LE(schliessen.Nachlauf(), 1);
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

}  // namespace
