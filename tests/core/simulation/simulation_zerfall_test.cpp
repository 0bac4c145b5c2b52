// Braking, orbit-decay, Earth-Moon and near-Earth-object runs.

#include <cmath>

#include "core/simulation/simulation_test_hilfe.hpp"

namespace {

constexpr double kErdeGM = 3.9858940576e14;
constexpr double R_erde = 6378100.0;

// Density model worked from its formula: rho(h) = 6e-10 exp(-(h-175)/H),
// H = (900 + 2.5 (F-70) + 1.5 Ap) / (27 - 0.012 (h-200)), h in km.
double rho(double h, double F, double Ap) {
    const double H = (900 + 2.5 * (F - 70) + 1.5 * Ap) / (27 - 0.012 * (h - 200));
    return 6e-10 * std::exp(-(h - 175) / H);
}

}  // namespace

using Zerfall = SimTest;

TEST_F(Zerfall, DichtemodellVonHand) {
    // h = 300 km, F = 150, Ap = 15: H = 1122.5 / 25.8 = 43.508 km,
    // rho = 6e-10 * exp(-2.87305) = 6e-10 * 0.056526 = 3.3916e-11 kg/m^3
    // (worked by hand); factor -A rho / 4 / m with A = 10 m^2, m = 1000 kg:
    // -8.479e-14.
    EXPECT_NEAR(ZerfallFaktor(300, 150, 10, 1000, 15), -8.479e-14, 0.001e-14);
}

TEST_F(Zerfall, EinSchrittWieDasModell) {
    // One step of 10 s on a circular orbit at 300 km: gravity along -x,
    // drag v^2 * (-A rho / 4m) against the velocity (+y), velocity first,
    // then the position with the new velocity.
    const double r0 = R_erde + 300000, v0 = std::sqrt(kErdeGM / r0), h = 10;
    const double K = -10 * rho(300, 150, 15) / 4 / 1000;
    const double vx = -kErdeGM / (r0 * r0) * h;
    const double vy = v0 + v0 * v0 * K * h;
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = h;
    s.Mindist = r0 + 1;  // ends after the first step
    Himmelskoerper k = koerper(r0, 0, 0, v0);
    EXPECT_TRUE(BahnzerfallSimulation(k, s, 150, 10, 1000, 15));
    EXPECT_EQ(LetzterLauf().Schritte, 1);
    EXPECT_NEAR(k.vx, vx, 1e-9);
    EXPECT_NEAR(k.vy, vy, 1e-9);
    EXPECT_NEAR(k.Px, r0 + vx * h, 1e-6);
    EXPECT_NEAR(k.Py, vy * h, 1e-6);
}

TEST_F(Zerfall, LebensdauerWieDieBahnmittelung) {
    // Decay from 300 km to 250 km: for a near-circular orbit the semi-major
    // axis falls at da/dt = -2 a v K(a), K = A rho / (4 m), v = sqrt(mu/a);
    // the time is the integral of da / (2 a v K) over 250..300 km, here by
    // Simpson's rule over the model density.
    const double F = 150, Ap = 15, A = 10, m = 100;
    auto integrand = [&](double hkm) {
        const double a = R_erde + hkm * 1000;
        const double K = A * rho(hkm, F, Ap) / (4 * m);
        return 1000.0 / (2 * a * std::sqrt(kErdeGM / a) * K);  // s per km
    };
    const int n = 1000;
    double summe = integrand(250) + integrand(300);
    for (int i = 1; i < n; ++i) summe += (i % 2 ? 4 : 2) * integrand(250 + 50.0 * i / n);
    const double t_ref = summe * (50.0 / n) / 3;

    const double r0 = R_erde + 300000;
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = 1;
    s.Wegepunkteintervall = 1000;
    s.Mindist = R_erde + 250000;
    s.Maxzeit = 2147483647;
    Himmelskoerper k = koerper(r0, 0, 0, std::sqrt(kErdeGM / r0));
    BahnzerfallSimulation(k, s, F, A, m, Ap);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    ASSERT_GE(SondenBahnpunkte.size(), 40u);  // one point per km of descent
    EXPECT_NEAR(SondenBahnpunkte.back().Farbe, t_ref, t_ref * 0.05);
    // Perigee and apogee heights in km; the times rise.
    EXPECT_NEAR(SondenBahnpunkte.front().X, 299, 5);
    EXPECT_LT(SondenBahnpunkte.front().Farbe, SondenBahnpunkte.back().Farbe);
    EXPECT_LT(Zerfallsliste.back().Y, 260);
}

