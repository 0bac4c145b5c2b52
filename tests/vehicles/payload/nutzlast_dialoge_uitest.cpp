// The payload and stage-design dialogs: menu commands, what their buttons
// write, refused input, reports, charts and the modal optimisers.
#include "vehicles/payload/mehrere_bahnen_dialog.hpp"
#include "vehicles/payload/payload_menu_qt.hpp"
#include "vehicles/staging/staging_menu_qt.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit_dialog.hpp"
#include "vehicles/staging/stufenleermasse_dialog.hpp"
#include "vehicles/staging/stufung_zwei_stufen_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau_dialog.hpp"
#include "vehicles/zweistufer.hpp"

#include "charts/chartform_window.hpp"
#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/settings_store.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

Zorbelntyp zweistufer(const std::string& name) { return TestZweistufer(name); }

// Opening a written report goes to this catcher instead of a program.
class Oeffner : public QObject {
    Q_OBJECT
public:
    QStringList pfade;
public slots:
    void oeffnen(const QUrl& url) { pfade << url.toLocalFile(); }
};

struct NutzlastDialoge : ::testing::Test {
    Oeffner oeffner;
    std::function<QString(QWidget*, const QString&)> dateiwahl = BerichtDateiWaehlen;
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        ZorbeltabellenLeeren();
        Zorbelliste[1] = zweistufer("Alpha");
        Zorbelliste[2] = zweistufer("Beta");
        Zorbelliste[2].Vollmasse[2] = 40000;
        Zorbelanzahl = 2;
        anwendung::Anwendungsdaten().Modified = false;
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SimulationAbbruchZuruecksetzen();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &oeffner, "oeffnen");
    }
    void TearDown() override
    {
        BerichtDateiWaehlen = dateiwahl;
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        ZorbeltabellenLeeren();
        anwendung::Anwendungsdaten().Modified = false;
        menu::MenuRegistryLeeren();
    }
    static void waehlen(QListWidget* l, int zeile)
    {
        l->setCurrentRow(zeile, QItemSelectionModel::ClearAndSelect);
        emit l->itemClicked(l->item(zeile));
    }
    static const erg::TErgebnisTabelle& tab() { return erg::ErgTab(); }
    // Shows the payload dialog and writes the velocity table of every
    // vehicle for 1000 kg, with its bar chart.
    static bool geschwindigkeiten_mit_grafik(Tgeschwindigkeitformular& d)
    {
        d.show();
        d.nutz->SetValue(1000);
        d.Minimum->SetValue(0);
        d.Grafikenanzeigen->setChecked(true);
        return d.Ausfuehren(NGAktion::TabelleGeschw);
    }
};

TEST_F(NutzlastDialoge, MenuBefehleSindRegistriert)
{
    RegistrierePayload();
    RegistriereStaging();
    for (const char* id : {"Geschwindigkeit1Click", "MehrereUmlaufbahnen1Click", "Stufenleermasseermitteln1Click",
                           "Zorbelnkonstruktion1Click", "Zorbelnkonstruktiongenau1Click",
                           "optiamleStufungzweiStufen1Click"})
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
    QWidget haupt;
    (*menu::MenuBefehl("Geschwindigkeit1Click"))(&haupt);
    const auto offen = haupt.findChildren<Tgeschwindigkeitformular*>();
    ASSERT_EQ(offen.size(), 1);
    EXPECT_TRUE(offen[0]->isVisible());
    EXPECT_EQ(offen[0]->windowTitle(), QStringLiteral("Nutzlast / Geschwindigkeit berechnen"));
    offen[0]->close();
}

