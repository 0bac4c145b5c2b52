// Coast runs and distance searches against two-body formulas worked by hand.

#include <cmath>

#include "common/zweikoerper_euler.hpp"
#include "core/simulation/simulation_test_hilfe.hpp"

namespace {

constexpr double mu_erde = 6.67408e-11 * 5.9722e24;

TSimType erdlauf(double step, double maxzeit) {
    TSimType s;
    SimTypeVorbelegen(s);
    s.Masse = 5.9722e24;
    s.Step = step;
    s.Maxzeit = maxzeit;
    return s;
}

}  // namespace

using Freiflug = SimTest;

TEST_F(Freiflug, KreisbahnBehaeltIhrenRadius) {
    // Circular orbit of 7000 km: the semi-implicit Euler scheme keeps the
    // radius within a band of relative width about omega*h (no drift), here
    // omega = v/r = 1.078e-3 1/s, h = 2 s. Three periods (T = 2 pi r/v = 5828 s).
    const double r = 7e6, v = std::sqrt(mu_erde / r);
    const double omega_h = v / r * 2.0;
    TSimType s = erdlauf(2.0, 3 * 5828.0);
    Himmelskoerper k = koerper(r, 0, 0, v);
    k.Maximum = 0;
    EXPECT_TRUE(FreiflugSimulation(k, s));  // under Zeitdauererreicht the time is the criterion
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_LT(k.Maximum, r * (1 + omega_h));
    EXPECT_GT(k.Minimum, r * (1 - omega_h));
    EXPECT_NEAR(s.Endbahn.Halbachse, r, r * omega_h);
    EXPECT_NEAR(s.Startbahn.Exzentrizitaet, 0.0, 1e-12);

    // Under "distance reached" a target never reached leaves the result false.
    TSimType s2 = erdlauf(2.0, 5828.0);
    s2.Abbruchkriterium = DistanzErreicht;
    s2.Maxentfernung = 2 * r;
    Himmelskoerper k2 = koerper(r, 0, 0, v);
    EXPECT_FALSE(FreiflugSimulation(k2, s2));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
}

