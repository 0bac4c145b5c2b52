// The sweep-option dialog "Ionentriebwerke Optionen": its lists, the check
// of the range on "&Ok", the values kept in "Ionentriebwerkoptionen" from
// one instance to the next, a caller's own lists and the earlier ones back,
// and the switch to an optimisation.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include <filesystem>

#include "shell/meldung_faenger.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store.hpp"

namespace {

struct OptionsDialog : ::testing::Test {
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        std::filesystem::remove(BackupPfad(IniDateiPfad()));
    }
};

TEST_F(OptionsDialog, BereichPruefenUndWerteBehalten)
{
    {
        TIonentriebwerkeOptForm d;
        EXPECT_EQ(d.windowTitle(), "Ionentriebwerke Optionen");
        EXPECT_EQ(d.Selektionsliste->count(), 12);
        EXPECT_EQ(d.Ausgabeparameter->count(), 11);
        EXPECT_EQ(d.Optimierenliste->count(), 11);
        EXPECT_EQ(d.Parameter(), -1);
        d.show();
        EXPECT_TRUE(d.Ausgabeparameter->isVisible());
        EXPECT_FALSE(d.Optimierenliste->isVisible());

        // A step of 0 never ends the sweep; an end below the start with a
        // positive step gives no value: both refused, the dialog stays.
        MeldungsFaenger m;
        d.Startwert->SetValue(1);
        d.Endwert->SetValue(5);
        d.stepwert->SetValue(0);
        d.OkbutClick();
        EXPECT_EQ(m.texte.size(), 1);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(d.focusWidget(), d.stepwert);
        d.Endwert->SetValue(-5);
        d.stepwert->SetValue(1);
        d.OkbutClick();
        EXPECT_EQ(m.texte.size(), 2);
        EXPECT_EQ(d.focusWidget(), d.Endwert);

        d.Endwert->SetValue(5);
        d.stepwert->SetValue(0.5);
        d.Selektionsliste->setCurrentRow(2);
        d.Ausgabeparameter->item(3)->setCheckState(Qt::Checked);
        d.OkbutClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // A second instance of any window reads what the first one saved.
    TIonentriebwerkeOptForm wieder;
    EXPECT_EQ(wieder.Startwert->Value(), 1);
    EXPECT_EQ(wieder.Endwert->Value(), 5);
    EXPECT_EQ(wieder.stepwert->Value(), 0.5);
    EXPECT_EQ(wieder.Parameter(), 2);
    const std::vector<bool> an = wieder.Ausgaben();
    ASSERT_EQ(an.size(), 11u);
    EXPECT_TRUE(an[3]);
    EXPECT_FALSE(an[0]);
}

TEST_F(OptionsDialog, EigeneListenUndZurueck)
{
    TIonentriebwerkeOptForm d;
    d.Selektionsliste->setCurrentRow(4);
    d.Ausgabeparameter->item(1)->setCheckState(Qt::Checked);

    d.ListenSetzen({"A", "B"}, {"Altes\rApogäum", "Periode"});
    EXPECT_EQ(d.Selektionsliste->count(), 2);
    EXPECT_EQ(d.Parameter(), -1);
    ASSERT_EQ(d.Ausgabeparameter->count(), 2);
    EXPECT_EQ(d.Ausgabeparameter->item(0)->text(), "Altes Apogäum");
    EXPECT_EQ(d.Ausgaben(), (std::vector<bool>{true, true}));
    EXPECT_EQ(d.Optimierenliste->item(1)->text(), "Periode");
    // Setting the lists twice keeps the first ones set aside.
    d.ListenSetzen({"C"}, {"D"});

    d.ListenZurueck();
    EXPECT_EQ(d.Selektionsliste->count(), 12);
    EXPECT_EQ(d.Parameter(), 4);
    ASSERT_EQ(d.Ausgabeparameter->count(), 11);
    EXPECT_TRUE(d.Ausgaben()[1]);
    EXPECT_FALSE(d.Ausgaben()[0]);

    // An optimisation: the single-choice list, the step is the target value
    // and any range is taken.
    d.show();
    d.Optimierung(true);
    EXPECT_FALSE(d.Ausgabeparameter->isVisible());
    EXPECT_TRUE(d.Optimierenliste->isVisible());
    EXPECT_EQ(d.Steplabel->text(), "Zielwert");
    d.Startwert->SetValue(5);
    d.Endwert->SetValue(1);
    d.stepwert->SetValue(0);
    d.OkbutClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.Optimierung(false);
    EXPECT_EQ(d.Steplabel->text(), "Step ...");
}

TEST_F(OptionsDialog, EinzellaufBeiLeeremBereich)
{
    // A window whose sweep runs such a range once at the start value takes
    // a step of 0 or below and an end below the start; a range with too
    // many values is still refused.
    MeldungsFaenger m;
    for (auto [bis, schritt] : {std::pair{5.0, 0.0}, std::pair{5.0, -1.0}, std::pair{-5.0, 1.0}}) {
        TIonentriebwerkeOptForm d;
        d.EinzellaufErlauben(true);
        d.show();
        d.Startwert->SetValue(1);
        d.Endwert->SetValue(bis);
        d.stepwert->SetValue(schritt);
        d.OkbutClick();
        EXPECT_EQ(d.result(), QDialog::Accepted) << bis << " " << schritt;
    }
    EXPECT_TRUE(m.texte.empty());
    TIonentriebwerkeOptForm d;
    d.EinzellaufErlauben(true);
    d.show();
    d.Startwert->SetValue(0);
    d.Endwert->SetValue(1e9);
    d.stepwert->SetValue(1);
    d.OkbutClick();
    EXPECT_EQ(m.texte.size(), 1u);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

}  // namespace
