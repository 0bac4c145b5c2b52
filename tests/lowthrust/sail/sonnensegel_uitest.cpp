// The solar-sail window: the menu command, the sizing dialog from
// "Vorgaben Solarsegel" (area taken over on "&ok", space weather also on
// cancelling, weights refused), a run with its report and chart, "Weiter
// Berechnen", "&Abbruch" during a long run and closing the window during
// one, the sweep into the table window (a stopped sweep keeps its rows) and
// as a chart, the grid and input files, and "Startgeschw." and the area
// taken over, which write numbers only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "charts/bildfenster_window.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "common/bis_es_kommt.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/offene_fenster.hpp"
#include "common/zeile_nach_titel.hpp"
#include "common/zweikoerper_euler.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/lowthrust_menu_qt.hpp"
#include "lowthrust/sail/sonnensegel_dialog.hpp"
#include "lowthrust/sail/sonnensegelsim_dialog.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

struct SegelFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
        SegelZustandGlobal() = SegelZustand{};
        Segeltabelle().Leeren();
        SonnensegelSFU = 120;
        SonnensegelAp = 13;
    }
    void TearDown() override
    {
        for (auto* f : OffeneFenster<TSonnensegelSimForm>())
            delete f;
        SonnenSegelOptFormFreigeben();
        IonentriebwerkSimSettingsFormFreigeben();
        HimmelskoerperEingabeFormFreigeben();
        SegelZustandGlobal() = SegelZustand{};
        Segeltabelle().Leeren();
        SonnensegelSFU = 120;
        SonnensegelAp = 13;
        SimulationsdatenZuruecksetzen();
        RechnerDialogTest::TearDown();
    }
    // The window as the menu command opens it.
    static TSonnensegelSimForm& oeffnen()
    {
        RegistriereLowthrust();
        const menu::Fabrik* f = menu::MenuBefehl("Sonnensegelsimulation1Click");
        EXPECT_NE(f, nullptr);
        static QWidget haupt;
        (*f)(&haupt);
        const auto fenster = OffeneFenster<TSonnensegelSimForm>();
        EXPECT_EQ(fenster.size(), 1);
        return *fenster.back();
    }
    // The Sun in millions of km through "Himmelskörper", runs to the time
    // limit.
    // The central body as the window's command chooses it.
    static void zentralkoerper(TSonnensegelSimForm& d, Arttype art)
    {
        BeimNaechstenModalen<THimmelskoerperEingabeForm>([art](THimmelskoerperEingabeForm* h) {
            h->SetAuswahl(art);
            h->SetValues();
            h->accept();
        });
        d.Himmelskoerper1->trigger();
    }
    static void sonne(TSonnensegelSimForm& d)
    {
        zentralkoerper(d, ASonneInKM);
        RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
        d.Simdauer->SetValue(2);
    }
    static std::string zelle(const TSonnensegelSimForm& d, const std::string& label, int spalte = 1)
    {
        return ZelleNachTitel(d.Tabelle(), label, spalte, "<fehlt>");
    }
};

TEST_F(SegelFenster, GroessendialogUebernimmtFlaecheUndWeltraumwetter)
{
    TSonnensegelSimForm& d = oeffnen();
    EXPECT_EQ(d.windowTitle(), "SonnensegelSimForm");
    EXPECT_EQ(d.Segelflaeche->Value(), 20000);
    EXPECT_EQ(d.Reflexion->Value(), 90);
    d.startgeschwindigkeit->SetValue(0);

    // Defaults: 93881 m^2 (306,4 m side), taken over on "&ok".
    std::string flaeche, hoehe, kraft;
    BeimNaechstenModalen<TSonnensegelform>([&](TSonnensegelform* s) {
        EXPECT_EQ(s->windowTitle(), "Solarsegelberechnung");
        // The empty grid before "Berechnen": two columns, six rows.
        EXPECT_EQ(s->Tabelle().ColCount(), 2);
        EXPECT_EQ(s->Tabelle().RowCount(), 6);
        EXPECT_TRUE(s->Button1Click());
        flaeche = s->Tabelle().Cell(1, 1);
        kraft = s->Tabelle().Cell(1, 3);
        hoehe = s->Tabelle().Cell(1, 5);
        s->Button2->click();
    });
    d.VorgabenSolarsegel1->trigger();
    EXPECT_EQ(flaeche, "93881 m²");
    EXPECT_EQ(kraft, "0,8355 N");
    EXPECT_EQ(hoehe, "176 km");
    EXPECT_NEAR(d.Segelflaeche->Value(), 93880.96, 1e-6);

    // Cancelled: the area stays, the space weather is taken over all the
    // same and kept for the next time.
    d.Segelflaeche->SetValue(20000);
    BeimNaechstenModalen<TSonnensegelform>([&](TSonnensegelform* s) {
        s->SFU->SetValue(200);
        s->AP->SetValue(50);
        s->masse->SetValue(2000);
        s->Button1Click();
        s->reject();
    });
    d.VorgabenSolarsegel1->trigger();
    EXPECT_EQ(d.Segelflaeche->Value(), 20000);
    EXPECT_EQ(SonnensegelSFU, 200);
    EXPECT_EQ(SonnensegelAp, 50);
    double gespeichert = 0;
    BeimNaechstenModalen<TSonnensegelform>([&](TSonnensegelform* s) {
        gespeichert = s->masse->Value();
        s->reject();
    });
    d.VorgabenSolarsegel1->trigger();
    EXPECT_EQ(gespeichert, 2000);
    // "&ok" without "Berechnen" takes no area over.
    BeimNaechstenModalen<TSonnensegelform>([&](TSonnensegelform* s) { s->Button2->click(); });
    d.VorgabenSolarsegel1->trigger();
    EXPECT_EQ(d.Segelflaeche->Value(), 20000);

    // A weight of 0 is refused with a message, the grid stays empty.
    MeldungsFaenger meldungen;
    bool abgelehnt = false;
    BeimNaechstenModalen<TSonnensegelform>([&](TSonnensegelform* s) {
        s->stangengewicht->SetValue(0);
        abgelehnt = !s->Button1Click() && s->Tabelle().Cell(1, 1).empty();
        s->reject();
    });
    d.VorgabenSolarsegel1->trigger();
    EXPECT_TRUE(abgelehnt);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].contains("Stangen"));
}

