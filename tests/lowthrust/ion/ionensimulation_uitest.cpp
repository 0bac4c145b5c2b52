// The ion-drive simulation window: the menu command, the body buttons,
// "v Kreis" and "Einflussphäre", a run with its report and chart, the
// settings dialog, the engine and module dialogs from the window's menu, a
// long run that the stop command ends and that closing the window
// survives, the sweep into the table window and as a chart, and the
// optimisation with its write-back, the special tables, the insertion, the
// input file of the five dialogs, and the commands that write computed
// values into fields ("Ergebnis -> Neue Vorgabe", "Lade Bahn", "v Kreis",
// "Einflussphäre", the module sums), which write numbers only.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "charts/bildfenster_window.hpp"
#include "common/bis_es_kommt.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/offene_fenster.hpp"
#include "common/pruefabschnitt_entfernen.hpp"
#include "common/zeile_nach_titel.hpp"
#include "common/zweikoerper_euler.hpp"
#include "core/eingabepruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/einschwenken_dialog.hpp"
#include "lowthrust/ion/ion_menu_qt.hpp"
#include "lowthrust/ion/ionenberechnen_window.hpp"
#include "lowthrust/ion/ionenfenster_test.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

struct IonenfensterFenster : IonenfensterTest {
    // The window as the menu command opens it.
    static TIonentriebwerkSimform& oeffnen()
    {
        RegistriereIonentriebwerke();
        const menu::Fabrik* f = menu::MenuBefehl("Simulation1Click");
        EXPECT_NE(f, nullptr);
        static QWidget haupt;
        (*f)(&haupt);
        const auto fenster = OffeneFenster<TIonentriebwerkSimform>();
        EXPECT_EQ(fenster.size(), 1);
        return *fenster.back();
    }
    // The studies of its "Berechnen" menu, as the menu registration adds them.
    static TIonenBerechnen& berechnen(TIonentriebwerkSimform& d)
    {
        TIonenBerechnen* b = TIonenBerechnen::Von(d);
        if (!b) {
            ADD_FAILURE() << "no studies in the window";
            std::abort();
        }
        return *b;
    }
    // NSTAR chosen in the engine dialog.
    static void nstar_waehlen()
    {
        TIonentriebwerksSelectForm* t = IonentriebwerksSelectForm();
        t->Liste->setCurrentIndex(5);
        emit t->Liste->activated(5);
        ASSERT_EQ(Ionentriebwerk.Name, "NSTAR");
    }
    static QString zelle(const std::string& label)
    {
        return QString::fromStdString(ZelleNachTitel(erg::ErgTab(), label));
    }
};

TEST_F(IonenfensterFenster, KoerperKnoepfeUndHilfswerte)
{
    TIonentriebwerkSimform& d = oeffnen();
    EXPECT_EQ(d.windowTitle(), "IonentriebwerkSimform");
    EXPECT_EQ(d.Startentfernung->text(), "150,00");

    d.SonneButton->click();
    EXPECT_EQ(d.Labelkm1->text(), "Mill. km");
    EXPECT_EQ(d.Koerperlabel->text(), "Sonnenumlaufbahn");
    EXPECT_EQ(d.setpvalue->Value(), 1000);
    // sqrt(G 1.98892e30 / (150e9 + 696265e3)) = 29679,26 m/s.
    d.V_Kreisbutton->click();
    EXPECT_NEAR(d.startgeschwindigkeit->Value(), 29679.26, 0.01);

    d.ErdButton->click();
    EXPECT_EQ(d.Labelkm2->text(), "km");
    EXPECT_EQ(d.Koerperlabel->text(), "Erdumlaufbahn");
    EXPECT_EQ(d.setpvalue->Value(), 10);
    // The Earth's sphere of influence (924523 km) becomes the target, the
    // stop item "Zieldistanz überschritten".
    d.EinflussButton->click();
    EXPECT_NEAR(d.Zielentfernung->Value(), 924523, 1);
    EXPECT_EQ(RadioIndex(IonentriebwerkSimSettingsForm()->Abbruchmode), 6);
}

TEST_F(IonenfensterFenster, MenuepunkteOhneBefehlBleibenGesperrt)
{
    TIonentriebwerkSimform& d = oeffnen();
    const auto punkte = [&](const QString& titel) {
        QStringList t;
        for (QAction* m : d.findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions())
            if (m->text() == titel)
                for (QAction* a : m->menu()->actions())
                    t << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (aus)"));
        return t;
    };
    const QStringList berechnen{"Simulation", "Einschwenken in Umlaufbahn", "Apo- und Perianpassung (aus)",
                                "Tabelle berechnen", "Spezialtabellen", "Tabelle anzeigen", "Grafiken berechnen",
                                "Grafiken anzeigen", "Optimieren", "Zweistufen Optimierung"};
    const QStringList bahnen{"&Speichere Bahn", "Lade Bahn", "Vergleiche mit aktueller Bahn",
                             "Benutze Eingaben (aus)"};
    EXPECT_EQ(punkte("&Berechnen"), berechnen);
    EXPECT_EQ(punkte("&Bahnen"), bahnen);
    // A run disables the commands and gives back only those it took.
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->SetValue(2);
    d.NeueBeechnung();
    EXPECT_EQ(punkte("&Berechnen"), berechnen);
    EXPECT_EQ(punkte("&Bahnen"), bahnen);
}

TEST_F(IonenfensterFenster, LaufMitBerichtUndGrafik)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->SetValue(200);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);

    // Without "Zeige Grafik" no plot window.
    d.ZeigeGrafik1->setChecked(false);
    ASSERT_TRUE(d.NeueBeechnung());
    EXPECT_TRUE(ShowImageForm.isNull());
    EXPECT_FALSE(zelle("Gesamte Geschwindigkeitsänderung:").isEmpty());
    EXPECT_EQ(zelle("Maximale Simulationsdauer:").trimmed(), "200 d");
    EXPECT_EQ(zelle("Abbruchbedingung der Simulation:"), "Betrieb bis Simulationsdauer erreicht");
    // The fields went to their section.
    d.Simdauer->SetValue(1);
    {
        TIonentriebwerkSimform zweites;
        zweites.show();
        EXPECT_EQ(zweites.Simdauer->Value(), 200);
    }

    d.Simdauer->SetValue(200);
    d.ZeigeGrafik1->setChecked(true);
    ASSERT_TRUE(d.Simulation1->isEnabled());
    d.Simulation1->trigger();
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Ionentriebwerksimulation Sonnensystem");
    EXPECT_TRUE(d.Simulation1->isEnabled());
}

