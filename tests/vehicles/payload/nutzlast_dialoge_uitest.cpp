// The payload dialogs: menu commands, what their buttons write, refused
// input, charts.
#include "vehicles/payload/mehrere_bahnen_dialog.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit_dialog.hpp"
#include "vehicles/payload/payload_menu_qt.hpp"
#include "vehicles/zwei_zorbeln_dialoge.hpp"

#include "charts/chartform_window.hpp"
#include "common/test_env.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "common/offene_fenster.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Works the payload dialogs without mouse clicks: a test fills the fields, calls Ausfuehren with
// the action of a button, or BerechnenClick, and reads the result from the fields, the table tab()
// and the chart window. The fields keep their values between actions, so a computed velocity or
// payload is the input of the next step, and the order of the steps matters. Most actions need a
// chosen vehicle, while the C3 conversion and the tables over all vehicles do without.
// MeldungsFaenger collects the messages of refused input.
struct NutzlastDialoge : ZweiZorbelnDialoge {
    // Shows the payload dialog and writes the velocity table of every
    // vehicle for 1000 kg, with its bar chart.
    static bool geschwindigkeiten_mit_grafik(Tgeschwindigkeitformular& d)
    {
        d.show();
        d.nutz->SetValue(1000);
        // A vehicle is listed when its value lies above the minimum, so 0 lets in every one that
        // reaches a positive velocity.
        d.Minimum->SetValue(0);
        d.Grafikenanzeigen->setChecked(true);
        return d.Ausfuehren(NGAktion::TabelleGeschw);
    }
};

TEST_F(NutzlastDialoge, MenuBefehleSindRegistriert)
{
    RegistrierePayload();
    for (const char* id : {"Start1Click", "Geschwindigkeit1Click", "MehrereUmlaufbahnen1Click"})
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
    QWidget haupt;
    (*menu::MenuBefehl("Geschwindigkeit1Click"))(&haupt);
    // The command returns while its dialog is open, so the dialog is looked up among the open
    // windows.
    const auto offen = OffeneFenster<Tgeschwindigkeitformular>();
    ASSERT_EQ(offen.size(), 1);
    EXPECT_TRUE(offen[0]->isVisible());
    EXPECT_EQ(offen[0]->windowTitle(), QStringLiteral("Nutzlast / Geschwindigkeit berechnen"));
    offen[0]->close();
}

TEST_F(NutzlastDialoge, GeschwindigkeitUndNutzlastMitStufentabelle)
{
    Tgeschwindigkeitformular d;
    d.show();
    ASSERT_EQ(d.Zorbelnliste->count(), 2);
    EXPECT_EQ(tab().Cell(0, 0), "Parameter");  // header on show
    // Nothing chosen: the buttons that need a vehicle do nothing, not even
    // complain about a field.
    {
        MeldungsFaenger leise;
        // Both entries are invalid on purpose. No message may appear, which shows that the missing
        // vehicle is noticed before the fields are checked.
        d.verkleidung->SetValue(-5);
        d.nutz->setText(QStringLiteral("x"));
        for (NGAktion a : {NGAktion::Geschwindigkeit, NGAktion::Nutzlast, NGAktion::Parkorbit})
            EXPECT_FALSE(d.Ausfuehren(a));
        EXPECT_TRUE(leise.texte.isEmpty());
        EXPECT_EQ(tab().Cell(0, 0), "Parameter");
    }

    d.nutz->SetValue(1000);
    // Choosing a vehicle takes over its losses and fairing, so the -5 typed above becomes 500. A
    // payload other than 0 is kept.
    waehlen(d.Zorbelnliste, 0);
    EXPECT_EQ(d.nutz->Value(), 1000);
    EXPECT_EQ(d.verluste->Value(), 1600);
    EXPECT_EQ(d.verkleidung->Value(), 500);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::Geschwindigkeit));
    // 4049.78 + 7783.64 - 1600 m/s (rocket equation by hand).
    EXPECT_NEAR(d.geschw->Value(), 10233.42, 0.01);
    EXPECT_EQ(tab().Cell(0, 0), "Trägerzorbel");
    EXPECT_EQ(tab().Cell(1, 0), "Alpha");
    // The summed column is the ideal velocity before losses: 10233.4 + 1600 = 11833.4.
    EXPECT_EQ(tab().Cell(5, 6), "11.833,4");

    // 9000 m/s is less than the 10233.42 m/s reached with 1000 kg, so the payload found must be
    // larger than 1000 kg.
    d.geschw->SetValue(9000);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::Nutzlast));
    EXPECT_GT(d.nutz->Value(), 1000);
    EXPECT_EQ(tab().Cell(1, 3), "9.000,0");  // the velocity row shows the field

    MeldungsFaenger faenger;
    // The same -5 as above, but now a vehicle is chosen, so the field is checked and the message
    // appears.
    d.verkleidung->SetValue(-5);
    EXPECT_FALSE(d.Ausfuehren(NGAktion::Nutzlast));
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Verkleidung darf nicht negativ sein."));
    EXPECT_EQ(d.focusWidget(), d.verkleidung);
    d.close();
}

