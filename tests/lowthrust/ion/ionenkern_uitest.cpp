// The engine dialog and the module dialog of the ion drive: what a list
// click, the derivation buttons, OK and the menus put into the fields and
// the program-wide records, the refusals, the engine file and the settings
// sections.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "platform/ini_datei.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/settings_store.hpp"

namespace {

// Besides the common fixture: empty engine and module records, the file
// choices restored.
struct IonenkernDialoge : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        Ionentriebwerk = {};
        Ionentriebwerksmodul = {};
        oeffnen_ = DateiOeffnenWaehlen;
        speichern_ = DateiSpeichernWaehlen;
    }
    void TearDown() override
    {
        DateiOeffnenWaehlen = oeffnen_;
        DateiSpeichernWaehlen = speichern_;
        Ionentriebwerk = {};
        Ionentriebwerksmodul = {};
        RechnerDialogTest::TearDown();
    }
    // The user picks entry i of the engine list.
    static void waehle(TIonentriebwerksSelectForm& d, int i)
    {
        d.Liste->setCurrentIndex(i);
        emit d.Liste->activated(i);
    }

    std::function<QString(QWidget*, const QString&)> oeffnen_;
    std::function<QString(QWidget*, const QString&, const QString&)> speichern_;
};

TEST_F(IonenkernDialoge, TriebwerkAusDerListeAbleitenUndUebernehmen)
{
    {
        TIonentriebwerksSelectForm d;
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ionentriebwerksauswahl"));
        EXPECT_EQ(d.Liste->count(), 20);
        EXPECT_EQ(d.Liste->currentIndex(), -1);
        EXPECT_EQ(d.Schub->text(), QStringLiteral("0,0000"));  // no design values

        // "Rit 10 evo": the fields as the dialog shows them, and the engine
        // taken over at once.
        waehle(d, 0);
        EXPECT_EQ(d.Schub->text(), QStringLiteral("15,0000"));
        EXPECT_EQ(d.Treibstoffbedarf->text(), QStringLiteral("0,445"));
        EXPECT_EQ(d.Strombedarf->text(), QStringLiteral("459"));
        EXPECT_EQ(d.spezimpulsval->text(), QStringLiteral("33707,87"));
        EXPECT_EQ(d.effizienzval->text(), QStringLiteral("55,08"));
        EXPECT_EQ(d.Triebwrksgewicht->text(), QStringLiteral("1,80"));
        EXPECT_DOUBLE_EQ(Ionentriebwerk.SchubTriebwerk, 0.015);
        EXPECT_DOUBLE_EQ(Ionentriebwerk.Treibstoffverbrauchtriebwerk, 4.45e-7);
        EXPECT_EQ(Ionentriebwerk.StromTriebwerk, 459);
        EXPECT_EQ(Ionentriebwerk.Name, "Rit 10 evo");
        EXPECT_EQ(TIniDatei(IniDateiPfad()).ReadFloat("Ionentriebwerksauswahl", "Schub", 0), 15);

        // Half the efficiency halves the thrust the button derives; the
        // engine changes only with OK.
        d.effizienzval->SetValue(27.54);
        d.Schubbutton->click();
        EXPECT_NEAR(d.Schub->Value(), 7.5, 0.01);
        d.Strombedarf->SetValue(1);
        d.Strombutton->click();
        EXPECT_NEAR(d.Strombedarf->Value(), 459, 0.5);
        EXPECT_DOUBLE_EQ(Ionentriebwerk.SchubTriebwerk, 0.015);

        // A divisor of 0: the message, and the field stays.
        {
            MeldungsFaenger m;
            d.spezimpulsval->SetValue(0);
            EXPECT_FALSE(d.Ableiten(Ableitung::Treibstoff));
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_EQ(m.texte[0], QStringLiteral("Der spezifische Impuls darf für diese Berechnung nicht 0 sein."));
            EXPECT_EQ(d.Treibstoffbedarf->text(), QStringLiteral("0,445"));
        }
        // From the halved thrust (7,5 mN) and the flow of 0,445 mg/s.
        d.Impulsbutton->click();
        EXPECT_NEAR(d.spezimpulsval->Value(), 7.5 / 0.445 * 1000, 2);

        d.OkButton->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_NEAR(Ionentriebwerk.SchubTriebwerk, 0.0075, 1e-5);
    }

    // A new dialog takes the kept fields over into the engine at once.
    Ionentriebwerk = {};
    TIonentriebwerksSelectForm d;
    EXPECT_NEAR(Ionentriebwerk.SchubTriebwerk, 0.0075, 1e-5);
    EXPECT_EQ(Ionentriebwerk.Name, "Rit 10 evo");
    EXPECT_EQ(d.Liste->currentIndex(), 0);

    // Cancel leaves the engine; OK without a chosen entry names it "".
    d.show();
    d.Schub->SetValue(99);
    d.CancelButton->click();
    EXPECT_NEAR(Ionentriebwerk.SchubTriebwerk, 0.0075, 1e-5);
    d.show();
    d.Liste->setCurrentIndex(-1);
    d.OkButton->click();
    EXPECT_EQ(Ionentriebwerk.Name, "");
    EXPECT_EQ(Ionentriebwerk.SchubTriebwerk, 0.099);
}