TEST_F(IonenfensterFenster, Einstellungsdialog)
{
    TIonentriebwerkSimform& d = oeffnen();
    d.SonneButton->click();
    d.Simulationsvorgaben1->trigger();
    TIonentriebwerkSimSettingsForm* s = IonentriebwerkSimSettingsForm();
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), "Ionentriebwerk Simulationseinstellungen");
    EXPECT_EQ(s->Label2->text(), "Mill. km");
    EXPECT_EQ(RadioIndex(s->Abbruchmode), 1);
    EXPECT_TRUE(s->Perihel->isEnabled());
    for (int item : {4, 8}) {
        RadioSetzen(s->Abbruchmode, item);
        for (QWidget* w : {s->ZielV, s->Perihel, s->Aphel, s->Resttreibstoff, s->Zielc3})
            EXPECT_FALSE(w->isEnabled()) << item;
    }
    RadioSetzen(s->Abbruchmode, 10);
    EXPECT_TRUE(s->Perihel->isEnabled() && s->Aphel->isEnabled());
    EXPECT_TRUE(s->DistanzChecked->isChecked());
    EXPECT_FALSE(s->Minimaldistanz->isEnabled());
    s->DistanzChecked->setChecked(false);
    EXPECT_TRUE(s->Maximaldistanz->isEnabled());

    s->Perihel->SetValue(150);
    s->Winkel->SetValue(90);
    s->CloseButtonClick();
    EXPECT_FALSE(s->isVisible());
    EXPECT_DOUBLE_EQ(Simeinstellungen.Perihel, 150e9 + 696265e3);
    EXPECT_DOUBLE_EQ(Simeinstellungen.Sinwinkel, 1.0);
    EXPECT_FALSE(Simeinstellungen.KeineDistanz);

    // An angle out of range is refused with its message.
    d.Simulationsvorgaben1->trigger();
    s->Winkel->SetValue(400);
    MeldungsFaenger meldungen;
    s->CloseButtonClick();
    EXPECT_TRUE(s->isVisible());
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].contains("-180 und 360"));
}