TEST_F(NutzlastDialoge, C3UndGeschwindigkeit)
{
    Tgeschwindigkeitformular d;
    d.show();
    EXPECT_EQ(d.c3->text(), QStringLiteral("0,000"));
    ASSERT_TRUE(d.Ausfuehren(NGAktion::C3ZuV));  // needs no vehicle
    EXPECT_NEAR(d.geschw->Value(), 11029.73, 0.01);
    // The way back from the velocity just written must end at the starting value to three
    // decimals.
    ASSERT_TRUE(d.Ausfuehren(NGAktion::VZuC3));
    EXPECT_EQ(d.c3->text(), QStringLiteral("0,000"));
    d.geschw->SetValue(12000);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::VZuC3));
    EXPECT_EQ(d.c3->text(), QStringLiteral("22,345"));  // (144e6 - 121655041.3) / 1e6

    MeldungsFaenger faenger;
    // Kept to show that a refused C3 leaves the velocity field as it was. With -200 the root would
    // be taken of -200000000 + 121655041.3, which is negative.
    const double v = d.geschw->Value();
    d.c3->setText(QStringLiteral("-200"));
    EXPECT_FALSE(d.Ausfuehren(NGAktion::C3ZuV));
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("-121,655")));
    EXPECT_EQ(d.focusWidget(), d.c3);
    EXPECT_EQ(d.geschw->Value(), v);
    d.close();
}

TEST_F(NutzlastDialoge, TabelleMitBalkendiagramm)
{
    Tgeschwindigkeitformular d;
    ASSERT_TRUE(geschwindigkeiten_mit_grafik(d));
    EXPECT_EQ(tab().Cell(1, 0), "Geschwindigkeit");
    EXPECT_EQ(tab().Cell(0, 3), "Alpha");
    EXPECT_EQ(tab().Cell(0, 4), "Beta");
    // A QPointer turns null when its window is deleted, which the check after close() relies on.
    QPointer<Tchartform> f = d.LetztesDiagramm();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(f.data(), Chartform.data());  // the velocity chart is the shared chart window
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Chart.titel, std::vector<std::string>{"Geschwindigkeitsdiagramm"});
    ASSERT_EQ(f->Chart.serien.size(), 1u);
    ASSERT_EQ(f->Chart.serien[0].punkte.size(), 2u);
    // The bar shows whole m/s: 10233.42 is cut to 10233.
    EXPECT_EQ(f->Chart.serien[0].punkte[0].y, 10233);
    f->close();
    // Closing the window only schedules its deletion. No event loop runs in the test, so the
    // pending deletion is carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());

    // Without the box ticked: the table only.
    d.Grafikenanzeigen->setChecked(false);
    d.geschw->SetValue(9000);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::TabelleNutzl));
    EXPECT_EQ(tab().Cell(1, 0), "Nutzlast");
    // Null again, so the dialog does not go on reporting the chart of an earlier action.
    EXPECT_EQ(d.LetztesDiagramm(), nullptr);
    d.close();
}

