// The swing-by wing's windows: the menu commands, the first start, a run
// with its report, the input files, the burn dialog in its two owners, the
// hyperbola window's commands and the kept plot-options dialog; the
// swing-by window's "&Tabelle", "&Grafiken berechnen", "Grafiken
// darstellen" and "&Optimieren" against vis-viva and Kepler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>

#include "charts/bildfenster_window.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "charts/xygrafik.hpp"
#include "common/offene_fenster.hpp"
#include "common/zweikoerper_euler.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/dvwerte.hpp"
#include "core/planetentabelle.hpp"
#include "core/zahlenformat.hpp"
#include "missions/swingby/grafikoptionen_dialog.hpp"
#include "missions/swingby/hyperbel.hpp"
#include "missions/swingby/hyperbel_dialog.hpp"
#include "missions/swingby/swingby.hpp"
#include "missions/swingby/swingby_dialog.hpp"
#include "missions/swingby/swingby_menu_qt.hpp"
#include "missions/swingby/swingby_optimierung.hpp"
#include "missions/swingby/swingby_optimierung_dialog.hpp"
#include "missions/swingby/swingby_tabellen_dialog.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/dveingabe_dialog.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "shell/settings_store.hpp"

namespace {

bool befehl(const char* id, QWidget* haupt)
{
    const menu::Fabrik* f = menu::MenuBefehl(id);
    if (!f)
        return false;
    (*f)(haupt);
    return true;
}

struct SwingbyFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        DVWerteZuruecksetzen();
        HyperbelZustandZuruecksetzen();
    }
    void TearDown() override
    {
        DateiSpeichernWaehlen = speichern;
        DateiOeffnenWaehlen = oeffnen;
        // The windows the menu commands opened (deleting one takes its
        // dialogs along).
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TSwingByForm*>(w) || qobject_cast<Thyperbelformular*>(w))
                fenster.append(w);
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        RechnerDialogTest::TearDown();
    }
    static int zeile(const std::string& label)
    {
        return ZeileNachTitel(erg::ErgTab(), label);
    }
    decltype(DateiSpeichernWaehlen) speichern = DateiSpeichernWaehlen;
    decltype(DateiOeffnenWaehlen) oeffnen = DateiOeffnenWaehlen;
};

TEST_F(SwingbyFenster, MenuBefehleUndErsterStart)
{
    RegistriereSwingby();
    QWidget haupt;
    for (const char* id : {"Swingby1Click", "Hyperbel1Click", "Bahndiagramme1Click"})
        ASSERT_TRUE(befehl(id, &haupt)) << id;
    ASSERT_EQ(OffeneFenster<TSwingByForm>().size(), 1);
    ASSERT_EQ(OffeneFenster<Thyperbelformular>().size(), 1);
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    EXPECT_EQ(f->windowTitle(), "Gravity Assist Eingaben");
    // The first start: the Sun and Jupiter, the burn along the probe.
    EXPECT_EQ(f->Liste->currentText(), "Sonne");
    EXPECT_EQ(f->Mondliste->currentText(), "Jupiter");
    EXPECT_EQ(RadioIndex(f->SwingbyDVForm->bahnvwahl), 0);
    EXPECT_EQ(dVWerte.ChangeSpeedvektor, paralelldv);

    // Another central body refills the fly-by list, nothing chosen: a run
    // is refused with the field named.
    f->Liste->setCurrentIndex(5);
    f->Listechange();
    EXPECT_EQ(f->Mondliste->findText("Ganymed") >= 0, true);
    EXPECT_EQ(f->Mondliste->currentIndex(), -1);
    MeldungsFaenger m;
    EXPECT_FALSE(f->BerechnenButton());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains("Vorbeiflug bei:"));
    f->Mondliste->setCurrentIndex(f->Mondliste->findText("Ganymed"));
    f->MondlisteChange();
    EXPECT_DOUBLE_EQ(f->Masse->Value(), 1.482e23);
}

TEST_F(SwingbyFenster, BerechnenSchreibtBerichtUndZeichnet)
{
    TSwingByForm f;
    f.winkelkorrektur->SetValue(3000000);
    RadioSetzen(f.Abbruchkriterium, 1);
    f.Detailgrafik->setChecked(true);
    f.FlugbahnGrafik->setChecked(true);
    ASSERT_TRUE(f.BerechnenButton());
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Wert");
    EXPECT_GE(zeile("Ausgangsbahn"), 0);
    EXPECT_GE(zeile("Bahn nach Swingby"), 0);
    EXPECT_GE(zeile("Bahnelemente relativ zum Planeten"), 0);
    EXPECT_EQ(zeile("Raumsonde bei Simulationende"), -1);  // only with the first criterion
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 2);

    // Errechne Startgeschwindigekit: 150 -> 778,34 Mill. km.
    EXPECT_TRUE(f.ErrechneStartgeschwindigekit1Click());
    EXPECT_NEAR(f.startgeschwindigkeit->Value(), 38523.4, 0.05);
}

TEST_F(SwingbyFenster, StartgeschwindigkeitUmEinenPlaneten)
{
    // Around a planet the command needs only the two distances: "Vorbeiflug
    // bei:" may stay empty. 10 000 -> 384 400 km: vis-viva with the
    // planet's mass.
    TSwingByForm f;
    for (int planet : {3, 4, 9}) {
        f.Liste->setCurrentIndex(planet);
        f.Listechange();
        ASSERT_EQ(f.Mondliste->currentIndex(), -1);
        f.Startentfernung->SetValue(0.01);
        f.Zielentfernung->SetValue(0.3844);
        MeldungsFaenger m;
        ASSERT_TRUE(f.ErrechneStartgeschwindigekit1Click()) << planet << m.texte.join('|').toStdString();
        const double mu = 6.67408e-11 * Planetentabelle[planet].Masse, r1 = 1e7, r2 = 3.844e8;
        EXPECT_NEAR(f.startgeschwindigkeit->Value(), std::sqrt(mu * (2 / r1 - 2 / (r1 + r2))), 0.05) << planet;
    }
    // What it uses is still checked.
    f.Zielentfernung->SetValue(0);
    MeldungsFaenger m;
    EXPECT_FALSE(f.ErrechneStartgeschwindigekit1Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains("Planetendistanz")) << m.texte[0].toStdString();
}

TEST_F(SwingbyFenster, KleineDialogeMittigUeberDemBesitzer)
{
    QWidget besitzer;
    besitzer.setGeometry(40, 40, 720, 500);  // within the 800 x 600 test screen
    besitzer.show();
    QDialog* dialoge[] = {new TDeltaVEingabeForm(&besitzer), new TGrafikoptionenForm(&besitzer)};
    for (QDialog* d : dialoge) {
        d->show();
        const QPoint abstand = d->frameGeometry().center() - besitzer.frameGeometry().center();
        EXPECT_LE(abstand.manhattanLength(), 2) << d->objectName().toStdString() << ": " << abstand.x() << ","
                                                << abstand.y();
        d->close();
    }
}

TEST_F(SwingbyFenster, EingabedateienKommenWieGespeichertZurueck)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("swingby_eingaben.ini");
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return pfad; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return pfad; };
    TSwingByForm f;
    f.Liste->setCurrentIndex(5);
    f.Listechange();
    f.Mondliste->setCurrentIndex(f.Mondliste->findText("Ganymed"));
    f.MondlisteChange();
    f.Startentfernung->SetValue(0.5);
    f.Zielentfernung->SetValue(1.07);
    f.winkelkorrektur->SetValue(-1234.5);
    RadioSetzen(f.Abbruchkriterium, 3);
    ASSERT_TRUE(f.Speichern1Click());
    EXPECT_TRUE(TIniDatei(pfad.toStdString()).SectionExists("SwingByForm"));

    TSwingByForm g;
    g.Liste->setCurrentIndex(0);
    g.Listechange();
    g.Startentfernung->SetValue(99);
    ASSERT_TRUE(g.Laden1Click());
    EXPECT_EQ(g.Liste->currentText(), "Jupiter");
    EXPECT_EQ(g.Mondliste->currentText(), "Ganymed");
    EXPECT_DOUBLE_EQ(g.Startentfernung->Value(), 0.5);
    EXPECT_DOUBLE_EQ(g.Zielentfernung->Value(), 1.07);
    EXPECT_DOUBLE_EQ(g.winkelkorrektur->Value(), -1234.5);
    EXPECT_DOUBLE_EQ(g.Masse->Value(), 1.482e23);
    EXPECT_EQ(RadioIndex(g.Abbruchkriterium), 3);
}

TEST_F(SwingbyFenster, ZuendungsdialogInBeidenFenstern)
{
    TSwingByForm f;
    // Closed with the close box: the swing-by window still takes the values.
    BeimNaechstenModalen<TDeltaVEingabeForm>([](TDeltaVEingabeForm* d) {
        d->dvaktiv->setChecked(true);
        d->aederung->SetValue(250);
        d->reject();
    });
    f.Vorgabe1Click();
    EXPECT_TRUE(dVWerte.AenderungDV);
    EXPECT_DOUBLE_EQ(dVWerte.Aenderungsbetrag, 250);
    EXPECT_FALSE(dVWerte.Aernderungerfolgt);

    // A new owner starts from the stored burn.
    DVWerteZuruecksetzen();
    Thyperbelformular h;
    EXPECT_DOUBLE_EQ(dVWerte.Aenderungsbetrag, 250);
    // The hyperbola window shows it without waiting; only "&Ok" applies.
    h.DVnderung1Click();
    ASSERT_TRUE(h.HyperbelDVForm->isVisible());
    EXPECT_FALSE(h.HyperbelDVForm->isModal());
    h.HyperbelDVForm->aederung->SetValue(-700);
    h.HyperbelDVForm->close();
    EXPECT_DOUBLE_EQ(dVWerte.Aenderungsbetrag, 250);
    h.DVnderung1Click();
    h.HyperbelDVForm->aederung->SetValue(-700);
    h.HyperbelDVForm->Button1->click();
    EXPECT_DOUBLE_EQ(dVWerte.Aenderungsbetrag, -700);
    EXPECT_FALSE(h.HyperbelDVForm->isVisible());
}

