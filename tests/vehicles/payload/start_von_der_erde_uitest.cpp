// The dialog "Start von der Erde" and the shipped starter data.
#include "common/bis_es_kommt.hpp"
#include "common/modal_faenger.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/payload/payload_menu_qt.hpp"
#include "vehicles/payload/start_von_der_erde_dialog.hpp"
#include "vehicles/model/startplaetze.hpp"
#include "vehicles/model/vehicle_dienste_qt.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include "common/test_env.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/installer.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Source folder of the starter files. The tests copy out of it into their own temporary folder and
// work on the copies.
const std::string kMitgeliefert = std::string(ZORBEL_TEST_DATA) + "/../../data/shipped/";

// Gives each test its own data folder and resets the vehicle data before and after it, so no
// vehicles carry over between tests. The result table is global and not cleared here: a test that
// counts rows has to call ClearGrid itself first.
struct Dialog : ::testing::Test {
    std::string ordner;
    void SetUp() override
    {
        ordner = testenv::make_temp_dir("dialog") + "/";
        SetzeZorbelDatenordner(ordner);
        ZorbelnioZuruecksetzen();
    }
    void TearDown() override
    {
        SetzeZorbelDatenordner("");
        ZorbelnioZuruecksetzen();
    }
    // Searches upwards from the last row and skips blank labels; row 0 is the heading and is never
    // returned. The last label tells how far a calculation went: the target velocity without a
    // vehicle, the payload with one. An empty string means there are no labelled rows.
    static std::string letzteBeschriftung()
    {
        const erg::TErgebnisTabelle& t = erg::ErgTab();
        for (int r = t.RowCount() - 1; r > 0; --r)
            if (!t.Cell(0, r).empty())
                return t.Cell(0, r);
        return {};
    }
};

