#include "core/planetentabelle.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Planetentabelle, RowsAsGiven) {
    ASSERT_EQ(Planetentabelle.size(), 11u);
    const auto& erde = Planetentabelle[Planetnamen::Erde];
    EXPECT_EQ(erde.Name, "Erde");
    EXPECT_EQ(erde.Masse, 5.9722e24);
    EXPECT_EQ(erde.Radius, 6378);
    EXPECT_EQ(erde.Abstand, 149592870.0);
    EXPECT_EQ(erde.GMdurch4Pi2, 10100978102287.0);
    EXPECT_EQ(erde.Exzentrizitaet, 0.016716);
    EXPECT_EQ(erde.Perihellaenge, 102.641);
    EXPECT_EQ(erde.Rotationsdauer, 86164.1);
    // Equatorial rotation speed 2 pi * 6378000 / 86164.1, about 465.1 m/s.
    EXPECT_NEAR(2 * M_PI * erde.Radius * 1000.0 / erde.Rotationsdauer, 465.1, 0.05);
    EXPECT_EQ(&Planetentabelle[3], &erde);  // row 3 is the Earth
    EXPECT_EQ(&Planetentabelle[3u], &erde);
    EXPECT_EQ(&Planetentabelle[std::size_t{3}], &erde);

    const auto& merkur = Planetentabelle[Planetnamen::Merkur];
    EXPECT_EQ(merkur.Masse, 3.3022e23);
    EXPECT_EQ(merkur.GMdurch4Pi2, 5.5813e11);
    EXPECT_EQ(merkur.Inklination, 7.045);
    EXPECT_EQ(Planetentabelle[Planetnamen::Jupiter].GMdurch4Pi2, 3209669528000000.0);
    EXPECT_EQ(Planetentabelle[Planetnamen::Neptun].Rotationsdauer, 57479.0);
    EXPECT_EQ(Planetentabelle[Planetnamen::Pluto].Inklination, 17.1407);
    EXPECT_EQ(Planetentabelle[Planetnamen::TheSonne].Name, "Sonne");
    EXPECT_EQ(Planetentabelle[Planetnamen::TheSonne].Radius, 696265);
    EXPECT_EQ(Planetentabelle[Planetnamen::TheSonne].Abstand, 149592870.0);
    // No rotation given for the Sun and the free object.
    EXPECT_EQ(Planetentabelle[Planetnamen::TheSonne].Rotationsdauer, 0.0);
    EXPECT_EQ(Planetentabelle[Planetnamen::Objekt].Rotationsdauer, 0.0);
    EXPECT_EQ(Planetentabelle[Planetnamen::Objekt].Name, "Objekt");
    EXPECT_EQ(Planetentabelle[Planetnamen::Objekt].Masse, Planetentabelle[Planetnamen::Pluto].Masse);
}

TEST(Mondtabelle, RowsAsGiven) {
    ASSERT_EQ(Mondtabelle.size(), 73u);
    const auto& mond = Mondtabelle[Mondnamen::Erdmond];
    EXPECT_EQ(mond.Bezeich, "Mond");
    EXPECT_EQ(mond.Masse, 7.38e22);
    EXPECT_EQ(mond.Abstand, 384400.0);
    EXPECT_EQ(mond.Inklinat, 5.1454);
    EXPECT_EQ(mond.Rotationsdauer, 2360448.0);
    EXPECT_EQ(mond.Planet, Planetnamen::Erde);

    const auto& titan = Mondtabelle[39];
    EXPECT_EQ(&titan, &Mondtabelle[Mondnamen::Titan]);
    EXPECT_EQ(titan.Bezeich, "Titan");
    EXPECT_EQ(titan.Planet, Planetnamen::Saturn);
    EXPECT_EQ(titan.Masse, 1.35e23);
    EXPECT_EQ(titan.Radius, 2575.0);
    EXPECT_EQ(titan.Rotationsdauer, 0.0);

    // Rows 7 and 8 show Amalthea and Thebe although the identifiers run the
    // other way; the Jupiter rings name Saturn as their planet.
    EXPECT_EQ(Mondtabelle[Mondnamen::Thebe].Bezeich, "Amalthea");
    EXPECT_EQ(Mondtabelle[Mondnamen::Amalthea].Bezeich, "Thebe");
    EXPECT_EQ(Mondtabelle[Mondnamen::Thebe].Knoten, 0.4);
    EXPECT_EQ(Mondtabelle[3].Bezeich, "Ringe innen");
    EXPECT_EQ(Mondtabelle[4].Bezeich, "Ringe außen");
    EXPECT_EQ(Mondtabelle[3].Planet, Planetnamen::Saturn);
    EXPECT_EQ(Mondtabelle[4].Masse, 0.0);
    EXPECT_EQ(Mondtabelle[4].Abstand, 130000.0);

    EXPECT_EQ(Mondtabelle[Mondnamen::Metis].Radius, 21.5);
    EXPECT_EQ(Mondtabelle[Mondnamen::Pasipae].Exzent, 0.41);
    EXPECT_EQ(Mondtabelle[Mondnamen::Mimas].Knoten, 60.0);
    EXPECT_EQ(Mondtabelle[Mondnamen::Telesto].Knoten, 300.0);
    EXPECT_EQ(Mondtabelle[Mondnamen::Phoebe].Inklinat, 150.0);
    EXPECT_EQ(Mondtabelle[Mondnamen::Opelia].Masse, 7.1e15);
    EXPECT_EQ(Mondtabelle[Mondnamen::NringI].Radius, 2000.0);
    EXPECT_EQ(Mondtabelle[Mondnamen::N6].Bezeich, "Naiade");
    EXPECT_EQ(Mondtabelle[Mondnamen::Triton].Inklinat, 159.9);
    EXPECT_EQ(Mondtabelle[Mondnamen::Nereide].Exzent, 0.749);
    EXPECT_EQ(Mondtabelle[Mondnamen::Nereide].Abstand, 5513400.0);
    const auto& charon = Mondtabelle[72];
    EXPECT_EQ(charon.Bezeich, "Charon");
    EXPECT_EQ(charon.Planet, Planetnamen::Pluto);
    EXPECT_EQ(charon.Masse, 1.85e21);
    EXPECT_EQ(charon.Knoten, 12.3);

    // Every ring row has mass 0; every moon belongs to a planet row.
    for (const auto& m : Mondtabelle) {
        if (m.Bezeich.substr(0, 5) == "Ringe") {
            EXPECT_EQ(m.Masse, 0.0) << m.Bezeich;
        }
        EXPECT_GE(static_cast<int>(m.Planet), static_cast<int>(Planetnamen::Erde));
        EXPECT_LE(static_cast<int>(m.Planet), static_cast<int>(Planetnamen::Pluto));
    }
}

