// The landing dialogs: menu commands, the modes and settings of the
// atmosphere windows, the height table, the vacuum window's descent to the
// moment of contact and its refusal of oversized values, the vacuum table,
// error boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "ascent/flug_test_hilfe.hpp"
#include "ascent/flugdialoge_hilfe.hpp"
#include "ascent/landing/landing_menu_qt.hpp"
#include "ascent/landing/landung_atmosphaere_dialog.hpp"
#include "ascent/landing/landung_referenz.hpp"
#include "ascent/landing/landung_vakuum_dialog.hpp"
#include "platform/ini_datei.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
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

// The vacuum landing as its menu command opens it, on the Moon chosen
// through "Körper" (the body table's Moon: 7.38E22 kg, 1738 km).
struct MondLandung : Landedialoge {
    static constexpr landungsreferenz::Koerper kMond{7.38e22, 1738000};
    // The window's start values: 45 kN, 43.6 s, 1000 kg of which 300 kg dry.
    static constexpr landungsreferenz::Antrieb kVorgabe{45000, 43.6, 1000, 300};
    QWidget hauptfenster;
    QList<QWidget*> vorher_ = QApplication::topLevelWidgets();
    void TearDown() override
    {
        for (TLandeformular* f : OffeneFenster<TLandeformular>())
            f->close();
        NeueFensterLoeschen(vorher_);
        Landedialoge::TearDown();
    }
    TLandeformular& oeffnen()
    {
        RegistriereLanding();
        (*menu::MenuBefehl("LandungaufdemMond1Click"))(&hauptfenster);
        TLandeformular& d = *OffeneFenster<TLandeformular>().back();
        beim_naechsten_modalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* k) {
            k->SetMond(0);
            k->OkButton->click();
        });
        d.KoerperButton->click();
        EXPECT_EQ(d.Koerperlabel->text(), QStringLiteral("Körper: Mond"));
        EXPECT_EQ(ZentralkoerperMasse, kMond.masse);
        EXPECT_EQ(ZentralkoerperRadiusMeter, kMond.radius);
        return d;
    }
    static double wert(const std::string& zeile) { return flugtest::Wert(erg::ErgTab(), zeile); }
    // "Tabelle" varying the input `index` over the range entered in its
    // dialog.
    static void tabelle(TLandeformular& d, int index, double start, double ende, double schritt)
    {
        d.Tabelle->findChildren<QRadioButton*>()[index]->click();
        beim_naechsten_modalen<anwendung::TDateneingabeFormular>([=](anwendung::TDateneingabeFormular* f) {
            f->Start->SetValue(start);
            f->Ende->SetValue(ende);
            f->Schrittweite->SetValue(schritt);
            f->OkClick();
        });
        d.TabelleButton->click();
    }
};

