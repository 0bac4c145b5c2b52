// The colour table of the orbit charts.
#include <gtest/gtest.h>

#include <set>

#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"

TEST(Farbtabelle, BenannteFarbenSortiertDannStufen)
{
    // Entries as the table is defined: sorted CSS colours ($BBGGRR), then
    // 64 r + 16384 g + 4194304 b.
    EXPECT_EQ(Farbtabelle[0], 0x000000);
    EXPECT_EQ(Farbtabelle[1], 0x000080);  // maroon
    EXPECT_EQ(Farbtabelle[2], 0x00008B);  // darkred
    EXPECT_EQ(Farbtabelle[3], 0x0000FF);  // red
    EXPECT_EQ(Farbtabelle[4], 0x0045FF);  // orangered
    EXPECT_EQ(Farbtabelle[139], 0xFFFFFF);
    EXPECT_EQ(Farbtabelle[140], 64 + 16384 + 4194304);
    EXPECT_EQ(Farbtabelle[141], 64 + 16384 + 2 * 4194304);
    EXPECT_EQ(Farbtabelle[203], 256 + 65536 + 16777216);
    EXPECT_EQ(Farbtabelle[204], 0);
    EXPECT_EQ(Farbtabelle[265], 0);
    for (int i = 1; i < 140; ++i) EXPECT_LE(Farbtabelle[i - 1], Farbtabelle[i]) << i;
    std::set<int> verschieden(Farbtabelle.begin(), Farbtabelle.begin() + 140);
    EXPECT_EQ(verschieden.size(), 138u);  // aqua = cyan, fuchsia = magenta
    // red of the table is red on screen
    EXPECT_EQ(grafik_farbe_rgb(Farbtabelle[3]), 0xFF0000u);
}
