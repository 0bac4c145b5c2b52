#include "common/sonderwerte.hpp"
#include "core/ast2body.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kGrad = M_PI / 180.0;

Vektor4 vek(double x, double y, double z) {
    Vektor4 v{x, y, z, 0.0};
    VektorBetrag(v);
    return v;
}

// Vallado, Fundamentals of Astrodynamics and Applications, Example 2-5
// (RV2COE): km, km/s, mu = 398600.4418 km^3/s^2.
TEST(Bahnelemente, ValladoExample2_5) {
    TOrbitalelements el;
    ZustandZuBahnelementen(vek(6524.834, 6862.875, 6448.296), vek(4.901327, 5.533756, -1.976341),
                           398600.4418, el);
    EXPECT_NEAR(el.KleineHalbachse, 11067.790, 0.01);
    EXPECT_NEAR(el.Halbachse, 36127.343, 0.01);
    EXPECT_NEAR(el.Exzentrizitaet, 0.832853, 1e-6);
    EXPECT_NEAR(el.Inklpi / kGrad, 87.870, 0.001);
    EXPECT_NEAR(el.omegapi / kGrad, 227.89, 0.01);
    EXPECT_NEAR(el.ArgPi / kGrad, 53.38, 0.01);
    EXPECT_NEAR(el.TrueAnomalyPi / kGrad, 92.335, 0.001);
    // Inclined ellipse: the special-shape angles are undefined.
    EXPECT_TRUE(std::isnan(el.ArgLat));
    EXPECT_TRUE(std::isnan(el.Truelon));
    EXPECT_TRUE(std::isnan(el.LonPer));
    // Mean anomaly from the half-angle formula tan(E/2) = sqrt((1-e)/(1+e)) tan(nu/2).
    const double e = el.Exzentrizitaet;
    const double E = 2.0 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(el.TrueAnomalyPi / 2));
    EXPECT_NEAR(el.MeananomalyPi, E - e * std::sin(E), 1e-9);
    EXPECT_NEAR(el.apo, el.Halbachse * (1 + e), 1e-6);
    EXPECT_NEAR(el.Peri, el.Halbachse * (1 - e), 1e-6);
    EXPECT_NEAR(el.Periode, 2 * M_PI * std::sqrt(std::pow(36127.343, 3) / 398600.4418), 0.1);
}

TEST(Bahnelemente, RoundTripsElementsStateElements) {
    const double mu = 3.986004418e14;
    struct Fall {
        double p, e, i, knoten, argp, nu;  // m, -, degrees
    };
    const Fall faelle[] = {
        {7.0e6, 0.1, 30, 40, 50, 60},     {2.0e7, 0.7, 120, 300, 200, 170}, {1.2e7, 1.5, 63, 10, 280, 40},
        {9.0e6, 0.01, 98, 180, 90, 359},  {3.0e7, 3.0, 5, 250, 20, -50},    {8.0e6, 0.3, 179, 1, 1, 181},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.e);
        TOrbitalelements el;
        el.KleineHalbachse = f.p;
        el.Exzentrizitaet = f.e;
        el.Inklpi = f.i * kGrad;
        el.omegapi = f.knoten * kGrad;
        el.ArgPi = f.argp * kGrad;
        el.TrueAnomalyPi = f.nu * kGrad;
        Vektor4 r, v;
        BahnelementeRecordZuZustand(el, mu, r, v);
        // The position lies at the conic's distance p/(1 + e cos nu).
        EXPECT_NEAR(r[3], f.p / (1 + f.e * std::cos(f.nu * kGrad)), 1e-6);

        TOrbitalelements z;
        ZustandZuBahnelementen(r, v, mu, z);
        EXPECT_NEAR(z.KleineHalbachse, f.p, 1e-6 * f.p);
        EXPECT_NEAR(z.Exzentrizitaet, f.e, 1e-10);
        EXPECT_NEAR(z.Halbachse, f.p / (1 - f.e * f.e), 1e-6 * f.p);
        EXPECT_NEAR(z.Inklpi, f.i * kGrad, 1e-9);
        EXPECT_NEAR(z.omegapi, f.knoten * kGrad, 1e-9);
        EXPECT_NEAR(z.ArgPi, f.argp * kGrad, 1e-8);
        const double nu = std::fmod(f.nu + 360.0, 360.0) * kGrad;
        EXPECT_NEAR(z.TrueAnomalyPi, nu, 1e-8);
        if (f.e > 1) {
            EXPECT_LT(z.apo, 0.0);  // an open orbit has a negative apoapsis
            EXPECT_TRUE(std::isnan(z.Periode));
        } else {
            EXPECT_NEAR(z.Periode, 2 * M_PI * std::sqrt(std::pow(z.Halbachse, 3) / mu), 1e-6);
        }
    }
}

