// Hyperbolic approach: speeds, time and distance, the rate table and the
// distance for an angle after a time.
#include "missions/satellites/annaeherung.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/keepalive.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

using sattest::Wert;
using sattest::Zahl;

// Mars of the planet table: 6,4191e23 kg, 3397 km.
constexpr double kGM = 6.67408e-11 * 6.4191e23;
constexpr double kR = 3397e3;

struct SatellitAnnaeherung : ::testing::Test {
    erg::TErgebnisTabelle tab;
    AnnaeherungEingabe e;  // Mars, 200 km, 3000 m/s, 100000 km
    void SetUp() override { SimulationAbbruchZuruecksetzen(); }
};

TEST_F(SatellitAnnaeherung, ZeitBisZurEntfernung)
{
    AnnaeherungBerechnen(e, tab);
    // v_esc = sqrt(2 GM / r), v_0 = sqrt(v_esc^2 + 3000^2) at 3597 km.
    const double vflucht = std::sqrt(2 * kGM / (kR + 200e3));
    EXPECT_NEAR(Wert(tab, "Fluchtgeschwindigkeit in 200,00 km Enfernung:"), vflucht, 0.05);
    EXPECT_NEAR(Wert(tab, "Fluchtgeschwindigkeit in 200,00 km Enfernung:"), 4880.6, 0.05);
    EXPECT_NEAR(Wert(tab, "Ankunftsgeschwindigkeit in 200 km Entfernung:"), 5728.9, 0.05);
    const double t = Wert(tab, "Zeit bis zum Erreichen von 100.000 km:");
    EXPECT_EQ(t, 29544);
    // The rectilinear hyperbola r = a (cosh H - 1), t = sqrt(a^3/GM)
    // (sinh H - H) with a = GM / v_inf^2 gives 29518 s.
    const double a = kGM / (3000.0 * 3000.0);
    auto zeit = [&](double r) {
        const double H = std::acosh(r / a + 1);
        return std::sqrt(a * a * a / kGM) * (std::sinh(H) - H);
    };
    const double analytisch = zeit(kR + 100000e3) - zeit(kR + 200e3);
    EXPECT_NEAR(analytisch, 29518, 1);
    EXPECT_NEAR(t, analytisch, 0.002 * analytisch);

    // An end not beyond the start takes no time.
    e.Ergebnis = 150;
    AnnaeherungBerechnen(e, tab);
    EXPECT_EQ(Wert(tab, "Zeit bis zum Erreichen von 150 km:"), 0);
}

TEST_F(SatellitAnnaeherung, EntfernungNachDerZeit)
{
    e.Selektion = 1;
    e.Ergebnis = 3000;
    AnnaeherungBerechnen(e, tab);
    EXPECT_NEAR(Wert(tab, "Entfernung nach 3000 Sekunden:"), 13071, 0.5);
    // A duration of 0 still takes one step: v_0 - GM/r^2 metres (shown to 10 m).
    e.Ergebnis = 0;
    AnnaeherungBerechnen(e, tab);
    const double r0 = kR + 200e3;
    EXPECT_NEAR(Wert(tab, "Entfernung nach 0 Sekunden:") * 1000, 200e3 + 5728.9 - kGM / (r0 * r0), 5);
}

