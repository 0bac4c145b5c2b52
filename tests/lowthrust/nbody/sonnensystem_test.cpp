// The solar-system simulator without its window: the body list from
// fixture ephemeris files (tests/data/lowthrust/nbody), the tracked body,
// the refusals, the run with its logged orbits, the tables and the orbit
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/nbody/sonnensystem.hpp"

namespace {

const std::string kOrdner = std::string(ZORBEL_TEST_DATA) + "/lowthrust/nbody/";

// Sun (index 0 in the files' order), Earth on a circle of 1.5e11 m with
// v = sqrt(G M / r) (G = 6.67408e-11, M = 1.98892e30: 29748,07 m/s).
SonnensystemEingabe sonne_erde()
{
    SonnensystemEingabe e;
    e.dir = kOrdner;
    e.dateien = {"sonne.txt", "erde.txt"};
    e.IndexZentralbody = 0;
    e.IndexBeobachtungsBody = 1;
    return e;
}

struct NkoerperfensterLauf : ::testing::Test {
    void SetUp() override { SimulationsdatenZuruecksetzen(); }
    void TearDown() override { SimulationsdatenZuruecksetzen(); }
};

TEST(Nkoerperfenster, KoerperlisteOhneLueckenUndMitZentralkoerper)
{
    // A file without "$$SOE" in the middle: the next file takes its number.
    SonnensystemEingabe e = sonne_erde();
    e.dateien = {"sonne.txt", "ohne_soe.txt", "erde.txt"};
    Koerperarray k;
    std::string fehler;
    ASSERT_TRUE(KoerperlisteAufbauen(e, k, fehler)) << fehler;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].Name, "Sun (10)");
    EXPECT_EQ(k[1].Name, "Earth (399)");
    EXPECT_DOUBLE_EQ(k[1].Px, 1.5e11);
    // Radius and mass on one header line: "Mass (10^30 kg) = 1.98892".
    EXPECT_DOUBLE_EQ(k[0].Masse, 1.98892e30);
    EXPECT_DOUBLE_EQ(k[0].Radius, 695700e3);

    // The central body without file and no files, with a tracked body:
    // the central body at rest at the origin, the tracked body at index 1.
    SonnensystemEingabe z;
    z.IsSonne = true;
    z.Mzentral = 5e24;
    z.koerperadd = true;
    z.sonde.px = 7000;
    z.sonde.vy = 7500;
    z.IndexBeobachtungsBody = 1;
    ASSERT_TRUE(KoerperlisteAufbauen(z, k, fehler)) << fehler;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].Masse, 5e24);
    EXPECT_EQ(k[0].Px, 0.0);
    EXPECT_EQ(k[0].vx, 0.0);
    EXPECT_EQ(k[1].Masse, 2000.0);
    EXPECT_EQ(k[1].Px, 7e6);
    EXPECT_EQ(k[1].vy, 7500.0);
}

