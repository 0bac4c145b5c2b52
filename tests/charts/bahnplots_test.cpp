// Orbit outlines as series and the standard orbit charts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "charts/bahnplots.hpp"
#include "charts/farbtabelle.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"
#include "core/simulation/simulation.hpp"
#include "platform/ini_datei.hpp"
#include "shell/settings_store.hpp"

namespace {

constexpr double kGrad = 3.14159265358979323846 / 180.0;

bool hat_legende(const std::string& t)
{
    const auto& l = GrafikAktuell().legenden;
    return std::find(l.begin(), l.end(), t) != l.end();
}

TEST(Bahnplots, KegelschnittKreis)
{
    // a = 7000, e = 0: a circle of radius 7000, first point at -1 degree
    TMesswerte s;
    KegelschnittPunkte(s, 7000, 0, 1);
    ASSERT_EQ(s.size(), 360u);
    EXPECT_NEAR(s[0].X, 7000 * std::cos(-kGrad), 1e-9);
    EXPECT_NEAR(s[0].Y, 7000 * std::sin(-kGrad), 1e-9);
    for (const auto& p : s) EXPECT_NEAR(std::hypot(p.X, p.Y), 7000, 1e-9);
    // e = 0.5, a = 2: r(0) = a (1 - e^2) / (1 + e) = 1 at v = 0 (second point)
    KegelschnittPunkte(s, 2, 0.5, 2);
    EXPECT_NEAR(s[1].X, 0.5, 1e-12);
}

TEST(Bahnplots, HelioBahnEllipseUndHyperbel)
{
    // Ellipse a = 1.5e11 m, e = 0.2: r = p / (1 + e cos v), p = a (1 - e^2)
    const TOrbitalelements ell = bahn_aus_tabelle(1.5e11, 0.2);
    TMesswerte s;
    HelioBahnPunkte(ell, s, 1e9, 1e13);
    ASSERT_LE(s.size(), 361u);
    ASSERT_GE(s.size(), 360u);
    const double p = 1.5e11 * (1 - 0.04);
    const double v0 = -179 * kGrad;
    EXPECT_NEAR(s[0].X, p / (1 + 0.2 * std::cos(v0)) * std::cos(v0) / 1e9, 1e-6);
    // a limit below the aphelion leaves the far points out
    HelioBahnPunkte(ell, s, 1e9, 1.6e11);
    EXPECT_LT(s.size(), 360u);
    EXPECT_FALSE(s.empty());

    // Hyperbola e = 1.5 (apo < 0): anomalies stop at 90 degrees, the
    // undefined points beyond the asymptote (cos v < -1/1.5) are left out.
    const TOrbitalelements hyp = bahn_aus_tabelle(-1e11, 1.5);
    ASSERT_LT(hyp.apo, 0);
    HelioBahnPunkte(hyp, s, 1e9, 1e20);
    ASSERT_FALSE(s.empty());
    for (const auto& q : s) EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y));
    const double pv = 1e11 * (1.5 * 1.5 - 1);
    EXPECT_NEAR(s.back().X, 0, 1e-6);  // v = 90 degrees: (0, p)
    EXPECT_NEAR(s.back().Y, pv / 1e9, 1e-6);
    // the first defined anomaly: 1 + 1.5 cos v > 0 from v = -131 degrees on
    EXPECT_EQ(s.size(), 131u + 90u + 1u);
}

TEST(Bahnplots, HelioBahnKreis)
{
    // A circle (e = 0) has no periapsis: its points still go round, one per
    // degree, and a limit at its own radius keeps them all.
    const TOrbitalelements kreis = bahn_aus_tabelle(42164.1, 0);
    TMesswerte s;
    HelioBahnPunkte(kreis, s, 1, 42164.1 * (1 + 1e-9));
    ASSERT_EQ(s.size(), 360u);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double v = (-179.0 + static_cast<double>(i)) * kGrad;
        ASSERT_NEAR(s[i].X, 42164.1 * std::cos(v), 1e-6) << i;
        ASSERT_NEAR(s[i].Y, 42164.1 * std::sin(v), 1e-6) << i;
    }
}

