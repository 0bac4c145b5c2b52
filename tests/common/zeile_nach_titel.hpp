#pragma once
// A cell of the first result-table row whose first cell is `titel`: the
// report rows of the calculators are found by their German label.

#include <string>

#include "shell/ausgabe/ergebnistabelle.hpp"

inline std::string ZelleNachTitel(const erg::TErgebnisTabelle& t, const std::string& titel, int spalte = 1,
                                  const std::string& fehlt = {})
{
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.Cell(0, r) == titel)
            return t.Cell(spalte, r);
    return fehlt;
}