TEST(Nkoerperfenster, VerfolgterKoerperNachBezugskoerper)
{
    // Reference body: position (1e11, 2e10, 3e6) m, velocity (18000, 24000,
    // 0) m/s (30000 m/s), radius 0.
    SonnensystemEingabe e;
    e.dir = kOrdner;
    e.dateien = {"bezug.txt"};
    e.koerperadd = true;
    e.sonde.indexnr = 0;
    e.sonde.vx = 3000;
    e.sonde.vy = 4000;
    Koerperarray k;
    std::string fehler;

    // vmode 2: 5000 m/s added along the direction of motion: 35000 m/s,
    // that is (21000, 28000, 0).
    e.sonde.vmode = 2;
    ASSERT_TRUE(KoerperlisteAufbauen(e, k, fehler)) << fehler;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_NEAR(k[1].vx, 21000, 1e-9);
    EXPECT_NEAR(k[1].vy, 28000, 1e-9);
    EXPECT_NEAR(Laenge3D(k[1].vx, k[1].vy, k[1].vz), 35000, 1e-9);

    // vmode 1: the components added; addpos with zeros: the reference
    // body's position (plus its radius 0).
    e.sonde.vmode = 1;
    e.sonde.addpos = true;
    ASSERT_TRUE(KoerperlisteAufbauen(e, k, fehler)) << fehler;
    EXPECT_EQ(k[1].vx, 21000.0);
    EXPECT_EQ(k[1].vy, 28000.0);
    EXPECT_EQ(k[1].Px, 1e11);
    EXPECT_EQ(k[1].Py, 2e10);
    EXPECT_EQ(k[1].Pz, 3e6);

    // addpos adds the reference body's radius to x, y and z.
    Koerperarray vorher(1);
    HimmelskoerperLeeren(vorher[0]);
    vorher[0].Px = 1e9;
    vorher[0].Radius = 6e6;
    VerfolgterKoerper s;
    s.addpos = true;
    s.px = 100;
    Himmelskoerper t;
    ASSERT_TRUE(VerfolgterKoerperSetzen(s, vorher, t, fehler)) << fehler;
    EXPECT_EQ(t.Px, 1e9 + 6e6 + 1e5);
    EXPECT_EQ(t.Py, 6e6);
    EXPECT_EQ(t.Pz, 6e6);
}

TEST(Nkoerperfenster, UngueltigeEingabenLaufenNicht)
{
    Koerperarray k(3);  // what a refused build must leave alone
    std::string fehler;
    const auto abgewiesen = [&](const SonnensystemEingabe& e, const std::string& teil) {
        fehler.clear();
        EXPECT_FALSE(KoerperlisteAufbauen(e, k, fehler));
        EXPECT_NE(fehler.find(teil), std::string::npos) << fehler;
        EXPECT_EQ(k.size(), 3u);
    };
    SonnensystemEingabe e = sonne_erde();

    // A malformed file is named; nothing is built.
    e.dateien = {"sonne.txt", "kaputt.txt", "erde.txt"};
    abgewiesen(e, kOrdner + "kaputt.txt");
    // A file that is not there.
    e.dateien = {"fehlt.txt"};
    abgewiesen(e, kOrdner + "fehlt.txt");
    // An empty list: no files, or only files without a state.
    e.dateien.clear();
    abgewiesen(e, "keinen Körper");
    e.dateien = {"ohne_soe.txt"};
    abgewiesen(e, "keinen Körper");
    // Central and observed index beyond the two bodies.
    e = sonne_erde();
    e.IndexZentralbody = 2;
    abgewiesen(e, "Zentralkörpers muss zwischen 0 und 1");
    e = sonne_erde();
    e.IndexBeobachtungsBody = 2;
    abgewiesen(e, "Beobachtungsobjekts muss zwischen 0 und 1");
    // The tracked body's reference index, and vmode 2 at a body at rest.
    e = sonne_erde();
    e.koerperadd = true;
    e.sonde.vmode = 1;
    e.sonde.indexnr = 2;
    abgewiesen(e, "Bezugskörpers");
    e.sonde.vmode = 2;
    e.sonde.indexnr = 0;  // the Sun rests at the origin
    abgewiesen(e, "ruht");

    // The checks of the window's numbers, each naming its field.
    const struct {
        void (*setzen)(SonnensystemEingabe&);
        const char* feld;
    } faelle[] = {
        {[](SonnensystemEingabe& x) { x.Schrittweite = 0; }, "Schrittweite"},
        {[](SonnensystemEingabe& x) { x.Simulationszeit = -1; }, "Simulationszeit"},
        {[](SonnensystemEingabe& x) { x.AnzahlZwischenbahnen = 2.5; }, "AnzahlZwischenbahnen"},
        {[](SonnensystemEingabe& x) { x.AnzahlZwischenbahnen = 1e9; }, "AnzahlZwischenbahnen"},
        {[](SonnensystemEingabe& x) { x.IsSonne = true, x.Mzentral = 0; }, "Mzentral"},
        {[](SonnensystemEingabe& x) { x.IndexZentralbody = -1; }, "IndexZentralbody"},
        {[](SonnensystemEingabe& x) { x.IndexBeobachtungsBody = 0.5; }, "IndexBeobachtungsBody"},
        {[](SonnensystemEingabe& x) { x.IndexBeobachtungsBody = x.IndexZentralbody; }, "IndexBeobachtungsBody"},
    };
    EXPECT_FALSE(SonnensystemPruefen(sonne_erde()));
    for (const auto& f : faelle) {
        SonnensystemEingabe x = sonne_erde();
        f.setzen(x);
        EXPECT_EQ(SonnensystemPruefen(x).Feld, f.feld);
    }
}

