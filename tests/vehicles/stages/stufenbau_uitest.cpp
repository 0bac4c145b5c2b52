// The stage-design dialogs: menu commands, rows in the main window's
// result table, messages on their field, charts, restored fields.
#include "charts/bildfenster_window.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/settings_store.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/druckgefoerderte_stufe_dialog.hpp"
#include "vehicles/stages/stufe_strukturfaktor_dialog.hpp"
#include "vehicles/stages/stufenabmessungen_dialog.hpp"
#include "vehicles/stages/stages_menu_qt.hpp"
#include "vehicles/stages/stufenkonstruktion_dialog.hpp"
#include "vehicles/stages/tankberechnung_dialog.hpp"
#include "vehicles/stages/wiederverwendung_dialog.hpp"

#include "vehicles/tabellen_zelle.hpp"
#include "common/offene_fenster.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// The value cell of the first row labelled `text` in the main window's table.
std::string zelle(const std::string& text, int spalte = 1) { return ::zelle(erg::ErgTab(), text, spalte); }

// Asks for the open chart windows anew on each call, so a test can count them before and after a
// run or a close.
QList<Tshowimageform*> bildfenster() { return OffeneFenster<Tshowimageform>(); }

// Closes every message box of a test, so none can block it.
MeldungsFaenger* g_faenger = nullptr;

// `klick` refuses the input: exactly one message box with `text`, the focus
// on `feld` afterwards.
void erwarte_meldung(QWidget* dialog, const std::function<bool()>& klick, const char* text, QWidget* feld)
{
    // Forgets the boxes of earlier steps, so the comparison below covers this click alone.
    g_faenger->texte.clear();
    // Qt gives keyboard focus within the active window, so the dialog is made active before the
    // click moves the focus to the refused field.
    QApplication::setActiveWindow(dialog);
    // The handlers return whether they computed; a refusal has to come back as false as well as
    // show its box.
    EXPECT_FALSE(klick());
    // Comparing the whole list fails on a missing box and on a second one, not just on a different
    // text.
    EXPECT_EQ(g_faenger->texte, QStringList{QString::fromUtf8(text)});
    EXPECT_EQ(dialog->focusWidget(), feld);
}

// Chooses a list entry as a user does (the list's "activated" signal).
void waehlen(QComboBox* c, int zeile)
{
    c->setCurrentIndex(zeile);
    // setCurrentIndex does not send "activated" by itself. The signal has to be sent here, because
    // a test that only set the index would not see the dialog fill its dependent fields.
    emit c->activated(zeile);
}

// Separates the tests from each other: the settings file, the result table, the menu registry and
// the open windows are shared by the whole process and are reset around each test.
struct Stufenbau : ::testing::Test {
    MeldungsFaenger faenger;
    void SetUp() override
    {
        // Points to the fixture's own member without owning it; erwarte_meldung reads the caught
        // texts through it.
        g_faenger = &faenger;
        // Every test starts from the dialogs' start values.
        std::remove(IniDateiPfad().c_str());
        // The backup goes too, so that no field values of an earlier test remain on disk. The
        // result is ignored because a missing file is the normal case.
        std::remove(BackupPfad(IniDateiPfad()).c_str());
        // zelle() searches this shared table by label, so a row left by an earlier test could be
        // taken for a new result.
        erg::ClearGrid(erg::ErgTab());
    }
    void TearDown() override
    {
        // Charts left open would be counted by bildfenster() in the next test.
        BildfensterAlleFreigeben();
        menu::MenuRegistryLeeren();
        g_faenger = nullptr;
        // Removes dialogs opened through a menu command when a failed ASSERT ended the test before
        // they were closed. Dialogs declared in a test body are already destroyed by now.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TRechnerDialog*>(w))
                delete w;
    }
};

