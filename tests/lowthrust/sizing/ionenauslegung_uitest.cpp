// The ion-drive sizing dialogs: menu commands, what their buttons and menu
// items write, their chart windows, refused input, the settings sections.
#include "common/modal_faenger.hpp"
#include "lowthrust/lowthrust_menu_qt.hpp"
#include "lowthrust/sizing/betriebsdauer_dialog.hpp"
#include "lowthrust/sizing/impulsfinder_dialog.hpp"
#include "lowthrust/sizing/ionendiagramm_dialog.hpp"
#include "lowthrust/sizing/nutzlastanteil_dialog.hpp"

#include "charts/chartform_window.hpp"
#include "common/offene_fenster.hpp"
#include "core/keepalive.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Fixture for the dialog tests. Each test starts without a settings file and with a known result
// table. Dialogs, settings file, result table and Chartform are reached through globals, so
// whatever a test leaves there would be seen by the next one unless it is reset here.
struct IonenauslegungDialoge : ::testing::Test {
    void SetUp() override
    {
        // Closing a dialog stores its fields, so a file left by an earlier test would prefill the
        // next dialog and break the checks that expect fields at 0.
        std::filesystem::remove(IniDateiPfad());
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SimulationAbbruchZuruecksetzen();
        // Marker header: a test that still finds "vorher" in cell (0, 0) after a cancelled or
        // refused calculation knows that the table was not touched.
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    }
    void TearDown() override
    {
        KeepAliveZuruecksetzen();
        menu::MenuRegistryLeeren();
        // The shared chart window outlives the dialog that showed it. Deleting it here gives the
        // next test a fresh start; where no test opened it the pointer is null and the delete does
        // nothing.
        delete Chartform.data();
    }
    // Looks up a menu entry of a button by its object name, not by its visible text. The name must
    // match exactly: findChild returns null for an unknown one, and the callers trigger the result
    // unchecked.
    static QAction* eintrag(QPushButton* knopf, const char* name)
    {
        return knopf->menu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    static const erg::TErgebnisTabelle& tab() { return erg::ErgTab(); }
};

// Enters a complete probe that the calculation accepts. The 300 days also fix the preset range of
// the table over the operating time, which the test below checks as 150 / 600 / 30.
void nutzlast_sonde(TMaximalerNutzlastanteilfindenForm& d)
{
    d.gesamtgewichtEdit->SetValue(2000);
    d.StromversrogungEdit->SetValue(150);
    d.WirkungsgradEdit->SetValue(0.7);
    d.StartImpulsEdit->SetValue(10000);
    d.EndImpulsEdit->SetValue(150000);
    d.TankanteilEdit->SetValue(0.1);
    d.DauerEdit->SetValue(300);
    d.GewichtSchub->SetValue(20);
    d.Geschwindigkeitsaenderung->SetValue(5000);
}

TEST_F(IonenauslegungDialoge, MenuBefehleOeffnenIhreFenster)
{
    RegistriereLowthrust();
    QWidget haupt;
    for (const char* id : {"MaxNutzlastfinden1Click", "SpezImpulsfinden1Click",
                           "BetreinsdauerbeioptImpulsfinden1Click", "IonentriebwerkeDiagrammeClick"}) {
        // An unregistered id yields null, so the assertion has to come before the factory is
        // called through the pointer.
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    EXPECT_EQ(OffeneFenster<TMaximalerNutzlastanteilfindenForm>().size(), 1);
    EXPECT_EQ(OffeneFenster<TIonImpulsFinder>().size(), 1);
    EXPECT_EQ(OffeneFenster<TBetriebszeitBestimmungsForm>().size(), 1);
    const auto diagramme = OffeneFenster<TIonendiagramm>();
    ASSERT_EQ(diagramme.size(), 1);
    EXPECT_EQ(diagramme[0]->windowTitle(), QStringLiteral("Ionentriebwerke Nutzlast über spezifischer Impuls"));
    // Closes the dialogs while haupt, the widget handed to their factories, still exists; a later
    // test expects to find exactly one open TIonImpulsFinder.
    for (QWidget* w : OffeneFenster<TRechnerDialog>())
        w->close();
}

// Follows one dialog from empty fields through calculation, charts and table to its stored
// settings. The inner block ends the first dialog before the file is read, so the second one can
// get its 300 days only from the file.
TEST_F(IonenauslegungDialoge, NutzlastanteilMitGrafikUndEinstellungen)
{
    {
        TMaximalerNutzlastanteilfindenForm d;
        d.show();
        EXPECT_EQ(d.gesamtgewichtEdit->text(), QStringLiteral("0"));  // no design value
        EXPECT_EQ(d.WirkungsgradEdit->text(), QStringLiteral("0,00"));
        nutzlast_sonde(d);
        d.Grafik->setChecked(true);
        ASSERT_TRUE(d.Button1Click());
        EXPECT_TRUE(d.erg->text().startsWith(QStringLiteral("Maximale Nutzlast ")));
        // Three line breaks, so the result text has four lines.
        EXPECT_EQ(d.erg->text().count(QLatin1Char('\n')), 3);
        EXPECT_EQ(tab().Cell(0, 0), "Spez. Impuls");
        ASSERT_TRUE(d.Verlaufschart && d.Aufteilungschart);
        EXPECT_TRUE(d.Verlaufschart->isVisible());
        EXPECT_EQ(d.Verlaufschart->Chart.serien.size(), 1u);
        EXPECT_EQ(d.Aufteilungschart->Chart.serien.size(), 5u);
        EXPECT_EQ(d.Aufteilungschart->Chart.serien[4].titel, "Nutzlast");
        // The next "Berechnen" frees the windows of the last one.
        QPointer<Tchartform> alt = d.Verlaufschart.data();
        // A QPointer turns null when its object is destroyed. The check after the next calculation
        // therefore proves that the old window is really gone, not just hidden.
        d.Grafik->setChecked(false);
        ASSERT_TRUE(d.Button1Click());
        EXPECT_TRUE(alt.isNull());
        EXPECT_TRUE(d.Verlaufschart.isNull());

        // The table over the operating time from its range dialog.
        d.Grafik->setChecked(true);
        // The handler must be set before the menu entry is triggered, because the trigger returns
        // only after the modal range dialog has closed. The presets are half, double and a tenth
        // of the entered 300 days.
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
            EXPECT_EQ(t->start->text(), QStringLiteral("150"));
            EXPECT_EQ(t->ende->text(), QStringLiteral("600"));
            EXPECT_EQ(t->intervall->text(), QStringLiteral("30"));
            t->BerechnenClick();
        });
        eintrag(d.JvArrowButton1, "abelleberBetriebsdauer1")->trigger();
        EXPECT_EQ(tab().Cell(0, 0), "Betriebsdauer\rTage");
        // 150 to 600 days by 30 gives 16 values; with the header and the empty last row that makes
        // 18.
        EXPECT_EQ(tab().RowCount(), 18);
        ASSERT_TRUE(d.Aufteilungschart);
        EXPECT_EQ(d.Aufteilungschart->Chart.titel.front(),
                  "Aufteilung Ionenantrieb in Abhängigkeit von der Betriebsdauer");
        d.close();
    }
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("MaximalerNutzlastanteilfindenForm", "gesamtgewichtEdit", ""), "2000");
    // Grafik was switched off and on again above; the stored value is the state at closing.
    EXPECT_EQ(ini.ReadString("MaximalerNutzlastanteilfindenForm", "Grafik", ""), "1");
    TMaximalerNutzlastanteilfindenForm neu;
    neu.show();
    EXPECT_EQ(neu.DauerEdit->Value(), 300);
    neu.close();
}

