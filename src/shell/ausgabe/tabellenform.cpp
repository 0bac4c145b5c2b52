/*
 * Fills and sorts the result grid and supplies its cells as text for the window and the clipboard.
 * SetTableHeaders leaves a title row and one blank row; each AddTableEntry fills the last row and
 * appends a new blank one, so headers come before entries. Tabellenform() gives all callers the
 * same object, including its sort state.
 */
#include "shell/ausgabe/tabellenform.hpp"

#include <algorithm>

#include "shell/ausgabe/ergebnis_export.hpp"

namespace erg {

TTabellenformDaten::TTabellenformDaten()
{
    erg.SetDefaultColWidth(100);
    erg.SetColCount(5);
    erg.SetRowCount(5);
    erg.SetFixedRows(1);
    erg.SetFixedCols(1);
    for (int c = 0; c < erg.ColCount(); ++c)
        erg.SetColWidth(c, 100);
}

void TTabellenformDaten::SetTableHeaders(const std::vector<zahlen::Wert>& args)
{
    erg.UnmergeAll();
    erg.SetRowCount(1);  // old rows go with their formatting
    erg.SetRowCount(2);
    erg.SetColCount(static_cast<int>(args.size()));
    erg.SetFixedRows(1);
    for (size_t i = 0; i < args.size(); ++i)
        erg.SetCell(static_cast<int>(i), 0, zahlen::VarRecToText(args[i]));
}

void TTabellenformDaten::AddTableEntry(const std::vector<zahlen::Wert>& args)
{
    const int m = static_cast<int>(args.size());
    if (erg.ColCount() < m)
        erg.SetColCount(m);
    if (erg.RowCount() == 0)
        erg.SetRowCount(1);
    const int r = erg.RowCount() - 1;
    // Columns beyond the given values are blanked, so a short entry leaves no old text in its row.
    for (int c = m; c < erg.ColCount(); ++c)
        erg.SetCell(c, r, std::string());
    for (int c = 0; c < m; ++c)
        erg.SetCell(c, r, zahlen::VarRecToText(args[c]));
    erg.SetRowCount(erg.RowCount() + 1);
}

void TTabellenformDaten::AddEntry(const std::string& beschriftung, double value, const std::string& masseinheit)
{
    // Adds its row before writing, unlike AddTableEntry, and leaves no blank row behind.
    erg.SetRowCount(erg.RowCount() + 1);
    if (erg.ColCount() < 2)
        erg.SetColCount(2);
    const int r = erg.RowCount() - 1;
    erg.SetCell(0, r, beschriftung);
    erg.SetCell(1, r, zahlen::Format("%.1n %s", {value, masseinheit}));
}

void TTabellenformDaten::EmptyTable()
{
    erg.UnmergeAll();
    erg.SetRowCount(std::min(erg.RowCount(), 1));
    erg.SetRowCount(1);
}

void TTabellenformDaten::KopfKlick(int spalte)
{
    // The flag belongs to the whole table: a click on another column carries on the same
    // alternation.
    if (Sortflag)
        SortGridByColumn(erg, spalte);
    else
        SortiereSpalte(erg, spalte, true);
    Sortflag = !Sortflag;
}

std::string TTabellenformDaten::HtmlZwischenablage() const
{
    return ExportZwischenablageText(erg);
}

std::string TTabellenformDaten::Anzeigetext(int col, int row) const
{
    const std::string& t = erg.Cell(col, row);
    double v = 0;
    // An empty ZahlenFormat switches the formatting off. Only the returned text is formatted; the
    // cell keeps its own.
    if (!ZahlenFormat.empty() && zahlen::TextZuZahl(t, v, false))
        return zahlen::Format(ZahlenFormat, {v});
    return t;
}

TTabellenformDaten& Tabellenform()
{
    static TTabellenformDaten daten;
    return daten;
}

}  // namespace erg
