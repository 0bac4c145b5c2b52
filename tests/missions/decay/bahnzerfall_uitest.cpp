// The orbit-decay window and the equivalent-height dialog: menu commands and
// modes, the kept window, tables and charts, messages, the stop button, the
// sail mode, settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>
#include <filesystem>

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "missions/decay/bahnzerfall_dialog.hpp"
#include "missions/decay/decay_menu_qt.hpp"
#include "missions/decay/hoehenaequivalent_dialog.hpp"
#include "missions/decay/zerfallsmodell.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/modal_faenger.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store.hpp"
#include "shell/tabellenform_window.hpp"

namespace {

struct LebensdauerUi : ::testing::Test {
    void SetUp() override
    {
        // Without the backup too, which would otherwise come back as the file.
        std::filesystem::remove(IniDateiPfad());
        std::filesystem::remove(BackupPfad(IniDateiPfad()));
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(5));
        SimulationAbbruchZuruecksetzen();
        GrafikModulZuruecksetzen();
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    }
    void TearDown() override
    {
        BildfensterAlleFreigeben();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        menu::MenuRegistryLeeren();
        GrafikModulZuruecksetzen();
    }

    // The window with a short decay: 200 km, down to 150 km.
    static void kurz(TObitDecayForm& d)
    {
        d.Starthoehe->SetValue(200);
        d.Apogaeum->SetValue(200);
        d.Stopkm->SetValue(150);
        d.Satellitenname->setText(QStringLiteral("Sat"));
    }
};

TEST_F(LebensdauerUi, MenuBefehleZeigenDasEineFenster)
{
    RegistriereBahnzerfall();
    QWidget haupt;
    (*menu::MenuBefehl("LebensdauerimOrbit1Click"))(&haupt);
    ASSERT_EQ(haupt.findChildren<TObitDecayForm*>().size(), 1);
    TObitDecayForm* d = haupt.findChildren<TObitDecayForm*>().first();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Obit Decay"));
    EXPECT_FALSE(d->Diagramm->isVisible());
    const int schmal = d->width();
    EXPECT_GE(schmal, 400);

    // "Bahnhöhe - Abbremsung" shows the same window with the diagram controls.
    (*menu::MenuBefehl("Bahnhhe1Click"))(&haupt);
    EXPECT_EQ(haupt.findChildren<TObitDecayForm*>().size(), 1);
    EXPECT_TRUE(d->Diagramm->isVisible());
    EXPECT_GT(d->width(), schmal);
    EXPECT_EQ(d->liste->count(), 6);
    EXPECT_EQ(d->liste->item(5)->text(), QStringLiteral("Starthöhe"));
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d->liste), -1);

    // Closing only hides it; its inputs are in "Hoehendiagramm" and, with
    // its position, in its own section.
    d->Masse->SetValue(250);
    d->Closebut->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ObitDecayFenster(&haupt), d);
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("Hoehendiagramm", "Masse", ""), "250");
    EXPECT_EQ(ini.ReadString("ObitDecayForm", "Masse", ""), "250");
    EXPECT_TRUE(ini.ReadString("ObitDecayForm", "Width", "").size() > 0);
}

