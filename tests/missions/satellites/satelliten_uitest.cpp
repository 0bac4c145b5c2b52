// The satellite dialogs: menu commands, the link settings, camera files,
// the fly-by's camera, errors, the small dialogs they open and stopping a
// long run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <random>
#include <functional>

#include "charts/bildfenster_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/offene_fenster.hpp"
#include "common/pruefabschnitt_entfernen.hpp"
#include "missions/satellit_dialoge_test.hpp"
#include "missions/satellite_orbits/aerobraking_dialog.hpp"
#include "missions/satellite_orbits/satellite_orbits_menu_qt.hpp"
#include "missions/satellites/annaeherung_dialog.hpp"
#include "missions/satellites/datenrate_dialog.hpp"
#include "missions/satellites/datenrate_distanz_dialog.hpp"
#include "missions/satellites/erdbeobachtung_dialog.hpp"
#include "missions/satellites/kartierung_dialog.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "missions/satellites/satellites_menu_qt.hpp"
#include "missions/satellites/ueberflug_dialog.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/settings_store.hpp"

namespace {

using sattest::Wert;

TEST_F(SatellitDialoge, MenuBefehleOeffnenIhreFenster)
{
    RegistriereSatelliten();
    RegistriereSatellitenbahnen();
    QWidget haupt;
    const std::pair<const char*, const char*> befehle[] = {
        {"Datenratebestimmen1Click", "Datenrate berechnen"},
        {"DatenrateberabnehmendeDistanz1Click", "Datenrate über Entfernung"},
        {"Kamerdaten1Click", "Kartierungsangaben"},
        {"Vorbeiflug1Click", "Kartieren beim Vorbeiflug"},
        {"BreiteeinesStreifens1Click", "Erdbeobachtung"},
        {"berflugszeit1Click", "UeberflugFormular"},
        {"NORADTLE1Click", "NORAD TLE converter"},
        {"HyperbolischeAnnherung1Click", "Annäherungszeit/Distanz"},
        {"Aerobraking1Click", "Aerobraking"},
    };
    for (const auto& [id, titel] : befehle) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
        const QList<TRechnerDialog*> offen = OffeneFenster<TRechnerDialog>();
        ASSERT_FALSE(offen.isEmpty());
        EXPECT_EQ(offen.back()->windowTitle(), QString::fromUtf8(titel)) << id;
        EXPECT_TRUE(offen.back()->isVisible()) << id;
        offen.back()->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(SatellitDialoge, DatenrateEinstellungenUndDistanz)
{
    {
        Tdatenrateform d;
        d.show();
        // The stored defaults: 930 m in "Mill km" with directional
        // antennas gives 2,17E21 bit/s, not 1.
        EXPECT_EQ(d.distcombo->currentIndex(), 2);
        EXPECT_NEAR(d.datenrate->Value(), 2.172489952936e21, 1e9);
        EXPECT_NE(d.datenrate->toolTip().indexOf(QStringLiteral("bit/s")), -1);
        // When it opens, the beam width shows 75 lambda / D.
        const double l = Wellenlaenge(8418);
        EXPECT_NEAR(d.oeffnungswinkel->Value(), 75 * l / 4, 1e-9);
        // Ka band, uncooled receiver.
        radio(d.band, 2);
        EXPECT_EQ(d.frequenz->Value(), 32000);
        d.gekuehlt->click();
        EXPECT_EQ(d.gewinnfaktor->Value(), 1);
        d.gekuehlt->click();
        EXPECT_EQ(d.gewinnfaktor->Value(), 142.6);
        d.gekuehlt->click();
        // An omnidirectional transmitter: its fields are off, the rate no
        // longer depends on its diameter.
        d.omni->click();
        EXPECT_FALSE(d.sendeantenne->isEnabled());
        EXPECT_FALSE(d.dbi->isEnabled());
        const double omni = d.datenrate->Value();
        d.sendeantenne->SetValue(40);
        d.calcbut->click();
        EXPECT_EQ(d.datenrate->Value(), omni);
        d.omni->click();
        // A derived diameter from the gain.
        d.dbi->SetValue(60);
        d.Antennengewinn->click();
        EXPECT_NEAR(d.sendeantenne->Value(), std::sqrt(std::pow(10.0, 6) / 5) * Wellenlaenge(32000), 1e-9);
        // "Distamz" with a quarter of the rate doubles the distance.
        d.distcombo->setCurrentIndex(2);
        d.distanz->SetValue(100);
        d.calcbut->click();
        const double rate = d.datenrate->Value();
        d.datenrate->SetValue(rate / 4);
        d.Button1->click();
        EXPECT_NEAR(d.distanz->Value(), 200, 1e-6);
        EXPECT_EQ(d.datenrate->Value(), rate / 4);
        // A frequency of 0: the hint says so, the rate stays.
        d.frequenz->setText(QStringLiteral("0"));
        d.calcbut->click();
        EXPECT_EQ(d.datenrate->Value(), rate / 4);
        EXPECT_NE(d.datenrate->toolTip().indexOf(QStringLiteral("Ungültiger Wert")), -1);
        d.frequenz->SetValue(32000);
        d.close();
    }
    const TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadInteger("Datenrate", "Band", -1), 2);
    EXPECT_FALSE(ini.ReadBool("Datenrate", "Cooled", true));
    EXPECT_EQ(ini.ReadFloat("Datenrate", "Entfernung", 0), 200e9);
    Tdatenrateform d;
    EXPECT_EQ(RadioIndex(d.band), 2);
    EXPECT_FALSE(d.gekuehlt->isChecked());
    EXPECT_EQ(d.frequenz->Value(), 32000);
    EXPECT_EQ(Datenrateparameter.Frequenz, 32000);
}

TEST_F(SatellitDialoge, KameradateiHinUndZurueck)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Teleskop.cam"));
    DateiSpeichernWaehlen = [&](QWidget*, const QString& filter, const QString& endung) {
        EXPECT_EQ(filter, QStringLiteral("Kameradaten (*.cam)"));
        EXPECT_EQ(endung, QStringLiteral("cam"));
        return datei;
    };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };
    {
        Tkartierungsform k;
        k.show();
        k.brennweite->SetValue(3500);
        k.chipx->SetValue(24.5);
        k.pixely->SetValue(2048);
        radio(k.groesse, 5);
        k.speichernbut->click();
        k.close();
    }
    const TIniDatei ini(datei.toStdString());
    EXPECT_EQ(ini.ReadFloat("kartierungsform", "brennweite", 0), 3500);
    EXPECT_EQ(ini.ReadInteger("kartierungsform", "groesse", -1), 5);
    Tkartierungsform k;
    k.show();
    k.brennweite->SetValue(1);
    radio(k.groesse, 0);
    k.oeffnenbut->click();
    EXPECT_EQ(k.brennweite->Value(), 3500);
    EXPECT_EQ(k.chipx->Value(), 24.5);
    EXPECT_EQ(k.pixely->Value(), 2048);
    EXPECT_EQ(RadioIndex(k.groesse), 5);
    // 128 GBytes in bits.
    EXPECT_EQ(k.Groesseclick().Mspeicher, 128LL << 33);
    k.close();
}

