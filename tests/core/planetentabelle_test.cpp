#include "core/planetentabelle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Relative difference of a table value from a published one.
double relativ(double wert, double referenz) { return std::fabs(wert - referenz) / std::fabs(referenz); }

TEST(Planetentabelle, RowsNamesAndIndexing) {
    ASSERT_EQ(Planetentabelle.size(), 11u);
    const char* const namen[] = {"Sonne",  "Merkur", "Venus",  "Erde",  "Mars",  "Jupiter",
                                 "Saturn", "Uranus", "Neptun", "Pluto", "Objekt"};
    for (std::size_t i = 0; i < Planetentabelle.size(); ++i)
        EXPECT_EQ(Planetentabelle[i].Name, namen[i]) << i;
    const auto& erde = Planetentabelle[Planetnamen::Erde];
    EXPECT_EQ(&Planetentabelle[3], &erde);  // row 3 is the Earth
    EXPECT_EQ(&Planetentabelle[3u], &erde);
    EXPECT_EQ(&Planetentabelle[std::size_t{3}], &erde);
    // Equatorial rotation speed 2 pi * 6378000 / 86164.1, about 465.1 m/s.
    EXPECT_NEAR(2 * M_PI * erde.Radius * 1000.0 / erde.Rotationsdauer, 465.1, 0.05);

    // The free object repeats Pluto without a rotation; the Sun has none.
    const auto& pluto = Planetentabelle[Planetnamen::Pluto];
    const auto& objekt = Planetentabelle[Planetnamen::Objekt];
    EXPECT_EQ(objekt.Masse, pluto.Masse);
    EXPECT_EQ(objekt.Radius, pluto.Radius);
    EXPECT_EQ(objekt.Abstand, pluto.Abstand);
    EXPECT_EQ(objekt.Exzentrizitaet, pluto.Exzentrizitaet);
    EXPECT_EQ(objekt.Inklination, pluto.Inklination);
    EXPECT_EQ(objekt.Rotationsdauer, 0.0);
    EXPECT_EQ(Planetentabelle[Planetnamen::TheSonne].Rotationsdauer, 0.0);
}

TEST(Planetentabelle, AgreesWithPublishedValues) {
    // Each planet row against published values, within the table's own
    // precision; a slipped digit, a wrong power of ten or a value in the
    // neighbouring column shows. Sources:
    //  - mass, equatorial radius, sidereal rotation period: NASA Planetary
    //    Fact Sheets (D. R. Williams, NSSDCA);
    //  - semi-major axis, eccentricity, inclination: E. M. Standish, "Keplerian
    //    Elements for Approximate Positions of the Major Planets" (JPL),
    //    Table 1 (J2000, 1800-2050), with 1 au = 149 597 870.7 km (IAU 2012);
    //  - Saturn's rotation 10 h 33.6 min from Cassini ring seismology
    //    (Mankovich et al. 2019), Neptune's 15.9663 h (Karkoschka 2011);
    //  - the Sun: IAU 2015 nominal values, GM 1.3271244e20 m^3/s^2 with
    //    G = 6.67430e-11 (CODATA 2018) and radius 695 700 km.
    // Tolerances: mass 0.1 %, radius 1 % (the table mixes mean and
    // equatorial radii), semi-major axis 0.2 %, eccentricity 0.004 (the
    // outer planets' mean eccentricities differ by thousandths between
    // element sets), inclination 0.05 degrees, rotation 0.2 %. Pluto's mass
    // and radius predate New Horizons (2015): 3 % and 4 %; its eccentricity
    // varies most between element sets: 0.01.
    constexpr double au = 149597870.7;  // km
    constexpr double stunde = 3600.0;
    struct Referenz {
        Planetnamen planet;
        double masse;          // kg
        double radius;         // km
        double halbachse_au;
        double exzentrizitaet;
        double inklination;    // degrees
        double rotation;       // s
        double tol_masse = 1e-3, tol_radius = 1e-2, tol_exz = 0.004;
    };
    const Referenz referenzen[] = {
        {Planetnamen::Merkur, 0.33011e24, 2440.5, 0.38709927, 0.20563593, 7.00497902, 1407.6 * stunde},
        {Planetnamen::Venus, 4.8675e24, 6051.8, 0.72333566, 0.00677672, 3.39467605, 5832.5 * stunde},
        {Planetnamen::Erde, 5.9722e24, 6378.137, 1.00000261, 0.01671123, 0.0, 23.9345 * stunde},
        {Planetnamen::Mars, 0.64171e24, 3396.2, 1.52371034, 0.09339410, 1.84969142, 24.6229 * stunde},
        {Planetnamen::Jupiter, 1898.19e24, 71492, 5.20288700, 0.04838624, 1.30439695, 9.9250 * stunde},
        {Planetnamen::Saturn, 568.34e24, 60268, 9.53667594, 0.05386179, 2.48599187, (10 + 33.6 / 60) * stunde},
        {Planetnamen::Uranus, 86.813e24, 25559, 19.18916464, 0.04725744, 0.77263783, 17.24 * stunde},
        {Planetnamen::Neptun, 102.413e24, 24764, 30.06992276, 0.00859048, 1.77004347, 15.9663 * stunde},
        {Planetnamen::Pluto, 0.01303e24, 1188, 39.48211675, 0.24882730, 17.14001206, 153.2928 * stunde, 0.03,
         0.04, 0.01},
    };
    for (const Referenz& r : referenzen) {
        const auto& p = Planetentabelle[r.planet];
        SCOPED_TRACE(std::string(p.Name));
        EXPECT_LT(relativ(p.Masse, r.masse), r.tol_masse) << p.Masse;
        EXPECT_LT(relativ(p.Radius, r.radius), r.tol_radius) << p.Radius;
        EXPECT_LT(relativ(p.Abstand, r.halbachse_au * au), 2e-3) << p.Abstand;
        EXPECT_NEAR(p.Exzentrizitaet, r.exzentrizitaet, r.tol_exz);
        EXPECT_NEAR(p.Inklination, r.inklination, 0.05);
        EXPECT_LT(relativ(p.Rotationsdauer, r.rotation), 2e-3) << p.Rotationsdauer;
    }

    const auto& sonne = Planetentabelle[Planetnamen::TheSonne];
    EXPECT_LT(relativ(sonne.Masse, 1.3271244e20 / 6.67430e-11), 1e-3);
    EXPECT_LT(relativ(sonne.Radius, 695700.0), 1e-2);
    // The Sun's row holds 1 au as its distance.
    EXPECT_LT(relativ(sonne.Abstand, au), 1e-4);
}

