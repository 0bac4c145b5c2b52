// The orbit-decay window's computations: checks, the two tables, the sweeps.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "missions/decay/bahnzerfall.hpp"
#include "missions/decay/decay_test_hilfe.hpp"
#include "missions/decay/zerfallsmodell.hpp"

using decay_test::zahl;
using LebensdauerFenster = decay_test::Zerfall;

namespace {

// A short decay: 200 km, 1 m^2, 100 kg, SFU 150, Ap 15, down to 150 km.
BahnzerfallEingabe kurz()
{
    BahnzerfallEingabe e;
    e.Satellitenname = "Sat";
    e.Starthoehe = e.Apogaeum = 200;
    e.Stopkm = 150;
    return e;
}

}  // namespace

TEST_F(LebensdauerFenster, PruefungenInIhrerReihenfolge)
{
    const struct {
        void (*aendern)(BahnzerfallEingabe&);
        BahnzerfallBefehl befehl;
        const char* meldung;  // empty: accepted
        const char* feld;
    } faelle[] = {
        {[](BahnzerfallEingabe& e) { e.Oberflaeche = 0; e.Masse = 0; }, BahnzerfallBefehl::Berechnen,
         "Oberfläche muss größer 0 sein!", "Oberflaeche"},
        {[](BahnzerfallEingabe& e) { e.Masse = -1; e.Starthoehe = 5; }, BahnzerfallBefehl::Umlaeufe,
         "Masse muss größer 0 sein!", "Masse"},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 100; }, BahnzerfallBefehl::Berechnen,
         "Starthöhe zwischen 100 und 1200 km!", "Starthoehe"},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 100; }, BahnzerfallBefehl::Umlaeufe, "", ""},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 70; }, BahnzerfallBefehl::Umlaeufe,
         "Starthöhe zwischen 70 und 1200 km!", "Starthoehe"},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = e.Apogaeum = 1200; }, BahnzerfallBefehl::Berechnen, "", ""},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 1200; }, BahnzerfallBefehl::Umlaeufe, "", ""},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 1200.1; }, BahnzerfallBefehl::Berechnen,
         "Starthöhe zwischen 100 und 1200 km!", "Starthoehe"},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 1200.1; }, BahnzerfallBefehl::Umlaeufe,
         "Starthöhe zwischen 70 und 1200 km!", "Starthoehe"},
        {[](BahnzerfallEingabe& e) { e.Starthoehe = 1300; }, BahnzerfallBefehl::Diagramm,
         "Starthöhe zwischen 100 und 1200 km!", "Starthoehe"},
        {[](BahnzerfallEingabe& e) { e.SFU = -5; }, BahnzerfallBefehl::Umlaeufe,
         "Der Sonnenfluss (SFU) darf nicht negativ sein.", "SFU"},
        // "Tabellenwert alle" of 0 would write a row every step.
        {[](BahnzerfallEingabe& e) { e.Stepkm = 0; }, BahnzerfallBefehl::Berechnen,
         "Der Tabellenwert muss größer als 0 sein.", "Stepkm"},
        {[](BahnzerfallEingabe& e) { e.Stepkm = 0; }, BahnzerfallBefehl::Umlaeufe, "", ""},
        {[](BahnzerfallEingabe& e) { e.Stepkm = 0.001; }, BahnzerfallBefehl::Berechnen,
         "Mit diesem Tabellenwert hätte die Tabelle mehr als 100.000 Zeilen. Wählen Sie einen größeren Wert.",
         "Stepkm"},
        // The closing row's mark a "Tabellenwert" below the last lay under
        // the Earth's centre for 1E12 km ("NaN" speeds); beyond the start
        // height it lies under the ground.
        {[](BahnzerfallEingabe& e) { e.Stepkm = 1e12; }, BahnzerfallBefehl::Berechnen,
         "Der Tabellenwert darf nicht größer als die Starthöhe sein.", "Stepkm"},
        {[](BahnzerfallEingabe& e) { e.Stepkm = 400.001; }, BahnzerfallBefehl::Berechnen,
         "Der Tabellenwert darf nicht größer als die Starthöhe sein.", "Stepkm"},
        {[](BahnzerfallEingabe& e) { e.Stepkm = 400; }, BahnzerfallBefehl::Berechnen, "", ""},
        {[](BahnzerfallEingabe& e) { e.Stepkm = 1e12; e.Apogaeum = 600; }, BahnzerfallBefehl::Berechnen, "", ""},
        // The time resolution counts only for an elliptic orbit.
        {[](BahnzerfallEingabe& e) { e.dt = 0; }, BahnzerfallBefehl::Berechnen, "", ""},
        {[](BahnzerfallEingabe& e) { e.dt = 0; e.Apogaeum = 600; }, BahnzerfallBefehl::Berechnen,
         "Die Zeitauflösung muss größer als 0 sein.", "dt"},
    };
    for (const auto& f : faelle) {
        BahnzerfallEingabe e;
        f.aendern(e);
        const Eingabefehler fehler = BahnzerfallPruefen(e, f.befehl);
        EXPECT_EQ(fehler.Meldung, f.meldung);
        EXPECT_EQ(fehler.Feld, f.feld);
    }
}