// Enter in a field presses the dialog's default button: "OK" of the camera
// and of the link settings, "Berechnen" of the fly-by and the aerobraking.
TEST_F(SatellitDialoge, EnterDruecktDenVorgabeknopf)
{
    {
        Tdatenrateform d;
        EXPECT_TRUE(d.okbut->isDefault());
        EXPECT_FALSE(d.calcbut->isDefault());
        Taerobrakingform a;
        EXPECT_TRUE(a.BerechnenButton->isDefault());
    }
    {
        Tkartierungsform k;
        k.show();
        // "Berechnen" would open the modal link dialog and wait.
        ASSERT_TRUE(k.BitBtn1->isDefault());
        ASSERT_FALSE(k.rechnenbut->isDefault());
        k.massenspeicher->setFocus();
        k.massenspeicher->SetValue(3);
        QTest::keyClick(k.massenspeicher, Qt::Key_Return);
        EXPECT_EQ(k.result(), QDialog::Accepted);
        EXPECT_FALSE(k.isVisible());
        EXPECT_EQ(k.datenrateerde->Value(), 1);
    }
    // The camera's OK stored its values: the fly-by maps with 3 MBytes.
    Tvorbeiflugkartierungsform v;
    v.show();
    ASSERT_TRUE(v.calcbut->isDefault());
    v.distanz->setFocus();
    QTest::keyClick(v.distanz, Qt::Key_Return);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Vorbeiflugkartierung");
    EXPECT_NEAR(Wert(erg::ErgTab(), "Bilder:"), 2, 1e-9);
    v.close();
}