TEST_F(IonenfensterFenster, MenuekuerzelWirkenAuchAusEinemZahlenfeld)
{
    // With the focus in "Startentfernung", Ctrl+V opens "Simulationsvorgaben"
    // instead of pasting, and Ctrl+E starts "Einschwenken in Umlaufbahn"
    // (its central-body dialog comes first) instead of moving the cursor.
    TIonentriebwerkSimform& d = oeffnen();
    // A line edit claims Ctrl+E (end of line) under the X11 key scheme, not
    // under the offscreen platform's: the field claims it here as on a
    // desktop.
    struct NimmtStrgE : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::ShortcutOverride ||
                static_cast<QKeyEvent*>(e)->keyCombination() != QKeyCombination(Qt::CTRL, Qt::Key_E))
                return false;
            e->accept();
            return true;
        }
    } nimmt;
    d.Startentfernung->installEventFilter(&nimmt);
    const auto aktiv = [&] {
        d.activateWindow();
        // Active at the next events; the guard of minutes only catches a hang.
        EXPECT_TRUE(BisAktiv(d));
        d.Startentfernung->setFocus();
        d.Startentfernung->setCursorPosition(1);
    };
    d.show();
    IonentriebwerkSimSettingsForm()->hide();
    d.Startentfernung->setText(QStringLiteral("150"));
    aktiv();
    QGuiApplication::clipboard()->setText(QStringLiteral("00"));
    QTest::keyClick(d.Startentfernung, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(IonentriebwerkSimSettingsForm()->isVisible());
    EXPECT_EQ(d.Startentfernung->text(), QStringLiteral("150"));
    IonentriebwerkSimSettingsForm()->hide();

    aktiv();
    bool koerperdialog = false, einschwenkdialog = false;
    BeimNaechstenModalen<THimmelskoerperEingabeForm>([&](THimmelskoerperEingabeForm* k) {
        koerperdialog = true;
        k->reject();
        // Left with a bad value: the insertion stops at its message.
        BeimNaechstenModalen<TEinschwenkenFormEingabe>([&](TEinschwenkenFormEingabe* e) {
            einschwenkdialog = true;
            e->Startdistanz->setText(QStringLiteral("x"));
            e->reject();
        });
    });
    MeldungsFaenger meldungen;
    QTest::keyClick(d.Startentfernung, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(koerperdialog);
    EXPECT_TRUE(einschwenkdialog);
    EXPECT_EQ(d.Startentfernung->cursorPosition(), 1);
    EXPECT_EQ(d.Startentfernung->text(), QStringLiteral("150"));
}

TEST_F(IonenfensterFenster, TriebwerksUndModuldialogAusDemMenue)
{
    TIonentriebwerkSimform& d = oeffnen();
    // "Modulwahl" shows the module dialog without blocking; "&Ok" takes its
    // fields over.
    d.Modulwahl1->trigger();
    TIonenantriebaufteilungForm* m = IonenantriebaufteilungForm();
    ASSERT_TRUE(m->isVisible());
    EXPECT_FALSE(m->isModal());
    m->Anzahl->SetValue(4);
    m->Button1->click();
    EXPECT_EQ(Ionentriebwerksmodul.Anzahl, 4);

    // "Ionentriebwerkswahl" shows the engine dialog modally.
    bool modal = false;
    BeimNaechstenModalen<TIonentriebwerksSelectForm>([&](TIonentriebwerksSelectForm* t) {
        modal = true;
        t->Liste->setCurrentIndex(15);
        emit t->Liste->activated(15);
        t->close();
    });
    d.Ionentriebwerkswahl1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(Ionentriebwerk.Name, "NEXT");

    // A run reads both dialogs; "Ergebnis" of the module is the report's.
    d.SonneButton->click();
    d.Simdauer->SetValue(10);
    d.ZeigeGrafik1->setChecked(false);
    ASSERT_TRUE(d.NeueBeechnung());
    EXPECT_EQ(zelle("Anzahl Triebwerke:"), "4 Stück");
}

TEST_F(IonenfensterFenster, AbbruchUndSchliessenWaehrendDesLaufs)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.ErdButton->click();
    d.Startentfernung->SetValue(500);
    d.startgeschwindigkeit->SetValue(7600);
    d.setpvalue->SetValue(1);
    d.ZeigeGrafik1->setChecked(false);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);

    // 2000 days in 1-s steps, stopped on its third day: "&Abbruch" ends it
    // at once (the flight at the step it came in, a coast after it at its
    // first); meanwhile no start command and none of the dialogs it reads
    // can be used, and the progress row shows the simulated day against the
    // 2000.
    bool gesperrt = false;
    int anteil = -1;
    QString fortschritt;
    {
        HaltImLauf halt([&] { return d.Zustand().Simrecord.Abbruchzeit >= 2 * 86400; },
                        [&] {
                            gesperrt = !d.Simulation1->isEnabled() && !d.ErdButton->isEnabled() &&
                                       !IonenantriebaufteilungForm()->isEnabled() && d.Abbruch1->isEnabled();
                            d.Laufanzeige->Auffrischen();
                            anteil = d.Laufanzeige->Balken->isTextVisible() ? d.Laufanzeige->Balken->value() : -1;
                            fortschritt = d.Laufanzeige->Balken->text();
                            d.Abbruch1->trigger();
                        });
        d.NeueBeechnung();
        ASSERT_TRUE(halt.Gegeben());
        EXPECT_LE(halt.Nachlauf(), 1);
    }
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_TRUE(d.Simulation1->isEnabled());
    EXPECT_TRUE(IonenantriebaufteilungForm()->isEnabled());
    EXPECT_TRUE(fortschritt.startsWith(QStringLiteral("Tag ")) &&
                fortschritt.contains(QStringLiteral(" von 2.000 – ")))
        << fortschritt.toStdString();
    EXPECT_GT(anteil, 0);
    EXPECT_LT(anteil, 1000);
    EXPECT_FALSE(d.Laufanzeige->Balken->isTextVisible());
    EXPECT_FALSE(zelle("Simulationsdauer").isEmpty());

    // Closing the window during a run stops it and closes it afterwards.
    QPointer<TIonentriebwerkSimform> p(&d);
    {
        HaltImLauf schliessen([&] { d.close(); });
        d.NeueBeechnung();
        ASSERT_TRUE(schliessen.Gegeben());
        EXPECT_LE(schliessen.Nachlauf(), 1);
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

namespace {

// A short duration text ("11 m 40 s") in seconds.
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

}  // namespace

TEST_F(IonenfensterFenster, AufschlagBeendetFlugUndFreiflug)
{
    // From 1000 km above the Earth at 5000 m/s, below the circular speed:
    // the start is the apogee of an ellipse with a = 1 / (2 / r0 - v^2 / mu)
    // = 4799,6 km and e = r0 / a - 1 = 0,5372, whose perigee lies 4157 km
    // below the surface. Kepler's equation from the apogee (E = pi) to the
    // surface (cos E = (1 - R / a) / e) gives 704,05 s, at 6476,1 m/s
    // (vis-viva). NSTAR's 0,28 N on 2000 kg change this by less than
    // 0,1 m/s. The flight ends on the surface, whether the engine still runs
    // or the probe coasts: the end distance is the surface itself, never a
    // point inside the Earth. With 1-s steps the scheme's velocity, a step
    // ahead of the position, starts the fall about half a step early: the
    // end lies within 2 s of Kepler's time, its speed within one step's pull
    // at the surface (9,8 m/s) and a few m/s of the scheme.
    const double mu = 6.67408e-11 * 5.9722e24, R = 6378.1e3, r0 = R + 1000e3, v0 = 5000;
    const double a = 1 / (2 / r0 - v0 * v0 / mu), e = r0 / a - 1;
    const double E = std::acos((1 - R / a) / e);
    const double t_aufschlag = (M_PI - (E - e * std::sin(E))) * std::sqrt(a * a * a / mu);
    const double v_aufschlag = std::sqrt(mu * (2 / R - 1 / a));
    ASSERT_NEAR(t_aufschlag, 704.05, 0.01);
    ASSERT_NEAR(v_aufschlag, 6476.1, 0.1);
    const auto aufschlag = [] {
        return ZelleNachTitel(erg::ErgTab(), "Raumsonde schlägt auf dem Planeten auf!", 0) ==
               "Raumsonde schlägt auf dem Planeten auf!";
    };
    const auto zahl = [](QString t) { return t.split(' ')[0].remove('.').replace(',', '.').toDouble(); };

    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.ErdButton->click();
    ASSERT_EQ(d.setpvalue->Value(), 10);
    d.setpvalue->SetValue(1);
    d.Startentfernung->SetValue(1000);
    d.startgeschwindigkeit->SetValue(v0);
    d.Zielentfernung->SetValue(20000);
    d.ZeigeGrafik1->setChecked(false);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    const struct {
        double tage;   // powered time limit
        bool freiflug; // coast to the target distance afterwards
        const char* dauer;  // the row with the time of the impact
    } faelle[] = {
        // The powered phase hits; the whole fall lies in the Earth's shadow
        // (x < 0, |y| < R), so the engine gets no power on the way.
        {0.05, false, "Simulationsdauer"},
        {0.005, true, "Missionszeit mit Freiflugphase"},  // 432 s powered phase, hits while coasting
    };
    for (const auto& f : faelle) {
        d.Simdauer->SetValue(f.tage);
        IonentriebwerkSimSettingsForm()->FreiflugCheck->setChecked(f.freiflug);
        MeldungsFaenger m;
        ASSERT_TRUE(d.NeueBeechnung()) << f.dauer;
        EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
        EXPECT_TRUE(aufschlag()) << f.dauer;
        const double t = sekunden(zelle(f.dauer));
        EXPECT_GE(t, t_aufschlag - 2) << f.dauer;
        EXPECT_LE(t, t_aufschlag + 2) << f.dauer;
        EXPECT_EQ(zelle("Entfernung bei Sim-Ende:"), "0,0 km") << f.dauer;
        EXPECT_NEAR(zahl(zelle("Geschwindigkeit bei Sim-Ende:")), v_aufschlag, 15) << f.dauer;
    }

    // Above the circular speed the start is the perigee: no impact.
    d.startgeschwindigkeit->SetValue(7500);
    ASSERT_TRUE(d.NeueBeechnung());
    EXPECT_FALSE(aufschlag());
    EXPECT_GT(zahl(zelle("Entfernung bei Sim-Ende:")), 900);
}

TEST_F(IonenfensterFenster, TabelleUndGrafikUeberDenOptionsdialog)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->SetValue(20);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    const auto waehlen = [](int parameter, double von, double bis, double schritt) {
        BeimNaechstenModalen<TIonentriebwerkeOptForm>([=](TIonentriebwerkeOptForm* o) {
            EXPECT_TRUE(o->Ausgabeparameter->isVisibleTo(o));
            EXPECT_FALSE(o->Optimierenliste->isVisibleTo(o));
            o->Selektionsliste->setCurrentRow(parameter);
            o->Startwert->SetValue(von);
            o->Endwert->SetValue(bis);
            o->stepwert->SetValue(schritt);
            for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
                o->Ausgabeparameter->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
            o->OkbutClick();
        });
    };
    waehlen(2, 30000, 32000, 1000);
    ASSERT_TRUE(berechnen(d).TabelleClick());
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    ASSERT_EQ(t.RowCount(), 4);
    EXPECT_EQ(t.Cell(0, 0), "Startgeschwindigkeit");
    EXPECT_EQ(t.Cell(1, 0), "Reine Betriebszeit");
    EXPECT_EQ(t.Cell(0, 3), "32.000,0");
    EXPECT_EQ(d.windowTitle(), "Ionentriebwerksimulation");

    // Cancelling the option dialog runs nothing.
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) { o->reject(); });
    EXPECT_FALSE(berechnen(d).Grafiken1Click());

    waehlen(9, 10, 30, 10);
    ASSERT_TRUE(berechnen(d).Grafiken1Click());
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Diagramm über Simdauer");
    // Each axis names its quantity and unit (the times in days).
    EXPECT_EQ(ShowImageForm->Grafik().x_titel, "Simdauer [Tage]");
    EXPECT_EQ(ShowImageForm->Grafik().y_titel, "Reine Betriebszeit [Tage]");
    EXPECT_EQ(berechnen(d).Tabellenwerte().Anzahl(), 3u);

    // A step not above 0 or an end below the start: the option dialog takes
    // the range and the table holds the one run at the start value.
    MeldungsFaenger meldungen;
    for (const auto& bereich : {std::pair{32000.0, 0.0}, std::pair{32000.0, -500.0}, std::pair{29000.0, 1000.0}}) {
        // Plain copies: a lambda cannot capture structured bindings in C++20.
        const double bis = bereich.first, schritt = bereich.second;
        BeimNaechstenModalen<TIonentriebwerkeOptForm>([=](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(2);
            o->Startwert->SetValue(31000);
            o->Endwert->SetValue(bis);
            o->stepwert->SetValue(schritt);
            o->OkbutClick();
            if (o->isVisible()) {
                ADD_FAILURE() << "range refused: bis " << bis << ", step " << schritt;
                o->reject();
            }
        });
        ASSERT_TRUE(berechnen(d).TabelleClick()) << schritt;
        ASSERT_EQ(t.RowCount(), 2) << schritt;
        EXPECT_EQ(t.Cell(0, 1), "31.000,0");
    }
    EXPECT_TRUE(meldungen.texte.empty());
}