// A mass so small for its area that the circular model would lose the whole
// period in one step is refused at "Masse" instead of giving a table that
// ends in a height of -INF. The border is the A/m at which one step at the
// lowest height a table steps from takes the period T = 2 pi sqrt(r^3 / GM):
// dT = 3 pi (A/m) r rho(h) dt = T.
TEST_F(LebensdauerFenster, ZuLeichtFuerDieOberflaecheWirdAbgewiesen)
{
    const auto grenze = [](double h, double dt) {
        const double r = 6378000.0 + h * 1000.0;
        const double T = 2 * M_PI * std::sqrt(r * r * r / (5.9722e24 * 6.67408e-11));
        return T / (3 * M_PI * r * decay_test::rho(h, 150, 15) * dt);
    };
    // Worked by hand: at 120 km the day table's border is A/m = 41,7 m²/kg,
    // at 70 km the 1-s steps' border is about 9770 m²/kg.
    const double tage = grenze(120, 864), sekunden = grenze(70, 1);
    ASSERT_NEAR(tage, 41.7, 0.1);
    ASSERT_NEAR(sekunden, 9770, 10);
    const std::string tage_text =
        "Die Masse ist für diese Oberfläche zu klein: die Bahn zerfiele oberhalb der Endhöhe in einem einzigen "
        "Rechenschritt von 0,01 Tagen.";
    const std::string sekunden_text =
        "Die Masse ist für diese Oberfläche zu klein: die Bahn zerfiele oberhalb der Endhöhe in einem einzigen "
        "Rechenschritt von 1 s.";
    const struct {
        double masse, oberflaeche, starthoehe, apogaeum, stopkm;
        BahnzerfallBefehl befehl;
        const std::string* meldung;  // null: accepted
    } faelle[] = {
        {1e-10, 1, 400, 400, 120, BahnzerfallBefehl::Berechnen, &tage_text},  // the window's 1E-10 kg
        {1e-10, 1, 400, 400, 120, BahnzerfallBefehl::Umlaeufe, &sekunden_text},
        {1, 1.03 * tage, 400, 400, 120, BahnzerfallBefehl::Berechnen, &tage_text},
        {1, 0.97 * tage, 400, 400, 120, BahnzerfallBefehl::Berechnen, nullptr},
        // The start height counts when it lies below "Stop bei".
        {1, 1.03 * tage, 120, 120, 300, BahnzerfallBefehl::Berechnen, &tage_text},
        // The elliptic run and the chart do not take these steps.
        {1e-10, 1, 400, 600, 120, BahnzerfallBefehl::Berechnen, nullptr},
        {1e-10, 1, 400, 400, 120, BahnzerfallBefehl::Diagramm, nullptr},
        // "Anziege Umläufe" steps on down to 70 km whatever "Stop bei" says.
        {1, 1.03 * sekunden, 400, 400, 120, BahnzerfallBefehl::Umlaeufe, &sekunden_text},
        {1, 0.97 * sekunden, 400, 400, 120, BahnzerfallBefehl::Umlaeufe, nullptr},
        {1, 1.03 * grenze(20, 1), 400, 400, 20, BahnzerfallBefehl::Umlaeufe, &sekunden_text},
    };
    for (const auto& f : faelle) {
        BahnzerfallEingabe e;
        e.Masse = f.masse;
        e.Oberflaeche = f.oberflaeche;
        e.Starthoehe = f.starthoehe;
        e.Apogaeum = f.apogaeum;
        e.Stopkm = f.stopkm;
        const Eingabefehler fehler = BahnzerfallPruefen(e, f.befehl);
        SCOPED_TRACE(testing::Message() << "A/m " << f.oberflaeche / f.masse << ", Stop " << f.stopkm);
        EXPECT_EQ(fehler.Meldung, f.meldung ? *f.meldung : "");
        EXPECT_EQ(fehler.Feld, f.meldung ? "Masse" : "");
    }

    // Just below the border both tables end in finite heights.
    erg::TErgebnisTabelle tab;
    BahnzerfallEingabe e;
    e.Masse = 1;
    e.Oberflaeche = 0.97 * tage;
    BahnzerfallBerechnen(e, tab);
    ASSERT_GT(tab.RowCount(), 2);
    for (int r = 1; r < tab.RowCount(); ++r)
        EXPECT_TRUE(std::isfinite(zahl(tab.Cell(2, r)))) << tab.Cell(2, r);
    e.Starthoehe = e.Apogaeum = 200;
    e.Oberflaeche = 0.97 * sekunden;
    BahnzerfallUmlaeufe(e, tab);
    ASSERT_GT(tab.RowCount(), 1);
    for (int r = 1; r < tab.RowCount(); ++r)
        for (int c : {2, 3})
            EXPECT_TRUE(std::isfinite(zahl(tab.Cell(c, r)))) << tab.Cell(c, r);
}

