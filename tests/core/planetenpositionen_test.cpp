#include "core/planetenpositionen.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kAE = 1.4959287e11;

// Date-time value (days since 1899-12-30 00:00) of a UT calendar date,
// from the day count of the proleptic Gregorian calendar.
double datum(int y, int m, int d, int h = 0, int min = 0) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long tage_seit_1970 = static_cast<long>(era) * 146097 + doe - 719468;
    return static_cast<double>(tage_seit_1970 + 25569) + (h + min / 60.0) / 24.0;
}

// Heliocentric ecliptic longitude in degrees, 0..360.
double laenge(int planet, double t) {
    Himmelskoerper k;
    PlanetPosition(planet, k, t);
    double l = std::atan2(k.Py, k.Px) * 180.0 / M_PI;
    return l < 0 ? l + 360.0 : l;
}

double winkel_differenz(double a, double b) {
    double d = std::fmod(a - b + 540.0, 360.0) - 180.0;
    return d;
}

TEST(PlanetenPositionen, DateValues) {
    // Known date-time values of the desktop platform.
    EXPECT_EQ(datum(1899, 12, 30), 0.0);
    EXPECT_EQ(datum(2000, 1, 1), 36526.0);
    EXPECT_EQ(datum(2000, 1, 1, 12), J2000Datum);
}

TEST(PlanetenPositionen, ElementsAtTheEpochAreTheTableValues) {
    TOrbitalelements el;
    PlanetBahnelemente(3, el, J2000Datum);  // 2000-01-01 12:00
    EXPECT_EQ(el.Halbachse, 1.00000261 * kAE);
    EXPECT_EQ(el.Exzentrizitaet, 0.01671123);
    EXPECT_EQ(el.Inklpi, -0.00001531 * 0.017453292519943295);
    EXPECT_EQ(el.LonPer, 102.93768193 * 0.017453292519943295);
    EXPECT_EQ(el.omegapi, 0.0);
    EXPECT_NEAR(el.MeananomalyPi, (100.46457166 - 102.93768193) / 360 * 2 * M_PI, 1e-15);
    EXPECT_NEAR(el.KleineHalbachse, (1 - 0.01671123 * 0.01671123) * 1.00000261 * kAE, 1.0);
    EXPECT_NEAR(el.Peri, 1.00000261 * kAE * (1 - 0.01671123), 1.0);
    // Distance a(1 - e cos E) near perihelion: about 0.9833 AU.
    Himmelskoerper erde;
    PlanetPosition(3, erde, J2000Datum);
    EXPECT_NEAR(erde.Currentdistance / kAE, 0.9833, 0.0001);
    EXPECT_EQ(erde.Masse, 5.9722e24);
    EXPECT_EQ(erde.Minimum, 1e20);
    EXPECT_EQ(erde.GM, 0.0);
    EXPECT_TRUE(erde.Name.empty());
    // Speed near perihelion: vis-viva sqrt(mu (2/r - 1/a)), about 30.3 km/s.
    const double mu = 6.67408e-11 * 1.98892e30;
    const double v = std::sqrt(erde.vx * erde.vx + erde.vy * erde.vy + erde.vz * erde.vz);
    EXPECT_NEAR(v, std::sqrt(mu * (2 / erde.Currentdistance - 1 / (1.00000261 * kAE))), 1e-6);

    // Mars: M = Frac((-4.55343205 + 23.94362959)/360) * 2 pi = 0.33842 rad.
    PlanetBahnelemente(4, el, J2000Datum);
    EXPECT_NEAR(el.MeananomalyPi, 0.338423, 1e-6);
    EXPECT_NEAR(el.ArgPi, (-23.94362959 - 49.55953891) * 0.017453292519943295, 1e-15);
    // Jupiter's period from the semi-major axis: about 11.86 years.
    PlanetBahnelemente(5, el, J2000Datum);
    EXPECT_NEAR(el.Periode / 86400 / 365.25, 11.86, 0.01);
}

TEST(PlanetenPositionen, AgainstPublishedEvents) {
    // March equinox 2000-03-20 07:35 UT: the Sun at 0 deg, the Earth at
    // 180 deg heliocentric longitude (J2000 frame; precession since J2000
    // is a few arcseconds here).
    EXPECT_NEAR(winkel_differenz(laenge(3, datum(2000, 3, 20, 7, 35)), 180.0), 0.0, 0.02);
    // December solstice 2000-12-21 13:37 UT: the Earth at 90 deg (precession
    // 0.014 deg since J2000).
    EXPECT_NEAR(winkel_differenz(laenge(3, datum(2000, 12, 21, 13, 37)), 90.0 - 0.014), 0.0, 0.02);

    // At an inferior conjunction or an opposition the planet and the Earth
    // share their heliocentric longitude. The middle of a central transit
    // lies within minutes of the conjunction in longitude.
    struct Ereignis {
        int planet, y, m, d, h, min;
        const char* was;
    };
    const Ereignis ereignisse[] = {
        {1, 2016, 5, 9, 14, 57, "Merkurtransit (Mitte)"},
        {1, 2019, 11, 11, 15, 20, "Merkurtransit (Mitte)"},
        {2, 1882, 12, 6, 17, 6, "Venustransit (Mitte)"},
        {2, 2004, 6, 8, 8, 20, "Venustransit (Mitte)"},
        {2, 2012, 6, 6, 1, 29, "Venustransit (Mitte)"},
        {4, 2003, 8, 28, 17, 56, "Marsopposition"},
        {4, 2020, 10, 13, 23, 20, "Marsopposition"},
    };
    for (const auto& e : ereignisse) {
        const double t = datum(e.y, e.m, e.d, e.h, e.min);
        EXPECT_NEAR(winkel_differenz(laenge(e.planet, t), laenge(3, t)), 0.0, 0.03) << e.was << " " << e.y;
    }
}

TEST(PlanetenPositionen, KeplerSolver) {
    // E - e sin E = M for a range of e and M.
    for (double e : {0.0, 0.1, 0.5, 0.79, 0.8, 0.95}) {
        for (double M : {0.001, 0.5, 2.0, 3.1, 5.0}) {
            const double E = KeplerNewton(e, M, 15);
            EXPECT_NEAR(E - e * std::sin(E), M, 1e-12) << e << " " << M;
        }
    }
    // E = 90 deg on e = 0.6: cos nu = (cos E - e)/(1 - e cos E) = -0.6.
    EXPECT_NEAR(WahreAnomalieAusExzentrischer(M_PI / 2, 0.6), std::acos(-0.6), 1e-15);
    // Planet numbers outside 1 to 5 give NaN.
    TOrbitalelements el;
    PlanetBahnelemente(7, el, J2000Datum);
    EXPECT_TRUE(std::isnan(el.Halbachse));
    Himmelskoerper k;
    PlanetPosition(0, k, J2000Datum);
    EXPECT_TRUE(std::isnan(k.Px));
}

}  // namespace
