// The ground-station pass.
#include "missions/satellites/ueberflug.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "missions/tabellen_test_hilfe.hpp"

namespace {

using sattest::Wert;

constexpr double kGMFormErde = 6.67408e-11 * 5.976e24;
constexpr double kRErdeKm = 6371;  // km, the form's Earth of 12742 km

TEST(SatellitUeberflug, KreisbahnGeschlossen)
{
    // Circular orbit: the station sees the satellite within the zenith
    // angle z = Winkel/2; the Earth central angle is z - asin(R sin z / a)
    // on each side, the pass twice that share of the period.
    for (double winkel : {60.0, 120.0, 160.0, 178.0}) {
        UeberflugEingabe e;
        e.Winkel = winkel;
        erg::TErgebnisTabelle tab;
        const Ueberflugdaten d = UeberflugBerechnen(e, tab);
        const double a = kRErdeKm + 400;
        const double z = winkel / 2 * M_PI / 180;
        const double T = 2 * M_PI * std::sqrt(std::pow(a * 1000, 3) / kGMFormErde);
        const double dauer = 2 * (z - std::asin(kRErdeKm * std::sin(z) / a)) / (2 * M_PI) * T;
        EXPECT_NEAR(d.Dauer, dauer, 0.05) << winkel;
        EXPECT_NEAR(Wert(tab, "Kommunikationsdauer"), dauer, 0.05) << winkel;
        EXPECT_NEAR(Wert(tab, "Maximale Distanz zum Satelliten"), 400, 1e-6);
        EXPECT_NEAR(Wert(tab, "Minimale Distanz zum Satelliten"), 400, 1e-6);
    }
    UeberflugEingabe e;
    erg::TErgebnisTabelle tab;
    EXPECT_NEAR(UeberflugBerechnen(e, tab).Dauer, 372.1, 0.05);
}

TEST(SatellitUeberflug, EllipseMitKepler)
{
    UeberflugEingabe e;
    e.Peri = 300;
    e.Apo = 3000;
    e.Hoehe = 1000;
    erg::TErgebnisTabelle tab;
    const Ueberflugdaten d = UeberflugBerechnen(e, tab);
    // Kepler's equation between the contact ends (worked separately).
    EXPECT_NEAR(d.Dauer, 804.8, 0.05);
    EXPECT_NEAR(Wert(tab, "Minimale Distanz zum Satelliten"), 700.1, 0.05);
    EXPECT_NEAR(Wert(tab, "Maximale Distanz zum Satelliten"), 1617.2, 0.05);
}

TEST(SatellitUeberflug, KontaktUeberDasPerigaeum)
{
    // The pass at the periapsis height spans the periapsis symmetrically:
    // the differences of periapsis times of the two ends would give 0.
    UeberflugEingabe e;
    e.Peri = 300;
    e.Apo = 3000;
    e.Hoehe = 300;
    erg::TErgebnisTabelle tab;
    const Ueberflugdaten d = UeberflugBerechnen(e, tab);
    EXPECT_GT(d.Dauer, 100);
    EXPECT_NEAR(d.StartAbstand, d.EndAbstand, 1);
    EXPECT_GT(Wert(tab, "Maximale Distanz zum Satelliten"), 300);
}

TEST(SatellitUeberflug, HoeheWirdInDieBahnGelegt)
{
    UeberflugEingabe e;
    e.Peri = 3000;
    e.Apo = 300;
    e.Hoehe = 5000;
    UeberflugOrdnen(e);
    EXPECT_EQ(e.Peri, 300);
    EXPECT_EQ(e.Apo, 3000);
    EXPECT_EQ(e.Hoehe, 3000);
    e.Hoehe = 100;
    UeberflugOrdnen(e);
    EXPECT_EQ(e.Hoehe, 300);
}

TEST(SatellitUeberflug, TabelleWaechstMitDemWinkel)
{
    UeberflugEingabe e;
    e.Peri = 300;
    e.Apo = 3000;
    e.Hoehe = 5000;  // moved to the apoapsis as "Berechnen" does
    e.Winkel = 100;
    e.Endwinkel = 160;
    e.Step = 20;
    erg::TErgebnisTabelle tab;
    UeberflugTabelle(e, tab);
    ASSERT_EQ(sattest::Zeilen(tab), 4);
    double vorher = 0;
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(sattest::Zahl(tab.Cell(0, r)), 100 + 20 * (r - 1));
        const double dauer = sattest::Zahl(tab.Cell(3, r));
        EXPECT_GT(dauer, vorher);
        vorher = dauer;
    }
    // The table's row agrees with a single computation.
    e.Winkel = 160;
    erg::TErgebnisTabelle einzeln;
    EXPECT_NEAR(UeberflugBerechnen(e, einzeln).Dauer, vorher, 0.05);
}

TEST(SatellitUeberflug, UngueltigeEingaben)
{
    const std::pair<void (*)(UeberflugEingabe&), const char*> faelle[] = {
        {[](UeberflugEingabe& e) { e.Winkel = 0; }, "Winkel"},
        {[](UeberflugEingabe& e) { e.Winkel = 200; }, "Winkel"},
        {[](UeberflugEingabe& e) { e.Peri = -10; }, "Peri"},
        {[](UeberflugEingabe& e) { e.Masse = 0; }, "Masse"},
        {[](UeberflugEingabe& e) { e.Durchmesser = 0; }, "Durchmesser"},
    };
    for (const auto& [aendern, feld] : faelle) {
        UeberflugEingabe e;
        aendern(e);
        EXPECT_EQ(UeberflugPruefen(e).Feld, feld);
    }
    UeberflugEingabe e;
    e.Step = 0;
    EXPECT_EQ(UeberflugTabellePruefen(e).Feld, "Step");
    e.Step = -1;
    erg::TErgebnisTabelle tab;
    EXPECT_THROW(UeberflugTabelle(e, tab), Rechenfehler);
    e.Step = 10;
    e.Endwinkel = 200;
    EXPECT_EQ(UeberflugTabellePruefen(e).Feld, "Endwinkel");
}

}  // namespace
