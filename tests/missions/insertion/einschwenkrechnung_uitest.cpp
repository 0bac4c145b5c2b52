// The insertion window "ΔV Manöver bei SwingBy": the menu command and the
// first start, the start-speed messages, "Berechnen" with its charts, the
// input files, "Abbrechen" during a table, the takeover of the swing-by
// inputs, the offset table's range message and the planet-orbit window's
// "Simulation".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

#include "charts/bildfenster_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/modal_faenger.hpp"
#include "common/offene_fenster.hpp"
#include "common/pruefabschnitt_entfernen.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "missions/insertion/einschwenken_dialog.hpp"
#include "missions/insertion/insertion_menu_qt.hpp"
#include "missions/insertion/planetenumlaufbahn_dialog.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/dveingabe_dialog.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/settings_store.hpp"

namespace {

using tabtest::Enthaelt;

struct EinschwenkManoeverFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        DVWerteZuruecksetzen();
    }
    void TearDown() override
    {
        DateiSpeichernWaehlen = speichern;
        DateiOeffnenWaehlen = oeffnen;
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TEinschwenkenForm*>(w) || qobject_cast<TPlanetenUmlaufbahnForm*>(w))
                fenster.append(w);
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        DVWerteZuruecksetzen();
        RechnerDialogTest::TearDown();
    }
    // The Jupiter arrival of the calculation tests: 2.4 million km offset,
    // -5000 m/s along the relative speed at 150,000 km: captured.
    static void einfangen(TEinschwenkenForm& f)
    {
        f.Startentfernung->SetValue(149.6);
        f.offsetstart->SetValue(2.4e6);
        f.DVEingabe->distanz->SetValue(150000);
        f.DVEingabe->aederung->SetValue(-5000);
        RadioSetzen(f.DVEingabe->bahnvwahl, 1);
    }
    decltype(DateiSpeichernWaehlen) speichern = DateiSpeichernWaehlen;
    decltype(DateiOeffnenWaehlen) oeffnen = DateiOeffnenWaehlen;
};

TEST_F(EinschwenkManoeverFenster, MenuBefehlUndErsterStart)
{
    RegistriereEinschwenken();
    QWidget haupt;
    const menu::Fabrik* f = menu::MenuBefehl("DVManverbeiSwingBy1Click");
    ASSERT_NE(f, nullptr);
    (*f)(&haupt);
    ASSERT_EQ(OffeneFenster<TEinschwenkenForm>().size(), 1);
    TEinschwenkenForm* d = OffeneFenster<TEinschwenkenForm>().first();
    EXPECT_EQ(d->windowTitle(), "Einschwenken in Planetenumlaufbahn");
    EXPECT_EQ(d->Liste->count(), 10);
    EXPECT_EQ(d->Liste->itemText(0), "Sonne");
    EXPECT_EQ(d->Liste->currentText(), "Jupiter");
    EXPECT_DOUBLE_EQ(d->Masse->Value(), Planetentabelle[5].Masse);
    EXPECT_DOUBLE_EQ(d->Zielentfernung->Value(), 778.34);
    for (const char* name : {"Berechnen", "CalcMinWithBurn", "BerechneMaximalentfernungohneBurn1",
                             "FindekrzesteUmlaufdauer1", "FindemaximalesolareDistanz1", "BerechnenmitVorgabebahn1",
                             "BerechneVektoren", "BerechnenalleWinkelSolar1", "TabelleOffset1", "TabelleZnddistanz1",
                             "Vorgabe1", "Grafikeinstellungen1", "Speichern1", "Laden1", "Abbrechen1"})
        EXPECT_NE(d->Aktion(name), nullptr) << name;
    EXPECT_FALSE(d->Aktion("Bahnspeichern1")->isEnabled());
    EXPECT_TRUE(d->HohmqannTypIIBahn->isCheckable());
    // A choice in the list takes the planet's table mass.
    d->Liste->setCurrentIndex(4);
    d->Listechange();
    EXPECT_DOUBLE_EQ(d->Masse->Value(), Planetentabelle[4].Masse);
}

