// The windows of "Zeit in Teilumlaufbahn" and "Bahnänderungen an beliebiger
// Position": a command of each window with its table, the refusals with their
// messages, and the duration and range dialogs closed without "&Ok".
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "charts/bildfenster_window.hpp"
#include "charts/chartform_window.hpp"
#include "charts/xygrafik.hpp"
#include "common/offene_fenster.hpp"
#include "core/qivtypes.hpp"
#include "core/sincos_hoehe.hpp"
#include "missions/bahnkosten_fenster_hilfe.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "missions/transfers/impuls_an_bahnpunkt_dialog.hpp"
#include "missions/transfers/teilbahnen_dialog.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

using tabtest::Enthaelt;

TEST_F(BahnkostenFenster, TeilbahnenZeitenUndDauerdialog)
{
    TTeilbahnenFormular d;
    d.show();
    d.peristart->SetValue(200);
    d.apostart->SetValue(35786);
    d.position1->SetValue(200);
    d.position2->SetValue(20000);
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_TRUE(Enthaelt(erg::ErgTab(), "10 h 31 m "));
    EXPECT_TRUE(Enthaelt(erg::ErgTab(), "1 h 36 m "));
    EXPECT_EQ(erg::ErgTab().ColCount(), 3);

    // "Umlaufszeit" closed without "&Ok": the orbit stays.
    BeimNaechstenModalen<anwendung::TZeitEingabeForm>([](anwendung::TZeitEingabeForm* z) {
        z->Stunden->SetValue(5);
        z->reject();
    });
    EXPECT_FALSE(d.umlaufszeitbutClick());
    EXPECT_EQ(d.apostart->Value(), 35786);

    // ΔT and "Tabelle" closed without "&Ok": position 2 and the result
    // table stay as they are.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    BeimNaechstenModalen<anwendung::TZeitEingabeForm>([](anwendung::TZeitEingabeForm* z) {
        z->Stunden->SetValue(1);
        z->reject();
    });
    EXPECT_FALSE(d.deltatbuttonClick());
    EXPECT_EQ(d.position2->Value(), 20000);
    BeimNaechstenModalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* t) {
        t->Start->SetValue(200);
        t->Ende->SetValue(1000);
        t->Schrittweite->SetValue(200);
        t->reject();
    });
    EXPECT_FALSE(d.tablebutClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    // ΔT of 5775,6 s after 200 km reaches 20000 km.
    d.position2->SetValue(200);
    BeimNaechstenModalen<anwendung::TZeitEingabeForm>([](anwendung::TZeitEingabeForm* z) {
        z->Stunden->SetValue(1);
        z->Minuten->SetValue(36);
        z->Sekunden->SetValue(15.64);
        z->OkClick();
    });
    ASSERT_TRUE(d.deltatbuttonClick());
    EXPECT_NEAR(d.position2->Value(), 20000, 0.2);

    MeldungsFaenger m;
    d.position1->SetValue(50);  // below the periapsis
    EXPECT_FALSE(d.calcbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0], "Positionen müssen zwischen dem Peri und Apo liegen!");
    d.close();
}

TEST_F(BahnkostenFenster, ImpulsFensterUndTabelle)
{
    Tzeitdauerberechnungsform d;
    d.show();
    d.peristart->SetValue(200);
    d.apostart->SetValue(35800);
    d.Inklination->SetValue(0);
    d.Aenderungpos->SetValue(200);
    d.dvchange->SetValue(100);
    d.Winkelaenderung->SetValue(0);
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_NE(erg::ErgTab().Cell(0, 0), "vorher");

    // The range dialog closed without "Berechnen" computes nothing.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->reject(); });
    EXPECT_FALSE(d.TabelleClick(ImpulsGroesse::Winkel));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
        t->start->SetValue(0);
        t->ende->SetValue(180);
        t->intervall->SetValue(90);
        t->BerechnenClick();
    });
    ASSERT_TRUE(d.TabelleClick(ImpulsGroesse::Winkel));
    EXPECT_EQ(tabtest::Zeilen(erg::ErgTab()), 3);

    // On a hyperbola "Tabelle Position" runs its own preset as it stands:
    // 200 to 400 km, every row on the orbit.
    d.apostart->SetValue(-20000);
    double ende = 0;
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
        ende = t->ende->Value();
        t->BerechnenClick();
    });
    ASSERT_TRUE(d.TabelleClick(ImpulsGroesse::Position));
    EXPECT_EQ(ende, 400);
    ASSERT_EQ(tabtest::Zeilen(erg::ErgTab()), 6);
    EXPECT_NE(erg::ErgTab().Cell(1, 6), "");
    d.apostart->SetValue(35800);

    MeldungsFaenger m;
    d.Aenderungpos->SetValue(50000);
    EXPECT_FALSE(d.calcbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.Aenderungpos);
    d.close();
}

}  // namespace
