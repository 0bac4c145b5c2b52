// The landing dialogs: menu commands, the modes and settings of the
// atmosphere windows, the height table, the vacuum table, error boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>

#include "ascent/flugdialoge_hilfe.hpp"
#include "ascent/landing/landing_menu_qt.hpp"
#include "ascent/landing/landung_atmosphaere_dialog.hpp"
#include "ascent/landing/landung_vakuum_dialog.hpp"
#include "platform/ini_datei.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "common/offene_fenster.hpp"

namespace {

struct Landedialoge : Flugdialoge {};

TEST_F(Landedialoge, MenuBefehleOeffnenIhreFenster)
{
    RegistriereLanding();
    QWidget haupt;
    for (const char* id : {"LandungaufdemMond1Click", "LandingAthmosphreClick_0", "LandingAthmosphreClick_1",
                           "LandingAthmosphreClick_2"}) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    EXPECT_EQ(OffeneFenster<TLandeformular>().size(), 1);
    QList<TLandungAtmosphereForm*> landungen = OffeneFenster<TLandungAtmosphereForm>();
    ASSERT_EQ(landungen.size(), 3);
    std::sort(landungen.begin(), landungen.end(),
              [](const auto* a, const auto* b) { return a->objectName() < b->objectName(); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(landungen[i]->Modus()), i);
        EXPECT_EQ(landungen[i]->objectName(), QStringLiteral("LandungAtmosphere%1").arg(i));
        EXPECT_TRUE(landungen[i]->isVisible());
    }
    for (QWidget* w : OffeneFenster<TRechnerDialog>())
        w->close();
}

TEST_F(Landedialoge, LandefensterBehaltenIhrenModus)
{
    {
        TLandungAtmosphereForm fallschirm(nullptr, Landemodus::Fallschirm);
        TLandungAtmosphereForm triebwerk(nullptr, Landemodus::Triebwerk);
        TLandungAtmosphereForm gleiter(nullptr, Landemodus::Gleiter);
        for (TLandungAtmosphereForm* d : {&fallschirm, &triebwerk, &gleiter})
            d->show();
        // The glider has no engine fields; its hidden fields hold -1 and 0.
        EXPECT_FALSE(gleiter.SchubKn->isVisible());
        EXPECT_EQ(gleiter.SchubKn->Value(), -1);
        EXPECT_EQ(gleiter.Treibstoffmasse->Value(), 0);
        EXPECT_TRUE(fallschirm.SchubKn->isVisible());
        // Without those rows the glider's window is lower.
        EXPECT_LT(gleiter.height(), fallschirm.height());
        gleiter.MasseEdit->setText(QStringLiteral("5000"));
        triebwerk.cwValue->setText(QStringLiteral("0,5"));
        fallschirm.ImpulsEdit->setText(QStringLiteral("2"));

        // The parachute window computes a parachute descent, whichever
        // window was opened last.
        ASSERT_TRUE(fallschirm.BerechnenButtonClick());
        LandungAtmosphaereEingabe e;
        e.ImpulsEdit = 2;
        LandungAtmosphaereZustand z;
        erg::TErgebnisTabelle t;
        const double v = LandungAtmosphaereBerechnen(e, Landemodus::Fallschirm, z, t).Abstieg.Landegeschwindigkeit;
        EXPECT_EQ(erg::ErgTab().Cell(1, 1), zahlen::VarRecToText(v));
        for (TLandungAtmosphereForm* d : {&fallschirm, &triebwerk, &gleiter})
            d->close();
    }
    // Each window saved into its own mode's section.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("LandungAtmosphere2", "MasseEdit", ""), "5000");
    EXPECT_EQ(ini.ReadString("LandungAtmosphere0", "MasseEdit", ""), "22000");
    EXPECT_EQ(ini.ReadString("LandungAtmosphere0", "ImpulsEdit", ""), "2");
    // The engine window starts with cw 0.99 whatever was saved.
    TLandungAtmosphereForm triebwerk(nullptr, Landemodus::Triebwerk);
    triebwerk.show();
    EXPECT_EQ(triebwerk.cwValue->Value(), 0.99);
    triebwerk.close();
}

TEST_F(Landedialoge, HoehentabelleNachDemAbstieg)
{
    TLandungAtmosphereForm d(nullptr, Landemodus::Gleiter);
    d.show();
    ASSERT_TRUE(d.BerechnenButtonClick());
    // The range dialog opens with 100000 / 0 / 10000; "Berechnen" swaps them.
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->BerechnenClick(); });
    ASSERT_TRUE(d.HoehentabelleClick());
    const erg::TErgebnisTabelle& tab = erg::ErgTab();
    EXPECT_EQ(tab.Cell(0, 0), QStringLiteral("Höhe [m]").toStdString());
    EXPECT_GE(tab.RowCount(), 10);
    d.close();
}

TEST_F(Landedialoge, VakuumTabelleAbbrechenEndetDenBefehl)
{
    ZentralkoerperMasse = 7.342e22;
    ZentralkoerperRadiusMeter = 1737400;
    ZentralkoerperName = "Körper: Mond";
    TLandeformular d;
    d.show();
    EXPECT_EQ(d.Koerperlabel->text(), QStringLiteral("Körper: Mond"));
    beim_naechsten_modalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* f) {
        EXPECT_FALSE(f->Option->isVisible());
        f->reject();
    });
    EXPECT_FALSE(d.TabelleClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    beim_naechsten_modalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* f) {
        f->Start->SetValue(20000);
        f->Ende->SetValue(60000);
        f->Schrittweite->SetValue(20000);
        f->OkClick();
    });
    EXPECT_TRUE(d.TabelleClick());
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Brennschlusshöhe");
    EXPECT_EQ(erg::ErgTab().RowCount(), 4);

    // "spez. Impuls" relabels the field.
    d.Angabe->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(d.DauerLabel->text(), QStringLiteral("Spez. Impuls"));
    d.close();
}

TEST_F(Landedialoge, OhneKoerperEineFehlerbox)
{
    MeldungsFaenger faenger;
    TLandungAtmosphereForm l(nullptr, Landemodus::Gleiter);
    l.show();
    TRechnerDialog::KeineWahl(l.Koerper);
    EXPECT_FALSE(l.BerechnenButtonClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Wählen sie einen Körper aus!"));
    EXPECT_EQ(faenger.arten, QList<QMessageBox::Icon>(1, QMessageBox::Critical));
    l.close();
}

}  // namespace