TEST_F(IonenfensterFenster, OptimierenSchreibtDasBesteZurueck)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->SetValue(20);
    d.ZeigeGrafik1->setChecked(false);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);

    // Before stage 1 was saved the two-stage command only says so.
    {
        MeldungsFaenger meldungen;
        EXPECT_FALSE(berechnen(d).ZweistufenOptimierung1Click());
        ASSERT_EQ(meldungen.texte.size(), 1);
        EXPECT_EQ(meldungen.texte[0], "Sichern sie zuerst die Simulationswerte der ersten Stufe\nDann setzen sie die "
                                      "Werte für die zweite Stufe und rufen die Optimierung auf!");
        EXPECT_EQ(meldungen.arten[0], QMessageBox::Critical);
    }

    // "Spezifischer Impuls" 20000 .. 40000 for the end mass 1995 kg: 74
    // runs; the engine keeps the best exhaust velocity.
    int optionen_gesehen = 0;
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([&](TIonentriebwerkeOptForm* o) {
        optionen_gesehen = o->Optimierenliste->isVisibleTo(o) && !o->Ausgabeparameter->isVisibleTo(o) &&
                           o->Steplabel->text() == "Zielwert";
        o->Selektionsliste->setCurrentRow(0);
        o->Optimierenliste->setCurrentRow(3);
        o->Startwert->SetValue(20000);
        o->Endwert->SetValue(40000);
        o->stepwert->SetValue(1995);
        o->OkbutClick();
    });
    ASSERT_TRUE(berechnen(d).Optimieren1Click());
    EXPECT_TRUE(optionen_gesehen);
    EXPECT_EQ(d.windowTitle(), "Ionentriebwerksimulation");
    // 1995 kg is out of reach: the best is the fastest exhaust velocity of
    // the search, refined past the entered end (42220 m/s). The engine
    // dialog shows it, so the next run flies with it.
    const double bester = Ionentriebwerk.SpezifischerImpuls;
    EXPECT_NEAR(bester, 42220, 1);
    EXPECT_EQ(IonentriebwerksSelectForm()->spezimpulsval->Value(), bester);
    d.Simulation1->trigger();
    EXPECT_NEAR(d.Zustand().Simrecord.Ionentriebwerk.Triebwerk.SpezifischerImpuls, bester, 0.01);

    // The start speed is written into its field. The chart of the search
    // names the input and the output with their units on its axes.
    d.ZeigeGrafik1->setChecked(true);
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([&](TIonentriebwerkeOptForm* o) {
        o->Selektionsliste->setCurrentRow(2);
        o->Optimierenliste->setCurrentRow(5);  // "Geschwindigkeit bei Sim-Ende"
        o->Startwert->SetValue(30000);
        o->Endwert->SetValue(30000);
        o->stepwert->SetValue(0);
        o->OkbutClick();
    });
    ASSERT_TRUE(berechnen(d).Optimieren1Click());
    EXPECT_EQ(d.startgeschwindigkeit->Value(), 30000);
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Diagramm über Startgeschwindigkeit");
    EXPECT_EQ(ShowImageForm->Grafik().x_titel, "Startgeschwindigkeit [m/s]");
    EXPECT_EQ(ShowImageForm->Grafik().y_titel, "Geschwindigkeit bei Sim-Ende [m/s]");
    d.ZeigeGrafik1->setChecked(false);

    // Saved stage 1, then the two-stage search runs.
    ASSERT_TRUE(berechnen(d).SichereDaten1Click());
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([&](TIonentriebwerkeOptForm* o) {
        o->Selektionsliste->setCurrentRow(9);
        o->Optimierenliste->setCurrentRow(1);
        o->Startwert->SetValue(5);
        o->Endwert->SetValue(5);
        o->OkbutClick();
    });
    ASSERT_TRUE(berechnen(d).ZweistufenOptimierung1Click());
}

TEST_F(IonenfensterFenster, SpezialtabellenImTabellenfenster)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->SetValue(20);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    const auto bereich = [](double von, double bis, double schritt) {
        BeimNaechstenModalen<anwendung::TDateneingabeFormular>([=](anwendung::TDateneingabeFormular* b) {
            EXPECT_FALSE(b->Option->isVisibleTo(b));
            b->Start->SetValue(von);
            b->Ende->SetValue(bis);
            b->Schrittweite->SetValue(schritt);
            b->OkClick();
        });
    };
    bereich(100, 300, 100);
    ASSERT_TRUE(berechnen(d).SpezialtabelleClick(Spezialtabelle::Nutzlast));
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    EXPECT_EQ(t.Cell(0, 0), "Nutzlast [kg]");
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(d.windowTitle(), "Ionentriebwerkssimulation");

    // "Dauer" near the Earth in 10-s steps: "&Abbruch", given after two
    // rows, ends the table at once, the rows so far kept.
    d.ErdButton->click();
    d.Startentfernung->SetValue(500);
    d.startgeschwindigkeit->SetValue(7600);
    bereich(100, 2000, 100);
    bool gesperrt = false;
    int zeilen_beim_halt = 0;
    {
        HaltImLauf halt([&] { return t.RowCount() >= 3; },
                        [&] {
                            gesperrt = !berechnen(d).Spezialtabellen1->menuAction()->isEnabled();
                            zeilen_beim_halt = t.RowCount();
                            d.Abbruch1->trigger();
                        });
        berechnen(d).SpezialtabelleClick(Spezialtabelle::Dauer);
        ASSERT_TRUE(halt.Gegeben());
        // The row in progress ends its passes (at most five of two runs),
        // each run after the stopped one at its first step, and keeps its
        // row; the check before the next row ends the table: 9 + 1 steps.
        EXPECT_LE(halt.Nachlauf(), 10);
        EXPECT_GE(t.RowCount(), zeilen_beim_halt);
        EXPECT_LE(t.RowCount(), zeilen_beim_halt + 1);
    }
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(t.Cell(0, 0), "Dauer [Tage]");
    EXPECT_GE(t.RowCount(), 3);
    EXPECT_LT(t.RowCount(), 21);
    EXPECT_TRUE(berechnen(d).Spezialtabellen1->menuAction()->isEnabled());
}