TEST_F(NkoerperfensterLauf, ZwischenbahnenVonStartBisEnde)
{
    // 100 days in steps of one day, four intervals: the orbit at the start,
    // after 25, 50 and 75 days and at the end (the run stops once the time
    // exceeds 100 days: after 101 steps).
    // A third, light body (1e12 kg) that pulls nobody noticeably.
    SonnensystemEingabe e = sonne_erde();
    e.dateien.push_back("bezug.txt");
    e.Schrittweite = 86400;
    e.Simulationszeit = 100;
    e.AnzahlZwischenbahnen = 4;
    Koerperarray k;
    std::string fehler;
    ASSERT_TRUE(KoerperlisteAufbauen(e, k, fehler)) << fehler;
    Zwischenbahnenliste.assign(3, TOrbitalelements{});  // left by another run
    int titel = 0;
    double sekunden = -1;
    SonnensystemLauf(k, e, [&](const std::string&) { ++titel; }, sekunden);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_GE(sekunden, 0.0);
    // The caption changes at most ten times a second.
    EXPECT_LE(titel, sekunden / 0.1 + 1);
    ASSERT_EQ(Zwischenbahnenliste.size(), 5u);
    const double tag = 86400;
    const double zeiten[] = {0, 25 * tag, 50 * tag, 75 * tag, 101 * tag};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Zwischenbahnenliste[i].Zeit, zeiten[i]) << i;
    // The start orbit is the circle of the file: 1.5e11 m, one year of
    // 2 pi r / v = 3.1682e7 s = 1,00 Julian years (365.2422 d).
    const TOrbitalelements& s = Zwischenbahnenliste.front();
    EXPECT_NEAR(s.Peri, 1.5e11, 1e5);
    EXPECT_NEAR(s.apo, 1.5e11, 1e5);
    EXPECT_NEAR(s.Periode, 2 * M_PI * 1.5e11 / 29748.0657, 10);

    // Distances in millions of km; row 1 is the start orbit.
    erg::TErgebnisTabelle tab;
    ZwischenbahnenTabelle(tab);
    ASSERT_EQ(tab.RowCount(), 6);
    ASSERT_EQ(tab.ColCount(), 8);
    EXPECT_EQ(tab.Cell(1, 0), "Perihel [Mill km]");
    EXPECT_EQ(tab.Cell(0, 1), "1:");
    EXPECT_EQ(tab.Cell(1, 1), "150,000");
    EXPECT_EQ(tab.Cell(2, 1), "150,000");
    EXPECT_EQ(tab.Cell(3, 1), "1,00");
    EXPECT_EQ(tab.Cell(0, 5), "5:");

    // Final orbits: the central body has no row, the observed body no
    // minimum and maximum.
    EndbahnenTabelle(k, 0, 1, tab);
    ASSERT_EQ(tab.RowCount(), 3);
    ASSERT_EQ(tab.ColCount(), 10);
    EXPECT_EQ(tab.Cell(8, 0), "Minimum [Mill km]");
    EXPECT_EQ(tab.Cell(9, 0), "Maximum [Mill. Km]");
    EXPECT_EQ(tab.Cell(0, 1), "Earth (399)");
    EXPECT_EQ(tab.Cell(0, 2), "Reference (1)");
    EXPECT_EQ(tab.Cell(8, 1), "");
    EXPECT_EQ(tab.Cell(9, 1), "");
    EXPECT_FALSE(tab.Cell(8, 2).empty());
    EXPECT_FALSE(tab.Cell(9, 2).empty());
}

