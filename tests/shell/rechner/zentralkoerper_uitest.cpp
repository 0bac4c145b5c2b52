/*
 * Drives the dialog that chooses the central body and checks the global variables it fills.
 * Choosing a body updates physical values at once, while the name waits for Ok, which also stores
 * the choice in the ini file. Constructing another dialog reads that file and fills the variables
 * again, without being shown. The variables and the file outlive each dialog, so the tests delete
 * the file first and reset the variables where a restore has to be proved.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "core/sincos_hoehe.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/settings_store.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

TEST(ZentralkoerperDialog, OkSpeichertUndNeuerDialogStelltWiederHer)
{
    // A choice left in the file by another test would be restored by the first dialog, and the
    // start values below would not hold. The file and the variables are separate state, so both
    // are cleared.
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
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends the signal itself.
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
    // The metre variables are derived: 6378.1 km times 1000 gives 6378100.
    EXPECT_EQ(ZentralkoerperRadiusMeter, 6378100);
    EXPECT_EQ(ZentralkoerperMasse, 5.9722e24);
    EXPECT_EQ(ZentralkoerperAbstandMeter, 1.4959287e11);
    EXPECT_EQ(ZentralkoerperName, "Körper: Erde");

    // A new dialog restores the choice and takes it into the variables.
    ZentralkoerperZuruecksetzen();
    // Set to something other than the Earth's atmosphere, so that AtErde below can only come from
    // the new dialog.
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
    d.Masse->setText("1,5E22");
    d.Radius->setText("800");
    d.Abstand->setText("5000");
    d.Bezeichnung->setText("Brocken");
    d.OkButton->click();
    EXPECT_EQ(ZentralkoerperMasse, 1.5e22);
    // The distance typed as 5000 is in km and arrives as 5000 * 1000 = 5e6 m.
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
    // Starts from a known result, so the check after the click shows that Ok did not accept.
    d3.setResult(QDialog::Rejected);
    d3.OkButton->click();
    // Only the first message is pinned down; at least one more follows it.
    ASSERT_GE(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[0].toStdString(), kKeinMondGewaehlt);
    EXPECT_EQ(d3.result(), QDialog::Rejected);
    // The refused Ok leaves the name from the accepted free entry in place.
    EXPECT_EQ(ZentralkoerperName, "Körper: Brocken");
}

// The fields only show the values rounded; the variables get them whole.
// Reference values: the fixed Sun and Earth data of the dialog's choices.
TEST(ZentralkoerperDialog, FesteKoerperKommenUngerundetInDieVariablen)
{
    std::filesystem::remove(IniDateiPfad());
    struct Fall {
        Arttype art;
        double masse, radius, abstand, faktor, abstand_meter;
        const char* einheit;
    };
    // The factor turns the distance from its unit into metres. Both Sun rows describe the same
    // body and differ only in the unit: 149.59287 times 1e9, or 1 times 149597600000. For the
    // Earth 149592870 km times 1000 gives 1.4959287e11.
    const Fall faelle[] = {
        {ASonneInKM, 1.98892e30, 696265, 149.59287, 1e9, 149.59287 * 1e9, "Mill. km"},
        {ASonneInAE, 1.98892e30, 696265, 1, 149597600000.0, 149597600000.0, "AE"},
        {AErde, 5.9722e24, 6378.1, 149592870, 1000, 1.4959287e11, "km"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        // From the second row on, this dialog first restores the body stored by the row before;
        // SetAuswahl then replaces it.
        THimmelskoerperEingabeForm d;
        d.SetAuswahl(f.art);
        d.OkButton->click();
        EXPECT_DOUBLE_EQ(ZentralkoerperMasse, f.masse);
        EXPECT_DOUBLE_EQ(ZentralkoerperRadius, f.radius);
        EXPECT_DOUBLE_EQ(ZentralkoerperAbstand, f.abstand);
        EXPECT_DOUBLE_EQ(ZentralkoerperEinheitFaktor, f.faktor);
        EXPECT_DOUBLE_EQ(ZentralkoerperAbstandMeter, f.abstand_meter);
        EXPECT_EQ(ZentralkoerperEinheit, f.einheit);
        EXPECT_EQ(ZentralkoerperArt, f.art);
    }

    // A freely entered mass with more digits than the field shows survives
    // Ok and the restore of the next start.
    {
        THimmelskoerperEingabeForm d;
        d.SetAuswahl(AFreieEingabe);
        d.Masse->setText("1,23456789E22");
        d.Abstand->setText("12345,678");
        d.OkButton->click();
    }
    // With the variables reset, the mass and distance below must come from the stored settings;
    // 12345,678 km becomes 12345678 m.
    ZentralkoerperZuruecksetzen();
    THimmelskoerperEingabeForm d2;
    EXPECT_EQ(ZentralkoerperMasse, 1.23456789e22);
    EXPECT_EQ(ZentralkoerperAbstandMeter, 12345678.0);
    // Ok without any edit must not read the mass back from the rounded text, or digits would be
    // lost each time the dialog is confirmed.
    d2.OkButton->click();
    EXPECT_EQ(ZentralkoerperMasse, 1.23456789e22);
}