TEST_F(IonenfensterFenster, EinschwenkenUeberZweiDialoge)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.Simdauer->SetValue(10);
    // The central-body dialog first (the Earth), then the insertion dialog,
    // whose "Einflussspähre" fills in the Earth's sphere of influence.
    BeimNaechstenModalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* k) {
        k->SetAuswahl(AErde);
        k->SetValues();
        k->accept();
        BeimNaechstenModalen<TEinschwenkenFormEingabe>([](TEinschwenkenFormEingabe* e) {
            EXPECT_EQ(e->windowTitle(), "EinschwenkenFormEingabe");
            e->Button3->click();
            EXPECT_NEAR(e->Startdistanz->Value(), ZentralkoerperEinflussradius, 1e-6);
            e->Startdistanz->SetValue(20000);
            e->MinimalAbstand->SetValue(200);
            e->V_Unendlich->SetValue(2000);
            e->Button1->click();
        });
    });
    ASSERT_TRUE(berechnen(d).EinschwenkenbuttonClick());
    EXPECT_EQ(d.Koerperlabel->text(), "Erdumlaufbahn");
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Parameter");
    EXPECT_FALSE(zelle("dV Änderung:").isEmpty());
    // sqrt(2 v_c^2 + 2000^2) at 6578.1 km from the Earth's centre.
    EXPECT_NEAR(d.Zustand().Simrecord.Startgeschwindigkeit, 11188.7, 0.05);
}

// "Tabelle v" of the insertion asks for its range in whole m/s: the rows
// are the excess speeds the range dialog shows. 2005 m/s presets 0 / 2005 /
// 200,5 m/s, shown as 0 / 2005 / 201; the rows are 201 k m/s for k = 0 ..
// 9 (2010 lies beyond the end).
TEST_F(IonenfensterFenster, EinschwenktabelleRechnetMitDenGezeigtenWerten)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.Simdauer->SetValue(10);
    QStringList gezeigt;
    BeimNaechstenModalen<THimmelskoerperEingabeForm>([&](THimmelskoerperEingabeForm* k) {
        k->SetAuswahl(AErde);
        k->SetValues();
        k->accept();
        BeimNaechstenModalen<TEinschwenkenFormEingabe>([&](TEinschwenkenFormEingabe* e) {
            e->Startdistanz->SetValue(20000);
            e->MinimalAbstand->SetValue(200);
            e->V_Unendlich->SetValue(2005);
            BeimNaechstenModalen<anwendung::TTabelleneingabe>([&](anwendung::TTabelleneingabe* t) {
                gezeigt = {t->start->text(), t->ende->text(), t->intervall->text()};
                t->BerechnenClick();
            });
            e->Button5->click();
        });
    });
    ASSERT_TRUE(berechnen(d).EinschwenkenbuttonClick());
    EXPECT_EQ(gezeigt, QStringList({"0", "2005", "201"}));
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(0, 0), "Geschw.");
    int zeilen = 0;
    for (int r = 1; r < t.RowCount() && !t.Cell(0, r).empty(); ++r, ++zeilen)
        EXPECT_EQ(QString::fromStdString(t.Cell(0, r)).remove('.').replace(',', '.').toDouble(), 201 * (r - 1));
    EXPECT_EQ(zeilen, 10);
}

// Closing the insertion dialog, with its close box or Esc, or the range
// dialog of a table button, cancels: no run, the result table as it was.
// Its table buttons do run.
TEST_F(IonenfensterFenster, EinschwenkenSchliessenBrichtAb)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.Simdauer->SetValue(10);
    const auto einschwenken = [&](std::function<void(TEinschwenkenFormEingabe*)> schliessen) {
        bool gezeigt = false;
        BeimNaechstenModalen<THimmelskoerperEingabeForm>([&](THimmelskoerperEingabeForm* k) {
            k->SetAuswahl(AErde);
            k->SetValues();
            k->accept();
            BeimNaechstenModalen<TEinschwenkenFormEingabe>([&](TEinschwenkenFormEingabe* e) {
                gezeigt = true;
                e->Startdistanz->SetValue(20000);
                e->MinimalAbstand->SetValue(200);
                e->V_Unendlich->SetValue(2000);
                schliessen(e);
            });
        });
        // Ctrl+E in the window, as the user gives the command.
        d.show();
        d.activateWindow();
        EXPECT_TRUE(BisAktiv(d));
        d.Startentfernung->setFocus();
        QTest::keyClick(d.Startentfernung, Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(gezeigt);
    };
    const std::pair<const char*, std::function<void(TEinschwenkenFormEingabe*)>> abbrueche[] = {
        {"Schliessfeld", [](TEinschwenkenFormEingabe* e) { e->close(); }},
        {"Esc", [](TEinschwenkenFormEingabe* e) { QTest::keyClick(e, Qt::Key_Escape); }},
        // The range dialog of "Tabelle v" closed: no table, the window stays
        // for another choice; then its close box.
        {"Bereich geschlossen",
         [](TEinschwenkenFormEingabe* e) {
             BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->reject(); });
             e->Button5->click();
             EXPECT_TRUE(e->isVisible());
             e->close();
         }},
    };
    for (const auto& [wie, schliessen] : abbrueche) {
        SCOPED_TRACE(wie);
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
        MeldungsFaenger m;
        einschwenken(schliessen);
        EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
        EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
        EXPECT_EQ(erg::ErgTab().Cell(0, 1), "");
        EXPECT_EQ(d.Zustand().Simrecord.Startgeschwindigkeit, 0);
    }

    // "Tabelle v" over 1000 and 2000 m/s: a row for each.
    einschwenken([](TEinschwenkenFormEingabe* e) {
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) {
            t->start->SetValue(1000);
            t->ende->SetValue(2000);
            t->intervall->SetValue(1000);
            t->accept();
        });
        e->Button5->click();
    });
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Geschw.");
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "1.000,0");
    EXPECT_EQ(erg::ErgTab().Cell(0, 2), "2.000,0");
    EXPECT_FALSE(erg::ErgTab().Cell(3, 2).empty());
    EXPECT_EQ(erg::ErgTab().Cell(0, 3), "");
}