TEST_F(SwingbyFenster, HyperbelBefehle)
{
    Thyperbelformular h;
    EXPECT_EQ(h.windowTitle(), "Hyperbel zu einem Planet");
    h.Simdauer->SetValue(8000);
    {
        MeldungsFaenger m;
        EXPECT_FALSE(h.BerechneV());
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_TRUE(m.texte[0].contains("Maximal: 7462,93 Tage erlaubt!"));
        EXPECT_EQ(m.arten[0], QMessageBox::Critical);
    }
    MeldungsFaenger m;
    h.Simdauer->SetValue(500);
    ASSERT_TRUE(h.BerechneT());
    EXPECT_TRUE(h.Erg->toPlainText().contains("Mindeststartgeschwindigkeit: 41173,6 m/s"));
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);

    // "Erde": the unit labels follow the system.
    RadioSetzen(h.Systemtyp, 0);
    h.SystemtypClick(0);
    EXPECT_EQ(h.Label8->text(), "km");
    EXPECT_EQ(h.Label5->text(), "km");

    // The burn table: 184 rows in the window's table.
    TDVEingabe dv;
    dv.dvaktiv = true;
    dv.distanz = 1000;
    dv.aederung = 100;
    DVWerteSetzen(dv);
    h.Startentfernung->SetValue(200);
    h.Zielentfernung->SetValue(2000);
    h.startgeschwindigkeit->SetValue(8500);
    h.Simdauer->SetValue(0.1);
    h.Schrittweite->SetValue(10);
    ASSERT_TRUE(h.dVnderungstabelle1Click());
    ASSERT_NE(HyperbelTabellenfenster(), nullptr);
    EXPECT_TRUE(HyperbelTabellenfenster()->isVisible());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

namespace {

// The least distance of a coast from its start at the periapsis, by the
// tests' own two-body integration in the runs' scheme (the distance taken
// before each move), until the distance before a move passes `ziel`.
double kleinster_abstand(double mu, double r0, double v0, double dt, double ziel, double t_max)
{
    ZweikoerperEuler b{mu, dt, -r0, 0, 0, v0};
    double kleinster = r0;
    while (b.t <= t_max) {
        const double r = b.Abstand();
        kleinster = std::min(kleinster, r);
        if (r > ziel)
            break;
        b.Schritt();
    }
    return kleinster;
}

std::string datei_lesen(const std::string& pfad)
{
    QFile f(QString::fromStdString(pfad));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

}  // namespace

TEST_F(SwingbyFenster, HyperbelMinimumIstDieKleinsteEntfernungDesLaufs)
{
    // The window opened as the menu opens it, on the program's first-start
    // state (the fixture's reset leaves every shared record zero): its
    // creation clears the probe the runs start from, so the least distance
    // is the run's own and not the centre of the body.
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Hyperbel1Click", &haupt));
    ASSERT_EQ(OffeneFenster<Thyperbelformular>().size(), 1);
    Thyperbelformular* h = OffeneFenster<Thyperbelformular>().first();
    MeldungsFaenger m;

    // Around the Earth: 200 km high at 10 000 m/s, out to 2000 km in 10-s
    // steps. The first step falls g dt^2 = 921 m and moves v dt = 100 km
    // along the circle, which lifts it back by (v dt)^2 / 2r = 760 m: the
    // least height is 161 m below the start.
    const double mu_erde = 6.67408e-11 * 5.9722e24, R = 6378.1e3;
    const double r_min = kleinster_abstand(mu_erde, R + 200e3, 10000, 10, R + 2000e3, 86400);
    EXPECT_NEAR((r_min - R) / 1000, 199.839, 0.0005);
    RadioSetzen(h->Systemtyp, 0);
    h->Startentfernung->SetValue(200);
    h->Zielentfernung->SetValue(2000);
    h->startgeschwindigkeit->SetValue(10000);
    h->Simdauer->SetValue(1);
    h->Schrittweite->SetValue(10);
    h->Aktion("BerechneT")->trigger();
    const QString erwartet = QString("Minimalentfernung bei Simulationsende: %1 km")
                                 .arg(QString::fromStdString(zahlen::Format("%.3n", {(r_min - R) / 1000})));
    EXPECT_EQ(erwartet, "Minimalentfernung bei Simulationsende: 199,839 km");
    EXPECT_EQ(h->Erg->toPlainText().count(erwartet), 2) << h->Erg->toPlainText().toStdString();
    EXPECT_FALSE(h->Erg->toPlainText().contains("schlägt")) << h->Erg->toPlainText().toStdString();
    EXPECT_NE(datei_lesen(HyperbelHtmlPfad()).find(
                  "<tr><td>Minimalentfernung bei Simulationsende:</td><td>199,839</td><td>km</td></tr>"),
              std::string::npos);

    // Around the Sun from 150 Mill. km at 42 000 m/s for 20 days: the probe
    // is faster than the circular 29 744 m/s and moves out from the start.
    const double mu_sonne = 6.67408e-11 * 1.98892e30;
    EXPECT_NEAR(kleinster_abstand(mu_sonne, 150e9, 42000, 1000, 1e13, 20 * 86400) / 1e9, 150.0, 1e-6);
    RadioSetzen(h->Systemtyp, 1);
    h->Startentfernung->SetValue(150);
    h->Zielentfernung->SetValue(3400);
    h->startgeschwindigkeit->SetValue(42000);
    h->Simdauer->SetValue(20);
    h->Schrittweite->SetValue(1000);
    h->Aktion("BerechneDist")->trigger();
    EXPECT_EQ(h->Erg->toPlainText().count("Minimalentfernung bei Simulationsende: 150,000 Mill. km"), 2)
        << h->Erg->toPlainText().toStdString();
    EXPECT_NE(datei_lesen(HyperbelHtmlPfad()).find(
                  "<tr><td>Minimalentfernung bei Simulationsende:</td><td>150,000</td><td>Mill. km</td></tr>"),
              std::string::npos);
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

namespace {

// A short duration text ("65 d 35 m", "4 m 30 s") in seconds.
double sekunden(const QString& text)
{
    const QStringList teile = text.split(' ', Qt::SkipEmptyParts);
    double summe = 0;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        const QString& e = teile[i + 1];
        summe += teile[i].toDouble() * (e == "d" ? 86400.0 : e == "h" ? 3600.0 : e == "m" ? 60.0 : 1.0);
    }
    return summe;
}

// The text after `anfang` on the first line of `text` that starts with it.
QString zeile_nach(const QString& text, const QString& anfang)
{
    for (const QString& z : text.split('\n'))
        if (z.startsWith(anfang))
            return z.mid(anfang.size());
    return {};
}

// Kepler's time from the apoapsis r0 (speed v0, below the circular speed)
// down to the distance r: a = 1 / (2 / r0 - v0^2 / mu), e = r0 / a - 1,
// cos E = (1 - r / a) / e, t = (pi - (E - e sin E)) sqrt(a^3 / mu).
double fallzeit(double mu, double r0, double v0, double r)
{
    const double a = 1 / (2 / r0 - v0 * v0 / mu), e = r0 / a - 1;
    const double E = std::acos((1 - r / a) / e);
    return (M_PI - (E - e * std::sin(E))) * std::sqrt(a * a * a / mu);
}

}  // namespace

TEST_F(SwingbyFenster, HyperbelEndetAufDerOberflaeche)
{
    // Below the circular speed the start is the apoapsis, and with the
    // periapsis of vis-viva inside the body the coast ends on its surface:
    // the report says so, its least distance is the surface (0 km above the
    // Earth, the Sun's radius from its centre), never below, and its time is
    // Kepler's from the apoapsis down to the surface.
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Hyperbel1Click", &haupt));
    Thyperbelformular* h = OffeneFenster<Thyperbelformular>().first();
    MeldungsFaenger m;
    const QString aufschlag = QStringLiteral("Raumsonde schlägt auf dem Planeten auf!");

    // Around the Earth from 200 km at 5000 m/s in 1-s steps: a = 4143,9 km,
    // e = 0,5874, perigee 4668 km below the surface; 271,0 s to the surface,
    // where vis-viva gives 5366,6 m/s. The same with "Hohmann Typ-II Bahn".
    const double mu_erde = 6.67408e-11 * 5.9722e24, R = 6378.1e3;
    const double t_erde = fallzeit(mu_erde, R + 200e3, 5000, R);
    ASSERT_NEAR(t_erde, 271.0, 0.05);
    RadioSetzen(h->Systemtyp, 0);
    h->Startentfernung->SetValue(200);
    h->Zielentfernung->SetValue(2000);
    h->startgeschwindigkeit->SetValue(5000);
    h->Simdauer->SetValue(1);
    h->Schrittweite->SetValue(1);
    for (const bool typ2 : {false, true}) {
        h->HohmannTypIIBahn->setChecked(typ2);
        h->Aktion("BerechneDist")->trigger();
        const QString text = h->Erg->toPlainText();
        EXPECT_EQ(text.count(aufschlag), 1) << typ2 << text.toStdString();
        EXPECT_EQ(text.count("Minimalentfernung bei Simulationsende: 0,000 km"), 2) << text.toStdString();
        EXPECT_EQ(text.count("Entfernung bei Simulationsende: 0,000 km"), 2) << text.toStdString();
        EXPECT_NEAR(sekunden(zeile_nach(text, "Simulationsdauer ")), t_erde, 2) << typ2;
        EXPECT_NEAR(zeile_nach(text, "Geschwindigkeit bei Simulationsende: ").remove(" m/s").replace(',', '.').toDouble(),
                    5366.6, 2);
        const std::string html = datei_lesen(HyperbelHtmlPfad());
        EXPECT_NE(html.find("<tr><td>Raumsonde schlägt auf dem Planeten auf!</td></tr>"), std::string::npos);
        EXPECT_NE(html.find("<tr><td>Minimalentfernung bei Simulationsende:</td><td>0,000</td><td>km</td></tr>"),
                  std::string::npos);
    }
    h->HohmannTypIIBahn->setChecked(false);

    // A burn planned at 1000 km: the probe falls before it gets there. The
    // burn table and the run say why, and the run's report shows the impact.
    TDVEingabe dv;
    dv.dvaktiv = true;
    dv.distanz = 1000;
    dv.aederung = 100;
    DVWerteSetzen(dv);
    ASSERT_TRUE(h->dVnderungstabelle1Click());
    h->Aktion("BerechneDist")->trigger();
    EXPECT_EQ(m.texte, (QStringList{"Die Raumsonde schlägt vor der Zünddistanz auf dem Himmelskörper auf: die Tabelle "
                                    "gilt für den Punkt des Aufschlags.",
                                    "Die Zünddistanz wurde nicht erreicht: die Zündung erfolgte nicht."}));
    EXPECT_EQ(h->Erg->toPlainText().count(aufschlag), 1);
    m.texte.clear();
    DVWerteZuruecksetzen();

    // Around the Sun from 150 Mill. km at 2000 m/s in 1000-s steps: the
    // perihelion 0,340 Mill. km lies inside the Sun (radius 0,696 Mill. km);
    // Kepler: 65,03 days to its surface.
    const double mu_sonne = 6.67408e-11 * 1.98892e30, R_sonne = 696265e3;
    const double t_sonne = fallzeit(mu_sonne, 150e9, 2000, R_sonne);
    ASSERT_NEAR(t_sonne / 86400, 65.03, 0.005);
    RadioSetzen(h->Systemtyp, 1);
    h->Startentfernung->SetValue(150);
    h->Zielentfernung->SetValue(3400);
    h->startgeschwindigkeit->SetValue(2000);
    h->Simdauer->SetValue(100);
    h->Schrittweite->SetValue(1000);
    h->Aktion("BerechneDist")->trigger();
    const QString text = h->Erg->toPlainText();
    EXPECT_EQ(text.count(aufschlag), 1) << text.toStdString();
    EXPECT_EQ(text.count("Minimalentfernung bei Simulationsende: 0,696 Mill. km"), 2) << text.toStdString();
    EXPECT_NEAR(sekunden(zeile_nach(text, "Simulationsdauer ")), t_sonne, 1000);
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();

    // A start inside the Sun is refused, naming the field.
    h->Startentfernung->SetValue(0.5);
    h->Erg->setPlainText("vorher");
    h->Aktion("BerechneDist")->trigger();
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0], "Die Startentfernung muss größer als der Radius der Sonne (0,696 Mill. km) sein.");
    EXPECT_EQ(h->Erg->toPlainText(), "vorher");
}