TEST_F(IonenkernDialoge, TriebwerksdatenSpeichernUndLaden)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Triebwerk.ini"));
    const QString leer = ordner.filePath(QStringLiteral("Leer.ini"));
    {
        // A sound values file of another dialog.
        TIniDatei ini(leer.toStdString());
        ini.WriteString("Anderes", kSektionVorhanden, "1");
        MarkerSetzen(ini);
        ASSERT_TRUE(ini.UpdateFile().ok);
    }
    DateiSpeichernWaehlen = [&](QWidget*, const QString& filter, const QString&) {
        EXPECT_TRUE(filter.isEmpty());  // no file-type filter
        return datei;
    };
    QString zu_laden = datei;
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return zu_laden; };

    TIonentriebwerksSelectForm d;
    d.show();
    waehle(d, 5);  // NSTAR
    d.SpeichernButton->click();
    EXPECT_EQ(TIniDatei(datei.toStdString()).ReadFloat("Triebwerksdaten", "Schub", 0), 92.7);

    waehle(d, 0);
    d.LadenButton->click();
    EXPECT_EQ(d.Schub->text(), QStringLiteral("92,7000"));
    EXPECT_EQ(d.Liste->currentText(), QStringLiteral("NSTAR"));
    EXPECT_EQ(Ionentriebwerk.Name, "Rit 10 evo");  // until OK or a list click

    // A file without the section leaves the fields.
    zu_laden = leer;
    d.Schub->SetValue(1);
    d.LadenButton->click();
    EXPECT_EQ(d.Schub->text(), QStringLiteral("1,0000"));
    // A cancelled choice changes nothing.
    zu_laden.clear();
    d.LadenButton->click();
    EXPECT_EQ(d.Schub->text(), QStringLiteral("1,0000"));
    d.close();
}

