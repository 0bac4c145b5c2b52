// The three near-Earth-object windows: the menu commands, loading an object
// through the open dialog, the error boxes, the charts in plot windows owned
// by the window, a run stopped with "Anhalten", the stored field values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <optional>

#include "charts/bildfenster_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/modal_faenger.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "missions/neo/neo_impuls_dialog.hpp"
#include "missions/neo/neo_ionen_dialog.hpp"
#include "missions/neo/neo_menu_qt.hpp"
#include "missions/neo/neo_reflexion_dialog.hpp"
#include "platform/ini_datei.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/menu_registry.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store.hpp"

namespace {

QString datei(const char* name) { return QString::fromUtf8(ZORBEL_TEST_DATA) + "/missions/" + name; }

struct NeoFenster : ::testing::Test {
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(5));
        SimulationAbbruchZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
        alt_datei_ = DateiMitVorgabeWaehlen;
        alt_dateien_ = DateienMitVorgabeWaehlen;
        alt_text_ = TextAbfragen;
    }
    void TearDown() override
    {
        DateiMitVorgabeWaehlen = alt_datei_;
        DateienMitVorgabeWaehlen = alt_dateien_;
        TextAbfragen = alt_text_;
        BildfensterAlleFreigeben();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        menu::MenuRegistryLeeren();
    }
    // The open dialog answers with `pfad` and remembers what it showed.
    void oeffnet(const QString& pfad)
    {
        DateiMitVorgabeWaehlen = [this, pfad](QWidget*, const DateiOeffnenVorgabe& v) {
            gezeigt = v;
            return pfad;
        };
    }
    void antwortet(std::optional<QString> text)
    {
        TextAbfragen = [text](QWidget*, const QString&, const QString&, const QString&) { return text; };
    }
    DateiOeffnenVorgabe gezeigt;

private:
    decltype(DateiMitVorgabeWaehlen) alt_datei_;
    decltype(DateienMitVorgabeWaehlen) alt_dateien_;
    decltype(TextAbfragen) alt_text_;
};

TEST_F(NeoFenster, MenuBefehleOeffnenIhreFensterModal)
{
    RegistriereNEO();
    struct Befehl {
        const char* id;
        const char* klasse;
        const char* titel;
    };
    const Befehl befehle[] = {{"NEOBahnnderungenClick", "TNeoAenderungsForm", "Neo Bewegung berechnen"},
                              {"NEOBahnnderungIonentriebwerk1Click", "TNeoAenderungSmallForm", "Neo Bewegung berechnen"},
                              {"NEOBahnnderungReflexion1Click", "TNeoAenderungsSolarForm", "NEO Veränderung"}};
    QWidget haupt;
    for (const Befehl& b : befehle) {
        SCOPED_TRACE(b.id);
        const menu::Fabrik* f = menu::MenuBefehl(b.id);
        ASSERT_NE(f, nullptr);
        QString klasse, titel;
        bool modal = false;
        BeimNaechstenModalen<QDialog>([&](QDialog* w) {
            klasse = QString::fromLatin1(w->metaObject()->className());
            titel = w->windowTitle();
            modal = w->isModal();
            w->reject();
        });
        (*f)(&haupt);
        EXPECT_EQ(klasse, QString::fromLatin1(b.klasse));
        EXPECT_EQ(titel, QString::fromUtf8(b.titel));
        EXPECT_TRUE(modal);
    }
    // Freed when they return.
    EXPECT_TRUE(haupt.findChildren<TNeoDialog*>().isEmpty());
}