TEST_F(LebensdauerFenster, ApsidenWerdenGeordnet)
{
    BahnzerfallEingabe e;
    e.Starthoehe = 600;
    e.Apogaeum = 200;
    EXPECT_TRUE(BahnzerfallOrdnen(e));
    EXPECT_EQ(e.Starthoehe, 200);
    EXPECT_EQ(e.Apogaeum, 600);
    EXPECT_FALSE(BahnzerfallOrdnen(e));
}

TEST_F(LebensdauerFenster, KreisbahnGibtDieTagetabelleEllipseIhreTabelle)
{
    erg::TErgebnisTabelle tab;
    BahnzerfallEingabe e = kurz();
    BahnzerfallLauf l = BahnzerfallBerechnen(e, tab);
    EXPECT_FALSE(l.Ellipse);
    ASSERT_EQ(tab.ColCount(), 7);
    EXPECT_EQ(tab.Cell(6, 0), "Differenz (Tage)");
    EXPECT_EQ(l.Titel, "Höhenabnahme: Sat");
    EXPECT_EQ(l.XTitel, "Zeit [Tage]");
    EXPECT_EQ(l.YTitel, "Höhe [km]");
    // Rows at 190, 180, 170, 160 km and the closing row (the empty last row
    // dropped).
    EXPECT_EQ(tab.RowCount(), 1 + 4 + 1);
    EXPECT_EQ(Abstiegswerte.size(), 4u);

    e.Apogaeum = 260;
    l = BahnzerfallBerechnen(e, tab);
    EXPECT_TRUE(l.Ellipse);
    ASSERT_EQ(tab.ColCount(), 4);
    EXPECT_EQ(tab.Cell(0, 0), "Zeitpunkt");
    EXPECT_EQ(GrafikAnzahlSerien(), 2);
}

TEST_F(LebensdauerFenster, UmlaeufeHabenVierSpalten)
{
    erg::TErgebnisTabelle tab;
    BahnzerfallEingabe e = kurz();
    e.Starthoehe = 160;
    e.Stopkm = 150;
    const BahnzerfallLauf l = BahnzerfallUmlaeufe(e, tab);
    ASSERT_EQ(tab.ColCount(), 4);
    EXPECT_EQ(tab.Cell(0, 0), "Umläufe");
    EXPECT_EQ(tab.Cell(3, 0), "Sinkrate km/Umlauf");
    EXPECT_EQ(tab.Cell(0, 1), " 1,0");
    EXPECT_EQ(l.XTitel, "Höhe [km]");
    EXPECT_EQ(l.YTitel, "Höhenabnahme [km]");
    EXPECT_EQ(l.Titel, "Höhenabnahme im Orbit");
    EXPECT_FALSE(tab.ZeileLeer(tab.RowCount() - 1));
}

TEST_F(LebensdauerFenster, DiagrammPruefungen)
{
    const BahnzerfallEingabe e = kurz();
    EXPECT_EQ(DiagrammPruefen(e, -1, 300).Feld, "liste");
    // An end equal to the start would never advance...
    EXPECT_EQ(DiagrammPruefen(e, 1, 100).Feld, "ziel");
    EXPECT_EQ(DiagrammPruefen(e, 0, 200).Feld, "ziel");
    // ... except for "Starthöhe", which steps by 1 km: one point.
    EXPECT_FALSE(DiagrammPruefen(e, 5, 200));
    // The heights stay at or below 1200 km; other inputs may go higher.
    EXPECT_EQ(DiagrammPruefen(e, 0, 1200.5).Meldung, "Das Diagramm reicht höchstens bis 1200 km Höhe.");
    EXPECT_EQ(DiagrammPruefen(e, 5, 1201).Feld, "ziel");
    EXPECT_FALSE(DiagrammPruefen(e, 0, 1200));
    EXPECT_FALSE(DiagrammPruefen(e, 1, 5000));
    // An end so little above the start that a 40th of the range is lost in
    // the rounding of the value would never be reached: 5e11 + 2^-13 is two
    // units of the last place of 5e11 (2^-14), the step of 2^-13 / 40 falls
    // below half of one; from 1 + 2^-52 steps of 2^-53 round up once, to an
    // even last digit, and then no more (ties go to even).
    BahnzerfallEingabe gross = e;
    gross.SFU = 5e11;
    const double knapp = 5e11 + std::ldexp(1.0, -13);
    EXPECT_EQ(DiagrammPruefen(gross, 3, knapp).Feld, "ziel");
    EXPECT_THROW(BahnzerfallDiagramm(gross, 3, knapp), Rechenfehler);
    BahnzerfallEingabe leicht = e;
    leicht.Masse = 1 + std::ldexp(1.0, -52);
    EXPECT_EQ(DiagrammPruefen(leicht, 1, 1 + 21 * std::ldexp(1.0, -52)).Feld, "ziel");
    // A small range that the steps do resolve is a sweep; an end below the
    // start is one point.
    EXPECT_FALSE(DiagrammPruefen(e, 1, 100.001));
    EXPECT_FALSE(DiagrammPruefen(gross, 3, 1));
    // The inputs of the window are checked first.
    BahnzerfallEingabe ohne = e;
    ohne.Masse = 0;
    EXPECT_EQ(DiagrammPruefen(ohne, 1, 200).Feld, "Masse");
}

