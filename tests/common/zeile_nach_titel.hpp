#pragma once
// Result-table rows found by their first cell: the report rows of the
// calculators are found by their German label.

#include <string>

#include "shell/ausgabe/ergebnistabelle.hpp"

// The first row from `ab` on whose first cell is `titel`; -1 when none.
inline int ZeileNachTitel(const erg::TErgebnisTabelle& t, const std::string& titel, int ab = 0)
{
    for (int r = ab; r < t.RowCount(); ++r)
        if (t.Cell(0, r) == titel)
            return r;
    return -1;
}

// The number of rows whose first cell is `titel`.
inline int ZeilenMitTitel(const erg::TErgebnisTabelle& t, const std::string& titel)
{
    int n = 0;
    for (int r = 0; r < t.RowCount(); ++r)
        n += t.Cell(0, r) == titel;
    return n;
}

// Column `spalte` of the first row from `ab` on whose first cell is `titel`;
// `fehlt` when there is no such row.
inline std::string ZelleNachTitel(const erg::TErgebnisTabelle& t, const std::string& titel, int spalte = 1,
                                  const std::string& fehlt = {}, int ab = 0)
{
    const int r = ZeileNachTitel(t, titel, ab);
    return r < 0 ? fehlt : t.Cell(spalte, r);
}