// "Beechnen" in the window the menu opens, seen from the keep-alive: the
// inputs are locked with the commands, "&Anhalten" and "&Schließen" stay on,
// and the progress row shows the simulated days and the share of the height
// fallen from 600 km towards the 120 km where the table ends; afterwards all
// is as before.
TEST_F(LebensdauerUi, BeechnenSperrtDieEingabenUndZeigtDenFortschritt)
{
    RegistriereBahnzerfall();
    QWidget haupt;
    (*menu::MenuBefehl("LebensdauerimOrbit1Click"))(&haupt);
    TObitDecayForm& d = *haupt.findChildren<TObitDecayForm*>().first();
    d.Starthoehe->SetValue(600);
    d.Apogaeum->SetValue(600);
    d.Grafikzeigen->setChecked(false);
    // The window's turns every 1000 steps, whatever the clock says.
    SetzeKeepAliveTakt(1000);
    int blicke = 0, anteil = -1;
    bool gesperrt = true, laeuft = true;
    QString text;
    SetzeKeepAlive([&] {
        ++blicke;
        gesperrt = gesperrt && !d.Masse->isEnabled() && !d.Satellitenname->isEnabled() &&
                   !d.Grafikzeigen->isEnabled() && !d.Button2->isEnabled() && d.Anhaltenbut->isEnabled() &&
                   d.Closebut->isEnabled();
        laeuft = laeuft && d.Laufanzeige->Balken->isTextVisible();
        d.Laufanzeige->Auffrischen();
        if (d.Laufanzeige->Balken->value() > anteil) {
            anteil = d.Laufanzeige->Balken->value();
            text = d.Laufanzeige->Balken->text();
        }
        QCoreApplication::processEvents();
    });
    MeldungsFaenger f;
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    ASSERT_GT(blicke, 1);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(laeuft);
    EXPECT_GT(anteil, 0);
    EXPECT_LE(anteil, 1000);
    // "<days> Tage – <share> %": no more days than the orbit lasts.
    const QStringList teile = text.split(QStringLiteral(" Tage – "));
    ASSERT_EQ(teile.size(), 2) << text.toStdString();
    double tage = 0, lebensdauer = 0;
    ASSERT_TRUE(zahlen::TextZuZahl(QString(teile[0]).remove(QLatin1Char('.')).toStdString(), tage))
        << text.toStdString();
    const erg::TErgebnisTabelle& tab = erg::ErgTab();
    ASSERT_TRUE(zahlen::TextZuZahl(tab.Cell(0, tab.RowCount() - 1), lebensdauer));
    EXPECT_GT(tage, 0);
    EXPECT_LE(tage, lebensdauer + 0.5);
    EXPECT_TRUE(d.Masse->isEnabled());
    EXPECT_TRUE(d.Grafikzeigen->isEnabled());
    EXPECT_TRUE(d.Button2->isEnabled());
    EXPECT_FALSE(d.Anhaltenbut->isEnabled());
    EXPECT_FALSE(d.Laufanzeige->Balken->isTextVisible());
    d.close();
}

TEST_F(LebensdauerUi, WerteKommenAusHoehendiagramm)
{
    {
        TObitDecayForm d;
        d.Satellitenname->setText(QStringLiteral("Hubble"));
        d.Oberflaeche->SetValue(12.5);
        d.Grafikzeigen->setChecked(false);
    }
    // Freed with its owner, the window saved its inputs.
    TObitDecayForm neu;
    EXPECT_EQ(neu.Satellitenname->text(), QStringLiteral("Hubble"));
    EXPECT_EQ(neu.Oberflaeche->Value(), 12.5);
    EXPECT_FALSE(neu.Grafikzeigen->isChecked());
}

TEST_F(LebensdauerUi, BeechnenSchreibtTabelleUndGrafik)
{
    TObitDecayForm d;
    kurz(d);
    d.show();
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    const erg::TErgebnisTabelle& tab = erg::ErgTab();
    EXPECT_EQ(tab.Cell(0, 0), "Tage");
    EXPECT_EQ(tab.Cell(3, 0), "Sinkrate Umläufe/Tage");
    double h1 = 0;
    ASSERT_TRUE(zahlen::TextZuZahl(tab.Cell(2, 1), h1));
    EXPECT_LE(h1, 190);
    EXPECT_GT(h1, 185);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Orbit Decay"));
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Höhenabnahme: Sat");
    EXPECT_EQ(ShowImageForm->Grafik().x_titel, "Zeit [Tage]");
    ASSERT_EQ(ShowImageForm->Grafik().serien.size(), 1u);
    EXPECT_EQ(ShowImageForm->Grafik().farben[0], 255);

    // Curves pile up on the one chart until "Zurücksetzen".
    ASSERT_TRUE(d.Button2Click());
    EXPECT_EQ(tab.Cell(0, 0), "Umläufe");
    EXPECT_EQ(GrafikAnzahlSerien(), 2);
    d.resetbutClick();
    EXPECT_EQ(GrafikAnzahlSerien(), 0);

    // Without "Grafik anzeigen" no chart window.
    BildfensterAlleFreigeben();
    d.Grafikzeigen->setChecked(false);
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    EXPECT_TRUE(ShowImageForm.isNull());
    d.close();
}

