// The windows of the orbit-transfer calculators: menu commands, planet
// choice and commands of "Bahnen zu den Planeten" with their messages,
// range dialogs, charts, HTML export and the modal use by another window;
// the two orbit-change windows with the duration dialog, the body lists,
// the central body and their settings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>


#include "common/offene_fenster.hpp"
#include "ascent/flugdialoge_hilfe.hpp"
#include "common/fensteruhr_schritt.hpp"
#include "common/test_env.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/qivtypes.hpp"
#include "missions/transfers/einimpulsaenderung_dialog.hpp"
#include "missions/transfers/orbitaenderungen_dialog.hpp"
#include "missions/transfers/planetentransfer_dialog.hpp"
#include "missions/transfers/transfers_menu_qt.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store.hpp"

namespace {

// The fixture of the calculator dialog tests (fresh settings, quick
// keep-alive, nothing left over), with the Earth as the central body.
struct TransferFenster : Flugdialoge {
    void SetUp() override
    {
        Flugdialoge::SetUp();
        // The Earth as the central body ("Erde" of the central-body dialog).
        ZentralkoerperMasse = 5.9722e24;
        ZentralkoerperRadius = 6378.1;
        ZentralkoerperRadiusMeter = 6378100;
        ZentralkoerperName = "Körper: Erde";
        ZentralkoerperArt = AErde;
        ZentralkoerperIndex = 3;
    }
    void TearDown() override
    {
        BerichtDateiWaehlen = dateiwahl;
        Flugdialoge::TearDown();
    }
    static std::string wert(const std::string& label)
    {
        return ZelleNachTitel(erg::ErgTab(), label, 1, "<keine Zeile>", 1);
    }
    static int plotfenster()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Tshowimageform*>(w) && w->isVisible())
                ++n;
        return n;
    }
    std::function<QString(QWidget*, const QString&)> dateiwahl = BerichtDateiWaehlen;
};

TEST_F(TransferFenster, MenuBefehleOeffnenIhreFenster)
{
    RegistriereTransfers();
    QWidget haupt;
    for (const char* id : {"PlanetenClick", "Bahnberechnungen1Click", "EinenBahnpunktndern1Click"}) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    ASSERT_EQ(OffeneFenster<TPlanetenberechnungsformular>().size(), 1);
    EXPECT_EQ(OffeneFenster<TPlanetenberechnungsformular>()[0]->windowTitle(), "Bahnen zu den Planeten");
    ASSERT_EQ(OffeneFenster<TOrbitAenderungenForm>().size(), 1);
    // An orbit-change window starts the result table with its speed columns.
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "v-Kreisbahn Peri");
    const auto einzel = OffeneFenster<TEinImpulsAerndungForm>();
    ASSERT_EQ(einzel.size(), 1);
    EXPECT_EQ(einzel[0]->windowTitle(), "Orbitänderungen");
    EXPECT_EQ(einzel[0]->Bezeichnung->text(), "Körper: Erde");
    for (QWidget* w : OffeneFenster<TRechnerDialog>())
        w->close();
}

