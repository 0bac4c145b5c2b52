#pragma once
// The table window's contents and commands, Qt-free: calculators with long
// tables fill it through Tabellenform() and ask the window to show it.

#include <functional>
#include <string>
#include <vector>

#include "shell/ausgabe/ergebnistabelle.hpp"

namespace erg {

class TTabellenformDaten {
public:
    TTabellenformDaten();

    TErgebnisTabelle erg;
    bool Sortflag = false;
    std::string ZahlenFormat = "%.1n";  // how cells that read as numbers are shown

    // Row 0 := the titles; two rows, one fixed row.
    void SetTableHeaders(const std::vector<zahlen::Wert>& args);
    // Widens to the number of values, writes them into the empty last row,
    // adds a new empty last row.
    void AddTableEntry(const std::vector<zahlen::Wert>& args);
    // Appends a row "Beschriftung" | "%.1n <unit>".
    void AddEntry(const std::string& beschriftung, double value, const std::string& masseinheit);
    // Only the title row stays.
    void EmptyTable();
    // A click on a title cell: descending by the column and SortGridByColumn
    // by turns, starting with descending.
    void KopfKlick(int spalte);
    // HTML table for the clipboard (title row as th, all other rows as td).
    std::string HtmlZwischenablage() const;
    // Text a cell shows: a number in ZahlenFormat, anything else as it is.
    std::string Anzeigetext(int col, int row) const;

    // Set by the window: fits and shows it (ResizeTable and show).
    std::function<void()> Zeigen;
};

// The program's table window.
TTabellenformDaten& Tabellenform();

}  // namespace erg
