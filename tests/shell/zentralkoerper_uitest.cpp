/*
 * Drives the central-body dialog through its widgets and checks which Zentralkoerper variables a
 * selection changes at once and which wait for Ok. The link between one dialog and the next is the
 * settings file: Ok stores the choice, and a newly built dialog reads it back and applies it to
 * the variables. Both tests therefore delete that file before building their first dialog.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "core/sincos_hoehe.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/settings_store.hpp"
#include "shell/zahlen_edit_widget.hpp"
#include "shell/zentralkoerper_dialog.hpp"

TEST(ZentralkoerperDialog, OkSpeichertUndNeuerDialogStelltWiederHer)
{
    std::filesystem::remove(IniDateiPfad());
    ZentralkoerperZuruecksetzen();
    {
        THimmelskoerperEingabeForm d;
        EXPECT_EQ(d.windowTitle(), "Eingabe Himmelskörper");
        EXPECT_EQ(d.Planeten->currentText(), "Erde");
        EXPECT_EQ(d.MondBezeichnungen->currentIndex(), -1);
        EXPECT_FALSE(d.Eingabe().Auswahl.has_value());
        EXPECT_EQ(ZentralkoerperMasse, 4.87e24);
        EXPECT_EQ(ZentralkoerperRadius, 6900);
        EXPECT_EQ(ZentralkoerperName, "Körper: ");

        // A click in the planet list selects "Planet" and fills the fields.
        d.Planeten->setCurrentIndex(4);
        // setCurrentIndex called from code does not emit activated, which Qt reserves for a user's
        // choice, so the click is completed by hand.
        emit d.Planeten->activated(4);
        EXPECT_EQ(d.Eingabe().Auswahl, std::optional<Arttype>(APlanet));
        EXPECT_EQ(d.Bezeichnung->text(), "Mars");
        EXPECT_EQ(Atmosphaerenwahl, AtMars);
        EXPECT_FALSE(d.Masse->isEnabled());
        EXPECT_NEAR(ZentralkoerperRotationsgeschwindigkeit, 240.848, 1e-3);
        EXPECT_EQ(ZentralkoerperName, "Körper: ") << "the name changes only with Ok";

        d.SetAuswahl(AErde);
        d.OkButton->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ZentralkoerperRadius, 6378.1);
    // Metres follow from the kilometre value: 6378.1 * 1000 = 6378100.
    EXPECT_EQ(ZentralkoerperRadiusMeter, 6378100);
    EXPECT_EQ(ZentralkoerperMasse, 5.9722e24);
    EXPECT_EQ(ZentralkoerperAbstandMeter, 1.4959287e11);
    EXPECT_EQ(ZentralkoerperName, "Körper: Erde");

    // A new dialog restores the choice and takes it into the variables.
    ZentralkoerperZuruecksetzen();
    // Set to something other than AtErde, so that the last check passes only if the new dialog
    // sets it.
    Atmosphaerenwahl = AnonAthmosphere;
    THimmelskoerperEingabeForm d2;
    EXPECT_EQ(d2.Eingabe().Auswahl, std::optional<Arttype>(AErde));
    EXPECT_EQ(ZentralkoerperName, "Körper: Erde");
    EXPECT_EQ(ZentralkoerperRotationsgeschwindigkeit, 465.1);
    EXPECT_EQ(ZentralkoerperArt, AErde);
    EXPECT_EQ(Atmosphaerenwahl, AtErde);
}

TEST(ZentralkoerperDialog, FreieEingabeUndMondOhneAuswahl)
{
    std::filesystem::remove(IniDateiPfad());
    THimmelskoerperEingabeForm d;
    d.SetAuswahl(AFreieEingabe);
    EXPECT_TRUE(d.Masse->isEnabled());
    // The decimal comma is part of the check: "1,5E22" must arrive as 1.5e22.
    d.Masse->setText("1,5E22");
    d.Radius->setText("800");
    d.Abstand->setText("5000");
    d.Bezeichnung->setText("Brocken");
    d.OkButton->click();
    EXPECT_EQ(ZentralkoerperMasse, 1.5e22);
    EXPECT_EQ(ZentralkoerperAbstandMeter, 5e6);
    EXPECT_EQ(ZentralkoerperArt, AFreieEingabe);

    {
        THimmelskoerperEingabeForm d2;
        EXPECT_EQ(d2.Bezeichnung->text(), "Brocken");
        EXPECT_EQ(d2.Masse->Value(), 1.5e22);
        EXPECT_TRUE(d2.Masse->isEnabled());
    }

    // "Mond" without a moon: a message, and Ok does not close.
    THimmelskoerperEingabeForm d3;
    MeldungsFaenger faenger;
    d3.SetAuswahl(AMond);
    // Fixes the starting result, so that an Accepted afterwards could come only from the click.
    d3.setResult(QDialog::Rejected);
    d3.OkButton->click();
    // Ends the test if too few messages came, since texte[0] would be out of range on an empty
    // list.
    ASSERT_GE(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[0].toStdString(), kKeinMondGewaehlt);
    EXPECT_EQ(d3.result(), QDialog::Rejected);
    EXPECT_EQ(ZentralkoerperName, "Körper: Brocken");
}