TEST_F(SwingbyFenster, HyperbelSucheUeberEinenAufschlagHinweg)
{
    // "Gegeben Dist, T, berechnet V" from a start speed that falls onto the
    // Earth: a run that ends on the surface has not reached the target, so
    // the search goes on upwards (no "Startgeschwindigkeit zu hoch!") to the
    // speed of Kepler's transfer: from the perigee at 200 km to 2000 km in
    // 0,02 days (1728 s) takes 8529,3 m/s (bisection of Kepler's equation).
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Hyperbel1Click", &haupt));
    Thyperbelformular* h = OffeneFenster<Thyperbelformular>().first();
    const double mu = 6.67408e-11 * 5.9722e24, rp = 6578.1e3, r = 8378.1e3;
    const auto flugzeit = [&](double v) {  // perigee to r on the ellipse of perigee speed v
        const double a = 1 / (2 / rp - v * v / mu), e = rp * v * v / mu - 1;
        const double E = std::acos((1 - r / a) / e);
        return (E - e * std::sin(E)) * std::sqrt(a * a * a / mu);
    };
    double unten = 7800, oben = 10000;  // circular speed 7784 m/s; escape 11007 m/s
    for (int i = 0; i < 60; ++i)
        (flugzeit((unten + oben) / 2) > 1728 ? unten : oben) = (unten + oben) / 2;
    ASSERT_NEAR(unten, 8529.3, 0.05);

    RadioSetzen(h->Systemtyp, 0);
    h->Startentfernung->SetValue(200);
    h->Zielentfernung->SetValue(2000);
    h->startgeschwindigkeit->SetValue(5000);
    h->Simdauer->SetValue(0.02);
    h->Schrittweite->SetValue(1);
    MeldungsFaenger m;
    h->Aktion("BerechneV")->trigger();
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_NEAR(h->startgeschwindigkeit->Value(), unten, 5);
    EXPECT_FALSE(h->Erg->toPlainText().contains("schlägt")) << h->Erg->toPlainText().toStdString();
}

namespace {

// The number after `anfang` on the first line of `text` that starts with
// it (German notation, the unit after it ignored); NaN when there is none.
double zahl_nach(const QString& text, const QString& anfang)
{
    const QString rest = zeile_nach(text, anfang);
    if (rest.isNull())
        return NAN;
    return tabtest::Zahl(rest.toStdString());
}

// The value cell of the HTML row `label` in "temp.html", as a number.
double html_wert(const std::string& html, const std::string& label)
{
    const std::string kopf = "<tr><td>" + label + "</td><td>";
    const std::size_t i = html.find(kopf);
    if (i == std::string::npos)
        return NAN;
    const std::size_t a = i + kopf.size();
    return tabtest::Zahl(html.substr(a, html.find('<', a) - a));
}

}  // namespace