TEST(Mondtabelle, RowsNamesAndPlanets) {
    ASSERT_EQ(Mondtabelle.size(), 73u);
    EXPECT_EQ(Mondtabelle[Mondnamen::Erdmond].Bezeich, "Mond");
    EXPECT_EQ(Mondtabelle[Mondnamen::Erdmond].Planet, Planetnamen::Erde);
    const auto& titan = Mondtabelle[39];
    EXPECT_EQ(&titan, &Mondtabelle[Mondnamen::Titan]);
    EXPECT_EQ(titan.Bezeich, "Titan");
    EXPECT_EQ(titan.Planet, Planetnamen::Saturn);
    const auto& charon = Mondtabelle[72];
    EXPECT_EQ(charon.Bezeich, "Charon");
    EXPECT_EQ(charon.Planet, Planetnamen::Pluto);

    // Rows 7 and 8 show Amalthea and Thebe although the identifiers run the
    // other way; the Jupiter rings name Saturn as their planet.
    EXPECT_EQ(Mondtabelle[Mondnamen::Thebe].Bezeich, "Amalthea");
    EXPECT_EQ(Mondtabelle[Mondnamen::Amalthea].Bezeich, "Thebe");
    EXPECT_EQ(Mondtabelle[3].Bezeich, "Ringe innen");
    EXPECT_EQ(Mondtabelle[4].Bezeich, "Ringe außen");
    EXPECT_EQ(Mondtabelle[3].Planet, Planetnamen::Saturn);
    EXPECT_EQ(Mondtabelle[Mondnamen::N6].Bezeich, "Naiade");

    // Every ring row has mass 0; every body belongs to a planet row; only
    // the Moon has a rotation period.
    for (const auto& m : Mondtabelle) {
        if (m.Bezeich.substr(0, 5) == "Ringe") {
            EXPECT_EQ(m.Masse, 0.0) << m.Bezeich;
        }
        EXPECT_GE(static_cast<int>(m.Planet), static_cast<int>(Planetnamen::Erde));
        EXPECT_LE(static_cast<int>(m.Planet), static_cast<int>(Planetnamen::Pluto));
        if (&m != &Mondtabelle[Mondnamen::Erdmond]) {
            EXPECT_EQ(m.Rotationsdauer, 0.0) << m.Bezeich;
        }
    }
}

TEST(Mondtabelle, LargeMoonsAgreeWithPublishedValues) {
    // The large moons against JPL's planetary satellite physical parameters
    // (mass from GM with G = 6.67430e-11, mean radius) and mean orbital
    // parameters (semi-major axis). Tolerances: mass 1 % (the table rounds to
    // three digits), radius 0.5 %, distance 0.1 %.
    constexpr double G = 6.67430e-11;
    struct Referenz {
        Mondnamen mond;
        double gm;      // km^3/s^2
        double radius;  // km
        double abstand; // km
    };
    const Referenz referenzen[] = {
        {Mondnamen::Erdmond, 4902.800, 1737.4, 384400},  {Mondnamen::Io, 5959.916, 1821.6, 421800},
        {Mondnamen::Europa, 3202.739, 1560.8, 671100},   {Mondnamen::Ganymed, 9887.834, 2631.2, 1070400},
        {Mondnamen::Kallisto, 7179.289, 2410.3, 1882700}, {Mondnamen::Titan, 8978.14, 2574.73, 1221870},
        {Mondnamen::Triton, 1427.6, 1353.4, 354759},
    };
    for (const Referenz& r : referenzen) {
        const auto& m = Mondtabelle[r.mond];
        SCOPED_TRACE(std::string(m.Bezeich));
        EXPECT_LT(relativ(m.Masse, r.gm * 1e9 / G), 1e-2) << m.Masse;
        EXPECT_LT(relativ(m.Radius, r.radius), 5e-3) << m.Radius;
        EXPECT_LT(relativ(m.Abstand, r.abstand), 1e-3) << m.Abstand;
    }
    // The Moon's orbit and sidereal rotation (NASA Moon Fact Sheet):
    // eccentricity 0.0549, inclination to the ecliptic 5.145 degrees,
    // rotation 655.720 h.
    const auto& mond = Mondtabelle[Mondnamen::Erdmond];
    EXPECT_NEAR(mond.Exzent, 0.0549, 1e-4);
    EXPECT_NEAR(mond.Inklinat, 5.145, 1e-3);
    EXPECT_LT(relativ(mond.Rotationsdauer, 655.720 * 3600.0), 1e-4);
}

}  // namespace
