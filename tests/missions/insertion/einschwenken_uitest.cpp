// The insertion wing's windows: the menu commands, the planet-orbit window's
// first start, its report with the fields swapped, the moon lists, "Endbahn"
// and a table through the range dialog with its chart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <chrono>

#include "charts/bildfenster_window.hpp"
#include "common/offene_fenster.hpp"
#include "core/planetentabelle.hpp"
#include "missions/insertion/einschwenken_verluste_dialog.hpp"
#include "missions/insertion/insertion_menu_qt.hpp"
#include "missions/insertion/mondumlaufbahn_dialog.hpp"
#include "missions/insertion/planetenumlaufbahn_dialog.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "missions/transfers/planetentransfer_dialog.hpp"
#include "missions/transfers/transfers_menu_qt.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

using tabtest::Wert;

struct EinschwenkFenster : RechnerDialogTest {
    void TearDown() override
    {
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TPlanetenUmlaufbahnForm*>(w) || qobject_cast<Tmondumlaufbahnen*>(w) ||
                qobject_cast<TEinschwenkenUmlaufbahnForm*>(w))
                fenster.append(w);
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        RechnerDialogTest::TearDown();
    }
    static int plotfenster() { return static_cast<int>(OffeneFenster<Tshowimageform>().size()); }
};

TEST_F(EinschwenkFenster, MenuBefehle)
{
    RegistriereEinschwenken();
    QWidget haupt;
    for (const char* id : {"UmlaufbahnumPlanet1Click", "Mondumlaufbahn1Click", "VerlusteEinschwenkenClick"}) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    EXPECT_TRUE(menu::IstRegistriert("DVManverbeiSwingBy1Click"));
    ASSERT_EQ(OffeneFenster<Tmondumlaufbahnen>().size(), 1);
    EXPECT_EQ(OffeneFenster<Tmondumlaufbahnen>().first()->liste->currentText(), "Mond");
    ASSERT_EQ(OffeneFenster<TEinschwenkenUmlaufbahnForm>().size(), 1);
    EXPECT_EQ(OffeneFenster<TEinschwenkenUmlaufbahnForm>().first()->windowTitle(), "Einschwenken in Planetenumlaufbahn");
    ASSERT_EQ(OffeneFenster<TPlanetenUmlaufbahnForm>().size(), 1);
    TPlanetenUmlaufbahnForm* d = OffeneFenster<TPlanetenUmlaufbahnForm>().first();
    EXPECT_EQ(d->windowTitle(), "Umlaufbahn um einen Planet");
    // First start: Mars, no kind of approach chosen, Mars's moons listed.
    EXPECT_EQ(d->liste->currentText(), "Mars");
    EXPECT_EQ(RadioIndex(d->AnnaeherungGroup), -1);
    EXPECT_EQ(d->ComboPeri->count(), 2);
    EXPECT_TRUE(d->Beschrift->text().startsWith("Die Bahn von Mars"));
}

TEST_F(EinschwenkFenster, AnfangsbahnEndbahnUndMondliste)
{
    TPlanetenUmlaufbahnForm d;
    d.show();
    d.MitRadius->setChecked(true);
    d.EnddistPeri->setText("10000");
    d.EnddistApo->setText("10000");
    d.annaeherung->setText("6,25");
    RadioSetzen(d.AnnaeherungGroup, 1);  // c3
    d.nah->setText("300");
    d.fern->setText("300");
    ASSERT_TRUE(d.CalcKreisbahnClick());
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_NEAR(Wert(t, "Abzubremsende Geschwindigkeit"), 2020.5, 0.05);
    EXPECT_NEAR(Wert(t, "Gesamt Δv:"), 3490.4, 0.05);
    // Centre distances for a caller: 300 km + Mars's 3397 km.
    EXPECT_EQ(d.ZentrumPeri(), 3697);

    // Apsides entered the wrong way round are swapped in the fields.
    d.fern->setText("100");
    ASSERT_TRUE(d.Berechnenclick());
    EXPECT_EQ(d.nah->Value(), 100);
    EXPECT_EQ(d.fern->Value(), 300);

    // Without a kind of approach the report repeats the last values.
    RadioLeeren(d.AnnaeherungGroup);
    d.annaeherung->setText("1");
    const double vorher = d.Werte.Vbrems;
    ASSERT_TRUE(d.Berechnenclick());
    EXPECT_EQ(d.Werte.Vbrems, vorher);

    // Choosing Deimos in the apoapsis list writes its height above Mars.
    d.ComboChange(2, 1);
    EXPECT_EQ(d.fern->Value(), Mondtabelle[Mondnamen::Deimos].Abstand - 3397);
    // Another planet refills the lists.
    d.liste->setCurrentIndex(static_cast<int>(Planetnamen::Erde));
    EXPECT_EQ(d.ComboApo->count(), 1);
    EXPECT_EQ(d.ComboApo->currentIndex(), -1);
}

