// "Sonnensynchroner Orbit" from the menu: the range dialog, the rows, the
// plot window (the open ones closed first), cancelling, a refused range.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "charts/bildfenster_window.hpp"
#include "common/offene_fenster.hpp"
#include "missions/satellite_orbits/satellite_orbits_menu_qt.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

struct HauptrechnungSSOUi : RechnerDialogTest {
    // Runs the command with the range typed into the range dialog (or the
    // dialog cancelled).
    static void sso(QWidget* haupt, double h0, double h1, double dh, bool ok = true)
    {
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([=](anwendung::TTabelleneingabe* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Bahnhöhe in km"));
            d->start->SetValue(h0);
            d->ende->SetValue(h1);
            d->intervall->SetValue(dh);
            if (ok)
                d->BerechnenClick();
            else
                d->reject();
        });
        (*menu::MenuBefehl("SSO1Click"))(haupt);
    }
};

TEST_F(HauptrechnungSSOUi, TabelleUndEinBildfenster)
{
    RegistriereSatellitenbahnen();
    QWidget haupt;
    BildfensterNeu(false);  // an older plot window: closed by the command
    sso(&haupt, 600, 1000, 100);
    EXPECT_EQ(sattest::Zeilen(erg::ErgTab()), 5);
    EXPECT_NEAR(sattest::Zahl(erg::ErgTab().Cell(1, 1)), 97.81, 0.006);
    const auto fenster = OffeneFenster<Tshowimageform>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster[0]->Grafik().titel, "Sonnensynchroner Orbit");
    EXPECT_EQ(fenster[0]->Grafik().serien[0].size(), 5u);

    // Cancelled: nothing changes.
    sso(&haupt, 700, 800, 50, false);
    EXPECT_EQ(sattest::Zeilen(erg::ErgTab()), 5);
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
}

TEST_F(HauptrechnungSSOUi, NegativeHoeheWirdGemeldet)
{
    RegistriereSatellitenbahnen();
    QWidget haupt;
    MeldungsFaenger faenger;
    sso(&haupt, -200, 600, 100);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Bahnhöhe darf nicht negativ sein."));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_TRUE(OffeneFenster<Tshowimageform>().isEmpty());
}

}  // namespace
