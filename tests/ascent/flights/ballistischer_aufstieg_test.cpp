// Ballistic ascent: integrator, result rows, end-angle search, value table.
#include "ascent/flights/ballistischer_aufstieg.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ascent/flug_test_hilfe.hpp"
#include "ascent/landing/landung_atmosphaere.hpp"
#include "charts/xygrafik.hpp"
#include "core/sincos_hoehe.hpp"

namespace {

using flugtest::Wert;

constexpr double R = 6378100.0;
constexpr double GM = 3.9858940576e14;

struct BallAufstieg : flugtest::FlugTest {
    // A small rocket whose flights end within a few hundred seconds:
    // 10 t, 2 t dry, 40 s burn, exhaust 2500/2600 m/s.
    static GipfelhoehenEingabe klein()
    {
        GipfelhoehenEingabe e;
        e.Startgewicht = 10000;
        e.Leergewicht = 2000;
        return e;
    }
};

TEST_F(BallAufstieg, SenkrechtVmaxIstIdealMinusVerluste)
{
    GipfelhoehenEingabe e;  // the form's rocket, straight up
    e.Winkel = 90;
    e.Endwinkel = 90;
    EXPECT_FALSE(GipfelhoeheBerechnen(e, tab));  // equal angles: no chart
    const double vmax = Wert(tab, "Vmax:");
    const double ideal = Wert(tab, "Vmax (theoretisch):");
    const double grav = Wert(tab, "Gravitationsverluste:");
    const double luft = Wert(tab, "Luftwiderstand:");
    EXPECT_GT(luft, 10);
    EXPECT_GT(grav, 100);
    // Vertically every loss acts along the flight: the burnout speed is the
    // ideal speed less both losses (the cells are rounded to 0.1 m/s).
    EXPECT_NEAR(vmax, ideal - grav - luft, 1.0);
    // Without a limit the burn lasts the entered 40 s.
    EXPECT_NEAR(Wert(tab, "Antriebsphase:"), 40.0, 0.002);
}

TEST_F(BallAufstieg, GipfelIstEnergieScheitelNachBrennschluss)
{
    GipfelhoehenEingabe e = klein();
    e.Winkel = e.Endwinkel = 90;
    e.Durchmesser = 0.01;  // practically no drag
    TBallistikRecordArray punkte;
    BallistikErgebnis r;
    BallistischeBahn(GipfelhoehenParameter(e), punkte, r);
    ASSERT_GT(r.BrennschlussGeschwindigkeit, 1000);
    // Energy from burnout (vis-viva, radial motion): 1/r_a = 1/r_b - v^2/(2 GM).
    const double rb = R + r.BrennschlussHoehe;
    const double ra = 1 / (1 / rb - r.BrennschlussGeschwindigkeit * r.BrennschlussGeschwindigkeit / (2 * GM));
    EXPECT_NEAR(r.Gipfelhoehe, ra - R, 0.001 * (ra - R));
    // The flight comes down again and "Dauer:" is its whole time.
    EXPECT_LT(r.GesamtFlugzeit, 3000);
    EXPECT_GT(r.GesamtFlugzeit, 2 * r.Brennschlusszeit);
    GipfelhoeheBerechnen(e, tab);
    EXPECT_NEAR(Wert(tab, "Dauer:"), r.GesamtFlugzeit, 0.01);
}

TEST_F(BallAufstieg, FliegtAuchNachEinerMarslandungDurchDieErdluft)
{
    GipfelhoehenEingabe e = klein();
    e.Winkel = 80;
    e.Endwinkel = 40;
    GipfelhoeheBerechnen(e, tab);
    const std::string erde = tab.Cell(1, flugtest::Zeile(tab, "Maximalhöhe:"));
    // A glider descent on Mars selects the Mars atmosphere and leaves it so.
    LandungAtmosphaereEingabe mars;
    mars.Koerper = 1;
    mars.Startheight = 1000;
    LandungAtmosphaereZustand z;
    erg::TErgebnisTabelle landung;
    LandungAtmosphaereBerechnen(mars, Landemodus::Gleiter, z, landung);
    ASSERT_EQ(Atmosphaerenwahl, AtMars);
    GipfelhoeheBerechnen(e, tab);
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Maximalhöhe:")), erde);
    EXPECT_EQ(Atmosphaerenwahl, AtErde);
}

TEST_F(BallAufstieg, NachBrennschlussIstDieMittlereMasseDieMasse)
{
    // 1 t of propellant in 10.5 steps: the engine burns 11 whole steps of
    // 1000 / 10.5 kg, leaving 2000 - 11000 / 10.5 = 952.38 kg. Afterwards the
    // drag deceleration is cw A rho v^2 / (2 m) with cw 1.11 and that mass.
    GipfelhoehenEingabe e;
    e.Startgewicht = 2000;
    e.Leergewicht = 1000;
    e.brennzeit = 0.0105;
    e.Winkel = e.Endwinkel = 90;
    e.Durchmesser = 0.1;
    TBallistikRecordArray punkte;
    BallistikErgebnis r;
    BallistischeBahn(GipfelhoehenParameter(e), punkte, r);
    ASSERT_GT(punkte.size(), 2u);
    const TBallistikRecord& p = punkte[1];  // 0.1 s, long after burnout
    ASSERT_EQ(p.Schub, 0);
    const double masse = 2000 - 11000 / 10.5;
    const double flaeche = 3.14159265358979323846 * 0.05 * 0.05;
    const double erwartet = 1.11 * flaeche * LuftdichteBeiHoehe(p.sy * 1000) * p.v * p.v / (2 * masse);
    // Half a step's mass less (m - dm / 2) would give 5 % more.
    EXPECT_NEAR(p.Luftwiderstand, erwartet, 0.005 * erwartet);
}

TEST_F(BallAufstieg, BeschleunigungsgrenzeVerlaengertDenBrand)
{
    GipfelhoehenEingabe e;  // 31.25 t, 1 t dry, limit 40 m/s^2
    e.LimitBeschleunigung = true;
    GipfelhoeheBerechnen(e, tab);
    // At a fixed 40 m/s^2 the mass falls as exp(-40 t / c) with c between the
    // sea-level and the vacuum exhaust speed: the burn lasts between
    // 2500/40 ln 31.25 = 215.1 s and 2600/40 ln 31.25 = 223.7 s.
    const double brand = Wert(tab, "Antriebsphase:");
    EXPECT_GE(brand, 215.1);
    EXPECT_LE(brand, 223.7);
    EXPECT_NEAR(Wert(tab, "Ohne Schubreduktion:"), 40, 1e-9);
    EXPECT_NEAR(Wert(tab, "Schub Reduktion nach:"), 0, 1e-9);  // 60.5 m/s^2 at the start
    EXPECT_NEAR(Wert(tab, "Maximalbeschleunigung"), 40, 0.01);
}

TEST_F(BallAufstieg, OptimalerEndwinkelSuchtInDreiDurchgaengen)
{
    GipfelhoehenEingabe e = klein();
    std::vector<double> winkel, weiten;
    const EndwinkelSuche s = OptimalerEndwinkel(e, tab, [&](double w, double r) {
        winkel.push_back(w);
        weiten.push_back(r);
    });
    ASSERT_EQ(s.Laeufe, 29);
    ASSERT_EQ(winkel.size(), 29u);
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(winkel[static_cast<std::size_t>(i)], 90 - 10 * i);
    // Second pass: the best of the first +-10 by 2 (upper end included, the
    // lower excluded); third: +-2 by 0.4.
    const double a1 = winkel[static_cast<std::size_t>(
        std::max_element(weiten.begin(), weiten.begin() + 9) - weiten.begin())];
    EXPECT_DOUBLE_EQ(winkel[9], a1 + 10);
    EXPECT_NEAR(winkel[18], a1 - 8, 1e-9);
    const double best = *std::max_element(weiten.begin(), weiten.end());
    EXPECT_EQ(s.Reichweite, best);
    EXPECT_NEAR(Wert(tab, "Opt. Winkel:"), s.Winkel, 0.001);
    EXPECT_NEAR(Wert(tab, "Distanz:"), best / 1000, 0.05);
}

TEST_F(BallAufstieg, StopBefehlBeendetDieSuche)
{
    SimulationAnhalten();
    const EndwinkelSuche s = OptimalerEndwinkel(klein(), tab);
    EXPECT_TRUE(s.Abgebrochen);
    EXPECT_EQ(s.Laeufe, 0);
}

TEST_F(BallAufstieg, KurveNurBeiVerschiedenenWinkeln)
{
    GipfelhoehenEingabe e = klein();
    e.Winkel = 80;
    e.Endwinkel = 40;
    e.Yopt = 1;
    ASSERT_TRUE(GipfelhoeheBerechnen(e, tab));
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.legenden[0], "Flugkurve");
    EXPECT_EQ(g.farben[0], 0x8000);
    EXPECT_EQ(g.y_titel, "Geschwindigkeit [m/s]");
    // Red while powered or braked by the air, navy in free flight above it.
    const TMesswerte& k = g.serien[0];
    EXPECT_EQ(k.front().Farbe, 0xff);
    EXPECT_TRUE(std::any_of(k.begin(), k.end(), [](const TMessrecord& p) { return p.Farbe == 0x800000; }));
    EXPECT_TRUE(std::all_of(k.begin(), k.end(), [](const TMessrecord& p) {
        return p.Farbe == 0x800000 || p.Farbe == 0xff;
    }));
}