TEST_F(NkoerperfensterLauf, BahnenUmEinenBewegtenZentralkoerper)
{
    // The Earth (central, moving at 29748 m/s and pulled by nobody) and the
    // Moon 384400 km beyond it with the Earth's velocity plus
    // sqrt(G M_E / r) = 1018,29 m/s: around the Earth a circle of 384400 km,
    // which a position-only difference would see as a hyperbola. The Moon's
    // mass comes from the line "Mean radius (km) = 1737.4   Mass (10^22 kg)
    // = 7.349".
    SonnensystemEingabe e = sonne_erde();
    e.dateien = {"erde.txt", "mond.txt"};
    e.IndexZentralbody = 0;
    e.IndexBeobachtungsBody = 1;
    e.Schrittweite = 60;
    e.Simulationszeit = 1;
    e.AnzahlZwischenbahnen = 2;
    Koerperarray k;
    std::string fehler;
    ASSERT_TRUE(KoerperlisteAufbauen(e, k, fehler)) << fehler;
    EXPECT_DOUBLE_EQ(k[1].Masse, 7.349e22);
    double sekunden = 0;
    SonnensystemLauf(k, e, {}, sekunden);
    ASSERT_EQ(Zwischenbahnenliste.size(), 3u);
    // The Earth moves before the Moon's pull is summed, 1785 km per step
    // ahead: the orbit drifts by a few tenths of a percent a day.
    for (const TOrbitalelements& b : Zwischenbahnenliste) {
        EXPECT_NEAR(b.Peri, 3.844e8, 0.01 * 3.844e8);
        EXPECT_NEAR(b.apo, 3.844e8, 0.01 * 3.844e8);
    }
    // The final table in km, the Moon's row as the log's last orbit.
    erg::TErgebnisTabelle tab;
    EndbahnenTabelle(k, 0, 1, tab);
    ASSERT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(tab.Cell(1, 0), "Perihel [km]");
    EXPECT_EQ(tab.Cell(8, 0), "Minimum [km]");
    EXPECT_EQ(tab.Cell(9, 0), "Maximum [Km]");
    EXPECT_EQ(tab.Cell(0, 1), "Moon (301)");
    EXPECT_EQ(tab.Cell(1, 1), zahlen::Format("%.1n", {Zwischenbahnenliste.back().Peri / 1000}));
}

TEST(Nkoerperfenster, EinheitWechseltUeberEinerMillionKilometer)
{
    SimulationsdatenZuruecksetzen();
    Zwischenbahnenliste.resize(1);
    Zwischenbahnenliste[0].Peri = 1e9;  // exactly 1e9 m: still km
    EXPECT_FALSE(EinheitAusZwischenbahnen().millionen);
    Zwischenbahnenliste[0].Peri = 1.000001e9;
    EXPECT_TRUE(EinheitAusZwischenbahnen().millionen);
    Zwischenbahnenliste.clear();
    EXPECT_FALSE(EinheitAusZwischenbahnen().millionen);
}

