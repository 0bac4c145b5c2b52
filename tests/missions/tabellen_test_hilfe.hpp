#pragma once
// Reading the result table in the mission calculators' tests.
#include <cmath>
#include <limits>
#include <string>

#include "common/zeile_nach_titel.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

namespace tabtest {

// A cell text as a number: German notation, a unit after a blank ignored;
// NaN when it is none.
inline double Zahl(std::string text)
{
    text = text.substr(0, text.find(' '));
    double x = std::numeric_limits<double>::quiet_NaN();
    return zahlen::TextZuZahl(text, x, true) ? x : std::numeric_limits<double>::quiet_NaN();
}

// Column `spalte` of the first row (from `ab` on) whose first cell is `label`;
// NaN when there is no such row.
inline double Wert(const erg::TErgebnisTabelle& t, const std::string& label, int spalte = 1, int ab = 1)
{
    const int r = ZeileNachTitel(t, label, ab);
    return r < 0 ? std::numeric_limits<double>::quiet_NaN() : Zahl(t.Cell(spalte, r));
}

// The number of rows below the header (an empty last row not counted).
inline int Zeilen(const erg::TErgebnisTabelle& t)
{
    int n = t.RowCount() - 1;
    if (n > 0 && t.ZeileLeer(t.RowCount() - 1))
        --n;
    return n;
}

// True when some cell (header included) shows exactly `text`.
inline bool Enthaelt(const erg::TErgebnisTabelle& t, const std::string& text)
{
    for (int r = 0; r < t.RowCount(); ++r)
        for (int c = 0; c < t.ColCount(); ++c)
            if (t.Cell(c, r) == text)
                return true;
    return false;
}

}  // namespace tabtest

// The name the satellite tests know it by.
namespace sattest = tabtest;