// The three start-speed messages; the table stays as it was.
TEST_F(EinschwenkManoeverFenster, StartgeschwindigkeitMeldungen)
{
    TEinschwenkenForm f;
    struct Fall {
        double start, v;
        bool typ2;
        const char* anfang;
    } faelle[] = {
        {150, 30000, false, "Startgeschwindigkeit nicht ausreichend!\nMindeststartgeschwindigkeit"},
        {1500, 9000, false, "Startgeschwindigkeit nicht ausreichend!\nMaximalstartgeschwindigkeit"},
        {150, 60000, true, kEinschwenkHohmann2},
    };
    for (const Fall& c : faelle) {
        f.Startentfernung->SetValue(c.start);
        f.startgeschwindigkeit->SetValue(c.v);
        f.HohmqannTypIIBahn->setChecked(c.typ2);
        MeldungsFaenger m;
        EXPECT_FALSE(f.BerechnenClick());
        ASSERT_EQ(m.texte.size(), 1) << c.start;
        EXPECT_TRUE(m.texte[0].startsWith(QString::fromUtf8(c.anfang))) << m.texte[0].toStdString();
        EXPECT_EQ(m.arten[0], QMessageBox::Critical);
        EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    }
    // The check saved the inputs.
    EXPECT_TRUE(TIniDatei(IniDateiPfad()).SectionExists("EinschwenkenForm"));
}

TEST_F(EinschwenkManoeverFenster, BerechnenMitGrafiken)
{
    TEinschwenkenForm f;
    einfangen(f);
    f.Grafikenanzeigen->setChecked(true);
    ASSERT_TRUE(f.BerechnenClick());
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(2, 0), "Einheit");
    EXPECT_TRUE(Enthaelt(t, "Bahn planetozentrisch"));
    EXPECT_TRUE(Enthaelt(t, "Nach der Passage ohne Abbremsung:"));
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 2);  // heliocentric and planetocentric
    EXPECT_EQ(f.windowTitle(), "Einbremsen in die Umlaufbahn");
    // The burn was armed although the dialog's check box is off.
    EXPECT_FALSE(f.DVEingabe->dvaktiv->isChecked());
    EXPECT_TRUE(EinschwenkDaten().Einschwenksim.Geschwindigkeitsaenderung.Aernderungerfolgt);

    // A time limit below the coast: the message, the table stays.
    f.simdauer->SetValue(50);
    MeldungsFaenger m;
    EXPECT_FALSE(f.BerechnenClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0].toStdString(), kEinschwenkNichtErreicht);
    EXPECT_TRUE(Enthaelt(t, "Bahn planetozentrisch"));
}

// One run, one end state: the captured Jupiter arrival ends at the closest
// approach after the burn, and the report's "Aktuelle Entfernung" and "Entfernung bei Sim-Ende:",
// "Aktuelle Geschwindigkeit" and "Geschwindigkeit bei Sim-Ende:" give the
// probe's heliocentric end state, where the last step put it: the planet's
// state plus the probe's relative one, which the window keeps after the
// report. The record kept the distance before the last move, a second's
// flight (some 13 km) short. (The orbit around the Sun after the burn is
// the one the burn made, checked where the passage is.)
TEST_F(EinschwenkManoeverFenster, EinEndzustandInAllenZeilen)
{
    RegistriereEinschwenken();
    QWidget haupt;
    const menu::Fabrik* fabrik = menu::MenuBefehl("DVManverbeiSwingBy1Click");
    ASSERT_NE(fabrik, nullptr);
    (*fabrik)(&haupt);
    TEinschwenkenForm& f = *OffeneFenster<TEinschwenkenForm>().back();
    einfangen(f);
    MeldungsFaenger m;
    ASSERT_TRUE(f.BerechnenClick());
    ASSERT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const TEinschwenken& d = EinschwenkDaten();
    const TSimType& s = d.Einschwenksim;
    ASSERT_TRUE(s.eingefangen);
    const Himmelskoerper& k = d.EinschwenkSonde;  // relative to the planet
    const Himmelskoerper& p = d.EinschwenkPlanet;
    const double r = std::hypot(k.Px + p.Px, k.Py + p.Py), v = std::hypot(k.vx + p.vx, k.vy + p.vy);
    EXPECT_NEAR(s.Currentdistance, r, 1e-3);
    EXPECT_NEAR(s.CurrentVelocity, v, 1e-6);

    // The rows: Mill. km with two decimals, speeds with one.
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_NEAR(tabtest::Wert(t, "Aktuelle Entfernung"), r / 1e9, 0.006);
    EXPECT_NEAR(tabtest::Wert(t, "Entfernung bei Sim-Ende:"), r / 1e9, 0.006);
    EXPECT_NEAR(tabtest::Wert(t, "Aktuelle Geschwindigkeit"), v, 0.06);
    EXPECT_NEAR(tabtest::Wert(t, "Geschwindigkeit bei Sim-Ende:"), v, 0.06);
}

