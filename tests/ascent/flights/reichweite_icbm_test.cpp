// Closed-form ballistic missile range.
#include "ascent/flights/reichweite_icbm.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ascent/flug_test_hilfe.hpp"
#include "charts/xygrafik.hpp"

namespace {

constexpr double kRad = 0.017453292519943295769;

struct Bahn {
    double gipfel, strecke, opt, maxweite;
};
Bahn bahn(double v, double grad)
{
    Bahn b{};
    BallistischeBahnKugelerde(b.gipfel, b.strecke, b.opt, v, grad * kRad, b.maxweite);
    return b;
}

TEST(Icbm, BeispielDerBeschreibung)
{
    // 7000 m/s at 30 degrees: nu = 0.78408, top 1667.6 km, range 8793.1 km,
    // optimal angle 24.92 degrees, greatest range 8939.9 km.
    const Bahn b = bahn(7000, 30);
    EXPECT_NEAR(b.gipfel / 1000, 1667.6, 0.1);
    EXPECT_NEAR(b.strecke / 1000, 8793.1, 0.1);
    EXPECT_NEAR(b.opt / kRad, 24.92, 0.005);
    EXPECT_NEAR(b.maxweite / 1000, 8939.9, 0.1);
    // The optimum does not depend on the angle, and flying at it gives the
    // greatest range.
    const Bahn c = bahn(7000, 60);
    EXPECT_EQ(c.opt, b.opt);
    EXPECT_EQ(c.maxweite, b.maxweite);
    const Bahn o = bahn(7000, b.opt / kRad);
    EXPECT_NEAR(o.strecke, b.maxweite, 1.0);
}

TEST(Icbm, SenkrechtUndWaagerecht)
{
    // Straight up: no range; the top of a vertical shot from energy:
    // R (2 / (2 - nu) - 1) = 4112.9 km.
    const Bahn s = bahn(7000, 90);
    EXPECT_NEAR(s.strecke, 0, 1e-3);
    EXPECT_NEAR(s.gipfel / 1000, 4112.9, 0.1);
    // Horizontal below circular speed: the burnout point is the apex, the
    // range is 0, not NaN (the cosine argument rounds past 1).
    for (double v : {3000.0, 5000.0, 7000.0, 7500.0}) {
        const Bahn h = bahn(v, 0);
        EXPECT_TRUE(std::isfinite(h.strecke)) << v;
        EXPECT_NEAR(h.strecke, 0, 1e-3) << v;
    }
}

TEST(Icbm, OhneReellenWertNichtDefiniert)
{
    erg::TErgebnisTabelle tab;
    IcbmEingabe e;
    e.Winkel = 30;
    // Circular speed at the surface 7905.28 m/s: the optimum has no value.
    e.V = 8000;
    IcbmBerechnen(e, tab);
    EXPECT_TRUE(std::isfinite(flugtest::Wert(tab, "Strecke:")));
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Optimaler winkel:")), "nicht definiert");
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Maximalweite:")), "nicht definiert");
    // Escape speed 11179.75 m/s: nothing has.
    e.V = 11200;
    IcbmBerechnen(e, tab);
    for (const char* z : {"Spitzenhöhe:", "Strecke:", "Optimaler winkel:", "Maximalweite:"})
        EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, z)), "nicht definiert") << z;
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Brennschlussgeschwindigkeit:")), "11.200,0");
    // The table keeps its last empty row.
    EXPECT_TRUE(tab.ZeileLeer(tab.RowCount() - 1));
}

TEST(Icbm, Diagramme)
{
    IcbmEingabe e;
    e.V = 7000;
    e.Winkel = 30;
    e.Start = 1000;
    e.Ende = 12000;  // beyond escape: those points are not drawn
    e.Option = 0;
    IcbmDiagramm(e);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 3u);
    EXPECT_EQ(g.serien[0].size(), 200u);
    EXPECT_NEAR(g.serien[0].back().X, 12000 - 55, 1e-6);  // one step short of the end
    EXPECT_EQ(g.legenden[2], "Maximalreichweite");
    EXPECT_EQ(g.titel, "Reichweite/Spitzenhöhe bei Winkel 30,0 Grad");

    e.Option = 2;
    e.Start = 0;
    e.Ende = 90;
    IcbmDiagramm(e);
    ASSERT_EQ(GrafikAktuell().serien.size(), 2u);
    EXPECT_LE(GrafikAktuell().serien[0].size(), 200u);
    EXPECT_EQ(GrafikAktuell().x_titel, "Grad");

    // End below start: one point per series, which the chart ignores.
    e.Option = 1;
    e.Start = 5000;
    e.Ende = 1000;
    IcbmDiagramm(e);
    EXPECT_TRUE(GrafikAktuell().serien.empty());

    e.Ende = e.Start;
    EXPECT_EQ(IcbmDiagrammPruefen(e).Feld, "Ende");
    EXPECT_THROW(IcbmDiagramm(e), Rechenfehler);
}

TEST(Icbm, HoechstensZweihundertPunkte)
{
    // Angles of about 5.7e17 degrees (9.9e15 rad), where doubles are 2 rad
    // apart: the step of 2.8 rad, added up point by point, would advance by
    // 2 rad each time and give 280 points before reaching the end.
    IcbmEingabe e;
    e.V = 7000;
    e.Option = 2;
    e.Start = 5.6768195278304326e17;
    e.Ende = e.Start + 32064;
    IcbmDiagramm(e);
    ASSERT_EQ(GrafikAktuell().serien.size(), 2u);
    EXPECT_EQ(GrafikAktuell().serien[0].size(), 200u);
    EXPECT_EQ(GrafikAktuell().serien[1].size(), 200u);
}

}  // namespace
