#include "common/sonderwerte.hpp"
#include "core/umlaufbahnen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr double kG = 6.67408e-11;
constexpr double kGradInRad = M_PI / 180.0;

// Earth as the planet table gives it, through TPlanet.
constexpr double kErdmasse = 5.9722e24;
constexpr double kMuTab = kG * kErdmasse;
// Earth of the Terde class.
constexpr double kMuTerde = kG * 5.976e24;
constexpr double kR = 6378100.0;
constexpr double kLeo = kR + 200e3;
constexpr double kGeo = kR + 35786e3;

// Analytic flight time from periapsis to distance r on a hyperbola of
// periapsis rp and eccentricity e: r = a(1 - e cosh F), t = sqrt(-a^3/mu)(e sinh F - F).
double hyperbel_zeit(double rp, double e, double r, double mu) {
    const double a = rp / (1.0 - e);
    const double F = std::acosh((1.0 - r / a) / e);
    return std::sqrt(-a * a * a / mu) * (e * std::sinh(F) - F);
}

TEST(Tsonne, ConstructorsAndDistanceConvention) {
    TPlanet erde(6378.1, kErdmasse);
    EXPECT_TRUE(erde.Withradius);
    EXPECT_EQ(erde.Radius(), kR);
    erde.Setapoperi(200, 200);
    EXPECT_DOUBLE_EQ(erde.Peri(), 6578.1);  // heights in, centre distances out
    EXPECT_DOUBLE_EQ(erde.Perigaeum(), 6578.1);
    EXPECT_EQ(erde.PeriMeter(), kLeo);
    EXPECT_EQ(erde.Bahn.Peri, kLeo);
    EXPECT_EQ(erde.Bahn.apo, kLeo);
    EXPECT_EQ(erde.Exzent(), 0.0);
    // v = sqrt(G M / r) and T = 2 pi r / v, worked by hand: 7784.18 m/s, 5309.67 s.
    EXPECT_NEAR(erde.Kreisbahngeschwindigkeit(200), 7784.176, 0.001);
    EXPECT_NEAR(erde.Umlaufszeit(), 5309.672, 0.001);

    Terde ohne(false);
    ohne.Setperigaeum(6578.1);
    EXPECT_EQ(ohne.Radius(), 0.0);
    EXPECT_NEAR(ohne.PeriMeter(), kLeo, 1e-6);
    EXPECT_EQ(ohne.Masse(), 5.976e24);

    Terde mit(true);
    EXPECT_EQ(mit.Radius(), kR);
    Tsonne sonne(false);
    EXPECT_EQ(sonne.Masse(), 1.9891e30);
    EXPECT_EQ(sonne.Radius(), 0.0);
    EXPECT_FALSE(sonne.Withradius);
    EXPECT_TRUE(Tsonne(true).Withradius);  // the flag is taken as given
}

TEST(Tsonne, OrbitRecordFollowsTheApsides) {
    Terde e(false);
    e.Setapoperi(7000, 21000);
    EXPECT_EQ(e.Bahn.Halbachse, 14000e3);
    EXPECT_DOUBLE_EQ(e.Bahn.Exzentrizitaet, 0.5);
    EXPECT_DOUBLE_EQ(e.Bahn.KleineHalbachse, 0.75 * 14000e3);
    EXPECT_DOUBLE_EQ(e.KleineHalbachseMeter(), 0.75 * 14000e3);
    EXPECT_DOUBLE_EQ(e.Halbachse(), 14000.0);
    // e = 1: the record holds 0, the property NaN.
    e.Setapoperi(0, 10000);
    EXPECT_EQ(e.Bahn.KleineHalbachse, 0.0);
    EXPECT_TRUE(std::isnan(e.KleineHalbachseMeter()));
    // Semi-major axis and eccentricity (no radius, record untouched).
    TPlanet p(6378.1, kErdmasse);
    p.Setexzentrizitaet(10000, 0.2);
    EXPECT_DOUBLE_EQ(p.PeriMeter(), 8000e3);
    EXPECT_DOUBLE_EQ(p.ApoMeter(), 12000e3);
    EXPECT_DOUBLE_EQ(p.HalbachseMeter(), 10000e3);
    EXPECT_EQ(p.Bahn.Peri, 0.0);
}