TEST_F(IonenauslegungDialoge, ImpulsfinderTabellenUndAbbruch)
{
    {
        TIonImpulsFinder d;
        d.show();
        d.GesamtmasseEdit->SetValue(2000);
        d.TreibstoffStromversorgung->SetValue(800);
        d.StromversrogungEdit->SetValue(100);
        d.WirkungsgradEdit->SetValue(0.65);
        d.StartImpulsEdit->SetValue(10000);
        d.EndImpulsEdit->SetValue(80000);
        d.TankanteilEdit->SetValue(0.1);
        d.DauerEdit->SetValue(300);
        d.GewichtSchub->SetValue(25);
        // Cancelling the range dialog ends the table before anything is written.
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->reject(); });
        EXPECT_FALSE(d.TabelleClick(ImpulsTabelle::Systemmasse));
        EXPECT_EQ(tab().Cell(0, 0), "vorher");
        // The bar chart of a table comes without "Grafik" too.
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->BerechnenClick(); });
        eintrag(d.JvArrowButton1, "abelleberSystemmasse1")->trigger();
        EXPECT_EQ(tab().Cell(0, 0), "Antriebssystem\r[kg]");
        ASSERT_TRUE(d.Aufteilungschart);
        EXPECT_EQ(d.Aufteilungschart->Chart.serien.size(), 5u);
        // No handler is set here because this table opens no range dialog; its rows and columns
        // are derived from the entered values. 17 rows are the header and 16 operating times.
        eintrag(d.JvArrowButton1, "ImpulsTabItem")->trigger();
        EXPECT_EQ(tab().Cell(0, 0), "Impuls");
        EXPECT_EQ(tab().RowCount(), 17);
        // A total mass below the system mass does not refuse the table over
        // the total mass: of its range 250 ... 1000 kg (by 50) the five
        // values from 800 kg on give rows.
        d.GesamtmasseEdit->SetValue(500);
        {
            // Collects the messages shown while it lives, so that the test can demand that there
            // were none.
            MeldungsFaenger faenger;
            BeimNaechstenModalen<anwendung::TTabelleneingabe>(
                [](anwendung::TTabelleneingabe* t) { t->BerechnenClick(); });
            EXPECT_TRUE(d.TabelleClick(ImpulsTabelle::Gesamtmasse));
            EXPECT_EQ(faenger.texte.size(), 0);
        }
        EXPECT_EQ(tab().Cell(0, 0), "Gesamtmasse\r[kg]");
        EXPECT_EQ(tab().RowCount(), 5 + 2);
        d.close();
    }
    // The values live in the section of the original form.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("IonSpezForm1", "TreibstoffStromversorgung", ""), "800");
    EXPECT_EQ(ini.ReadString("IonImpulsFinder", "TreibstoffStromversorgung", ""), "");
}