TEST_F(Dialog, ErsterStartZeigtMitgelieferteZorbeln)
{
    // The files must be in the folder before ZorbelnioInitialisieren reads it, and the dialog is
    // built after that, when the vehicles are loaded.
    ASSERT_GE(installer::KopiereMitgelieferteDateien(kMitgeliefert, ordner), 6);
    const std::vector<Meldung> m = ZorbelnioInitialisieren();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(Zorbelanzahl, 10);
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(Stufenlisten[k].Anzahl, 0) << k;

    Tstartberechnungsformular d;
    d.show();
    // Has to stop the test on failure, because item(0) of an empty list is a null pointer.
    ASSERT_EQ(d.Zorbelnliste->count(), 10);
    EXPECT_EQ(d.Zorbelnliste->item(0)->text(), QStringLiteral("Ariane 5 ECA"));
    EXPECT_FALSE(d.Zorbelnliste->findItems(QStringLiteral("Saturn V"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(d.Startgelaende->count(), 26);
    EXPECT_EQ(d.Startgelaende->item(25)->text(), QStringLiteral("Äquator (Sealaunch)"));

    // Every shipped vehicle gives a payload for its own reference orbit
    // close to its published figure (the losses were computed from it).
    for (int i = 1; i <= Zorbelanzahl; ++i) {
        // The vehicle must reach its orbit velocity plus its losses. The tolerance is 1 % plus 1
        // kg, so 101 kg for a payload of 10000 kg; the fixed part keeps the margin from vanishing
        // for small payloads.
        Stufengeschwindigkeittyp v;
        const double p = NutzlastFuerGeschwindigkeitNr(i, v, Zorbelliste[i].Geschwindigkeit + Zorbelliste[i].Verlust,
                                                       Zorbelliste[i].Verkleidung);
        EXPECT_NEAR(p, Zorbelliste[i].Nutzlast, 0.01 * Zorbelliste[i].Nutzlast + 1) << Zorbelliste[i].Name;
    }
    d.close();
}

TEST_F(Dialog, BerechnenSchreibtZeilen)
{
    installer::KopiereMitgelieferteDateien(kMitgeliefert, ordner);
    ZorbelnioInitialisieren();
    Tstartberechnungsformular d;
    d.show();
    // The start values, no vehicle and no site chosen.
    ASSERT_EQ(d.Zorbelnliste->currentRow(), -1);
    ASSERT_EQ(d.Startgelaende->currentRow(), -1);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Parameter");
    EXPECT_EQ(letzteBeschriftung(), "Zielgeschwindigkeit für die Bahn");
    // Perigee speed of the transfer ellipse, about 10256.0 m/s, plus 465.1 m/s for the rotation at
    // inclination 0.
    EXPECT_NEAR(d.Geschw, 10721.1, 0.1);

    // Unlike mere keyboard focus, setCurrentRow also selects the row here, so the vehicle counts
    // as chosen. The click then goes through the button's signal instead of calling BerechnenClick
    // directly.
    d.Zorbelnliste->setCurrentRow(0);
    d.Berechnen->click();
    EXPECT_EQ(letzteBeschriftung(), "Nutzlast für die Bahn");

    // A decimal point or an empty field: the German note, no rows written.
    const QString hinweis = QString::fromUtf8(kUngueltigerWert).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& text : {QStringLiteral("35887.5"), QString()}) {
        // A new catcher for each text, so the count of one message holds for this round alone.
        MeldungsFaenger faenger;
        // Cleared before counting, so rows of the calculations above cannot hide or imitate newly
        // written ones.
        erg::ClearGrid(erg::ErgTab());
        const int leer = erg::ErgTab().RowCount();
        d.apo->setText(text);
        EXPECT_FALSE(d.BerechnenClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], hinweis);
        EXPECT_EQ(erg::ErgTab().RowCount(), leer);
    }
    d.close();
}

TEST_F(Dialog, NurGewaehlteEintraegeZaehlen)
{
    installer::KopiereMitgelieferteDateien(kMitgeliefert, ordner);
    ZorbelnioInitialisieren();
    Tstartberechnungsformular d;
    d.show();
    // Keyboard focus only takes effect in the active window; without this the list would not get
    // the focus event that makes row 0 current.
    QApplication::setActiveWindow(&d);
    // Keyboard focus alone makes a row current but selects nothing: no
    // vehicle is chosen, so there is no payload row.
    d.Zorbelnliste->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Both conditions are needed for the case to mean anything: row 0 is current, yet nothing is
    // selected. Code that went by currentRow() would compute a payload for the first vehicle here.
    ASSERT_EQ(d.Zorbelnliste->currentRow(), 0);
    ASSERT_TRUE(d.Zorbelnliste->selectedItems().isEmpty());
    QTest::mouseClick(d.Berechnen, Qt::LeftButton);
    EXPECT_EQ(letzteBeschriftung(), "Zielgeschwindigkeit für die Bahn");

    // Selecting the vehicle chooses it.
    d.Zorbelnliste->item(0)->setSelected(true);
    QTest::mouseClick(d.Berechnen, Qt::LeftButton);
    EXPECT_EQ(letzteBeschriftung(), "Nutzlast für die Bahn");
    d.close();
}

TEST_F(Dialog, HinweisBeimVerlassenSchlucktKeinenKlick)
{
    Tstartberechnungsformular d;
    d.show();
    QApplication::setActiveWindow(&d);
    d.Startgelaende->setCurrentRow(10);  // Kourou: 4 ... 100 degrees
    // Inside Kourou's range, so this first calculation gives a velocity to compare with later.
    d.inklinat->SetValue(10);
    ASSERT_TRUE(d.BerechnenClick());
    const double alt = d.Geschw;

    // Type an inclination below the site's lowest and leave the field by
    // clicking "Berechnen". A user releases the mouse button while a box
    // that came up at the press would be open: the click must still compute,
    // and the note still comes.
    d.inklinat->setFocus(Qt::MouseFocusReason);
    // With the old text selected, the typed "2" replaces it instead of being added to it.
    d.inklinat->selectAll();
    QTest::keyClicks(d.inklinat, QStringLiteral("2"));
    // Makes sure the button is released exactly once: inside the box if one opens during the
    // press, otherwise right after the press returns.
    bool losgelassen = false;
    QStringList texte;
    ModalBeantworter<QMessageBox> faenger([&](QMessageBox* m) {
        if (!losgelassen) {
            losgelassen = true;
            QTest::mouseRelease(d.Berechnen, Qt::LeftButton);
        }
        texte.push_back(m->text());
        m->accept();
    });
    QTest::mousePress(d.Berechnen, Qt::LeftButton);
    if (!losgelassen) {
        losgelassen = true;
        QTest::mouseRelease(d.Berechnen, Qt::LeftButton);
    }
    // The note may come only after the click has been handled, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(BisEsKommt([&] { return !texte.isEmpty(); }));
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Inklination 2,00 ist kleiner als die minimale")));
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    // Every row with this label must read 2,000, so a row left over from the calculation at 10
    // degrees would fail too. The flag catches a table without such a row, which the loop alone
    // would let pass.
    bool gefunden = false;
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cell(0, r) == "Inklination Bahn:") {
            gefunden = true;
            EXPECT_EQ(t.Cell(1, r), "2,000");
        }
    EXPECT_TRUE(gefunden);
    EXPECT_NE(d.Geschw, alt);
    d.close();
}

