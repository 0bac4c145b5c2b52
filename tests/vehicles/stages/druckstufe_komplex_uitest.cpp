// The pressure-fed stage with engine chemistry against FCEA2: a fake
// program shows what the dialog sends and how it uses the answers; the
// stand-in built from the equilibrium core gives real values.
#include "vehicles/engines/fcea_programm.hpp"
#include "vehicles/stages/druckstufe_komplex_dialog.hpp"
#include "vehicles/stages/stages_menu_qt.hpp"
#include "vehicles/tabellen_zelle.hpp"

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

TEST_F(Programm, DruckstufeOhneProgramm)
{
    SetzeFCEA2Pfad("");
    RegistriereStages();
    erg::SetGridHeader(erg::ErgTab(), {"unverändert"});
    {
        auto* d = qobject_cast<TDruckStufeExtendedForm*>(OeffnenOhneProgramm("DruckgefrdetrteStufeKomplex1Click"));
        ASSERT_TRUE(d);
        d->Oxlist->setCurrentIndex(0);
        d->Fuellist->setCurrentIndex(0);
        EXPECT_FALSE(d->CalcButtonClick());
        EXPECT_FALSE(d->TabelleRechnen(DruckStufeTabellenArt::Schub, 10, 20, 10));
        d->close();
    }
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "unverändert");
}

TEST_F(Programm, NurEinAustauschZurZeitMitDerKurve)
{
    programm(kFCEA2Haengt);
    TFCEAFormOneCalc kurve;
    TDruckStufeExtendedForm stufe;
    kurve.show();
    stufe.show();
    kurve.Oxydator->setCurrentIndex(0);
    kurve.Brennstoffe->setCurrentIndex(1);
    stufe.Oxlist->setCurrentIndex(0);
    stufe.Fuellist->setCurrentIndex(0);
    MeldungsFaenger faenger;
    bool zweiter = true;
    // While the curve's program runs, the stage's command is refused.
    WennDasProgrammLaeuft dazwischen(ordner, [&] {
        zweiter = stufe.CalcButtonClick();
        SimulationAnhalten();
    });
    EXPECT_FALSE(kurve.BerechnenbuttonClick());
    EXPECT_FALSE(zweiter);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(LaufSperre::Meldung));
}

TEST_F(Programm, DruckstufeFelderUndRueckschreiben)
{
    programm(kSkript);
    testenv::write_file(ordner + "antwort.plt", kAntwort);
    TDruckStufeExtendedForm d;
    d.show();
    QApplication::setActiveWindow(&d);
    // The start state: spheres, masses given: no tank field is needed.
    EXPECT_FALSE(d.Oxdurchmesser->isEnabled());
    EXPECT_FALSE(d.oxZylinderlaenge->isEnabled());
    const auto waehlen = [](QGroupBox* g, int i) {
        g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)[i]->click();
    };
    waehlen(d.OxChoice, DurchmesserGegeben);
    EXPECT_TRUE(d.Oxdurchmesser->isEnabled());
    EXPECT_FALSE(d.oxZylinderlaenge->isEnabled());
    waehlen(d.Modus, TankabmessungenBekannt);
    EXPECT_TRUE(d.oxZylinderlaenge->isEnabled());
    EXPECT_TRUE(d.Fueldurchmesser->isEnabled());
    EXPECT_FALSE(d.FuelZylinderlaenge->isEnabled());
    waehlen(d.Modus, TreibstoffmengeBekannt);

    // No propellant chosen: the message on the oxidiser list.
    {
        MeldungsFaenger faenger;
        EXPECT_FALSE(d.CalcButtonClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], QStringLiteral("Bitte Treibstoff und Oxydator wählen!"));
        EXPECT_EQ(d.focusWidget(), d.Oxlist);
    }
    d.Oxlist->setCurrentIndex(0);
    d.Fuellist->setCurrentIndex(0);
    waehlen(d.OxChoice, IdealerZylinder);
    const std::pair<TZahlenEdit*, const char*> getippt[] = {
        {d.Tankdruck, "12,5"}, {d.Schub, "30"}, {d.Dichte, "2,8"}, {d.Oxidatormenge, "10000"}, {d.Fuelmasse, "10000,0"}};
    for (const auto& [feld, text] : getippt)
        feld->setText(QString::fromUtf8(text));
    ASSERT_TRUE(d.CalcButtonClick());
    // What the design left as it was keeps the text typed; what it computed
    // shows two decimals.
    for (const auto& [feld, text] : getippt)
        EXPECT_EQ(feld->text(), QString::fromUtf8(text));
    EXPECT_DOUBLE_EQ(d.oxZylinderlaenge->Value(), 2 * d.Oxdurchmesser->Value());
    EXPECT_EQ(d.Fueldurchmesser->text(), QStringLiteral("278,82"));
    EXPECT_EQ(d.Massetriebwerk->text(), QStringLiteral("635,61"));
    EXPECT_EQ(laeufe(), 1);

    // A point without a result: a message, and nothing changes.
    fs::remove(ordner + "antwort.plt");
    d.Schub->setText(QStringLiteral("31"));
    erg::SetGridHeader(erg::ErgTab(), {"unverändert"});
    {
        MeldungsFaenger faenger;
        EXPECT_FALSE(d.CalcButtonClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_TRUE(faenger.texte[0].startsWith(QStringLiteral("FCEA2 lieferte")));
    }
    EXPECT_EQ(d.Schub->text(), QStringLiteral("31"));
    EXPECT_EQ(d.Massetriebwerk->text(), QStringLiteral("635,61"));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "unverändert");
    d.close();
}

TEST_F(Programm, DruckstufeTabelleWirdVorDemBereichGeprueft)
{
    programm(kSkript);
    TDruckStufeExtendedForm d;
    d.show();
    ModalFaenger faenger;
    d.TabelleSchub->click();  // no propellant chosen
    d.Oxlist->setCurrentIndex(0);
    d.Fuellist->setCurrentIndex(0);
    d.Blowdown->setChecked(false);
    d.Button1->click();  // "Tabelle Füllung" without blowdown
    d.Blowdown->setChecked(true);
    d.Button1->click();  // now the range is asked for (and cancelled)
    EXPECT_EQ(faenger.modal, (QStringList{QStringLiteral("Bitte Treibstoff und Oxydator wählen!"),
                                          QStringLiteral("Blowdownmode muss aktiv sein!"), QStringLiteral("Bereich")}));
    EXPECT_EQ(laeufe(), 0);
    d.close();
}

TEST_F(Ersatzprogramm, DruckstufeMitVorgaben)
{
    TDruckStufeExtendedForm d;
    d.show();
    d.Oxlist->setCurrentIndex(0);
    d.Fuellist->setCurrentIndex(0);
    ASSERT_TRUE(d.CalcButtonClick());
    const auto zeile = [](const std::string& text) {
        double wert = NAN;
        zahlen::TextZuZahl(zelle(erg::ErgTab(), text), wert, true);
        return wert;
    };
    // The equilibrium program's values for O/F 1, 12.5 bar, area ratio 130.9.
    EXPECT_NEAR(zeile("Spez. Impuls Meereshöhe:"), 3454.8, 0.15);
    EXPECT_NEAR(zeile("Spez. Impuls Vakuum:"), 3539.2, 0.15);
    EXPECT_NEAR(zeile("Brennschlussgewicht:"), 1340.7, 0.05);
    d.close();
}

}  // namespace