TEST_F(SegelFenster, LaufBerichtGrafikUndWeiterBerechnen)
{
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    EXPECT_EQ(d.Labelkm1->text(), "Mill. km");
    EXPECT_EQ(d.Labelkm2->text(), "Mill. km");
    EXPECT_EQ(d.setpvalue->Value(), 1000);
    // "Startgeschw.": sqrt(G 1.98892e30 / (150e9 + 696265e3)) = 29679,26 m/s.
    d.Button1->click();
    EXPECT_NEAR(d.startgeschwindigkeit->Value(), 29679.26, 0.01);
    d.startgeschwindigkeit->SetValue(42000);
    // No saved state, no run to continue: a message, nothing runs.
    {
        MeldungsFaenger meldungen;
        EXPECT_FALSE(d.Berechnen(SegelStart::Weiter));
        EXPECT_EQ(meldungen.texte.size(), 1);
    }

    d.Grafikenanzeigen->setChecked(true);
    d.Basisberechnung1->trigger();
    ASSERT_TRUE(SegelZustandGlobal().Gelaufen);
    EXPECT_EQ(d.Tabelle().ColCount(), 3);
    EXPECT_EQ(zelle(d, "Missionszeit mit Freiflugphase"), "0 s");
    ASSERT_TRUE(ShowImageForm);
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Sonnensegelsimulation Sonnensystem");
    const Himmelskoerper ende = SegelZustandGlobal().Segelsonde;
    EXPECT_NEAR(SegelZustandGlobal().Segelsim.Startbahn.Peri, 150e9 + 696265e3, 1e3);

    // "Weiter Berechnen": from the end state with the clock at 0.
    d.Grafikenanzeigen->setChecked(false);
    d.SichereBahndaten1->trigger();
    d.WeiterBerechnen1->trigger();
    const SegelZustand& z = SegelZustandGlobal();
    EXPECT_NEAR(z.Segelsim.Abbruchzeit, 2 * 86400.0, 1000.0);
    EXPECT_NEAR(std::hypot(-z.Segelsim.Startbahn.Peri, 0.0), std::hypot(ende.Px, ende.Py),
                1e-3 * std::hypot(ende.Px, ende.Py));
    EXPECT_GT(std::hypot(z.Segelsonde.Px - ende.Px, z.Segelsonde.Py - ende.Py), 1e9);
    // From the saved state again.
    d.GesichertWeiter1->trigger();
    ASSERT_FALSE(z.AngetriebenerWeg.empty());
    EXPECT_NEAR(z.AngetriebenerWeg.front().X, ende.Px, 1e8);

    // A craft mass of 0 is refused.
    MeldungsFaenger meldungen;
    d.Startgewicht->SetValue(0);
    EXPECT_FALSE(d.Berechnen(SegelStart::Basis));
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].contains("Startgewicht"));
}

// A report value such as "1.234,5 km" as a number.
double zahl(const std::string& s)
{
    std::string t;
    for (char c : s) {
        if (c == ',')
            t += '.';
        else if (c == '-' || (c >= '0' && c <= '9'))
            t += c;
        else if (c != '.')
            break;
    }
    return t.empty() ? std::nan("") : std::stod(t);
}

TEST_F(SegelFenster, BerichtZeigtDieEntfernungenDesFlugs)
{
    // The window as the menu opens it, on its first-start inputs (150 Mill.
    // km, 42 000 m/s, 20 000 m^2, 1000 kg, 90 %) around the Sun in Mill. km,
    // with the run settings of the first start: "Bahn: Ziel-Peri
    // überschritten" with a target perihelion of 0 (the Sun's radius from
    // the centre). The stop test reads the start orbit until the first
    // waypoint, and its perihelion, the start itself, lies beyond that
    // target: the run stops after its first step of 1000 s.
    TSonnensegelSimForm& d = oeffnen();
    zentralkoerper(d, ASonneInKM);
    ASSERT_EQ(RadioIndex(IonentriebwerkSimSettingsForm()->Abbruchmode), 1);
    ASSERT_EQ(IonentriebwerkSimSettingsForm()->Perihel->Value(), 0);
    d.Basisberechnung1->trigger();
    EXPECT_EQ(zelle(d, "Simulationsdauer"), "16 m 40 s");
    // 1000 s at 42 000 m/s move the probe by 42 000 km at most: both
    // extremes are the start, 150 Mill. km above the Sun's surface, and
    // nothing comes near the surface.
    EXPECT_EQ(zelle(d, "Minimaldistanz:"), "150,0 Mill. km");
    EXPECT_EQ(zelle(d, "Maximaldistanz:"), "150,0 Mill. km");
    EXPECT_EQ(zelle(d, "Raumsonde schlägt auf dem Planeten auf!", 0), "<fehlt>");

    // Two days: faster than the circular 29 679 m/s, the probe moves out
    // from the start, so its greatest distance is where it ends; it cannot
    // lie beyond the start circle plus the straight path at 42 000 m/s and
    // the sail's push, sqrt(r0^2 + (v t + a t^2 / 2)^2) = 150,2 Mill. km
    // above the surface.
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    d.Simdauer->SetValue(2);
    d.Basisberechnung1->trigger();
    const double R = 696265e3, r0 = 150e9 + R, t = 2 * 86400.0;
    const double a = 20000 * 0.9 * 8.9e-6 / 1000;  // at 1 AU, more than at r0
    const double weg = 42000 * t + a * t * t / 2;
    const double min = zahl(zelle(d, "Minimaldistanz:")), max = zahl(zelle(d, "Maximaldistanz:"));
    EXPECT_EQ(min, 150.0);
    EXPECT_EQ(max, zahl(zelle(d, "Entfernung bei Sim-Ende:")));
    EXPECT_GT(max, min);
    EXPECT_LE(max, (std::sqrt(r0 * r0 + weg * weg) - R) / 1e9);
    EXPECT_EQ(zelle(d, "Raumsonde schlägt auf dem Planeten auf!", 0), "<fehlt>");

    // The same around the Sun in AE from 1 AE: the distances are shown in
    // AE (they read "1,0 km"); in two days the probe moves 0,05 AE at most.
    zentralkoerper(d, ASonneInAE);
    d.Startentfernung->SetValue(1);
    d.Basisberechnung1->trigger();
    EXPECT_EQ(zelle(d, "Minimaldistanz:"), "1,0 AE");
    EXPECT_EQ(zelle(d, "Entfernung bei Sim-Ende:"), "1,0 AE");
}