TEST(Bahnelemente, CircularEquatorialOrbit) {
    const double mu = 398600.4418;
    TOrbitalelements el;
    ZustandZuBahnelementen(vek(7000, 0, 0), vek(0, std::sqrt(mu / 7000), 0), mu, el);
    EXPECT_TRUE(std::isnan(el.ArgPi));
    EXPECT_TRUE(std::isnan(el.TrueAnomalyPi));
    EXPECT_TRUE(std::isnan(el.ArgLat));
    EXPECT_TRUE(std::isnan(el.LonPer));
    EXPECT_TRUE(std::isnan(el.omegapi));
    EXPECT_EQ(el.Truelon, 0.0);
    EXPECT_NEAR(el.Periode, 2 * M_PI * std::sqrt(7000.0 * 7000.0 * 7000.0 / mu), 1e-9);

    // Back to a state through the true longitude.
    el.Truelon = 90 * kGrad;
    Vektor4 r, v;
    BahnelementeRecordZuZustand(el, mu, r, v);
    EXPECT_NEAR(r[0], 0.0, 1e-9);
    EXPECT_NEAR(r[1], 7000.0, 1e-9);
    EXPECT_NEAR(v[0], -std::sqrt(mu / 7000), 1e-12);
    EXPECT_EQ(el.ArgPi, 0.0);
    EXPECT_EQ(el.omegapi, 0.0);
}

TEST(Bahnelemente, CircularInclinedOrbitUsesTheArgumentOfLatitude) {
    const double mu = 398600.4418;
    const double vk = std::sqrt(mu / 7000);
    const double i = 51.6 * kGrad;
    // At 30 degrees past the ascending node on the x axis.
    const double u = 30 * kGrad;
    const Vektor4 r = vek(7000 * std::cos(u), 7000 * std::sin(u) * std::cos(i), 7000 * std::sin(u) * std::sin(i));
    const Vektor4 v = vek(-vk * std::sin(u), vk * std::cos(u) * std::cos(i), vk * std::cos(u) * std::sin(i));
    TOrbitalelements el;
    ZustandZuBahnelementen(r, v, mu, el);
    EXPECT_NEAR(el.ArgLat, u, 1e-9);
    EXPECT_TRUE(std::isnan(el.ArgPi));
    EXPECT_TRUE(std::isnan(el.TrueAnomalyPi));
    EXPECT_NEAR(el.Inklpi, i, 1e-12);

    Vektor4 r2, v2;
    BahnelementeRecordZuZustand(el, mu, r2, v2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r2[k], r[k], 1e-6);
        EXPECT_NEAR(v2[k], v[k], 1e-9);
    }
}

TEST(Bahnelemente, EllipticEquatorialOrbitUsesTheLongitudeOfPeriapsis) {
    const double mu = 398600.4418;
    TOrbitalelements el;
    el.KleineHalbachse = 9000;
    el.Exzentrizitaet = 0.2;
    el.LonPer = 70 * kGrad;
    el.TrueAnomalyPi = 20 * kGrad;
    Vektor4 r, v;
    BahnelementeRecordZuZustand(el, mu, r, v);
    EXPECT_NEAR(std::atan2(r[1], r[0]), 90 * kGrad, 1e-12);  // periapsis longitude + true anomaly
    TOrbitalelements z;
    ZustandZuBahnelementen(r, v, mu, z);
    EXPECT_NEAR(z.LonPer, 70 * kGrad, 1e-9);
    EXPECT_NEAR(z.TrueAnomalyPi, 20 * kGrad, 1e-9);
    EXPECT_TRUE(std::isnan(z.ArgPi));
}