TEST_F(IonenfensterFenster, EinschwenkenEndetAufDerOberflaeche)
{
    // An elliptic approach, excess -10 000 m/s at 200 km above the Earth:
    // the start speed sqrt(2 v_c^2 - v^2) = 4602,9 m/s lies below the
    // circular 7784,2 m/s, so the closest approach is the apogee of an
    // ellipse with a = 1 / (2 / r0 - v0^2 / mu) = 3985,9 km and e = r0 / a - 1
    // = 0,6503 whose perigee lies inside the Earth. Kepler from the apogee
    // (E = pi) to the surface (cos E = (1 - R / a) / e): 257,44 s; NSTAR's
    // braking changes that by far less than a second. The spiral stops on
    // the surface there, its least and end distance 0, and says so.
    const double mu = 6.67408e-11 * 5.9722e24, R = 6378.1e3, r0 = R + 200e3;
    const double v0 = std::sqrt(2 * mu / r0 - 1e8);
    const double a = 1 / (2 / r0 - v0 * v0 / mu), e = r0 / a - 1;
    const double E = std::acos((1 - R / a) / e);
    const double t = (M_PI - (E - e * std::sin(E))) * std::sqrt(a * a * a / mu);
    ASSERT_NEAR(v0, 4602.9, 0.05);
    ASSERT_NEAR(t, 257.44, 0.01);
    const auto zahl = [](QString z) { return z.remove('.').replace(',', '.').toDouble(); };

    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.Simdauer->SetValue(10);
    const auto einschwenken = [&](double minimalabstand) {
        BeimNaechstenModalen<THimmelskoerperEingabeForm>([=](THimmelskoerperEingabeForm* k) {
            k->SetAuswahl(AErde);
            k->SetValues();
            k->accept();
            BeimNaechstenModalen<TEinschwenkenFormEingabe>([=](TEinschwenkenFormEingabe* ein) {
                ein->Startdistanz->SetValue(100000);
                ein->MinimalAbstand->SetValue(minimalabstand);
                ein->V_Unendlich->SetValue(-10000);
                ein->Button1->click();
            });
        });
        return berechnen(d).EinschwenkenbuttonClick();
    };
    {
        MeldungsFaenger m;
        ASSERT_TRUE(einschwenken(200));
        EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    }
    EXPECT_EQ(ZelleNachTitel(erg::ErgTab(), "Raumsonde schlägt auf dem Planeten auf!", 0, "fehlt"),
              "Raumsonde schlägt auf dem Planeten auf!");
    EXPECT_EQ(zahl(zelle("Minimaldistanz:")), 0);
    EXPECT_EQ(zahl(zelle("Enddistanz:")), 0);
    EXPECT_NEAR(zahl(zelle("Betriebszeit")), t, 1.5);

    // Above the circular speed the closest approach is the perigee: no
    // impact row.
    BeimNaechstenModalen<THimmelskoerperEingabeForm>([](THimmelskoerperEingabeForm* k) {
        k->accept();
        BeimNaechstenModalen<TEinschwenkenFormEingabe>([](TEinschwenkenFormEingabe* ein) {
            ein->V_Unendlich->SetValue(2000);
            ein->Button1->click();
        });
    });
    ASSERT_TRUE(berechnen(d).EinschwenkenbuttonClick());
    EXPECT_EQ(ZelleNachTitel(erg::ErgTab(), "Raumsonde schlägt auf dem Planeten auf!", 0, "fehlt"), "fehlt");
    EXPECT_NEAR(zahl(zelle("Minimaldistanz:")), 200, 0.5);

    // A minimum distance below the surface is refused; nothing is computed.
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    MeldungsFaenger m;
    EXPECT_FALSE(einschwenken(-100));
    EXPECT_EQ(m.texte, QStringList{"Die Minimaldistanz darf nicht negativ sein (sie zählt von der Oberfläche)."});
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
}

TEST_F(IonenfensterFenster, EingabedateiMitFuenfDialogen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ionen.ini"));
    const auto alt_speichern = DateiSpeichernWaehlen;
    const auto alt_oeffnen = DateiOeffnenWaehlen;
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return datei; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };

    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->SetValue(123);
    IonenantriebaufteilungForm()->Anzahl->SetValue(5);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, 7);
    ASSERT_TRUE(d.EingabenSpeichernClick());

    // Everything changed, then loaded back in a new window.
    d.ErdButton->click();
    IonentriebwerksSelectForm()->Liste->setCurrentIndex(0);
    emit IonentriebwerksSelectForm()->Liste->activated(0);
    IonenantriebaufteilungForm()->Anzahl->SetValue(1);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, 2);
    TIonentriebwerkSimform zweites;
    ASSERT_TRUE(zweites.EingabenLadenClick());
    EXPECT_EQ(zweites.Simdauer->Value(), 123);
    EXPECT_EQ(ZentralkoerperArt, ASonneInKM);
    EXPECT_EQ(ZentralkoerperEinheitFaktor, 1e9);
    EXPECT_EQ(zweites.Labelkm1->text(), "Mill. km");
    EXPECT_EQ(Ionentriebwerk.SchubTriebwerk, 0.0927);
    EXPECT_EQ(Ionentriebwerksmodul.Anzahl, 5);
    EXPECT_EQ(static_cast<int>(Simeinstellungen.Abbruchbedingung), 7);
    EXPECT_TRUE(IonentriebwerkSimSettingsForm()->Resttreibstoff->isEnabled());

    DateiSpeichernWaehlen = alt_speichern;
    DateiOeffnenWaehlen = alt_oeffnen;
}

// A finite but huge duration is refused with the limit the other windows
// name, at its field, before anything runs.
TEST_F(IonenfensterFenster, SimulationsdauerHatEineObergrenze)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Simdauer->setText(QStringLiteral("1E308"));
    MeldungsFaenger meldungen;
    EXPECT_FALSE(d.NeueBeechnung());
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QStringLiteral("Die Simulationsdauer darf höchstens 1.000.000.000.000 betragen."));
    EXPECT_EQ(d.focusWidget(), d.Simdauer);
}

// "Eingaben laden" of a file cut off before its check section (no ".bak"
// beside it): the five dialogs read what is there, the damage is reported
// once. "Eingaben speichern" onto a folder says once that nothing was saved.
TEST_F(IonenfensterFenster, BeschaedigteEingabedateiUndOrdner)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ionen.ini"));
    QString ziel = datei;
    const auto alt_speichern = DateiSpeichernWaehlen;
    const auto alt_oeffnen = DateiOeffnenWaehlen;
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return ziel; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };

    TIonentriebwerkSimform& d = oeffnen();
    d.Simdauer->SetValue(123);
    ASSERT_TRUE(d.EingabenSpeichernClick());
    ASSERT_TRUE(PruefabschnittEntfernen(datei));
    ASSERT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("ionen.bak"))));

    d.Simdauer->SetValue(1);
    MeldungsFaenger meldungen;
    ASSERT_TRUE(d.EingabenLadenClick());
    EXPECT_EQ(d.Simdauer->Value(), 123);
    ASSERT_EQ(meldungen.texte.size(), 1) << meldungen.texte.join(" | ").toStdString();
    EXPECT_TRUE(meldungen.texte[0].contains(QStringLiteral("beschädigt")));

    ziel = ordner.path();
    EXPECT_FALSE(d.EingabenSpeichernClick());
    ASSERT_EQ(meldungen.texte.size(), 2) << meldungen.texte.join(" | ").toStdString();
    EXPECT_TRUE(meldungen.texte[1].contains(QStringLiteral("konnte nicht gespeichert werden: Der Pfad ist ein Ordner")))
        << meldungen.texte[1].toStdString();

    DateiSpeichernWaehlen = alt_speichern;
    DateiOeffnenWaehlen = alt_oeffnen;
}

