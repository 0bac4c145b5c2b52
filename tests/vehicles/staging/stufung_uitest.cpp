// The staging dialogs: menu commands, stage dry mass, the modal split
// optimisers with their reports, the two-stage chart.
#include "vehicles/staging/staging_menu_qt.hpp"
#include "vehicles/staging/stufenleermasse_dialog.hpp"
#include "vehicles/staging/stufung_zwei_stufen_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau_dialog.hpp"
#include "vehicles/zwei_zorbeln_dialoge.hpp"

#include "charts/chartform_window.hpp"
#include "common/test_env.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Opening a written report goes to this catcher instead of a program.
class Oeffner : public QObject {
    Q_OBJECT
public:
    // Local paths in the order they were opened, so its size also tells whether a report was
    // opened at all.
    QStringList pfade;
public slots:
    // Qt calls this slot by the name given to setUrlHandler, so renaming it or changing its QUrl
    // parameter breaks the link without a compile error.
    void oeffnen(const QUrl& url) { pfade << url.toLocalFile(); }
};

// The save-file hook and the URL handler are global and outlive a test, so the fixture puts both
// back after each one.
struct StufungDialoge : ZweiZorbelnDialoge {
    Oeffner oeffner;
    // Copied while the fixture is constructed, before a test body can replace the hook; TearDown
    // writes this copy back.
    std::function<QString(QWidget*, const QString&)> dateiwahl = BerichtDateiWaehlen;
    void SetUp() override
    {
        ZweiZorbelnDialoge::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &oeffner, "oeffnen");
    }
    void TearDown() override
    {
        BerichtDateiWaehlen = dateiwahl;
        // QDesktopServices holds a plain pointer to oeffner, so the handler has to go before the
        // fixture and its member are destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ZweiZorbelnDialoge::TearDown();
    }
};

TEST_F(StufungDialoge, MenuBefehleSindRegistriert)
{
    RegistriereStaging();
    for (const char* id : {"Stufenleermasseermitteln1Click", "Zorbelnkonstruktion1Click",
                           "Zorbelnkonstruktiongenau1Click", "optiamleStufungzweiStufen1Click"})
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
}

TEST_F(StufungDialoge, TastenWaehlenDieZorbelWieEinKlick)
{
    Zorbelliste[2].Nutzlast = 777;
    Zorbelliste[2].Geschwindigkeit = 9100;
    TStufenleermasseForm d;
    d.show();
    QTest::keyClick(d.Liste, Qt::Key_Down);
    QTest::keyClick(d.Liste, Qt::Key_Down);
    // Grid rows count from 0 and Zorbelliste from 1: row 1 is the vehicle prepared above as entry
    // 2.
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.Liste), 1);
    EXPECT_EQ(d.Auswahl->count(), 2);
    // The last stage is preselected, and with it masse1 takes the vehicle's payload, here 777.
    EXPECT_EQ(d.Auswahl->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.masse1->Value(), 777);
    EXPECT_EQ(d.geschwindigkeit->Value(), 9100);
    d.close();
}

TEST_F(StufungDialoge, WiedergeoeffnetIstKeineZorbelGewaehlt)
{
    {
        TStufenleermasseForm d;
        d.show();
        // The row is chosen before the mass is typed because choosing fills masse1 from the
        // vehicle and would overwrite 1234.
        waehlen(d.Liste, 1);
        d.masse1->SetValue(1234);
        d.close();
    }
    TStufenleermasseForm d;
    d.show();
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.Liste), -1);
    EXPECT_EQ(d.Liste->currentRow(), -1);
    EXPECT_EQ(d.Auswahl->count(), 0);
    EXPECT_EQ(d.masse1->Value(), 1234);  // restored, not replaced by a vehicle's payload
    d.close();
}

