#include "core/qivtypes.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The integrators walk the first nine doubles of a body as three 3-vectors
// (acceleration, velocity, position); the record layout must keep them
// consecutive.
TEST(Qivtypes, BodyStartsWithThreeConsecutiveVectors) {
    EXPECT_EQ(offsetof(Himmelskoerper, ay), offsetof(Himmelskoerper, ax) + sizeof(double));
    EXPECT_EQ(offsetof(Himmelskoerper, vx), offsetof(Himmelskoerper, ax) + 3 * sizeof(double));
    EXPECT_EQ(offsetof(Himmelskoerper, Px), offsetof(Himmelskoerper, ax) + 6 * sizeof(double));
    EXPECT_EQ(offsetof(Himmelskoerper, Pz), offsetof(Himmelskoerper, ax) + 8 * sizeof(double));
    EXPECT_EQ(sizeof(TOrbitalelements), 16 * sizeof(double));
}

TEST(Qivtypes, OrbitRecordKeepsItsFieldOrder) {
    // Routines copy runs of consecutive orbit fields; the order is binding.
    const std::size_t o[] = {
        offsetof(TOrbitalelements, Exzentrizitaet), offsetof(TOrbitalelements, Halbachse),
        offsetof(TOrbitalelements, Inklpi),         offsetof(TOrbitalelements, omegapi),
        offsetof(TOrbitalelements, ArgPi),          offsetof(TOrbitalelements, TrueAnomalyPi),
        offsetof(TOrbitalelements, MeananomalyPi),  offsetof(TOrbitalelements, EccentricAnomaly),
        offsetof(TOrbitalelements, KleineHalbachse), offsetof(TOrbitalelements, Periode),
        offsetof(TOrbitalelements, apo),            offsetof(TOrbitalelements, Peri),
        offsetof(TOrbitalelements, ArgLat),         offsetof(TOrbitalelements, Truelon),
        offsetof(TOrbitalelements, LonPer),         offsetof(TOrbitalelements, Zeit),
    };
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(o[k], k * sizeof(double)) << k;
}

TEST(Qivtypes, EnumerationOrdinalsFollowTheDeclaredOrder) {
    EXPECT_EQ(static_cast<int>(TPredefGeschwindigkeit), 8);
    EXPECT_EQ(static_cast<int>(AErde), 5);
    EXPECT_EQ(static_cast<int>(Zeitdauererreicht), 3);
    EXPECT_EQ(static_cast<int>(winkelvorgabe), 3);
    EXPECT_EQ(static_cast<int>(NachAussen), 2);
    EXPECT_EQ(static_cast<int>(ZielC3), 9);
    // The apsis run's stop condition 10, one beyond the last, is carried from
    // the settings dialog's fields to the report's line in
    // tests/lowthrust/ion/ionensimulation_test.cpp.
}

TEST(Qivtypes, FreshRecordsAreZeroFilled) {
    const TSimType sim;
    EXPECT_EQ(sim.Step, 0.0);
    EXPECT_EQ(sim.Startbahn.Halbachse, 0.0);
    EXPECT_FALSE(sim.Geschwindigkeitsaenderung.AenderungDV);
    EXPECT_TRUE(sim.Vobeiflugsdaten.empty());
    EXPECT_TRUE(sim.Ionentriebwerk.Triebwerk.Name.empty());
    const TErgebnisRecord erg;
    EXPECT_EQ(erg.Abbruchbedingung, TNoSelection);
    EXPECT_TRUE(erg.Umlenken.empty());
    EXPECT_EQ(erg.Bahn.Exzentrizitaet, 0.0);

    Bahnzwischenablage.Name = "Mars";
    Bahnzwischenablage.Peri = 2.0e8;
    BahnzwischenablageLeeren();
    EXPECT_TRUE(Bahnzwischenablage.Name.empty());
    EXPECT_EQ(Bahnzwischenablage.Peri, 0.0);
}

}  // namespace