// Checks that each menu id creates its dialog with the right object name and title, and that the
// dialog deletes itself on closing.
TEST_F(Stufenbau, MenuBefehleOeffnenIhreDialoge)
{
    RegistriereStages();
    const struct {
        const char* id;
        const char* name;  // object name: the settings section
        const char* titel;
    } befehle[] = {
        {"Stufenkonstruktion1Click", "Stufenkonstruktionsform", "Stufenkonstruktion"},
        {"Stufeanhandvonstrukturfaktorberechnen1Click", "StruktuffaktorStufenForm",
         "Stufenmasse über Strukturfaktor berechnen"},
        {"pressurefed_stageClick", "DruckgefoerderteStufeForm", "Druckgefoerderte Stufe"},
        {"ankberechnungen1Click", "Tanks", "Stufenabmessungen"},
        {"Stufenabmessungen1Click", "Stufenabmessungen", "Stufenabmessungen"},
        {"Wiederverwendung1Click", "WiederverwendungKostenRechnungForm", "Einsparungen durch Wiederverwendung"},
    };
    for (const auto& b : befehle) {
        const menu::Fabrik* f = menu::MenuBefehl(b.id);
        // Has to end the test, because the next line calls through the pointer.
        ASSERT_NE(f, nullptr) << b.id;
        (*f)(nullptr);
        // The search goes by object name, since two of the commands open dialogs with the same
        // title "Stufenabmessungen". isVisible() keeps out a dialog that is closed but not yet
        // deleted.
        bool gefunden = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<TRechnerDialog*>(w);
                r && r->isVisible() && r->objectName() == QString::fromLatin1(b.name)) {
                gefunden = true;
                EXPECT_EQ(r->windowTitle(), QString::fromUtf8(b.titel));
                // The command is called without a parent, so closing is what frees the dialog.
                EXPECT_TRUE(r->testAttribute(Qt::WA_DeleteOnClose)) << b.id;
                r->close();
            }
        EXPECT_TRUE(gefunden) << b.id;
        QApplication::processEvents();
    }
}

TEST_F(Stufenbau, StufenkonstruktionZeilen)
{
    Tstufenkonstruktionsform d;
    d.show();
    d.treibstoff->SetValue(10000);
    d.schub->SetValue(100);
    // A last stage carries no section between tanks, so its row is left out and zelle() answers
    // "<fehlt>" below.
    d.Letztestufe->setChecked(true);
    // Goes through the button itself and so also checks its connection; the refusal further down
    // calls the handler directly, because it needs the return value.
    d.calcbut->click();
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Stufenkonstruktion");
    EXPECT_EQ(zelle("Letzte Stufe:"), "Ja");
    EXPECT_EQ(zelle("Gewicht Triebwerk"), "130,00");  // 1.3 * 100 kN
    EXPECT_EQ(zelle("Gewicht Zwischentanksektion"), "<fehlt>");

    d.schub->SetValue(-1);
    erwarte_meldung(&d, [&] { return d.calcbutClick(); }, "Der Schub des Triebwerks darf nicht negativ sein.", d.schub);
    d.close();
}

// Covers the one refusal that this dialog shows in its label instead of a box, then a successful
// run, the rounding of the display and the restored field.
TEST_F(Stufenbau, StrukturfaktorMeldungUnterDenFeldern)
{
    TStruktuffaktorStufenForm d;
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.Voll->Value(), 10000);
    EXPECT_TRUE(d.Struktur->text().isEmpty());
    // Too small on purpose: 4000 and 3000 give R = e^1.333 = 3.79, and the structure factor has to
    // be above that.
    d.Struktur->SetValue(3);
    d.zielv->SetValue(4000);
    d.spez->SetValue(3000);
    d.Zielmasse->SetValue(50000);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    EXPECT_FALSE(d.Button2Click());
    // Lets pending events run first, so that a box opened with a delay would also be caught before
    // the list is checked.
    QApplication::processEvents();
    EXPECT_TRUE(faenger.texte.isEmpty());  // shown under the fields, not in a box
    EXPECT_EQ(d.Ergebnis->text(),
              QStringLiteral("Zielgeschwindigkeit zu hoch!\nStrukturfaktor muss mindestens 3,79 betragen"));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_EQ(d.focusWidget(), d.Struktur);
    d.Struktur->SetValue(10);
    ASSERT_TRUE(d.Button2Click());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Stufenmasse berechnen");
    EXPECT_TRUE(d.Ergebnis->text().startsWith(QStringLiteral("Voll: "))) << d.Ergebnis->text().toStdString();
    // E = (R - 1) 10000 / (10 - R) = 4501.3 kg (within the iteration's 1 kg)
    EXPECT_TRUE(d.Ergebnis->text().contains(QStringLiteral("Leer 4.50"))) << d.Ergebnis->text().toStdString();

    // The structure factor shows two decimals and keeps its value whole.
    EXPECT_EQ(d.Struktur->text(), QStringLiteral("10,00"));
    d.Struktur->SetValue(10.126);
    EXPECT_EQ(d.Struktur->text(), QStringLiteral("10,13"));
    // A value read back from the displayed text would be 10.13, so this shows that the field keeps
    // the number apart from its text.
    EXPECT_EQ(d.Struktur->Value(), 10.126);

    // A refused click leaves no summary of the earlier run beside it.
    d.spez->SetValue(0);
    erwarte_meldung(&d, [&] { return d.Button2Click(); }, "Der spezifische Impuls muss größer als 0 sein.", d.spez);
    EXPECT_TRUE(d.Ergebnis->text().isEmpty());
    d.close();

    // close() stored the fields and a new dialog loads them. Only the displayed text is compared
    // here, not the unrounded value.
    TStruktuffaktorStufenForm wieder;
    wieder.show();
    EXPECT_EQ(wieder.Struktur->text(), QStringLiteral("10,13"));
    wieder.close();
}