// "Tabelle über W/kg" asks for its range in whole numbers: the rows run
// through the power densities the range dialog shows. 25 W/kg presets
// 12,5 / 50 / 2,5, shown as 13 / 50 / 3; the rows are 13 + 3 k W/kg for
// k = 0 .. 12 (52 lies beyond the end), and each row's electric power is
// its power-supply mass times that density: kW = kg * W/kg / 1000.
TEST_F(IonenauslegungDialoge, TabelleRechnetMitDenGezeigtenWerten)
{
    // Has to be repeated in every test that uses menu commands, since TearDown empties the
    // registry.
    RegistriereLowthrust();
    QWidget haupt;
    (*menu::MenuBefehl("SpezImpulsfinden1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TIonImpulsFinder>().size(), 1);
    TIonImpulsFinder& d = *OffeneFenster<TIonImpulsFinder>()[0];
    d.GesamtmasseEdit->SetValue(2000);
    d.TreibstoffStromversorgung->SetValue(800);
    d.StromversrogungEdit->SetValue(25);
    d.WirkungsgradEdit->SetValue(0.65);
    d.StartImpulsEdit->SetValue(10000);
    d.EndImpulsEdit->SetValue(80000);
    d.TankanteilEdit->SetValue(0.1);
    d.DauerEdit->SetValue(300);
    d.GewichtSchub->SetValue(25);
    // Filled by the handler while the range dialog is open, which happens inside the trigger call;
    // the texts are compared after it returns.
    QStringList gezeigt;
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
        gezeigt = {t->start->text(), t->ende->text(), t->intervall->text()};
        t->BerechnenClick();
    });
    eintrag(d.JvArrowButton1, "TabStrom")->trigger();
    EXPECT_EQ(gezeigt, QStringList({"13", "50", "3"}));
    EXPECT_EQ(tab().Cell(0, 0), "Leistungsdichte\rW/kg");
    ASSERT_EQ(tab().Cell(9, 0), "Leistung");
    ASSERT_EQ(tab().Cell(3, 0), "Stromversorgung\r[kg]");
    // Reads a number in German notation. The thousands dots must go before the comma becomes a
    // point: "1.234,5" turns into "1234,5" and then 1234.5, whereas the reverse order would also
    // remove the decimal point.
    const auto zahl = [](const std::string& z) {
        return QString::fromStdString(z).remove('.').replace(',', '.').toDouble();
    };
    int zeilen = 0;
    // Stops at the empty last row, so zeilen counts only rows with values. The last one is 13 + 3
    // * 12 = 49 W/kg.
    for (int r = 1; r < tab().RowCount() && !tab().Cell(0, r).empty(); ++r, ++zeilen) {
        const double w = 13 + 3 * (r - 1);
        EXPECT_EQ(zahl(tab().Cell(0, r)), w);
        // Both masses and powers are read back from printed cells, so the tolerance has to absorb
        // their rounding. With the unrounded presets the first row would start at 12,5 and already
        // fail the comparison above.
        EXPECT_NEAR(zahl(tab().Cell(9, r)), zahl(tab().Cell(3, r)) * w / 1000, 0.01) << r;
    }
    EXPECT_EQ(zeilen, 13);
    d.close();
}

