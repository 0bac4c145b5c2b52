// The low-thrust gravity-loss window: the menu command, the "Modus" items,
// "Berechnen" with its question, report, written-back fields and chart, a
// long run that "&Abbruch" stops and that closing the window survives, and
// "Tabelle" through the sweep-option dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cmath>

#include "charts/bildfenster_window.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/offene_fenster.hpp"
#include "common/zeile_nach_titel.hpp"
#include "common/zweikoerper_euler.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/ion/ion_menu_qt.hpp"
#include "lowthrust/ion/niedrigschub.hpp"
#include "lowthrust/ion/niedrigschub_dialog.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

struct GravitationsverlustFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
        // The Earth of the planet table, as the central-body dialog takes it.
        THimmelskoerperEingabeForm* k = HimmelskoerperEingabeForm();
        k->SetAuswahl(APlanet);
        k->SetPlanet(3);
        k->SetValues();
    }
    void TearDown() override
    {
        for (auto* f : OffeneFenster<TNiedrigschubForm>())
            delete f;
        HimmelskoerperEingabeFormFreigeben();
        SimulationsdatenZuruecksetzen();
        RechnerDialogTest::TearDown();
    }
    static TNiedrigschubForm& oeffnen()
    {
        RegistriereIonentriebwerke();
        const menu::Fabrik* f = menu::MenuBefehl("Niedrigschubbahnen1Click");
        EXPECT_NE(f, nullptr);
        static QWidget haupt;
        (*f)(&haupt);
        const auto fenster = OffeneFenster<TNiedrigschubForm>();
        EXPECT_EQ(fenster.size(), 1);
        return *fenster.back();
    }
    static QString zelle(const std::string& label)
    {
        return QString::fromStdString(ZelleNachTitel(erg::ErgTab(), label));
    }
};

TEST_F(GravitationsverlustFenster, MenuUndModus)
{
    TNiedrigschubForm& d = oeffnen();
    EXPECT_EQ(d.windowTitle(), "Gravitationsverluste bei Niedrigschubbahnen");
    EXPECT_EQ(d.objectName(), "NiedrigschubForm");
    EXPECT_EQ(d.Bezeichnung->text(), "Körper: Erde");
    EXPECT_EQ(d.StartApo->Value(), 35786);
    EXPECT_EQ(d.simstep->Value(), 0.1);
    EXPECT_EQ(RadioIndex(d.Modus), 1);
    EXPECT_FALSE(d.Abbruchbut->isEnabled());
    EXPECT_TRUE(d.ZielPeri->isVisible());
    EXPECT_FALSE(d.Umlaeufe->isVisible());

    const auto klick = [&d](int i) { d.ModusOp->findChildren<QAbstractButton*>()[i]->click(); };
    klick(1);  // "Abstand C3 (nur Peri)"
    EXPECT_EQ(d.ZielApoLabel->text(), "Zielbahn C3:");
    EXPECT_EQ(d.ZielApoEinheit->text(), "km²/s²");
    EXPECT_FALSE(d.ZielPeri->isVisible());
    EXPECT_FALSE(d.ZielPeriLabel->isVisible());
    EXPECT_FALSE(d.Umlaeufe->isVisible());
    EXPECT_EQ(RadioIndex(d.Modus), 0);
    RadioSetzen(d.Modus, 2);
    klick(3);  // "n Umläufe C3 (nur Peri)" leaves "Betrieb:" alone
    EXPECT_TRUE(d.Umlaeufe->isVisible());
    EXPECT_TRUE(d.UmlaeufeLabel->isVisible());
    EXPECT_FALSE(d.ZielPeri->isVisible());
    EXPECT_EQ(RadioIndex(d.Modus), 2);
    klick(2);  // "n Umläufe"
    EXPECT_EQ(d.ZielApoLabel->text(), "Zielbahn Apogäum:");
    EXPECT_EQ(d.ZielApoEinheit->text(), "km");
    EXPECT_TRUE(d.ZielPeri->isVisible());
    EXPECT_TRUE(d.Umlaeufe->isVisible());
    klick(0);
    EXPECT_FALSE(d.Umlaeufe->isVisible());

    // The fields and the items come back in the next window.
    klick(3);
    d.Schub->SetValue(99);
    d.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TNiedrigschubForm& n = oeffnen();
    EXPECT_EQ(n.Schub->Value(), 99);
    EXPECT_EQ(RadioIndex(n.ModusOp), 3);
    EXPECT_EQ(n.ZielApoLabel->text(), "Zielbahn C3:");
}