TEST_F(Stufenbau, DruckgefoerderteStufeVerlangtAuswahl)
{
    TDruckgefoerderteStufeForm d;
    d.show();
    erwarte_meldung(&d, [&] { return d.BerechnenClick(); }, "Bitte Treibstoff und Oxydator wählen!", d.oxydator);
    d.oxydator->setCurrentIndex(0);    // LOX
    d.treibstoff->setCurrentIndex(1);  // RP-1
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(zelle("Gesamtmasse:"), "29.962,1");
    // Spherical tanks have no cylinder length, so the row appears only after Zylindertank is
    // chosen.
    EXPECT_EQ(zelle("Länge Oxydatortank:"), "<fehlt>");
    d.Zylindertank->setChecked(true);
    d.Berechnen->click();
    // Column 2 holds the unit; reading it proves that the row exists without fixing the length
    // itself.
    EXPECT_EQ(zelle("Länge Oxydatortank:", 2), "cm");

    // The upper bound is exclusive, so exactly 200 bar is already refused.
    d.brennkammerdruck->SetValue(200);
    erwarte_meldung(&d, [&] { return d.BerechnenClick(); },
                    "Der Tankdruck muss größer als 0 und kleiner als 200 bar sein!", d.brennkammerdruck);
    d.close();

    // Lists, radio group and fields come back.
    TDruckgefoerderteStufeForm wieder;
    wieder.show();
    EXPECT_EQ(wieder.oxydator->currentIndex(), 0);
    EXPECT_EQ(wieder.treibstoff->currentIndex(), 1);
    EXPECT_TRUE(wieder.Zylindertank->isChecked());
    // The refused value comes back too: closing stores what the fields hold, not the input of the
    // last successful run.
    EXPECT_EQ(wieder.brennkammerdruck->Value(), 200);
    wieder.close();
}

TEST_F(Stufenbau, TankdialogAuswahlUndKugeltank)
{
    TTankForm d;
    d.show();
    ASSERT_TRUE(d.CalcButtonClick());
    EXPECT_EQ(zelle("Masse Tank:"), "57,914");  // defaults: LOX in stainless steel
    EXPECT_EQ(zelle("Masse Treibstoff:"), "2.931,1");

    // Choosing fills density and strength; the user may then edit them.
    waehlen(d.WerkstoffCombo, 7);  // Titan
    EXPECT_EQ(d.Zugfestigkeit->Value(), 800);
    waehlen(d.Treibstoff, 6);  // LH2
    EXPECT_EQ(d.Dichte->Value(), 0.068);
    d.KugeltankCheckBox->setChecked(true);
    EXPECT_FALSE(d.Laenge->isEnabled());
    EXPECT_FALSE(d.Tankabschluss->isEnabled());
    // Text that is no number would make a cylinder calculation fail; the run below succeeds
    // because the length is skipped for a sphere.
    d.Laenge->setText(QStringLiteral("kein Wert"));  // not read for a sphere
    ASSERT_TRUE(d.CalcButtonClick());
    EXPECT_EQ(zelle("Tankmaterial:"), "Titan");
    EXPECT_EQ(zelle("Kugeltank:"), "ja");
    EXPECT_EQ(zelle("Gesamtlänge:"), "<fehlt>");
    d.Laenge->SetValue(3000);
    // Differs from the 0.068 that the list fills in for LH2, so the reopened dialog can show
    // whether the stored value or the list's value won.
    d.Dichte->SetValue(0.07);
    d.close();

    // Restoring the lists does not overwrite the edited density.
    TTankForm wieder;
    wieder.show();
    EXPECT_EQ(wieder.WerkstoffCombo->currentIndex(), 7);
    EXPECT_EQ(wieder.Treibstoff->currentIndex(), 6);
    EXPECT_EQ(wieder.Dichte->Value(), 0.07);
    EXPECT_TRUE(wieder.KugeltankCheckBox->isChecked());
    // The disabled state is not typed in by anyone here; it has to follow from the restored check
    // box.
    EXPECT_FALSE(wieder.Laenge->isEnabled());
    wieder.close();
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("Tanks", "Dichte", ""), "0,07");

    // This dialog starts with the sphere still ticked from the settings, so the diameter check is
    // exercised for a spherical tank.
    TTankForm n;
    n.show();
    n.Durchmesser->SetValue(0);
    erwarte_meldung(&n, [&] { return n.CalcButtonClick(); }, "Der Durchmesser muss größer als 0 sein.", n.Durchmesser);
    n.close();
}