TEST_F(TransferFenster, PlanetenwahlUndBefehle)
{
    TPlanetenberechnungsformular d;
    d.show();
    d.ZeigeGrafik->setChecked(true);
    d.liste->setCurrentIndex(4);
    d.Listechange();
    EXPECT_EQ(d.perihel->text(), "149,60");
    EXPECT_EQ(d.aphel->text(), "227,94");
    EXPECT_EQ(d.planetdist->text(), "227,94");
    EXPECT_EQ(d.inkl->text(), "0,92");
    EXPECT_EQ(d.Jahre->text(), "0");
    EXPECT_EQ(d.tage->text(), "258");

    ASSERT_TRUE(d.BerechneDistanzClick());
    EXPECT_EQ(wert("C3:"), "8,68 km²/s²");
    EXPECT_EQ(wert("C3-Geschwindigkeit von der Erde:"), "11.410,5 m/s");
    EXPECT_EQ(d.startv->text(), "11410,50");
    // The days keep their fraction, so the travel time of the fields is
    // within the Hohmann time.
    EXPECT_EQ(d.tage->text(), "259");
    EXPECT_NEAR(d.tage->Value(), 258.8, 0.05);
    EXPECT_EQ(plotfenster(), 1);
    EXPECT_NEAR(d.VBrems(), 2649, 1);

    // The travel time of the fields now lies within the Hohmann time: the
    // search finds the Hohmann speed again.
    ASSERT_TRUE(d.ReisezeitgegebenClick());
    EXPECT_NEAR(d.Rechner.Rec.Startv, 11410.5, 0.2);
    EXPECT_EQ(d.windowTitle(), "Bahnen zu den Planeten");

    // 300 days: an error box, nothing computed.
    MeldungsFaenger m;
    d.tage->SetValue(300);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    EXPECT_FALSE(d.ReisezeitgegebenClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0], "Die Zielreisedauer muss kleiner als 259 Tage sein!");
    EXPECT_EQ(m.arten[0], QMessageBox::Critical);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    // A speed below the escape speed: the message on the speed.
    d.startv->SetValue(9000);
    EXPECT_FALSE(d.GegegebenStartvClick());
    ASSERT_EQ(m.texte.size(), 2);
    EXPECT_TRUE(m.texte[1].startsWith("Die Startgeschwindigkeit 9.000,0 m/s"));
    d.startv->SetValue(17000);
    ASSERT_TRUE(d.GegegebenStartvClick());
    EXPECT_LT(d.aphel->Value(), 0);
    EXPECT_EQ(d.windowTitle(), "Bahnen zu den Planeten ...");

    // No planet chosen: refused on the list.
    d.liste->setCurrentIndex(-1);
    EXPECT_FALSE(d.BerechneDistanzClick());
    ASSERT_EQ(m.texte.size(), 3);
    EXPECT_EQ(d.focusWidget(), d.liste);
    d.close();

    // The fields come back with the window.
    TPlanetenberechnungsformular wieder;
    wieder.show();
    EXPECT_EQ(wieder.startv->text(), "17000,00");
    EXPECT_TRUE(wieder.ZeigeGrafik->isChecked());
    wieder.close();
}

TEST_F(TransferFenster, TabellenMitBereichsdialog)
{
    TPlanetenberechnungsformular d;
    d.show();
    d.liste->setCurrentIndex(4);
    d.Listechange();
    // Cancel: no output.
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->reject(); });
    EXPECT_FALSE(d.TabdistanzClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    // The range dialog names the varied aphelion and proposes 227.94 ..
    // 341.91; every value gets its column, with one orbit each in the chart.
    d.ZeigeGrafik->setChecked(true);
    QString label;
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
        label = t->Label1->text();
        EXPECT_NEAR(t->ende->Value(), 341.91, 1e-9);
        t->BerechnenClick();
    });
    ASSERT_TRUE(d.TabdistanzClick());
    EXPECT_EQ(label, "Start Aphel");
    EXPECT_EQ(erg::ErgTab().ColCount(), 12);
    EXPECT_EQ(erg::ErgTab().Cell(11, 0), "341,9 Mill. km");
    EXPECT_EQ(plotfenster(), 1);
    EXPECT_EQ(d.windowTitle(), "Bahnen zu den Planeten");

    // Start-v below the escape speed: those values give no column, and a
    // note says so.
    MeldungsFaenger m;
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
        t->start->SetValue(11000);
        t->ende->SetValue(12000);
        t->intervall->SetValue(500);
        t->BerechnenClick();
    });
    ASSERT_TRUE(d.TabVClick());
    EXPECT_EQ(erg::ErgTab().ColCount(), 3);
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.arten[0], QMessageBox::Information);
    d.close();
}