TEST(Tsonne, CircularEscapeAndVisVivaSpeeds) {
    // Worked by hand from v = sqrt(G M / r) with the class constants.
    EXPECT_NEAR(Tsonne::KreisbahnGeschw(1.9891e30, 1.4959287e11), 29789.867, 0.001);
    EXPECT_NEAR(Tsonne::KreisbahnGeschw(5.976e24, kLeo), 7786.652, 0.001);
    EXPECT_TRUE(std::isnan(Tsonne::KreisbahnGeschw(-1.0, kLeo)));

    Terde erde(true);
    erde.Setapoperi(200, 200);
    EXPECT_NEAR(erde.Kreisbahngeschwindigkeit(200), 7786.652, 0.001);
    EXPECT_NEAR(erde.Fluchtgeschwindigkeit(), 11011.989, 0.001);
    EXPECT_NEAR(erde.C3Geschwindigkeit(3000), std::hypot(11011.989, 3000.0), 0.001);
    EXPECT_EQ(erde.Maximalgeschwindigkeit(3000), erde.C3Geschwindigkeit(3000));
    EXPECT_NEAR(erde.c3(), -kMuTerde / kLeo, 1e-3);

    // Transfer-orbit speeds by vis-viva sqrt(mu (2/r - 1/a)).
    erde.Setapoperi(200, 35786);
    const double a = (kLeo + kGeo) / 2;
    EXPECT_NEAR(erde.Perigeschwindigkeit(), std::sqrt(kMuTerde * (2 / kLeo - 1 / a)), 1e-6);
    EXPECT_NEAR(erde.Apogeschwindigkeit(), std::sqrt(kMuTerde * (2 / kGeo - 1 / a)), 1e-6);
    EXPECT_NEAR(erde.Kreisbahndifferenz(200),
                std::sqrt(kMuTerde * (2 / kLeo - 1 / a)) - std::sqrt(kMuTerde / kLeo), 1e-6);
    // Explicit apsides as centre distances in km, no radius added.
    EXPECT_NEAR(erde.Ellipsengeschwindigkeit(kLeo / 1000, kGeo / 1000, kGeo / 1000),
                std::sqrt(kMuTerde * (2 / kGeo - 1 / a)), 1e-6);
    EXPECT_NEAR(Tsonne::Ellipsengeschwindigkeit(5.976e24, kLeo, kGeo, kLeo),
                std::sqrt(kMuTerde * (2 / kLeo - 1 / a)), 1e-6);
    // Beyond the apoapsis of the orbit there is no speed.
    EXPECT_TRUE(std::isnan(Tsonne::Ellipsengeschwindigkeit(5.976e24, kLeo, kGeo, 3 * kGeo)));

    // C3 helpers: v^2 - 2 mu/r and back.
    EXPECT_NEAR(Tsonne::Getc3(5.976e24, kLeo, 11500), 11500.0 * 11500 - 2 * kMuTerde / kLeo, 1e-3);
    EXPECT_NEAR(Tsonne::GetGeschwindigkeitFromc3(5.976e24, kLeo, Tsonne::Getc3(5.976e24, kLeo, 11500)), 11500,
                1e-9);
    EXPECT_NEAR(erde.Getvfromc3(200, 10), std::sqrt(10e6 + 2 * kMuTerde / kLeo), 1e-6);
}

TEST(Tsonne, PeriodsAndPeriodScaling) {
    Terde erde(true);
    erde.Setapoperi(200, 35786);
    const double a = (kLeo + kGeo) / 2;
    const double T = 2 * M_PI * std::sqrt(a * a * a / kMuTerde);
    EXPECT_NEAR(erde.Umlaufszeit(), T, 1e-6);
    EXPECT_NEAR(erde.Transferbahnzeit(), T / 2, 1e-6);
    Terde ohne(false);
    ohne.Setapoperi(kLeo / 1000, kGeo / 1000);
    EXPECT_NEAR(ohne.Umlaufszeit(), T, 1e-6);

    // Orbit of one sidereal day: a = (mu T^2 / 4 pi^2)^(1/3), as a height.
    erde.Setapoperi(200, 200);
    const double a_geo = std::cbrt(kMuTerde * 86164.1 * 86164.1 / (4 * M_PI * M_PI));
    EXPECT_NEAR(erde.Berechneter_Abstand(86164.1), (a_geo - kR) / 1000, 1e-6);
    EXPECT_NEAR(ohne.Berechneter_Abstand(ohne.Umlaufszeit()), ohne.Halbachse(), 1e-6);

    // Apoapsis not positive: no period.
    ohne.Setapoperi(7000, -35000);
    EXPECT_TRUE(std::isnan(ohne.Umlaufszeit()));
    ohne.Setapoperi(7000, 0);
    EXPECT_TRUE(std::isnan(ohne.Umlaufszeit()));
}

TEST(Tsonne, ApsisFromSpeed) {
    TPlanet erde(6378.1, kErdmasse);
    erde.Setapoperi(200, 200);
    const double a = (kLeo + kGeo) / 2;
    const double vp = std::sqrt(kMuTab * (2 / kLeo - 1 / a));
    EXPECT_NEAR(erde.Berechnetes_Apogaeum(vp), 35786.0, 1e-6);
    EXPECT_NEAR(erde.Berechnete_Halbachse(vp, kLeo), a, 1e-3);
    // Above escape speed the result is not positive.
    EXPECT_LE(erde.Berechnetes_Apogaeum(1.5 * std::sqrt(2 * kMuTab / kLeo)), 0.0);
    erde.Setapoperi(500, 35786);
    const double a2 = (kR + 500e3 + kGeo) / 2;
    const double va = std::sqrt(kMuTab * (2 / kGeo - 1 / a2));
    EXPECT_NEAR(erde.Berechnetes_Perigaeum(va), 500.0, 1e-6);
}

TEST(Tsonne, PlaneChangeFormulas) {
    Tsonne s(false);
    EXPECT_NEAR(s.Inklinationsaenderung(7000, 60), 7000, 1e-9);   // 2 v sin 30 deg
    EXPECT_NEAR(s.Inklinationsaenderung(7000, -60), 7000, 1e-9);
    EXPECT_NEAR(s.Inklinationssumme(3, 4, 90), 5, 1e-12);          // right-angled triangle
    EXPECT_EQ(s.Inklinationssumme(7000, 7000, 0), 0.0);
    // Nearly equal speeds without a turn: the radicand can round below zero,
    // which must not give NaN.
    for (int k = 1; k <= 50; ++k) {
        const double v = 7784.176 + k * 0.37;
        const double w = std::nextafter(v, 1e9);
        const double x = s.Inklinationssumme(v, w, 0);
        ASSERT_FALSE(std::isnan(x)) << v;
        ASSERT_LT(x, 1e-3);
    }
    EXPECT_TRUE(std::isnan(s.Inklinationssumme(kNaN, 1, 0)));
    EXPECT_NEAR(s.Inklinationsdifferenz(3, 4, 90), 4, 1e-12);
}