TEST_F(GravitationsverlustFenster, BerechnenMitFrageBerichtUndGrafik)
{
    TNiedrigschubForm& d = oeffnen();
    d.simstep->SetValue(1);

    // A start height outside the start orbit: "Nein" leaves the table as it was.
    d.Startentfernung->SetValue(100);
    QString frage;
    BeimNaechstenModalen<QMessageBox>([&frage](QMessageBox* m) {
        frage = m->text();
        for (QAbstractButton* b : m->buttons())
            if (b->text() == "&Nein")
                b->click();
    });
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(frage, "Startfentfernung 100,00 liegt nicht innerhalb der Startbahn (200,00 x 35786,00).\n"
                     "Trotzdem fortfahren");
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    // Apsides the wrong way round are swapped in the fields; the report
    // compares with one apogee burn of 1477,3 m/s.
    d.Startentfernung->SetValue(200);
    d.StartPeri->SetValue(35786);
    d.StartApo->SetValue(200);
    d.ShowGrafik->setChecked(true);
    d.Berechnenbut->click();
    EXPECT_EQ(d.StartPeri->Value(), 200);
    EXPECT_EQ(d.StartApo->Value(), 35786);
    EXPECT_EQ(zelle("Geschwindigkeitsdifferenz Startbahn:"), "1.477,3");
    EXPECT_FALSE(zelle("Zusatzaufwand:").isEmpty());
    ASSERT_TRUE(ShowImageForm);
    EXPECT_TRUE(ShowImageForm->isVisible());
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Simulation Niedrigschubantrieb");
    // 700 wide with its legend does not fit the 800 x 600 offscreen screen:
    // drawn for the window that does
    EXPECT_LT(ShowImageForm->Grafik().W, 700);
    EXPECT_GT(ShowImageForm->Grafik().W, 500);

    // A refused field: the message names it, nothing runs.
    d.spezifischertImpuls->SetValue(0);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    QString meldung;
    BeimNaechstenModalen<QMessageBox>([&meldung](QMessageBox* m) {
        meldung = m->text();
        m->accept();
    });
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(meldung, "Der spezifische Impuls muss größer als 0 m/s sein.");
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    // "Zwischenbahnen:" counts only while it shows (the n-orbits modes): a
    // bad value there is refused in "n Umläufe" and not read once
    // "Abstand gegeben" hides it.
    d.spezifischertImpuls->SetValue(4000);
    d.simdauer->SetValue(0.5);
    RadioSetzen(d.ModusOp, 2);
    d.ModusOpClick();
    d.Umlaeufe->setText("-1");
    meldung.clear();
    BeimNaechstenModalen<QMessageBox>([&meldung](QMessageBox* m) {
        meldung = m->text();
        m->accept();
    });
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(meldung, "Die Zahl der Zwischenbahnen muss zwischen 0 und 1.000.000.000 liegen.");
    RadioSetzen(d.ModusOp, 0);
    d.ModusOpClick();
    EXPECT_FALSE(d.Umlaeufe->isVisible());
    d.Umlaeufe->setText("x");
    {
        MeldungsFaenger meldungen;
        EXPECT_TRUE(d.BerechnenbutClick());
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join(" | ").toStdString();
    }
    EXPECT_FALSE(zelle("Zusatzaufwand:").isEmpty());
    EXPECT_EQ(d.Umlaeufe->text(), "x");

    // What is changed after a run is still saved when the window closes.
    d.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(oeffnen().spezifischertImpuls->Value(), 4000);
}