TEST_F(Zerfall, OhneAtmosphaereEndetAmZeitlimit) {
    // Above 1120 km there is no drag: the orbit never sinks; Maxzeit bounds the run.
    const double r0 = R_erde + 1500000;
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = 10;
    s.Mindist = R_erde + 100000;
    s.Maxzeit = 5000;
    Himmelskoerper k = koerper(r0, 0, 0, std::sqrt(kErdeGM / r0));
    EXPECT_TRUE(BahnzerfallSimulation(k, s, 150, 10, 100, 15));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(LetzterLauf().Schritte, 501);
    for (const auto& p : SondenBahnpunkte) EXPECT_GT(p.X, 1000.0);  // perigee stays high

    // Without a time limit the run does not wait for the step cap: two
    // periods of the start orbit without drag (T = 2 pi sqrt(r^3/mu) =
    // 6958 s by hand, so 1393 steps of 10 s) show that it never sinks.
    TSimType s2;
    SimTypeVorbelegen(s2);
    s2.Step = 10;
    s2.Mindist = R_erde + 100000;
    Himmelskoerper k2 = koerper(r0, 0, 0, std::sqrt(kErdeGM / r0));
    EXPECT_TRUE(BahnzerfallSimulation(k2, s2, 150, 10, 100, 15));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_NEAR(LetzterLauf().Schritte, 2 * 6958 / 10, 3);
    EXPECT_EQ(LetzterLauf().Meldung,
              "Die Bahn verläuft ganz oberhalb der Atmosphäre und sinkt nicht. Die Endhöhe wird nie erreicht.");
}