TEST(Tsonne, FlightTimesOnEllipses) {
    Terde e(false);
    e.Setapoperi(7000, 14000);
    const double a = 10500e3, ecc = 1.0 / 3.0;
    const double n = std::sqrt(a * a * a / kMuTerde);
    // At r = a the eccentric anomaly is 90 deg: t = (pi/2 - e) sqrt(a^3/mu).
    EXPECT_NEAR(e.Segmentzeit(10500), (M_PI / 2 - ecc) * n, 1e-6);
    EXPECT_NEAR(e.Segmentzeit(14000), M_PI * n, 1e-6);
    EXPECT_NEAR(e.Segmentzeit(7000), 0.0, 1e-9);
    EXPECT_NEAR(e.Winkelstart(14000), 180.0, 1e-9);
    EXPECT_NEAR(e.Winkelstart(10500), (M_PI / 2 - ecc) * 180 / M_PI, 1e-9);
    // Outside the orbit the segment falls back to a quarter turn of E.
    EXPECT_NEAR(e.Segment(20000), (M_PI / 2 - ecc) / M_PI, 1e-12);
}

TEST(Tsonne, TrueAnomalyFromDistance) {
    const double a = 1e7, e = 0.5;  // periapsis 5e6, apoapsis 1.5e7, p = 7.5e6
    EXPECT_EQ(Tsonne::TrueAnomalyFromAbstand(5e6, a, e), 0.0);
    EXPECT_EQ(Tsonne::TrueAnomalyFromAbstand(1.5e7, a, e), M_PI);
    EXPECT_NEAR(Tsonne::TrueAnomalyFromAbstand(7.5e6, a, e), M_PI / 2, 1e-15);
    EXPECT_NEAR(Tsonne::TrueAnomalyFromAbstand(6e6, a, e), M_PI / 3, 1e-15);
    // Periapsis of a hyperbola (a < 0).
    EXPECT_EQ(Tsonne::TrueAnomalyFromAbstand(7e6, -14e6, 1.5), 0.0);
    // Outside the orbit the value stays defined.
    EXPECT_TRUE(std::isfinite(Tsonne::TrueAnomalyFromAbstand(4e6, a, e)));

    // Apsides computed as a(1 -+ e) often put the cosine argument a few
    // ulps past +-1; they still give 0 and pi, not the quarter turn of the
    // fractional part. (Just inside +-1 the arccosine itself turns a few
    // ulps into some 1e-8 rad.)
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> log_a(std::log(1e3), std::log(1e13));
    std::uniform_real_distribution<double> ecc(0.001, 0.999);
    for (int k = 0; k < 2000; ++k) {
        const double ak = std::exp(log_a(gen));
        const double ek = ecc(gen);
        ASSERT_NEAR(Tsonne::TrueAnomalyFromAbstand(ak * (1 - ek), ak, ek), 0.0, 1e-6) << ak << " " << ek;
        ASSERT_NEAR(Tsonne::TrueAnomalyFromAbstand(ak * (1 + ek), ak, ek), M_PI, 1e-6) << ak << " " << ek;
        // The periapsis of a hyperbola with the same numbers.
        const double ah = -ak, eh = 1 + ek * 10;
        ASSERT_NEAR(Tsonne::TrueAnomalyFromAbstand(ah * (1 - eh), ah, eh), 0.0, 1e-6) << ah << " " << eh;
    }
}

TEST(FlugzeitHyperbel, MatchesTheAnalyticTime) {
    TOrbitalelements bahn;
    // Periapsis 7000 km, e = 1.5: a = -14000 km, apoapsis a(1+e) = -35000 km.
    const double t = Tsonne::FlugzeitHyperbel(7e6, -35e6, 50e6, 5.976e24, bahn);
    EXPECT_NEAR(t, hyperbel_zeit(7e6, 1.5, 50e6, kMuTerde), 1.0);
    EXPECT_EQ(bahn.Halbachse, -14e6);
    EXPECT_DOUBLE_EQ(bahn.Exzentrizitaet, 1.5);
    EXPECT_DOUBLE_EQ(bahn.KleineHalbachse, 7e6 * 2.5);
    EXPECT_EQ(bahn.Peri, 7e6);
    EXPECT_EQ(bahn.apo, -35e6);
    EXPECT_NEAR(bahn.TrueAnomalyPi, std::acos((17.5e6 - 50e6) / (1.5 * 50e6)), 1e-12);

    // Through the object: Segmentzeit and Winkelstart on an open orbit.
    Terde erde(false);
    erde.Setapoperi(7000, -35000);
    EXPECT_NEAR(erde.Segmentzeit(50000), t, 1e-9);
    erde.Winkelstart(50000);
    EXPECT_NEAR(erde.Winkelstart(50000), bahn.MeananomalyPi * 180 / M_PI, 1e-9);

    // On a body with its radius, Segmentzeit takes a height while the
    // hyperbolic Winkelstart takes the distance from the centre.
    const double M_50000 = bahn.MeananomalyPi;
    TPlanet planet(6378.1, 5.976e24);
    planet.Setapoperi(7000 - 6378.1, -35000 - 6378.1);
    ASSERT_NEAR(planet.ApoMeter(), -35e6, 1e-6);
    EXPECT_NEAR(planet.Segmentzeit(50000 - 6378.1), t, 1e-6);
    EXPECT_NEAR(planet.Winkelstart(50000), M_50000 * 180 / M_PI, 1e-9);
}

// The true-anomaly search as it was first written: walk on while the
// distance |p / (1 + e cos nu)| is below the target, with no rule for the
// asymptote. Capped here only to notice when it would cycle; false then.
bool flugzeit_ohne_asymptotenregel(double rp, double ra, double r, double m, double& t) {
    const double a = (rp + ra) / 2, e = 1 - rp / a, p = (1 - e * e) * a;
    double s = 0.6283185307179586, nu = -s;
    for (int n = 0; n < 5000; ++n) {
        nu += s;
        const double rr = std::fabs(p / (1 + e * std::cos(nu)));
        if (rr <= r && std::fabs(rr - r) >= 1000) continue;
        nu -= s;
        s /= 10;
        if (s < 1e-8) {
            const double cn = std::cos(nu);
            const double F = std::acosh(std::fabs((cn + e) / (1 + e * cn)));
            t = std::sqrt(std::pow(-a, 3.0) / (kG * m)) * (e * std::sinh(F) - F);
            return true;
        }
    }
    return false;
}