TEST_F(LebensdauerUi, ApogaeumUnterPerigaeumWirdGetauscht)
{
    TObitDecayForm d;
    kurz(d);
    d.Starthoehe->SetValue(260);
    d.show();
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    EXPECT_EQ(d.Starthoehe->text(), QStringLiteral("200,0"));
    EXPECT_EQ(d.Apogaeum->text(), QStringLiteral("260,0"));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Zeitpunkt");
    // The elliptic chart: perigee and apogee, no third copy of the apogee.
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().serien.size(), 2u);
    d.close();
}

TEST_F(LebensdauerUi, FehlerWerdenGemeldet)
{
    TObitDecayForm d;
    d.show();
    MeldungsFaenger f;
    d.Oberflaeche->SetValue(0);
    EXPECT_FALSE(d.BerechnenHoehenabnahmeClick());
    d.Oberflaeche->SetValue(1);
    d.Starthoehe->SetValue(100);
    EXPECT_FALSE(d.BerechnenHoehenabnahmeClick());
    ASSERT_EQ(f.texte.size(), 2);
    EXPECT_EQ(f.texte[0], QStringLiteral("Oberfläche muss größer 0 sein!"));
    EXPECT_EQ(f.texte[1], QStringLiteral("Starthöhe zwischen 100 und 1200 km!"));
    EXPECT_EQ(f.arten[0], QMessageBox::Critical);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    // Without a chosen entry "Diagramm" does nothing.
    EXPECT_FALSE(d.diagrambutClick());
    EXPECT_EQ(f.texte.size(), 2);
    d.close();
}

TEST_F(LebensdauerUi, AnhaltenBehaeltDieZeilen)
{
    // From 1000 km the day table runs for some 10^8 steps: the stop button
    // ends it. It is pressed in the first of the window's turns (every 1000
    // steps) that finds the height shown beside the buttons (the window
    // refreshes it from its own timer, every 100 ms).
    TObitDecayForm d;
    d.show();
    d.Starthoehe->SetValue(1000);
    d.Apogaeum->SetValue(1000);
    d.Stepkm->SetValue(1);
    QString hoehe;
    bool anhalten_frei = false;
    int zeilen = -1;
    HaltImLauf stopp(1000, [&](int) {
        hoehe = d.Hoehelabel->text();
        if (hoehe.isEmpty())
            return false;
        anhalten_frei = d.Anhaltenbut->isEnabled();
        EXPECT_FALSE(d.Button2->isEnabled());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Rechne ...."));
        zeilen = tabtest::Zeilen(erg::ErgTab());
        d.Anhaltenbut->click();
        return true;
    });
    MeldungsFaenger f;
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    ASSERT_TRUE(stopp.Gegeben()) << "the table ended before the stop";
    // The loop looks at the stop flag after each step: no step follows.
    EXPECT_LE(stopp.Nachlauf(), 1);
    EXPECT_TRUE(hoehe.startsWith(QStringLiteral("Höhe: ")));
    EXPECT_TRUE(anhalten_frei);
    EXPECT_FALSE(d.Anhaltenbut->isEnabled());
    EXPECT_TRUE(d.Button2->isEnabled());
    ASSERT_EQ(f.texte.size(), 1);
    EXPECT_TRUE(f.texte[0].contains(QStringLiteral("angehalten"))) << f.texte[0].toStdString();
    // The header, the rows so far and the closing row.
    const erg::TErgebnisTabelle& tab = erg::ErgTab();
    EXPECT_EQ(tab.Cell(0, 0), "Tage");
    EXPECT_EQ(tabtest::Zeilen(tab), zeilen + 1);
    EXPECT_FALSE(tab.ZeileLeer(1));
    d.close();
}