TEST_F(SatellitDialoge, KameraRateAusDemDatenratedialog)
{
    Tkartierungsform k;
    k.show();
    beim_naechsten_modalen<Tdatenrateform>([](Tdatenrateform* d) {
        d->distcombo->setCurrentIndex(2);
        d->distanz->SetValue(1000);  // 1e12 m
        d->okbut->click();
    });
    k.rechnenbut->click();
    // 4 m and 64 m at X band, 20 W at 1e12 m: 1878 bit/s, shown in MBytes/s.
    EXPECT_NEAR(k.datenrateerde->Value(), 1878.0 / (8 * 1048576), 1e-12);
    k.close();
}

TEST_F(SatellitDialoge, VorbeiflugMitDerGespeichertenKamera)
{
    {
        Tkartierungsform k;
        k.show();
        k.massenspeicher->SetValue(3);  // 3 MBytes: two images
        k.close();
    }
    Tvorbeiflugkartierungsform d;
    d.show();
    EXPECT_EQ(d.Kamera()->massenspeicher->Value(), 3);
    EXPECT_FALSE(d.Kamera()->isVisible());
    d.planetenliste->setCurrentIndex(5);
    emit d.planetenliste->activated(5);
    EXPECT_EQ(d.durchmesser->Value(), 142800);
    // Phase and share exclude each other.
    d.prozentaktiv->click();
    EXPECT_FALSE(d.phaseaktiv->isChecked());
    EXPECT_FALSE(d.phase->isEnabled());
    EXPECT_TRUE(d.prozentanteil->isEnabled());
    d.phaseaktiv->click();
    ASSERT_TRUE(d.Calcbutclick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Vorbeiflugkartierung");
    EXPECT_NEAR(Wert(erg::ErgTab(), "Bilder:"), 2, 1e-9);
    d.close();
}

TEST_F(SatellitDialoge, AnnaeherungZeitGegebenUndTabelle)
{
    TAnnaeherungsform d;
    d.show();
    EXPECT_EQ(d.Liste->currentText(), QStringLiteral("Mars"));
    EXPECT_EQ(d.Dist_Zeit->text(), QStringLiteral("Enddistanz:"));
    radio(d.Selektion, 1);
    EXPECT_EQ(d.Dist_Zeit->text(), QStringLiteral("Zeitdauer:"));
    radio(d.Selektion, 0);
    EXPECT_EQ(d.Dist_Zeit->text(), QStringLiteral("Entfernung:"));
    // The link settings were loaded when the dialog was created.
    EXPECT_EQ(Datenrateparameter.Frequenz, 8418);

    MeldungsFaenger faenger;
    // The design angle of 120 degrees is refused; 60 gives a row.
    beim_naechsten_modalen<anwendung::TZeiteingabeWinkeleingabeForm>(
        [](anwendung::TZeiteingabeWinkeleingabeForm* z) { z->accept(); });
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("45")));
    beim_naechsten_modalen<anwendung::TZeiteingabeWinkeleingabeForm>([](anwendung::TZeiteingabeWinkeleingabeForm* z) {
        z->Winkel->SetValue(60);
        z->accept();
    });
    ASSERT_TRUE(d.Button1Click());
    EXPECT_GT(Wert(erg::ErgTab(), "Endentfernung nach 3000 Sekunden:"), 200);

    // The table asks for its range with the end named for the choice.
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
        EXPECT_EQ(t->Label2->text(), QStringLiteral("Enddistanz"));
        EXPECT_EQ(t->start->Value(), 200);
        t->intervall->SetValue(25000);
        t->BerechnenClick();
    });
    ASSERT_TRUE(d.TabelleerstellenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "200");
    EXPECT_EQ(sattest::Zeilen(erg::ErgTab()), 4);
    d.close();
}

TEST_F(SatellitDialoge, AnnaeherungEinheitNachDemLaden)
{
    {
        TAnnaeherungsform d;
        d.show();
        EXPECT_EQ(d.ErgebnisEinheit->text(), QStringLiteral("km"));
        radio(d.Selektion, 1);
        EXPECT_EQ(d.ErgebnisEinheit->text(), QStringLiteral("s"));
        d.close();
    }
    // Reopened with "Zeit" stored: the field counts seconds.
    TAnnaeherungsform d;
    d.show();
    EXPECT_EQ(RadioIndex(d.Selektion), 1);
    EXPECT_EQ(d.ErgebnisEinheit->text(), QStringLiteral("s"));
    d.close();
}

