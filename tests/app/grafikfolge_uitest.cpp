// Charts of different windows one after the other, each window opened
// through the program's own registration: the program has one chart, which
// every chart command builds anew, so a chart shows its own series, titles,
// switches and ranges and nothing of the chart drawn before it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "ascent/flights/kanonenschuss_dialog.hpp"
#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "common/offene_fenster.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "missions/decay/bahnzerfall_dialog.hpp"
#include "registrierung.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/zweistufer.hpp"

namespace {

struct Grafikfolge : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
        GrafikModulZuruecksetzen();
        ZorbeltabellenLeeren();
        for (QWidget* w : QApplication::topLevelWidgets())
            vorher_ << w;
        SubsystemeRegistrieren();
    }
    void TearDown() override
    {
        NeueFensterLoeschen(vorher_);
        IonentriebwerksSelectFormFreigeben();
        IonenantriebaufteilungFormFreigeben();
        IonentriebwerkSimSettingsFormFreigeben();
        HimmelskoerperEingabeFormFreigeben();
        ZorbeltabellenLeeren();
        SimulationsdatenZuruecksetzen();
        GrafikModulZuruecksetzen();
        anwendung::InitialisierungenLeeren();
        anwendung::AnwendungsDienste() = {};
        RechnerDialogTest::TearDown();
    }
    void befehl(const char* id)
    {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt_);
    }

    QWidget haupt_;
    QList<QWidget*> vorher_;
};

// "Diagramme" -> "Nutzlast über Geschwindigkeit" with two vehicles, then the
// orbit-decay window's "Beechnen": the decay chart holds its one curve under
// its own titles and ranges, not the payload curves (it added its curve to
// the payload chart). Its own curves still pile up until "Zurücksetzen".
TEST_F(Grafikfolge, ZerfallsgrafikNachNutzlastgrafik)
{
    Zorbelliste[1] = TestZweistufer("Alpha");
    Zorbelliste[2] = TestZweistufer("Beta");
    Zorbelanzahl = 2;
    BeimNaechstenModalen<anwendung::TAuswahlformular>([](anwendung::TAuswahlformular* d) {
        for (int z : {0, 1})
            d->liste->item(z)->setCheckState(Qt::Checked);
        d->accept();
    });
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* d) {
        d->start->SetValue(7000);
        d->ende->SetValue(12000);
        d->intervall->SetValue(250);
        d->BerechnenClick();
    });
    befehl("NutzlastberGeschwindigkeit1Click");
    ASSERT_FALSE(ShowImageForm.isNull());
    ASSERT_EQ(ShowImageForm->Grafik().serien.size(), 2u);

    befehl("Bahnhhe1Click");
    const auto fenster = haupt_.findChildren<TObitDecayForm*>();
    ASSERT_EQ(fenster.size(), 1);
    TObitDecayForm& d = *fenster.first();
    d.Satellitenname->setText(QStringLiteral("Sat"));
    d.Starthoehe->SetValue(200);
    d.Apogaeum->SetValue(200);
    d.Stopkm->SetValue(150);
    d.Grafikzeigen->setChecked(true);
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    ASSERT_FALSE(ShowImageForm.isNull());
    const XYGrafik& g = ShowImageForm->Grafik();
    EXPECT_EQ(g.legenden, std::vector<std::string>{"Höhenabnahme: Sat"});
    EXPECT_EQ(g.titel, "Höhenabnahme: Sat");
    EXPECT_EQ(g.x_titel, "Zeit [Tage]");
    EXPECT_EQ(g.y_titel, "Höhe [km]");
    // Days and heights of the decay (200 down to 150 km within weeks), not
    // the payload chart's fixed 7000 to 12 000 m/s.
    EXPECT_LT(g.xmax, 1000);
    EXPECT_GE(g.ymin, 100);
    EXPECT_LE(g.ymax, 250);

    ASSERT_TRUE(d.Button2Click());
    EXPECT_EQ(ShowImageForm->Grafik().serien.size(), 2u);
    d.resetbutClick();
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    EXPECT_EQ(ShowImageForm->Grafik().serien.size(), 1u);
}

// "Kanonenschuss" with a chart ("Distanz [km]" over "Höhe [km]", zero
// included on both axes), then a run of the ion-drive window: its trajectory
// chart gives its title and its display unit on both axes, and none of the
// cannon chart's stays; its switches are its own (equal scaling, rounding, no forced zero).
TEST_F(Grafikfolge, IonengrafikNachKanonenschuss)
{
    BeimNaechstenModalen<TSchraegerSchussForm>([](TSchraegerSchussForm* k) {
        k->RadioGroup1->findChildren<QRadioButton*>()[3]->click();
        k->Grafikausgabe->setChecked(true);
        EXPECT_TRUE(k->BerechnenClick());
        EXPECT_EQ(GrafikAktuell().x_titel, "Distanz [km]");
        EXPECT_EQ(GrafikAktuell().y_titel, "Höhe [km]");
        EXPECT_TRUE(GrafikAktuell().null_x);
        k->reject();
    });
    befehl("Kanonenschuss1Click");

    befehl("Simulation1Click");
    const auto fenster = OffeneFenster<TIonentriebwerkSimform>();
    ASSERT_EQ(fenster.size(), 1);
    TIonentriebwerkSimform& d = *fenster.first();
    TIonentriebwerksSelectForm* t = IonentriebwerksSelectForm();
    t->Liste->setCurrentIndex(5);
    emit t->Liste->activated(5);
    d.SonneButton->click();
    d.Simdauer->SetValue(20);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    d.ZeigeGrafik1->setChecked(true);
    ASSERT_TRUE(d.NeueBeechnung());
    ASSERT_FALSE(ShowImageForm.isNull());
    const XYGrafik& g = ShowImageForm->Grafik();
    EXPECT_EQ(g.titel, "Ionentriebwerksimulation Sonnensystem");
    EXPECT_EQ(g.x_titel, "Mill. km");
    EXPECT_EQ(g.y_titel, "Mill. km");
    EXPECT_EQ(g.aspekt, 1);
    EXPECT_TRUE(g.runden_x && g.runden_y);
    EXPECT_FALSE(g.null_x || g.null_y);
    EXPECT_FALSE(g.legende_unten);
}

}  // namespace