TEST(Bahnplots, EllipsePunkte)
{
    TOrbitalelements b;
    b.Halbachse = 2e9;
    b.KleineHalbachse = 1e9;
    TMesswerte s;
    BahnEllipsePunkte(b, s, 1e9, 0.5);
    ASSERT_EQ(s.size(), 361u);
    // y half-axis b = sqrt(a p) = sqrt(2) (KleineHalbachse holds p).
    EXPECT_NEAR(s[0].X, -0.5, 1e-9);
    EXPECT_NEAR(s[0].Y, std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(s[90].X, 1.5, 1e-3);
    EXPECT_NEAR(s[90].Y, 0, 1e-3);
}

class Bahncharts : public ::testing::Test {
protected:
    void SetUp() override { GrafikModulZuruecksetzen(); }
    void TearDown() override
    {
        GrafikModulZuruecksetzen();
        GrafikauswahlZuruecksetzen();
        SondenBahnpunkte.clear();
        PlanetenBahnpunkte.clear();
    }
};

TEST_F(Bahncharts, HeliozentrischNurPlanetenweg)
{
    // plot options: free-flight path on, waypoints off
    ASSERT_TRUE(WerteDateiSchreiben(GrafikeinstellungenPfad(), "GrafikeinstellungenIonenForm",
                                    [](TIniDatei& ini, const std::string& s) {
                                        ini.WriteBool(s, "FreiflugCheck", true);
                                        ini.WriteBool(s, "ZeichneWegepunkte", false);
                                    })
                    .ok);
    SondenBahnpunkte = {{1e11, 0, 0}, {1.1e11, 1e10, 0}, {1.2e11, 2e10, 0}};
    PlanetenBahnpunkte = {{2e11, 0, 0}, {2e11, 1e10, 0}, {1.9e11, 2e10, 0}};
    ZeichneHeliozentrischeSimulation(LeereBahn, LeereBahn, LeereBahn, 4, 2e11);
    EXPECT_TRUE(ZeichneFreiflugbahn);
    EXPECT_EQ(GrafikAnzahlSerien(), 1);
    EXPECT_TRUE(hat_legende("Weg Mars"));
    EXPECT_EQ(GrafikAktuell().titel, "Simulation Heliozentrisch");
    EXPECT_EQ(GrafikAktuell().serien[0][0].Farbe, 0x808000);
}

TEST_F(Bahncharts, TransferUmErdeMitMondUndScheibe)
{
    // orbits in km around the Earth, 1000 m per display unit
    const TOrbitalelements start = bahn_aus_tabelle(7000, 0);
    const TOrbitalelements ende = bahn_aus_tabelle(450000, 0.01);
    const TOrbitalelements transfer = bahn_aus_tabelle((7000 + 450000) / 2.0, 0.9);
    TCalcRecord zk;
    zk.art = AErde;
    zk.Faktor = 1000;
    ZeichneTransferbahnen(start, transfer, ende, zk);
    EXPECT_TRUE(hat_legende("Startbahn"));
    EXPECT_TRUE(hat_legende("Übergangsbahn"));
    EXPECT_TRUE(hat_legende("Mond"));  // the Moon's orbit lies within range
    EXPECT_FALSE(GrafikAktuell().legende_unten);
    EXPECT_EQ(GrafikAktuell().titel, "Simulation Planetozentrisch");
    int scheibe = 0;
    for (const auto& b : GrafikAktuell().bild.befehle)
        if (b.art == GrafikBefehl::Art::Linie && b.farbe == 0x808080 && b.y1 == b.y2) ++scheibe;
    EXPECT_GT(scheibe, 100);  // the Earth's disc painted with chords
    // equal scaling: one unit per pixel in both directions
    EXPECT_DOUBLE_EQ(GrafikAktuell().xupp, GrafikAktuell().yupp);
}

TEST_F(Bahncharts, PlanetozentrischMondeUndWege)
{
    TMesswerte weg = {{1000, 0, 0}, {2000, 1000, 0}, {3000, 500, 0}};
    TOrbitalelements b;
    b.apo = 5e8;  // 500,000 km: the Moon (384,400 km) is within range
    ZeichnePlanetozentrischeSimulation(3, b, weg, 1e6, weg);
    EXPECT_TRUE(hat_legende("Mond"));
    EXPECT_TRUE(hat_legende("Weg Sonde"));
    EXPECT_FALSE(hat_legende("Weg Sonde 2"));  // the same series is not added twice
    EXPECT_EQ(GrafikAktuell().farben.front(), Farbtabelle[0]);
}

}  // namespace