TEST_F(SatellitAnnaeherung, TabelleMitDatenrate)
{
    // Stored defaults of the link: 4 m and 64 m, X band, 20 W, gain 1.
    const TDatenrateparameter link{4, 64, 20, 8418, 0, 0, 1, false, false};
    auto rate = [&](double d) {
        const double l = 299792458 / 8418e6;
        return 20 / 5.5e-19 * std::pow(64 / l, 2) * std::pow(4 / l, 2) * std::pow(l / d, 2);
    };
    const double q0 = 100 * std::trunc(rate(200e3) / 100);
    e.Faktor = 1;
    AnnaeherungTabelle(e, link, 200, 50000, 10000, tab);
    // First row at the start distance, second 0, no data yet.
    EXPECT_EQ(tab.Cell(0, 1), "200");
    EXPECT_EQ(Zahl(tab.Cell(1, 1)), 0);
    EXPECT_EQ(Zahl(tab.Cell(3, 1)), 0);
    EXPECT_NEAR(Zahl(tab.Cell(4, 1)), q0, 1e-9 * q0);
    EXPECT_NEAR(Zahl(tab.Cell(2, 1)), 5728.9, 0.05);
    // A row every 10000 km; a factor of 1 keeps the start rate.
    ASSERT_EQ(sattest::Zeilen(tab), 5);
    for (int r = 2; r <= 5; ++r) {
        EXPECT_GE(Zahl(tab.Cell(0, r)), 200 + 10000.0 * (r - 1));
        EXPECT_LT(Zahl(tab.Cell(0, r)), 200 + 10000.0 * (r - 1) + 10);
        EXPECT_NEAR(Zahl(tab.Cell(4, r)), q0, 1e-9 * q0);
    }
    // With a factor of 2 the rate at a row is the ladder's: a power of two
    // below the start rate that the link still nearly carries.
    e.Faktor = 2;
    AnnaeherungTabelle(e, link, 200, 50000, 10000, tab);
    for (int r = 2; r <= sattest::Zeilen(tab); ++r) {
        const double q = Zahl(tab.Cell(4, r));
        const double stufen = std::log2(q0 / q);
        EXPECT_NEAR(stufen, std::round(stufen), 1e-6);
        EXPECT_LT(q, 2 * rate(Zahl(tab.Cell(0, r)) * 1000));
    }
}

TEST_F(SatellitAnnaeherung, ZeitGegeben)
{
    // Half of 90 degrees is never reached; 0 is no angle.
    for (double w : {90.0, 120.0, 0.0})
        EXPECT_EQ(ZeitGegebenPruefen(e, w, 3000).Feld, "Winkel") << w;
    const double d = AnnaeherungZeitGegeben(e, 60, 3000, tab);
    EXPECT_EQ(Wert(tab, "Endentfernung nach 3000 Sekunden:"), d);
    // At d the angle atan(d / r_T) is 30 degrees within the 1-km step; r_T
    // after 3001 s from d with v_0 of 200 km, integrated here by the same rule.
    auto winkel = [&](double dd) {
        double r = dd * 1000 + kR, v = 5728.94;
        for (int i = 0; i <= 3000; ++i) {
            v -= kGM / (r * r);
            r += v;
        }
        return std::atan(dd / (r / 1000)) * 180 / M_PI;
    };
    EXPECT_LE(winkel(d), 30);
    EXPECT_GT(winkel(d + 1), 30);
}

TEST_F(SatellitAnnaeherung, UmkehrUndUngueltigeEingaben)
{
    Radialflug f;
    f.r = 1e7;
    f.v = 1;
    f.GM = 4e14;
    EXPECT_THROW(f.Schritt(), Rechenfehler);
    e.Liste = 10;
    EXPECT_EQ(AnnaeherungPruefen(e).Feld, "Liste");
    e = {};
    e.Startgeschwindigkeit = -1;
    EXPECT_EQ(AnnaeherungPruefen(e).Feld, "Startgeschwindigkeit");
    e = {};
    e.Faktor = 0.5;
    const TDatenrateparameter link{4, 64, 20, 8418, 0, 0, 1, false, false};
    EXPECT_EQ(AnnaeherungTabellePruefen(e, link, 200, 1000, 100).Feld, "Faktor");
    e.Faktor = 2;
    TDatenrateparameter ohne = link;
    ohne.Frequenz = 0;
    EXPECT_TRUE(AnnaeherungTabellePruefen(e, ohne, 200, 1000, 100));
    EXPECT_TRUE(AnnaeherungTabellePruefen(e, link, 200, 1000, 0));
}

}  // namespace