// "Tabelle Reisezeit" asks for its range in whole days: the table runs
// through the days the range dialog shows. Mars with a travel time of 259
// days presets 172,667 / 259 / 8,633 days, shown as 173 / 259 / 9; the
// columns are 259 - 9 k days (k = 0 .. 9, down to 178 >= 173), each titled
// with its days, and each search finds a flight of that many days (type I,
// just above the target: it stops at the first speed below it, in steps of
// 0,1 m/s). 259 days lie beyond Mars's Hohmann time of 258,8 days: no
// column, and the note says so.
TEST_F(TransferFenster, ReisezeittabelleRechnetMitDenGezeigtenTagen)
{
    RegistriereTransfers();
    QWidget haupt;
    (*menu::MenuBefehl("PlanetenClick"))(&haupt);
    ASSERT_EQ(OffeneFenster<TPlanetenberechnungsformular>().size(), 1);
    TPlanetenberechnungsformular& d = *OffeneFenster<TPlanetenberechnungsformular>()[0];
    d.liste->setCurrentIndex(4);
    d.Listechange();
    d.Jahre->SetValue(0);
    d.tage->SetValue(259);
    QStringList gezeigt;
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
        gezeigt = {t->start->text(), t->ende->text(), t->intervall->text()};
        t->BerechnenClick();
    });
    MeldungsFaenger m;
    ASSERT_TRUE(d.TabDauerClick());
    EXPECT_EQ(gezeigt, QStringList({"173", "259", "9"}));
    EXPECT_EQ(m.texte, QStringList{"Für 1 Werte des Bereichs gibt es keine Transferbahn zum Ziel und keine Spalte."});
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    const int flug = ZeileNachTitel(t, "Flugdauer Hohmannbahn Typ I");
    ASSERT_GT(flug, 0);
    ASSERT_EQ(t.ColCount(), 10);
    for (int k = 1; k <= 9; ++k) {
        const int tage = 259 - 9 * k;
        EXPECT_EQ(t.Cell(k, 0), "Ziel: " + std::to_string(tage) + " Tage");
        EXPECT_EQ(t.Cell(k, flug).rfind(std::to_string(tage) + " d ", 0), 0u) << t.Cell(k, flug);
    }
    // Far from the Hohmann time a step of 0,1 m/s moves the flight by
    // minutes: the column of 178 days flies 178 days.
    EXPECT_EQ(t.Cell(9, flug), "178 d 5 m ");

    // After "Gegeben Distanz" the days keep the Hohmann time's fraction
    // (258,8, shown as 259): the range ends at its whole 258 days, which
    // the table reaches: 258 / 1,5 = 172, a tenth 8,6 shown as 9.
    ASSERT_TRUE(d.BerechneDistanzClick());
    EXPECT_NEAR(d.tage->Value(), 258.8, 0.05);
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
        gezeigt = {t->start->text(), t->ende->text(), t->intervall->text()};
        t->BerechnenClick();
    });
    MeldungsFaenger keine;
    ASSERT_TRUE(d.TabDauerClick());
    EXPECT_EQ(gezeigt, QStringList({"172", "258", "9"}));
    EXPECT_TRUE(keine.texte.isEmpty()) << keine.texte.join('|').toStdString();
    EXPECT_EQ(t.Cell(1, 0), "Ziel: 258 Tage");
    EXPECT_EQ(t.Cell(1, flug).rfind("258 d ", 0), 0u) << t.Cell(1, flug);
    d.close();
}

TEST_F(TransferFenster, ExportUndBahnzwischenablage)
{
    TPlanetenberechnungsformular d;
    d.show();
    d.liste->setCurrentIndex(4);
    d.Listechange();
    ASSERT_TRUE(d.BerechneDistanzClick());
    const QString pfad = QString::fromStdString(testenv::make_temp_dir("export") + "/bahn.html");
    BerichtDateiWaehlen = [&](QWidget*, const QString& vorschlag) {
        EXPECT_TRUE(vorschlag.endsWith(".html"));
        return pfad;
    };
    ASSERT_TRUE(d.ExportHTMLClick());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("11.410,5 m/s"));
    BerichtDateiWaehlen = [](QWidget*, const QString&) { return QString(); };
    EXPECT_FALSE(d.ExportHTMLClick());

    BahnzwischenablageLeeren();
    d.Button1Click();
    EXPECT_EQ(Bahnzwischenablage.Name, "Mars");
    EXPECT_EQ(Bahnzwischenablage.apo, 227.94e6);
    d.close();
}

TEST_F(TransferFenster, ModalMitVorgewaehltemPlaneten)
{
    // As the planet-orbit window uses it: choose a planet, show modally,
    // read the arrival speed difference and the planet afterwards.
    TPlanetenberechnungsformular d;
    d.liste->setCurrentIndex(2);
    d.Listechange();
    QTimer::singleShot(0, &d, [&] {
        d.BerechneDistanzClick();
        d.accept();
    });
    d.exec();
    EXPECT_EQ(d.liste->currentIndex(), 2);
    EXPECT_TRUE(std::isfinite(d.VBrems()));
    EXPECT_GT(d.VBrems(), 1000);
}