struct Refused {
    void (*aendern)(GipfelhoehenEingabe&);
    const char* feld;
};

TEST_F(BallAufstieg, UnbrauchbareEingabenWerdenAbgewiesen)
{
    const Refused faelle[] = {
        {[](GipfelhoehenEingabe& e) { e.brennzeit = 0; }, "brennzeit"},
        {[](GipfelhoehenEingabe& e) { e.brennzeit = -5; e.Schucbwahl = true; }, "brennzeit"},
        {[](GipfelhoehenEingabe& e) { e.start = 0; }, "start"},
        {[](GipfelhoehenEingabe& e) { e.ende = -1; }, "ende"},
        {[](GipfelhoehenEingabe& e) { e.Leergewicht = 0; }, "Leergewicht"},
        {[](GipfelhoehenEingabe& e) { e.Startgewicht = 1000; }, "Startgewicht"},
        {[](GipfelhoehenEingabe& e) { e.Winkel = 5; }, "Winkel"},
        // No angle at or below the horizontal, nor backwards beyond it.
        {[](GipfelhoehenEingabe& e) { e.Winkel = 0; }, "Winkel"},
        {[](GipfelhoehenEingabe& e) { e.Winkel = -10; }, "Winkel"},
        {[](GipfelhoehenEingabe& e) { e.Winkel = 0.005; }, "Winkel"},
        {[](GipfelhoehenEingabe& e) { e.Winkel = 180; }, "Winkel"},
    };
    for (const Refused& f : faelle) {
        GipfelhoehenEingabe e;
        f.aendern(e);
        const Eingabefehler fehler = GipfelhoehePruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_THROW(GipfelhoeheBerechnen(e, tab), Rechenfehler);
    }
    GipfelhoehenEingabe e;
    e.Winkel = 5;
    EXPECT_EQ(GipfelhoehePruefen(e).Meldung,
              "Startbeschleunigung 60,5 m/s zu klein für gewählten Winkel!\rMindestens erforderlich: 112,6 m/s");
    // Not "Mindestens erforderlich: INF m/s" (or a negative minimum).
    e.Winkel = 0;
    EXPECT_EQ(GipfelhoehePruefen(e).Meldung, "Der Startwinkel muss zwischen 0,01 und 180 Grad liegen!");
}