TEST_F(NutzlastDialoge, BalkendiagrammBleibtAufDemBildschirm)
{
    // Entries 1 and 2 come from the fixture. With these ten there are twelve bars, enough to ask
    // for more width than the screen has.
    for (int i = 3; i <= 12; ++i)
        Zorbelliste[i] = TestZweistufer("Zorbel " + std::to_string(i));
    Zorbelanzahl = 12;
    {
        // A chart window kept at x = 300 from an earlier session.
        Tchartform alt;
        // A window as wide as the screen would stick out on the right if it opened at x = 300, so
        // the kept position has to be corrected.
        alt.move(300, 20);
        SaveFormPosition(&alt);
    }
    Tgeschwindigkeitformular d;
    ASSERT_TRUE(geschwindigkeiten_mit_grafik(d));
    QPointer<Tchartform> f = d.LetztesDiagramm();
    ASSERT_FALSE(f.isNull());
    ASSERT_EQ(f->Chart.serien[0].punkte.size(), 12u);
    // 12 bars would want 150 + 12 * 120 = 1590 pixels.
    const QRect flaeche = f->screen()->availableGeometry();
    // On a wider screen nothing would be limited and the checks below would prove nothing, so the
    // test stops here.
    ASSERT_LT(flaeche.width(), 1590);
    EXPECT_EQ(f->width(), flaeche.width());
    EXPECT_GE(f->x(), flaeche.left());
    // QRect::right() is left + width - 1, hence the + 1 for the outer edge.
    EXPECT_LE(f->x() + f->width(), flaeche.right() + 1);
    f->close();
    d.close();
}

TEST_F(NutzlastDialoge, TastenWaehlenDieZorbelWieEinKlick)
{
    // The vehicle array counts from 1 and the list rows from 0, so entry 2 is row 1. Its values
    // differ from those of the first vehicle, to tell the two rows apart.
    Zorbelliste[2].Nutzlast = 777;
    Zorbelliste[2].Geschwindigkeit = 9100;
    Zorbelliste[2].Verlust = 1400;
    Tgeschwindigkeitformular g;
    g.show();
    // Cleared first, so the 1400 below can come only from choosing the row.
    g.verluste->SetValue(0);
    QTest::keyClick(g.Zorbelnliste, Qt::Key_Down);  // from no row to the first
    QTest::keyClick(g.Zorbelnliste, Qt::Key_Down);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(g.Zorbelnliste), 1);
    EXPECT_EQ(g.verluste->Value(), 1400);
    EXPECT_EQ(g.verkleidung->Value(), 500);
    g.close();
}

TEST_F(NutzlastDialoge, WiedergeoeffnetIstKeineZorbelGewaehlt)
{
    {
        TMultiorbitform m;
        m.show();
        // ClearAndSelect makes the row selected and not just current.
        m.ListBox1->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        m.close();
    }
    TMultiorbitform m;
    m.show();
    // -1 stands for no selected row. The choice in the dialog closed before must not carry over.
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(m.ListBox1), -1);
    EXPECT_FALSE(m.BerechnenClick());
    m.close();
}

TEST_F(NutzlastDialoge, MehrereBahnenZeigtDieZweiteNutzlast)
{
    TMultiorbitform d;
    d.show();
    ASSERT_EQ(d.ListBox1->count(), 2);
    EXPECT_FALSE(d.Nutzlast2->isEnabled());
    EXPECT_FALSE(d.BerechnenClick());  // no vehicle chosen
    // The refused computation leaves the second payload at the value it had.
    EXPECT_EQ(d.Nutzlast2->Value(), 4000);
    d.ListBox1->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    d.Geeschwindigkeit1->SetValue(7000);
    d.Nutzlast1->SetValue(1000);
    d.Geschwindigkeit2->SetValue(8000);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_GT(d.Nutzlast2->Value(), 0);
    // The second payload is given in whole kilograms.
    EXPECT_EQ(d.Nutzlast2->Value(), std::trunc(d.Nutzlast2->Value()));
    d.close();
}

}  // namespace