// One run, one end state: around the Earth from 150 km at 42000 m/s in
// 1000-s steps towards 3400 km, the coast ends after the step in which the
// distance before the move passed the target. A semi-implicit Euler
// integration of its own (velocity first, then the position) gives that
// state: two steps, the first to 42094,9 km from the centre, the second
// ending 78275,788 km above the surface. Every row of the text and of
// "temp.html" that gives the end distance gives that height, the greatest
// distance includes the last step, and the target counts from the surface
// as its field does. Around the Sun (150 to 227,9 Mill. km at 32730 m/s,
// a Hohmann transfer towards Mars, 1-h steps) the end distance and speed
// rows are one state by vis-viva too: v^2 = v0^2 - 2 mu (1/r0 - 1/r) with
// the run's Sun (1,98892e30 kg), within the Euler scheme's 0,5 m/s.
TEST_F(SwingbyFenster, HyperbelEinEndzustandInAllenZeilen)
{
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Hyperbel1Click", &haupt));
    Thyperbelformular* h = OffeneFenster<Thyperbelformular>().first();
    MeldungsFaenger m;

    const double mu = 6.67408e-11 * 5.9722e24, R = 6378.1e3, dt = 1000, ziel = R + 3400e3;
    ZweikoerperEuler b{mu, dt, -(R + 150e3), 0, 0, 42000};
    for (int n = 0; n < 100; ++n)
        if (b.Schritt() > ziel)
            break;
    const double ende = (b.Abstand() - R) / 1000;
    ASSERT_NEAR(ende, 78275.788, 0.0005);

    RadioSetzen(h->Systemtyp, 0);
    h->Startentfernung->SetValue(150);
    h->Zielentfernung->SetValue(3400);
    h->startgeschwindigkeit->SetValue(42000);
    h->Simdauer->SetValue(2000);
    h->Schrittweite->SetValue(1000);
    h->Aktion("BerechneT")->trigger();
    QString text = h->Erg->toPlainText();
    EXPECT_NEAR(zahl_nach(text, "Entfernung bei Sim-Ende "), ende, 0.05) << text.toStdString();
    EXPECT_EQ(text.count(QString::fromStdString(
                  zahlen::Format("Entfernung bei Simulationsende: %.3n km", {ende}))),
              2)
        << text.toStdString();
    EXPECT_EQ(text.count(QString::fromStdString(
                  zahlen::Format("Maximalentfernung bei Simulationsende: %.3n km", {ende}))),
              2)
        << text.toStdString();
    EXPECT_TRUE(text.contains("Vorgabe Maximalentfernung: 3.400,0 km")) << text.toStdString();
    EXPECT_NEAR(zahl_nach(text, "Geschwindigkeit bei Simulationsende: "), b.Geschwindigkeit(), 0.05);
    EXPECT_NEAR(zahl_nach(text, "X-Komponente bei Simulationsende: "), b.x / 1000, 0.0005);
    std::string html = datei_lesen(HyperbelHtmlPfad());
    EXPECT_NEAR(html_wert(html, "Entfernung bei Simulationsende:"), ende, 0.05);
    EXPECT_NEAR(html_wert(html, "Maximalentfernung bei Simulationsende:"), ende, 0.0005);
    EXPECT_NEAR(html_wert(html, "Vorgabe Maximalentfernung:"), 3400, 0.05);

    const double mu_s = 6.67408e-11 * 1.98892e30, r0 = 150e9, v0 = 32730;
    RadioSetzen(h->Systemtyp, 1);
    h->Startentfernung->SetValue(150);
    h->Zielentfernung->SetValue(227.9);
    h->startgeschwindigkeit->SetValue(v0);
    h->Simdauer->SetValue(400);
    h->Schrittweite->SetValue(3600);
    h->Aktion("BerechneT")->trigger();
    text = h->Erg->toPlainText();
    html = datei_lesen(HyperbelHtmlPfad());
    const double r_ende = zahl_nach(text, "Entfernung bei Simulationsende: ");
    ASSERT_GT(r_ende, 227.9) << text.toStdString();
    EXPECT_NEAR(zahl_nach(text, "Maximalentfernung bei Simulationsende: "), r_ende, 0.0005);
    EXPECT_NEAR(zahl_nach(text, "Entfernung bei Sim-Ende "), r_ende, 0.05);
    EXPECT_NEAR(html_wert(html, "Maximalentfernung bei Simulationsende:"), r_ende, 0.0005);
    const double v_ende = std::sqrt(v0 * v0 - 2 * mu_s * (1 / r0 - 1 / (r_ende * 1e9)));
    EXPECT_NEAR(zahl_nach(text, "Geschwindigkeit bei Simulationsende: "), v_ende, 0.5);
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

// "Fluchtgeschwindigkeit Erde" around the Sun: from a start at the Earth's
// distance (strictly between 147,5 and 151,7 Mill. km from the Sun's
// centre, where every distance of that system counts from) the burn from a
// circular orbit 186 km above the program's Earth (5,976e24 kg, 6378,1 km)
// that leaves the Earth with the start speed around the Sun (its own
// 1,9891e30 kg): sqrt(v_inf^2 + v_esc^2) - v_circ, v_inf the start speed's
// difference from the Sun's circular speed there. 150 Mill. km at
// 32730 m/s (a Hohmann departure towards Mars) takes 3624,6 m/s; elsewhere
// the line keeps the plain escape speed, 11023,7 m/s.
TEST_F(SwingbyFenster, HyperbelAbflugVonDerErdbahn)
{
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Hyperbel1Click", &haupt));
    Thyperbelformular* h = OffeneFenster<Thyperbelformular>().first();
    MeldungsFaenger m;
    const double mu_e = 6.67408e-11 * 5.976e24, rp = 6378.1e3 + 186e3, mu_s = 6.67408e-11 * 1.9891e30;
    const double v_esc = std::sqrt(2 * mu_e / rp), v_circ = std::sqrt(mu_e / rp);
    ASSERT_NEAR(v_esc, 11023.7, 0.05);
    const auto abflug = [&](double d, double v) {
        const double v_inf = v - std::sqrt(mu_s / (d * 1e9));
        return std::sqrt(v_inf * v_inf + v_esc * v_esc) - v_circ;
    };
    ASSERT_NEAR(abflug(150, 32730), 3624.6, 0.05);

    RadioSetzen(h->Systemtyp, 1);
    h->Zielentfernung->SetValue(227.9);
    h->Simdauer->SetValue(10);
    h->Schrittweite->SetValue(3600);
    const struct {
        double start, v, erwartet;
    } faelle[] = {
        {150, 32730, abflug(150, 32730)},
        {147.6, 27000, abflug(147.6, 27000)},  // below the circular speed: |v_inf|
        {151.6, 29500, abflug(151.6, 29500)},
        {147.5, 32730, v_esc},
        {151.7, 32730, v_esc},
        {200, 32730, v_esc},
    };
    for (const auto& f : faelle) {
        h->Startentfernung->SetValue(f.start);
        h->startgeschwindigkeit->SetValue(f.v);
        h->Aktion("BerechneDist")->trigger();
        const QString text = h->Erg->toPlainText();
        EXPECT_TRUE(text.contains(
            QString::fromStdString(zahlen::Format("Fluchtgeschwindigkeit Erde:  %.1f m/s", {f.erwartet}))))
            << f.start << " " << f.v << "\n"
            << text.toStdString();
    }
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

TEST_F(SwingbyFenster, BahndiagrammeBleibtUndSpeichertAmEnde)
{
    RegistriereSwingby();
    auto* haupt = new QWidget;
    ASSERT_TRUE(befehl("Bahndiagramme1Click", haupt));
    TGrafikoptionenForm* d = GrafikoptionenFenster(haupt);
    ASSERT_TRUE(d->isVisible());
    d->CheckListBox1->item(2)->setCheckState(Qt::Checked);
    d->Button1->click();
    EXPECT_FALSE(d->isVisible());
    // The same instance again, its marks kept.
    ASSERT_TRUE(befehl("Bahndiagramme1Click", haupt));
    EXPECT_EQ(GrafikoptionenFenster(haupt), d);
    EXPECT_EQ(d->CheckListBox1->item(2)->checkState(), Qt::Checked);
    // Stored when it goes with its owner at the end.
    delete haupt;
    const TIniDatei ini(IniDateiPfad());
    EXPECT_TRUE(ini.ReadBool("GrafikoptionenForm", "CheckListBox12", false));
    EXPECT_FALSE(ini.ReadBool("GrafikoptionenForm", "CheckListBox10", true));
}

// ---------------------------------------------------------------------------
// Tables, series charts and optimisation through the window's menu

constexpr double kG = 6.67408e-11;
constexpr double kMuJupiter = kG * 1.9e27;  // the field "Masse"
constexpr double kJupiterRadius = 71400e3;  // m, planet table

// The swing-by window the menu command opens, as it comes up first (the
// Sun, Jupiter at 778,34 Mill. km, the probe from 150 Mill. km at
// 42000 m/s), the run ending when the probe leaves Jupiter's sphere of
// influence, `schritt` s steps (Jupiter's neighbourhood a hundredth and a
// thousandth of it).
TSwingByForm* jupiter_fenster(QWidget* haupt, double schritt)
{
    RegistriereSwingby();
    if (!befehl("Swingby1Click", haupt) || OffeneFenster<TSwingByForm>().size() != 1)
        return nullptr;
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    f->winkelkorrektur->SetValue(3000000);
    f->Genauigkeit->SetValue(schritt);
    RadioSetzen(f->Abbruchkriterium, 1);
    return f;
}

// The hyperbola window the menu command opens, its orbit chart drawn
// around the Earth: an escape from 200 km at 11000 m/s towards 300 000 km,
// one day in 10-s steps (the chart numbered in hundreds of thousands of
// km).
void erdhyperbel_zeichnen(QWidget* haupt)
{
    RegistriereSwingby();
    ASSERT_TRUE(befehl("Hyperbel1Click", haupt));
    Thyperbelformular* h = OffeneFenster<Thyperbelformular>().first();
    RadioSetzen(h->Systemtyp, 0);
    h->Startentfernung->SetValue(200);
    h->Zielentfernung->SetValue(300000);
    h->startgeschwindigkeit->SetValue(11000);
    h->Simdauer->SetValue(1);
    h->Schrittweite->SetValue(10);
    h->Aktion("BerechneT")->trigger();
}

// The parameter dialog that opens next: varied input `p` over the range,
// the results `ergebnisse` checked (the rest not), x axis `x`, "&Ok".
void parameter_waehlen(int p, double von, double bis, double schritt, std::vector<int> ergebnisse, int x = -1,
                       double mindist = 0, double offset1 = 0, double offset2 = 0)
{
    BeimNaechstenModalen<TSwingbyGrafikParameterForm>([=](TSwingbyGrafikParameterForm* g) {
        RadioSetzen(g->XAchse, p);
        g->start->SetValue(von);
        g->ende->SetValue(bis);
        g->intervall->SetValue(schritt);
        for (int i = 0; i < g->Liste->count(); ++i)
            g->Liste->item(i)->setCheckState(
                std::count(ergebnisse.begin(), ergebnisse.end(), i) ? Qt::Checked : Qt::Unchecked);
        RadioSetzen(g->xliste, x);
        g->SortWerte->setChecked(false);
        g->mindistCheck->setChecked(mindist > 0);
        g->Mindist->SetValue(mindist);
        g->offset1->SetValue(offset1);
        g->offset2->SetValue(offset2);
        g->Button1->click();
    });
}

// The burn through "&Δ Vorgabe ...": `dv` m/s at 1 000 000 km above
// Jupiter in the direction `richtung` (0 along the probe, 1 along its
// speed relative to the planet).
void zuendung(TSwingByForm* f, double dv, int richtung)
{
    BeimNaechstenModalen<TDeltaVEingabeForm>([=](TDeltaVEingabeForm* d) {
        d->dvaktiv->setChecked(true);
        d->aederung->SetValue(dv);
        d->distanz->SetValue(1000000);
        RadioSetzen(d->bahnvwahl, richtung);
        d->Button1->click();
    });
    f->Aktion("Vorgabe1")->trigger();
}

// The rows of the result table below the header: the varied value and the
// result columns.
std::vector<std::vector<double>> tabellenzeilen()
{
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    std::vector<std::vector<double>> z;
    for (int r = 1; r < t.RowCount(); ++r) {
        std::vector<double> zeile;
        for (int c = 0; c < t.ColCount(); ++c)
            zeile.push_back(tabtest::Zahl(t.Cell(c, r)));
        z.push_back(zeile);
    }
    return z;
}

// "&Tabelle" varying the burn (the amount, the distance, the angle), one
// row per value with the least distance (km above Jupiter) and the speed
// relative to Jupiter there. A burn of x along the speed relative to
// Jupiter at the distance r_b (the speed v_b before it) leaves the
// hyperbola of the energy (v_b + x)²/2 - μ/r_b, so at the new least
// distance r_p the speed is √((v_b + x)² + 2μ (1/r_p - 1/r_b)) (vis-viva);
// v_b follows from the run without a burn (x = 0: v_0 at r_0) as
// √(v_0² + 2μ (1/r_b - 1/r_0)). The cells are whole km and m/s.
// Along the probe's own (heliocentric) speed, the angle 0 of "ΔV-Winkel"
// burns as the amount does and the angle 180° as the opposite amount.
TEST_F(SwingbyFenster, TabelleVariiertDieZuendung)
{
    QWidget haupt;
    TSwingByForm* f = jupiter_fenster(&haupt, 1000);
    ASSERT_NE(f, nullptr);
    MeldungsFaenger m;
    auto vis_viva = [](double r0_km, double v0, double rb_km, double x, double rp_km) {
        const double r0 = r0_km * 1e3 + kJupiterRadius, rb = rb_km * 1e3 + kJupiterRadius;
        const double rp = rp_km * 1e3 + kJupiterRadius;
        const double vb = std::sqrt(v0 * v0 + 2 * kMuJupiter * (1 / rb - 1 / r0));
        return std::sqrt((vb + x) * (vb + x) + 2 * kMuJupiter * (1 / rp - 1 / rb));
    };

    zuendung(f, -1500, 1);
    parameter_waehlen(3, -1500, 0, 1500, {0, 8});
    f->Aktion("Tabelle")->trigger();
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "ΔV-Änderung\r[m/s]");
    EXPECT_EQ(erg::ErgTab().Cell(2, 0), "Maximalgeschwindigkeit\rbei Annäherung\r[m/s]");
    const auto betrag = tabellenzeilen();
    ASSERT_EQ(betrag.size(), 2u);
    EXPECT_EQ(betrag[0][0], -1500);
    EXPECT_EQ(betrag[1][0], 0);
    const double r0 = betrag[1][1], v0 = betrag[1][2];
    ASSERT_GT(r0, 0);
    ASSERT_LT(r0, 1000000) << "the burn is before the least distance";
    // Braking makes the hyperbola tighter.
    EXPECT_LT(betrag[0][1], r0 - 1000);
    EXPECT_NEAR(betrag[0][2], vis_viva(r0, v0, 1000000, -1500, betrag[0][1]), 1);
    // Every run's path in the chart, green (offset above 0), and the start
    // orbit.
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
    EXPECT_EQ(GrafikAktuell().farben, (std::vector<int>{0x8000, 0x8000, 0x800000}));

    // "ΔV-Abstand": the burn of -1500 m/s at 500 000 and 1 000 000 km.
    parameter_waehlen(4, 500000, 1000000, 500000, {0, 8});
    f->Aktion("Tabelle")->trigger();
    const auto abstand = tabellenzeilen();
    ASSERT_EQ(abstand.size(), 2u);
    for (const auto& z : abstand)
        EXPECT_NEAR(z[2], vis_viva(r0, v0, z[0], -1500, z[1]), 1) << z[0] << " km";
    EXPECT_NE(abstand[0][1], abstand[1][1]);

    // "ΔV-Winkel" against the amount, both along the probe's own speed.
    zuendung(f, -1500, 0);
    parameter_waehlen(3, -1500, 1500, 3000, {0, 8});
    f->Aktion("Tabelle")->trigger();
    const auto entlang = tabellenzeilen();
    parameter_waehlen(2, 0, 180, 180, {0, 8});
    f->Aktion("Tabelle")->trigger();
    const auto winkel = tabellenzeilen();
    ASSERT_EQ(entlang.size(), 2u);
    ASSERT_EQ(winkel.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(winkel[i][1], entlang[i][1]) << winkel[i][0] << "°";
        EXPECT_EQ(winkel[i][2], entlang[i][2]) << winkel[i][0] << "°";
    }
    // Along the probe is not along the relative speed.
    EXPECT_NE(entlang[0][1], betrag[0][1]);
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

// "&Grafiken berechnen" over the start speed, the offset adjusted per
// speed towards a least distance of 1 km, then "Grafiken darstellen"
// with another x axis.
// - The offset steps from 3 000 000 km by a tenth of the way to
//   6 000 000 km (300 000 km). Further along its track Jupiter passes
//   farther away, so the deviation from 1 km grows from the start; the
//   stepping compares the deviation of the run before, so it ends after
//   the run that follows the first worse one: at 3 600 000 km.
// - The time to the least distance: Kepler's equation around the Sun
//   (μ = 6,67408e-11 × 1,9891e30) from the perihelion at 150 Mill. km to
//   778,34 Mill. km takes 454,71 d at 41000 m/s and 407,61 d at
//   42000 m/s; Jupiter pulls the probe in over its sphere of influence
//   (48,2 Mill. km) at v∞ = 14705 and 17153 m/s, which saves 1,76 d and
//   1,15 d on the hyperbola against the straight way: 452,95 and 406,46 d,
//   to within a day for an encounter 3,6 Mill. km along Jupiter's track.
TEST_F(SwingbyFenster, GrafikenBerechnenMitMinimaldistanz)
{
    QWidget haupt;
    TSwingByForm* f = jupiter_fenster(&haupt, 5000);
    ASSERT_NE(f, nullptr);
    MeldungsFaenger m;
    parameter_waehlen(1, 41000, 42000, 1000, {0, 14, 15}, 16, 1, 3000000, 6000000);
    f->Aktion("Grafiken")->trigger();
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const auto& e = SwingbyDaten().Ergebnisse;
    ASSERT_EQ(e[16], (std::vector<double>{41000, 42000}));
    EXPECT_EQ(e[14], (std::vector<double>{3600000, 3600000}));
    ASSERT_EQ(e[15].size(), 2u);
    EXPECT_NEAR(e[15][0], 452.95, 1);
    EXPECT_NEAR(e[15][1], 406.46, 1);
    // The chart: the checked results over the varied value.
    EXPECT_EQ(f->windowTitle(), "Swing-By Berechnungen");
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Swing-By Auswertung");
    // Each axis names its quantities with their units: the varied start
    // speed, the two distances together, the travel time in days.
    EXPECT_EQ(g.x_titel, "Startgeschwindigkeit [m/s]");
    EXPECT_EQ(g.y_titel, "Planetennächster Punkt, Distanz Offset [km]; Reisedauer bis zum Ziel [Tage]");
    EXPECT_EQ(g.legenden,
              (std::vector<std::string>{"Planetennächster Punkt", "Distanz Offset", "Reisedauer bis zum Ziel"}));
    EXPECT_EQ(g.farben, (std::vector<int>{0xFF, 0x808080, 0xFFFF}));
    for (std::size_t j = 0; j < g.serien.size(); ++j) {
        ASSERT_EQ(g.serien[j].size(), 2u);
        EXPECT_EQ(g.serien[j][1].X, 42000);
    }
    EXPECT_EQ(g.serien[2][0].Y, e[15][0]);

    // "Grafiken darstellen": the kept runs again, the least distance over
    // the travel time; nothing is run.
    const auto vorher = e;
    parameter_waehlen(1, 41000, 42000, 1000, {0}, 15);
    f->Aktion("Grafikendarstellen1")->trigger();
    EXPECT_EQ(SwingbyDaten().Ergebnisse, vorher);
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
    const XYGrafik& h = GrafikAktuell();
    EXPECT_EQ(h.x_titel, "Reisedauer bis zum Ziel [Tage]");
    EXPECT_EQ(h.y_titel, "Planetennächster Punkt [km]");
    ASSERT_EQ(h.serien.size(), 1u);
    ASSERT_EQ(h.serien[0].size(), 2u);
    EXPECT_EQ(h.serien[0][0].X, e[15][0]);
    EXPECT_EQ(h.serien[0][0].Y, e[0][0]);
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

// A varied start speed whose start orbit falls into the Sun before it
// reaches Jupiter's orbit is not run by "&Tabelle", "&Grafiken berechnen"
// and "&Optimieren", as "&Berechnen" refuses it in its field: no row, no
// value, one note naming it. From r0 = 150 Mill. km at a speed v below the
// circular speed the start is the aphelion and the perihelion lies at
// r0 q / (2 - q) with q = v² r0 / μ; it clears the Sun's radius R =
// 696 265 km only for v² > 2 μ R / (r0 (r0 + R)), with μ = 6,67408e-11 ×
// 1,98892e30 m³/s²: v > 2859,6 m/s. So 0, 1000 and 2000 m/s are refused
// (perihelion 0, 84 800 and 339 800 km from the centre); 42 000 m/s
// reaches Jupiter.
TEST_F(SwingbyFenster, VariierteStartgeschwindigkeitStuerztNichtInDieSonne)
{
    QWidget haupt;
    TSwingByForm* f = jupiter_fenster(&haupt, 5000);
    ASSERT_NE(f, nullptr);
    MeldungsFaenger m;
    // The notes of one command, taken out of the catcher.
    auto hinweise = [&m] {
        const std::string t = m.texte.join('|').toStdString();
        m.texte.clear();
        return t;
    };
    const std::string sturz = "stürzt die Raumsonde in den Zentralkörper";

    // "&Tabelle" over 0 ... 2000 m/s: every value refused, the header alone.
    parameter_waehlen(1, 0, 2000, 1000, {0, 1, 7});
    f->Aktion("Tabelle")->trigger();
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Startgeschwindigkeit\r[m/s]");
    EXPECT_TRUE(tabellenzeilen().empty());
    std::string h = hinweise();
    EXPECT_NE(h.find("Startgeschwindigkeit: 3 (der erste: 0,0 m/s)"), std::string::npos) << h;
    EXPECT_NE(h.find(sturz), std::string::npos) << h;

    // From 2000 to 42 000 m/s: 2000 m/s refused, the fly-by of 42 000 m/s
    // one row.
    parameter_waehlen(1, 2000, 42000, 40000, {0, 1, 7});
    f->Aktion("Tabelle")->trigger();
    const auto zeilen = tabellenzeilen();
    EXPECT_EQ(zeilen.size(), 1u);
    if (!zeilen.empty()) {
        EXPECT_EQ(zeilen.back()[0], 42000);
        EXPECT_GT(zeilen.back()[1], 0);
    }
    h = hinweise();
    EXPECT_NE(h.find("Startgeschwindigkeit: 1 (der erste: 2.000,0 m/s)"), std::string::npos) << h;

    // "&Grafiken berechnen" over the same range: the fly-by alone recorded.
    parameter_waehlen(1, 2000, 42000, 40000, {0}, 16);
    f->Aktion("Grafiken")->trigger();
    EXPECT_EQ(SwingbyDaten().Ergebnisse[16], std::vector<double>{42000});
    h = hinweise();
    EXPECT_NE(h.find(sturz), std::string::npos) << h;

    // "&Optimieren" of the start speed within 0 ... 2000 m/s: nothing run,
    // nothing found, the field keeps its 42 000 m/s.
    BeimNaechstenModalen<TSwingByOptEingabeForm>([](TSwingByOptEingabeForm* o) {
        RadioSetzen(o->XAchse, 1);
        RadioSetzen(o->Art, 1);
        RadioSetzen(o->Auswahl, 7);
        o->start->SetValue(0);
        o->ende->SetValue(2000);
        o->Button1->click();
    });
    f->Aktion("Optimieren")->trigger();
    EXPECT_EQ(f->startgeschwindigkeit->Value(), 42000);
    EXPECT_TRUE(SwingbyDaten().Ergebnisse[16].empty());
    h = hinweise();
    EXPECT_NE(h.find(kSwingbyOptNichts), std::string::npos) << h;
    EXPECT_NE(h.find("Startgeschwindigkeit: 11 (der erste: 0,0 m/s)"), std::string::npos) << h;
}

// "&Optimieren": the offset between 2 500 000 and 3 500 000 km that brings
// Jupiter's least distance nearest to 150 000 km. The found offset goes
// into "Distanzkorrektur:" and the closing run comes within a few km of
// the target (the scan ends below 10 km of offset, which moves the least
// distance by about a tenth of that). At the least distance the speed
// relative to Jupiter is that of the hyperbola of the excess speed v∞ the
// probe brings: from 150 Mill. km at 42000 m/s it crosses 778,34 Mill. km
// at 18304,8 m/s (16418,0 m/s outward, 8094,1 m/s along the track, where
// Jupiter moves at 13059,9 m/s), so v∞ = 17152,5 m/s and the speed at
// r_p = (150 000 + 71 400) km is √(v∞² + 2μ/r_p) = 37943 m/s (the Sun's
// pull during the encounter aside: to within 0,1 %).
TEST_F(SwingbyFenster, OptimierenTrifftDieMinimaldistanz)
{
    QWidget haupt;
    TSwingByForm* f = jupiter_fenster(&haupt, 5000);
    ASSERT_NE(f, nullptr);
    MeldungsFaenger m;
    BeimNaechstenModalen<TSwingByOptEingabeForm>([](TSwingByOptEingabeForm* o) {
        RadioSetzen(o->XAchse, 0);
        RadioSetzen(o->Art, 2);
        RadioSetzen(o->Auswahl, 0);
        o->start->SetValue(2500000);
        o->ende->SetValue(3500000);
        o->Zielwert->SetValue(150000);
        o->Button1->click();
    });
    f->Aktion("Optimieren")->trigger();
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const double offset = f->winkelkorrektur->Value();
    EXPECT_GT(offset, 2500000);
    EXPECT_LT(offset, 3500000);
    const TSwingby& s = SwingbyDaten();
    EXPECT_NEAR(s.SimDaten.Distoffset, offset, 0.5);
    EXPECT_NEAR(s.SimDaten.Mindist, 150000, 20);
    const double rp = 150000e3 + kJupiterRadius, vinf = 17152.5;
    EXPECT_NEAR(s.SimDaten.MindistV, std::sqrt(vinf * vinf + 2 * kMuJupiter / rp), 38);
    // The closing run's report and the scan's chart, sorted by the offset.
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Wert");
    EXPECT_GE(zeile("Bahn nach Swingby"), 0);
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.legenden, (std::vector<std::string>{"Planetennächster Punkt"}));
    const TMesswerte& scan = g.serien[0];
    ASSERT_GT(scan.size(), 30u);
    for (std::size_t i = 1; i < scan.size(); ++i)
        ASSERT_LE(scan[i - 1].X, scan[i].X) << i;
    EXPECT_GE(scan.front().X, 2500000);
    EXPECT_LE(scan.back().X, 3500000);
}

// "&Optimieren" with a ΔV choice ("ΔV- Änderungswinkel", "ΔV-
// Änderung-V", "ΔV- Änderungsdistanz") varies the start speed as
// "Startgeschwindigkeit" does: the found value goes into the start speed
// and the scan's chart has the start speeds on its X axis, in m/s (it
// named them in degrees, m/s or km, as the chosen ΔV quantity). Over
// 41 900 ... 42 100 m/s the scan runs in steps of 20 m/s and stops below
// 10 m/s. Its result, "Differenz zur\rFluchtgeschwindigkeit", a caption of
// two lines, is the chart's title and legend in one line, also in "Swing-By
// Auswertung" of "Grafiken darstellen" (which read "Differenz
// zurFluchtgeschwindigkeit").
TEST_F(SwingbyFenster, OptimierenMitDvWahlVariiertDieStartgeschwindigkeit)
{
    QWidget haupt;
    TSwingByForm* f = jupiter_fenster(&haupt, 5000);
    ASSERT_NE(f, nullptr);
    MeldungsFaenger m;
    // The texts of the picture of the plot window a command opened (the
    // one not in `vorher`).
    auto bildtexte = [](const QList<Tshowimageform*>& vorher) {
        std::vector<std::string> texte;
        for (Tshowimageform* w : OffeneFenster<Tshowimageform>())
            if (!vorher.contains(w))
                for (const GrafikText& t : w->Grafik().bild.texte)
                    texte.push_back(t.text);
        return texte;
    };
    for (const int p : {2, 3, 4}) {
        SCOPED_TRACE(p);
        f->startgeschwindigkeit->SetValue(42000);
        const auto vorher = OffeneFenster<Tshowimageform>();
        BeimNaechstenModalen<TSwingByOptEingabeForm>([p](TSwingByOptEingabeForm* o) {
            RadioSetzen(o->XAchse, p);
            RadioSetzen(o->Art, 1);
            RadioSetzen(o->Auswahl, 9);
            o->start->SetValue(41900);
            o->ende->SetValue(42100);
            o->Button1->click();
        });
        f->Aktion("Optimieren")->trigger();
        EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
        const double v = f->startgeschwindigkeit->Value();
        EXPECT_GE(v, 41900);
        EXPECT_LE(v, 42100);
        const XYGrafik& g = GrafikAktuell();
        EXPECT_EQ(g.x_titel, "m/s");
        EXPECT_EQ(g.y_titel, "m/s");
        ASSERT_EQ(g.serien.size(), 1u);
        EXPECT_GE(g.serien[0].front().X, 41900);
        EXPECT_LE(g.serien[0].back().X, 42100);
        const auto texte = bildtexte(vorher);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "Differenz zur Fluchtgeschwindigkeit"), 2);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "m/s"), 2);
    }

    // The kept runs again: the start speed on X, the result's legend on one line.
    parameter_waehlen(1, 41900, 42100, 100, {9}, 16);
    f->Aktion("Grafikendarstellen1")->trigger();
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_EQ(GrafikAktuell().titel, "Swing-By Auswertung");
    EXPECT_EQ(GrafikAktuell().x_titel, "Startgeschwindigkeit [m/s]");
    ASSERT_EQ(OffeneFenster<Tshowimageform>().size(), 1);  // it frees the plot windows first
    const auto texte = bildtexte({});
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Differenz zur Fluchtgeschwindigkeit"), 1);
    for (const std::string& t : texte)
        EXPECT_EQ(t.find_first_of("\r\n"), std::string::npos) << t;
}