TEST_F(NeoFenster, ImpulsfensterLaedtUndRechnet)
{
    MeldungsFaenger faenger;
    TNeoAenderungsForm d;
    d.show();
    // Nothing loaded yet: every command says so in an error box.
    EXPECT_FALSE(d.BerechnenClick());
    EXPECT_FALSE(d.TabelleWinkelClick());
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(NeoNichtGeladen));
    EXPECT_EQ(faenger.arten[0], QMessageBox::Critical);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    // Loading: the open dialog for HORIZONS files in the download folder,
    // the loading table, the ignition distance just above the perihelion.
    oeffnet(datei("horizons_result_objekt_a.txt"));
    ASSERT_TRUE(d.Button1Click());
    EXPECT_EQ(gezeigt.ordner, QString::fromStdString(DownloadOrdner()));
    EXPECT_EQ(gezeigt.filter.value(0), QStringLiteral("Horizons Dateien (horizons_result*.txt)"));
    EXPECT_EQ(erg::ErgTab().Cell(1, 1), "Testobjekt A");
    EXPECT_EQ(d.Zuendungsentfernung->Value(), 151);

    // A refused file: the reader's message, the object kept.
    faenger.texte.clear();
    oeffnet(QString::fromUtf8(ZORBEL_TEST_DATA) + "/core/ephemeris_nan.txt");
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_FALSE(faenger.texte[0].isEmpty());
    EXPECT_EQ(d.Objekt.Koerper.Name, "Testobjekt A");

    // The design passage of 149.57 million km lies below A's perihelion.
    faenger.texte.clear();
    EXPECT_FALSE(d.BerechnenClick());
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_TRUE(faenger.texte[0].startsWith(QStringLiteral("Den Erdabstand von 149,57 Mill. km")));
    EXPECT_EQ(d.focusWidget(), d.Erdpassage);

    d.Zuendungsentfernung->SetValue(151);
    d.Erdpassage->SetValue(160);
    d.Winkelaenderung->SetValue(0);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Bahn vorher");

    // A table: its chart in a plot window that lives with the window.
    ASSERT_TRUE(d.TabelleWinkelClick());
    ASSERT_EQ(d.findChildren<Tshowimageform*>().size(), 1);
    EXPECT_EQ(ShowImageForm->Grafik().legenden.at(0), "Positionsdifferenz");

    ASSERT_TRUE(d.TabelleObritClick());

    // The long run: the duration from the input box; cancelled, nothing runs.
    antwortet(std::nullopt);
    EXPECT_FALSE(d.Sim2Click());
    // It empties the window's fly-by points.
    d.werte.push_back({1, 2, 0});
    antwortet(QStringLiteral("0,1"));
    ASSERT_TRUE(d.Sim2Click());
    EXPECT_TRUE(d.werte.empty());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "NEO Bahnänderung 1,2 m/s über 0,1 Jahre");
    EXPECT_EQ(d.findChildren<Tshowimageform*>().size(), 3);  // the two tables' and this one's
    d.close();
    // The field values in the window's section, its position under its name.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("NeoAenderungDirekt", "Erdpassage", ""), "160");
    EXPECT_NE(ini.ReadString("NeoAenderungsForm", "Width", ""), "");
}

// The unit beside a field of a window built with its field rows.
QString einheit(QWidget* feld)
{
    auto* grid = qobject_cast<QGridLayout*>(feld->parentWidget()->layout());
    if (!grid)
        return "<kein Raster>";
    int zeile = -1, spalte = -1, zeilen = 0, spalten = 0;
    grid->getItemPosition(grid->indexOf(feld), &zeile, &spalte, &zeilen, &spalten);
    QLayoutItem* item = grid->itemAtPosition(zeile, spalte + 1);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : "<keine Einheit>";
}