// "Eingaben speichern" onto an input file the user made read-only is
// refused once, by name, and the file stays as it was (it used to be
// replaced without a word). Root, whom the system lets write anything, is
// refused alike: the file's owner may not write it.
TEST_F(IonenfensterFenster, SchreibgeschuetzteEingabedateiBleibt)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ion.ini"));
    const auto alt_speichern = DateiSpeichernWaehlen;
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return datei; };

    TIonentriebwerkSimform& d = oeffnen();
    d.Simdauer->SetValue(123);
    MeldungsFaenger meldungen;
    d.EingabenSpeichern1->trigger();
    ASSERT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join(" | ").toStdString();
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    const QByteArray vorher = gespeichert.readAll();
    gespeichert.close();
    ASSERT_TRUE(vorher.contains("Simdauer=123"));

    ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    d.Simdauer->SetValue(456);
    d.EingabenSpeichern1->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1) << meldungen.texte.join(" | ").toStdString();
    EXPECT_EQ(meldungen.texte[0], QStringLiteral("Die Datei \"") + datei +
                                      QString::fromUtf8("\" ist schreibgeschützt und bleibt unverändert."));
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeichert.readAll(), vorher);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("ion.ini")});

    DateiSpeichernWaehlen = alt_speichern;
}

// A report cell such as "250,3 Mill. km" as a number (the unit after the
// blank ignored); NaN when it is none.
double endzustand_zahl(const QString& zelle)
{
    double x = NAN;
    zahlen::TextZuZahl(zelle.section(' ', 0, 0).toStdString(), x, true);
    return x;
}

// One run, one end state. With no engine in the module the flight has no
// thrust, so the powered phase and the coast after it follow the probe's
// two-body path around the Sun, which an integration of its own gives: the
// semi-implicit Euler scheme of the runs (velocity first, then the
// position) in 10000-s steps from 150 Mill. km above the Sun's 696265 km
// at 42000 m/s, its 1.98892e30 kg with G = 6.67408e-11; the flight ends
// after 100 days (its target speed of 50 km/s is never reached), the coast
// after the step in which the distance before the move passed 400 Mill. km
// above the surface. "Entfernung bei Sim-Ende:" and "Geschwindigkeit bei
// Sim-Ende:" give that end state, and "Ergebnis -> Neue Vorgabe" continues
// from it: the end height, and the vis-viva speed of the end orbit at the
// end distance, which is the end speed. The flight's record kept the speed
// before its last move (11 m/s off), the coast's the distance (0,3 Mill.
// km short).
TEST_F(IonenfensterFenster, EinEndzustandInAllenZeilen)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.Modulwahl1->trigger();
    IonenantriebaufteilungForm()->Anzahl->SetValue(0);
    IonenantriebaufteilungForm()->Button1->click();
    ASSERT_EQ(Ionentriebwerksmodul.Anzahl, 0);
    d.Startentfernung->SetValue(150);
    d.startgeschwindigkeit->SetValue(42000);
    d.Zielentfernung->SetValue(400);
    d.Simdauer->SetValue(100);
    d.setpvalue->SetValue(10000);
    d.ZeigeGrafik1->setChecked(false);
    TIonentriebwerkSimSettingsForm* einstellungen = IonentriebwerkSimSettingsForm();
    RadioSetzen(einstellungen->Abbruchmode, Zielvset);
    einstellungen->ZielV->SetValue(50000);

    const double mu = 6.67408e-11 * 1.98892e30, R = 696265e3, h = 10000;
    for (bool freiflug : {false, true}) {
        einstellungen->FreiflugCheck->setChecked(freiflug);
        ZweikoerperEuler b{mu, h, -(150e9 + R), 0, 0, 42000};
        for (double t = h; t < 100 * 86400.0; t += h)
            b.Schritt();
        b.Schritt();  // the step that passes the time limit
        if (freiflug)
            while (!(b.Schritt() > 400e9 + R)) {
            }
        const double hoehe = (b.Abstand() - R) / 1e9, v = b.Geschwindigkeit();

        MeldungsFaenger meldungen;
        ASSERT_TRUE(d.NeueBeechnung()) << freiflug;
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join('|').toStdString();
        EXPECT_EQ(zelle("Missionszeit mit Freiflugphase").isEmpty(), !freiflug);
        EXPECT_NEAR(endzustand_zahl(zelle("Entfernung bei Sim-Ende:")), hoehe, 0.06) << freiflug;
        EXPECT_NEAR(endzustand_zahl(zelle("Geschwindigkeit bei Sim-Ende:")), v, 0.06) << freiflug;

        d.NeueVorgabe1->trigger();
        EXPECT_NEAR(d.Startentfernung->Value(), hoehe, 1e-6) << freiflug;
        EXPECT_NEAR(d.startgeschwindigkeit->Value(), v, 1e-3) << freiflug;
        IonentriebwerkSimSettingsForm()->hide();
        d.NeueBerechnung1->trigger();  // the module from its dialog again
        d.Startentfernung->SetValue(150);
        d.startgeschwindigkeit->SetValue(42000);
    }
}

// "Ergebnis -> Neue Vorgabe" before any run (it wrote "NaN" and "-6900,00",
// after which every command refused) changes nothing and says why; after a
// run it continues from the run's end. "Lade Bahn" at a distance the kept
// orbit does not reach (it wrote "NaN") is refused alike.
TEST_F(IonenfensterFenster, NeueVorgabeUndLadeBahnNurMitErgebnis)
{
    TIonentriebwerkSimform& d = oeffnen();
    nstar_waehlen();
    d.SonneButton->click();
    d.startgeschwindigkeit->SetValue(29700);
    d.Simdauer->SetValue(2);
    d.ZeigeGrafik1->setChecked(false);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    const QString start = d.Startentfernung->text(), v = d.startgeschwindigkeit->text();
    const double startgewicht = Ionentriebwerksmodul.Startgewicht;

    MeldungsFaenger meldungen;
    d.NeueVorgabe1->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].startsWith(QStringLiteral("Es gibt noch kein Ergebnis")))
        << meldungen.texte[0].toStdString();
    EXPECT_EQ(d.Startentfernung->text(), start);
    EXPECT_EQ(d.startgeschwindigkeit->text(), v);
    EXPECT_EQ(Ionentriebwerksmodul.Startgewicht, startgewicht);
    EXPECT_FALSE(d.Zustand().NoUpdate);
    EXPECT_FALSE(IonentriebwerkSimSettingsForm()->isVisible());

    // The commands still run; then the command takes the run's end: the
    // distance above the Sun's 696265 km and the vis-viva speed of the end
    // orbit (G = 6.67408e-11, the Sun's 1.98892e30 kg, worked here).
    ASSERT_TRUE(d.NeueBeechnung());
    d.NeueVorgabe1->trigger();
    EXPECT_EQ(meldungen.texte.size(), 1);
    const TSimType& s = d.Zustand().Simrecord;
    const double r = s.Currentdistance;
    EXPECT_NEAR(d.Startentfernung->Value(), (r - 696265e3) / 1e9, 1e-9);
    EXPECT_NEAR(d.startgeschwindigkeit->Value(),
                std::sqrt(6.67408e-11 * 1.98892e30 * (2 / r - 2 / (s.Endbahn.Peri + s.Endbahn.apo))), 1e-6);
    EXPECT_TRUE(d.Zustand().NoUpdate);

    // The orbit of the probe, about 1 AU round: 5000 Mill. km are beyond it.
    d.SpeichereBahn1->trigger();
    const auto lade_bahn = [&](const char* text) {
        BeimNaechstenModalen<QInputDialog>([text](QInputDialog* q) {
            q->setTextValue(QString::fromLatin1(text));
            q->accept();
        });
        d.LadeBahn1->trigger();
    };
    const QString start2 = d.Startentfernung->text(), v2 = d.startgeschwindigkeit->text();
    lade_bahn("5000");
    ASSERT_EQ(meldungen.texte.size(), 2);
    EXPECT_TRUE(meldungen.texte[1].startsWith(QStringLiteral("Die gespeicherte Bahn reicht nicht bis")))
        << meldungen.texte[1].toStdString();
    EXPECT_EQ(d.Startentfernung->text(), start2);
    EXPECT_EQ(d.startgeschwindigkeit->text(), v2);
    lade_bahn("150");
    EXPECT_EQ(meldungen.texte.size(), 2);
    const double r150 = 150e9 + 696265e3;
    EXPECT_EQ(d.Startentfernung->Value(), 150);
    EXPECT_NEAR(d.startgeschwindigkeit->Value(),
                std::sqrt(6.67408e-11 * 1.98892e30 *
                          (2 / r150 - 2 / (GespeicherteBahn.Peri + GespeicherteBahn.apo))),
                1e-6);
}