TEST(FlugzeitHyperbel, UnchangedWhereTheSearchEndedBefore) {
    std::mt19937_64 gen(4711);
    std::uniform_real_distribution<double> log_e(std::log(1.001), std::log(100.0));
    std::uniform_real_distribution<double> log_rp(std::log(1e7), std::log(1e12));
    // From 1.001 periapses on: at and just above the periapsis the walk
    // used to step back to -pi/5 (see AtAndInsideThePeriapsis).
    std::uniform_real_distribution<double> log_weit(std::log(1.001), std::log(1e4));
    TOrbitalelements bahn;
    int geendet = 0;
    for (int i = 0; i < 3000; ++i) {
        const double e = std::exp(log_e(gen)), rp = std::exp(log_rp(gen));
        const double ra = rp / (1 - e) * (1 + e);
        const double r = rp * std::exp(log_weit(gen));
        double alt;
        if (!flugzeit_ohne_asymptotenregel(rp, ra, r, 5.976e24, alt)) continue;
        ++geendet;
        ASSERT_EQ(Tsonne::FlugzeitHyperbel(rp, ra, r, 5.976e24, bahn), alt) << e << " " << rp << " " << r;
    }
    EXPECT_GT(geendet, 500);
}

TEST(FlugzeitHyperbel, AtAndInsideThePeriapsis) {
    // Periapsis 7000 km, e = 1.5. At the periapsis, within the search's
    // 1000 m of it and inside it, the point is the periapsis: time 0.
    TOrbitalelements bahn;
    for (const double r : {7e6, 7e6 + 500, 7e6 - 500, 3.5e6}) {
        bahn.MeananomalyPi = 99;
        EXPECT_EQ(Tsonne::FlugzeitHyperbel(7e6, -35e6, r, 5.976e24, bahn), 0.0) << r;
        EXPECT_EQ(bahn.MeananomalyPi, 0.0) << r;
    }
    // A little farther out the time grows from 0. The walk ends where the
    // distance comes within 1000 m of the target, so the time is the
    // analytic one to 4000 m above the periapsis (25.6 s; 28.6 s to 5000 m).
    const double t = Tsonne::FlugzeitHyperbel(7e6, -35e6, 7e6 + 5000, 5.976e24, bahn);
    EXPECT_NEAR(t, hyperbel_zeit(7e6, 1.5, 7e6 + 4000, kMuTerde), 1e-3);
    // Through the object: the flight time to the periapsis height is 0.
    TPlanet planet(6378.1, 5.976e24);
    planet.Setapoperi(621.9, -41378.1);
    EXPECT_EQ(planet.Segmentzeit(621.9), 0.0);
    // A NaN distance gives no time.
    EXPECT_TRUE(std::isnan(Tsonne::FlugzeitHyperbel(7e6, -35e6, kNaN, 5.976e24, bahn)));
    EXPECT_TRUE(std::isnan(bahn.MeananomalyPi));
}

TEST(FlugzeitHyperbel, SearchPastTheAsymptoteEnds) {
    TOrbitalelements bahn;
    // e = 10: the asymptote lies at 95.7 deg, the first search steps at
    // 0, 36, 72, 108 deg. Without the asymptote rule the walk went on for
    // ever beyond it; now it returns the analytic time.
    const double rp = 7e6, e = 10.0;
    const double a = rp / (1 - e);
    const double t = Tsonne::FlugzeitHyperbel(rp, a * (1 + e), 100 * rp, 5.976e24, bahn);
    EXPECT_NEAR(t, hyperbel_zeit(rp, e, 100 * rp, kMuTerde), 1e-3 * t);
}

TEST(FlugzeitHyperbel, RandomHyperbolasReturnWithinABound) {
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> log_e(std::log(1.001), std::log(100.0));
    std::uniform_real_distribution<double> log_rp(std::log(1e7), std::log(1e12));
    std::uniform_real_distribution<double> log_faktor(std::log(1.1), std::log(1e3));
    std::uniform_real_distribution<double> log_weit(std::log(0.5), std::log(1e9));
    std::uniform_real_distribution<double> log_m(std::log(1e20), std::log(2e30));
    TOrbitalelements bahn;
    for (int i = 0; i < 3000; ++i) {
        const double e = std::exp(log_e(gen));
        const double rp = std::exp(log_rp(gen));
        const double m = std::exp(log_m(gen));
        const double a = rp / (1 - e);
        // Reachable distances: the time agrees with the analytic one to the
        // search's resolution (1000 m or 1e-8 rad of true anomaly).
        const double r = rp * std::exp(log_faktor(gen));
        const double t = Tsonne::FlugzeitHyperbel(rp, a * (1 + e), r, m, bahn);
        const double soll = hyperbel_zeit(rp, e, r, kG * m);
        ASSERT_NEAR(t, soll, 2e-3 * soll) << "e=" << e << " rp=" << rp << " r=" << r;
        // Any distance, also far beyond or inside the periapsis: the search
        // ends and the time is a number (0 at and below the periapsis).
        const double weit = rp * std::exp(log_weit(gen));
        const double tw = Tsonne::FlugzeitHyperbel(rp, a * (1 + e), weit, m, bahn);
        ASSERT_FALSE(std::isnan(tw)) << "e=" << e << " rp=" << rp << " r=" << weit;
        ASSERT_GE(tw, 0.0);
    }
    // An infinite distance ends at the asymptote.
    EXPECT_FALSE(std::isnan(Tsonne::FlugzeitHyperbel(7e6, -35e6, kInf, 5.976e24, bahn)));
    // An ellipse that never reaches the distance gives NaN instead of hanging.
    EXPECT_TRUE(std::isnan(Tsonne::FlugzeitHyperbel(7e6, 14e6, 50e6, 5.976e24, bahn)));
}