TEST(Planetentabelle, FullRowsInEveryColumn) {
    // Rows copied from the published table; every column is compared, so a
    // value slipped into a neighbouring column shows.
    struct Zeile {
        Planetnamen index;
        const char* name;
        double masse;
        int radius;
        double abstand, gm, ex, inkl, peri, rot;
    };
    const Zeile zeilen[] = {
        {Planetnamen::Venus, "Venus", 4.8689e24, 6052, 108210000, 8.62293e12, 0.006781, 3.394, 131.267, 21000000},
        {Planetnamen::Mars, "Mars", 6.4191e23, 3397, 227940000, 1084932528000, 0.093389, 1.845, 335.739, 88620},
        {Planetnamen::Saturn, "Saturn", 5.684e26, 60660, 1427010000, 960703612300000, 0.0511, 2.486, 92.74, 37980},
        {Planetnamen::Uranus, "Uranus", 8.6831e25, 25600, 2869600000, 145735883300000, 0.0468, 0.774, 176.27, 62064},
        {Planetnamen::Pluto, "Pluto", 1.272e22, 1152, 5900000000, 17637836140, 0.2522, 17.1407, 223, 551232},
    };
    for (const auto& z : zeilen) {
        const auto& p = Planetentabelle[z.index];
        SCOPED_TRACE(z.name);
        EXPECT_EQ(p.Name, z.name);
        EXPECT_EQ(p.Masse, z.masse);
        EXPECT_EQ(p.Radius, z.radius);
        EXPECT_EQ(p.Abstand, z.abstand);
        EXPECT_EQ(p.GMdurch4Pi2, z.gm);
        EXPECT_EQ(p.Exzentrizitaet, z.ex);
        EXPECT_EQ(p.Inklination, z.inkl);
        EXPECT_EQ(p.Perihellaenge, z.peri);
        EXPECT_EQ(p.Rotationsdauer, z.rot);
    }
}

TEST(Mondtabelle, FullRowsInEveryColumn) {
    struct Zeile {
        int index;
        const char* name;
        double masse, radius, abstand, ex, inkl, knoten;
        Planetnamen planet;
    };
    const Zeile zeilen[] = {
        {2, "Deimos", 1.8e15, 8, 23460, 0.00052, 1.82, 0, Planetnamen::Mars},
        {7, "Amalthea", 7.17e19, 140, 181300, 0.003, 3, 0.4, Planetnamen::Jupiter},
        {19, "Pasipae", 6.23e16, 20, 23300000, 0.41, 148, 0, Planetnamen::Jupiter},
        {29, "Mimas", 3.7493e19, 198.3, 185500, 0.02, 1.52, 60, Planetnamen::Saturn},
        {37, "Helene", 3.24e16, 18, 378060, 0.01, 1.04, 300, Planetnamen::Saturn},
        {42, "Phoebe", 4e18, 110, 12950000, 0.1633, 150, 16, Planetnamen::Saturn},
        {44, "Ringe außen", 0, 110, 103000, 0, 0, 0, Planetnamen::Uranus},
        {55, "Miranda", 6.59e19, 242, 129783, 0.017, 0, 0, Planetnamen::Uranus},
        {61, "Ringe außen", 0, 50, 62333, 0, 0, 0, Planetnamen::Neptun},
        {67, "Proteus", 5.04e19, 200, 117640, 0.01, 1, 0, Planetnamen::Neptun},
        {71, "Kerberos", 1.65e16, 10, 57783, 0, 105, 12.3, Planetnamen::Pluto},
    };
    for (const auto& z : zeilen) {
        const auto& m = Mondtabelle[z.index];
        SCOPED_TRACE(z.index);
        EXPECT_EQ(m.Bezeich, z.name);
        EXPECT_EQ(m.Masse, z.masse);
        EXPECT_EQ(m.Radius, z.radius);
        EXPECT_EQ(m.Abstand, z.abstand);
        EXPECT_EQ(m.Exzent, z.ex);
        EXPECT_EQ(m.Inklinat, z.inkl);
        EXPECT_EQ(m.Knoten, z.knoten);
        EXPECT_EQ(m.Planet, z.planet);
        EXPECT_EQ(m.Rotationsdauer, 0.0);
    }
}

}  // namespace
