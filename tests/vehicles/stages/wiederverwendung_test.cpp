// Reuse savings. Reference: the closed form of the average cost after N
// launches with reuse count k and learning-curve exponent F (the n-th unit
// of a part costs n^F - (n-1)^F times the first, so the first m units cost
// m^F together):
//   [(G - W) N^F + W ceil(N/k)^F + Bergung (N - floor(N/k)) + Start N] / N,
// worked by hand for the default fields (G 55.8, W 33.48, Start 6.2,
// Bergung 3.1, F 0.75).
#include "charts/xygrafik.hpp"
#include "vehicles/stages/wiederverwendung.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Wiederverwendung, MittlereKostenNachGeschlossenerFormel)
{
    const WiederverwendungEingabe e;
    const struct {
        int k;
        int n;
        double kosten;
    } faelle[] = {
        {1, 1, 62.00},     // 55.8 + 6.2
        {1, 10, 37.5786},  // 55.8 * 10^0.75 / 10 + 6.2
        {1, 1000, 16.1228},
        {10, 1, 65.10},    // 22.32 + 33.48 + 3.1 + 6.2: recovered after launch 1
        {10, 10, 24.8895}, // (22.32 * 10^0.75 + 33.48 + 3.1 * 9 + 62) / 10
        {10, 1000, 14.0179},
    };
    for (const auto& f : faelle) {
        const TMesswerte reihe = WiederverwendungReihe(e, f.k);
        ASSERT_EQ(reihe.size(), 1000u);
        EXPECT_NEAR(reihe[static_cast<size_t>(f.n - 1)].Y, f.kosten, 1e-4) << f.k << " " << f.n;
        EXPECT_EQ(reihe[static_cast<size_t>(f.n - 1)].X, f.n);
    }
    // The reusable part is bought for launch 11 (the second unit), not 10.
    const TMesswerte r10 = WiederverwendungReihe(e, 10);
    const double kosten10 = r10[9].Y * 10, kosten11 = r10[10].Y * 11;
    const double einweg11 = 22.32 * (std::pow(11, 0.75) - std::pow(10, 0.75));
    EXPECT_NEAR(kosten11 - kosten10, einweg11 + 33.48 * (std::pow(2, 0.75) - 1) + 6.2 + 3.1, 1e-9);
}

TEST(Wiederverwendung, OhneLernkurveKonstant)
{
    WiederverwendungEingabe e;
    e.ErfahrungskurveEdit = 1;
    e.AnzahkStartsEdit = 50;
    for (const TMessrecord& p : WiederverwendungReihe(e, 1))
        EXPECT_NEAR(p.Y, 62.0, 1e-9);
}

TEST(Wiederverwendung, StufenUndTabelle)
{
    EXPECT_EQ(WiederverwendungStufenBis(0), 1);
    EXPECT_EQ(WiederverwendungStufenBis(-5), 1);
    EXPECT_EQ(WiederverwendungStufenBis(7), 3);
    EXPECT_EQ(WiederverwendungStufenBis(10), 4);
    EXPECT_EQ(WiederverwendungStufenBis(5000), 10);

    WiederverwendungEingabe e;
    e.AnzahkStartsEdit = 7;  // columns for 1, 2 and 5 launches
    erg::TErgebnisTabelle tab;
    const WiederverwendungErgebnis r = WiederverwendungBerechnen(e, tab);
    ASSERT_EQ(r.Serien.size(), 4u);  // reuse 1, 2, 5, 10
    EXPECT_EQ(tab.ColCount(), 4);
    EXPECT_EQ(tab.RowCount(), 5);
    EXPECT_EQ(tab.FixedRows(), 1);
    EXPECT_EQ(tab.FixedCols(), 1);
    EXPECT_EQ(tab.Cell(1, 0), "1 Starts");
    EXPECT_EQ(tab.Cell(3, 0), "5 Starts");
    EXPECT_EQ(tab.Cell(0, 1), "Wiederverwendung: 1");
    EXPECT_EQ(tab.Cell(0, 4), "Wiederverwendung: 10");
    EXPECT_EQ(tab.Cell(1, 1), "62,00");
    EXPECT_EQ(tab.Cell(1, 4), "65,10");
}

TEST(Wiederverwendung, Grafik)
{
    WiederverwendungEingabe e;
    e.AnzahlWiederVerwendungEdit = 5000;  // at most the ten levels up to 1000
    e.AnzahkStartsEdit = 20;
    const WiederverwendungErgebnis r = WiederverwendungRechnen(e);
    ASSERT_EQ(r.Serien.size(), 10u);
    WiederverwendungGrafik(r);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Wiederverwendung");
    EXPECT_EQ(g.x_titel, "Anzahl Starts");
    EXPECT_EQ(g.y_titel, "Kosten");
    EXPECT_TRUE(g.null_x && g.null_y && g.runden_x && g.runden_y && g.legende_unten);
    ASSERT_EQ(g.serien.size(), 10u);
    EXPECT_EQ(g.legenden[9], "Wiederverwendung: 1000");
    EXPECT_EQ(g.farben[0], 0x800000);
    EXPECT_EQ(g.serien[3].size(), 20u);
}

}  // namespace