TEST(Hohmanntransfer, LeoToGeo) {
    // Classical two-burn transfer worked by hand with the table Earth
    // (5.9722e24 kg): dv1 = v_p(transfer) - v_c(LEO) = 2454.6 m/s,
    // dv2 = v_c(GEO) - v_a(transfer) = 1477.3 m/s.
    TPlanet erde(6378.1, kErdmasse);
    InputRec ein{200, 200, 0, 35786, 35786, 0, false};
    OutputRec aus;
    const double dv = erde.Hohmanntransfer(ein, aus);
    EXPECT_NEAR(aus.vdiff1, 2454.6, 0.05);
    EXPECT_NEAR(aus.vdiff2, 1477.3, 0.05);
    EXPECT_EQ(aus.vinkl, 0.0);
    EXPECT_NEAR(dv, aus.vdiff1 + aus.vdiff2, 1e-9);
    EXPECT_TRUE(aus.zuerstApoaendern);
    EXPECT_NEAR(aus.vrealp1, std::sqrt(kMuTab / kLeo), 1e-6);
    EXPECT_NEAR(aus.vkreisa2, std::sqrt(kMuTab / kGeo), 1e-6);
    const double a = (kLeo + kGeo) / 2;
    EXPECT_NEAR(aus.zeitt, 2 * M_PI * std::sqrt(a * a * a / kMuTab), 1e-6);
    EXPECT_NEAR(aus.Zeit1, 2 * M_PI * std::sqrt(kLeo * kLeo * kLeo / kMuTab), 1e-6);
    EXPECT_EQ(aus.Inklz, 0.0);
    // The body is left on the transfer orbit.
    EXPECT_NEAR(erde.ApoMeter(), kGeo, 1e-6);

    // With the class Earth (5.976e24 kg): 2455.3 + 1477.7 m/s by hand.
    Terde terde(true);
    EXPECT_NEAR(Tsonne::Hohmanntransfer(ein, aus, terde), 2455.34 + 1477.73, 0.05);

    // Down again, same total. From a circular orbit both orders are the
    // same two burns (GEO, then LEO): a tie, reported as the apoapsis first.
    InputRec runter{35786, 35786, 0, 200, 200, 0, false};
    EXPECT_NEAR(erde.Hohmanntransfer(runter, aus), dv, 1e-6);
    EXPECT_TRUE(aus.zuerstApoaendern);
}

// Speeds of the LEO -> GEO transfer by vis-viva, independent of the class.
struct LeoGeo {
    double v1 = std::sqrt(kMuTab / kLeo);
    double a = (kLeo + kGeo) / 2;
    double vtp = std::sqrt(kMuTab * (2 / kLeo - 1 / a));
    double vta = std::sqrt(kMuTab * (2 / kGeo - 1 / a));
    double v2 = std::sqrt(kMuTab / kGeo);
    // Both burns by the law of cosines, the plane turned by f*delta at the first.
    double kosten(double f, double delta) const {
        const double d1 = f * delta * kGradInRad, d2 = (1 - f) * delta * kGradInRad;
        return std::sqrt(v1 * v1 + vtp * vtp - 2 * v1 * vtp * std::cos(d1)) +
               std::sqrt(vta * vta + v2 * v2 - 2 * vta * v2 * std::cos(d2));
    }
};

TEST(Hohmanntransfer, PlaneChangeAtTheSlowerBurn) {
    const LeoGeo s;
    TPlanet erde(6378.1, kErdmasse);
    InputRec ein{200, 200, 28.5, 35786, 35786, 0, false};
    OutputRec aus;
    const double dv = erde.Hohmanntransfer(ein, aus);
    // The pure plane change at the slower of the two burn points (apoapsis).
    EXPECT_NEAR(aus.vinkl, 2 * s.vta * std::sin(14.25 * kGradInRad), 1e-6);
    EXPECT_NEAR(dv, (s.vtp - s.v1) + (s.v2 - s.vta) + aus.vinkl, 1e-6);
    EXPECT_EQ(aus.Inklz, 28.5);
}

TEST(Hohmanntransfer, SplitPlaneChangeIsTheBestSplitAndPaidAtBothBurns) {
    const LeoGeo s;
    // Reference: the best split by a fine scan of the law-of-cosines costs.
    double best = 1e300;
    for (int k = 0; k <= 100000; ++k) best = std::min(best, s.kosten(k / 100000.0, 28.5));

    TPlanet erde(6378.1, kErdmasse);
    InputRec ein{200, 200, 28.5, 35786, 35786, 0, true};
    OutputRec aus;
    const double dv = erde.Hohmanntransfer(ein, aus);
    EXPECT_GE(dv, best - 1e-6);
    EXPECT_NEAR(dv, best, 1e-3);
    EXPECT_TRUE(aus.zuerstApoaendern);
    // The reported inclination after the first burn reproduces the total
    // when both burns pay for their share of the turn.
    ASSERT_LT(aus.Inklz, 28.5);
    ASSERT_GT(aus.Inklz, 20.0);  // most of the turn is done at the slow apoapsis
    EXPECT_NEAR(dv, s.kosten((28.5 - aus.Inklz) / 28.5, 28.5), 1e-6);
    EXPECT_NEAR(aus.vinkl, dv - aus.vdiff1 - aus.vdiff2, 1e-9);
    // Cheaper than turning the plane alone at the apoapsis.
    OutputRec ohne;
    ein.UseOpt = false;
    EXPECT_LT(dv, erde.Hohmanntransfer(ein, ohne));

    // Without a plane change the split changes nothing, not even in the
    // last bit, in either burn order (1000 x 5000 -> 300 x 600 km changes
    // the periapsis first, see BurnsCompareSpeedsAtTheirOwnPoint).
    for (const bool hoch : {true, false}) {
        InputRec eben = hoch ? InputRec{200, 200, 10, 35786, 35786, 10, true}
                             : InputRec{1000, 5000, 10, 300, 600, 10, true};
        OutputRec a1, a2;
        const double mit = erde.Hohmanntransfer(eben, a1);
        eben.UseOpt = false;
        EXPECT_EQ(mit, erde.Hohmanntransfer(eben, a2));
        EXPECT_EQ(a1.Inklz, 10.0);
        EXPECT_EQ(a1.vinkl, 0.0);
        EXPECT_EQ(a1.zuerstApoaendern, hoch);
    }
}