// The impulse window as its menu command shows it: each field's unit label
// names the unit of its value; "Tabelle Orbit" shows the passage distance
// it has reached in the caption while it runs and gives the window its
// title back when it ends, also when stopped.
TEST_F(NeoFenster, ImpulsfensterEinheitenUndTitel)
{
    RegistriereNEO();
    const menu::Fabrik* f = menu::MenuBefehl("NEOBahnnderungenClick");
    ASSERT_NE(f, nullptr);
    bool gezeigt_ = false;
    BeimNaechstenModalen<TNeoAenderungsForm>([&](TNeoAenderungsForm* d) {
        gezeigt_ = true;
        EXPECT_EQ(einheit(d->dV), "m/s");
        EXPECT_EQ(einheit(d->Winkelaenderung), "Grad");
        // The ignition distance is held in millions of km (loading an object
        // puts the whole part of its perihelion + 1 there).
        EXPECT_EQ(einheit(d->Zuendungsentfernung), "Mill. km");
        EXPECT_EQ(einheit(d->Erdpassage), "Mill. km");
        oeffnet(datei("horizons_result_objekt_a.txt"));
        ASSERT_TRUE(d->Button1Click());
        d->Winkelaenderung->SetValue(0);

        // Run through: the caption showed a distance while it ran (the
        // callback looks at it when the window gets its turn, here at every
        // row of the table).
        QStringList titel;
        bool anhalten = false;
        SetzeKeepAliveTakt(1);
        SetzeKeepAlive([&] {
            QCoreApplication::processEvents();
            d->Laufanzeige->Auffrischen();
            titel << d->windowTitle();
            if (anhalten)
                d->Laufanzeige->Anhalten->click();
        });
        ASSERT_TRUE(d->TabelleObritClick());
        double x = 0;
        EXPECT_TRUE(zahlen::TextZuZahl(titel.last().toStdString(), x)) << titel.join('|').toStdString();
        EXPECT_EQ(d->windowTitle(), "Neo Bewegung berechnen");

        // Stopped: the same.
        titel.clear();
        anhalten = true;
        MeldungsFaenger m;
        EXPECT_FALSE(d->TabelleObritClick());
        EXPECT_FALSE(titel.isEmpty());
        EXPECT_EQ(m.texte, QStringList{"Die Berechnung wurde abgebrochen."});
        EXPECT_EQ(d->windowTitle(), "Neo Bewegung berechnen");
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        d->reject();
    });
    QWidget haupt;
    (*f)(&haupt);
    EXPECT_TRUE(gezeigt_);
}

TEST_F(NeoFenster, AnhaltenBeendetDieGenaueSimulation)
{
    MeldungsFaenger faenger;
    TNeoAenderungsForm d;
    d.show();
    oeffnet(datei("horizons_result_objekt_a.txt"));
    ASSERT_TRUE(d.Button1Click());
    oeffnet(QString::fromUtf8(ZORBEL_TEST_DATA) + "/core/ephemeris_planet.txt");
    DateienMitVorgabeWaehlen = [](QWidget*, const DateiOeffnenVorgabe& v) {
        EXPECT_EQ(v.titel, QStringLiteral("Koordinaten anderer Planeten auswählen"));
        return QStringList{datei("horizons_result_mars.txt")};
    };
    antwortet(QStringLiteral("10"));
    // Once the progress bar has moved: the other commands are off; then
    // "Anhalten". The window's turns come every 1000 KeepAlive() calls, one
    // call for each body the sweep moves.
    bool gesperrt = false;
    int fortschritt = -1;
    HaltImLauf stopp(1000, [&](int runde) {
        if (!d.Laufanzeige->Anhalten->isEnabled())
            return false;  // the files are still being read
        d.Laufanzeige->Auffrischen();
        fortschritt = d.Laufanzeige->Balken->value();
        if (fortschritt == 0 && runde < 10000)
            return false;
        gesperrt = !d.Berechnen->isEnabled() && !d.Button1->isEnabled() && !d.GenaueLangzeitSim->isEnabled();
        d.Laufanzeige->Anhalten->click();
        return true;
    });
    EXPECT_TRUE(d.GenaueLangzeitSimClick());
    ASSERT_TRUE(stopp.Gegeben()) << "the run ended before the stop";
    // The sweep looks at the stop flag before each body: at most the rest
    // of the sweep under way follows (the object, the Earth, Mars, the Sun).
    EXPECT_LE(stopp.Nachlauf(), 4);
    EXPECT_TRUE(gesperrt);
    EXPECT_GT(fortschritt, 0);
    EXPECT_TRUE(d.Berechnen->isEnabled());
    EXPECT_FALSE(d.Laufanzeige->Anhalten->isEnabled());
    // The note says so; the table shows where the run got to.
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Simulation wurde abgebrochen."));
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Earth (399)");
    EXPECT_EQ(erg::ErgTab().Cell(0, 2), "Mars (499)");
    d.close();
}

