// The sun-synchronous orbit table of the main window: inclinations, periods,
// the heights without a sun-synchronous orbit, the chart, refused ranges.

#include <gtest/gtest.h>

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/rechenfehler.hpp"
#include "missions/satellite_orbits/sonnensynchron.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The textbook nodal regression of a circular orbit: dΩ/dt = -1.5 n J2 (R/a)²
// cos i, set equal to one turn per year of 365.2422 days.
double lehrbuch_inklination(double h)
{
    const double mu = 398600.44, J2 = 1.08263e-3, R = 6378.137;
    const double a = h + 6378.1;
    const double n = std::sqrt(mu / (a * a * a));
    const double omega = 2 * kPi / (365.2422 * 86400);
    return std::acos(-omega / (1.5 * n * J2 * (R / a) * (R / a))) * 180 / kPi;
}

struct HauptrechnungSSO : ::testing::Test {
    void SetUp() override { GrafikModulZuruecksetzen(); }
    void TearDown() override { GrafikModulZuruecksetzen(); }
    erg::TErgebnisTabelle tab;
};

TEST_F(HauptrechnungSSO, SechshundertBisTausendKilometer)
{
    SonnensynchronBerechnen(600, 1000, 100, tab);
    ASSERT_EQ(sattest::Zeilen(tab), 5);
    EXPECT_EQ(tab.Cell(0, 0), "Bahnhöhe\r[km]");
    EXPECT_EQ(tab.Cell(3, 0), "Umläufe/Tag");
    const double part[] = {97.81, 98.21, 98.63, 99.06, 99.51};
    for (int r = 1; r <= 5; ++r) {
        const double h = 500 + 100 * r;
        EXPECT_EQ(sattest::Zahl(tab.Cell(0, r)), h);
        const double i = sattest::Zahl(tab.Cell(1, r));
        EXPECT_NEAR(i, part[r - 1], 0.006) << h;
        EXPECT_NEAR(i, lehrbuch_inklination(h), 0.03) << h;
        // Period 2π √(a³/μ) with μ = G 5.976e24.
        const double a = (h + 6378.1) * 1000;
        const double T = 2 * kPi * std::sqrt(a * a * a / (6.67408e-11 * 5.976e24));
        EXPECT_NEAR(sattest::Zahl(tab.Cell(2, r)), T, 0.05) << h;
        EXPECT_NEAR(sattest::Zahl(tab.Cell(3, r)), 86400 / T, 0.0005) << h;
    }
    EXPECT_EQ(tab.Cell(2, 1), "5.799,4");

    // The chart: one series, its titles, the inclination axis from 97 to 100.
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.serien[0].size(), 5u);
    EXPECT_EQ(g.legenden[0], "Bahnneigung nach Höhe");
    EXPECT_EQ(g.farben[0], 0x800000);
    EXPECT_EQ(g.titel, "Sonnensynchroner Orbit");
    EXPECT_EQ(g.x_titel, "Höhe [km]");
    EXPECT_EQ(g.y_titel, "Bahnneigung [Grad]");
    EXPECT_TRUE(g.feste_grenzen);
    EXPECT_EQ(g.xmin, 600);
    EXPECT_EQ(g.xmax, 1000);
    EXPECT_EQ(g.ymin, 97);
    EXPECT_EQ(g.ymax, 100);
}

TEST_F(HauptrechnungSSO, UeberFast6000KilometernKeineInklination)
{
    // cos i = -1 at a = 12341.9 km, 5963.8 km high: above it "NaN". By
    // hand, x = (a / 12341.86)^3.5: 162.62° at 5800 km, 169.12° at 5900 km.
    SonnensynchronBerechnen(5800, 6100, 100, tab);
    ASSERT_EQ(sattest::Zeilen(tab), 4);
    EXPECT_NEAR(sattest::Zahl(tab.Cell(1, 1)), 162.62, 0.01);
    EXPECT_NEAR(sattest::Zahl(tab.Cell(1, 2)), 169.12, 0.01);
    EXPECT_EQ(tab.Cell(1, 3), "NaN");
    EXPECT_EQ(tab.Cell(1, 4), "NaN");
    EXPECT_FALSE(std::isnan(sattest::Zahl(tab.Cell(2, 4))));  // the period is there
    // The inclination axis ends at the last height that has one.
    const XYGrafik& g = GrafikAktuell();
    EXPECT_TRUE(std::isfinite(g.ymin) && std::isfinite(g.ymax));
    EXPECT_GT(g.ymax, g.ymin);
}

TEST_F(HauptrechnungSSO, UngueltigeBereicheSchreibenNichts)
{
    erg::SetGridHeader(tab, {"vorher"});
    const struct {
        double h0, h1, dh;
        const char* meldung;
    } faelle[] = {
        {600, 1000, 0, "Die Schrittweite muss größer als 0 sein!"},
        {1000, 600, 100, "Der Bereich ist leer: der Endwert ist kleiner als der Startwert!"},
        {NAN, 600, 100, "Ungültiger Wert: Start, Ende und Schrittweite müssen Zahlen sein!"},
        {-100, 600, 100, "Die Bahnhöhe darf nicht negativ sein."},
    };
    for (const auto& f : faelle) {
        try {
            SonnensynchronBerechnen(f.h0, f.h1, f.dh, tab);
            ADD_FAILURE() << f.meldung;
        } catch (const Rechenfehler& e) {
            EXPECT_STREQ(e.what(), f.meldung);
        }
        EXPECT_EQ(tab.Cell(0, 0), "vorher");
    }
}

}  // namespace