TEST_F(Stufenbau, StufenabmessungenZweiGrafiken)
{
    TStufenabmessungenForm d;
    d.show();
    EXPECT_EQ(d.TreibstoffCombo->currentText(), QStringLiteral("LH2"));
    EXPECT_EQ(d.StepEdit->text(), QStringLiteral("0,100"));
    EXPECT_EQ(d.StepEdit->Value(), 0.1);
    erwarte_meldung(&d, [&] { return d.CalcButtonClick(); }, "Bitte einen Werkstoff wählen!", d.WerkstoffCombo);
    waehlen(d.WerkstoffCombo, 4);  // Al-2195, 600 N/mm²
    EXPECT_EQ(d.ZugfestigkeitEdit->Value(), 600);
    ASSERT_TRUE(d.CalcButtonClick());
    EXPECT_EQ(zelle("Treibstoff:"), "LH2");
    EXPECT_EQ(zelle("Material:"), "Al-2195");
    const QList<Tshowimageform*> fenster = bildfenster();
    ASSERT_EQ(fenster.size(), 2);
    QStringList titel;
    for (Tshowimageform* f : fenster)
        titel << QString::fromStdString(f->Grafik().titel);
    // Sorted because the order in which the open windows are listed is not part of what is tested.
    titel.sort();
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Gewicht Tanks"), QStringLiteral("Oberfläche Tanks")}));
    // A second run replaces both charts.
    ASSERT_TRUE(d.CalcButtonClick());
    // Still two and not four: the charts of the first run must not pile up.
    EXPECT_EQ(bildfenster().size(), 2);

    // With a step of 0 the range would never reach its end, so the dialog must refuse it before
    // computing.
    d.StepEdit->SetValue(0);
    erwarte_meldung(&d, [&] { return d.CalcButtonClick(); }, "Die Schrittweite muss größer als 0 sein!", d.StepEdit);
    d.close();
}

TEST_F(Stufenbau, WiederverwendungsgrafikSchliesstMitDemDialog)
{
    // The dialog is opened through its menu command because it must live on the heap and delete
    // itself; a local object could not be closed that way.
    RegistriereStages();
    (*menu::MenuBefehl("Wiederverwendung1Click"))(nullptr);
    TWiederverwendungKostenRechnungForm* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<TWiederverwendungKostenRechnungForm*>(w))
            d = r;
    ASSERT_NE(d, nullptr);
    d->GrafikCheckBox->setChecked(true);
    ASSERT_TRUE(d->BerechnenButtonClick());
    ASSERT_EQ(bildfenster().size(), 1);
    // QPointer turns null when its window is destroyed, which a plain pointer could not show.
    QPointer<Tshowimageform> grafik = bildfenster()[0];
    d->close();
    // close() only schedules the deletion. No event loop runs in the test, so the deferred delete
    // events are delivered explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(grafik.isNull());
}

TEST_F(Stufenbau, WiederverwendungTabelleUndGrafik)
{
    TWiederverwendungKostenRechnungForm d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(d.BerechnenButtonClick());
    // Column 10 is the one for 1000 launches; the value checked next is read from the same column.
    EXPECT_EQ(erg::ErgTab().Cell(10, 0), "1000 Starts");
    EXPECT_EQ(zelle("Wiederverwendung: 10", 10), "14,02");
    // Without the check box the run fills the table only; the chart has to be requested.
    EXPECT_TRUE(bildfenster().isEmpty());

    d.GrafikCheckBox->setChecked(true);
    ASSERT_TRUE(d.BerechnenButtonClick());
    ASSERT_EQ(bildfenster().size(), 1);
    EXPECT_EQ(bildfenster()[0]->Grafik().titel, "Wiederverwendung");
    EXPECT_EQ(bildfenster()[0]->Grafik().serien.size(), 4u);

    d.AnzahkStartsEdit->SetValue(0);
    erwarte_meldung(&d, [&] { return d.BerechnenButtonClick(); },
                    "Bitte für „Anzahl der Starts“ eine ganze Zahl von 1 bis 100000 eingeben!", d.AnzahkStartsEdit);
    d.close();
}

}  // namespace