TEST_F(SatellitDialoge, KoerperlisteUndVerschobeneHoehe)
{
    TErdbeobachtungsForm e;
    e.show();
    e.Koerper.Planetenliste->setCurrentRow(4);
    e.Koerper.Planetenliste->item(4)->setSelected(true);
    EXPECT_EQ(e.Koerper.Durchmesser->Value(), 6794);
    EXPECT_EQ(e.Koerper.Masse->Value(), 6.4191e23);
    EXPECT_EQ(e.Koerper.Rotationsdauer->Value(), 88620);
    ASSERT_TRUE(e.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Winkel");
    // Phobos has no rotation period in the table: "Berechnen" works,
    // "Höhe berechnen" names the missing period.
    e.Koerper.Mondliste->setCurrentRow(1);
    e.Koerper.Mondliste->item(1)->setSelected(true);
    EXPECT_EQ(e.Koerper.Rotationsdauer->Value(), 0);
    e.Hoehe->SetValue(100);
    e.sensor->SetValue(5);
    ASSERT_TRUE(e.BerechnenClick());
    EXPECT_GT(Wert(erg::ErgTab(), "Umlaufszeit"), 0);
    MeldungsFaenger faenger;
    EXPECT_FALSE(e.HoeheBerechnenClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("Rotationsdauer")));
    e.close();

    TUeberflugFormular u;
    u.show();
    u.Peri->SetValue(300);
    u.Apo->SetValue(3000);
    u.Hoehe->SetValue(5000);
    ASSERT_TRUE(u.BerechnenClick());
    EXPECT_EQ(u.Hoehe->Value(), 3000);
    EXPECT_EQ(u.Hoehe->text(), QStringLiteral("3000,0"));
    u.close();
}

TEST_F(SatellitDialoge, EscHaeltDieDatenrateleiterAn)
{
    MeldungsFaenger faenger;
    {
        TDatenrateDistForm d;
        d.show();
        d.Geschwindigkeit->SetValue(0.001);  // about 1e9 steps to the end
        // Esc (reject) in the run's first turn; the turns come every 100 steps.
        HaltImLauf stopp(100, [&](int) {
            d.reject();
            return true;
        });
        EXPECT_FALSE(d.BerechnenButtonClick());
        ASSERT_TRUE(stopp.Gegeben());
        // The ladder ends at its next step.
        EXPECT_LE(stopp.Nachlauf(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.BerechnenButton->isEnabled());
        d.close();
    }
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Berechnung wurde abgebrochen."));
    // The values went into their section.
    const TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadFloat("DatenrateEntfernung", "Geschwindigkeit", 0), 0.001);
}

// The camera window of the menu: a camera file cut off before its check
// section, with the ".bak" its first sound load left beside it, is restored
// from the ".bak" and loaded from there; saving onto a folder says that the
// file was not saved.
TEST_F(SatellitDialoge, KameradateiAusDerSicherungUndSpeichernAufEinenOrdner)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Teleskop.cam"));
    QString ziel = datei;
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return ziel; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };
    RegistriereSatelliten();
    const menu::Fabrik* f = menu::MenuBefehl("Kamerdaten1Click");
    ASSERT_NE(f, nullptr);
    QWidget haupt;
    (*f)(&haupt);
    ASSERT_EQ(OffeneFenster<Tkartierungsform>().size(), 1);
    Tkartierungsform& k = *OffeneFenster<Tkartierungsform>().back();
    k.brennweite->SetValue(3500);
    k.chipx->SetValue(24.5);
    k.speichernbut->click();
    k.oeffnenbut->click();  // sound: its ".bak" is written
    QFile gesund(datei);
    ASSERT_TRUE(gesund.open(QIODevice::ReadOnly));
    const QByteArray voll = gesund.readAll();
    gesund.close();
    ASSERT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("Teleskop.bak"))));

    // Cut off after a changed first value.
    QFile kaputt(datei);
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kaputt.write("[kartierungsform]\r\nSektionVorhanden=1\r\nbrennweite=1234\r\nchipx=1");
    kaputt.close();
    k.brennweite->SetValue(1);
    k.chipx->SetValue(1);
    MeldungsFaenger faenger;
    k.oeffnenbut->click();
    EXPECT_EQ(k.brennweite->Value(), 3500);
    EXPECT_EQ(k.chipx->Value(), 24.5);
    ASSERT_TRUE(gesund.open(QIODevice::ReadOnly));
    EXPECT_EQ(gesund.readAll(), voll);
    gesund.close();
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("wiederhergestellt"))) << faenger.texte[0].toStdString();

    // A folder in the place of the file.
    ziel = ordner.path();
    k.speichernbut->click();
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Die Datei \"") + ordner.path() +
                                    QStringLiteral("\" konnte nicht gespeichert werden: Der Pfad ist ein Ordner."));
    k.close();
}