// The plot options as on a first start (no file of them), before a test and
// after it: each test process keeps them in one file for all its tests.
struct PlotoptionenWieBeimErstenStart {
    PlotoptionenWieBeimErstenStart() { entfernen(); }
    ~PlotoptionenWieBeimErstenStart() { entfernen(); }
    static void entfernen()
    {
        std::filesystem::remove(GrafikeinstellungenPfad());
        std::filesystem::remove(BackupPfad(GrafikeinstellungenPfad()));
    }
};

// The sun-centred chart of a first start has every curve switched off:
// drawn after another chart (the hyperbola window's orbit around the
// Earth, numbered in hundreds of thousands of km), it showed that chart's
// axis numbers. Now it shows its title and axis titles and no number.
TEST_F(SwingbyFenster, LeereSonnengrafikZeigtKeineZahlenDerGrafikDavor)
{
    PlotoptionenWieBeimErstenStart erster_start;
    QWidget haupt;
    MeldungsFaenger m;
    erdhyperbel_zeichnen(&haupt);
    auto zahltexte = [] {
        std::vector<std::string> z;
        for (const GrafikText& t : OffeneFenster<Tshowimageform>().first()->Grafik().bild.texte) {
            double v = 0;
            if (zahlen::TextZuZahl(t.text, v, true))
                z.push_back(t.text);
        }
        return z;
    };
    ASSERT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
    ASSERT_FALSE(zahltexte().empty());

    TSwingByForm* f = jupiter_fenster(&haupt, 5000);
    ASSERT_NE(f, nullptr);
    f->FlugbahnGrafik->trigger();
    ASSERT_TRUE(f->FlugbahnGrafik->isChecked());
    ASSERT_TRUE(f->BerechnenButton());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    ASSERT_EQ(OffeneFenster<Tshowimageform>().size(), 1);
    const XYGrafik& g = OffeneFenster<Tshowimageform>().first()->Grafik();
    EXPECT_EQ(g.titel, "Simulation Heliozentrisch");
    EXPECT_TRUE(g.serien.empty());
    EXPECT_EQ(zahltexte(), std::vector<std::string>{});
    std::vector<std::string> texte;
    for (const GrafikText& t : g.bild.texte)
        texte.push_back(t.text);
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(texte, (std::vector<std::string>{"Mill. km", "Mill. km", "Simulation Heliozentrisch"}));
}