TEST_F(LebensdauerUi, DiagrammUeberDieMasse)
{
    TObitDecayForm d;
    kurz(d);
    d.show();
    d.liste->setCurrentRow(1);
    d.ziel->SetValue(200);
    ASSERT_TRUE(d.diagrambutClick());
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Aufenthaltsdauer Sat abhängig von der Satellitenmasse");
    EXPECT_EQ(ShowImageForm->Grafik().y_titel, "Dauer [Tage]");
    ASSERT_EQ(ShowImageForm->Grafik().serien.size(), 1u);
    EXPECT_GE(ShowImageForm->Grafik().serien[0].size(), 40u);
    // An end equal to the start is refused.
    MeldungsFaenger f;
    d.ziel->SetValue(100);
    EXPECT_FALSE(d.diagrambutClick());
    ASSERT_EQ(f.texte.size(), 1);
    d.close();
}

TEST_F(LebensdauerUi, HoehenberechnungZeigtTabellen)
{
    TObitDecayForm d;
    d.Starthoehe->SetValue(400.7);
    d.SFU->SetValue(155.2);
    d.apflux->SetValue(15);
    d.show();
    ASSERT_TRUE(d.Button1Click());
    const QList<THoehenAquidistanzForm*> formen = d.findChildren<THoehenAquidistanzForm*>();
    ASSERT_EQ(formen.size(), 1);
    THoehenAquidistanzForm* h = formen.first();
    EXPECT_TRUE(h->isVisible());
    // It opens centred on the orbit-decay window.
    const QPoint abstand = h->frameGeometry().center() - d.frameGeometry().center();
    EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();
    EXPECT_EQ(h->RefLabel->text(), QStringLiteral("Referenzhöhe ist 400 km, bei SFU von 155 und AP-Index von 15. "
                                                   "(Vorgabe aus dem Aufrufenden Formular)"));
    h->StartSFU->SetValue(65);
    h->EndeSFU->SetValue(75);
    h->StartAP->SetValue(7);
    h->EndeAP->SetValue(9);
    ASSERT_TRUE(h->Button2Click());
    ASSERT_FALSE(h->Tabellenfenster.isNull());
    erg::TTabellenform* t = h->Tabellenfenster;
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(t->windowTitle(),
              QStringLiteral("Referenzhöhe 400 km, bei SFU von 155 und AP-Index von 15. Berechnete Aquivalenzhöhen"));
    EXPECT_EQ(t->Daten().erg.Cell(0, 0), "Ap ↓ / SFU →");
    double zelle = 0;
    ASSERT_TRUE(zahlen::TextZuZahl(t->Daten().erg.Cell(1, 1), zelle));
    EXPECT_NEAR(zelle, 348, 1);
    EXPECT_EQ(t->Daten().Anzeigetext(1, 1), t->Daten().erg.Cell(1, 1));
    t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(h->Tabellenfenster.isNull());
    // The fields are kept in "HöhenCalc".
    h->close();
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("HöhenCalc", "EndeSFU", ""), "75");
    d.close();
}

TEST_F(LebensdauerUi, SegelmodusGibtDieFelderZurueck)
{
    QWidget haupt;
    // The kept window is open, without the diagram controls, with a value
    // typed into it.
    ObitDecayZeigen(&haupt, ObitDecayModus::Lebensdauer);
    TObitDecayForm* behalten = ObitDecayFenster(&haupt);
    behalten->Oberflaeche->SetValue(7);
    BeimNaechstenModalen<TObitDecayForm>([behalten](TObitDecayForm* d) {
        EXPECT_NE(d, behalten);
        EXPECT_TRUE(d->Diagramm->isVisible());
        EXPECT_GE(d->width(), 440);
        d->Oberflaeche->SetValue(40);
        d->SFU->SetValue(120);
        d->Closebut->click();
    });
    const std::optional<BahnzerfallEingabe> e = ObitDecaySegelmodus(&haupt);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Oberflaeche, 40);
    EXPECT_EQ(e->SFU, 120);
    EXPECT_EQ(e->Masse, 100);
    // The sail window is freed; the kept one is as it was.
    EXPECT_EQ(haupt.findChildren<TObitDecayForm*>().size(), 1);
    EXPECT_EQ(ObitDecayFenster(&haupt), behalten);
    EXPECT_TRUE(behalten->isVisible());
    EXPECT_FALSE(behalten->Diagramm->isVisible());
    EXPECT_EQ(behalten->Oberflaeche->Value(), 7);
    EXPECT_EQ(behalten->SFU->Value(), 150);
    behalten->close();
}

}  // namespace
