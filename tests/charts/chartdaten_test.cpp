// The chart window's chart as numbers: axis ranges, label steps, stacked
// bars, skipped non-finite points, label texts.
#include <gtest/gtest.h>

#include <cmath>

#include "charts/chartdaten.hpp"

TEST(ChartDaten, BereichUndSchritte)
{
    // 0..97 in at most 10 steps: raw step 9.7 -> 10, range 0..100
    ChartBereich b = chart_runden(0, 97, 10, false, false);
    EXPECT_DOUBLE_EQ(b.schritt, 10);
    EXPECT_DOUBLE_EQ(b.min, 0);
    EXPECT_DOUBLE_EQ(b.max, 100);
    EXPECT_EQ(chart_ticks(b).size(), 11u);
    // -0.3..0.7: raw 0.1 -> 0.1
    b = chart_runden(-0.3, 0.7, 10, false, false);
    EXPECT_NEAR(b.schritt, 0.1, 1e-15);
    EXPECT_NEAR(b.min, -0.3, 1e-12);
    // an empty range is widened; a fixed minimum stays
    b = chart_runden(5, 5, 10, false, false);
    EXPECT_LT(b.min, 5);
    EXPECT_GT(b.max, 5);
    b = chart_runden(0, 33, 10, true, false);
    EXPECT_EQ(b.min, 0);
    EXPECT_DOUBLE_EQ(b.schritt, 5);  // raw 3.3 -> 5
    EXPECT_DOUBLE_EQ(b.max, 35);
}

TEST(ChartDaten, GestapelteBalkenUndNichtEndlichePunkte)
{
    ChartDaten d;
    ChartSerie a, c;
    a.art = c.art = ChartSerienArt::Balken;
    a.anordnung = BalkenAnordnung::Gestapelt;
    a.AddXY(1, 30);
    a.AddXY(2, 10);
    c.AddXY(1, 45);
    c.AddXY(2, std::nan(""));
    d.serien = {a, c};
    // stacked sum at x = 1 is 75; bars start at 0
    ChartBereich y = chart_y_bereich(d, false);
    EXPECT_EQ(y.min, 0);
    EXPECT_DOUBLE_EQ(y.max, 80);
    // bars get half a slot beside the outer X values
    ChartBereich x = chart_x_bereich(d);
    EXPECT_DOUBLE_EQ(x.min, 0.5);
    EXPECT_DOUBLE_EQ(x.max, 2.5);

    ChartDaten leer;
    ChartSerie s;
    s.AddXY(std::nan(""), 1);
    s.AddXY(2, INFINITY);
    leer.serien = {s};
    y = chart_y_bereich(leer, false);
    EXPECT_TRUE(std::isfinite(y.min) && std::isfinite(y.max));
    EXPECT_LT(y.min, y.max);
}

TEST(ChartDaten, LinkeAchseMitFestemMinimum)
{
    ChartDaten d;
    ChartSerie s;
    s.AddXY(0, 120);
    s.AddXY(1, 480);
    d.serien = {s};
    d.links.auto_minimum = false;
    d.links.minimum = 0;
    const ChartBereich y = chart_y_bereich(d, false);
    EXPECT_EQ(y.min, 0);
    EXPECT_GE(y.max, 480);
}

TEST(ChartDaten, TexteUndEingaben)
{
    EXPECT_EQ(chart_zahl(1500, 500), "1.500");
    EXPECT_EQ(chart_zahl(0.25, 0.05), "0,25");
    EXPECT_EQ(chart_zahl(-0.5, 0.1), "-0,5");
    int v = 7;
    EXPECT_FALSE(chart_ganzzahl("abc", v));
    EXPECT_FALSE(chart_ganzzahl("12x", v));
    EXPECT_FALSE(chart_ganzzahl("", v));
    EXPECT_FALSE(chart_ganzzahl("+-5", v));  // two signs
    EXPECT_FALSE(chart_ganzzahl("+", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(chart_ganzzahl("+5", v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(chart_ganzzahl(" 300 ", v));
    EXPECT_EQ(v, 300);

    ChartDaten d;
    d.SetTitel("Geschwindigkeitsänderung\rüber Inklinationsänderung\rBahn 200 km x 400 km");
    ASSERT_EQ(d.titel.size(), 3u);
    EXPECT_EQ(d.titel[1], "über Inklinationsänderung");
    // automatic colours differ between series; a set colour wins
    d.serien.resize(2);
    EXPECT_NE(chart_serienfarbe(d, 0), chart_serienfarbe(d, 1));
    d.serien[1].farbe = 0x123456;
    EXPECT_EQ(chart_serienfarbe(d, 1), 0x123456);
}