TEST_F(BallAufstieg, GenauDieMindestbeschleunigungGenuegt)
{
    GipfelhoehenEingabe e;
    e.Winkel = 90;
    e.Schucbwahl = true;
    e.Startgewicht = 1000;
    e.Leergewicht = 100;
    e.brennzeit = 9810;  // a0 = 9810 / 1000 = 9.81 m/s^2 exactly
    EXPECT_FALSE(GipfelhoehePruefen(e));
    e.brennzeit = 9809;
    EXPECT_TRUE(GipfelhoehePruefen(e));
}

TEST_F(BallAufstieg, SchubwahlAendertBeschriftungUndRechnung)
{
    EXPECT_STREQ(BrennzeitBeschriftungFuer(true).label, "Schub (SL):");
    EXPECT_STREQ(BrennzeitBeschriftungFuer(false).label, "Brenndauer:");
    // Thrust instead of burn time: t_b = m_p c / F.
    GipfelhoehenEingabe e;
    e.Schucbwahl = true;
    e.brennzeit = 1.5e6;
    const BallistikParameter p = GipfelhoehenParameter(e);
    EXPECT_DOUBLE_EQ(p.BrennDauer, 30250.0 * 2500 / 1.5e6);
}

struct Wertetabelle : BallAufstieg {
    GipfelhoehenFlug flug;
    void SetUp() override
    {
        BallAufstieg::SetUp();
        GipfelhoehenEingabe e = klein();
        e.Winkel = e.Endwinkel = 90;
        flug = GipfelhoeheTabellenflug(e);
        ASSERT_GT(flug.Punkte.size(), 100u);
    }
};