TEST(Nkoerperfenster, BahnpunkteEkliptik)
{
    // Ellipse a = 2e11 m, e = 0.5 in the ecliptic, perihelion at longitude
    // omega + Omega = 30 + 40 = 70 degrees: E = 0 is the perihelion
    // (1e11 m), E = 180 the aphelion (3e11 m at 250 degrees), E = 90 lies at
    // r = a = 2e11 m, true anomaly 120 degrees (cos v = (cos E - e) /
    // (1 - e cos E) = -0.5), longitude 190 degrees.
    TOrbitalelements b;
    b.Halbachse = 2e11;
    b.Exzentrizitaet = 0.5;
    b.ArgPi = 30 * M_PI / 180;
    b.omegapi = 40 * M_PI / 180;
    TMesswerte p;
    BahnpunkteEkliptik(b, p);
    ASSERT_EQ(p.size(), 360u);
    const auto grad = [](double g) { return g * M_PI / 180; };
    const struct {
        int E;
        double r, lon;
    } faelle[] = {{0, 100, 70}, {180, 300, 250}, {90, 200, 190}};
    for (const auto& f : faelle) {
        EXPECT_NEAR(p[f.E].X, f.r * std::cos(grad(f.lon)), 1e-9) << f.E;
        EXPECT_NEAR(p[f.E].Y, f.r * std::sin(grad(f.lon)), 1e-9) << f.E;
    }
    // The same ellipse in the ecliptic as the state conversion gives it: no
    // argument (NaN), a node from rounding noise, longitude of periapsis 70
    // degrees.
    b.ArgPi = NAN;
    b.omegapi = 0.5;
    b.LonPer = 70 * M_PI / 180;
    BahnpunkteEkliptik(b, p);
    for (const auto& f : faelle) {
        EXPECT_NEAR(p[f.E].X, f.r * std::cos(grad(f.lon)), 1e-9) << f.E;
        EXPECT_NEAR(p[f.E].Y, f.r * std::sin(grad(f.lon)), 1e-9) << f.E;
    }
    // A circle at 90 degrees inclination, node at 0: it stands over the x
    // axis, its projection runs along x only.
    TOrbitalelements polar;
    polar.Halbachse = 1e11;
    polar.Inklpi = M_PI / 2;
    BahnpunkteEkliptik(polar, p);
    EXPECT_NEAR(p[60].X, 100 * std::cos(grad(60)), 1e-9);
    EXPECT_NEAR(p[60].Y, 0, 1e-9);
    EXPECT_NEAR(p[120].X, 100 * std::cos(grad(120)), 1e-9);
}

TEST(Nkoerperfenster, IndexMarkiertListenzeile)
{
    // With the central body without file at index 0, body n is file n - 1.
    const struct {
        double index;
        int zeile;
    } faelle[] = {{0, 0}, {1, 0}, {3, 2}, {4, -1}, {5, -2}, {-1, -2}, {1.5, -2}};
    for (const auto& f : faelle)
        EXPECT_EQ(ListenzeileFuerIndex(f.index, 3), f.zeile) << f.index;
}

}  // namespace

TEST(Nkoerperfenster, MinimumNachEinerBeruehrungIstNull)
{
    // Two bodies that touched end the run overlapping: their least surface
    // distance is then below 0 (here 500 km into each other). The table
    // shows the surface, 0, never less.
    SimulationsdatenZuruecksetzen();
    Koerperarray k(3);
    for (int i = 0; i < 3; ++i) {
        HimmelskoerperLeeren(k[i]);
        k[i].Masse = 1e24;
        k[i].Px = 1e9 * i;
        k[i].vy = 1000.0 * i;
    }
    k[1].Name = "A";
    k[2].Name = "B";
    k[2].Minimum = -5e5;
    k[2].Maximum = 2e6;
    erg::TErgebnisTabelle tab;
    EndbahnenTabelle(k, 0, 1, tab);
    ASSERT_EQ(tab.RowCount(), 3);
    EXPECT_EQ(tab.Cell(0, 2), "B");
    EXPECT_EQ(tab.Cell(8, 2), zahlen::Format(EinheitAusZwischenbahnen().format, {0.0}));
    EXPECT_EQ(tab.Cell(9, 2), zahlen::Format(EinheitAusZwischenbahnen().format, {2000.0}));
}