TEST_F(Dialog, UnmoeglicheBahnWirdAbgewiesen)
{
    Tstartberechnungsformular d;
    d.show();
    erg::ClearGrid(erg::ErgTab());
    const int leer = erg::ErgTab().RowCount();
    MeldungsFaenger faenger;
    QApplication::setActiveWindow(&d);
    d.peri->SetValue(500);
    d.apo->SetValue(400);
    EXPECT_FALSE(d.BerechnenClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Das Apogäum 400,00 km liegt unter dem Perigäum 500,00 km."));
    EXPECT_EQ(erg::ErgTab().RowCount(), leer);
    // The check names the apogee as the field to correct, and the dialog moves the focus there.
    EXPECT_EQ(d.focusWidget(), d.apo);
    d.close();
}

TEST_F(Dialog, StartplatzSetztInklinationNurBeiNull)
{
    Tstartberechnungsformular d;
    d.show();
    d.inklinat->SetValue(12);
    // The inclination is already 12, so choosing a site must leave it alone; only a 0 is replaced
    // by the site's lowest value.
    d.Startgelaende->setCurrentRow(10);  // Kourou
    EXPECT_EQ(d.inklinat->Value(), 12);
    // A click on the chosen site sets the inclination once the field is 0.
    d.inklinat->SetValue(0);
    QListWidget* l = d.Startgelaende;
    // Row 10 is already current, so this click changes no selection. It shows that the click
    // itself sets the inclination, not just a change of row. Mouse events for items go to the
    // viewport, in whose coordinates visualItemRect is given.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(10)).center());
    EXPECT_EQ(d.inklinat->Value(), 4);
    EXPECT_EQ(d.inklinat->text(), QStringLiteral("4,00"));

    MeldungsFaenger faenger;
    d.inklinat->SetValue(120);
    // Stands for leaving the field, which is when the limits of the chosen site are checked.
    emit d.inklinat->editingFinished();
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0],
              QStringLiteral("Inklination 120,00 ist größer als die maximale Inklination 100,00 von Kourou !"));

    // Choosing with the keys acts like a click.
    d.inklinat->SetValue(0);
    l->setFocus();
    // Moves from row 10 to row 11. The list rows and the SpacePort arrays share the same index, so
    // entry 11 holds the expected inclination.
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(d.inklinat->Value(), SpacePortMinInklination[11]);
    d.close();
}

TEST_F(Dialog, BeginntImmerMitStartwerten)
{
    {
        // The inner block closes and destroys the first dialog before the second is built, so
        // values saved at either moment would show up in the second.
        Tstartberechnungsformular d;
        d.show();
        d.startorbit->SetValue(300);
        d.apo->SetValue(400);
        d.inklinat->SetValue(51.6);
        d.close();
    }
    // The dialog keeps no settings: a new one shows the start values again.
    Tstartberechnungsformular d2;
    EXPECT_EQ(d2.startorbit->text(), QStringLiteral("186"));
    EXPECT_EQ(d2.peri->text(), QStringLiteral("186"));
    EXPECT_EQ(d2.apo->text(), QStringLiteral("35887"));
    EXPECT_EQ(d2.inklinat->text(), QStringLiteral("0,00"));
}

TEST_F(Dialog, MenuBefehlRegistriert)
{
    // Emptied first, so the entry can only come from RegistrierePayload, and emptied again at the
    // end so that later tests do not find it.
    menu::MenuRegistryLeeren();
    RegistrierePayload();
    EXPECT_TRUE(menu::IstRegistriert("Start1Click"));
    menu::MenuRegistryLeeren();
}

}  // namespace