// Uses a module of 2500 kg in a probe of 2000 kg: the plain calculation must refuse it, while the
// tables that replace the module mass must accept it.
TEST_F(IonenauslegungDialoge, BetriebsdauerMeldetFehlerAmFeld)
{
    TBetriebszeitBestimmungsForm d;
    d.show();
    d.gesamtgewichtEdit->SetValue(2000);
    d.IonenantriebEdit->SetValue(2500);
    d.StromversrogungEdit->SetValue(120);
    d.WirkungsgradEdit->SetValue(0.6);
    d.StartImpulsEdit->SetValue(5000);
    d.EndImpulsEdit->SetValue(60000);
    d.GewichtSchub->SetValue(30);
    d.Geschwindigkeitsaenderung->SetValue(4000);
    {
        MeldungsFaenger faenger;
        EXPECT_FALSE(d.BerechnenButtonClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("Ionenantriebs")));
    }
    // focusWidget names the field that was given the focus within the dialog, even if the window
    // itself is not the active one.
    EXPECT_EQ(d.focusWidget(), d.IonenantriebEdit);
    EXPECT_EQ(tab().Cell(0, 0), "vorher");
    // The tables that vary the module mass take that entry: the table over
    // it runs 1250 ... 2000 kg (the total), the two-dimensional one sets
    // its own.
    {
        MeldungsFaenger faenger;
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->BerechnenClick(); });
        EXPECT_TRUE(d.TabelleClick(DauerTabelle::Ionenantrieb));
        EXPECT_EQ(tab().Cell(0, 0), "Ionenantrieb\rkg");
        // Half of 2500 kg is the start, the end is capped at the total of 2000 kg and the step is
        // a tenth, 250 kg: 1250, 1500, 1750 and 2000 give four rows, plus header and empty last
        // row.
        EXPECT_EQ(tab().RowCount(), 4 + 2);
        eintrag(d.JvArrowButton1, "abelleberIonenantriebDauer1")->trigger();
        EXPECT_EQ(tab().Cell(0, 0), "dV / Anteil [%]");
        EXPECT_EQ(tab().RowCount(), 17);
        EXPECT_EQ(faenger.texte.size(), 0);
    }
    d.IonenantriebEdit->SetValue(700);
    d.Grafik->setChecked(true);
    ASSERT_TRUE(d.BerechnenButtonClick());
    EXPECT_TRUE(d.erg->text().startsWith(QStringLiteral("Minimale Betriebsdauer ")));
    ASSERT_TRUE(d.Aufteilungschart);
    // One series fewer than in the payload dialog, whose fifth is the payload.
    EXPECT_EQ(d.Aufteilungschart->Chart.serien.size(), 4u);
    eintrag(d.JvArrowButton1, "TabelleMassen")->trigger();
    EXPECT_EQ(tab().Cell(0, 0), "dV / Anteil [%]");
    d.close();
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("IonentriebwerkBetriebsdauer", "IonenantriebEdit", ""), "700");
}

TEST_F(IonenauslegungDialoge, IonendiagrammModusUndModalesChartfenster)
{
    TIonendiagramm d;
    d.show();
    // No mode is preselected in a newly opened dialog.
    EXPECT_EQ(RadioIndex(d.Modus), -1);
    RadioSetzen(d.Modus, 9);
    EXPECT_EQ(d.Startlabel->text(), QStringLiteral("Triebwerkszahl Start:"));
    // This mode takes the engine count from the start and end fields, so the single count field is
    // locked.
    EXPECT_FALSE(d.Triebwerksanzahl->isEnabled());
    // Modes 12 to 14 leave the labels and enable every field.
    RadioSetzen(d.Modus, 13);
    // Holds only because mode 9 was chosen before: mode 13 keeps whatever label it finds.
    EXPECT_EQ(d.Startlabel->text(), QStringLiteral("Triebwerkszahl Start:"));
    EXPECT_TRUE(d.Triebwerksanzahl->isEnabled());

    // The design thrust of 0 is refused at its field.
    RadioSetzen(d.Modus, 10);
    {
        MeldungsFaenger faenger;
        EXPECT_FALSE(d.Button1Click());
        ASSERT_EQ(faenger.texte.size(), 1);
    }
    EXPECT_EQ(d.focusWidget(), d.schub);

    d.schub->SetValue(0.2);
    d.StartTabelle->SetValue(1);
    d.EndTabelle->SetValue(6);
    // Both values are recorded inside the handler, since the chart is emptied on closing and could
    // not be examined after Button1Click.
    bool war_modal = false;
    std::size_t serien = 0;
    BeimNaechstenModalen<Tchartform>([&](Tchartform* f) {
        war_modal = f->isModal() || f->windowModality() == Qt::ApplicationModal;
        serien = f->Chart.serien.size();
        // Button1Click waits for the modal chart window; without this close it would not return.
        f->close();
    });
    ASSERT_TRUE(d.Button1Click());
    EXPECT_TRUE(war_modal);
    EXPECT_EQ(serien, 1u);
    ASSERT_TRUE(Chartform);
    EXPECT_TRUE(Chartform->Chart.serien.empty());  // emptied when it closed
    // The window object survives its closing, so its modality must be back to normal, or a later
    // non-modal use would block the other windows.
    EXPECT_EQ(Chartform->windowModality(), Qt::NonModal);
    EXPECT_EQ(tab().RowCount(), 6);  // header and five engine counts
    EXPECT_EQ(tab().Cell(1, 1), "1");
    d.close();
}

}  // namespace