TEST_F(NutzlastDialoge, GeschwindigkeitUndNutzlastMitStufentabelle)
{
    Tgeschwindigkeitformular d;
    d.show();
    ASSERT_EQ(d.Zorbelnliste->count(), 2);
    EXPECT_EQ(tab().Cell(0, 0), "Parameter");  // header on show
    // Nothing chosen: the buttons that need a vehicle do nothing, not even
    // complain about a field.
    {
        MeldungsFaenger leise;
        d.verkleidung->SetValue(-5);
        d.nutz->setText(QStringLiteral("x"));
        for (NGAktion a : {NGAktion::Geschwindigkeit, NGAktion::Nutzlast, NGAktion::Parkorbit})
            EXPECT_FALSE(d.Ausfuehren(a));
        EXPECT_TRUE(leise.texte.isEmpty());
        EXPECT_EQ(tab().Cell(0, 0), "Parameter");
    }

    d.nutz->SetValue(1000);
    waehlen(d.Zorbelnliste, 0);
    EXPECT_EQ(d.nutz->Value(), 1000);
    EXPECT_EQ(d.verluste->Value(), 1600);
    EXPECT_EQ(d.verkleidung->Value(), 500);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::Geschwindigkeit));
    // 4049.78 + 7783.64 - 1600 m/s (rocket equation by hand).
    EXPECT_NEAR(d.geschw->Value(), 10233.42, 0.01);
    EXPECT_EQ(tab().Cell(0, 0), "Trägerzorbel");
    EXPECT_EQ(tab().Cell(1, 0), "Alpha");
    EXPECT_EQ(tab().Cell(5, 6), "11.833,4");

    d.geschw->SetValue(9000);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::Nutzlast));
    EXPECT_GT(d.nutz->Value(), 1000);
    EXPECT_EQ(tab().Cell(1, 3), "9.000,0");  // the velocity row shows the field

    MeldungsFaenger faenger;
    d.verkleidung->SetValue(-5);
    EXPECT_FALSE(d.Ausfuehren(NGAktion::Nutzlast));
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Verkleidung darf nicht negativ sein."));
    EXPECT_EQ(d.focusWidget(), d.verkleidung);
    d.close();
}

TEST_F(NutzlastDialoge, C3UndGeschwindigkeit)
{
    Tgeschwindigkeitformular d;
    d.show();
    EXPECT_EQ(d.c3->text(), QStringLiteral("0,000"));
    ASSERT_TRUE(d.Ausfuehren(NGAktion::C3ZuV));  // needs no vehicle
    EXPECT_NEAR(d.geschw->Value(), 11029.73, 0.01);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::VZuC3));
    EXPECT_EQ(d.c3->text(), QStringLiteral("0,000"));
    d.geschw->SetValue(12000);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::VZuC3));
    EXPECT_EQ(d.c3->text(), QStringLiteral("22,345"));  // (144e6 - 121655041.3) / 1e6

    MeldungsFaenger faenger;
    const double v = d.geschw->Value();
    d.c3->setText(QStringLiteral("-200"));
    EXPECT_FALSE(d.Ausfuehren(NGAktion::C3ZuV));
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("-121,655")));
    EXPECT_EQ(d.focusWidget(), d.c3);
    EXPECT_EQ(d.geschw->Value(), v);
    d.close();
}

TEST_F(NutzlastDialoge, TabelleMitBalkendiagramm)
{
    Tgeschwindigkeitformular d;
    ASSERT_TRUE(geschwindigkeiten_mit_grafik(d));
    EXPECT_EQ(tab().Cell(1, 0), "Geschwindigkeit");
    EXPECT_EQ(tab().Cell(0, 3), "Alpha");
    EXPECT_EQ(tab().Cell(0, 4), "Beta");
    QPointer<Tchartform> f = d.LetztesDiagramm();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(f.data(), Chartform.data());  // the velocity chart is the shared chart window
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Chart.titel, std::vector<std::string>{"Geschwindigkeitsdiagramm"});
    ASSERT_EQ(f->Chart.serien.size(), 1u);
    ASSERT_EQ(f->Chart.serien[0].punkte.size(), 2u);
    EXPECT_EQ(f->Chart.serien[0].punkte[0].y, 10233);
    f->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 2000));

    // Without the box ticked: the table only.
    d.Grafikenanzeigen->setChecked(false);
    d.geschw->SetValue(9000);
    ASSERT_TRUE(d.Ausfuehren(NGAktion::TabelleNutzl));
    EXPECT_EQ(tab().Cell(1, 0), "Nutzlast");
    EXPECT_EQ(d.LetztesDiagramm(), nullptr);
    d.close();
}

TEST_F(NutzlastDialoge, BalkendiagrammBleibtAufDemBildschirm)
{
    for (int i = 3; i <= 12; ++i)
        Zorbelliste[i] = zweistufer("Zorbel " + std::to_string(i));
    Zorbelanzahl = 12;
    {
        // A chart window kept at x = 300 from an earlier session.
        Tchartform alt;
        alt.move(300, 20);
        SaveFormPosition(&alt);
    }
    Tgeschwindigkeitformular d;
    ASSERT_TRUE(geschwindigkeiten_mit_grafik(d));
    QPointer<Tchartform> f = d.LetztesDiagramm();
    ASSERT_FALSE(f.isNull());
    ASSERT_EQ(f->Chart.serien[0].punkte.size(), 12u);
    // 12 bars would want 150 + 12 * 120 = 1590 pixels.
    const QRect flaeche = f->screen()->availableGeometry();
    ASSERT_LT(flaeche.width(), 1590);
    EXPECT_EQ(f->width(), flaeche.width());
    EXPECT_GE(f->x(), flaeche.left());
    EXPECT_LE(f->x() + f->width(), flaeche.right() + 1);
    f->close();
    d.close();
}