TEST_F(IonenkernDialoge, ModulBudget)
{
    Ionentriebwerk = TriebwerkAusFeldern(FelderAusTabelle(5), "NSTAR");
    {
        TIonenantriebaufteilungForm d;
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("IonenantriebaufteilungForm"));
        EXPECT_EQ(d.GewichtStromversorgung->text(), QStringLiteral("133,4"));
        EXPECT_EQ(d.Anzahl->text(), QStringLiteral("3"));
        EXPECT_EQ(d.VAenderung->text(), QStringLiteral("10000,00"));
        EXPECT_EQ(d.Tankanteil->text(), QStringLiteral("0,17"));
        EXPECT_EQ(d.AbnahmeJahr->text(), QStringLiteral("1,00"));
        // Creating the dialog fills the module.
        EXPECT_EQ(Ionentriebwerksmodul.Startgewicht, 2000);
        EXPECT_NEAR(Ionentriebwerksmodul.Schub, 3 * 0.0927, 1e-12);
        EXPECT_TRUE(Ionentriebwerksmodul.SolareStromversorgung);

        // The start mass for power and payload (1718.0 kg, worked by hand in
        // the budget's test); the rest of the result waits in the record.
        d.StartgewichtBerechnen->trigger();
        EXPECT_NEAR(d.Startgewicht->Value(), 1718.0, 0.05);
        EXPECT_EQ(d.Anzahl->text(), QStringLiteral("3"));
        d.AktuelleWerte->trigger();
        EXPECT_EQ(d.Anzahl->text(), QStringLiteral("11"));
        EXPECT_EQ(d.Treibstoff->text(), QStringLiteral("477,7"));
        EXPECT_EQ(d.Startgewicht->text(), QStringLiteral("2000"));

        // Single values: the supply's mass from its power; a power density
        // of 0 says so and changes nothing.
        d.Einzelwerte[0]->trigger();
        EXPECT_EQ(d.GewichtStromversorgung->text(), QStringLiteral("133,3"));
        {
            MeldungsFaenger m;
            d.WattProKg->SetValue(0);
            d.GewichtStromversorgung->SetValue(5);
            d.Einzelwerte[0]->trigger();
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_TRUE(m.texte[0].contains(QStringLiteral("Solarzellen W/kg")));
            EXPECT_EQ(d.GewichtStromversorgung->text(), QStringLiteral("5,0"));

            // An iteration that cannot settle has no solution.
            d.WattProKg->SetValue(150);
            d.Tankanteil->SetValue(3);
            d.StartgewichtBerechnen->trigger();
            ASSERT_EQ(m.texte.size(), 2);
            EXPECT_TRUE(m.texte[1].startsWith(QStringLiteral("Es gibt keine Lösung")));
            EXPECT_EQ(d.Startgewicht->text(), QStringLiteral("2000"));
        }
        d.Tankanteil->SetValue(0.17);

        // A constant supply can use its whole power.
        d.Stromversorgung->SetValue(25000);
        d.Powerkonstant->click();
        EXPECT_EQ(d.Maxwatt->Value(), 25000);
        d.Powerkonstant->click();
        EXPECT_EQ(d.Maxwatt->Value(), 25000);

        // "Rücksetzen auf Start" and "&Ok".
        d.Resttreibstoff->SetValue(10);
        d.Ruecksetzen->trigger();
        EXPECT_EQ(d.Resttreibstoff->Value(), d.Treibstoff->Value());
        d.Nutzlast->SetValue(650);
        d.Button1->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Ionentriebwerksmodul.MinGewicht, 650);
        EXPECT_EQ(Ionentriebwerksmodul.Stromversorgung, 25000);
    }
    const TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadFloat("IonentriebwerkMasseEinstellungen", "Nutzlast", 0), 650);
    Ionentriebwerksmodul = {};
    TIonenantriebaufteilungForm d;
    EXPECT_EQ(Ionentriebwerksmodul.MinGewicht, 650);
}

TEST_F(IonenkernDialoge, BeideMittigUeberDemBesitzer)
{
    // Without a stored position each dialog opens centred on the window it
    // belongs to (not beside it, as the calculators of the menu do).
    QWidget besitzer;
    besitzer.setGeometry(100, 100, 600, 400);
    besitzer.show();
    const std::function<TRechnerDialog*(QWidget*)> dialoge[] = {
        [](QWidget* p) { return new TIonentriebwerksSelectForm(p); },
        [](QWidget* p) { return new TIonenantriebaufteilungForm(p); },
    };
    for (const auto& neu : dialoge) {
        std::unique_ptr<TRechnerDialog> d(neu(&besitzer));
        d->show();
        const QPoint abstand = d->frameGeometry().center() - besitzer.frameGeometry().center();
        EXPECT_LE(abstand.manhattanLength(), 2) << d->objectName().toStdString() << ": " << abstand.x() << ","
                                                << abstand.y();
        d->close();
    }
}

}  // namespace