// One run, one end state. A sail that reflects nothing gets no push, so
// the sail flight and the coast after it follow the probe's two-body path
// around the Sun, which an integration of its own gives: the semi-implicit
// Euler scheme of the runs (velocity first, then the position) in 10000-s
// steps from 150 Mill. km above the Sun's 696265 km at 42000 m/s, its
// 1.98892e30 kg with G = 6.67408e-11. The sail flight ends after 100 days
// (its target speed of 50 km/s is never reached), the coast after the step
// in which the distance before the move passed 400 Mill. km above the
// surface. The coast is part of the run: the report's end rows (the end
// distance and speed, the end orbit's true anomaly, "Differenz zur
// Kreisgeschwindigkeit bei" with the end distance as the report gives it,
// above the surface) and the greatest distance tell the end of the run,
// after the coast when there is one, as a sweep's row does; "Simulationsdauer"
// stays the sail flight's time, "Missionszeit mit Freiflugphase" is the
// whole, and no row gives the whole as the time under sail. Before, the
// report told the sail flight's end and the circular-speed row the coast's,
// 119 Mill. km apart.
TEST_F(SegelFenster, EinEndzustandInAllenZeilen)
{
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    TIonentriebwerkSimSettingsForm* einstellungen = IonentriebwerkSimSettingsForm();
    RadioSetzen(einstellungen->Abbruchmode, Zielvset);
    einstellungen->ZielV->SetValue(50000);
    d.Reflexion->SetValue(0);
    d.Startentfernung->SetValue(150);
    d.startgeschwindigkeit->SetValue(42000);
    d.Zielentfernung->SetValue(400);
    d.Simdauer->SetValue(100);
    d.setpvalue->SetValue(10000);

    const double mu = 6.67408e-11 * 1.98892e30, R = 696265e3, h = 10000;
    ZweikoerperEuler b{mu, h, -(150e9 + R), 0, 0, 42000};
    for (double t = h; t < 100 * 86400.0; t += h)
        b.Schritt();
    b.Schritt();  // the step that passes the time limit
    // The true anomaly (degrees, 0 to 180 while the distance grows) of the
    // state, from its eccentricity vector.
    const auto wahre_anomalie = [&b, mu] {
        const double x = b.x, y = b.y, vx = b.vx, vy = b.vy;
        const double r = std::hypot(x, y), v2 = vx * vx + vy * vy, rv = x * vx + y * vy;
        const double ex = ((v2 - mu / r) * x - rv * vx) / mu, ey = ((v2 - mu / r) * y - rv * vy) / mu;
        const double c = (ex * x + ey * y) / (std::hypot(ex, ey) * r);
        const double w = std::acos(std::clamp(c, -1.0, 1.0)) * 180 / M_PI;
        return rv >= 0 ? w : 360 - w;
    };
    const double segel_hoehe = (b.Abstand() - R) / 1e9, segel_v = b.Geschwindigkeit();
    const double segel_anomalie = wahre_anomalie();
    while (!(b.Schritt() > 400e9 + R)) {
    }
    const double ende_hoehe = (b.Abstand() - R) / 1e9, ende_v = b.Geschwindigkeit();
    const double ende_anomalie = wahre_anomalie();
    ASSERT_GT(ende_hoehe - segel_hoehe, 100);

    // The distance in the label "Differenz zur Kreisgeschwindigkeit bei
    // %.1n :".
    const auto kreisdifferenz_bei = [&d] {
        const std::string anfang = "Differenz zur Kreisgeschwindigkeit bei ";
        for (int r = 0; r < d.Tabelle().RowCount(); ++r)
            if (d.Tabelle().Cell(0, r).rfind(anfang, 0) == 0)
                return zahl(d.Tabelle().Cell(0, r).substr(anfang.size()));
        return std::nan("");
    };
    std::string segeldauer;
    for (bool freiflug : {false, true}) {
        einstellungen->FreiflugCheck->setChecked(freiflug);
        MeldungsFaenger meldungen;
        d.Basisberechnung1->trigger();
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join('|').toStdString();
        const double hoehe = freiflug ? ende_hoehe : segel_hoehe;
        EXPECT_NEAR(zahl(zelle(d, "Entfernung bei Sim-Ende:")), hoehe, 0.06) << freiflug;
        EXPECT_NEAR(zahl(zelle(d, "Geschwindigkeit bei Sim-Ende:")), freiflug ? ende_v : segel_v, 0.06) << freiflug;
        EXPECT_NEAR(zahl(zelle(d, "Maximaldistanz:")), hoehe, 0.06) << freiflug;
        // The preset: the coast's target as typed; without a coast there is
        // none and the row repeats the greatest distance.
        EXPECT_NEAR(zahl(zelle(d, "Vorgabe Maximalentfernung:")), freiflug ? 400.0 : hoehe, 0.06) << freiflug;
        EXPECT_EQ(zahl(zelle(d, "Minimaldistanz:")), 150.0) << freiflug;
        EXPECT_NEAR(kreisdifferenz_bei(), hoehe, 0.06) << freiflug;
        EXPECT_NEAR(zahl(zelle(d, "Wahre Anomalie:", 2)), freiflug ? ende_anomalie : segel_anomalie, 0.006)
            << freiflug;
        EXPECT_EQ(zelle(d, "davon angetrieben:"), "<fehlt>") << freiflug;
        if (!freiflug)
            segeldauer = zelle(d, "Simulationsdauer");
        EXPECT_EQ(zelle(d, "Simulationsdauer"), segeldauer) << freiflug;
    }

    // A sweep over the start speed with the one value 42000 m/s: its row
    // gives the end of the run, after the coast.
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) {
        o->Selektionsliste->setCurrentRow(1);
        for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
            o->Ausgabeparameter->item(i)->setCheckState(i == 2 || i == 3 ? Qt::Checked : Qt::Unchecked);
        o->Startwert->SetValue(42000);
        o->Endwert->SetValue(42000);
        o->stepwert->SetValue(0);
        o->OkbutClick();
    });
    ASSERT_TRUE(d.TabelleBerechnenClick());
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.Cell(1, 0), "Endefntfernung bei Sim-Ende");
    EXPECT_NEAR(zahl(t.Cell(1, 1)), ende_hoehe, 0.06);
    EXPECT_NEAR(zahl(t.Cell(2, 1)), ende_v, 0.06);

    // A coast target the sail had already passed: the coast ends at once;
    // the preset row gives the target as typed, "Maximaldistanz:" the
    // greatest distance reached (the sail's end and at most one step).
    const double passiert = std::floor(segel_hoehe) - 10;
    d.Zielentfernung->SetValue(passiert);
    d.Basisberechnung1->trigger();
    EXPECT_NEAR(zahl(zelle(d, "Vorgabe Maximalentfernung:")), passiert, 0.06);
    EXPECT_NEAR(zahl(zelle(d, "Maximaldistanz:")), segel_hoehe, 0.5);
}