TEST_F(Freiflug, HohmannErreichtDasZielapogaeum) {
    // Transfer from 7000 km to 42164 km: periapsis speed from vis-viva,
    // v_p = sqrt(mu * 2 r2 / (r1 (r1 + r2))); half the transfer period
    // pi sqrt(a^3/mu) = 19,067 s with a = (r1 + r2)/2 (both worked by hand).
    const double r1 = 7e6, r2 = 42164e3;
    const double vp = std::sqrt(mu_erde * 2 * r2 / (r1 * (r1 + r2)));
    const double a = (r1 + r2) / 2, t_halb = M_PI * std::sqrt(a * a * a / mu_erde);
    TSimType s = erdlauf(1.0, 1e6);
    s.Abbruchkriterium = DistanzErreicht;
    s.Maxentfernung = r2 * 0.999;
    Himmelskoerper k = koerper(r1, 0, 0, vp);
    ASSERT_TRUE(FreiflugSimulation(k, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    EXPECT_NEAR(s.Startbahn.apo, r2, r2 * 1e-9);
    EXPECT_NEAR(s.Endbahn.apo, r2, r2 * 1e-3);
    EXPECT_LT(s.Abbruchzeit, t_halb);
    EXPECT_GT(s.Abbruchzeit, t_halb * 0.85);

    // Coasting on for the full half period, the greatest distance is the apoapsis.
    TSimType s2 = erdlauf(1.0, t_halb);
    Himmelskoerper k2 = koerper(r1, 0, 0, vp);
    FreiflugSimulation(k2, s2);
    EXPECT_NEAR(k2.Maximum, r2, r2 * 1e-3);
}

TEST_F(Freiflug, Bahnpunkte) {
    // First point after the first step, then one per hour of simulated time.
    TSimType s = erdlauf(600.0, 36000.0);
    s.Wegepunkte = true;
    s.Clearwegepunkte = true;
    SondenBahnpunkte.push_back(TMessrecord{});
    Himmelskoerper k = koerper(7e6, 0, 0, std::sqrt(mu_erde / 7e6));
    FreiflugSimulation(k, s);
    // Points when Abbruchzeit (before its increase) exceeds 0, 3600, ..., 32400: 10.
    ASSERT_EQ(SondenBahnpunkte.size(), 10u);
    EXPECT_EQ(SondenBahnpunkte[0].Farbe, 255);
}

TEST_F(Freiflug, BisZieldistanzUndZurueck) {
    // Ellipse from 7000 km with apoapsis 42164 km; target 30000 km: the body
    // passes it outwards (flag) and the run ends when it is back inside.
    const double r1 = 7e6, r2 = 42164e3;
    const double vp = std::sqrt(mu_erde * 2 * r2 / (r1 * (r1 + r2)));
    TSimType s = erdlauf(5.0, 1e6);
    s.Abbruchkriterium = DistanzErreicht;
    s.Maxentfernung = 3e7;
    Himmelskoerper k = koerper(r1, 0, 0, vp);
    ASSERT_TRUE(FreiflugBisZieldistanz(k, s));
    EXPECT_TRUE(s.hohmanntyp2flag);
    EXPECT_LT(k.Currentdistance, 3e7 + 5 * 10000);
    EXPECT_GT(s.Abbruchzeit, 2 * 10000.0);          // well past the apoapsis
    EXPECT_LT(s.Abbruchzeit, 2 * M_PI * std::sqrt(std::pow((r1 + r2) / 2, 3) / mu_erde));
}

TEST_F(Freiflug, ExtremeSchliessenDieEndlageEin) {
    // The Hohmann ellipse from 7000 km to 42164 km, 60-s steps for 1000 s:
    // from the perigee the body climbs, from the apogee it falls, so the
    // end is the greatest or the least distance of the run. The runs take
    // their distances before each step's move; the extremes and the end
    // distance of the record and of the body must take in the last move too
    // (about 600 km here). Reference: the scheme of the
    // coasts (velocity first, then the position) integrated here until the
    // time passes 1000 s, 17 steps.
    const double r1 = 7e6, r2 = 42164e3, a = (r1 + r2) / 2;
    const double vp = std::sqrt(mu_erde * (2 / r1 - 1 / a)), va = std::sqrt(mu_erde * (2 / r2 - 1 / a));
    const struct {
        double x, vy;
        bool steigt;
    } starts[] = {{r1, vp, true}, {-r2, -va, false}};
    for (bool bis_ziel : {false, true}) {
        for (const auto& st : starts) {
            ZweikoerperEuler b{mu_erde, 60, st.x, 0, 0, st.vy};
            while (b.t <= 1000)
                b.Schritt();
            const double ende = b.Abstand();
            TSimType s = erdlauf(60.0, 1000.0);
            Himmelskoerper k = koerper(st.x, 0, 0, st.vy);
            k.Maximum = 0;
            if (bis_ziel)
                FreiflugBisZieldistanz(k, s);
            else
                FreiflugSimulation(k, s);
            ASSERT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
            ASSERT_NEAR(std::hypot(k.Px, k.Py), ende, 1e-3) << bis_ziel << st.steigt;
            EXPECT_NEAR(st.steigt ? k.Maximum : k.Minimum, ende, 1e-3) << bis_ziel << st.steigt;
            // The end distance of the record and of the body too.
            EXPECT_NEAR(s.Currentdistance, ende, 1e-3) << bis_ziel << st.steigt;
            EXPECT_NEAR(k.Currentdistance, ende, 1e-3) << bis_ziel << st.steigt;
            EXPECT_NEAR(s.CurrentVelocity, b.Geschwindigkeit(), 1e-6) << bis_ziel << st.steigt;
            EXPECT_LE(k.Minimum, ende);
            EXPECT_GE(k.Maximum, ende);
        }
    }
}

TEST_F(Freiflug, StopBefehlIstKeinZiel) {
    // The stop flag set before the run: the run makes one step and reports the
    // stop (formerly the stop test counted it as "reached").
    SimulationAnhalten();
    TSimType s = erdlauf(1.0, 1e6);
    Himmelskoerper k = koerper(7e6, 0, 0, 7500);
    EXPECT_FALSE(FreiflugSimulation(k, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    k = koerper(7e6, 0, 0, 7500);
    s.Abbruchkriterium = DistanzErreicht;
    s.Maxentfernung = 1e9;
    EXPECT_FALSE(FreiflugBisZieldistanz(k, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_EQ(LetzterLauf().Schritte, 1);
}

TEST_F(Freiflug, RechenzeitGrenzeIstKeinZiel) {
    // A circle never passes the target distance; with a short computing-time
    // cap the run ends by it, reports that and returns false.
    SetzeFreiflugRechenzeit(1);
    TSimType s = erdlauf(1.0, 1e15);
    s.Abbruchkriterium = DistanzErreicht;
    s.Maxentfernung = 1e9;
    s.Wegepunkteintervall = 1000000000;  // path points (formerly the only clock check) almost never due
    Himmelskoerper k = koerper(7e6, 0, 0, std::sqrt(mu_erde / 7e6));
    EXPECT_FALSE(FreiflugBisZieldistanz(k, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Rechenzeit);
    EXPECT_FALSE(s.hohmanntyp2flag);
    EXPECT_TRUE(std::isfinite(s.Endbahn.Halbachse));
}

TEST_F(Freiflug, Distanzsuchen) {
    const double r = 7e6, v = std::sqrt(mu_erde / r);
    // Target below the start distance: one step.
    TSimType s = erdlauf(10.0, 1e5);
    s.zielentfernung = 6e6;
    Himmelskoerper k = koerper(r, 0, 0, v);
    EXPECT_EQ(ZeitBisAbstand(k, s), 10.0);

    // Already beyond x at the start: the copy is the start state with Zeit 0.
    TSimType s2 = erdlauf(10.0, 1e4);
    s2.zielentfernung = 1e9;
    Himmelskoerper k2 = koerper(r, 0, 0, v * 1.1), kopie;
    k2.Currentdistance = r;
    PropagiereBisDistanz(k2, s2, kopie, 6e6);
    EXPECT_TRUE(s2.Einflussphaereerreicht);
    EXPECT_EQ(kopie.Px, r);
    EXPECT_EQ(kopie.vy, v * 1.1);
    EXPECT_EQ(kopie.Zeit, 0.0);

    // No crossing: the copy stays empty.
    TSimType s3 = erdlauf(10.0, 1e4);
    s3.zielentfernung = 1e9;
    Himmelskoerper k3 = koerper(r, 0, 0, v), kopie3;
    k3.Currentdistance = r;
    PropagiereBisDistanz(k3, s3, kopie3, 2e7);
    EXPECT_FALSE(s3.Einflussphaereerreicht);
    EXPECT_EQ(kopie3.Px, 0.0);

    // Hohmann ellipse to 42164 km: the crossing of 20000 km inwards on the
    // way back is copied, the run ends after passing 30000 km and coming back.
    const double r2 = 42164e3, vp = std::sqrt(mu_erde * 2 * r2 / (r * (r + r2)));
    TSimType s4 = erdlauf(5.0, 1e6);
    s4.Maxentfernung = 3e7;
    Himmelskoerper k4 = koerper(r, 0, 0, vp), kopie4;
    // x below the start distance would copy at once; 2e7 is crossed inwards
    // only on the way back, after the run already ended at 3e7.
    PropagiereBisAbbruch(k4, s4, kopie4, 2e7);
    EXPECT_TRUE(s4.hohmanntyp2flag);
    EXPECT_LT(s4.Currentdistance, 3e7);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
}