TEST_F(EinschwenkManoeverFenster, EingabedateienMitBeidenSektionen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("einschwenken_eingaben.ini");
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return pfad; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return pfad; };
    {
        TEinschwenkenForm f;
        f.Liste->setCurrentIndex(4);
        f.Listechange();
        f.offsetstart->SetValue(-1234.5);
        f.simdauer->SetValue(777);
        f.HohmqannTypIIBahn->setChecked(true);
        f.DVEingabe->Winkel->SetValue(123.25);
        RadioSetzen(f.DVEingabe->bahnvwahl, 3);
        ASSERT_TRUE(f.Speichern1Click());
    }
    const TIniDatei ini(pfad.toStdString());
    EXPECT_TRUE(ini.SectionExists("DV Manoever"));
    EXPECT_TRUE(ini.SectionExists("DV Eingaben"));

    TEinschwenkenForm g;
    ASSERT_EQ(g.Liste->currentText(), "Jupiter");
    ASSERT_TRUE(g.Laden1Click());
    EXPECT_EQ(g.Liste->currentText(), "Mars");
    EXPECT_DOUBLE_EQ(g.Masse->Value(), Planetentabelle[4].Masse);
    EXPECT_DOUBLE_EQ(g.offsetstart->Value(), -1234.5);
    EXPECT_DOUBLE_EQ(g.simdauer->Value(), 777);
    EXPECT_TRUE(g.HohmqannTypIIBahn->isChecked());
    EXPECT_DOUBLE_EQ(g.DVEingabe->Winkel->Value(), 123.25);
    EXPECT_EQ(RadioIndex(g.DVEingabe->bahnvwahl), 3);
    EXPECT_DOUBLE_EQ(dVWerte.Aenderungswinkel, 123.25);
    EXPECT_EQ(dVWerte.ChangeSpeedvektor, winkelvorgabe);
}

// "Laden" of a file cut off before its check section (no ".bak" beside it),
// in the window of the menu: both sections are read as far as they go, the
// damage is reported once.
TEST_F(EinschwenkManoeverFenster, BeschaedigteEingabedateiEinmalGemeldet)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("einschwenken.ini"));
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return pfad; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return pfad; };
    RegistriereEinschwenken();
    QWidget haupt;
    (*menu::MenuBefehl("DVManverbeiSwingBy1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TEinschwenkenForm>().size(), 1);
    TEinschwenkenForm& d = *OffeneFenster<TEinschwenkenForm>().first();
    d.simdauer->SetValue(777);
    ASSERT_TRUE(d.Speichern1Click());
    ASSERT_TRUE(PruefabschnittEntfernen(pfad));

    d.simdauer->SetValue(1);
    MeldungsFaenger m;
    ASSERT_TRUE(d.Laden1Click());
    EXPECT_DOUBLE_EQ(d.simdauer->Value(), 777);
    ASSERT_EQ(m.texte.size(), 1) << m.texte.join(" | ").toStdString();
    EXPECT_TRUE(m.texte[0].contains(QStringLiteral("beschädigt")));
}

// "Abbrechen" during the angle table ends it at once; the rows written stay
// and the menus come back.
TEST_F(EinschwenkManoeverFenster, AbbrechenBeendetTabelle)
{
    TEinschwenkenForm f;
    einfangen(f);
    // Once two angles are in the table, the window getting its turn every
    // 100 steps.
    bool gesperrt = false;
    HaltImLauf stopp(100, [&](int) {
        if (tabtest::Zeilen(erg::ErgTab()) < 2)
            return false;
        gesperrt = !f.Aktion("Berechnen")->isEnabled() && f.Abbrechen1->isEnabled();
        f.Abbrechen1->trigger();
        return true;
    });
    ASSERT_TRUE(f.WinkelTabelleClick(EinschwenkWinkelBahn::Planetar));
    ASSERT_TRUE(stopp.Gegeben()) << "the table ended before the stop command";
    EXPECT_TRUE(gesperrt);
    // The passage under way ends at its next step; it writes no row and no
    // further angle is run.
    EXPECT_LE(stopp.Nachlauf(), 1);
    EXPECT_EQ(tabtest::Zeilen(erg::ErgTab()), 2);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Winkel:\rGrad");
    EXPECT_TRUE(f.Aktion("Berechnen")->isEnabled());
    EXPECT_EQ(f.windowTitle(), "Planetare Δv Berechnungen");
}

TEST_F(EinschwenkManoeverFenster, OffsetTabelleBereich)
{
    TEinschwenkenForm f;
    f.offsetstart->SetValue(1000);
    f.offsetende->SetValue(1005);
    MeldungsFaenger m;
    EXPECT_FALSE(f.TabelleOffset1Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0].toStdString(), kEinschwenkOffsetBereich);
    EXPECT_EQ(m.arten[0], QMessageBox::Critical);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
}