// The least distance of a run whose coast passes the periapsis. Around the
// Earth (km) a sail that reflects nothing flies from 30000 km at the speed
// of an ellipse whose perigee lies 10000 km up (vis-viva), so the start is
// its apogee; it falls for 0,2 days in 100-s steps and the coast, aimed at
// 5000 km below that perigee, runs out its 0,2 days on the ellipse, through
// the perigee. An integration of its own of the runs' scheme (velocity
// first, then the position; the Earth's 5.9722e24 kg, G = 6.67408e-11)
// gives every state of the run: the least distance is the coast's state
// nearest the perigee, and the report gives it with the speed there, the
// escape speed sqrt(2 mu / r) less that speed, and the time it was reached;
// the greatest distance is the start, the end distance and speed those
// after the coast. Before, these rows told the sail flight alone: its end,
// some 9000 km above the perigee, as the least distance.
TEST_F(SegelFenster, FreiflugDurchDasPerigaeumZaehltZurMinimaldistanz)
{
    TSonnensegelSimForm& d = oeffnen();
    zentralkoerper(d, AErde);
    TIonentriebwerkSimSettingsForm* einstellungen = IonentriebwerkSimSettingsForm();
    RadioSetzen(einstellungen->Abbruchmode, Zielvset);
    einstellungen->ZielV->SetValue(50000);
    einstellungen->FreiflugCheck->setChecked(true);
    const double mu = 6.67408e-11 * 5.9722e24, R = 6378.1e3, h = 100;
    const double r0 = R + 30000e3, rp = R + 10000e3;
    d.Reflexion->SetValue(0);
    d.Startentfernung->SetValue(30000);
    d.startgeschwindigkeit->SetValue(std::sqrt(mu * (2 / r0 - 2 / (r0 + rp))));
    d.Zielentfernung->SetValue(5000);
    d.Simdauer->SetValue(0.2);
    d.setpvalue->SetValue(h);

    struct Zustand {
        double t, r, v;
    };
    std::vector<Zustand> z;
    ZweikoerperEuler b{mu, h, -r0, 0, 0, d.startgeschwindigkeit->Value()};
    z.push_back({0, r0, b.vy});
    const auto schritt = [&] {
        b.Schritt();
        z.push_back({b.t, b.Abstand(), b.Geschwindigkeit()});
    };
    // The sail flight to the step that passes 0,2 days, the coast as long
    // again.
    while (b.t <= 0.2 * 86400)
        schritt();
    const std::size_t segelende = z.size() - 1;
    for (double k = h; k <= 0.2 * 86400 + h / 2; k += h)
        schritt();
    const auto naechster = std::min_element(z.begin(), z.end(), [](auto& a, auto& b) { return a.r < b.r; });
    const auto weitester = std::max_element(z.begin(), z.end(), [](auto& a, auto& b) { return a.r < b.r; });
    ASSERT_GT(naechster - z.begin(), static_cast<std::ptrdiff_t>(segelende));
    ASSERT_LT(naechster - z.begin(), static_cast<std::ptrdiff_t>(z.size() - 1));
    ASSERT_NEAR(naechster->r, rp, 20e3);

    MeldungsFaenger meldungen;
    d.Basisberechnung1->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join('|').toStdString();
    EXPECT_NEAR(zahl(zelle(d, "Minimaldistanz:")), (naechster->r - R) / 1000, 0.06);
    EXPECT_NEAR(zahl(zelle(d, "Solare Maximalgeschwindigkeit bei der Annäherung:")), naechster->v, 0.06);
    EXPECT_NEAR(zahl(zelle(d, "Maximale Differenz zur Fluchtgeschwindigkeit:")),
                std::sqrt(2 * mu / naechster->r) - naechster->v, 0.06);
    // "5 h 55 m": whole minutes.
    const QStringList flugzeit =
        QString::fromStdString(zelle(d, "Flugzeit is zum Ziel:")).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(flugzeit.size(), 4) << zelle(d, "Flugzeit is zum Ziel:");
    const double sekunden = flugzeit[0].toDouble() * 3600 + flugzeit[2].toDouble() * 60;
    EXPECT_LE(sekunden, naechster->t);
    EXPECT_GT(sekunden, naechster->t - 60);
    EXPECT_NEAR(zahl(zelle(d, "Maximaldistanz:")), (weitester->r - R) / 1000, 0.06);
    EXPECT_NEAR(zahl(zelle(d, "Entfernung bei Sim-Ende:")), (z.back().r - R) / 1000, 0.06);
    EXPECT_NEAR(zahl(zelle(d, "Geschwindigkeit bei Sim-Ende:")), z.back().v, 0.06);
}