TEST_F(EinschwenkFenster, TabelleMitGrafik)
{
    TPlanetenUmlaufbahnForm d;
    d.show();
    d.Grafikanzeigen->setChecked(true);
    d.annaeherung->setText("3000");
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
        // Preset from the approach speed: 2/3, 1,5 and a tenth of it.
        EXPECT_EQ(t->start->Value(), 2000);
        EXPECT_EQ(t->ende->Value(), 4500);
        EXPECT_EQ(t->intervall->Value(), 300);
        EXPECT_EQ(t->Label1->text(), "Startgeschwindigkeit");
        t->accept();
    });
    ASSERT_TRUE(d.TabelleClick(PlanetenTabelle::Annaeherung));
    EXPECT_EQ(tabtest::Zeilen(erg::ErgTab()), 9);
    EXPECT_EQ(plotfenster(), 1);

    // Closing the range dialog without "Ok" computes nothing.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->reject(); });
    EXPECT_FALSE(d.TabelleClick(PlanetenTabelle::Minimaldistanz));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
}

TEST_F(EinschwenkFenster, MondumlaufbahnUndPlanetenkette)
{
    Tmondumlaufbahnen d;
    d.show();
    d.Grafikanzeigen->setChecked(true);
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_NEAR(Wert(erg::ErgTab(), "Abzubremsende Geschwindigkeit "), 1422.3, 0.05);
    EXPECT_EQ(plotfenster(), 1);

    // "Planetenbahn": the planet window comes with the Earth and the
    // Moon's distance; the first orbit is computed there.
    BeimNaechstenModalen<TPlanetenUmlaufbahnForm>([](TPlanetenUmlaufbahnForm* p) {
        EXPECT_EQ(p->liste->currentText(), "Erde");
        EXPECT_EQ(p->nah->Value(), 384400);
        EXPECT_FALSE(p->MitRadius->isChecked());
        p->nah->setText("6578");
        p->fern->setText("500000");
        p->annaeherung->setText("3000");
        RadioSetzen(p->AnnaeherungGroup, 0);
        EXPECT_TRUE(p->Berechnenclick());
        p->close();
    });
    ASSERT_TRUE(d.planetenbahnClick());
    EXPECT_NEAR(Wert(erg::ErgTab(), "Abzubremsende Geschwindigkeit:"), 678.97, 0.005);
    EXPECT_EQ(Wert(erg::ErgTab(), "Annäherunggeschwindigkeit:"), 3000);
    EXPECT_NEAR(d.annaeherung->Value(), 64.5, 0.05);

    // A ring is refused on the list.
    d.liste->setCurrentIndex(static_cast<int>(Mondnamen::JRing_I));
    MeldungsFaenger m;
    EXPECT_FALSE(d.calcbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains("Ring"));
}