// "Tabelle Zünddistanz" asks for its range in whole kilometres: the rows
// are the distances the range dialog shows. A burn at 123.456,7 km presets
// 123.456,7 / 246.913,4 / 12.345,67 km, shown as 123457 / 246913 / 12346;
// the rows are 123457 + 12346 k km for k = 0 .. 9 (k = 10 would lie at
// 246917 km, beyond the end).
TEST_F(EinschwenkManoeverFenster, ZuenddistanzTabelleRechnetMitDenGezeigtenKilometern)
{
    RegistriereEinschwenken();
    QWidget haupt;
    (*menu::MenuBefehl("DVManverbeiSwingBy1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TEinschwenkenForm>().size(), 1);
    TEinschwenkenForm& f = *OffeneFenster<TEinschwenkenForm>().first();
    einfangen(f);
    f.DVEingabe->distanz->SetValue(123456.7);
    QStringList gezeigt;
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
        gezeigt = {t->start->text(), t->ende->text(), t->intervall->text()};
        t->BerechnenClick();
    });
    ASSERT_TRUE(f.TabelleZnddistanz1Click());
    EXPECT_EQ(gezeigt, QStringList({"123457", "246913", "12346"}));
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(0, 0), "Zündungabstand:\rkm");
    ASSERT_EQ(tabtest::Zeilen(t), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(tabtest::Zahl(t.Cell(0, k + 1)), 123457 + 12346 * k) << k;
}

// "Berechnen mit Bshn aus Swingby": the stored swing-by inputs with their
// fly-by planet; a moon fly-by is refused.
TEST_F(EinschwenkManoeverFenster, BerechnenMitBahnAusSwingby)
{
    {
        TIniDatei ini(IniDateiPfad());
        ini.WriteFloat("SwingByForm", "Startentfernung", 149.6);
        ini.WriteFloat("SwingByForm", "Zielentfernung", 778.34);
        ini.WriteFloat("SwingByForm", "startgeschwindigkeit", 42000);
        ini.WriteFloat("SwingByForm", "winkelkorrektur", 2.4e6);
        ini.WriteFloat("SwingByForm", "Masse", 1.9e27);
        ini.WriteFloat("SwingByForm", "Genauigkeit", 1000);
        ini.WriteFloat("SwingByForm", "Simdauer", 1000);
        ini.WriteInteger("SwingByForm", "ListeI", 0);
        ini.WriteInteger("SwingByForm", "MondlisteI", 4);
        ini.WriteString("SwingByForm", "SektionVorhanden", "1");
        ASSERT_TRUE(ini.UpdateFile());
    }
    TEinschwenkenForm f;
    f.Liste->setCurrentIndex(4);
    f.Listechange();
    f.DVEingabe->aederung->SetValue(-5000);
    RadioSetzen(f.DVEingabe->bahnvwahl, 1);
    // A start speed the check would refuse: this command does not check it.
    ASSERT_TRUE(f.BerechnenmitVorgabebahn1Click());
    EXPECT_EQ(f.Liste->currentText(), "Jupiter");
    EXPECT_DOUBLE_EQ(f.offsetstart->Value(), 2.4e6);
    EXPECT_DOUBLE_EQ(f.offsetende->Value(), 2.4e6);
    EXPECT_DOUBLE_EQ(f.simdauer->Value(), 1000);
    EXPECT_TRUE(Enthaelt(erg::ErgTab(), "Bahn planetozentrisch"));
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);  // the heliocentric chart always

    {
        TIniDatei ini(IniDateiPfad());
        ini.WriteInteger("SwingByForm", "ListeI", 5);
        ASSERT_TRUE(ini.UpdateFile());
    }
    MeldungsFaenger m;
    EXPECT_FALSE(f.BerechnenmitVorgabebahn1Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0].toStdString(), kEinschwenkMondVorbeiflug);
}