// A report value of the result table as a number ("5.617.890 s" -> 5617890).
double tabellenwert(const std::string& titel, int spalte = 1)
{
    QString t = QString::fromStdString(ZelleNachTitel(erg::ErgTab(), titel, spalte));
    return t.remove(" s").remove(" km").remove('.').replace(',', '.').toDouble();
}

TEST_F(SwingbyFenster, EntfernungBeiSimEndeInDerEinheitIhresWerts)
{
    // Jupiter as central body, Io as the fly-by body, a start 1 Mill. km out
    // at 2000 m/s, far below the circular 11 km/s: vis-viva puts the
    // perijove (2a - r0, a = 1 / (2 / r0 - v^2 / mu) = 508 000 km) 16 000 km
    // from the centre, inside Jupiter, so the coast ends on its surface. The
    // run divides "Entfernung bei Sim-Ende:" by its Faktor of 1e9 m; the
    // unit was taken from the coast's target (the perijove, below 1e9 m)
    // and read "0,071 km". Value and unit now agree, and both end rows name
    // the same point, the surface, in their own units.
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Swingby1Click", &haupt));
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    f->Liste->setCurrentIndex(5);
    f->Listechange();
    f->Mondliste->setCurrentIndex(f->Mondliste->findText("Io"));
    f->MondlisteChange();
    f->Startentfernung->SetValue(1);
    f->Zielentfernung->SetValue(0.4216);
    f->startgeschwindigkeit->SetValue(2000);
    f->Simdauer->SetValue(10);
    f->Genauigkeit->SetValue(100);
    MeldungsFaenger m;
    ASSERT_TRUE(f->BerechnenButton());
    EXPECT_EQ(m.texte, QStringList{QString::fromUtf8(kSwingbyZentralkoerperAufschlag)});
    EXPECT_GE(zeile("Raumsonde schlägt auf dem Zentralkörper auf!"), 0);
    const double R_jupiter = Planetentabelle[Planetnamen::Jupiter].Radius;  // km
    EXPECT_EQ(ZelleNachTitel(erg::ErgTab(), "Entfernung bei Sim-Ende:", 2), "Mill. km");
    EXPECT_NEAR(tabellenwert("Entfernung bei Sim-Ende:") * 1e6, R_jupiter, 500);  // "0,071": 3 decimals
    EXPECT_EQ(ZelleNachTitel(erg::ErgTab(), "Aktuelle Entfernung", 2), "km");
    EXPECT_NEAR(tabellenwert("Aktuelle Entfernung"), R_jupiter, 0.05);
}