TEST_F(SegelFenster, UmDieErdeMitAnnaeherungswerten)
{
    // The Earth (km, 10-s steps) from 1000 km at 8000 m/s for 0,1 days,
    // about one orbit of the ellipse whose perigee is the start: vis-viva
    // gives its apogee 2a - r0 = 4342,3 km up (the sail's push of 1,6e-4
    // m/s^2 adds a few km), and the escape speed at the perigee exceeds the
    // speed there by sqrt(2 mu / r0) - v = 2394,5 m/s.
    TSonnensegelSimForm& d = oeffnen();
    zentralkoerper(d, AErde);
    EXPECT_EQ(d.setpvalue->Value(), 10);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    d.Startentfernung->SetValue(1000);
    d.startgeschwindigkeit->SetValue(8000);
    d.Simdauer->SetValue(0.1);
    d.Basisberechnung1->trigger();
    const double mu = 6.67408e-11 * 5.9722e24, r0 = 6378.1e3 + 1000e3;
    const double ha = (2 / (2 / r0 - 8000.0 * 8000 / mu) - r0 - 6378.1e3) / 1000;
    EXPECT_NEAR(ha, 4342.3, 0.05);
    EXPECT_NEAR(zahl(zelle(d, "Minimaldistanz:")), 1000, 1);
    EXPECT_NEAR(zahl(zelle(d, "Maximaldistanz:")), ha, 10);
    EXPECT_NEAR(zahl(zelle(d, "Maximale Differenz zur Fluchtgeschwindigkeit:")), std::sqrt(2 * mu / r0) - 8000, 1);
    EXPECT_NEAR(zahl(zelle(d, "Solare Maximalgeschwindigkeit bei der Annäherung:")), 8000, 1);
    EXPECT_EQ(zelle(d, "Raumsonde schlägt auf dem Planeten auf!", 0), "<fehlt>");
}

TEST_F(SegelFenster, FlugUndFreiflugEndenAufDerOberflaeche)
{
    // Around the Earth (km) from 1000 km at 5000 m/s, below the circular
    // speed: the start is the apogee of an ellipse with a = 1 / (2 / r0 -
    // v^2 / mu) = 4799,6 km and e = r0 / a - 1 = 0,5372, whose perigee lies
    // inside the Earth. Kepler's equation from the apogee (E = pi) to the
    // surface (cos E = (1 - R / a) / e) gives the fall time 704,05 s; the
    // sail's push of 1,6e-4 m/s^2 changes it by far less than a second.
    // With 1-s steps the scheme starts the fall about half a step early: the
    // run ends within 2 s of Kepler's time, on the surface itself.
    const double mu = 6.67408e-11 * 5.9722e24, R = 6378.1e3, r0 = R + 1000e3, v0 = 5000;
    const double a = 1 / (2 / r0 - v0 * v0 / mu), e = r0 / a - 1;
    const double E = std::acos((1 - R / a) / e);
    const double t_aufschlag = (M_PI - (E - e * std::sin(E))) * std::sqrt(a * a * a / mu);
    ASSERT_NEAR(t_aufschlag, 704.05, 0.01);
    const auto sekunden = [](const std::string& text) {
        // A short duration text ("11 m 43 s").
        const QStringList teile = QString::fromStdString(text).split(' ', Qt::SkipEmptyParts);
        double summe = 0;
        for (int i = 0; i + 1 < teile.size(); i += 2)
            summe += teile[i].toDouble() * (teile[i + 1] == "h" ? 3600.0 : teile[i + 1] == "m" ? 60.0 : 1.0);
        return summe;
    };
    const std::string aufschlag = "Raumsonde schlägt auf dem Planeten auf!";

    TSonnensegelSimForm& d = oeffnen();
    zentralkoerper(d, AErde);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    IonentriebwerkSimSettingsForm()->FreiflugCheck->setChecked(true);
    d.setpvalue->SetValue(1);
    d.Startentfernung->SetValue(1000);
    d.startgeschwindigkeit->SetValue(v0);
    d.Zielentfernung->SetValue(20000);
    const auto zeilen_mit = [&d](const std::string& label) { return ZeilenMitTitel(d.Tabelle(), label); };

    // The sail flies 432 s, the coast towards 20 000 km falls onto the
    // Earth. The coast is part of the run: the report ends on the surface
    // (the end distance and the least distance 0 km, the impact said
    // once), "Simulationsdauer" is the sail's time, the mission time the
    // fall's, and the probe lies on the surface.
    d.Simdauer->SetValue(0.005);
    d.Basisberechnung1->trigger();
    EXPECT_EQ(zelle(d, "Simulationsdauer"), "7 m 12 s");
    EXPECT_EQ(zelle(d, aufschlag, 0), aufschlag);
    EXPECT_EQ(zeilen_mit(aufschlag), 1);
    EXPECT_NEAR(sekunden(zelle(d, "Missionszeit mit Freiflugphase")), t_aufschlag, 2);
    EXPECT_NEAR(std::hypot(SegelZustandGlobal().Segelsonde.Px, SegelZustandGlobal().Segelsonde.Py), R, 1);
    EXPECT_EQ(zelle(d, "Entfernung bei Sim-Ende:"), "0,0 km");
    EXPECT_EQ(zelle(d, "Minimaldistanz:"), "0,0 km");
    EXPECT_EQ(zelle(d, "Solare Maximalgeschwindigkeit bei der Annäherung:"),
              zelle(d, "Geschwindigkeit bei Sim-Ende:"));

    // The sail itself reaches the surface within its 4320 s: its report
    // ends there (0 km, the least distance too, the impact said once), and
    // no coast follows: the mission time is the sail's, no coast path.
    d.Simdauer->SetValue(0.05);
    d.Basisberechnung1->trigger();
    EXPECT_EQ(zelle(d, "Entfernung bei Sim-Ende:"), "0,0 km");
    EXPECT_EQ(zelle(d, "Minimaldistanz:"), "0,0 km");
    EXPECT_EQ(zeilen_mit(aufschlag), 1);
    const double t_segel = sekunden(zelle(d, "Simulationsdauer"));
    EXPECT_NEAR(t_segel, t_aufschlag, 2);
    EXPECT_EQ(sekunden(zelle(d, "Missionszeit mit Freiflugphase")), t_segel);
    EXPECT_TRUE(SondenBahnpunkte.empty());
    EXPECT_NEAR(std::hypot(SegelZustandGlobal().Segelsonde.Px, SegelZustandGlobal().Segelsonde.Py), R, 1);
}

