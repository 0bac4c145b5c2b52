// The windows of the transfer-cost calculators: their menu commands, the
// kept window of "Inklinationsänderung", a command of each window with its
// table or chart, the refusals with their messages, and the launch-window
// dialog keeping its inputs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "charts/bildfenster_window.hpp"
#include "charts/chartform_window.hpp"
#include "charts/xygrafik.hpp"
#include "common/offene_fenster.hpp"
#include "core/qivtypes.hpp"
#include "core/sincos_hoehe.hpp"
#include "missions/bahnkosten_fenster_hilfe.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "missions/transfer_costs/gto_hohes_perigaeum_dialog.hpp"
#include "missions/transfer_costs/inklinationsaenderung_dialog.hpp"
#include "missions/transfer_costs/perioden_dialog.hpp"
#include "missions/transfer_costs/shuttle_service_dialog.hpp"
#include "missions/transfer_costs/startfenster_dialog.hpp"
#include "missions/transfer_costs/supersynchroner_gto_dialog.hpp"
#include "missions/transfer_costs/transfer_costs_menu_qt.hpp"
#include "missions/transfers/impuls_an_bahnpunkt_dialog.hpp"
#include "missions/transfers/teilbahnen_dialog.hpp"
#include "missions/transfers/transfers_menu_qt.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/settings_store.hpp"