TEST_F(StufungDialoge, StufenleermasseMitDiagrammUndUebernehmen)
{
    TStufenleermasseForm d;
    d.show();
    MeldungsFaenger faenger;
    // Nothing is selected yet, so the computation is refused with a message, which the catcher
    // collects in texte.
    EXPECT_FALSE(d.BerechnenClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(kZorbelUndStufeWaehlen));

    waehlen(d.Liste, 0);
    ASSERT_EQ(d.Auswahl->count(), 2);
    EXPECT_EQ(d.Auswahl->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.masse1->Value(), 1000);
    // "Übernehmen" before any computation does nothing.
    EXPECT_FALSE(d.UebernehmenClick());
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);

    d.masse2->SetValue(500);
    d.geschwindigkeit2->SetValue(8500);
    d.startmasse->SetValue(1800);
    d.Endmasse->SetValue(2200);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_TRUE(d.Diagramm->isVisible());
    EXPECT_EQ(d.Diagramm->windowModality(), Qt::ApplicationModal);
    ASSERT_EQ(d.Diagramm->Chart.serien.size(), 2u);
    // 401 points match one per kilogram from 1800 to 2200 with both ends counted: 2200 - 1800 + 1.
    EXPECT_EQ(d.Diagramm->Chart.serien[0].punkte.size(), 401u);
    EXPECT_TRUE(d.Erg->text().startsWith(QStringLiteral("Ergebnis: wahrscheinlichste Leermasse:\n")));
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);  // unchanged by the computation
    d.Diagramm->close();

    // While a search runs, "Übernehmen" is off and writes nothing.
    bool aus = false, geschrieben = true;
    SetzeKeepAliveTakt(1);
    // The callback runs inside BerechnenClick. The flags start at the values that fail the checks
    // below, so a search that never calls it cannot pass unnoticed.
    SetzeKeepAlive([&] {
        aus = !d.Uebernehmen->isEnabled();
        geschrieben = d.UebernehmenClick();
    });
    d.startmasse->SetValue(1500);
    d.Endmasse->SetValue(3000);
    ASSERT_TRUE(d.BerechnenClick());
    d.Diagramm->close();
    // Replaced before the next search further down, which would otherwise call UebernehmenClick
    // again through the old callback.
    SetzeKeepAlive([] { QCoreApplication::processEvents(); });
    EXPECT_TRUE(aus);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
    EXPECT_TRUE(d.Uebernehmen->isEnabled());

    const double merk = d.Ergebnis().Merk;
    ASSERT_TRUE(d.UebernehmenClick());
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], merk);
    // Taking over the result moves the full mass along with the dry mass, so the 18000 kg between
    // them stay the same.
    EXPECT_EQ(Zorbelliste[1].Vollmasse[2], merk + 18000);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);

    // A search that proposes nothing (every miss above 2147483647 kg) leaves
    // the label without a proposal, and "Übernehmen" does nothing.
    d.masse1->SetValue(3e9);
    d.masse2->SetValue(3e9);
    // The click still returns true when no proposal comes out; Berechnet tells the two outcomes
    // apart.
    ASSERT_TRUE(d.BerechnenClick());
    d.Diagramm->close();
    EXPECT_FALSE(d.Ergebnis().Berechnet);
    EXPECT_EQ(d.Erg->text(), QStringLiteral("Ergebnis:"));
    EXPECT_FALSE(d.UebernehmenClick());
    d.close();
}

