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

#include <cmath>

#include "charts/bildfenster_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/modal_faenger.hpp"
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
#include "shell/rechner/zentralkoerper_dialog.hpp"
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

// The start values as the menu's window shows them: Mars with a periapsis
// of 1000 km counted from its centre, inside the planet (3397 km). Each
// command that computes refuses them on the field, says what to enter and
// computes nothing; counted from the surface they are an orbit.
TEST_F(EinschwenkFenster, StartwerteImPlanetenWerdenAbgewiesen)
{
    RegistriereEinschwenken();
    QWidget haupt;
    const menu::Fabrik* f = menu::MenuBefehl("UmlaufbahnumPlanet1Click");
    ASSERT_NE(f, nullptr);
    (*f)(&haupt);
    ASSERT_EQ(OffeneFenster<TPlanetenUmlaufbahnForm>().size(), 1);
    TPlanetenUmlaufbahnForm& d = *OffeneFenster<TPlanetenUmlaufbahnForm>().first();
    ASSERT_EQ(d.liste->currentText(), "Mars");
    ASSERT_EQ(d.nah->Value(), 1000);
    ASSERT_FALSE(d.MitRadius->isChecked());
    RadioSetzen(d.AnnaeherungGroup, 0);
    const QString meldung = "Die Periastris der Anfangsbahn liegt im Inneren des Zentralkörpers (Mars, Radius "
                            "3.397 km): die Abstände zählen vom Mittelpunkt. Bitte mindestens 3.397 km eingeben "
                            "oder \"Entfernung von der Oberfläche aus\" ankreuzen.";
    for (QPushButton* knopf : {d.Berechnen, d.CalcKreisbahn, d.TableButton, d.Tabelleminimaldistanz}) {
        SCOPED_TRACE(knopf->text().toStdString());
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
        MeldungsFaenger m;
        // No range dialog comes up: the check is first.
        int bereichsdialoge = 0;
        ModalBeantworter<anwendung::TTabelleneingabe> bereich([&](anwendung::TTabelleneingabe* t) {
            ++bereichsdialoge;
            t->reject();
        });
        knopf->click();
        EXPECT_EQ(bereichsdialoge, 0);
        EXPECT_EQ(m.texte, QStringList{meldung});
        EXPECT_EQ(d.focusWidget(), d.nah);
        EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
        EXPECT_EQ(plotfenster(), 0);
    }

    // From the surface: an orbit 1000 km above Mars.
    d.MitRadius->setChecked(true);
    MeldungsFaenger m;
    ASSERT_TRUE(d.Berechnenclick());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Parameter");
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
    d.MitRadius->setChecked(true);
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

// The moon-orbit window the menu opens, around the Moon: a periapsis above
// the apoapsis (1000 × 100 km) is no orbit and one below the surface runs
// into the Moon; both are refused on the periapsis field by "Berechnen" and
// "Planetenbahn", which compute nothing and open no planet window. The
// same heights the right way round are an orbit: vis-viva with the moon
// table's mass and radius, v = √(μ (2/r - 1/a)), gives the periapsis speed
// above the apoapsis speed.
TEST_F(EinschwenkFenster, MondumlaufbahnWeistVerdrehteUndZuTiefeBahnenAb)
{
    RegistriereEinschwenken();
    QWidget haupt;
    (*menu::MenuBefehl("Mondumlaufbahn1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<Tmondumlaufbahnen>().size(), 1);
    Tmondumlaufbahnen& d = *OffeneFenster<Tmondumlaufbahnen>().first();
    ASSERT_EQ(d.liste->currentText(), "Mond");
    int planetenfenster = 0;
    ModalBeantworter<TPlanetenUmlaufbahnForm> zaehler([&](TPlanetenUmlaufbahnForm* p) {
        ++planetenfenster;
        p->close();
    });
    struct Fall {
        double peri, apo;
        QString meldung;
    } faelle[] = {
        {1000, 100, "Die Periapsis darf nicht über der Apoapsis liegen."},
        {-10, 100,
         "Die Periapsis liegt im Inneren des Mondes (Mond): die Höhen zählen von der Oberfläche. Bitte mindestens "
         "0 km eingeben."},
    };
    for (const Fall& fall : faelle) {
        d.periapsis->SetValue(fall.peri);
        d.apoapsis->SetValue(fall.apo);
        for (int knopf = 0; knopf < 2; ++knopf) {
            SCOPED_TRACE(fall.peri);
            erg::SetGridHeader(erg::ErgTab(), {"vorher"});
            MeldungsFaenger m;
            EXPECT_FALSE(knopf == 0 ? d.calcbutClick() : d.planetenbahnClick());
            EXPECT_EQ(m.texte, QStringList{fall.meldung});
            EXPECT_EQ(d.focusWidget(), d.periapsis);
            EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
        }
    }
    EXPECT_EQ(planetenfenster, 0);

    d.periapsis->SetValue(100);
    d.apoapsis->SetValue(1000);
    MeldungsFaenger m;
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_TRUE(m.texte.isEmpty());
    const Mondtyp& mond = Mondtabelle[Mondnamen::Erdmond];
    const double mu = 6.67408e-11 * mond.Masse, rp = (100 + mond.Radius) * 1e3, ra = (1000 + mond.Radius) * 1e3;
    const double a = (rp + ra) / 2;
    const double vperi = std::sqrt(mu * (2 / rp - 1 / a)), vapo = std::sqrt(mu * (2 / ra - 1 / a));
    EXPECT_GT(vperi, vapo);
    EXPECT_NEAR(Wert(erg::ErgTab(), " Geschwindigkeit Periapsis um Mond "), vperi, 0.05);
    EXPECT_NEAR(Wert(erg::ErgTab(), " Geschwindigkeit Apoapsis um Mond "), vapo, 0.05);
}

// A table made in the planet window after "Anfangsbahn" leaves its last
// row as the orbit the chain starts from. Earth (5,9722e24 kg), v∞ 3000 m/s,
// first orbit 6578 × 600000 km by vis-viva: braked into it 461,31 m/s; the
// periapsis raised to the Moon's 384400 km at the apoapsis +600,26 m/s
// (688,57 m/s for the 500000 km of "Anfangsbahn").
TEST_F(EinschwenkFenster, PlanetenketteNachTabelle)
{
    Tmondumlaufbahnen d;
    d.show();
    BeimNaechstenModalen<TPlanetenUmlaufbahnForm>([](TPlanetenUmlaufbahnForm* p) {
        p->nah->setText("6578");
        p->fern->setText("500000");
        p->annaeherung->setText("3000");
        RadioSetzen(p->AnnaeherungGroup, 0);
        EXPECT_TRUE(p->Berechnenclick());
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
            t->start->SetValue(500000);
            t->ende->SetValue(600000);
            t->intervall->SetValue(100000);
            t->accept();
        });
        EXPECT_TRUE(p->TabelleClick(PlanetenTabelle::Maximaldistanz));
        EXPECT_EQ(tabtest::Zeilen(erg::ErgTab()), 2);
        p->close();
    });
    ASSERT_TRUE(d.planetenbahnClick());
    EXPECT_NEAR(Wert(erg::ErgTab(), "Abzubremsende Geschwindigkeit für erste Planetenumlaufbahn:"), 461.31, 0.005);
    EXPECT_NEAR(Wert(erg::ErgTab(), "Abzubremsende Geschwindigkeit in der Apoapsis:"), 600.26, 0.005);
    EXPECT_TRUE(tabtest::Enthaelt(erg::ErgTab(), "6578 x 600000"));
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
    d.Anzahl->setText("16");
    d.Hinflug->setChecked(true);
    VerlusteSuche r = VerlusteSuche::Angehalten;
    // The captions the search shows.
    QStringList titel;
    const QMetaObject::Connection c =
        QObject::connect(&d, &QWidget::windowTitleChanged, [&](const QString& t) { titel << t; });
    ASSERT_TRUE(d.BerechnenbutClick(&r));
    QObject::disconnect(c);
    ASSERT_GE(titel.size(), 2);
    EXPECT_EQ(titel.last(), "Einschwenken in Planetenumlaufbahn");
    titel.removeLast();
    EXPECT_EQ(r, VerlusteSuche::Gefunden);
    EXPECT_FALSE(tabtest::Enthaelt(erg::ErgTab(), "Brennzeit 2:"));
    // While it searched the caption showed the best total so far: no more
    // than the 2000 kg of propellant last at 16 × 420/3150 kg/s (937,5 s)
    // + 1 s it starts from, and not below the burn found. Afterwards the
    // window's title is back; the report holds the result.
    ASSERT_TRUE(titel.last().endsWith(" s Brennzeit")) << titel.last().toStdString();
    bool zahl = false;
    const double gezeigt = titel.last().section(' ', 0, 0).replace(',', '.').toDouble(&zahl);
    ASSERT_TRUE(zahl) << titel.last().toStdString();
    EXPECT_LE(gezeigt, 938.5);
    EXPECT_GE(gezeigt, Wert(erg::ErgTab(), "Brenndauer:") - 0.05);
    EXPECT_EQ(d.windowTitle(), "Einschwenken in Planetenumlaufbahn");

    // "Abbrechen" during the design search (0,1-s steps) ends it at once and
    // keeps the table.
    d.simstep->setText("0,1");
    d.Anzahl->setText("1");
    d.Hinflug->setChecked(false);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    MeldungsFaenger m;
    {
        // In the search's first turn (the window's turns every 100 steps).
        HaltImLauf stopp(100, [&](int) {
            EXPECT_TRUE(d.Abbrechen->isEnabled());
            // The hourglass while the search runs.
            const QCursor* zeiger = QApplication::overrideCursor();
            EXPECT_EQ(zeiger ? zeiger->shape() : Qt::ArrowCursor, Qt::WaitCursor);
            d.Abbrechen->click();
            return true;
        });
        ASSERT_TRUE(d.BerechnenbutClick(&r));
        ASSERT_TRUE(stopp.Gegeben()) << "the search ended before the stop command";
        // The trial under way ends at its next step; no further trial runs.
        EXPECT_LE(stopp.Nachlauf(), 1);
    }
    EXPECT_EQ(r, VerlusteSuche::Angehalten);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_EQ(d.windowTitle(), "Einschwenken in Planetenumlaufbahn");
    EXPECT_FALSE(d.Abbrechen->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Refusals name their field.
    d.Schub->setText("0");
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(m.texte.size(), 2);
}

// Mars chosen with "Körper", v∞ 2000 m/s, one 420-N engine at 3150 m/s,
// 300 km least distance, target apoapsis 30000 km, 4500 -> 2500 kg (1-s
// steps). The burn starts at the periapsis and brakes on the way out,
// which turns the orbit and lowers its periapsis. An independent
// integration of the model: one burn brings the apoapsis below 30000 km
// only after 12429 s, with the periapsis 2506 km below the surface. With
// two burns, a first burn shorter than about 5950 s leaves Mars on a
// hyperbola (the probe does not come back for a second burn); a longer one
// leaves an orbit whose periapsis lies 488 km and more below the surface
// (the probe hits Mars before its second burn). No burn is a capture: the
// window says so instead of offering an impact (-131 km with two burns,
// -2506 km with one, as the search had it while it judged a burn by its
// apoapsis alone).
TEST_F(EinschwenkVerlusteFenster, MarsKeinEinfangMitAufschlag)
{
    RegistriereEinschwenken();
    QWidget haupt;
    const menu::Fabrik* f = menu::MenuBefehl("VerlusteEinschwenkenClick");
    ASSERT_NE(f, nullptr);
    (*f)(&haupt);
    ASSERT_EQ(OffeneFenster<TEinschwenkenUmlaufbahnForm>().size(), 1);
    TEinschwenkenUmlaufbahnForm& d = *OffeneFenster<TEinschwenkenUmlaufbahnForm>().first();
    BeimNaechstenModalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* k) {
        k->Planeten->setCurrentIndex(4);
        emit k->Planeten->activated(4);
        k->OkButton->click();
    });
    d.KoerperButton->click();
    ASSERT_EQ(d.KoerperLabel->text(), "Körper: Mars");
    d.VDiff->setText("2000");
    d.Schub->setText("420");
    d.Anzahl->setText("1");
    d.spezifischertImpuls->setText("3150");
    d.simstep->setText("1");
    d.ZielPeri->setText("300");
    d.ZielApo->setText("30000");
    d.Startmasse->setText("4500");
    d.Leermasse->setText("2500");
    for (bool hinflug : {true, false}) {
        d.Hinflug->setChecked(hinflug);
        MeldungsFaenger m;
        VerlusteSuche r = VerlusteSuche::Gefunden;
        ASSERT_TRUE(d.BerechnenbutClick(&r));
        EXPECT_EQ(r, VerlusteSuche::KeineLoesung) << hinflug << ": Erreichtes Peri "
                                                  << Wert(erg::ErgTab(), "Erreichtes Peri:") << " km";
        EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Keine Lösung gefunden");
        EXPECT_TRUE(std::isnan(Wert(erg::ErgTab(), "Erreichtes Peri:")));
        ASSERT_EQ(m.texte.size(), 1) << hinflug;
        EXPECT_TRUE(m.texte[0].startsWith("Keine Lösung gefunden")) << m.texte[0].toStdString();
        EXPECT_TRUE(m.texte[0].contains("Oberfläche")) << m.texte[0].toStdString();
        // No burn was accepted: the caption does not keep the 15001,0 s the
        // search starts from (2000 kg at 420/3150 kg/s, + 1 s).
        EXPECT_EQ(d.windowTitle(), "Einschwenken in Planetenumlaufbahn");
    }

    // A least distance below the surface would start the probe inside Mars:
    // refused on its field, nothing runs.
    d.ZielPeri->setText("-100");
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    MeldungsFaenger m;
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(m.texte, QStringList{"Der minimale Abstand darf nicht negativ sein (er zählt von der Oberfläche des "
                                   "Körpers)."});
    EXPECT_EQ(d.focusWidget(), d.ZielPeri);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_EQ(d.windowTitle(), "Einschwenken in Planetenumlaufbahn");
}

}  // namespace