TEST(Hohmanntransfer, SplitPlaneChangeOnTheWayDown) {
    // GEO down to LEO: the first burn at GEO (circular speed to transfer
    // apoapsis speed), the second at the transfer periapsis (both orders
    // are these two burns; the tie is reported as the apoapsis first).
    // Turning the plane by f*delta at the first burn costs
    // LeoGeo::kosten(1 - f), so the best total is that of the way up.
    const LeoGeo s;
    double best = 1e300;
    for (int k = 0; k <= 100000; ++k) best = std::min(best, s.kosten(k / 100000.0, 28.5));

    TPlanet erde(6378.1, kErdmasse);
    InputRec ein{35786, 35786, 28.5, 200, 200, 0, true};
    OutputRec aus;
    const double dv = erde.Hohmanntransfer(ein, aus);
    EXPECT_TRUE(aus.zuerstApoaendern);
    EXPECT_NEAR(aus.vdiff1, s.v2 - s.vta, 1e-6);
    EXPECT_NEAR(aus.vdiff2, s.vtp - s.v1, 1e-6);
    EXPECT_GE(dv, best - 1e-6);
    EXPECT_NEAR(dv, best, 1e-3);
    // Most of the turn is done at the first, slow burn at GEO.
    ASSERT_LT(aus.Inklz, 8.5);
    ASSERT_GT(aus.Inklz, 0.0);
    const double f_erster = (28.5 - aus.Inklz) / 28.5;
    EXPECT_NEAR(dv, s.kosten(1 - f_erster, 28.5), 1e-6);
    EXPECT_NEAR(aus.vinkl, dv - aus.vdiff1 - aus.vdiff2, 1e-9);
}

TEST(Hohmanntransfer, EqualInclinationsCostNoPlaneChange) {
    // Any pair of orbits in one plane, either burn order, with and without
    // the split: the plane-change share is exactly 0 (a rounded law of
    // cosines would leave a few 1e-13 m/s of either sign), and the total is
    // the sum of the two speed changes.
    std::mt19937_64 gen(99);
    std::uniform_real_distribution<double> hoehe(150.0, 80000.0);
    TPlanet erde(6378.1, kErdmasse);
    for (int k = 0; k < 2000; ++k) {
        const double h1 = hoehe(gen), h2 = hoehe(gen), h3 = hoehe(gen), h4 = hoehe(gen);
        InputRec ein{std::min(h1, h2), std::max(h1, h2), 5, std::min(h3, h4), std::max(h3, h4), 5, k % 2 == 0};
        OutputRec aus;
        const double dv = erde.Hohmanntransfer(ein, aus);
        ASSERT_EQ(aus.vinkl, 0.0) << h1 << " " << h2 << " " << h3 << " " << h4 << " " << ein.UseOpt;
        ASSERT_EQ(dv, aus.vdiff1 + aus.vdiff2);
        ASSERT_EQ(aus.Inklz, 5.0);
        InputRec einzel = ein;
        ASSERT_EQ(Tsonne::EinBahnpunktaendern(einzel, aus, erde), aus.vdiff1);
        ASSERT_EQ(aus.vinkl, 0.0);
    }
}

TEST(EinBahnpunktaendern, OneBurnAtTheRightApsis) {
    const LeoGeo s;
    TPlanet erde(6378.1, kErdmasse);
    // Apoapsis raised: burn at the periapsis. Apsides given the wrong way
    // round are ordered, and the caller sees that.
    InputRec ein{200, 200, 0, 35786, 200, 0, false};
    OutputRec aus;
    const double dv = Tsonne::EinBahnpunktaendern(ein, aus, erde);
    EXPECT_EQ(ein.Peri2, 200);
    EXPECT_EQ(ein.Apo2, 35786);
    EXPECT_TRUE(aus.zuerstApoaendern);
    EXPECT_NEAR(aus.vdiff1, s.vtp - s.v1, 1e-6);
    EXPECT_NEAR(dv, s.vtp - s.v1, 1e-6);
    EXPECT_NEAR(aus.vinkl, 0.0, 1e-6);

    // With 10 degrees of plane change in the same burn (law of cosines).
    ein.inkl1 = 10;
    const double dv10 = Tsonne::EinBahnpunktaendern(ein, aus, erde);
    const double soll = std::sqrt(s.v1 * s.v1 + s.vtp * s.vtp - 2 * s.v1 * s.vtp * std::cos(10 * kGradInRad));
    EXPECT_NEAR(dv10, soll, 1e-6);
    EXPECT_NEAR(aus.vinkl, soll - aus.vdiff1, 1e-6);

    // Same apoapsis: the periapsis changes, burn at the apoapsis.
    InputRec peri{200, 35786, 0, 500, 35786, 0, false};
    const double a1 = (kLeo + kGeo) / 2, a2 = (kR + 500e3 + kGeo) / 2;
    const double va1 = std::sqrt(kMuTab * (2 / kGeo - 1 / a1));
    const double va2 = std::sqrt(kMuTab * (2 / kGeo - 1 / a2));
    EXPECT_NEAR(Tsonne::EinBahnpunktaendern(peri, aus, erde), va2 - va1, 1e-6);
    EXPECT_FALSE(aus.zuerstApoaendern);
}