// "v Kreis", "Einflussphäre" and the module dialog's sums write numbers
// only: a start at or below the body's centre ("INF", "NaN" before), a
// sphere of influence and a start mass beyond the largest number ("INF"
// before) are refused with the field named, and nothing changes.
TEST_F(IonenfensterFenster, HilfswerteSchreibenNurZahlen)
{
    TIonentriebwerkSimform& d = oeffnen();
    d.ErdButton->click();
    MeldungsFaenger meldungen;
    const QString v = d.startgeschwindigkeit->text();
    // -6378,1 km is the Earth's centre (INF), -7000 km beyond it (NaN).
    for (const char* start : {"-6378,1", "-7000"}) {
        d.Startentfernung->setText(QString::fromLatin1(start));
        d.V_Kreisbutton->click();
        EXPECT_EQ(d.startgeschwindigkeit->text(), v) << start;
        EXPECT_EQ(d.focusWidget(), d.Startentfernung) << start;
    }
    ASSERT_EQ(meldungen.texte.size(), 2);
    for (const QString& t : meldungen.texte)
        EXPECT_EQ(t, QString::fromUtf8(eingabepruefung::kStartentfernungNegativ));

    // A body of radius 0 entered freely, 1E306 km from the Sun: "v Kreis"
    // at its centre and its sphere of influence have no value.
    THimmelskoerperEingabeForm* k = HimmelskoerperEingabeForm();
    k->SetAuswahl(AFreieEingabe);
    k->Masse->SetValue(5.9722e24);
    k->Radius->SetValue(0);
    k->Abstand->SetValue(1e306);
    k->SetValues();
    d.Startentfernung->SetValue(0);
    d.V_Kreisbutton->click();
    ASSERT_EQ(meldungen.texte.size(), 3);
    EXPECT_TRUE(meldungen.texte[2].contains(QStringLiteral("keine gültige Kreisbahngeschwindigkeit")));
    EXPECT_EQ(d.startgeschwindigkeit->text(), v);
    const QString ziel = d.Zielentfernung->text();
    const int stop = RadioIndex(IonentriebwerkSimSettingsForm()->Abbruchmode);
    d.EinflussButton->click();
    ASSERT_EQ(meldungen.texte.size(), 4);
    EXPECT_TRUE(meldungen.texte[3].contains(QStringLiteral("Einflusssphäre")));
    EXPECT_EQ(d.Zielentfernung->text(), ziel);
    EXPECT_EQ(RadioIndex(IonentriebwerkSimSettingsForm()->Abbruchmode), stop);
    EXPECT_EQ(d.focusWidget(), d.Zielentfernung);

    // Two masses of 1E308 add up beyond the largest number.
    d.Modulwahl1->trigger();
    TIonenantriebaufteilungForm* m = IonenantriebaufteilungForm();
    m->Nutzlast->SetValue(1e308);
    m->Treibstoff->SetValue(1e308);
    const QString startgewicht = m->Startgewicht->text();
    m->StartgewichtEingaben->trigger();
    ASSERT_EQ(meldungen.texte.size(), 5);
    EXPECT_TRUE(meldungen.texte[4].contains(QStringLiteral("keine gültige Zahl")));
    EXPECT_EQ(m->Startgewicht->text(), startgewicht);
}

// The menu's "Eingaben speichern", the file cut before its check section,
// 300 random bytes as its ".bak", then "Eingaben laden" twice: the random
// backup is no sound values file and is not used; the five dialogs read
// what the cut file still holds, the user is told once per command, and no
// file is written (the damaged file is neither replaced nor copied).
TEST_F(IonenfensterFenster, ZufaelligeSicherungErsetztDieEingabedateiNicht)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ion.ini"));
    const QString bak = ordner.filePath(QStringLiteral("ion.bak"));
    const auto alt_speichern = DateiSpeichernWaehlen;
    const auto alt_oeffnen = DateiOeffnenWaehlen;
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return datei; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return datei; };
    const auto lesen = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    TIonentriebwerkSimform& d = oeffnen();
    d.Simdauer->SetValue(123);
    IonenantriebaufteilungForm()->Anzahl->SetValue(5);
    d.findChild<QAction*>(QStringLiteral("EingabenSpeichern1"))->trigger();
    ASSERT_TRUE(PruefabschnittEntfernen(datei));
    const QByteArray abgeschnitten = lesen(datei);
    QByteArray zufall(300, '\0');
    std::mt19937 gen(300);
    for (char& c : zufall)
        c = static_cast<char>(gen() & 0xFF);
    QFile b(bak);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    ASSERT_EQ(b.write(zufall), 300);
    b.close();

    MeldungsFaenger meldungen;
    for (int befehl = 1; befehl <= 2; ++befehl) {
        d.Simdauer->SetValue(1);
        IonenantriebaufteilungForm()->Anzahl->SetValue(1);
        d.findChild<QAction*>(QStringLiteral("EingabenLaden1"))->trigger();
        EXPECT_EQ(d.Simdauer->Value(), 123);
        EXPECT_EQ(Ionentriebwerksmodul.Anzahl, 5);
        ASSERT_EQ(meldungen.texte.size(), befehl) << meldungen.texte.join(" | ").toStdString();
        EXPECT_TRUE(meldungen.texte.back().contains(QStringLiteral("ist ebenfalls beschädigt oder nicht lesbar und "
                                                                   "wurde nicht verwendet")))
            << meldungen.texte.back().toStdString();
        EXPECT_EQ(lesen(datei), abgeschnitten);
        EXPECT_EQ(lesen(bak), zufall);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("ion.bak"), QStringLiteral("ion.ini")}));
    }

    DateiSpeichernWaehlen = alt_speichern;
    DateiOeffnenWaehlen = alt_oeffnen;
}

}  // namespace