// The camera window of the menu, one camera file cut before its check
// section and opened twice ("Ö&ffnen"). With random bytes as its ".bak" the
// backup is not used: both times the fields come from what the cut file
// holds, the user is told, and no file is written. With a sound ".bak" each
// restore keeps the damaged file under a name of its own: a second damaged
// file never overwrites the first one's copy.
TEST_F(SatellitDialoge, BeschaedigteKameradateiZweimalGeoeffnet)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Teleskop.cam"));
    const QString bak = ordner.filePath(QStringLiteral("Teleskop.bak"));
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return datei; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };
    const auto lesen = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto schreiben = [](const QString& pfad, const QByteArray& bytes) {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    const auto dateien = [&] { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    RegistriereSatelliten();
    QWidget haupt;
    (*menu::MenuBefehl("Kamerdaten1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<Tkartierungsform>().size(), 1);
    Tkartierungsform& k = *OffeneFenster<Tkartierungsform>().back();
    k.brennweite->SetValue(3500);
    k.speichernbut->click();
    const QByteArray gesund = lesen(datei);
    ASSERT_TRUE(PruefabschnittEntfernen(datei));
    const QByteArray abgeschnitten = lesen(datei);
    QByteArray zufall(300, '\0');
    std::mt19937 gen(164);
    for (char& c : zufall)
        c = static_cast<char>(gen() & 0xFF);
    ASSERT_TRUE(schreiben(bak, zufall));

    MeldungsFaenger faenger;
    for (int mal = 1; mal <= 2; ++mal) {
        k.brennweite->SetValue(1);
        k.oeffnenbut->click();
        EXPECT_EQ(k.brennweite->Value(), 3500);
        ASSERT_EQ(faenger.texte.size(), mal);
        EXPECT_TRUE(faenger.texte.back().contains(QStringLiteral("wurde nicht verwendet")))
            << faenger.texte.back().toStdString();
        EXPECT_EQ(lesen(datei), abgeschnitten);
        EXPECT_EQ(lesen(bak), zufall);
        EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Teleskop.bak"), QStringLiteral("Teleskop.cam")}));
    }

    // A sound backup, and two damaged files one after the other.
    ASSERT_TRUE(schreiben(bak, gesund));
    const QByteArray zweites = "[kartierungsform]\r\nSektionVorhanden=1\r\nbrennweite=1234\r\n";
    for (const auto& [kaputt, kopie] : {std::pair{abgeschnitten, QStringLiteral("Teleskop.cam.damaged")},
                                        std::pair{zweites, QStringLiteral("Teleskop.cam.damaged.1")}}) {
        ASSERT_TRUE(schreiben(datei, kaputt));
        k.brennweite->SetValue(1);
        k.oeffnenbut->click();
        EXPECT_EQ(k.brennweite->Value(), 3500);
        EXPECT_EQ(lesen(datei), gesund);
        EXPECT_EQ(lesen(ordner.filePath(kopie)), kaputt);
        EXPECT_TRUE(faenger.texte.back().contains(QStringLiteral("wiederhergestellt")) &&
                    faenger.texte.back().contains(ordner.filePath(kopie) + QStringLiteral("\"")))
            << faenger.texte.back().toStdString();
    }
    EXPECT_EQ(lesen(ordner.filePath(QStringLiteral("Teleskop.cam.damaged"))), abgeschnitten);
    EXPECT_EQ(faenger.texte.size(), 4);
    k.close();
}

}  // namespace