TEST_F(NutzlastDialoge, TastenWaehlenDieZorbelWieEinKlick)
{
    Zorbelliste[2].Nutzlast = 777;
    Zorbelliste[2].Geschwindigkeit = 9100;
    Zorbelliste[2].Verlust = 1400;
    Tgeschwindigkeitformular g;
    g.show();
    g.verluste->SetValue(0);
    QTest::keyClick(g.Zorbelnliste, Qt::Key_Down);  // from no row to the first
    QTest::keyClick(g.Zorbelnliste, Qt::Key_Down);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(g.Zorbelnliste), 1);
    EXPECT_EQ(g.verluste->Value(), 1400);
    EXPECT_EQ(g.verkleidung->Value(), 500);
    g.close();

    TStufenleermasseForm d;
    d.show();
    QTest::keyClick(d.Liste, Qt::Key_Down);
    QTest::keyClick(d.Liste, Qt::Key_Down);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.Liste), 1);
    EXPECT_EQ(d.Auswahl->count(), 2);
    EXPECT_EQ(d.Auswahl->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.masse1->Value(), 777);
    EXPECT_EQ(d.geschwindigkeit->Value(), 9100);
    d.close();
}

TEST_F(NutzlastDialoge, WiedergeoeffnetIstKeineZorbelGewaehlt)
{
    {
        TStufenleermasseForm d;
        d.show();
        waehlen(d.Liste, 1);
        d.masse1->SetValue(1234);
        d.close();
        TMultiorbitform m;
        m.show();
        m.ListBox1->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        m.close();
    }
    TStufenleermasseForm d;
    d.show();
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.Liste), -1);
    EXPECT_EQ(d.Liste->currentRow(), -1);
    EXPECT_EQ(d.Auswahl->count(), 0);
    EXPECT_EQ(d.masse1->Value(), 1234);  // restored, not replaced by a vehicle's payload
    d.close();
    TMultiorbitform m;
    m.show();
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(m.ListBox1), -1);
    EXPECT_FALSE(m.BerechnenClick());
    m.close();
}

TEST_F(NutzlastDialoge, MehrereBahnenZeigtDieZweiteNutzlast)
{
    TMultiorbitform d;
    d.show();
    ASSERT_EQ(d.ListBox1->count(), 2);
    EXPECT_FALSE(d.Nutzlast2->isEnabled());
    EXPECT_FALSE(d.BerechnenClick());  // no vehicle chosen
    EXPECT_EQ(d.Nutzlast2->Value(), 4000);
    d.ListBox1->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    d.Geeschwindigkeit1->SetValue(7000);
    d.Nutzlast1->SetValue(1000);
    d.Geschwindigkeit2->SetValue(8000);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_GT(d.Nutzlast2->Value(), 0);
    EXPECT_EQ(d.Nutzlast2->Value(), std::trunc(d.Nutzlast2->Value()));
    d.close();
}

TEST_F(NutzlastDialoge, StufenleermasseMitDiagrammUndUebernehmen)
{
    TStufenleermasseForm d;
    d.show();
    MeldungsFaenger faenger;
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
    EXPECT_EQ(d.Diagramm->Chart.serien[0].punkte.size(), 401u);
    EXPECT_TRUE(d.Erg->text().startsWith(QStringLiteral("Ergebnis: wahrscheinlichste Leermasse:\n")));
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);  // unchanged by the computation
    d.Diagramm->close();

    // While a search runs, "Übernehmen" is off and writes nothing.
    bool aus = false, geschrieben = true;
    SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
    SetzeKeepAlive([&] {
        aus = !d.Uebernehmen->isEnabled();
        geschrieben = d.UebernehmenClick();
    });
    d.startmasse->SetValue(1500);
    d.Endmasse->SetValue(3000);
    ASSERT_TRUE(d.BerechnenClick());
    d.Diagramm->close();
    SetzeKeepAlive([] { QCoreApplication::processEvents(); });
    EXPECT_TRUE(aus);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
    EXPECT_TRUE(d.Uebernehmen->isEnabled());

    const double merk = d.Ergebnis().Merk;
    ASSERT_TRUE(d.UebernehmenClick());
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], merk);
    EXPECT_EQ(Zorbelliste[1].Vollmasse[2], merk + 18000);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);

    // A search that proposes nothing (every miss above 2147483647 kg) leaves
    // the label without a proposal, and "Übernehmen" does nothing.
    d.masse1->SetValue(3e9);
    d.masse2->SetValue(3e9);
    ASSERT_TRUE(d.BerechnenClick());
    d.Diagramm->close();
    EXPECT_FALSE(d.Ergebnis().Berechnet);
    EXPECT_EQ(d.Erg->text(), QStringLiteral("Ergebnis:"));
    EXPECT_FALSE(d.UebernehmenClick());
    d.close();
}

