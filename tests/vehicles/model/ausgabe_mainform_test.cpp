/*
 * Prints one two-stage vehicle into a fresh table and compares the cells: a header, a row per
 * stage and three summary rows whose value spans the remaining columns.
 */
#include <gtest/gtest.h>

#include "vehicles/model/ausgabe_mainform.hpp"

TEST(AusgabeMainform, ZweiStufenUndDreiSpannzeilen)
{
    Zorbelntyp z = NeuerZorbel();
    z.Stufenzahl = 2;
    z.Vollmasse[1] = 100000;
    z.Leermasse[1] = 10000;
    z.Impuls[1] = 3000;
    z.Vollmasse[2] = 20000;
    z.Leermasse[2] = 2500;
    z.Impuls[2] = 4400.25;
    z.Nutzlast = 1200;
    // The stage fields above are filled from index 1, this list from 0: its first value, 3000.44,
    // appears in the row of stage 1 as 3000,4.
    const Stufengeschwindigkeittyp v = {3000.44, 5000, 0, 0, 0, 0};
    erg::TErgebnisTabelle t;
    AusgabeMainform(t, z, v);
    ASSERT_EQ(t.RowCount(), 6) << "header, two stages, three spanning rows";
    EXPECT_EQ(t.Cell(0, 0), "Stufe");
    EXPECT_EQ(t.Cell(5, 0), "Geschwindigkeit");
    EXPECT_EQ(t.Cell(0, 1), "1");
    EXPECT_EQ(t.Cell(1, 1), "100.000,0 kg");
    EXPECT_EQ(t.Cell(3, 1), "3000,0 m/s");
    EXPECT_EQ(t.Cell(4, 1), "10");
    EXPECT_EQ(t.Cell(5, 1), "3000,4 m/s");
    // Full mass divided by empty mass: 20000 / 2500 = 8.
    EXPECT_EQ(t.Cell(4, 2), "8");
    // 100000 + 20000 + 1200 kg; share 1200 x 100 / 120000 = 1,0 (payload not included).
    EXPECT_EQ(t.Cell(0, 3), "Gesamtstartmasse:");
    EXPECT_EQ(t.Cell(1, 3), "121.200,0 kg");
    EXPECT_EQ(t.ZelleAt(1, 3)->spanne, 5);
    EXPECT_EQ(t.Cell(1, 4), "1.200,0 kg");
    EXPECT_EQ(t.Cell(0, 5), "Prozent der Startmasse:");
    EXPECT_EQ(t.Cell(1, 5), "1,0");
    EXPECT_FALSE(t.AutoNumAlign());
}