TEST_F(StufungDialoge, EinfacheStufungOhneStufenzahlBleibtOffen)
{
    TZorbelnberechnung d;
    d.show();
    // A marker in the result table: if a refused run wrote its stage table, cell (0, 0) would no
    // longer read "vorher".
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    MeldungsFaenger faenger;
    d.Startmasse->SetValue(100000);
    EXPECT_FALSE(d.BitBtn1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Bitte Stufenzahl wählen!"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(tab().Cell(0, 0), "vorher");

    // Two stages leave the fields of stages 1 and 2 and the divider 1/2.
    d.StufenzahlSetzen(0);
    // The field arrays count from 0: index 1 is stage 2, index 2 the first unused stage, and
    // divider index 0 belongs to the pair 1/2.
    EXPECT_TRUE(d.verhaeltnis[1]->isEnabled());
    EXPECT_FALSE(d.verhaeltnis[2]->isEnabled());
    EXPECT_TRUE(d.kteiler[0]->isEnabled());
    EXPECT_FALSE(d.gteiler[1]->isEnabled());
    EXPECT_TRUE(d.impuls[1]->isEnabled());
    EXPECT_FALSE(d.impuls[2]->isEnabled());
    EXPECT_EQ(d.verhaeltnis[0]->text(), QStringLiteral("20,00"));

    // A ratio below 1 of a stage in use: message on its field, still open.
    d.verhaeltnis[1]->SetValue(0.5);
    EXPECT_FALSE(d.BitBtn1Click());
    ASSERT_EQ(faenger.texte.size(), 2);
    // focusWidget() of the dialog names its focus child even if the window is not active on the
    // test machine, where hasFocus() would be false.
    EXPECT_EQ(d.focusWidget(), d.verhaeltnis[1]);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(tab().Cell(0, 0), "vorher");
    d.close();
}

TEST_F(StufungDialoge, EinfacheStufungSchreibtBerichtUndStufentabelle)
{
    const std::string ordner = testenv::make_temp_dir("bericht");
    QString vorgeschlagen;
    // Takes the place of the save dialog: the returned path is where the report goes, and an empty
    // string means cancelled.
    BerichtDateiWaehlen = [&](QWidget*, const QString& vorschlag) {
        vorgeschlagen = vorschlag;
        return QString::fromStdString(ordner + "/Ergebnis.html");
    };
    TZorbelnberechnung d;
    d.show();
    d.StufenzahlSetzen(0);
    d.Startmasse->SetValue(100000);
    // All the stage fields are filled, unused ones included; the second dialog below expects to
    // find the 10 again.
    for (TZahlenEdit* f : d.verhaeltnis)
        f->SetValue(10);
    for (TZahlenEdit* f : d.impuls)
        f->SetValue(4000);
    ASSERT_TRUE(d.BitBtn1Click());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(vorgeschlagen.endsWith(QStringLiteral("/Ergebnis.html")));
    const std::string bericht = testenv::read_file(ordner + "/Ergebnis.html");
    EXPECT_NE(bericht.find("<th>Vollmasse</th>"), std::string::npos);
    ASSERT_EQ(oeffner.pfade.size(), 1);
    EXPECT_EQ(oeffner.pfade[0].toStdString(), ordner + "/Ergebnis.html");
    // The stage table of the optimised vehicle.
    EXPECT_EQ(tab().Cell(0, 0), "Stufe");
    // The entered launch mass of 100000 appears here in German notation.
    EXPECT_EQ(tab().Cell(1, 1), "100.000,0 kg");

    // Cancelled save: no file, the stage table all the same.
    std::filesystem::remove(ordner + "/Ergebnis.html");
    BerichtDateiWaehlen = [](QWidget*, const QString&) { return QString(); };
    // Overwrites the table of the first run, so "Stufe" below proves that the second run wrote its
    // own.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    // No stage count is set here. It has to be restored as well, or the click would be refused
    // with "Bitte Stufenzahl wählen!".
    TZorbelnberechnung z;
    z.show();
    // Restored ratios and dividers keep their two decimals.
    EXPECT_EQ(z.verhaeltnis[0]->text(), QStringLiteral("10,00"));
    EXPECT_EQ(z.gteiler[0]->text(), QStringLiteral("8,00"));
    ASSERT_TRUE(z.BitBtn1Click());  // the values of the first dialog, restored
    EXPECT_FALSE(std::filesystem::exists(ordner + "/Ergebnis.html"));
    EXPECT_EQ(tab().Cell(0, 0), "Stufe");
    // Still the one entry from the first run: a cancelled save opens nothing.
    EXPECT_EQ(oeffner.pfade.size(), 1);
}

TEST_F(StufungDialoge, GenaueStufungMindestmengeUndCursor)
{
    BerichtDateiWaehlen = [](QWidget*, const QString&) { return QString(); };
    TZorbelnberechnungModern d;
    d.show();
    // The index is the stage count minus 2, so 1 stands for three stages and the fields at index
    // 3, stage 4, are off.
    EXPECT_EQ(d.StufenzahlIndex(), 1);  // "3"
    EXPECT_TRUE(d.druck[2]->isEnabled());
    EXPECT_FALSE(d.druck[3]->isEnabled());
    EXPECT_FALSE(d.impuls[3]->isEnabled());

    MeldungsFaenger faenger;
    // One below the smallest accepted amount, 1000 kg.
    d.Startmasse->SetValue(999);
    EXPECT_FALSE(d.BerechnungsbuttonClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(kMindestensTreibstoff));
    EXPECT_TRUE(d.isVisible());

    // A run that ends with a message restores the cursor.
    d.Startmasse->SetValue(200000);
    d.StufenzahlSetzen(3);
    SetzeKeepAliveTakt(1);
    // Requests the stop from inside the running search, which then ends with the abort message
    // instead of a result.
    SetzeKeepAlive([] { SimulationAnhalten(); });
    EXPECT_FALSE(d.BerechnungsbuttonClick());
    // The override cursor applies to the whole application, so one left behind would outlast the
    // dialog; nullptr means none is set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QString::fromUtf8(kTeilersucheAbgebrochen));
    EXPECT_TRUE(d.isVisible());

    // A run through: cursor restored, dialog closed, stage table written.
    SetzeKeepAlive([] {});
    d.StufenzahlSetzen(0);
    // Succeeds only if the stop request of the aborted run no longer counts.
    ASSERT_TRUE(d.BerechnungsbuttonClick());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(tab().Cell(0, 0), "Stufe");
}

TEST_F(StufungDialoge, ZweiStufenChartImGemeinsamenFenster)
{
    TCharteingabeFormZweistufig d;
    d.show();
    ASSERT_TRUE(d.Button1Click());
    // The chart goes to the window behind the global Chartform, not to one owned by the dialog, so
    // the test closes it separately.
    Tchartform* f = Chartform;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(f->Chart.serien.size(), 1u);
    EXPECT_FALSE(f->Chart.serien[0].punkte.empty());
    ASSERT_EQ(f->Chart.untertitel.size(), 1u);
    // The untouched default inputs put the best share of the first stage at 64 percent.
    EXPECT_NE(f->Chart.untertitel[0].find("Maximum 64,00 %"), std::string::npos);

    MeldungsFaenger faenger;
    // A full/empty ratio of 1 means a stage without propellant, so it is refused and the focus
    // moves to its field.
    d.Strukfak1->SetValue(1);
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.Strukfak1);
    EXPECT_TRUE(d.isVisible());  // stays open for further charts
    f->close();
    d.close();
}

}  // namespace

#include "stufung_uitest.moc"