TEST_F(NutzlastDialoge, EinfacheStufungOhneStufenzahlBleibtOffen)
{
    TZorbelnberechnung d;
    d.show();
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
    EXPECT_EQ(d.focusWidget(), d.verhaeltnis[1]);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(tab().Cell(0, 0), "vorher");
    d.close();
}

TEST_F(NutzlastDialoge, EinfacheStufungSchreibtBerichtUndStufentabelle)
{
    const std::string ordner = testenv::make_temp_dir("bericht");
    QString vorgeschlagen;
    BerichtDateiWaehlen = [&](QWidget*, const QString& vorschlag) {
        vorgeschlagen = vorschlag;
        return QString::fromStdString(ordner + "/Ergebnis.html");
    };
    TZorbelnberechnung d;
    d.show();
    d.StufenzahlSetzen(0);
    d.Startmasse->SetValue(100000);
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
    EXPECT_EQ(tab().Cell(1, 1), "100.000,0 kg");

    // Cancelled save: no file, the stage table all the same.
    std::filesystem::remove(ordner + "/Ergebnis.html");
    BerichtDateiWaehlen = [](QWidget*, const QString&) { return QString(); };
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    TZorbelnberechnung z;
    z.show();
    // Restored ratios and dividers keep their two decimals.
    EXPECT_EQ(z.verhaeltnis[0]->text(), QStringLiteral("10,00"));
    EXPECT_EQ(z.gteiler[0]->text(), QStringLiteral("8,00"));
    ASSERT_TRUE(z.BitBtn1Click());  // the values of the first dialog, restored
    EXPECT_FALSE(std::filesystem::exists(ordner + "/Ergebnis.html"));
    EXPECT_EQ(tab().Cell(0, 0), "Stufe");
    EXPECT_EQ(oeffner.pfade.size(), 1);
}

TEST_F(NutzlastDialoge, GenaueStufungMindestmengeUndCursor)
{
    BerichtDateiWaehlen = [](QWidget*, const QString&) { return QString(); };
    TZorbelnberechnungModern d;
    d.show();
    EXPECT_EQ(d.StufenzahlIndex(), 1);  // "3"
    EXPECT_TRUE(d.druck[2]->isEnabled());
    EXPECT_FALSE(d.druck[3]->isEnabled());
    EXPECT_FALSE(d.impuls[3]->isEnabled());

    MeldungsFaenger faenger;
    d.Startmasse->SetValue(999);
    EXPECT_FALSE(d.BerechnungsbuttonClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(kMindestensTreibstoff));
    EXPECT_TRUE(d.isVisible());

    // A run that ends with a message restores the cursor.
    d.Startmasse->SetValue(200000);
    d.StufenzahlSetzen(3);
    SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
    SetzeKeepAlive([] { SimulationAnhalten(); });
    EXPECT_FALSE(d.BerechnungsbuttonClick());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QString::fromUtf8(kTeilersucheAbgebrochen));
    EXPECT_TRUE(d.isVisible());

    // A run through: cursor restored, dialog closed, stage table written.
    SetzeKeepAlive([] {});
    d.StufenzahlSetzen(0);
    ASSERT_TRUE(d.BerechnungsbuttonClick());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(tab().Cell(0, 0), "Stufe");
}

TEST_F(NutzlastDialoge, ZweiStufenChartImGemeinsamenFenster)
{
    TCharteingabeFormZweistufig d;
    d.show();
    ASSERT_TRUE(d.Button1Click());
    Tchartform* f = Chartform;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(f->Chart.serien.size(), 1u);
    EXPECT_FALSE(f->Chart.serien[0].punkte.empty());
    ASSERT_EQ(f->Chart.untertitel.size(), 1u);
    EXPECT_NE(f->Chart.untertitel[0].find("Maximum 64,00 %"), std::string::npos);

    MeldungsFaenger faenger;
    d.Strukfak1->SetValue(1);
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.Strukfak1);
    EXPECT_TRUE(d.isVisible());  // stays open for further charts
    f->close();
    d.close();
}

}  // namespace

#include "nutzlast_dialoge_uitest.moc"
