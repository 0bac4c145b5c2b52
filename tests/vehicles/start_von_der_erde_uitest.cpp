// The dialog "Start von der Erde" and the shipped starter data.
#include "vehicles/raketengleichung.hpp"
#include "vehicles/start_von_der_erde_dialog.hpp"
#include "vehicles/vehicle_dienste_qt.hpp"
#include "vehicles/zorbelnio.hpp"
#include "vehicles/zorbelordner.hpp"

#include "common/test_env.hpp"
#include "shell/ergebnistabelle.hpp"
#include "shell/installer.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/zahlen_edit_widget.hpp"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the launch dialog through its widgets and checks what comes back: list contents, result
// table rows, caught messages and field texts. The fixture gives each test a fresh data folder and
// resets the vehicle tables; a test that needs vehicles first copies the shipped files there, then
// calls ZorbelnioInitialisieren, and only then builds the dialog. Vehicle tables and result table
// are shared by the whole process, so results are read from the global table and not from the
// dialog.
const std::string kMitgeliefert = std::string(ZORBEL_TEST_DATA) + "/../../data/shipped/";

struct Dialog : ::testing::Test {
    std::string ordner;
    void SetUp() override
    {
        ordner = testenv::make_temp_dir("dialog") + "/";
        SetzeZorbelDatenordner(ordner);
        ZorbelnioZuruecksetzen();
    }
    // The data folder outlives the test object, so it is unset here; otherwise the next test could
    // still point at this one's folder.
    void TearDown() override
    {
        SetzeZorbelDatenordner("");
        ZorbelnioZuruecksetzen();
    }
    // Searches column 0 upwards from the last row, so blank rows at the end do not hide the last
    // label. Row 0 is the heading and is never returned; a table without labels gives an empty
    // string.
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
    ASSERT_GE(installer::KopiereMitgelieferteDateien(kMitgeliefert, ordner), 6);
    const std::vector<Meldung> m = ZorbelnioInitialisieren();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(Zorbelanzahl, 10);
    // The stage lists count from 1, unlike the rows of the list widgets below, which count from 0.
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(Stufenlisten[k].Anzahl, 0) << k;

    Tstartberechnungsformular d;
    d.show();
    ASSERT_EQ(d.Zorbelnliste->count(), 10);
    EXPECT_EQ(d.Zorbelnliste->item(0)->text(), QStringLiteral("Ariane 5 ECA"));
    EXPECT_FALSE(d.Zorbelnliste->findItems(QStringLiteral("Saturn V"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(d.Startgelaende->count(), 26);
    EXPECT_EQ(d.Startgelaende->item(25)->text(), QStringLiteral("Äquator (Sealaunch)"));

    // Every shipped vehicle gives a payload for its own reference orbit
    // close to its published figure (the losses were computed from it).
    for (int i = 1; i <= Zorbelanzahl; ++i) {
        Stufengeschwindigkeittyp v;
        const double p = NutzlastFuerGeschwindigkeitNr(i, v, Zorbelliste[i].Geschwindigkeit + Zorbelliste[i].Verlust,
                                                       Zorbelliste[i].Verkleidung);
        // The tolerance is 1 % plus 1, so a stored payload of 10000 may be off by 101; the added 1
        // keeps small payloads from needing a near exact match.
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
    // Called directly because the return value is wanted; the later click on the button also
    // covers its connection to the calculation.
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Parameter");
    EXPECT_EQ(letzteBeschriftung(), "Zielgeschwindigkeit für die Bahn");
    EXPECT_NEAR(d.Geschw, 10721.1, 0.1);

    d.Zorbelnliste->setCurrentRow(0);
    d.Berechnen->click();
    EXPECT_EQ(letzteBeschriftung(), "Nutzlast für die Bahn");

    // A decimal point or an empty field: the German note, no rows written.
    const QString hinweis = QString::fromUtf8(kUngueltigerWert).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& text : {QStringLiteral("35887.5"), QString()}) {
        // Created anew in each pass, so exactly one message must come from this input alone.
        MeldungsFaenger faenger;
        erg::ClearGrid(erg::ErgTab());
        // Counted after clearing, so any row written by the rejected calculation changes the
        // number.
        const int leer = erg::ErgTab().RowCount();
        d.apo->setText(text);
        EXPECT_FALSE(d.BerechnenClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], hinweis);
        EXPECT_EQ(erg::ErgTab().RowCount(), leer);
    }
    d.close();
}

TEST_F(Dialog, StartplatzSetztInklinationNurBeiNull)
{
    Tstartberechnungsformular d;
    d.show();
    d.inklinat->SetValue(12);
    d.Startgelaende->setCurrentRow(10);  // Kourou
    // Selecting a row in code does not emit itemClicked, so the signal is sent by hand. The
    // inclination 12 stays; only after it is set to 0 does the same click put in 4.
    emit d.Startgelaende->itemClicked(d.Startgelaende->item(10));
    EXPECT_EQ(d.inklinat->Value(), 12);
    d.inklinat->SetValue(0);
    emit d.Startgelaende->itemClicked(d.Startgelaende->item(10));
    EXPECT_EQ(d.inklinat->Value(), 4);

    MeldungsFaenger faenger;
    d.inklinat->SetValue(120);
    // Setting a value in code does not count as finished editing, so the range check has to be
    // triggered here. Kourou is still the current row, and 120 exceeds its limit of 100.
    emit d.inklinat->editingFinished();
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0],
              QStringLiteral("Inklination 120,00 ist größer als die maximale Inklination 100,00 von Kourou !"));
    d.close();
}

TEST_F(Dialog, BeginntImmerMitStartwerten)
{
    {
        Tstartberechnungsformular d;
        d.show();
        // All three values differ from the start values, so anything carried over would show in
        // the second dialog.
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
    EXPECT_EQ(d2.inklinat->text(), QStringLiteral("0"));
}

TEST_F(Dialog, MenuBefehlRegistriert)
{
    // Emptied first so that an earlier registration cannot satisfy the check, and again at the end
    // so that none is left for other tests.
    menu::MenuRegistryLeeren();
    RegistriereVehicleDialoge();
    EXPECT_TRUE(menu::IstRegistriert("Start1Click"));
    menu::MenuRegistryLeeren();
}

}  // namespace
