#pragma once
// Reads a result table by its row labels (column 0).
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <string>

// The cell in column `spalte` of the first row labelled `text`, or "<fehlt>"
// when no row has that label.
inline std::string zelle(const erg::TErgebnisTabelle& t, const std::string& text, int spalte = 1)
{
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cell(0, r) == text)
            return t.Cell(spalte, r);
    return "<fehlt>";
}