TEST_F(SwingbyFenster, SwingbyEndetAufDemZentralkoerper)
{
    // The first-start window: the Sun, Jupiter, 150 Mill. km.
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Swingby1Click", &haupt));
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    f->Genauigkeit->SetValue(1000);
    const std::string aufschlag = "Raumsonde schlägt auf dem Zentralkörper auf!";
    const double R_sonne = 696265e3;  // m, planet table (IAU nominal 695 700 km)

    // 2000 m/s, below the circular 29 744 m/s: the start is the aphelion of
    // an ellipse whose perihelion (vis-viva, 0,340 Mill. km) lies inside the
    // Sun, so the probe would fall onto the Sun long before Jupiter's orbit:
    // refused at the field, nothing is run.
    {
        const double mu = 6.67408e-11 * 1.9891e30, r0 = 150e9, v0 = 2000;
        const double a = 1 / (2 / r0 - v0 * v0 / mu), e = r0 / a - 1;
        ASSERT_NEAR(a * (1 - e) / 1e9, 0.340, 0.0005);
        ASSERT_LT(a * (1 - e), R_sonne);
        f->startgeschwindigkeit->SetValue(v0);
        f->Simdauer->SetValue(100);
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
        MeldungsFaenger m;
        EXPECT_FALSE(f->BerechnenButton());
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_TRUE(m.texte[0].startsWith("Mit dieser Startgeschwindigkeit stürzt die Raumsonde in den Zentralkörper"))
            << m.texte[0].toStdString();
        EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    }

    // At 42 000 m/s with Jupiter 1,8 Mill. km along the track the fly-by
    // turns the probe onto a path into the Sun; the run follows it down to
    // the surface and ends there, not inside the Sun or beyond it.
    {
        f->startgeschwindigkeit->SetValue(42000);
        f->winkelkorrektur->SetValue(1800000);
        f->Simdauer->SetValue(3000);
        MeldungsFaenger m;
        ASSERT_TRUE(f->BerechnenButton());
        EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
        EXPECT_GT(tabellenwert("Distanz:"), 0);  // the fly-by row
        EXPECT_GE(zeile(aufschlag), 0);
        EXPECT_EQ(ZelleNachTitel(erg::ErgTab(), "Aktuelle Entfernung"), "0,696");
        EXPECT_EQ(ZelleNachTitel(erg::ErgTab(), "Minimale Entfernung"), "0,696");
        EXPECT_LT(tabellenwert("Simulationszeit", 2), 3000 * 86400.0);
    }

    // A start inside the central body (Jupiter, 71 400 km) is refused,
    // naming the field.
    f->Liste->setCurrentIndex(5);
    f->Listechange();
    f->Mondliste->setCurrentIndex(f->Mondliste->findText("Io"));
    f->MondlisteChange();
    f->Startentfernung->SetValue(0.05);
    f->Zielentfernung->SetValue(0.4216);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    MeldungsFaenger m;
    EXPECT_FALSE(f->BerechnenButton());
    EXPECT_EQ(m.texte, QStringList{"Die Startentfernung muss größer als der Radius des Zentralkörpers (0,071 Mill. "
                                   "km) sein."});
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
}

// The report's block "Raumsonde bei Simulationende" gives the least, the
// greatest and the end distance of one run, so the end lies between the
// other two. The runs take their distances before each step's move and
// missed the last move: Jupiter passed at a distance and the run ending at
// its time limit on the way back in (the least distance was a step's
// 0,03 Mill. km above the end), and a time limit before Jupiter, which ends
// the coast on its way out (the greatest distance was a step short of the
// end).
TEST_F(SwingbyFenster, EndeLiegtZwischenKleinsterUndGroessterEntfernung)
{
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Swingby1Click", &haupt));
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    RadioSetzen(f->Abbruchkriterium, 0);
    f->winkelkorrektur->SetValue(3000000);
    for (double tage : {1000.0, 200.0}) {
        f->Simdauer->SetValue(tage);
        MeldungsFaenger m;
        ASSERT_TRUE(f->BerechnenButton()) << tage;
        ASSERT_GE(zeile("Raumsonde bei Simulationende"), 0) << tage;
        const double min = tabellenwert("Minimale Entfernung"), max = tabellenwert("Maximale Entfernung");
        const double ende = tabellenwert("Aktuelle Entfernung");
        EXPECT_GT(max, min) << tage;
        EXPECT_LE(min, ende) << tage;
        EXPECT_LE(ende, max) << tage;
    }
}

// One run, one end state: every row of the report that gives the probe's
// end distance or end speed gives the state where the last step put it,
// and the greatest and least distance take it in. The fly-by body gets a
// mass of 1 kg, so its pull (below 1e-30 m/s^2) vanishes in the sums and
// both the coast and the fly-by run follow the probe's two-body path
// around the Sun, which an integration of its own gives: the semi-implicit
// Euler scheme of the runs (velocity first, then the position) in
// 10000-s steps from 150 Mill. km at 42000 m/s, with the Sun of the
// planet table. The fly-by run ends after the step in which the distance
// before the move passed the "Sim-Entfernung" of 400 Mill. km; a "Sim-Dauer"
// of 100 days ends the coast at its time limit (100 + 30 days) before the
// probe reaches Jupiter's orbit, and the report gives the coast's state.
// The record kept the distance before the last move (0,3 Mill. km short,
// 8 m/s apart in the speed).
TEST_F(SwingbyFenster, EinEndzustandInAllenZeilen)
{
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Swingby1Click", &haupt));
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    RadioSetzen(f->Abbruchkriterium, 0);
    f->Startentfernung->SetValue(150);
    f->startgeschwindigkeit->SetValue(42000);
    f->Masse->SetValue(1);
    f->Genauigkeit->SetValue(10000);
    f->SimMaxEntfernung->SetValue(400);
    const double mu = 6.67408e-11 * Planetentabelle[0].Masse, h = 10000;
    struct Fall {
        double tage;
        bool vorbeiflug;  // the fly-by run (else the coast alone)
    } faelle[] = {{1000, true}, {100, false}};
    for (const Fall& fall : faelle) {
        f->Simdauer->SetValue(fall.tage);
        ZweikoerperEuler b{mu, h, -150e9, 0, 0, 42000};
        for (;;) {
            const double r = b.Schritt();
            if (fall.vorbeiflug ? r > 400e9 : b.t > (fall.tage + 30) * 86400)
                break;
        }
        const double ende = b.Abstand() / 1e9, v_ende = b.Geschwindigkeit();
        MeldungsFaenger m;
        ASSERT_TRUE(f->BerechnenButton()) << fall.tage;
        const erg::TErgebnisTabelle& tab = erg::ErgTab();
        const int sonde = zeile("Raumsonde bei Simulationende"), sim = zeile("Simulationseinstellungen");
        ASSERT_GE(sonde, 0) << fall.tage;
        ASSERT_GE(sim, 0) << fall.tage;
        EXPECT_EQ(m.texte.isEmpty(), fall.vorbeiflug) << m.texte.join('|').toStdString();
        // Rows in Mill. km with two decimals, speeds with one.
        EXPECT_NEAR(tabtest::Wert(tab, "Aktuelle Entfernung", 1, sonde), ende, 0.006) << fall.tage;
        EXPECT_NEAR(tabtest::Wert(tab, "Aktuelle Entfernung", 1, sim), ende, 0.006) << fall.tage;
        EXPECT_NEAR(tabtest::Wert(tab, "Entfernung bei Sim-Ende:", 1, sim), ende, 0.006) << fall.tage;
        EXPECT_NEAR(tabtest::Wert(tab, "Aktuelle Geschwindigkeit", 1, sonde), v_ende, 0.06) << fall.tage;
        EXPECT_NEAR(tabtest::Wert(tab, "Aktuelle Geschwindigkeit", 1, sim), v_ende, 0.06) << fall.tage;
        EXPECT_NEAR(tabtest::Wert(tab, "Geschwindigkeit bei Sim-Ende:", 1, sim), v_ende, 0.06) << fall.tage;
        // The probe climbs all the way: the end is its greatest distance.
        EXPECT_NEAR(tabtest::Wert(tab, "Maximale Entfernung", 1, sonde), ende, 0.006) << fall.tage;
        EXPECT_NEAR(tabtest::Wert(tab, "Minimale Entfernung", 1, sonde), 150, 0.006) << fall.tage;
    }
}