// A coast that falls onto the Earth lands with the speed of the moment its
// last move meets the surface. Around the Earth (km) a sail of 1 m² that
// reflects nothing (no push, drag far below 0,01 m/s in the 432 s it flies
// at 400 km and more) starts 1000 km up at 5000 m/s, below the circular
// speed, and the coast towards 20000 km falls back. An integration of its
// own in the runs' 10-s steps (velocity first, then the position; the
// Earth's 5.9722e24 kg, G = 6.67408e-11, radius 6378,1 km): the last step
// ends below the surface, its straight move meets the surface after the
// part s of it, and the velocity there is the one before the step plus s
// of the step's change. Before, the probe kept the velocity of the step's
// end, some 50 m/s more.
TEST_F(SegelFenster, FreiflugLandetMitDerGeschwindigkeitDesAufschlags)
{
    TSonnensegelSimForm& d = oeffnen();
    zentralkoerper(d, AErde);
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
    IonentriebwerkSimSettingsForm()->FreiflugCheck->setChecked(true);
    const double mu = 6.67408e-11 * 5.9722e24, R = 6378.1e3, h = 10;
    d.Segelflaeche->SetValue(1);
    d.Reflexion->SetValue(0);
    d.Startentfernung->SetValue(1000);
    d.startgeschwindigkeit->SetValue(5000);
    d.Zielentfernung->SetValue(20000);
    d.Simdauer->SetValue(0.005);
    d.setpvalue->SetValue(h);

    double x = -(R + 1000e3), y = 0, vx = 0, vy = 5000;
    double ende_v = 0, ganzer_schritt_v = 0;
    for (int i = 0; i < 1000; ++i) {
        const double r = std::hypot(x, y), ax = -mu * x / (r * r * r), ay = -mu * y / (r * r * r);
        const double x1 = x + (vx + ax * h) * h, y1 = y + (vy + ay * h) * h;
        if (std::hypot(x1, y1) < R) {
            // The first root of |p0 + s (p1 - p0)| = R.
            const double dx = x1 - x, dy = y1 - y, qa = dx * dx + dy * dy, qb = 2 * (x * dx + y * dy),
                         qc = x * x + y * y - R * R;
            const double s = (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
            ende_v = std::hypot(vx + s * ax * h, vy + s * ay * h);
            ganzer_schritt_v = std::hypot(vx + ax * h, vy + ay * h);
            break;
        }
        vx += ax * h;
        vy += ay * h;
        x = x1;
        y = y1;
    }
    ASSERT_GT(ende_v, 0);
    ASSERT_GT(ganzer_schritt_v - ende_v, 1);

    MeldungsFaenger meldungen;
    d.Basisberechnung1->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join('|').toStdString();
    EXPECT_EQ(zelle(d, "Raumsonde schlägt auf dem Planeten auf!", 0), "Raumsonde schlägt auf dem Planeten auf!");
    EXPECT_EQ(zelle(d, "Entfernung bei Sim-Ende:"), "0,0 km");
    EXPECT_NEAR(zahl(zelle(d, "Geschwindigkeit bei Sim-Ende:")), ende_v, 0.06);
    EXPECT_NEAR(zahl(zelle(d, "Solare Maximalgeschwindigkeit bei der Annäherung:")), ende_v, 0.06);
    EXPECT_NEAR(std::hypot(SegelZustandGlobal().Segelsonde.vx, SegelZustandGlobal().Segelsonde.vy), ende_v, 0.06);
}

TEST_F(SegelFenster, AndererZentralkoerperWirdAbgelehnt)
{
    // The central body of the first start, entered freely (4,87E24 kg,
    // 6900 km): the sail law would take it for the Sun. Refused with a
    // message, nothing computed.
    TSonnensegelSimForm& d = oeffnen();
    ASSERT_EQ(ZentralkoerperArt, AFreieEingabe);
    ASSERT_EQ(ZentralkoerperMasse, 4.87e24);
    const int zeilen = d.Tabelle().RowCount();
    MeldungsFaenger meldungen;
    d.Basisberechnung1->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].contains("nur um die Sonne oder die Erde")) << meldungen.texte[0].toStdString();
    EXPECT_FALSE(SegelZustandGlobal().Gelaufen);
    EXPECT_EQ(d.Tabelle().RowCount(), zeilen);
}