// "Berechne Annäherung-v": the transfer window of the transfers wing comes
// modally with the planet; its arrival speed difference is taken over,
// nothing when it is closed without a computation.
TEST_F(EinschwenkFenster, AnnaeherungAusDemTransferfenster)
{
    {
        TPlanetenUmlaufbahnForm ohne;
        EXPECT_FALSE(ohne.CalcAnnaerungsV->isEnabled());
    }
    RegistriereTransfers();
    TPlanetenUmlaufbahnForm d;
    d.show();
    ASSERT_TRUE(d.CalcAnnaerungsV->isEnabled());
    d.annaeherung->setText("1234");
    BeimNaechstenModalen<TPlanetenberechnungsformular>([](TPlanetenberechnungsformular* t) { t->close(); });
    ASSERT_TRUE(d.CalcAnnaerungsVClick());
    EXPECT_EQ(d.annaeherung->Value(), 1234);

    double vbrems = 0;
    BeimNaechstenModalen<TPlanetenberechnungsformular>([&vbrems](TPlanetenberechnungsformular* t) {
        EXPECT_EQ(t->liste->currentText(), "Mars");
        EXPECT_TRUE(t->BerechneDistanzClick());
        vbrems = t->VBrems();
        t->liste->setCurrentIndex(static_cast<int>(Planetnamen::Venus));
        t->close();
    });
    ASSERT_TRUE(d.CalcAnnaerungsVClick());
    EXPECT_GT(vbrems, 0);
    EXPECT_EQ(d.annaeherung->Value(), vbrems);
    EXPECT_EQ(d.liste->currentText(), "Venus");
    // Taken back without the change event: the lists still hold Mars's moons.
    EXPECT_EQ(d.ComboPeri->count(), 2);
}

struct EinschwenkVerlusteFenster : EinschwenkFenster {
    void SetUp() override
    {
        EinschwenkFenster::SetUp();
        ZentralkoerperMasse = 5.9722e24;
        ZentralkoerperRadius = 6378.1;
        ZentralkoerperRadiusMeter = 6378100;
        ZentralkoerperName = "Körper: Erde";
    }
};

TEST_F(EinschwenkVerlusteFenster, SucheUndAbbrechen)
{
    TEinschwenkenUmlaufbahnForm d;
    d.show();
    EXPECT_EQ(d.KoerperLabel->text(), "Körper: Erde");
    // The fixed-size window is wide enough for its caption.
    QFont fett = d.font();
    fett.setBold(true);
    EXPECT_GT(d.width(), QFontMetrics(fett).horizontalAdvance(d.windowTitle()));
    d.simstep->setText("1");
    d.Anzahl->setText("4");
    d.Hinflug->setChecked(true);
    VerlusteSuche r = VerlusteSuche::Angehalten;
    ASSERT_TRUE(d.BerechnenbutClick(&r));
    EXPECT_EQ(r, VerlusteSuche::Gefunden);
    EXPECT_FALSE(tabtest::Enthaelt(erg::ErgTab(), "Brennzeit 2:"));
    EXPECT_EQ(d.windowTitle(), "Einschwenken in Planetenumlaufbahn");

    // "Abbrechen" during the design search (0,1-s steps) ends it soon and
    // keeps the table.
    d.simstep->setText("0,1");
    d.Anzahl->setText("1");
    d.Hinflug->setChecked(false);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    MeldungsFaenger m;
    std::chrono::steady_clock::time_point geklickt;
    QTimer::singleShot(100, [&] {
        EXPECT_TRUE(d.Abbrechen->isEnabled());
        // The hourglass while the search runs.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        geklickt = std::chrono::steady_clock::now();
        d.Abbrechen->click();
    });
    ASSERT_TRUE(d.BerechnenbutClick(&r));
    EXPECT_LT(std::chrono::steady_clock::now() - geklickt, std::chrono::seconds(1));
    EXPECT_EQ(r, VerlusteSuche::Angehalten);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_FALSE(d.Abbrechen->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Refusals name their field.
    d.Schub->setText("0");
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(m.texte.size(), 2);
}

}  // namespace
