// The dialog "Spezifischer Impuls Meereshöhe/Vakuum": its result rows, and
// refused inputs shown on their field.
#include "vehicles/engines/meereshoehe_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(MeereshoeheDialog, RechnenUndPruefen)
{
    TSealevelForm d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(d.Button1Click());
    EXPECT_EQ(erg::ErgTab().Cell(1, 6), "7437,3 kN");
    MeldungsFaenger faenger;
    d.Bodenschub->setText(QStringLiteral("0"));
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Der Schub muss größer als 0 sein!"));
    EXPECT_EQ(d.focusWidget(), d.Bodenschub);
    // A number near the largest double is refused on its field; the table
    // keeps the last result.
    d.Bodenschub->setText(QStringLiteral("6806"));
    d.Bodenimpuls->setText(QStringLiteral("1E308"));
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Der spezifische Impuls darf höchstens 1.000.000.000.000 betragen."));
    EXPECT_EQ(d.focusWidget(), d.Bodenimpuls);
    EXPECT_EQ(erg::ErgTab().Cell(1, 6), "7437,3 kN");
    d.close();
}

}  // namespace