TEST_F(SegelFenster, AbbruchUndSchliessenWaehrendDesLaufs)
{
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    d.Simdauer->SetValue(2000);
    d.setpvalue->SetValue(1);

    // 2000 days in 1-s steps, stopped about a day in: "&Abbruch" ends it at
    // once, the flight at the step it came in, the coast after it (when
    // there is one) at its first; meanwhile no start command can be used.
    bool gesperrt = false;
    {
        HaltImLauf halt([] { return KeepAliveSchritte() >= 100'000; },
                        [&] {
                            gesperrt = !d.Basisberechnung1->isEnabled() && !d.Tabelleberechnen1->isEnabled() &&
                                       !d.Button1->isEnabled() && d.Abbruch1->isEnabled();
                            d.Abbruch1->trigger();
                        });
        d.Basisberechnung1->trigger();
        ASSERT_TRUE(halt.Gegeben());
        EXPECT_LE(halt.Nachlauf(), 1);
    }
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_TRUE(d.Basisberechnung1->isEnabled());
    EXPECT_NE(zelle(d, "Missionszeit mit Freiflugphase"), "<fehlt>");

    // Closing the window during a run stops it as promptly and closes it
    // afterwards.
    QPointer<TSonnensegelSimForm> p(&d);
    {
        HaltImLauf schliessen([&] { d.close(); });
        d.Berechnen(SegelStart::Basis);
        ASSERT_TRUE(schliessen.Gegeben());
        EXPECT_LE(schliessen.Nachlauf(), 1);
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST_F(SegelFenster, SweepInsTabellenfensterUndAlsGrafik)
{
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    // Cancelling the options dialog does nothing.
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) { o->reject(); });
    EXPECT_FALSE(d.TabelleBerechnenClick());
    EXPECT_EQ(Segeltabelle().Anzahl(), 0u);

    // "Fläche" 10000 .. 30000 by 10000 with two outputs.
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) {
        EXPECT_EQ(o->Steplabel->text(), "Step ...");
        o->Selektionsliste->setCurrentRow(0);
        for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
            o->Ausgabeparameter->item(i)->setCheckState(i == 0 || i == 3 ? Qt::Checked : Qt::Unchecked);
        o->Startwert->SetValue(10000);
        o->Endwert->SetValue(30000);
        o->stepwert->SetValue(10000);
        o->OkbutClick();
    });
    ASSERT_TRUE(d.TabelleBerechnenClick());
    EXPECT_EQ(d.windowTitle(), "Sonnensegeldimulation");
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    ASSERT_EQ(t.RowCount(), 4);
    EXPECT_EQ(t.Cell(0, 0), "Fläche");
    EXPECT_EQ(t.Cell(1, 0), "Simulationszeit");
    EXPECT_EQ(t.Cell(2, 0), "Geschwindigkeit bei Sim-Ende");
    EXPECT_EQ(t.Cell(0, 3), "30.000,0");
    // Two days in steps of 1000 s end at 173000 s.
    EXPECT_EQ(t.Cell(1, 1), "2 d 3 m ");

    // A step of 0 gives one row at the start value.
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) {
        o->stepwert->SetValue(0);
        o->OkbutClick();
    });
    ASSERT_TRUE(d.TabelleBerechnenClick());
    EXPECT_EQ(t.RowCount(), 2);

    // Stopped during the sweep: the rows so far stay and fill the table.
    d.setpvalue->SetValue(10);
    d.Simdauer->SetValue(30);
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) {
        o->Startwert->SetValue(1000);
        o->Endwert->SetValue(100000);
        o->stepwert->SetValue(1000);
        o->OkbutClick();
    });
    Qt::CursorShape zeiger = Qt::ArrowCursor;
    std::size_t zeilen_beim_halt = 0;
    {
        HaltImLauf halt([] { return Segeltabelle().Anzahl() >= 1; },
                        [&] {
                            zeiger = d.cursor().shape();
                            zeilen_beim_halt = Segeltabelle().Anzahl();
                            d.Abbruch1->trigger();
                        });
        ASSERT_TRUE(d.TabelleBerechnenClick());
        ASSERT_TRUE(halt.Gegeben());
        // The run of the row in progress ends at once (its coast at its
        // first step) and keeps its row; the next row's check ends the
        // sweep.
        EXPECT_LE(halt.Nachlauf(), 2);
        EXPECT_GE(Segeltabelle().Anzahl(), zeilen_beim_halt);
        EXPECT_LE(Segeltabelle().Anzahl(), zeilen_beim_halt + 1);
    }
    EXPECT_EQ(zeiger, Qt::WaitCursor);
    const int zeilen = static_cast<int>(Segeltabelle().Anzahl());
    EXPECT_GT(zeilen, 0);
    EXPECT_LT(zeilen, 100);
    EXPECT_EQ(t.RowCount(), zeilen + 1);
    // The caption still names the value the stop came at; the cursor is
    // back.
    EXPECT_TRUE(d.windowTitle().startsWith("Rechne mit ")) << d.windowTitle().toStdString();
    EXPECT_EQ(d.cursor().shape(), Qt::ArrowCursor);

    // The chart of a sweep: each axis names its quantities with their
    // units, the distance in the Sun's display unit.
    d.setpvalue->SetValue(1000);
    d.Simdauer->SetValue(2);
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) {
        for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
            o->Ausgabeparameter->item(i)->setCheckState(i == 0 || i == 2 ? Qt::Checked : Qt::Unchecked);
        o->Startwert->SetValue(10000);
        o->Endwert->SetValue(20000);
        o->stepwert->SetValue(10000);
        o->OkbutClick();
    });
    ASSERT_TRUE(d.GrafikenBerechnenClick());
    EXPECT_EQ(d.windowTitle(), "Sonnensegeldimulation");
    ASSERT_TRUE(ShowImageForm);
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Diagramm über Fläche");
    EXPECT_EQ(ShowImageForm->Grafik().x_titel, "Fläche [m²]");
    EXPECT_EQ(ShowImageForm->Grafik().y_titel, "Simulationszeit [Tage]; Endefntfernung bei Sim-Ende [Mill. km]");
}

TEST_F(SegelFenster, WegepunkteNachDemEigenenGrafikdialog)
{
    // The program-wide value says 10, this window's plot dialog (not
    // confirmed) 1 hour: a run of 2 days records a waypoint about every
    // hour, 48 in all, not every 10 hours.
    struct Zurueck {
        int alt = ::Wegepunktintervall;
        ~Zurueck() { ::Wegepunktintervall = alt; }
    } zurueck;
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    ::Wegepunktintervall = 10;
    d.SegelGrafikeinstellungen->Wegepunktintervall->setValue(1);
    ASSERT_TRUE(d.Berechnen(SegelStart::Basis));
    EXPECT_NEAR(static_cast<double>(SegelZustandGlobal().AngetriebenerWeg.size()), 48.0, 2.0);

    // The sweep takes the same number as seconds: 3600 gives the same 48
    // points, where the program-wide 10 s would keep every step of 1000 s.
    d.SegelGrafikeinstellungen->Wegepunktintervall->setValue(3600);
    BeimNaechstenModalen<TSonnenSegelOptForm>([](TSonnenSegelOptForm* o) {
        o->Selektionsliste->setCurrentRow(0);
        o->Startwert->SetValue(20000);
        o->Endwert->SetValue(20000);
        o->stepwert->SetValue(1);
        o->OkbutClick();
    });
    ASSERT_TRUE(d.TabelleBerechnenClick());
    EXPECT_NEAR(static_cast<double>(SondenBahnpunkte.size()), 48.0, 2.0);
}