// One run, one end state. Started at the apogee of the 200 x 35786 km
// orbit with thrust only within 100 km of the perigee height and a target
// apogee of 50000 km, two hours in 60-s steps never come near the perigee
// (half an orbit is 5 1/4 hours): the run coasts to its time limit on the
// probe's two-body path around the Earth, which an integration of its own
// gives (the semi-implicit Euler scheme of the runs, velocity first, then
// the position, G = 6.67408e-11, the run's start speed at the apogee, which
// vis-viva gives). "Entfernung bei Sim-Ende:" (the height) and
// "Geschwindigkeit bei Sim-Ende:" give where the last step put the probe;
// the record kept the state before that step's move (some 100 km and 10
// m/s apart).
TEST_F(GravitationsverlustFenster, EinEndzustandInAllenZeilen)
{
    TNiedrigschubForm& d = oeffnen();
    RadioSetzen(d.ModusOp, 0);
    d.ModusOpClick();
    RadioSetzen(d.Modus, 0);
    d.StartPeri->SetValue(200);
    d.StartApo->SetValue(35786);
    d.ZielPeri->SetValue(200);
    d.ZielApo->SetValue(50000);
    d.Startentfernung->SetValue(35786);
    d.Startbetrisbdistanz->SetValue(100);
    d.simdauer->SetValue(2);
    d.simstep->SetValue(60);
    d.ShowGrafik->setChecked(false);
    MeldungsFaenger meldungen;
    ASSERT_TRUE(d.BerechnenbutClick());
    ASSERT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join(" | ").toStdString();
    ASSERT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(Niedrigschubtriebwerk.Masse, Niedrigschubtriebwerk.Startmasse);  // no thrust

    const NiedrigschubKoerper k = NiedrigschubKoerper::Aktuell();
    const double mu = 6.67408e-11 * k.Masse, R = k.Radius * 1000, h = 60;
    const double ra = R + 35786e3, rp = R + 200e3;
    const double v0 = Niedrigschubsim.Startgeschwindigkeit;
    ASSERT_NEAR(v0, std::sqrt(mu * (2 / ra - 2 / (ra + rp))), 0.01);
    ZweikoerperEuler b{mu, h, -ra, 0, 0, v0};
    while (b.t <= 7200)
        b.Schritt();
    const auto wert = [](QString zelle) { return zelle.remove('.').replace(',', '.').toDouble(); };
    EXPECT_NEAR(wert(zelle("Entfernung bei Sim-Ende:")), (b.Abstand() - R) / 1000, 0.06);
    EXPECT_NEAR(wert(zelle("Geschwindigkeit bei Sim-Ende:")), b.Geschwindigkeit(), 0.06);
}