TEST_F(Wertetabelle, InSekundenJederKtePunkt)
{
    BallistikTabellenEinstellung t;
    t.Spaltenzahl = 10;
    t.Spalten = {true, true, false, false, false, false, false, false};
    BallistikTabelleZeit(flug.Punkte, t, tab);
    ASSERT_EQ(tab.ColCount(), 2);
    EXPECT_EQ(tab.Cell(0, 0), "Zeit");
    EXPECT_EQ(tab.Cell(1, 0), "Höhe (Y)");
    const std::size_t k = flug.Punkte.size() / 10;
    EXPECT_EQ(tab.RowCount() - 1, static_cast<int>((flug.Punkte.size() + k - 1) / k));
    EXPECT_EQ(tab.Cell(0, 2), zahlen::Format("%.2f", {flug.Punkte[k].t}));

    // More rows than points: every point once (the step is at least 1).
    t.Spaltenzahl = 1e9;
    BallistikTabelleZeit(flug.Punkte, t, tab);
    EXPECT_EQ(tab.RowCount() - 1, static_cast<int>(flug.Punkte.size()));
}

TEST_F(Wertetabelle, InKmHoeheMitBruchteilschritt)
{
    BallistikTabellenEinstellung t;
    // More rows than whole km of peak height: the step keeps its fraction.
    t.Spaltenzahl = 2 * std::ceil(flug.Ergebnis.Gipfelhoehe / 1000);
    t.Spalten = {false, true, false, false, false, false, false, false};
    BallistikTabelleHoehe(flug.Punkte, flug.Ergebnis.Gipfelhoehe, t, tab);
    const double delta = flug.Ergebnis.Gipfelhoehe / t.Spaltenzahl / 1000;
    ASSERT_GT(tab.RowCount(), 20);
    // Ascending rows reach the multiples of the step one by one.
    EXPECT_GE(flugtest::Zahl(tab.Cell(0, 2)), delta - 0.01);
    EXPECT_LT(flugtest::Zahl(tab.Cell(0, 2)), 2 * delta);
    EXPECT_GE(flugtest::Zahl(tab.Cell(0, 3)), 2 * delta - 0.01);
    // The last row is the descent's last level: close to the ground.
    EXPECT_LT(flugtest::Zahl(tab.Cell(0, tab.RowCount() - 1)), 2 * delta + 0.01);
}

TEST(BallistikTabelle, InKmHoeheMitMehrZeilenAlsPunkten)
{
    // Five points up to 20 km and down; heights of the "Höhe (Y)" column
    // worked by hand from the step trunc(20 km / rows).
    TBallistikRecordArray punkte(5);
    const double hoehen[] = {0, 10, 20, 10, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        punkte[i].t = static_cast<double>(i);
        punkte[i].sy = hoehen[i];
    }
    struct Fall {
        double zeilen;
        std::vector<double> erwartet;
    };
    const Fall faelle[] = {
        // Step 10 km: up 0, 10 (2 rows); levels 10 and 0: the last points at
        // or above them.
        {2, {0, 10, 10, 0}},
        // Step 2 km (not 4 km from the 5 points): up 0, 10, 20, 10 (the
        // next multiple of 8 km is reached by no later point); levels 18 ...
        // 0: 20, 10, 0, each point once.
        {10, {0, 10, 20, 10, 20, 10, 0}},
        // A step of a fraction of a metre: every point up, then each point
        // down once; the table stays as short as the flight.
        {1e12, {0, 10, 20, 10, 20, 10, 0}},
    };
    BallistikTabellenEinstellung t;
    t.ZeitHoehe = 1;
    t.Spalten = {false, true, false, false, false, false, false, false};
    for (const Fall& f : faelle) {
        t.Spaltenzahl = f.zeilen;
        erg::TErgebnisTabelle tab;
        BallistikTabelleHoehe(punkte, 20000, t, tab);
        std::vector<double> hoehe;
        for (int r = 1; r < tab.RowCount(); ++r)
            hoehe.push_back(flugtest::Zahl(tab.Cell(0, r)));
        EXPECT_EQ(hoehe, f.erwartet) << f.zeilen;
    }
}

TEST_F(Wertetabelle, KeineZeileOderSpalteWirdAbgewiesen)
{
    BallistikTabellenEinstellung t;
    t.Spaltenzahl = 0;
    EXPECT_EQ(BallistikTabellePruefen(t).Feld, "Spaltenzahl");
    EXPECT_THROW(BallistikTabelleZeit(flug.Punkte, t, tab), Rechenfehler);
    t.Spaltenzahl = 5;
    t.Spalten.fill(false);
    EXPECT_TRUE(BallistikTabellePruefen(t));
}

}  // namespace
