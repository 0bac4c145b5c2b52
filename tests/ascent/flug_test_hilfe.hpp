#pragma once
// Helpers of the flight calculators' tests: reading the result table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ascent/flights/flugbahn_hilfen.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/keepalive.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

namespace flugtest {

// The row whose first cell is `label` (the first from `ab`), or -1.
inline int Zeile(const erg::TErgebnisTabelle& t, const std::string& label, int ab = 1)
{
    return ZeileNachTitel(t, label, ab);
}

// A cell as a number (German notation, unit text after a blank ignored);
// NaN when it is not one.
inline double Zahl(const std::string& text)
{
    const std::string zahl = text.substr(0, text.find(' '));
    double x = 0;
    if (!zahlen::TextZuZahl(zahl, x, true))
        return std::numeric_limits<double>::quiet_NaN();
    return x;
}

// The value of the row `label`, column `spalte`.
inline double Wert(const erg::TErgebnisTabelle& t, const std::string& label, int spalte = 1)
{
    const int r = Zeile(t, label);
    EXPECT_GE(r, 0) << label;
    return r < 0 ? std::numeric_limits<double>::quiet_NaN() : Zahl(t.Cell(spalte, r));
}

// Earth atmosphere selected, the stop flag clear and the flight time limit
// at its standard before each test.
struct FlugTest : ::testing::Test {
    erg::TErgebnisTabelle tab;
    void SetUp() override
    {
        SinCosHoeheTabellenAufbauen();
        SimulationAbbruchZuruecksetzen();
    }
    void TearDown() override
    {
        SimulationAbbruchZuruecksetzen();
        Atmosphaerenwahl = AtErde;
        flug::SetzeMaxFlugzeit(0);
    }
};

}  // namespace flugtest