// Vis-viva around the table Earth: speed at centre distance r on the orbit
// with centre distances rp and ra (m).
double vis_viva(double r, double rp, double ra) { return std::sqrt(kMuTab * (2 / r - 2 / (rp + ra))); }
double hoehe(double km) { return kR + km * 1e3; }

TEST(Hohmanntransfer, BurnsCompareSpeedsAtTheirOwnPoint) {
    // 200 x 18000 km -> GEO, worked by hand with vis-viva. Apoapsis first:
    // transfer 200 x 35786 km, burns at 200 km (10238.7 - 9769.1 m/s) and at
    // GEO (3074.6 - 1597.4 m/s): 1946.9 m/s. Periapsis first: transfer
    // 18000 x 35786 km, burns at 18000 km (4552.0 - 2636.1 m/s) and at GEO
    // (3074.6 - 2631.8 m/s): 2358.7 m/s. Pairing by the transfer's faster
    // and slower apsis compared speeds at two different places in the
    // second order and made it look cheap (1481.6 m/s).
    const double p1 = hoehe(200), a1 = hoehe(18000), geo = hoehe(35786);
    const double a_erst = (vis_viva(p1, p1, geo) - vis_viva(p1, p1, a1)) + (vis_viva(geo, geo, geo) - vis_viva(geo, p1, geo));
    const double p_erst = (vis_viva(a1, a1, geo) - vis_viva(a1, p1, a1)) + (vis_viva(geo, geo, geo) - vis_viva(geo, a1, geo));
    ASSERT_NEAR(a_erst, 1946.9, 0.05);
    ASSERT_NEAR(p_erst, 2358.7, 0.05);

    TPlanet erde(6378.1, kErdmasse);
    InputRec ein{200, 18000, 0, 35786, 35786, 0, false};
    OutputRec aus;
    EXPECT_NEAR(erde.Hohmanntransfer(ein, aus), a_erst, 1e-6);
    EXPECT_TRUE(aus.zuerstApoaendern);
    EXPECT_NEAR(aus.vdiff1, vis_viva(p1, p1, geo) - vis_viva(p1, p1, a1), 1e-6);
    EXPECT_NEAR(aus.vdiff2, vis_viva(geo, geo, geo) - vis_viva(geo, p1, geo), 1e-6);

    // Start above the target's apoapsis (the order flips in both burn
    // orders): 1000 x 5000 km -> 300 x 600 km. Apoapsis first: transfer
    // 1000 x 600 km, burns at 1000 km (8096.0 -> 7246.9 m/s) and at 600 km
    // (7662.3 -> 7474.3 m/s): 1037.1 m/s; periapsis first: transfer
    // 5000 x 600 km, burns at 5000 km (5249.8 -> 5160.8 m/s) and at 600 km
    // (8415.0 -> 7474.3 m/s): 1029.6 m/s.
    const double q1 = hoehe(1000), q2 = hoehe(5000), z1 = hoehe(300), z2 = hoehe(600);
    const double a_runter = (vis_viva(q1, q1, q2) - vis_viva(q1, q1, z2)) + (vis_viva(z2, q1, z2) - vis_viva(z2, z1, z2));
    const double p_runter = (vis_viva(q2, q1, q2) - vis_viva(q2, q2, z2)) + (vis_viva(z2, q2, z2) - vis_viva(z2, z1, z2));
    ASSERT_LT(p_runter, a_runter);
    InputRec runter{1000, 5000, 0, 300, 600, 0, false};
    EXPECT_NEAR(erde.Hohmanntransfer(runter, aus), p_runter, 1e-6);
    EXPECT_FALSE(aus.zuerstApoaendern);
    // The transfer orbit's speed columns stay its faster and slower apsis.
    EXPECT_NEAR(aus.vrealpt, vis_viva(z2, q2, z2), 1e-6);
    EXPECT_NEAR(aus.vrealat, vis_viva(q2, q2, z2), 1e-6);

    // A plane change is paid at the burn points too: 10 degrees at the
    // slower burn of the cheaper order (GEO, 1597.0 m/s on the transfer).
    ein.inkl1 = 10;
    const double v_geo_transfer = vis_viva(geo, p1, geo);
    EXPECT_NEAR(erde.Hohmanntransfer(ein, aus), a_erst + 2 * v_geo_transfer * std::sin(5 * kGradInRad), 1e-6);
}

TEST(EinBahnpunktaendern, BurnAtTheSharedApsisWhenTheOrderFlips) {
    // Periapsis 1000, apoapsis 200, new point 5000 km: start 200 x 1000 km,
    // new orbit 1000 x 5000 km; they share the point at 1000 km, the start
    // orbit's apoapsis and the new orbit's periapsis. By hand:
    // 7656.4 - 6696.7 = 959.7 m/s there (not 91.8 m/s between the two
    // periapsides).
    const double p = hoehe(200), a = hoehe(1000), n = hoehe(5000);
    const double soll = vis_viva(a, a, n) - vis_viva(a, p, a);
    ASSERT_NEAR(soll, 959.7, 0.05);
    TPlanet erde(6378.1, kErdmasse);
    OutputRec aus;
    InputRec ein{1000, 200, 0, 1000, 5000, 0, false};
    EXPECT_NEAR(Tsonne::EinBahnpunktaendern(ein, aus, erde), soll, 1e-6);
    EXPECT_EQ(ein.Peri1, 200);
    EXPECT_EQ(ein.Apo1, 1000);
    EXPECT_TRUE(aus.zuerstApoaendern);
    EXPECT_NEAR(aus.vdiff1, soll, 1e-6);
    // With a plane change: the law of cosines at that point.
    ein.inkl1 = 20;
    const double v1 = vis_viva(a, p, a), v2 = vis_viva(a, a, n);
    EXPECT_NEAR(Tsonne::EinBahnpunktaendern(ein, aus, erde),
                std::sqrt(v1 * v1 + v2 * v2 - 2 * v1 * v2 * std::cos(20 * kGradInRad)), 1e-6);

    // The other way: the new point below the kept periapsis. Start
    // 1000 x 3000 km, new 500 x 1000 km: shared point 1000 km, the start's
    // periapsis and the new orbit's apoapsis.
    const double b1 = hoehe(1000), b2 = hoehe(3000), b0 = hoehe(500);
    InputRec tiefer{1000, 3000, 0, 1000, 500, 0, false};
    EXPECT_NEAR(Tsonne::EinBahnpunktaendern(tiefer, aus, erde), vis_viva(b1, b1, b2) - vis_viva(b1, b0, b1), 1e-6);
}