TEST_F(LebensdauerFenster, DiagrammUeberDieMasse)
{
    // 100 to 200 kg in 40 steps of 2.5 kg: 41 points (40 when the summed
    // steps overshoot), the time in orbit proportional to the mass.
    const BahnzerfallEingabe e = kurz();
    const BahnzerfallLauf l = BahnzerfallDiagramm(e, 1, 200);
    EXPECT_TRUE(l.Hinweis.empty());
    EXPECT_EQ(l.Titel, "Aufenthaltsdauer Sat abhängig von der Satellitenmasse");
    EXPECT_EQ(l.XTitel, "Masse [kg]");
    EXPECT_EQ(l.YTitel, "Dauer [Tage]");
    ASSERT_GE(Abstiegswerte.size(), 40u);
    ASSERT_LE(Abstiegswerte.size(), 41u);
    EXPECT_DOUBLE_EQ(Abstiegswerte[0].X, 100);
    EXPECT_DOUBLE_EQ(Abstiegswerte[1].X, 102.5);
    for (std::size_t i = 1; i < Abstiegswerte.size(); ++i)
        EXPECT_GE(Abstiegswerte[i].Y, Abstiegswerte[i - 1].Y);
    EXPECT_NEAR(Abstiegswerte[40 - 1].Y / Abstiegswerte[0].Y, 197.5 / 100, 0.02);

    // An end below the start: the start value alone.
    BahnzerfallDiagramm(e, 3, 100);
    ASSERT_EQ(Abstiegswerte.size(), 1u);
    EXPECT_EQ(Abstiegswerte[0].X, 150);
}

TEST_F(LebensdauerFenster, DiagrammUeberDieStarthoeheInKilometern)
{
    const BahnzerfallEingabe e = kurz();
    const BahnzerfallLauf l = BahnzerfallDiagramm(e, 5, 204);
    EXPECT_EQ(l.Titel, "Aufenthaltsdauer Sat abhängig von der Startbahnhöhe");
    ASSERT_EQ(Abstiegswerte.size(), 5u);
    EXPECT_EQ(Abstiegswerte[4].X, 204);
    // The sweep keeps the circular model whatever the apogee says.
    BahnzerfallEingabe ellipse = e;
    ellipse.Apogaeum = 900;
    BahnzerfallDiagramm(ellipse, 5, 200);
    EXPECT_DOUBLE_EQ(Abstiegswerte[0].Y, AbstiegUeberTage(nullptr, 200, 150, 1, 100, 15, 10, 150).Wert);
}

TEST_F(LebensdauerFenster, BegrenztesDiagrammBehaeltSeinePunkte)
{
    // The lifetime grows with the mass: with a step cap 6 % above the steps
    // of 100 kg, the runs of 100, 102.5 and 105 kg end, that of 107.5 kg
    // reaches the cap and ends the sweep with the cap's note.
    const BahnzerfallEingabe e = kurz();
    const double schritte = AbstiegUeberTage(nullptr, 200, 150, 1, 100, 15, 10, 150).Wert * 100;
    SetzeMaxSimulationsschritte(static_cast<long long>(schritte * 1.06));
    const BahnzerfallLauf l = BahnzerfallDiagramm(e, 1, 200);
    EXPECT_NE(l.Hinweis.find("Rechenschritten"), std::string::npos) << l.Hinweis;
    ASSERT_EQ(Abstiegswerte.size(), 3u);
    EXPECT_EQ(Abstiegswerte[2].X, 105);
}