TEST(Bahnelemente, DegenerateAndParabolicStates) {
    const double mu = 398600.4418;
    TOrbitalelements el;
    el.EccentricAnomaly = 7;
    el.Zeit = 8;
    el.apo = 1;
    el.Peri = 2;
    // Velocity along the position: no angular momentum.
    ZustandZuBahnelementen(vek(7000, 0, 0), vek(3, 0, 0), mu, el);
    EXPECT_TRUE(std::isnan(el.Halbachse));
    EXPECT_TRUE(std::isnan(el.Exzentrizitaet));
    EXPECT_TRUE(std::isnan(el.Inklpi));
    EXPECT_TRUE(std::isnan(el.MeananomalyPi));
    EXPECT_TRUE(std::isnan(el.Periode));
    EXPECT_EQ(el.EccentricAnomaly, 7);
    EXPECT_EQ(el.Zeit, 8);
    EXPECT_EQ(el.apo, 1);
    EXPECT_EQ(el.Peri, 2);

    // Escape speed at right angles: a parabola.
    ZustandZuBahnelementen(vek(7000, 0, 0), vek(0, 0.6 * std::sqrt(2 * mu / 7000), 0.8 * std::sqrt(2 * mu / 7000)),
                           mu, el);
    EXPECT_TRUE(std::isnan(el.Halbachse));
    EXPECT_TRUE(std::isnan(el.Periode));
    EXPECT_NEAR(el.Exzentrizitaet, 1.0, 1e-12);
    EXPECT_EQ(el.apo, 1);
    EXPECT_EQ(el.Peri, 2);

    // Back to a state with no semi-latus rectum: the speed is taken with
    // p = 1e-4 instead, which the record then holds.
    TOrbitalelements null_p;
    null_p.KleineHalbachse = kNaN;
    null_p.Exzentrizitaet = 0.5;
    null_p.Inklpi = 0.3;
    null_p.TrueAnomalyPi = 0.2;
    Vektor4 r, v;
    BahnelementeRecordZuZustand(null_p, mu, r, v);
    EXPECT_EQ(null_p.KleineHalbachse, 1e-4);
    EXPECT_NEAR(v[3], std::sqrt(mu / 1e-4) * std::sqrt(1 + 0.25 + 2 * 0.5 * std::cos(0.2)), 1e-6 * v[3]);
}

TEST(Anomalie, FromTheTrueAnomaly) {
    double E0, M;
    // e = 0.5, nu = 90 deg: cos E = e, so E = 60 deg (worked by hand).
    AnomalieAusWahrer(M_PI / 2, 0.5, E0, M);
    EXPECT_NEAR(E0, M_PI / 3, 1e-14);
    EXPECT_NEAR(M, M_PI / 3 - 0.5 * std::sin(M_PI / 3), 1e-14);
    // Beyond periapsis on the way back: M in [0, 2 pi).
    AnomalieAusWahrer(1.5 * M_PI, 0.5, E0, M);
    EXPECT_NEAR(M, 2 * M_PI - (M_PI / 3 - 0.5 * std::sin(M_PI / 3)), 1e-13);
    // Near-circular: both equal nu.
    AnomalieAusWahrer(1.0, 1e-7, E0, M);
    EXPECT_EQ(E0, 1.0);
    EXPECT_EQ(M, 1.0);
    // Near-parabolic: E0 = tan(nu/2), M = E0 + E0^3/3, defined below 168 deg only.
    AnomalieAusWahrer(M_PI / 2, 0.9999, E0, M);
    EXPECT_NEAR(E0, 1.0, 1e-15);
    EXPECT_NEAR(M, 4.0 / 3.0, 1e-15);
    AnomalieAusWahrer(168.5 * kGrad, 0.9999, E0, M);
    EXPECT_TRUE(std::isnan(E0));
    EXPECT_TRUE(std::isnan(M));
    // Hyperbola e = 2, nu = +-60 deg: sinh F = sqrt(3) sin nu / (1 + 2 cos nu) = 0.75,
    // F = ln 2, M = e sinh F - F.
    AnomalieAusWahrer(M_PI / 3, 2.0, E0, M);
    EXPECT_NEAR(E0, std::log(2.0), 1e-14);
    EXPECT_NEAR(M, 1.5 - std::log(2.0), 1e-14);
    // The approaching branch, given as 300 deg, is before the periapsis.
    AnomalieAusWahrer(5 * M_PI / 3, 2.0, E0, M);
    EXPECT_NEAR(M, -(1.5 - std::log(2.0)), 1e-14);
    // Close to the asymptote the approaching branch mirrors the departing
    // one to full precision (the hyperbolic anomaly is about +-9.9 here).
    double E_aus, M_aus;
    const double nahe = 2 * M_PI / 3 - 1e-4;
    AnomalieAusWahrer(nahe, 2.0, E_aus, M_aus);
    AnomalieAusWahrer(2 * M_PI - nahe, 2.0, E0, M);
    EXPECT_NEAR(M, -M_aus, 1e-14 * M_aus);
    EXPECT_NEAR(E0, -E_aus, 1e-14 * E_aus);
    // Beyond the asymptote (120 deg for e = 2) there is no point.
    AnomalieAusWahrer(125 * kGrad, 2.0, E0, M);
    EXPECT_TRUE(std::isnan(M));
    AnomalieAusWahrer(kNaN, 0.5, E0, M);
    EXPECT_TRUE(std::isnan(M));
}

}  // namespace