TEST_F(TransferFenster, OrbitaenderungFenster)
{
    TOrbitAenderungenForm d;
    d.show();
    EXPECT_EQ(d.Bezeichnung->text(), "Körper: Erde");
    d.inklstart->SetValue(0);
    d.inklend->SetValue(0);
    d.periende->SetValue(35786);
    d.ApoEnde->SetValue(35786);
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_EQ(erg::ErgTab().Cell(3, 5), "3.931,8");
    // With the chart: a plot window.
    d.Grafik->setChecked(true);
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_EQ(plotfenster(), 1);

    // "Umlaufszeit" closed without "&Ok" changes nothing; with "&Ok" and
    // "Kreisbahn", a sidereal day gives the geostationary orbit.
    beim_naechsten_modalen<anwendung::TZeitEingabeForm>([](anwendung::TZeitEingabeForm* z) { z->reject(); });
    EXPECT_FALSE(d.umlaufszeitbutClick());
    EXPECT_EQ(d.peristart->Value(), 200);
    beim_naechsten_modalen<anwendung::TZeitEingabeForm>([](anwendung::TZeitEingabeForm* z) {
        z->Stunden->SetValue(23);
        z->Minuten->SetValue(56);
        z->Sekunden->SetValue(4.1);
        z->Kreisbahncheck->setChecked(true);
        z->OkClick();
    });
    ASSERT_TRUE(d.umlaufszeitbutClick());
    EXPECT_NEAR(d.peristart->Value(), 35786, 1);
    EXPECT_EQ(d.apostart->Value(), d.peristart->Value());

    // "dV min" with a target apoapsis of 0: refused on that field.
    MeldungsFaenger m;
    d.ApoEnde->SetValue(0);
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(d.focusWidget(), d.ApoEnde);
    // "c3 in Apo": C3 -10 km²/s² from 200 km.
    d.periende->SetValue(200);
    d.ApoEnde->SetValue(-10);
    ASSERT_TRUE(d.Button4Click());
    EXPECT_NEAR(d.ApoEnde->Value(), 2 * 6.67408e-11 * 5.9722e24 / 10e6 / 1e3 - 6578.1 - 6378.1, 1e-6);
    // "Erde" has no body lists.
    EXPECT_EQ(d.Mond1Combo->count(), 0);
    d.close();

    // Around the planet Erde the lists hold the Moon; choosing it fills the
    // target orbit.
    ZentralkoerperArt = APlanet;
    TOrbitAenderungenForm p;
    p.show();
    ASSERT_EQ(p.Mond2Combo->count(), 1);
    EXPECT_EQ(p.Mond2Combo->currentIndex(), -1);
    p.Mond2Combo->setCurrentIndex(0);
    p.Mond2ComboChange();
    EXPECT_NEAR(p.ApoEnde->Value(), 1.0549 * 384400 - 6378.1, 1e-6);
    EXPECT_EQ(p.inklend->Value(), 5.1454);
    p.close();
}

