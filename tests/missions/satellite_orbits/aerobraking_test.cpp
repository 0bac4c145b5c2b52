// Aerobraking passes.
#include "missions/satellite_orbits/aerobraking.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

using sattest::Zahl;

// The settings' default body: 5,976e24 kg, 6378 km; G = 6,67408e-11.
constexpr double kGM = 6.67408e-11 * 5.976e24;
// Metres, so that heights given in km must be multiplied by 1000 before they are added.
constexpr double kR = 6378e3;

// Vis-viva speed at the periapsis of an orbit with the heights (km).
double v_peri(double peri, double apo)
{
    // Radii from the body's centre. Since rp + ra is twice the semi-major axis, 2 / (rp + ra) in
    // the next line is the 1/a of the vis-viva equation.
    const double rp = kR + peri * 1000, ra = kR + apo * 1000;
    return std::sqrt(kGM * (2 / rp - 2 / (rp + ra)));
}

// Each test gets a fresh input with a 200 x 35786 km start orbit and a 500 km target, and sets the
// mode itself. The stop flag is global, so it is cleared first.
struct SatellitAerobraking : ::testing::Test {
    erg::TErgebnisTabelle tab;
    AerobrakingEingabe e;
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        e.Peristart = 200;
        e.Apostart = 35786;
        e.Kreisbahn = 500;
    }
};

TEST_F(SatellitAerobraking, GeschwindigkeitProUmlauf)
{
    e.Modus = 0;
    const AerobrakingErgebnis r = AerobrakingBerechnen(e, tab);
    // (10239 - 7868) m/s in steps of 200 m/s: 11 passes.
    const double v0 = v_peri(200, 35786), vz = v_peri(200, 500);
    // About 2370 / 200 = 11.85, rounded up to 12, less one gives 11.
    EXPECT_EQ(r.Umlaeufe, static_cast<int>(std::ceil((v0 - vz) / 200)) - 1);
    EXPECT_EQ(r.Umlaeufe, 11);
    ASSERT_EQ(sattest::Zeilen(tab), 11);
    // First row: the start orbit.
    EXPECT_EQ(Zahl(tab.Cell(0, 1)), 1);
    EXPECT_NEAR(Zahl(tab.Cell(1, 1)), 35786, 0.05);
    EXPECT_NEAR(Zahl(tab.Cell(2, 1)), v0, 0.05);
    // Half of v squared is J/kg; the further factor 1/1000 makes it kJ/kg.
    EXPECT_NEAR(Zahl(tab.Cell(3, 1)), v0 * v0 * 5e-4, 0.05);
    // Row 1 is the unbraked start orbit, so row 11 has lost only ten steps of 200 m/s.
    EXPECT_NEAR(Zahl(tab.Cell(2, 11)), v0 - 10 * 200, 0.05);
    EXPECT_EQ(r.AbnahmeApoapsis.size(), 11u);
}

TEST_F(SatellitAerobraking, EnergieProUmlauf)
{
    e.Modus = 1;
    e.Energie = 2000;
    const AerobrakingErgebnis r = AerobrakingBerechnen(e, tab);
    // v_k^2 = v_0^2 - 2 k E while v_k > v_target.
    const double v0 = v_peri(200, 35786), vz = v_peri(200, 500);
    // The start row counts too, hence the + 1: about 42.916e6 / 4000 = 10728.9, so 10729 rows.
    EXPECT_EQ(r.Umlaeufe, static_cast<int>(std::floor((v0 * v0 - vz * vz) / (2 * 2000))) + 1);
    const int n = r.Umlaeufe;
    EXPECT_NEAR(Zahl(tab.Cell(2, n)), std::sqrt(v0 * v0 - 2.0 * (n - 1) * 2000), 0.05);
    // The apoapsis falls pass by pass towards the target.
    EXPECT_GT(r.AbnahmeApoapsis.back().Y, 500);
    EXPECT_LT(r.AbnahmeApoapsis.back().Y, 600);
}

