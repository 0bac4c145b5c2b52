// The swing-by wing's windows: the menu commands, the first start, a run
// with its report, the input files, the burn dialog in its two owners, the
// hyperbola window's commands and the kept plot-options dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>

#include "charts/bildfenster_window.hpp"
#include "common/offene_fenster.hpp"
#include "core/dvwerte.hpp"
#include "core/planetentabelle.hpp"
#include "core/zahlenformat.hpp"
#include "missions/swingby/grafikoptionen_dialog.hpp"
#include "missions/swingby/hyperbel.hpp"
#include "missions/swingby/hyperbel_dialog.hpp"
#include "missions/swingby/swingby.hpp"
#include "missions/swingby/swingby_dialog.hpp"
#include "missions/swingby/swingby_menu_qt.hpp"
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
        const erg::TErgebnisTabelle& t = erg::ErgTab();
        for (int r = 0; r < t.RowCount(); ++r)
            if (t.Cell(0, r) == label)
                return r;
        return -1;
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
    const QString pfad = QDir::temp().filePath("swingby_eingaben.ini");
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
    QFile::remove(pfad);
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

// The least distance of a coast from its start at the periapsis, by a
// separate semi-implicit Euler integration (velocity first, the distance
// taken before each move), until the distance before a move passes `ziel`.
double kleinster_abstand(double mu, double r0, double v0, double dt, double ziel, double t_max)
{
    double x = -r0, y = 0, vx = 0, vy = v0, kleinster = r0;
    for (double t = 0; t <= t_max; t += dt) {
        const double r = std::hypot(x, y);
        kleinster = std::min(kleinster, r);
        if (r > ziel)
            break;
        vx -= mu * x / (r * r * r) * dt;
        vy -= mu * y / (r * r * r) * dt;
        x += vx * dt;
        y += vy * dt;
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

}  // namespace