TEST_F(SegelFenster, GitterUndEingabenInDateien)
{
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    d.Basisberechnung1->trigger();
    QTemporaryDir ordner;
    const QString html = ordner.filePath("segel.htm");
    const QString ini = ordner.filePath("segel.ini");
    const auto alt = DateiSpeichernWaehlen;
    const auto alt_oeffnen = DateiOeffnenWaehlen;
    QString pfad;
    DateiSpeichernWaehlen = [&](QWidget*, const QString&, const QString&) { return pfad; };
    DateiOeffnenWaehlen = [&](QWidget*, const QString&) { return pfad; };

    // "&HTML Speichern" writes the window's grid.
    pfad = html;
    d.HTMLSpeichern1->trigger();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(inhalt.contains("<table"));
    EXPECT_TRUE(inhalt.contains("Missionszeit mit Freiflugphase"));

    // The fields into a file and back.
    pfad = ini;
    d.Segelflaeche->SetValue(12345);
    d.EingabenSpeichern1->trigger();
    d.Segelflaeche->SetValue(1);
    d.EingabenLaden1->trigger();
    EXPECT_EQ(d.Segelflaeche->Value(), 12345);

    // Cancelled file dialogs write and read nothing.
    pfad.clear();
    EXPECT_FALSE(d.GitterSpeichern(true));
    EXPECT_FALSE(d.EingabenLadenClick());
    DateiSpeichernWaehlen = alt;
    DateiOeffnenWaehlen = alt_oeffnen;

    // Closing keeps the fields and the check item "Grafiken anzeigen" for
    // the next window.
    d.Grafikenanzeigen->setChecked(true);
    d.Simdauer->SetValue(77);
    d.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TSonnensegelSimForm& neu = oeffnen();
    EXPECT_TRUE(neu.Grafikenanzeigen->isChecked());
    EXPECT_EQ(neu.Simdauer->Value(), 77);
}

TEST_F(SegelFenster, StrgVOeffnetSimulationsvorgabenAuchAusEinemFeld)
{
    // The number field would take Ctrl+V as paste; the menu's shortcut wins,
    // Shift+Ins still pastes.
    TSonnensegelSimForm& d = oeffnen();
    d.show();
    d.activateWindow();
    // Active at the next events; the guard of minutes only catches a hang.
    ASSERT_TRUE(BisAktiv(d));
    IonentriebwerkSimSettingsForm()->hide();
    d.Zielentfernung->setFocus();
    d.Zielentfernung->setText(QStringLiteral("34"));
    d.Zielentfernung->setCursorPosition(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("00"));
    QTest::keyClick(d.Zielentfernung, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(IonentriebwerkSimSettingsForm()->isVisible());
    EXPECT_EQ(d.Zielentfernung->text(), "34");
    IonentriebwerkSimSettingsForm()->hide();
    d.activateWindow();
    ASSERT_TRUE(BisAktiv(d));
    d.Zielentfernung->setFocus();
    QTest::keyClick(d.Zielentfernung, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(d.Zielentfernung->text(), "3400");
    EXPECT_FALSE(IonentriebwerkSimSettingsForm()->isVisible());
}

// A finite but huge duration is refused with the limit, at its field.
TEST_F(SegelFenster, SimulationsdauerHatEineObergrenze)
{
    TSonnensegelSimForm& d = oeffnen();
    d.Simdauer->setText(QStringLiteral("1E308"));
    MeldungsFaenger meldungen;
    EXPECT_FALSE(d.Berechnen(SegelStart::Basis));
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QStringLiteral("Die Simulationsdauer darf höchstens 1.000.000.000.000 betragen."));
    EXPECT_EQ(d.focusWidget(), d.Simdauer);
    EXPECT_FALSE(SegelZustandGlobal().Gelaufen);
}

// "Startgeschw." and the area taken over from "Vorgaben Solarsegel" write
// numbers only: a start at or below the Sun's centre ("INF", "NaN" before)
// and a sail mass of 1E308 (an area "INF" before) are refused with the
// field named, and nothing changes.
TEST_F(SegelFenster, StartgeschwindigkeitUndFlaecheNurAlsZahlen)
{
    TSonnensegelSimForm& d = oeffnen();
    sonne(d);
    // sqrt(G 1.98892e30 / (150e9 + 696265e3)) = 29679,26 m/s, worked by hand.
    d.Button1->click();
    EXPECT_NEAR(d.startgeschwindigkeit->Value(), 29679.26, 0.01);

    MeldungsFaenger meldungen;
    const QString v = d.startgeschwindigkeit->text();
    // -0,696265 Mill. km is the Sun's centre.
    for (const char* start : {"-0,696265", "-1"}) {
        d.Startentfernung->setText(QString::fromLatin1(start));
        d.Button1->click();
        EXPECT_EQ(d.startgeschwindigkeit->text(), v) << start;
        EXPECT_EQ(d.focusWidget(), d.Startentfernung) << start;
    }
    ASSERT_EQ(meldungen.texte.size(), 2);
    for (const QString& t : meldungen.texte)
        EXPECT_EQ(t, QString::fromUtf8(eingabepruefung::kStartentfernungNegativ));

    const QString flaeche = d.Segelflaeche->text();
    bool abgelehnt = false;
    BeimNaechstenModalen<TSonnensegelform>([&](TSonnensegelform* s) {
        s->masse->setText(QStringLiteral("1E308"));
        abgelehnt = !s->Button1Click() && s->focusWidget() == s->masse;
        s->Button2->click();
    });
    d.VorgabenSolarsegel1->trigger();
    EXPECT_TRUE(abgelehnt);
    ASSERT_EQ(meldungen.texte.size(), 3);
    EXPECT_TRUE(meldungen.texte[2].contains(QStringLiteral("Segelfläche"))) << meldungen.texte[2].toStdString();
    EXPECT_EQ(d.Segelflaeche->text(), flaeche);
}

}  // namespace
