#pragma once
// Reads a result table by its row labels (column 0).
#include "common/zeile_nach_titel.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <string>

// The cell in column `spalte` of the first row labelled `text`, or "<fehlt>"
// when no row has that label.
inline std::string zelle(const erg::TErgebnisTabelle& t, const std::string& text, int spalte = 1)
{
    return ZelleNachTitel(t, text, spalte, "<fehlt>", 1);
}
