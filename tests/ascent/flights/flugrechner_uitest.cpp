// The flight calculators' dialogs: menu commands, restored labels, stopping
// a search, the gun's runs, error boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ascent/flights/ballistischer_aufstieg_dialog.hpp"
#include "ascent/flights/flights_menu_qt.hpp"
#include "ascent/flights/kanonenschuss_dialog.hpp"
#include "ascent/flights/reichweite_icbm_dialog.hpp"
#include "ascent/flugdialoge_hilfe.hpp"
#include "core/keepalive.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "common/offene_fenster.hpp"

namespace {

TEST_F(Flugdialoge, MenuBefehleOeffnenIhreFenster)
{
    RegistriereFlights();
    QWidget haupt;
    for (const char* id : {"ZorbelSuborbitalClick", "ReichweiteICBM1Click"}) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    EXPECT_EQ(OffeneFenster<Tgipfehoehenberechnung>().size(), 1);
    EXPECT_EQ(OffeneFenster<TICBMFormularForm>().size(), 1);
    EXPECT_EQ(OffeneFenster<TICBMFormularForm>().value(0)->windowTitle(), QStringLiteral("ICBM berechnen"));

    // "Kanonenschuss" is modal.
    bool gesehen = false;
    beim_naechsten_modalen<TSchraegerSchussForm>([&](TSchraegerSchussForm* d) {
        gesehen = d->windowTitle() == QStringLiteral("Schräger Schuss");
        d->close();
    });
    (*menu::MenuBefehl("Kanonenschuss1Click"))(&haupt);
    EXPECT_TRUE(gesehen);
    for (QWidget* w : OffeneFenster<TRechnerDialog>())
        w->close();
}

TEST_F(Flugdialoge, SchubwahlBeschriftungNachDemWiederherstellen)
{
    {
        Tgipfehoehenberechnung d;
        d.show();
        EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Brennzeit:"));
        d.Schucbwahl->click();
        EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Schub (SL):"));
        d.brennzeit->setText(QStringLiteral("2000000"));
        d.close();
    }
    Tgipfehoehenberechnung d;
    d.show();
    EXPECT_TRUE(d.Schucbwahl->isChecked());
    EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Schub (SL):"));
    EXPECT_EQ(d.BrennzeitEinheit->text(), QStringLiteral("N"));
    d.Schucbwahl->click();
    EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Brenndauer:"));
    EXPECT_EQ(d.BrennzeitEinheit->text(), QStringLiteral("s"));
    d.close();
}

TEST_F(Flugdialoge, EscHaeltDieEndwinkelsucheAn)
{
    Tgipfehoehenberechnung d;
    d.show();
    // Esc (the dialog's reject) in the window's first turn after the third
    // of the 29 runs wrote its row (the table: the title row, a row per run,
    // the empty row below); the window gets a turn every 100 steps.
    int zeilen_beim_halt = -1;
    SetzeKeepAliveTakt(100);
    SetzeKeepAlive([&] {
        QCoreApplication::processEvents();
        if (zeilen_beim_halt < 0 && erg::ErgTab().RowCount() >= 2 + 3) {
            zeilen_beim_halt = erg::ErgTab().RowCount();
            d.reject();
        }
    });
    d.OptimalerEndwinkelClick();
    SetzeKeepAlive([] { QCoreApplication::processEvents(); });
    EXPECT_TRUE(d.isVisible());
    // The run under way when stopped wrote no row; no result rows follow.
    EXPECT_GE(zeilen_beim_halt, 2 + 3);
    EXPECT_EQ(erg::ErgTab().RowCount(), zeilen_beim_halt);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Winkel");
    EXPECT_TRUE(d.OptButton->isEnabled());
    d.close();
}

TEST_F(Flugdialoge, KanoneFreigabenUndEinzellauf)
{
    TSchraegerSchussForm d;
    d.show();
    // A fixed dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    d.RadioGroup1->findChildren<QRadioButton*>()[1]->click();
    EXPECT_TRUE(d.MuendungsV->isEnabled());
    EXPECT_TRUE(d.OrbitHoehe->isEnabled());
    EXPECT_FALSE(d.dV->isEnabled());
    EXPECT_FALSE(d.Masse->isEnabled());
    d.RadioGroup1->findChildren<QRadioButton*>()[0]->click();
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(1, 1), "3416,8 m/s");

    // The simulation item: a column, a chart in a plot window of this form.
    d.RadioGroup1->findChildren<QRadioButton*>()[3]->click();
    EXPECT_FALSE(d.dV->isEnabled());
    EXPECT_TRUE(d.Masse->isEnabled());
    d.Grafikausgabe->setChecked(true);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Geschossdurchmesser:");
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->parent(), &d);
    // The legend of the run: the design values with "%f"'s two decimals.
    ASSERT_EQ(ShowImageForm->Grafik().legenden.size(), 1u);
    EXPECT_EQ(ShowImageForm->Grafik().legenden[0], "380,00 mm, 2500,00 m/s 30,00 Grad");
    EXPECT_EQ(d.Zustand.Farbindex, 1);
    d.Button1->click();
    EXPECT_EQ(d.Zustand.Farbindex, 0);
    EXPECT_TRUE(ShowImageForm.isNull());
    d.close();
}

TEST_F(Flugdialoge, FehlermeldungenInFehlerboxen)
{
    MeldungsFaenger faenger;
    // The start acceleration too small for the angle.
    Tgipfehoehenberechnung g;
    g.show();
    g.Winkel->setText(QStringLiteral("5"));
    EXPECT_FALSE(g.BerechnenClick());
    // The reference distance beyond the 45-degree range.
    TSchraegerSchussForm k;
    k.show();
    k.Normdistanz->SetValue(1e7);
    EXPECT_FALSE(k.WinkelcalcClick());
    EXPECT_EQ(k.focusWidget(), k.Normdistanz);
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("zu klein für gewählten Winkel!")));
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Normdistanz ist größer als Distanz bei 45 Grad!\nReduzieren sie die "
                                               "Normdistanzt!"));
    EXPECT_EQ(faenger.arten, QList<QMessageBox::Icon>(2, QMessageBox::Critical));
    for (QDialog* d : std::initializer_list<QDialog*>{&g, &k})
        d->close();
}

TEST_F(Flugdialoge, IcbmMeldungen)
{
    TICBMFormularForm d;
    d.show();
    // A fixed dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    MeldungsFaenger faenger;
    EXPECT_FALSE(d.Button1Click());  // the fields start empty
    d.V->SetValue(7000);
    d.Winkel->SetValue(30);
    EXPECT_TRUE(d.Button1Click());
    d.Start->SetValue(5000);
    d.Ende->SetValue(5000);
    EXPECT_FALSE(d.Button2Click());
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Start und Ende müssen verschieden sein!"));
    EXPECT_EQ(faenger.arten[1], QMessageBox::Warning);
    EXPECT_EQ(d.focusWidget(), d.Ende);
    d.Ende->SetValue(9000);
    EXPECT_TRUE(d.Button2Click());
    EXPECT_FALSE(ShowImageForm.isNull());
    d.close();
}

}  // namespace