TEST(Tsonne, CheckedSegmentTimeOnlyWhereTheOrbitReaches) {
    Terde e(false);
    e.Setapoperi(7000, 14000);
    const double n = std::sqrt(std::pow(10500e3, 3) / kMuTerde);
    EXPECT_NEAR(e.SegmentzeitGeprueft(10500), (M_PI / 2 - 1.0 / 3.0) * n, 1e-6);
    EXPECT_EQ(e.SegmentzeitGeprueft(14000), e.Segmentzeit(14000));
    EXPECT_EQ(e.SegmentzeitGeprueft(7000), e.Segmentzeit(7000));
    for (const double r : {6999.0, 14001.0, 20000.0, kNaN})
        EXPECT_TRUE(std::isnan(e.SegmentzeitGeprueft(r))) << r;
    EXPECT_FALSE(std::isnan(e.Segmentzeit(20000)));  // the unchecked one clamps

    // An apsis computed as a(1 + e) matches the distance it stands for.
    Tsonne s(false);
    s.Setexzentrizitaet(227.94e6, 0.0934);
    const double aphel = s.Apo();
    s.Setapoperi(149.5976e6, aphel);
    EXPECT_FALSE(std::isnan(s.SegmentzeitGeprueft(227.94e6 * (1 + 0.0934))));

    // Open orbit: every distance beyond the periapsis, none inside it.
    Terde h(false);
    h.Setapoperi(7000, -35000);
    EXPECT_EQ(h.SegmentzeitGeprueft(50000), h.Segmentzeit(50000));
    EXPECT_TRUE(std::isnan(h.SegmentzeitGeprueft(6000)));
    // Heights on a body with its radius.
    TPlanet p(6378.1, kErdmasse);
    p.Setapoperi(200, 1000);
    EXPECT_FALSE(std::isnan(p.SegmentzeitGeprueft(600)));
    EXPECT_TRUE(std::isnan(p.SegmentzeitGeprueft(1001)));
}

TEST(Sectostr, DurationTexts) {
    EXPECT_EQ(Tsonne::Sectostr(90062, false), "1 d 1 h 1 m 2 s");
    EXPECT_EQ(Tsonne::Sectostr(90062, true), "1 d 1 h ");
    EXPECT_EQ(Tsonne::Sectostr(-90062, false), "1 d 1 h 1 m 2 s");
    EXPECT_EQ(Tsonne::Sectostr(59.5, false), "59 s");
    // 1 s or less has no whole unit to count: its seconds, not an empty
    // text that reads as no duration at all.
    EXPECT_EQ(Tsonne::Sectostr(1, false), "1 s");
    EXPECT_EQ(Tsonne::Sectostr(1, true), "1 s");
    EXPECT_EQ(Tsonne::Sectostr(0.5, true), "0,5 s");
    EXPECT_EQ(Tsonne::Sectostr(-0.25, false), "0,25 s");
    EXPECT_EQ(Tsonne::Sectostr(0.123456, true), "0,123 s");
    EXPECT_EQ(Tsonne::Sectostr(0, false), "0 s");
    EXPECT_EQ(Tsonne::Sectostr(1.5, false), "1 s");  // above 1 s the whole seconds, as before
    EXPECT_EQ(Tsonne::Sectostr(365 * 86400.0, false), "1 J ");
    EXPECT_EQ(Tsonne::Sectostr(400 * 86400.0 + 7200, true), "1 J 35 d ");
    EXPECT_EQ(Tsonne::Sectostr(3 * 3600 + 125, false), "3 h 2 m 5 s");
    EXPECT_EQ(Tsonne::Sectostr(61, false), "1 m 1 s");  // one second left over is shown
    EXPECT_EQ(Tsonne::Sectostr(3601, false), "1 h 1 s");
    EXPECT_EQ(Tsonne::Sectostr(60.5, false), "1 m ");
    EXPECT_EQ(Tsonne::Sectostr(kNaN, false), "");
    EXPECT_EQ(Tsonne::Sectostr(kInf, true), "");
    EXPECT_EQ(Tsonne::Sectostr(-kInf, false), "");
}

TEST(Tsonne, EncodeTimeAndHeights) {
    double j, t, h, m, s;
    Tsonne::EncodeTime(2 * 31556926.08 + 3 * 86400 + 4 * 3600 + 5 * 60 + 6.5, j, t, h, m, s);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(t, 3);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(m, 5);
    EXPECT_NEAR(s, 6.5, 1e-6);

    Terde erde(true);
    TOrbitalelements el;
    el.Peri = 6578100;
    el.apo = 42164100;
    double peri, apo;
    erde.OrbitalElements2PeriApo(el, peri, apo);
    EXPECT_NEAR(peri, 200, 1e-9);
    EXPECT_NEAR(apo, 35786, 1e-9);

    EXPECT_NEAR(erde.GetHoeheFromDistanceMeter(6578100), 6578.1, 1e-9);
    erde.Withradius = false;
    EXPECT_NEAR(erde.GetHoeheFromDistanceMeter(6578100), 200, 1e-9);
}

}  // namespace
