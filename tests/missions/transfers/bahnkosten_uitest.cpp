// The windows of "Zeit in Teilumlaufbahn" and "Bahnänderungen an beliebiger
// Position": a command of each window with its table, the refusals with their
// messages, and the duration and range dialogs closed without "&Ok"; the
// partial-orbit table against Kepler's equation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <sstream>
#include <string>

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
#include "missions/transfers/transfers_menu_qt.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/menu_registry.hpp"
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

// A duration in the short form of the tables ("10 h 31 m ", "8 m 29 s"):
// true when `sekunden` (± `toleranz`) is what it shows. The form keeps the
// two leading parts and cuts off the rest, so the time lies between the
// value shown and one unit of its last part more.
bool zeigt_dauer(const std::string& text, double sekunden, double toleranz = 0.02)
{
    std::istringstream ein(text);
    double wert = 0, n = 0, einheit = 0;
    std::string zeichen;
    while (ein >> n >> zeichen) {
        einheit = zeichen == "J" ? 365 * 86400.0 : zeichen == "d" ? 86400.0 : zeichen == "h" ? 3600.0
                  : zeichen == "m" ? 60.0 : 1.0;
        wert += n * einheit;
    }
    return einheit > 0 && sekunden + toleranz >= wert && sekunden - toleranz < wert + einheit;
}

// "Tabelle" of "Zeit in Teilumlaufbahn" from the menu's window: position 2
// stepped over the Earth orbit 200 × 35786 km, position 1 at 1000 km.
// Kepler's equation worked by hand (μ = 6,67408e-11 × 5,9722e24, R =
// 6378,1 km): a = 24371,1 km, e = 0,730086, P = 37864,28 s; from the
// periapsis to 1000 km 509,52 s, to 10000 km 2727,67 s, to 20000 km
// 5775,64 s, to 30000 km 10682,91 s. 40000 km lies beyond the apoapsis: its
// cells stay empty. On the hyperbola 200 × -20000 km (a = -3521,9 km, e =
// 2,867770) cosh F = (1 - r/a)/e and t = (e sinh F - F) √(-a³/μ): 254,37 s,
// 1181,50 s, 2066,48 s, 2949,57 s, and no period: its cells stay empty.
// The hyperbola's times come from a search that stops within 1000 m of
// the distance, 0,15 s at the radial speed there: its cells are read with
// that tolerance.
TEST_F(BahnkostenFenster, TeilbahnTabelleNachKepler)
{
    RegistriereTransfers();
    QWidget haupt;
    const menu::Fabrik* f = menu::MenuBefehl("ZeitinTeilumlaufbahn1Click");
    ASSERT_NE(f, nullptr);
    (*f)(&haupt);
    ASSERT_EQ(OffeneFenster<TTeilbahnenFormular>().size(), 1);
    TTeilbahnenFormular& d = *OffeneFenster<TTeilbahnenFormular>().first();
    d.peristart->SetValue(200);
    d.apostart->SetValue(35786);
    d.position1->SetValue(1000);
    d.position2->SetValue(1000);
    auto tabelle = [&](double von, double bis) {
        beim_naechsten_modalen<anwendung::TDateneingabeFormular>([=](anwendung::TDateneingabeFormular* t) {
            t->Start->SetValue(von);
            t->Ende->SetValue(bis);
            t->Schrittweite->SetValue(10000);
            t->OptionGruppe->button(1)->setChecked(true);  // "Position 2"
            t->OkClick();
        });
        return d.tablebutClick();
    };
    ASSERT_TRUE(tabelle(10000, 40000));
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    ASSERT_EQ(tabtest::Zeilen(t), 5);
    EXPECT_EQ(t.Cell(0, 1), "Ausgangsbahn");
    EXPECT_EQ(tabtest::Zahl(t.Cell(2, 1)), 35786);
    const double P = 37864.28, t1 = 509.52;
    const double t2[] = {2727.67, 5775.64, 10682.91};
    for (int i = 0; i < 3; ++i) {
        const int r = i + 2;
        EXPECT_EQ(tabtest::Zahl(t.Cell(0, r)), i + 1);
        EXPECT_EQ(tabtest::Zahl(t.Cell(1, r)), 1000);
        EXPECT_EQ(tabtest::Zahl(t.Cell(2, r)), 10000 * (i + 1));
        const double erwartet[] = {t1,         t2[i],         t2[i] - t1,   P - t1,  P - t2[i],
                                   P / 2 - t1, P / 2 - t2[i], P - 2 * t1, P - 2 * t2[i], 2 * t1, 2 * t2[i]};
        for (int c = 0; c < 11; ++c)
            EXPECT_TRUE(zeigt_dauer(t.Cell(3 + c, r), erwartet[c]))
                << "Zeile " << r << ", Spalte " << 3 + c << ": " << t.Cell(3 + c, r) << " statt " << erwartet[c];
    }
    // 40000 km: the times to position 1 only.
    EXPECT_TRUE(zeigt_dauer(t.Cell(3, 5), t1));
    for (int c : {4, 5, 7, 9, 11, 13})
        EXPECT_EQ(t.Cell(c, 5), "") << c;

    d.apostart->SetValue(-20000);
    ASSERT_TRUE(tabelle(10000, 30000));
    ASSERT_EQ(tabtest::Zeilen(t), 4);
    const double h1 = 254.37;
    const double h2[] = {1181.50, 2066.48, 2949.57};
    const double tol = 0.3;  // a difference of two times of the search
    for (int i = 0; i < 3; ++i) {
        const int r = i + 2;
        const double erwartet[] = {h1, h2[i], h2[i] - h1};
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(zeigt_dauer(t.Cell(3 + c, r), erwartet[c], tol))
                << "Zeile " << r << ", Spalte " << 3 + c << ": " << t.Cell(3 + c, r) << " statt " << erwartet[c];
        for (int c = 6; c <= 11; ++c)
            EXPECT_EQ(t.Cell(c, r), "") << r << ", " << c;
        EXPECT_TRUE(zeigt_dauer(t.Cell(12, r), 2 * h1, tol)) << t.Cell(12, r);
        EXPECT_TRUE(zeigt_dauer(t.Cell(13, r), 2 * h2[i], tol)) << t.Cell(13, r);
    }
    d.close();
}

}  // namespace
