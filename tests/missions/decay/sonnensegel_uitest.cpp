// "Sonnensegel" from the menu: an orbit-decay window of its own modally in
// its sail mode, then the height in a message, or the model's message.
#include <gtest/gtest.h>

#include <QPushButton>

#include "missions/decay/bahnzerfall_dialog.hpp"
#include "missions/decay/decay_menu_qt.hpp"
#include "missions/decay/zerfallsmodell.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

#include <QMessageBox>

namespace {

using HauptrechnungSonnensegelUi = RechnerDialogTest;

// Runs "Sonnensegel" with the area, SFU and Ap typed into the window.
void segel(QWidget* haupt, double flaeche, double sfu, double ap)
{
    BeimNaechstenModalen<TObitDecayForm>([=](TObitDecayForm* d) {
        EXPECT_TRUE(d->diagrambut->isVisible());
        d->Oberflaeche->SetValue(flaeche);
        d->SFU->SetValue(sfu);
        d->apflux->SetValue(ap);
        d->Closebut->click();
    });
    (*menu::MenuBefehl("est1Click"))(haupt);
}

}  // namespace

TEST_F(HauptrechnungSonnensegelUi, HoeheInDerMeldung)
{
    RegistriereBahnzerfall();
    QWidget haupt;
    MeldungsFaenger f;
    segel(&haupt, 25, 150, 15);
    ASSERT_EQ(f.texte.size(), 1);
    EXPECT_EQ(f.texte[0], QStringLiteral("639,1"));
    EXPECT_EQ(f.arten[0], QMessageBox::Information);
    EXPECT_DOUBLE_EQ(Segelkraft, 25 * 2.5e-6);

    segel(&haupt, 0, 150, 15);
    ASSERT_EQ(f.texte.size(), 2);
    EXPECT_EQ(f.texte[1], QStringLiteral("Die Oberfläche muss größer als 0 sein."));
    EXPECT_EQ(f.arten[1], QMessageBox::Warning);
    // Each command shows a window of its own and frees it.
    EXPECT_TRUE(haupt.findChildren<TObitDecayForm*>().isEmpty());
}