// "Umlaufszeit" of "Hohmann Bahnberechnungen" writes no field that is no
// number or no orbit: each input that gives none is refused with a German
// message naming it, and the fields keep their values.
TEST_F(TransferFenster, UmlaufszeitSchreibtNurBahnen)
{
    RegistriereTransfers();
    QWidget haupt;
    (*menu::MenuBefehl("Bahnberechnungen1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TOrbitAenderungenForm>().size(), 1);
    TOrbitAenderungenForm& d = *OffeneFenster<TOrbitAenderungenForm>()[0];
    struct Fall {
        const char* was;
        double peri;           // the window's "Periapsis Start:" (km)
        double jahre, stunden; // the duration dialog
        bool kreisbahn;
        double bahnpunkt;
        const char* meldung;   // the start of the message
        bool im_zeitdialog;    // refused by the duration dialog itself
    };
    // A sidereal day's orbit has a = cbrt(mu T^2 / 4 pi^2) = 42164 km from
    // the Earth's centre: an orbit point beyond 2 a - R = 77950 km above the
    // surface would put the other apsis below the centre.
    const Fall faelle[] = {
        {"Periapsis unter dem Mittelpunkt", -7000, 0, 24, true, 0, "Die Periapsis muss über dem Mittelpunkt", false},
        {"Bahnpunkt jenseits der Bahn", 200, 0, 23.9345, false, 80000, "Ein Bahnpunkt muss bei dieser Umlaufszeit",
         false},
        {"Bahnpunkt unter dem Mittelpunkt", 200, 0, 24, false, -7000, "Ein Bahnpunkt muss bei dieser Umlaufszeit",
         false},
        {"Bahn zu groß für eine Zahl", 200, 1e160, 0, true, 0, "Die Umlaufszeit ist zu lang", false},
        {"Dauer zu groß für eine Zahl", 200, 1e305, 0, true, 0, "Die Zeitdauer aus Jahren", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        d.peristart->SetValue(f.peri);
        d.apostart->SetValue(300);
        bool offen_nach_ok = false;
        MeldungsFaenger m;
        beim_naechsten_modalen<anwendung::TZeitEingabeForm>([&](anwendung::TZeitEingabeForm* z) {
            z->Jahre->SetValue(f.jahre);
            z->Monate->SetValue(0);
            z->Tage->SetValue(0);
            z->Stunden->SetValue(f.stunden);
            z->Minuten->SetValue(0);
            z->Sekunden->SetValue(0);
            z->Kreisbahncheck->setChecked(f.kreisbahn);
            z->Bahnpunkt->SetValue(f.bahnpunkt);
            z->OkClick();
            offen_nach_ok = z->isVisible();
            if (offen_nach_ok)
                z->reject();
        });
        EXPECT_FALSE(d.umlaufszeitbutClick());
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_TRUE(m.texte[0].startsWith(QString::fromUtf8(f.meldung))) << m.texte[0].toStdString();
        EXPECT_EQ(offen_nach_ok, f.im_zeitdialog);
        EXPECT_EQ(d.peristart->Value(), f.peri);
        EXPECT_EQ(d.apostart->Value(), 300);
        if (f.peri < 0) {
            EXPECT_EQ(d.focusWidget(), d.peristart);
        }
    }
    // Within the orbit the point is taken: one apsis at 500 km, the other
    // at 2 a - 2 R - 500 km (a sidereal day, mu = 6.67408e-11 * 5.9722e24).
    const double mu = 6.67408e-11 * 5.9722e24, T = 23.9345 * 3600;
    const double a = std::cbrt(mu * T * T / (4 * M_PI * M_PI)) / 1e3;
    d.peristart->SetValue(200);
    beim_naechsten_modalen<anwendung::TZeitEingabeForm>([](anwendung::TZeitEingabeForm* z) {
        z->Jahre->SetValue(0);
        z->Stunden->SetValue(23.9345);
        z->Kreisbahncheck->setChecked(false);
        z->Bahnpunkt->SetValue(500);
        z->OkClick();
    });
    ASSERT_TRUE(d.umlaufszeitbutClick());
    EXPECT_EQ(d.peristart->Value(), 500);
    EXPECT_NEAR(d.apostart->Value(), 2 * a - 2 * 6378.1 - 500, 0.01);
    d.close();
}

TEST_F(TransferFenster, EinBahnpunktFenster)
{
    TEinImpulsAerndungForm d;
    d.show();
    d.peristart->SetValue(1000);
    d.apostart->SetValue(200);
    d.periende->SetValue(5000);
    ASSERT_TRUE(d.calcbutClick());
    EXPECT_EQ(erg::ErgTab().Cell(6, 2), "959,67");
    // The table's dialog: Cancel ends the command.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    beim_naechsten_modalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* f) { f->reject(); });
    EXPECT_FALSE(d.tablebutClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    beim_naechsten_modalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* f) {
        f->Start->SetValue(200);
        f->Ende->SetValue(1000);
        f->Schrittweite->SetValue(200);
        f->OptionGruppe->button(1)->setChecked(true);
        f->OkClick();
    });
    ASSERT_TRUE(d.tablebutClick());
    EXPECT_EQ(erg::ErgTab().RowCount(), 6);
    // No central body chosen: refused.
    ZentralkoerperMasse = 0;
    MeldungsFaenger m;
    TEinImpulsAerndungForm ohne;
    ohne.show();
    EXPECT_FALSE(ohne.calcbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    ohne.close();
    d.close();
    // The fields were saved in the window's section.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("EinImpulsAerndungForm", "periende", ""), "5000");
}

}  // namespace

namespace {
// "Hohmann Bahnberechnungen" keeps its place: closed at a place and opened
// again five times through its menu command, its frame stands where it was
// closed and the settings file keeps that corner.
TEST_F(TransferFenster, FensterBleibtBeimWiederoeffnenAnSeinemPlatz)
{
    RegistriereTransfers();
    SchrittFensteruhr uhr;
    QWidget haupt;
    haupt.show();
    const menu::Fabrik* f = menu::MenuBefehl("Bahnberechnungen1Click");
    ASSERT_NE(f, nullptr);
    const QPoint platz(200, 150);
    for (int i = 0; i <= 5; ++i) {
        (*f)(&haupt);
        const auto v = OffeneFenster<TOrbitAenderungenForm>();
        ASSERT_EQ(v.size(), 1u);
        uhr.Vorstellen(400);
        if (i == 0)
            v[0]->move(platz);
        else
            EXPECT_EQ(v[0]->frameGeometry().topLeft(), platz) << i;
        v[0]->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TIniDatei ini(IniDateiPfad());
        EXPECT_EQ(ini.ReadInteger("OrbitAenderungenForm", "Left", -1), platz.x()) << i;
        EXPECT_EQ(ini.ReadInteger("OrbitAenderungenForm", "Top", -1), platz.y()) << i;
    }
}
}  // namespace