namespace {

using tabtest::Enthaelt;

// Looks up each menu command by its id, runs it with one shared parent and then counts the open
// windows by type, so a command that opens nothing or opens twice shows up as a wrong count.
TEST_F(BahnkostenFenster, MenuBefehleOeffnenIhreFenster)
{
    // Both registrations come before the lookups, because the ids below belong to the two menus
    // together.
    RegistriereTransfers();
    RegistriereTransferkosten();
    QWidget haupt;
    // The ids lack their umlauts ("Inklinationsnderung"). The lookup goes by this text, so
    // correcting the spelling here alone would make it miss.
    for (const char* id : {"GTOmithohemPerigum1Click", "SupersynchronerGTO1Click", "Inklinationsnderung1Click",
                           "ZeitinTeilumlaufbahn1Click", "PositionsaendungClick", "Perioden1Click",
                           "AbsetzenundRckkehr1Click"}) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        // Stops the test before the next line would call through a null pointer, and names the id
        // that failed.
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    EXPECT_EQ(OffeneFenster<TGTOHighPeriForm>().size(), 1);
    EXPECT_EQ(OffeneFenster<TSupersynchronerGTOForm>().size(), 1);
    EXPECT_EQ(OffeneFenster<TTeilbahnenFormular>().size(), 1);
    EXPECT_EQ(OffeneFenster<Tzeitdauerberechnungsform>().size(), 1);
    EXPECT_EQ(OffeneFenster<TPeriodenFormular>().size(), 1);
    ASSERT_EQ(OffeneFenster<TShuttleServiceForm>().size(), 1);
    EXPECT_EQ(OffeneFenster<TShuttleServiceForm>()[0]->windowTitle(), "Nutzlast absetzen und zurückkehren");

    // "Inklinationsänderung" is one kept window: closing only hides it, the
    // command shows the same one again with its fields.
    const auto inkl = OffeneFenster<TInklaenderungsform>();
    ASSERT_EQ(inkl.size(), 1);
    TInklaenderungsform* kept = inkl[0];
    // 45 is a marker: finding it again after closing and reopening shows that the fields were not
    // reset.
    kept->inklstart->SetValue(45);
    kept->close();
    // The window object still exists here, so the empty list shows that hidden windows are not
    // counted as open.
    EXPECT_TRUE(OffeneFenster<TInklaenderungsform>().isEmpty());
    (*menu::MenuBefehl("Inklinationsnderung1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TInklaenderungsform>().size(), 1);
    EXPECT_EQ(OffeneFenster<TInklaenderungsform>()[0], kept);
    EXPECT_EQ(kept->inklstart->Value(), 45);
    for (QWidget* w : OffeneFenster<TRechnerDialog>())
        w->close();
    // Closing only hides this window, so the loop above does not free it. It goes while its parent
    // still lives.
    delete kept;
}

TEST_F(BahnkostenFenster, InklinationsaenderungZeichnet)
{
    TInklaenderungsform d;
    d.show();
    EXPECT_EQ(d.planetlist->currentIndex(), 3);
    ASSERT_TRUE(d.CalcbutClick());
    Tchartform* chart = ChartformHolen();
    ASSERT_EQ(chart->Chart.serien.size(), 1u);
    // The curve has one point per degree, beginning at 0, so 30 points belong to a start
    // inclination of 29 degrees. The last is 2 · 7784 m/s · sin 14.5° = 3898 m/s, the turn on a
    // circular Earth orbit at 200 km.
    ASSERT_EQ(chart->Chart.serien[0].punkte.size(), 30u);
    EXPECT_NEAR(chart->Chart.serien[0].punkte[29].y, 3898.0, 0.05);

    MeldungsFaenger m;
    // An inclination ends at 180 degrees, so 200 must be refused, with the focus put on the field
    // at fault.
    d.inklstart->SetValue(200);
    EXPECT_FALSE(d.CalcbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.inklstart);
    chart->close();
    d.close();
}

// "Freie Eingabe" draws the curve of the mass in "Masse:": the start text
// is one the program reads (4,87E24 kg), a stored start text of earlier
// versions ("4.87e24") means the same mass, and a text that is no mass is
// refused with a message on that field, never replaced by the Earth.
TEST_F(BahnkostenFenster, InklinationsaenderungFreieMasse)
{
    {
        // The stored text has to be in the file before the menu command creates the window. The
        // block closes the ini object first.
        TIniDatei ini(IniDateiPfad());
        ini.WriteString("Inklaenderungsform", "masse", "4.87e24");
        ini.WriteString("Inklaenderungsform", "SektionVorhanden", "1");
        ASSERT_TRUE(ini.UpdateFile());
    }
    RegistriereTransferkosten();
    QWidget haupt;
    (*menu::MenuBefehl("Inklinationsnderung1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TInklaenderungsform>().size(), 1);
    TInklaenderungsform& d = *OffeneFenster<TInklaenderungsform>()[0];
    // Loading turns the stored point into a comma. The same text typed into the field is refused
    // further down.
    EXPECT_EQ(d.masse->text(), "4,87E24");
    RadioSetzen(d.Auswahl, 2);
    // A circular orbit 6251,8 km from the centre (radius 0 for a free
    // mass): v = sqrt(G M / r), the plane change of 10 degrees 2 v sin 5°.
    d.peristart->SetValue(6251.8);
    // Equal apsides make the orbit circular, so a single speed holds for the whole curve.
    d.apostart->SetValue(6251.8);
    d.inklstart->SetValue(10);
    // About 7210 m/s, which makes the turn of 10 degrees cost 2 · 7210 · sin 5° = 1257 m/s, the
    // point at index 10.
    const double v = std::sqrt(6.67408e-11 * 4.87e24 / 6251.8e3);
    ASSERT_TRUE(d.CalcbutClick());
    Tchartform* chart = ChartformHolen();
    ASSERT_EQ(chart->Chart.serien.size(), 1u);
    ASSERT_EQ(chart->Chart.serien[0].punkte.size(), 11u);
    EXPECT_NEAR(chart->Chart.serien[0].punkte[10].y, 2 * v * std::sin(5 * M_PI / 180), 0.05);

    struct Fall {
        const char* masse;
        const char* meldung;
    };
    // The first two texts cannot be read as a number and share one message. "0" can be read but
    // fails the range check, so its message differs.
    const Fall faelle[] = {
        {"4.87e24", "Die Masse ist keine gültige Zahl.\nVerwenden Sie das Komma als Dezimaltrennzeichen (z. B. "
                    "4,87E24)!"},
        {"", "Die Masse ist keine gültige Zahl.\nVerwenden Sie das Komma als Dezimaltrennzeichen (z. B. 4,87E24)!"},
        {"0", "Die Masse muss eine Zahl größer als 0 (höchstens 1E32 kg) sein."},
    };
    for (const Fall& f : faelle) {
        d.masse->setText(QString::fromUtf8(f.masse));
        // Removes the curve of the accepted run. Otherwise the check for an empty chart at the end
        // of the round could not tell a refusal from a redraw.
        chart->Chart.serien.clear();
        // A new catcher for each round, so the list holds the message of this case alone.
        MeldungsFaenger m;
        EXPECT_FALSE(d.CalcbutClick()) << f.masse;
        EXPECT_EQ(m.texte, QStringList{QString::fromUtf8(f.meldung)}) << f.masse;
        EXPECT_EQ(d.focusWidget(), d.masse) << f.masse;
        EXPECT_TRUE(chart->Chart.serien.empty()) << f.masse;
    }
    chart->close();
    delete &d;
}

TEST_F(BahnkostenFenster, GtoFensterSuchtUndWeistAb)
{
    TGTOHighPeriForm d;
    d.show();
    ASSERT_TRUE(d.RechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Parameter");
    EXPECT_TRUE(Enthaelt(erg::ErgTab(), "2.140 km"));
    EXPECT_TRUE(Enthaelt(erg::ErgTab(), "2.590 m/s"));

    MeldungsFaenger m;
    // Equal start and end inclinations leave no plane change to tabulate, and the combined table
    // refuses them.
    d.inklend->SetValue(d.inklstart->Value());
    // Marks the result table. If the mark is still there afterwards, the refused command did not
    // touch the earlier result.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    EXPECT_FALSE(d.TabelleKombiClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.inklend);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    d.close();
}

TEST_F(BahnkostenFenster, SupersynchronFenster)
{
    TSupersynchronerGTOForm d;
    d.show();
    ASSERT_TRUE(d.CalcApogaeumClick());
    // Cells are addressed by column, then row: this is the first column of the first row below the
    // header.
    EXPECT_EQ(tabtest::Zahl(erg::ErgTab().Cell(0, 1)), 118613);
    ASSERT_TRUE(d.geschwindigkeit1Click());
    EXPECT_EQ(plotfenster(), 1);
    EXPECT_EQ(GrafikAnzahlSerien(), 5);

    MeldungsFaenger m;
    // A step of 0 would never reach the end of the range.
    d.step->SetValue(0);
    EXPECT_FALSE(d.CalcTableClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.step);
    d.close();
}

TEST_F(BahnkostenFenster, PeriodenUndShuttle)
{
    TPeriodenFormular p;
    p.show();
    ASSERT_TRUE(p.Button1Click());
    EXPECT_EQ(plotfenster(), 1);
    EXPECT_EQ(GrafikAnzahlSerien(), 3);
    {
        // The block ends this catcher before the shuttle part, which sets up its own.
        MeldungsFaenger m;
        p.Periode2->SetValue(0);
        EXPECT_FALSE(p.Button1Click());
        ASSERT_EQ(m.texte.size(), 1);
    }
    p.close();
    // Frees the chart of the periods, so that the count of one plot window further down can only
    // mean the shuttle's chart.
    BildfensterAlleFreigeben();

    TShuttleServiceForm s;
    s.show();
    s.Abwurftanks->SetValue(0);
    ASSERT_TRUE(s.BerechnenClick());
    EXPECT_EQ(tabtest::Wert(erg::ErgTab(), "Stufenmasse:"), 21044);
    // The handler is set up before the click, because the click blocks in the modal range dialog
    // until the handler confirms its preset values.
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
        EXPECT_EQ(t->Label1->text(), "Spez. Impuls Start:");
        t->BerechnenClick();
    });
    ASSERT_TRUE(s.TabelleClick(ShuttleTabelle::Impuls));
    // 2700 to 4600 m/s in steps of 100 gives 20 values, and each takes three rows.
    EXPECT_EQ(tabtest::Zeilen(erg::ErgTab()), 3 * 20);  // 2700 .. 4600 m/s
    EXPECT_EQ(plotfenster(), 1);

    MeldungsFaenger m;
    // With 0 in this field the same inputs were accepted above, so the refusal comes from this
    // value alone.
    s.Abwurftanks->SetValue(1);
    EXPECT_FALSE(s.BerechnenClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(s.focusWidget(), s.Abwurftanks);
    s.close();
}

TEST_F(BahnkostenFenster, StartfensterBehaeltSeineEingaben)
{
    {
        // The block destroys the first dialog, so the second one can only get its values from what
        // was stored.
        TStartfensterForm d;
        ASSERT_EQ(d.Startplanet->count(), 9);
        // "&Ok" without planets: a message, the dialog stays open.
        BeimNaechstenModalen<TStartfensterForm>([](TStartfensterForm* f) {
            // Catches the message of the first click only. The second click comes after the fields
            // are filled and has to end the dialog.
            MeldungsFaenger m;
            f->Button1Click();
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(m.texte.size(), 1);
            f->Startplanet->setCurrentIndex(2);
            f->Ankunftsplanet->setCurrentIndex(3);
            f->Zeitdifferenz->SetValue(30);
            f->Startdatum->setDate(QDate(2031, 4, 5));
            RadioSetzen(f->RadioGroup1, 1);
            f->Button1Click();
        });
        // The handler above runs inside this call. Accepted shows that the refused first click did
        // not end the dialog with another result.
        EXPECT_EQ(d.exec(), QDialog::Accepted);
    }
    TStartfensterForm wieder;
    // The planet lists are filled after the values come back: no choice.
    EXPECT_EQ(wieder.Startplanet->currentIndex(), -1);
    EXPECT_EQ(wieder.Ankunftsplanet->currentIndex(), -1);
    // The list is filled again with its nine planets, so the missing choice is not due to an empty
    // list.
    EXPECT_EQ(wieder.Startplanet->count(), 9);
    EXPECT_EQ(wieder.Zeitdifferenz->Value(), 30);
    EXPECT_EQ(wieder.Startdatum->date(), QDate(2031, 4, 5));
    EXPECT_EQ(RadioIndex(wieder.RadioGroup1), 1);
}

}  // namespace