TEST_F(Zerfall, Bremsmanoever) {
    // Arrival on a hyperbola at its periapsis (7000 km, 12 km/s around the Earth).
    const double rp = 7e6, vp = 12000, h = 1;
    auto lauf = [&](TBremsschub& b, double maxzeit, bool& ergebnis) {
        TSimType s;
        SimTypeVorbelegen(s);
        s.Masse = 5.9722e24;
        s.Radius = R_erde;
        s.Step = h;
        s.Maxzeit = maxzeit;
        s.Maxentfernung = 1e8;
        s.Wegepunkteintervall = 10;
        Himmelskoerper k = koerper(rp, 0, 0, vp);
        ergebnis = PlanetenumlaufSimulation(k, s, b);
        return std::make_pair(k, s);
    };
    bool ok = false;
    // Start mass = dry mass: no burn; it coasts out beyond Maxentfernung.
    TBremsschub ohne{10000, 3000, 3, 0, 1000, 1000};
    auto [k1, s1] = lauf(ohne, 1e6, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ohne.Masse, 1000.0);
    EXPECT_LT(s1.Endbahn.apo, 0.0);
    EXPECT_GT(s1.Currentdistance, 1e8);

    // One step of propellant above the dry mass: exactly one step of thrust,
    // a = F / (dm/2 + m_after) = 10000 / 1001.5 m/s^2 against the velocity.
    TBremsschub ein{10000, 3000, 3, 0, 1000, 1003};
    TBremsschub kein{10000, 3000, 3, 0, 1000, 1000};
    auto [k2, s2] = lauf(ein, 2 * h, ok);
    auto [k3, s3] = lauf(kein, 2 * h, ok);
    EXPECT_EQ(ein.Masse, 1000.0);
    EXPECT_NEAR(Laenge2D(k3.vx - k2.vx, k3.vy - k2.vy), 10000 / 1001.5 * h, 1e-3);

    // Strong braking: captured below Maxentfernung.
    TBremsschub stark{400000, 3000, 40, 0, 1000, 30000};
    auto [k4, s4] = lauf(stark, 1e6, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    EXPECT_GT(s4.Endbahn.apo, 0.0);
    EXPECT_LT(s4.Endbahn.apo, 1e8);
    EXPECT_EQ(SondenBahnpunkte.size(), static_cast<std::size_t>(s4.Abbruchzeit / h) / 10);
    EXPECT_EQ(SondenBahnpunkte[0].Farbe, 0xFF00FF);
}

TEST_F(Zerfall, ErdeMond) {
    TSimType s;
    SimTypeVorbelegen(s);
    s.Masse = 5.9722e24;
    s.Radius = R_erde;
    s.Step = 60;
    s.Maxzeit = 86400;
    s.Maxentfernung = 0;
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 1;
    Himmelskoerper sonde = koerper(7e6, 0, 0, 10800);
    sonde.Currentdistance = 0;
    Himmelskoerper mond = koerper(-3.844e8, 0, 0, -1022);
    mond.Masse = 7.342e22;
    mond.Radius = 1737400;
    EXPECT_TRUE(ErdeMondSimulation(sonde, mond, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    // Maxentfernung: the greatest probe-Moon distance of the earlier steps.
    EXPECT_GT(s.Maxentfernung, 3.8e8);
    EXPECT_LE(s.Maxentfernung, sonde.Maximum);
    EXPECT_EQ(SondenBahnpunkte.size(), PlanetenBahnpunkte.size());
    EXPECT_EQ(SondenBahnpunkte.size(), static_cast<std::size_t>(LetzterLauf().Schritte));
    // First point: c = 1, hours 0: $FF0000 - $10000 + 1.
    EXPECT_EQ(SondenBahnpunkte[0].Farbe, 0xFE0001);
    EXPECT_EQ(PlanetenBahnpunkte[0].Farbe, 0xFF0000);
    EXPECT_TRUE(SondenWegpunkte.empty());  // never within 35,000 km of the Moon
    EXPECT_LT(s.Mindist, 3.9e8);  // least probe-Moon distance, m
    EXPECT_GT(s.Mindist, 1.8e6);
    EXPECT_LT(s.MindistV, 1e30);

    // Within 35,000 km of the Moon waypoints are taken when the time has passed
    // the next waypoint time (0 at the start, then the time of the last point
    // + 100 s): with steps of 60 s at 60, 180, 300, 420, 540 and 660 s (the
    // run ends after the step to 660 s > Maxzeit 600 s).
    TSimType w;
    SimTypeVorbelegen(w);
    w.Masse = 5.9722e24;
    w.Radius = R_erde;
    w.Step = 60;
    w.Maxzeit = 600;
    w.Wegepunkte = true;
    w.Wegepunkteintervall = 1000;  // no path points in 11 steps
    Himmelskoerper mond2 = koerper(-3.844e8, 0, 0, -1022);
    mond2.Masse = 7.342e22;
    mond2.Radius = 1737400;
    Himmelskoerper nah = koerper(-3.844e8 + 2e7, 0, 0, -1022);
    ErdeMondSimulation(nah, mond2, w);
    EXPECT_EQ(LetzterLauf().Schritte, 11);
    ASSERT_EQ(SondenWegpunkte.size(), 6u);
    ASSERT_EQ(PlanetenWegpunkte.size(), 6u);
    EXPECT_EQ(SondenWegpunkte[0].Farbe, 0xFE0001);  // step 1: c = 1, hour 0
    EXPECT_EQ(SondenWegpunkte[1].Farbe, 0xFC0003);  // step 3: c = 3
    EXPECT_EQ(PlanetenWegpunkte[5].Farbe, 0xFF0000);
    EXPECT_TRUE(SondenBahnpunkte.empty());
}

TEST_F(Zerfall, NEOLaeufe) {
    // Step 1000 s: a point every 87 steps (87,000 s, the first sum above a
    // day); 871 steps to pass 870,000 s give 10 points.
    const double gm = 1.32742111936e20;
    Himmelskoerper erde = koerper(1.4959787e11, 0, 0, std::sqrt(gm / 1.4959787e11));
    Himmelskoerper neo = koerper(1.3e11, 0, 0, std::sqrt(gm / 1.3e11));
    TSimType s;
    SimTypeVorbelegen(s);
    s.Maxzeit = 870000;
    s.Wegepunkte = true;
    NEOAnnaeherungSimulation(erde, neo, s);
    ASSERT_EQ(NEODistanzVerlauf.size(), 10u);
    EXPECT_DOUBLE_EQ(NEODistanzVerlauf[0].X, 87000.0 / 365 / 86400);
    EXPECT_EQ(s.Currentdistance, erde.Currentdistance);

    // Body 2 beyond 1 AU: one step. Body 2 on a circle at 0.87 AU: it never
    // passes 1 AU; two of its periods bound the search.
    Himmelskoerper weit = koerper(1.6e11, 0, 0, std::sqrt(gm / 1.6e11));
    ZweiKoerperBisEineAE(erde, weit, s);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    EXPECT_EQ(LetzterLauf().Schritte, 1);
    s.Step = 86400;
    ZweiKoerperBisEineAE(erde, neo, s);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(LetzterLauf().Meldung, "Der zweite Körper erreicht nicht 1 AE Sonnenabstand.");
}
