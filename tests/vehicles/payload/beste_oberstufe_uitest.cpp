// The best upper stage and the payload diagrams from the menu: the vehicle
// choice, the form "Beste Stufe berechnen" with its checks and settings,
// the rows and plot windows, cancelling.
#include "vehicles/payload/beste_oberstufe_dialog.hpp"
#include "vehicles/payload/payload_menu_qt.hpp"
#include "vehicles/zwei_zorbeln_dialoge.hpp"

#include "charts/bildfenster_window.hpp"
#include "common/offene_fenster.hpp"
#include "platform/ini_datei.hpp"
#include "shell/meldung_faenger.hpp"
#include "common/modal_faenger.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the menu commands by their id and answers the modal dialogs they open. Since a modal dialog
// blocks the command, a test first queues one handler per expected dialog, in zorbeln_ankreuzen or
// with BeimNaechstenModalen, and calls befehl last. The outcome is then read from the result table
// tab() and from the open plot windows. Those windows outlast the command, so TearDown and the
// chart loop release them to keep later window counts right.
struct BesteOberstufeUi : ZweiZorbelnDialoge {
    void TearDown() override
    {
        BildfensterAlleFreigeben();
        ZweiZorbelnDialoge::TearDown();
    }
    // Ticks the vehicles of these rows in the vehicle choice that opens next
    // (none: "&Ok" with nothing ticked; -1: cancelled).
    static void zorbeln_ankreuzen(std::vector<int> zeilen)
    {
        // The handler runs after this helper has returned, when befehl opens the dialog, so the
        // rows are captured by value.
        BeimNaechstenModalen<anwendung::TAuswahlformular>([zeilen](anwendung::TAuswahlformular* d) {
            // -1 means cancel only as the sole entry. Mixed with real rows it would reach
            // item(-1), which is null.
            if (zeilen == std::vector<int>{-1}) {
                d->reject();
                return;
            }
            for (int z : zeilen)
                d->liste->item(z)->setCheckState(Qt::Checked);
            d->accept();
        });
    }
    static void befehl(const char* id)
    {
        // A parent for the command that lives just for this call. The plot windows the tests look
        // up afterwards must therefore not be its children.
        QWidget haupt;
        (*menu::MenuBefehl(id))(&haupt);
    }
};

TEST_F(BesteOberstufeUi, BeiFalschemTeilerBleibtDasFormularOffen)
{
    // Shown with show() instead of exec(), so the test keeps control and can read the return value
    // of BerechnenClick directly.
    TBesteStufeForm d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Beste Stufe berechnen"));
    EXPECT_EQ(d.Teiler->text(), QStringLiteral("9,40"));
    EXPECT_EQ(d.ChangeLastStage->text(), QStringLiteral("Oberstufe ersetzen, nicht anfügen"));
    MeldungsFaenger faenger;
    // Exactly 1 is the boundary: the divisor has to be greater than 1, so 1 itself must be
    // refused.
    d.Teiler->SetValue(1);
    EXPECT_FALSE(d.BerechnenClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].startsWith(QStringLiteral("Der Vollmasse-Teiler muss größer als 1 sein")));
    // After a refusal the focus sits in the offending field and the form stays open for a
    // correction.
    EXPECT_EQ(d.focusWidget(), d.Teiler);
    EXPECT_TRUE(d.isVisible());

    // Accepted values are kept in the section "Oberstufefinden".
    d.Teiler->SetValue(8.5);
    d.ChangeLastStage->setChecked(true);
    EXPECT_TRUE(d.BerechnenClick());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Eingabe().Teiler, 8.5);
    EXPECT_TRUE(d.Eingabe().ChangeLastStage);
    // The divisor is stored as text with a decimal comma, hence the string comparison with "8,5".
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("Oberstufefinden", "Teiler", ""), "8,5");
    // A fresh form must start with the accepted 8.5 and the ticked box, not with the 9,40 seen at
    // the beginning.
    TBesteStufeForm wieder;
    wieder.show();
    EXPECT_EQ(wieder.Teiler->Value(), 8.5);
    EXPECT_TRUE(wieder.ChangeLastStage->isChecked());
    wieder.close();
}