TEST_F(GravitationsverlustFenster, AbbruchUndSchliessenWaehrendDesLaufs)
{
    // 2400 hours in 0,1-s steps with a thrust that never reaches the target
    // (86,4 million steps), stopped after 100000: the window stays alive,
    // "&Abbruch" ends the run at the step it came in.
    TNiedrigschubForm& d = oeffnen();
    d.Schub->SetValue(0.001);
    d.simdauer->SetValue(2400);
    const long long vorher = KeepAliveAufrufe();
    bool gesperrt = false;
    {
        HaltImLauf halt([] { return KeepAliveSchritte() >= 100'000; },
                        [&] {
                            gesperrt = !d.Berechnenbut->isEnabled() && !d.Tabellenbut->isEnabled() &&
                                       !d.Koerper->isEnabled() && d.Abbruchbut->isEnabled();
                            // The inputs are locked as well: the run writes back into them.
                            for (QWidget* w : {static_cast<QWidget*>(d.Schub), static_cast<QWidget*>(d.StartPeri),
                                               static_cast<QWidget*>(d.Startbetrisbdistanz),
                                               static_cast<QWidget*>(d.simdauer), static_cast<QWidget*>(d.Modus),
                                               static_cast<QWidget*>(d.ModusOp), static_cast<QWidget*>(d.Abbremsen),
                                               static_cast<QWidget*>(d.ShowGrafik)})
                                gesperrt = gesperrt && !w->isEnabled();
                            d.Abbruchbut->click();
                        });
        d.BerechnenbutClick();
        ASSERT_TRUE(halt.Gegeben());
        EXPECT_EQ(halt.Nachlauf(), 0);
    }
    EXPECT_TRUE(gesperrt);
    EXPECT_GT(KeepAliveAufrufe(), vorher);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_TRUE(d.Berechnenbut->isEnabled());
    EXPECT_FALSE(d.Abbruchbut->isEnabled());
    EXPECT_TRUE(d.Schub->isEnabled());
    EXPECT_TRUE(d.ModusOp->isEnabled());
    EXPECT_TRUE(d.ShowGrafik->isEnabled());
    EXPECT_FALSE(zelle("Simulationszeit").isEmpty());

    // The n-orbits loop stops with it, in its first run, and starts no other.
    RadioSetzen(d.ModusOp, 2);
    d.Umlaeufe->SetValue(0);
    {
        HaltImLauf halt([&] { d.Abbruchbut->click(); });
        d.BerechnenbutClick();
        ASSERT_TRUE(halt.Gegeben());
        EXPECT_EQ(halt.Nachlauf(), 0);
    }
    EXPECT_EQ(d.Startbetrisbdistanz->Value(), 35000);

    // Closing the window during a run stops it as promptly and closes it
    // afterwards.
    QPointer<TNiedrigschubForm> p(&d);
    {
        HaltImLauf schliessen([&] { d.close(); });
        d.BerechnenbutClick();
        ASSERT_TRUE(schliessen.Gegeben());
        EXPECT_EQ(schliessen.Nachlauf(), 0);
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST_F(GravitationsverlustFenster, TabelleUeberDenOptionsdialog)
{
    TNiedrigschubForm& d = oeffnen();
    d.StartApo->SetValue(200);
    d.Startentfernung->SetValue(200);
    d.ZielApo->SetValue(1000);
    d.simstep->SetValue(5);
    d.simdauer->SetValue(5);
    RadioSetzen(d.Modus, 0);
    d.ShowGrafik->setChecked(true);

    // "Schub" from 1000 to 2000 N in steps of 1000: two rows and a chart.
    QStringList eintraege;
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([&eintraege](TIonentriebwerkeOptForm* o) {
        for (int i = 0; i < o->Selektionsliste->count(); ++i)
            eintraege << o->Selektionsliste->item(i)->text();
        o->Selektionsliste->setCurrentRow(7);
        o->Startwert->SetValue(1000);
        o->Endwert->SetValue(2000);
        o->stepwert->SetValue(1000);
        o->Okbut->click();
    });
    EXPECT_TRUE(d.TabellenbutClick());
    EXPECT_EQ(eintraege.size(), 8);
    EXPECT_EQ(eintraege[4], "Start-Betriebesdistanz");
    const auto& t = erg::ErgTab();
    ASSERT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.Cell(0, 0), "Schub");
    EXPECT_EQ(t.Cell(7, 0), "Differenz Kreisbahn");
    EXPECT_EQ(t.Cell(0, 2), "2.000 N Schub");
    EXPECT_EQ(d.Schub->Value(), 2000);
    ASSERT_TRUE(ShowImageForm);
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Simulation Bahnänderungen");
    EXPECT_EQ(ShowImageForm->Grafik().legenden.size(), 4u);

    // A step of 0 gives the single row of the start value.
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) {
        o->Selektionsliste->setCurrentRow(6);
        o->Startwert->SetValue(2);
        o->stepwert->SetValue(0);
        o->Okbut->click();
    });
    EXPECT_TRUE(d.TabellenbutClick());
    ASSERT_EQ(erg::ErgTab().RowCount(), 2);
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "2 Triebwerke");

    // Closing the option dialog without "&Ok" runs nothing.
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) {
        o->Selektionsliste->setCurrentRow(6);
        o->reject();
    });
    EXPECT_FALSE(d.TabellenbutClick());
    EXPECT_EQ(erg::ErgTab().RowCount(), 1);
}

// A finite but huge duration is refused with the limit, at its field.
TEST_F(GravitationsverlustFenster, SimulationsdauerHatEineObergrenze)
{
    TNiedrigschubForm& d = oeffnen();
    d.simdauer->setText(QStringLiteral("1E308"));
    MeldungsFaenger meldungen;
    EXPECT_FALSE(d.BerechnenbutClick());
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QStringLiteral("Die Simulationsdauer darf höchstens 1.000.000.000.000 betragen."));
    EXPECT_EQ(d.focusWidget(), d.simdauer);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
}

}  // namespace