TEST_F(SatellitAerobraking, ErwaermungMitAluminium)
{
    e.Modus = 2;
    e.Erwaermung = 40;
    e.Material = Materialkonstante(1);  // "Alumnium"
    const AerobrakingErgebnis r = AerobrakingBerechnen(e, tab);
    // The energy per pass follows from the heating: 40 K times 896 J/(kg K), the specific heat of
    // aluminium, is 35840 J/kg.
    EXPECT_EQ(r.Energie, 35840);
    const double v0 = v_peri(200, 35786);
    EXPECT_NEAR(Zahl(tab.Cell(2, 2)), std::sqrt(v0 * v0 - 2 * 35840), 0.05);
}

TEST_F(SatellitAerobraking, VorgabenUndTausch)
{
    // All three heights 200 km: no pass, only the header.
    AerobrakingEingabe v;
    const AerobrakingErgebnis r = AerobrakingBerechnen(v, tab);
    EXPECT_EQ(r.Umlaeufe, 0);
    EXPECT_EQ(sattest::Zeilen(tab), 0);
    EXPECT_EQ(tab.Cell(0, 0), "Umlauf");
    // Periapsis above the circular height: the two exchange their values.
    v.Peristart = 800;
    v.Apostart = 5000;
    v.Kreisbahn = 300;
    AerobrakingOrdnen(v);
    EXPECT_EQ(v.Peristart, 300);
    EXPECT_EQ(v.Kreisbahn, 800);
    EXPECT_EQ(v.Apostart, 5000);
}

// Every case starts again from the valid input, so that just one setting is wrong at a time. The
// last one stays wrong for the calculation, which must throw.
TEST_F(SatellitAerobraking, UngueltigeEingaben)
{
    AerobrakingEingabe v = e;
    v.Masse = 1e9;
    EXPECT_EQ(AerobrakingPruefen(v).Meldung, "Bitte zuerst einen Himmelkörper auswählen!");
    v = e;
    v.Energie = 0;
    EXPECT_EQ(AerobrakingPruefen(v).Feld, "Energie");
    v = e;
    v.Modus = 2;
    v.Material = -1;
    EXPECT_EQ(AerobrakingPruefen(v).Feld, "Material");
    v = e;
    v.Modus = 0;
    v.ms = 0;
    EXPECT_EQ(AerobrakingPruefen(v).Feld, "ms");
    EXPECT_THROW(AerobrakingBerechnen(v, tab), Rechenfehler);
}

TEST_F(SatellitAerobraking, GrafikAusgeduennt)
{
    TMesswerte s;
    for (int i = 0; i < 107289; ++i)
        s.push_back({static_cast<double>(i), 0, 0});
    const TMesswerte t = Ausgeduennt(s, kMaxGrafikpunkte);
    EXPECT_LE(t.size(), static_cast<std::size_t>(kMaxGrafikpunkte));
    // The lower bound catches thinning that drops far more points than the limit asks for. Both
    // end points must survive, and a series below the limit keeps its size.
    EXPECT_GT(t.size(), static_cast<std::size_t>(kMaxGrafikpunkte) / 2);
    EXPECT_EQ(t.front().X, 0);
    EXPECT_EQ(t.back().X, 107288);
    EXPECT_EQ(Ausgeduennt(TMesswerte(5), kMaxGrafikpunkte).size(), 5u);

    e.Modus = 0;
    const AerobrakingErgebnis r = AerobrakingBerechnen(e, tab);
    // The chart state is global and the fixture leaves it alone, so it is cleared before the count
    // of series and again for later tests.
    GrafikModulZuruecksetzen();
    AerobrakingGrafik(r);
    ASSERT_EQ(GrafikAnzahlSerien(), 2);
    EXPECT_EQ(GrafikAktuell().legenden[0], "Abnahme Umläufe");
    EXPECT_EQ(GrafikAktuell().titel, "Umlaufszeit");
    GrafikModulZuruecksetzen();
}

}  // namespace