// "Wenn Zündung erfolgt" at Mars (from 149,6 to 227,94 Mill. km at
// 32850 m/s, no offset, 100-s steps; a burn of -1000 m/s along the probe's
// path at 150 000 km): the run ends right after the burn. Its least
// distance is the burn's distance and its rows say that they reach to the
// burn; its time is that of the burn, and the orbit relative to Mars after
// the burn is given as such. The same run flown on ("Wenn Einflussphäre
// verlassen") passes the periapsis of that orbit: two-body formulas around
// Mars (μ = 6,67408e-11 × the field "Masse") take the end state of the
// first run (the burn's distance r_b, the speed v after the burn, the
// orbit's periapsis r_p) to its periapsis, and Kepler's equation on that
// conic gives the time from r_b to r_p, some 10 hours. The Sun's tidal pull
// over those hours moves the periapsis by a few km (6,5 km here; the time
// agrees to a second). Before, this run flew on to the periapsis itself
// and reported it as the end of a run stopped at the burn.
// The orbit around the Sun of the run stopped at the burn is that of the
// burn's point, deep in Mars' sphere of influence, and says so, in the
// report and in the heliocentric chart's legend; so do the change of speed
// in the sphere of influence (from its edge to the burn) and the rows of
// "Vergleiche Bahnen" that reach to the burn, for the run kept or the
// current one or both. "Geschwindigkeitsdifferenz der Bahnen beim
// Zielpunkt" is the probe's velocity less the circular velocity around the
// Sun at its point (its radial part v_r and its tangential part less
// vc = √(μ_S / r)), worked from the probe's end state.
TEST_F(SwingbyFenster, WennZuendungErfolgtEndetDerLaufBeiDerZuendung)
{
    RegistriereSwingby();
    QWidget haupt;
    ASSERT_TRUE(befehl("Swingby1Click", &haupt));
    TSwingByForm* f = OffeneFenster<TSwingByForm>().first();
    f->Mondliste->setCurrentIndex(f->Mondliste->findText("Mars"));
    f->MondlisteChange();
    f->Startentfernung->SetValue(149.6);
    f->Zielentfernung->SetValue(227.94);
    f->startgeschwindigkeit->SetValue(32850);
    f->winkelkorrektur->SetValue(0);
    f->Genauigkeit->SetValue(100);
    BeimNaechstenModalen<TDeltaVEingabeForm>([](TDeltaVEingabeForm* d) {
        d->dvaktiv->setChecked(true);
        d->aederung->SetValue(-1000);
        d->distanz->SetValue(150000);
        RadioSetzen(d->bahnvwahl, 0);
        d->Button1->click();
    });
    f->Aktion("Vorgabe1")->trigger();
    const double mu = 6.67408e-11 * f->Masse->Value();
    const double R = Planetentabelle[Planetnamen::Mars].Radius * 1e3;  // m
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    MeldungsFaenger m;
    // The heliocentric chart with the orbit after the fly-by ("Grafik-
    // Vorgaben"), its legend in the chart the run draws.
    PlotoptionenWieBeimErstenStart erster_start;
    BeimNaechstenModalen<TGrafikeinstellungenIonenForm>([](TGrafikeinstellungenIonenForm* d) {
        d->EndbahnCheck->setChecked(true);
        d->OkButton->click();
    });
    f->Aktion("GrafikVorgaben1")->trigger();
    f->FlugbahnGrafik->trigger();
    auto legenden = [] {
        const auto fenster = OffeneFenster<Tshowimageform>();
        return fenster.size() == 1 ? fenster.first()->Grafik().legenden : std::vector<std::string>{};
    };

    RadioSetzen(f->Abbruchkriterium, 2);
    ASSERT_TRUE(f->BerechnenButton());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    // The orbit after the burn, named as in the report; the change of speed
    // in the sphere of influence reaches to the burn, not to its edge.
    EXPECT_EQ(legenden(), std::vector<std::string>{"Bahn nach der Zündung"});
    EXPECT_GE(zeile("Geschwindigkeitsdifferenz in der Einflussphäre bis zur Zündung:"), 0);
    EXPECT_EQ(zeile("Geschwindigkeitsdifferenz am Rand der Einflußphäre:"), -1);
    EXPECT_EQ(ZelleNachTitel(t, "Zündung erfolgte:"), "Ja");
    const double zuendung = tabtest::Wert(t, "Distanz des ΔV-Manövers:");  // km above Mars
    // Fired at the first step below 150 000 km (10-s steps there, under
    // 5 km/s relative to Mars).
    EXPECT_LT(zuendung, 150000);
    EXPECT_GT(zuendung, 149900);
    // The least distance, its time and the fly-by row reach to the burn.
    EXPECT_EQ(ZeileNachTitel(t, "Minimaldistanz Annäherung:"), -1);
    EXPECT_NEAR(tabtest::Wert(t, "Minimaldistanz Annäherung bis zur Zündung:"), zuendung, 0.05);
    EXPECT_NEAR(tabellenwert("Distanz bis zur Zündung:"), zuendung, 0.05);
    const double t_zuendung = tabellenwert("Flugzeit bis zur Zündung:", 2);
    EXPECT_EQ(tabellenwert("Simulationszeit", 2), t_zuendung);
    // The end state is the probe right after the burn, and the orbit
    // relative to Mars after it goes through that state: vis-viva with the
    // burn's distance and the speed after it gives the orbit's energy,
    // -μ / (r_p + r_a) for an ellipse, -μ / (2a) < 0 with a < 0 for a
    // hyperbola, whose "Apoapsis" row gives 2a - r_p.
    const int rel = zeile("Bahnelemente relativ zum Planeten nach der Zündung");
    ASSERT_GE(rel, 0);
    EXPECT_EQ(zeile("Bahnelemente relativ zum Planeten"), -1);
    const double rb = zuendung * 1e3 + R;
    const double v = tabtest::Wert(t, "Geschwindigkeit relativ zum Planeten nach der Zündung:");
    const double rp = tabtest::Wert(t, "Periapsis", 1, rel) * 1e3 + R;
    const double ra = tabtest::Wert(t, "Apoapsis", 1, rel) * 1e3 + R;
    const double a = (rp + ra) / 2;
    // Within the rounding of the rows (0,1 m/s, 0,1 km): some 400 J/kg.
    EXPECT_NEAR(v * v / 2 - mu / rb, -mu / (2 * a), 500);
    // The orbit around the Sun is that of the burn's point.
    EXPECT_GE(zeile("Bahn um den Zentralkörper nach der Zündung"), 0);
    EXPECT_EQ(zeile("Bahn nach Swingby"), -1);
    {
        const Himmelskoerper& k = SwingbyDaten().Sonde;
        const double r = std::hypot(k.Px, k.Py);
        const double v_r = (k.Px * k.vx + k.Py * k.vy) / r;
        const double v_t = std::fabs(k.Px * k.vy - k.Py * k.vx) / r;
        const double vc = std::sqrt(6.67408e-11 * Planetentabelle[0].Masse / r);
        EXPECT_NEAR(tabtest::Wert(t, "Geschwindigkeitsdifferenz der Bahnen beim Zielpunkt:"),
                    std::hypot(v_r, v_t - vc), 0.06);
    }
    f->Aktion("SichereBahnfrVergleich1")->trigger();
    ASSERT_LT(rp, rb - 10000e3) << "the burn is well before the periapsis";
    EXPECT_GT(rp, R);
    // Time from r_b to the periapsis on that conic.
    double bis_periapsis = 0;
    const double e = 1 - rp / a;
    if (a > 0) {
        const double E = std::acos((1 - rb / a) / e);
        bis_periapsis = (E - e * std::sin(E)) / std::sqrt(mu / (a * a * a));
    } else {
        const double F = std::acosh((1 - rb / a) / e);
        bis_periapsis = (e * std::sinh(F) - F) / std::sqrt(mu / (-a * a * a));
    }
    ASSERT_GT(bis_periapsis, 3600);

    // The run flown on passes that periapsis at that time; its least
    // distance and time are not those of the burn.
    RadioSetzen(f->Abbruchkriterium, 1);
    ASSERT_TRUE(f->BerechnenButton());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_EQ(tabtest::Wert(t, "Distanz des ΔV-Manövers:"), zuendung);
    EXPECT_EQ(ZeileNachTitel(t, "Minimaldistanz Annäherung bis zur Zündung:"), -1);
    EXPECT_NEAR(tabtest::Wert(t, "Minimaldistanz Annäherung:") * 1e3 + R, rp, 20e3);
    EXPECT_NEAR(tabellenwert("Flugzeit is zum Ziel:", 2), t_zuendung + bis_periapsis, 30);
    EXPECT_GE(zeile("Bahnelemente relativ zum Planeten"), 0);
    EXPECT_GE(zeile("Bahn nach Swingby"), 0);
    EXPECT_EQ(zeile("Bahn um den Zentralkörper nach der Zündung"), -1);
    EXPECT_EQ(legenden(), std::vector<std::string>{"Bahn nach Swingby"});
    EXPECT_GE(zeile("Geschwindigkeitsdifferenz am Rand der Einflußphäre:"), 0);
    EXPECT_EQ(zeile("Geschwindigkeitsdifferenz in der Einflussphäre bis zur Zündung:"), -1);
    const double annaeherung = tabtest::Wert(t, "Minimaldistanz Annäherung:");

    // The run kept ended with its burn, the current one flew on.
    ASSERT_TRUE(f->Aktion("VergleicheBahnen1"));
    f->Aktion("VergleicheBahnen1")->trigger();
    EXPECT_EQ(zeile("Minimaldistanz"), -1);
    EXPECT_NEAR(tabtest::Wert(t, "Minimaldistanz (erste Bahn: bis zur Zündung)", 1), zuendung, 0.05);
    EXPECT_NEAR(tabtest::Wert(t, "Minimaldistanz (erste Bahn: bis zur Zündung)", 2), annaeherung, 0.05);
    EXPECT_GE(zeile("Maximale Geschwindigkeit (erste Bahn: nach der Zündung)"), 0);
    EXPECT_GE(zeile("Zeit bis Planet erreicht (erste Bahn: bis zur Zündung)"), 0);
    EXPECT_GE(zeile("Geschwindigkeit am Rand der Einflussphäre (erste Bahn: bis zur Zündung)"), 0);
    // Both end with the burn.
    RadioSetzen(f->Abbruchkriterium, 2);
    ASSERT_TRUE(f->BerechnenButton());
    f->Aktion("VergleicheBahnen1")->trigger();
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    for (int spalte : {1, 2})
        EXPECT_NEAR(tabtest::Wert(t, "Minimaldistanz bis zur Zündung", spalte), zuendung, 0.05);
    EXPECT_NEAR(tabtest::Wert(t, "Geschwindigkeit relativ zum Planeten nach der Zündung", 2), v, 0.05);
    EXPECT_EQ(ZelleNachTitel(t, "Zeit bis zur Zündung", 1), ZelleNachTitel(t, "Zeit bis zur Zündung", 2));
    EXPECT_EQ(zeile("Maximale Geschwindigkeit"), -1);
    EXPECT_EQ(zeile("Zeit bis Planet erreicht"), -1);
    EXPECT_GE(zeile("Geschwindigkeitsdifferenz in der Einflussphäre bis zur Zündung"), 0);
    EXPECT_EQ(zeile("Geschwindigkeit am Rand der Einflussphäre"), -1);
}

// "&Bahnen im Sonnensystem" around the Earth (escape from 200 km, out to
// some 10^5 km): the chart's tick labels have thousands points, the "%.1n"
// of the chart's size, which the chart's reset had turned into "%.1f"
// ("-100000,0").
TEST_F(SwingbyFenster, HyperbelgrafikBeschriftetMitTausenderpunkten)
{
    QWidget haupt;
    MeldungsFaenger m;
    erdhyperbel_zeichnen(&haupt);
    const auto fenster = OffeneFenster<Tshowimageform>();
    ASSERT_EQ(fenster.size(), 1);
    const XYGrafik& g = fenster.first()->Grafik();
    EXPECT_EQ(g.titel, "Bahnsimulation Erde");
    int gross = 0;
    for (const GrafikText& t : g.bild.texte) {
        double v = 0;
        if (!zahlen::TextZuZahl(t.text, v, true))
            continue;  // titles and legends
        EXPECT_EQ(t.text, zahlen::Format("%.1n", {v}));
        gross += std::fabs(v) >= 1000;
    }
    EXPECT_GT(gross, 2);
}

}  // namespace