// The report read as a physicist would: the burn ends at or above the
// ground, the landing speed is that of the fall from burn-out, the times
// follow one another. A burn that reaches the ground ends at the moment of
// contact (height 0, with that moment's time, speed and mass), the free
// fall too; the height search still tells such a burn from one that ended
// above the ground.
TEST_F(MondLandung, BrandUndFallEndenBeimAufsetzen)
{
    TLandeformular& d = oeffnen();
    using landungsreferenz::Rechnen;

    // Start values: the lander stops 9.9 km up and falls from there.
    d.BerechnenButton->click();
    const landungsreferenz::Landung vorgabe = Rechnen(kMond, kVorgabe, 60000, 2400);
    const double h_bo = wert("Brennschlusshöhe [m]");
    const double v_bo = wert("Brennschlusshgeschwindigkeit [m/s]");
    EXPECT_NEAR(h_bo, vorgabe.brennschluss.h, 0.05);
    EXPECT_GT(h_bo, 9900);
    EXPECT_NEAR(wert("Brenndauer[s]"), vorgabe.brennschluss.t, 0.0005);
    EXPECT_LE(wert("Brenndauer[s]"), 43.6);
    EXPECT_NEAR(wert("Geschwindigkeit [m/s]"), vorgabe.aufsetzen.v, 0.005);
    EXPECT_NEAR(wert("Dauer[s]"), vorgabe.aufsetzen.t, 0.005);
    EXPECT_GT(wert("Dauer[s]"), wert("Brenndauer[s]"));
    // Energy of the fall from burn-out: v^2 = v_bo^2 + 2 GM (1/R - 1/(R + h)).
    const double gm = 6.67e-11 * kMond.masse;
    const double v_fall = std::sqrt(v_bo * v_bo + 2 * gm * (1 / kMond.radius - 1 / (kMond.radius + h_bo)));
    EXPECT_NEAR(wert("Geschwindigkeit [m/s]"), v_fall, 0.001 * v_fall);

    // From 5 km the engine cannot stop it: the burn ends on the ground at
    // the contact, and no fall follows.
    d.Startdistanz->SetValue(5000);
    d.BerechnenButton->click();
    const landungsreferenz::Zustand boden = Rechnen(kMond, kVorgabe, 5000, 2400).brennschluss;
    EXPECT_EQ(erg::ErgTab().Cell(1, flugtest::Zeile(erg::ErgTab(), "Brennschlusshöhe [m]")), "0,000");
    EXPECT_NEAR(wert("Brenndauer[s]"), boden.t, 0.0005);
    EXPECT_NEAR(wert("Brennschlusshgeschwindigkeit [m/s]"), boden.v, 0.05);
    EXPECT_NEAR(wert("Brennschlusshmasse [kg]"), boden.m, 0.005);
    EXPECT_EQ(wert("Geschwindigkeit [m/s]"), wert("Brennschlusshgeschwindigkeit [m/s]"));
    EXPECT_EQ(wert("Dauer[s]"), wert("Brenndauer[s]"));

    // "Höhe" from there climbs as the search is described and ends at the
    // height that integration finds, with a burn-out just above the ground
    // and a soft landing.
    d.HoeheButton->click();
    const auto [hoehe, passes] = landungsreferenz::Hoehensuche(kMond, kVorgabe, 5000, 2400);
    EXPECT_EQ(passes, 10);
    EXPECT_NEAR(d.Startdistanz->Value(), hoehe, 0.001);
    const landungsreferenz::Landung gefunden = Rechnen(kMond, kVorgabe, hoehe, 2400);
    EXPECT_NEAR(wert("Brennschlusshöhe [m]"), gefunden.brennschluss.h, 0.005);
    EXPECT_GE(wert("Brennschlusshöhe [m]"), 0);
    EXPECT_LT(wert("Brennschlusshöhe [m]"), 200);
    EXPECT_NEAR(wert("Geschwindigkeit [m/s]"), gefunden.aufsetzen.v, 0.005);
    EXPECT_LT(wert("Geschwindigkeit [m/s]"), 50);

    // The table over the start height: every row on the ground ("Höhe"
    // 0); from 5 km the landing is the burn-out.
    tabelle(d, 0, 5000, 60000, 55000);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    ASSERT_EQ(t.RowCount(), 3);
    ASSERT_EQ(t.Cell(5, 0), "Höhe");
    for (int zeile : {1, 2}) {
        EXPECT_EQ(flugtest::Zahl(t.Cell(5, zeile)), 0) << zeile;
        EXPECT_GE(flugtest::Zahl(t.Cell(1, zeile)), 0) << zeile;
        EXPECT_GE(flugtest::Zahl(t.Cell(7, zeile)), flugtest::Zahl(t.Cell(4, zeile))) << zeile;
    }
    EXPECT_EQ(flugtest::Zahl(t.Cell(1, 1)), 0);
    EXPECT_EQ(t.Cell(6, 1), t.Cell(2, 1));
    EXPECT_EQ(t.Cell(7, 1), t.Cell(4, 1));
    EXPECT_NEAR(flugtest::Zahl(t.Cell(7, 2)), vorgabe.aufsetzen.t, 0.005);
}

// A value beyond the common input limit in any field is refused with the
// message the other calculators give, the field focused, before anything
// is computed; so is a table that would vary an input beyond it.
TEST_F(MondLandung, RiesigeWerteWerdenAbgewiesen)
{
    TLandeformular& d = oeffnen();
    struct Fall {
        TZahlenEdit* TLandeformular::*feld;
        int angabe;
        const char* was;
    };
    const Fall faelle[] = {
        {&TLandeformular::Startdistanz, 0, "Die Startdistanz"},
        {&TLandeformular::Dauer, 0, "Die Brenndauer"},
        {&TLandeformular::Dauer, 1, "Der spezifische Impuls"},
        {&TLandeformular::Schub, 0, "Der Schub"},
        {&TLandeformular::Startmasse, 0, "Die Startmasse"},
        {&TLandeformular::Endmasse, 0, "Die Trockenmasse"},
        {&TLandeformular::Geschwindigkeit, 0, "Die Annäherungsgeschwindigkeit"},
    };
    for (const Fall& f : faelle) {
        TZahlenEdit* feld = d.*f.feld;
        SCOPED_TRACE(feld->objectName().toStdString());
        d.Angabe->findChildren<QRadioButton*>()[f.angabe]->click();
        const QString vorher = feld->text();
        const QString meldung = QString::fromUtf8(f.was) + " darf höchstens 1.000.000.000.000 betragen.";
        for (QPushButton* knopf : {d.BerechnenButton, d.HoeheButton, d.TabelleButton}) {
            feld->setText(QStringLiteral("1E308"));
            d.BerechnenButton->setFocus();
            MeldungsFaenger faenger;
            knopf->click();
            ASSERT_EQ(faenger.texte.size(), 1) << knopf->text().toStdString();
            EXPECT_EQ(faenger.texte[0], meldung);
            EXPECT_EQ(d.focusWidget(), feld);
            EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
        }
        feld->setText(vorher);
    }
    d.Angabe->findChildren<QRadioButton*>()[0]->click();

    // The table varying the approach speed up to 1E308 m/s.
    MeldungsFaenger faenger;
    tabelle(d, 5, 0, 1e308, 1e307);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0],
              QStringLiteral("Die Annäherungsgeschwindigkeit darf höchstens 1.000.000.000.000 betragen."));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    // Within the limit the window computes again.
    d.BerechnenButton->click();
    EXPECT_EQ(erg::ErgTab().Cell(1, 1), "Körper: Mond");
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
