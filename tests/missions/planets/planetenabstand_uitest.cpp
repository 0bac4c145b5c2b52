// The distance commands from the menu: the date dialog chooses the mode,
// the plot window and the modal histogram (freed when it closes), Esc
// stopping a simulation, a second run refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QMessageBox>
#include <QTest>

#include "charts/bildfenster_window.hpp"
#include "charts/chartform_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/offene_fenster.hpp"
#include "core/simulation/simulation.hpp"
#include "missions/planets/planets_menu_qt.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

struct HauptrechnungAbstandUi : RechnerDialogTest {
    void TearDown() override
    {
        SetzeMaxSimulationsschritte(0);
        RechnerDialogTest::TearDown();
    }
    // The histogram that opens next: its chart is kept, then it is closed.
    void histogramm_schliessen()
    {
        BeimNaechstenModalen<Tchartform>([this](Tchartform* f) {
            balken = f->Chart;
            histogramm = f;
            f->close();
        });
    }
    ChartDaten balken;
    QPointer<Tchartform> histogramm;
};

TEST_F(HauptrechnungAbstandUi, MarsMitDatum)
{
    RegistrierePlaneten();
    QWidget haupt;
    haupt.show();
    BeimNaechstenModalen<anwendung::TDatumswahlDialog>([](anwendung::TDatumswahlDialog* d) {
        d->Datum->setDate(QDate(2025, 1, 20));
        d->accept();
    });
    histogramm_schliessen();
    (*menu::MenuBefehl("AbstandErdeMars1Click"))(&haupt);

    EXPECT_NEAR(sattest::Wert(erg::ErgTab(), "Minimaler Abstand"), 96.08, 0.1);
    const auto fenster = OffeneFenster<Tshowimageform>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster[0]->Grafik().serien.size(), 3u);
    EXPECT_TRUE(fenster[0]->Grafik().legende_unten);
    ASSERT_EQ(balken.serien.size(), 1u);
    EXPECT_EQ(balken.serien[0].punkte.size(), 36u);
    EXPECT_EQ(balken.titel[0], "Mars: Verteilung der Tage nach Distanz");
    // The histogram window is gone once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(histogramm.isNull());
}

TEST_F(HauptrechnungAbstandUi, OhneDatumSimuliertVenus)
{
    RegistrierePlaneten();
    QWidget haupt;
    haupt.show();
    SetzeMaxSimulationsschritte(5 * 2880);  // five days
    BeimNaechstenModalen<anwendung::TDatumswahlDialog>([](anwendung::TDatumswahlDialog* d) { d->reject(); });
    histogramm_schliessen();
    MeldungsFaenger faenger;
    (*menu::MenuBefehl("AbstandErdeVenusClick"))(&haupt);
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Simulationsdauer");
    EXPECT_EQ(erg::ErgTab().Cell(1, 1), "5 d ");
    ASSERT_EQ(faenger.texte.size(), 1);  // why it ended early
    EXPECT_EQ(faenger.arten[0], QMessageBox::Information);
    EXPECT_EQ(balken.serien[0].titel, "Abstände Venus - Erde");
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
}

TEST_F(HauptrechnungAbstandUi, EscHaeltMerkurAn)
{
    RegistrierePlaneten();
    QWidget haupt;
    haupt.show();
    // Esc pressed in the main window while the run keeps it alive: in the
    // run's first turn (the turns come every 100 steps).
    histogramm_schliessen();
    MeldungsFaenger faenger;
    {
        HaltImLauf stopp(100, [&haupt](int) {
            if (!LaufSperre::LaufAktiv())
                return false;
            QTest::keyClick(&haupt, Qt::Key_Escape);
            return true;
        });
        (*menu::MenuBefehl("AbstandMerkurErde1Click"))(&haupt);
        ASSERT_TRUE(stopp.Gegeben());
        // The run ends at its next step.
        EXPECT_LE(stopp.Nachlauf(), 1);
    }
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Simulationsdauer");
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Simulation wurde abgebrochen."));
    EXPECT_EQ(balken.serien[0].titel, "Abstände Merkur - Erde");
    // Esc does nothing once the run has ended.
    SimulationAbbruchZuruecksetzen();
    QTest::keyClick(&haupt, Qt::Key_Escape);
    EXPECT_FALSE(SimulationAbgebrochen());
}

TEST_F(HauptrechnungAbstandUi, ZweiterLaufWirdAbgelehnt)
{
    RegistrierePlaneten();
    QWidget haupt;
    haupt.show();
    LaufSperre andere;
    MeldungsFaenger faenger;
    (*menu::MenuBefehl("AbstandMerkurErde1Click"))(&haupt);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(LaufSperre::Meldung));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_TRUE(OffeneFenster<Tshowimageform>().isEmpty());
}

}  // namespace
