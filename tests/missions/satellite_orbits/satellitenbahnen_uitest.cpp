// The satellite-orbit dialogs: the aerobraking window's central body,
// errors and chart, the editor of element sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <utility>

#include "charts/bildfenster_window.hpp"
#include "missions/satellit_dialoge_test.hpp"
#include "missions/satellite_orbits/aerobraking_dialog.hpp"
#include "missions/satellite_orbits/norad_tle_dialog.hpp"
#include "missions/satellite_orbits/satellite_orbits_menu_qt.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "common/offene_fenster.hpp"
#include "shell/menu_registry.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/settings_store.hpp"

namespace {

TEST_F(SatellitDialoge, AerobrakingKoerperFehlerUndGrafik)
{
    {
        TIniDatei ini(IniDateiPfad());
        ini.WriteFloat("Koerperauswahl", "Massekoerperkg", 5e9);
        ASSERT_TRUE(ini.UpdateFile().ok);
    }
    MeldungsFaenger faenger;
    {
        Taerobrakingform d;
        d.show();
        EXPECT_FALSE(d.BerechnenButtonClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], QStringLiteral("Bitte zuerst einen Himmelkörper auswählen!"));
        EXPECT_EQ(faenger.arten[0], QMessageBox::Critical);
        // The central-body dialog sets the body.
        beim_naechsten_modalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* k) {
            EXPECT_FALSE(k->Abstand->isVisible());
            k->SetAuswahl(APlanet);
            k->SetPlanet(4);
            k->OkButton->click();
        });
        d.Koerper->click();
        EXPECT_EQ(d.Masse, 6.4191e23);
        EXPECT_EQ(d.Radius, 3397);
        EXPECT_TRUE(d.Bezeichnung->text().startsWith(QStringLiteral("Himmelskörper: ")));
        // Heating with aluminium, the chart of both series.
        d.Apostart->SetValue(20000);
        d.Kreisbahn->SetValue(500);
        radio(d.Modus, 2);
        EXPECT_TRUE(d.Erwaermung->isEnabled());
        EXPECT_FALSE(d.Energie->isEnabled());
        radio(d.Materialauswahl, 1);
        EXPECT_EQ(d.Material->Value(), 896);
        d.Grafikenzeigen->setChecked(true);
        ASSERT_TRUE(d.BerechnenButtonClick());
        EXPECT_EQ(d.Energie->Value(), 35840);
        EXPECT_GT(sattest::Zeilen(erg::ErgTab()), 1);
        ASSERT_FALSE(ShowImageForm.isNull());
        EXPECT_EQ(ShowImageForm->Grafik().serien.size(), 2u);
        d.close();
    }
    // The body is kept when the dialog is freed.
    const TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadFloat("Koerperauswahl", "Massekoerperkg", 0), 6.4191e23);
    EXPECT_EQ(ini.ReadFloat("Koerperauswahl", "Radiuskoerperkm", 0), 3397);
    EXPECT_EQ(faenger.texte.size(), 1);
}

// A stored body no body dialog gives (NaN, INF, 1E308) leaves the Earth of
// the defaults, 6378 km and 5,976E24 kg, rather than computing with it.
TEST_F(SatellitDialoge, AerobrakingGespeicherterKoerperOhneZahl)
{
    for (const auto& [radius, masse] : {std::pair{"NaN", "5,976E24"}, std::pair{"6378", "INF"},
                                        std::pair{"1E308", "6,4191E23"}}) {
        {
            TIniDatei ini(IniDateiPfad());
            ini.WriteString("Koerperauswahl", "Radiuskoerperkm", radius);
            ini.WriteString("Koerperauswahl", "Massekoerperkg", masse);
            ASSERT_TRUE(ini.UpdateFile().ok);
        }
        Taerobrakingform d;
        EXPECT_EQ(d.Radius, 6378) << radius << " " << masse;
        EXPECT_EQ(d.Masse, 5.976e24) << radius << " " << masse;
    }
}

TEST_F(SatellitDialoge, NoradEditorVerarbeiten)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("iss.txt"));
    const QString iss = QStringLiteral(
        "ISS (ZARYA)\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n");
    TNORADForm d;
    d.show();
    d.erg->setPlainText(iss);
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return datei; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };
    ASSERT_TRUE(d.Speichern1Click());
    d.erg->setPlainText(QString());
    ASSERT_TRUE(d.Oeffnen1Click());
    EXPECT_EQ(d.erg->toPlainText(), iss);
    MeldungsFaenger faenger;
    ASSERT_TRUE(d.Verarbeiten1Click());
    EXPECT_TRUE(faenger.texte.isEmpty());
    EXPECT_EQ(erg::ErgTab().Cell(19, 1), "357,3 km");
    // A corrupted checksum: decoded all the same, named in a note.
    d.erg->setPlainText(QString(iss).replace(QStringLiteral("563537"), QStringLiteral("563530")));
    d.Verarbeiten1->trigger();
    EXPECT_EQ(sattest::Zeilen(erg::ErgTab()), 1);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("Datensatz 1 (ISS (ZARYA)): Zeile 2")));
    d.close();
}

// The window as its menu command opens it: the piece of the launch and the
// element set number as the columns hold them, the checksum note with the
// digits, a long name line cut in the error.
TEST_F(SatellitDialoge, NoradUeberDasMenue)
{
    RegistriereSatellitenbahnen();
    const menu::Fabrik* f = menu::MenuBefehl("NORADTLE1Click");
    ASSERT_NE(f, nullptr);
    QWidget haupt;
    (*f)(&haupt);
    const QList<TNORADForm*> offen = OffeneFenster<TNORADForm>();
    ASSERT_EQ(offen.size(), 1);
    TNORADForm& d = *offen.back();
    const QString z1 = QStringLiteral("1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927");
    const QString z2 = QStringLiteral("2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537");
    MeldungsFaenger faenger;
    // Line 2 ends in 0 where its digits give 7.
    d.erg->setPlainText(QStringLiteral("ISS (ZARYA)\n") + z1 + QLatin1Char('\n') + z2.left(68) + QStringLiteral("0\n"));
    d.Verarbeiten1->trigger();
    EXPECT_EQ(erg::ErgTab().Cell(3, 0), "Teil des Starts");
    EXPECT_EQ(erg::ErgTab().Cell(3, 1), "A  ");
    EXPECT_EQ(erg::ErgTab().Cell(9, 0), "Datensatznummer");
    EXPECT_EQ(erg::ErgTab().Cell(9, 1), " 292");
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("Datensatz 1 (ISS (ZARYA)): Zeile 2 (Spalte 69: 0, erwartet 7)")))
        << faenger.texte[0].toStdString();

    // A first line of 4096 bytes and no element lines after it.
    d.erg->setPlainText(QString(4096, QLatin1Char('N')) + QLatin1Char('\n') + z2 + QLatin1Char('\n') + z1);
    d.Verarbeiten1->trigger();
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_TRUE(faenger.texte[1].startsWith(QStringLiteral("Datensatz 1 (") + QString(60, QLatin1Char('N')) +
                                            QStringLiteral("…): ")))
        << faenger.texte[1].toStdString();
    EXPECT_LT(faenger.texte[1].size(), 300);
    d.close();
}

}  // namespace
