// The rate ladder of a probe moving away.
#include "missions/satellites/datenrate_distanz.hpp"

#include <gtest/gtest.h>

#include "core/keepalive.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

using sattest::Zahl;

double zelle(const erg::TErgebnisTabelle& t, int spalte, int zeile) { return Zahl(t.Cell(spalte, zeile)); }

TEST(SatellitDatenrateDistanz, EntwurfswerteErsterAbfall)
{
    SimulationAbbruchZuruecksetzen();
    erg::TErgebnisTabelle tab;
    DatenrateDistanzBerechnen(DatenrateDistanzEingabe{}, tab);
    // R_0 = 16000 * 36: five steps of 2, start rate 512000 bit/s.
    EXPECT_EQ(zelle(tab, 0, 1), 10000);
    EXPECT_EQ(zelle(tab, 1, 1), 512000);
    // The link fails once d^2 * 512000 > 60000^2 * 16000, d > 10606,6 km:
    // at 10610 km after 61 s with 61 * 512000 bit.
    EXPECT_EQ(zelle(tab, 0, 2), 10610);
    EXPECT_EQ(zelle(tab, 1, 2), 256000);
    EXPECT_EQ(zelle(tab, 2, 2), 31232000);
    EXPECT_EQ(zelle(tab, 3, 2), 61);
    EXPECT_NEAR(zelle(tab, 4, 2), 31.232, 1e-9);
    // Every later drop halves the rate where d^2 R passes the limit.
    for (int r = 3; r + 1 < sattest::Zeilen(tab) + 1; ++r) {
        EXPECT_EQ(zelle(tab, 1, r), zelle(tab, 1, r - 1) / 2);
        const double d = zelle(tab, 0, r);
        EXPECT_GT(d * d * zelle(tab, 1, r) * 2, 60000.0 * 60000 * 16000);
    }
    // Closing row at the end distance: 98900 s at 10 km/s.
    const int letzte = sattest::Zeilen(tab);
    EXPECT_EQ(zelle(tab, 0, letzte), 999000);
    EXPECT_EQ(zelle(tab, 3, letzte), 98900);
}

TEST(SatellitDatenrateDistanz, StartJenseitsDerReferenzUndOhneWeg)
{
    erg::TErgebnisTabelle tab;
    DatenrateDistanzEingabe e;
    e.Startdistanz = 100000;
    e.Enddistanz = 100000;
    DatenrateDistanzBerechnen(e, tab);
    // R_0 = 16000 * 0,36: ln(0,36)/ln 2 = -1,47, toward zero -1: 8000 bit/s.
    EXPECT_EQ(zelle(tab, 1, 1), 8000);
    // No way to go: only the first and the closing row, both alike.
    ASSERT_EQ(sattest::Zeilen(tab), 2);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(tab.Cell(s, 1), tab.Cell(s, 2));
}

TEST(SatellitDatenrateDistanz, EndloseEingabenAbgewiesen)
{
    const std::pair<void (*)(DatenrateDistanzEingabe&), const char*> faelle[] = {
        {[](DatenrateDistanzEingabe& e) { e.Geschwindigkeit = 0; }, "Geschwindigkeit"},
        {[](DatenrateDistanzEingabe& e) { e.Abnahmefaktor = 1; }, "Abnahmefaktor"},
        {[](DatenrateDistanzEingabe& e) { e.Abnahmefaktor = 0.5; }, "Abnahmefaktor"},
        {[](DatenrateDistanzEingabe& e) { e.Startdistanz = 0; }, "Startdistanz"},
        {[](DatenrateDistanzEingabe& e) { e.Referenzdatenrate = -1; }, "Referenzdatenrate"},
        // The image count divides by it.
        {[](DatenrateDistanzEingabe& e) { e.Mbit = 0; }, "Mbit"},
        {[](DatenrateDistanzEingabe& e) { e.Mbit = -2; }, "Mbit"},
    };
    for (const auto& [aendern, feld] : faelle) {
        DatenrateDistanzEingabe e;
        aendern(e);
        EXPECT_EQ(DatenrateDistanzPruefen(e).Feld, feld);
        erg::TErgebnisTabelle tab;
        EXPECT_THROW(DatenrateDistanzBerechnen(e, tab), Rechenfehler);
    }
}

}  // namespace