TEST_F(NeoFenster, IonenfensterFolgtDemObjekt)
{
    MeldungsFaenger faenger;
    {
        TNeoAenderungSmallForm d;
        d.show();
        oeffnet(datei("horizons_result_objekt_a.txt"));
        ASSERT_TRUE(d.Button1Click());
        // No preset folder or file types in this window.
        EXPECT_TRUE(gezeigt.ordner.isEmpty());
        EXPECT_TRUE(gezeigt.filter.isEmpty());
        EXPECT_EQ(d.Masse->Value(), 1e10);
        EXPECT_NEAR(d.Distanz1->Value(), 178.31, 0.01);
        EXPECT_NEAR(d.Distanz2->Value(), 150, 0.01);

        d.Spezimpuls->SetValue(0);
        EXPECT_FALSE(d.Button2Click());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], QStringLiteral("Der spezifische Impuls muss größer als 0 sein."));
        EXPECT_EQ(d.focusWidget(), d.Spezimpuls);

        d.Spezimpuls->SetValue(45000);
        d.Simdauer->SetValue(20);
        d.Schrittweite->SetValue(600);
        d.SolarEcheck->setChecked(true);
        ASSERT_TRUE(d.Button2Click());
        EXPECT_EQ(erg::ErgTab().Cell(0, erg::ErgTab().RowCount() - 1), "Solare Stromversorgung:");
        EXPECT_EQ(erg::ErgTab().Cell(1, erg::ErgTab().RowCount() - 1), "Ja");
        EXPECT_EQ(d.findChildren<Tshowimageform*>().size(), 1);
        d.close();
    }
    // The fields in the window's section.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("NeoIonen", "Simdauer", ""), "20");
    EXPECT_EQ(ini.ReadString("NeoIonen", "SolarEcheck", ""), "1");
}

TEST_F(NeoFenster, ReflexionsfensterMitAtira)
{
    MeldungsFaenger faenger;
    {
        TNeoAenderungsSolarForm d;
        d.show();
        oeffnet(datei("horizons_result_atira.txt"));
        ASSERT_TRUE(d.DateiOeffnenClick());
        // The cross-section pi * (250 m)^2.
        EXPECT_NEAR(d.Flaeche->Value(), 196349.54, 0.01);
        d.Simdauer->SetValue(10);
        d.Schrittweite->SetValue(3600);
        // Atira stays inside 1 AU: results and the run's note, nothing hangs.
        ASSERT_TRUE(d.BerechnenClick());
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], QStringLiteral("Der zweite Körper erreicht nicht 1 AE Sonnenabstand."));
        EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Bahn vorher");
        EXPECT_FALSE(d.werte.empty());
        d.close();
    }
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("NEoSolar", "Schrittweite", ""), "3600");
}

// Both drive windows, opened by their menu commands, refuse a finite but
// huge duration with the limit, at its field.
TEST_F(NeoFenster, SimulationsdauerHatEineObergrenze)
{
    RegistriereNEO();
    QWidget haupt;
    MeldungsFaenger faenger;
    for (const char* id : {"NEOBahnnderungIonentriebwerk1Click", "NEOBahnnderungReflexion1Click"}) {
        SCOPED_TRACE(id);
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr);
        faenger.texte.clear();
        bool gerechnet = true, fokus = false;
        BeimNaechstenModalen<QDialog>([&](QDialog* w) {
            if (auto* d = qobject_cast<TNeoAenderungSmallForm*>(w)) {
                oeffnet(datei("horizons_result_objekt_a.txt"));
                if (d->Button1Click()) {
                    d->Simdauer->setText(QStringLiteral("1E308"));
                    gerechnet = d->Button2Click();
                    fokus = d->focusWidget() == d->Simdauer;
                }
            } else if (auto* d = qobject_cast<TNeoAenderungsSolarForm*>(w)) {
                oeffnet(datei("horizons_result_atira.txt"));
                if (d->DateiOeffnenClick()) {
                    d->Simdauer->setText(QStringLiteral("1E308"));
                    gerechnet = d->BerechnenClick();
                    fokus = d->focusWidget() == d->Simdauer;
                }
            }
            w->reject();
        });
        (*f)(&haupt);
        EXPECT_FALSE(gerechnet);
        EXPECT_TRUE(fokus);
        ASSERT_EQ(faenger.texte.size(), 1);
        EXPECT_EQ(faenger.texte[0], QStringLiteral("Die Simulationsdauer darf höchstens 1.000.000.000.000 betragen."));
    }
}

}  // namespace