TEST_F(BesteOberstufeUi, ErsteAngekreuzteZorbelMitDiagramm)
{
    RegistrierePayload();
    // The rows are ticked in reverse, so a choice by order of ticking would give Beta instead of
    // Alpha.
    zorbeln_ankreuzen({1, 0});
    BeimNaechstenModalen<TBesteStufeForm>([](TBesteStufeForm* d) {
        // Set explicitly, because the form remembers the last accepted state. Unticked means the
        // new stage is appended, not put in place of the top one.
        d->ChangeLastStage->setChecked(false);
        d->Ende->SetValue(20000);
        d->Berechnen->click();
    });
    befehl("BesteOberstufefinden1Click");
    // Alpha, the first ticked in list order, with a third stage appended:
    // lift-off mass 100000 + 20000 + 10000 kg + payload + 500 kg fairing.
    EXPECT_EQ(tab().Cell(1, 1), "10.000 kg");
    EXPECT_EQ(tab().RowCount(), 1 + 11 + 1);
    const auto fenster = OffeneFenster<Tshowimageform>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster[0]->Grafik().titel, "Beste Oberstufe: Alpha");
    // One curve although two vehicles were ticked: the command computes just the first.
    EXPECT_EQ(fenster[0]->Grafik().serien.size(), 1u);
}

TEST_F(BesteOberstufeUi, AbbrechenOderNichtsAngekreuztGibtNichts)
{
    RegistrierePayload();
    // A marker in the table. It must still stand after all four commands below, which shows that
    // none of them wrote a result.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    // Accepting with nothing ticked has to end the command before the stage form, for which no
    // handler is queued here.
    zorbeln_ankreuzen({});
    befehl("BesteOberstufefinden1Click");
    zorbeln_ankreuzen({-1});
    befehl("NutzlastberGeschwindigkeit1Click");
    zorbeln_ankreuzen({0});
    BeimNaechstenModalen<TBesteStufeForm>([](TBesteStufeForm* d) { d->reject(); });
    befehl("BesteOberstufefinden1Click");
    zorbeln_ankreuzen({0});
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* d) { d->reject(); });
    befehl("NutzlastberOrbithhe1Click");
    EXPECT_EQ(tab().Cell(0, 0), "vorher");
    EXPECT_TRUE(OffeneFenster<Tshowimageform>().isEmpty());
}

TEST_F(BesteOberstufeUi, NutzlastUeberGeschwindigkeitUndHoehe)
{
    RegistrierePayload();
    const struct {
        const char* id;
        const char* label;
        double start, ende, schritt;
        const char* titel;
    } faelle[] = {
        {"NutzlastberGeschwindigkeit1Click", "Startgeschwindigkeit", 8000, 11000, 500, "Nutzlast über Geschwindigkeit"},
        {"NutzlastberOrbithhe1Click", "Starthöhe", 200, 2000, 300, "Nutzlast über Orbithöhe"},
    };
    for (const auto& f : faelle) {
        // Each chart in the only plot window: the order of several is not
        // defined.
        BildfensterAlleFreigeben();
        zorbeln_ankreuzen({0, 1});
        // f may be captured by reference because befehl runs the handler within the same pass of
        // the loop.
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([&f](anwendung::TTabelleneingabe* d) {
            EXPECT_EQ(d->Label1->text(), QString::fromUtf8(f.label));
            d->start->SetValue(f.start);
            d->ende->SetValue(f.ende);
            d->intervall->SetValue(f.schritt);
            d->BerechnenClick();
        });
        befehl(f.id);
        const auto fenster = OffeneFenster<Tshowimageform>();
        // Stops the test here if there is no window, as the next line reads fenster[0].
        ASSERT_EQ(fenster.size(), 1) << f.id;
        const XYGrafik& g = fenster[0]->Grafik();
        EXPECT_EQ(g.titel, f.titel);
        // One curve per ticked vehicle, with the legends in list order.
        ASSERT_EQ(g.legenden.size(), 2u);
        EXPECT_EQ(g.legenden[0], "Alpha");
        EXPECT_EQ(g.legenden[1], "Beta");
        EXPECT_TRUE(g.legende_unten);
    }
}

}  // namespace