// While a run of another window holds the program's run lock (a table of a
// second insertion window writes dVWerte row by row), the commands that
// would write the burn record refuse with the busy message and leave it.
TEST_F(EinschwenkManoeverFenster, BurnBleibtWaehrendEinesLaufs)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("einschwenken_laufsperre.ini");
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return pfad; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return pfad; };
    TEinschwenkenForm f;
    f.DVEingabe->distanz->SetValue(150000);
    ASSERT_TRUE(f.DVEingabe->SetdVWerte());
    f.DVEingabe->distanz->SetValue(98765);
    {
        LaufSperre anderer_lauf;
        ASSERT_TRUE(anderer_lauf);
        MeldungsFaenger m;
        // Should the refusal fail, the burn dialog must not block the test
        // (the busy messages are the catcher's, however slow the run).
        ModalBeantworter<QWidget> schliessen{[](QWidget* w) {
            if (!qobject_cast<QMessageBox*>(w))
                w->close();
        }};
        EXPECT_FALSE(f.Vorgabe1Click());
        EXPECT_FALSE(f.Speichern1Click());
        EXPECT_FALSE(f.Laden1Click());
        EXPECT_FALSE(f.BerechnenClick());
        EXPECT_FALSE(f.WinkelTabelleClick(EinschwenkWinkelBahn::Planetar));
        ASSERT_EQ(m.texte.size(), 5);
        for (const QString& text : m.texte)
            EXPECT_EQ(text.toStdString(), LaufSperre::Meldung);
        EXPECT_EQ(dVWerte.AenderungsDistanz, 150000);
        EXPECT_FALSE(QFile::exists(pfad));
    }
    // The run over: the dialog's burn counts again.
    ASSERT_TRUE(f.Speichern1Click());
    EXPECT_EQ(dVWerte.AenderungsDistanz, 98765);
}

// The planet-orbit window's "Simulation" opens the insertion window
// modally with its planet, that planet's distance and mass and the
// periapsis distance as minimum distance before ignition.
TEST_F(EinschwenkManoeverFenster, SimulationAusDerPlanetenumlaufbahn)
{
    RegistriereEinschwenken();
    TPlanetenUmlaufbahnForm p;
    EXPECT_TRUE(p.Simulationsbutton->isEnabled());
    p.liste->setCurrentIndex(4);
    p.nah->SetValue(2500);
    bool gesehen = false;
    BeimNaechstenModalen<TEinschwenkenForm>([&](TEinschwenkenForm* d) {
        gesehen = true;
        EXPECT_EQ(d->Liste->currentText(), "Mars");
        EXPECT_DOUBLE_EQ(d->Zielentfernung->Value(), Planetentabelle[4].Abstand / 1e6);
        EXPECT_DOUBLE_EQ(d->Masse->Value(), Planetentabelle[4].Masse);
        EXPECT_DOUBLE_EQ(d->MinEntfernungohneBurn->Value(), 2500);
        d->reject();
    });
    EXPECT_TRUE(p.SimulationsbuttonClick());
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(OffeneFenster<TEinschwenkenForm>().isEmpty());
}

}  // namespace
