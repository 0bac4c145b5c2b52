#pragma once
// The result table: a rectangle of text cells that every calculator writes its
// rows into, and the helpers that prepare, fill, sort, fit and export it.
//
// Qt-free. The main window shows the program-wide table ErgTab() through a Qt
// item model; the table window and dialogs with their own tables use further
// instances. The table holds texts only; numbers are formatted on the way in
// (zahlen::VarRecToText).

#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/zahlenformat.hpp"

namespace erg {

// One cell: its text, a highlight (light yellow background) and bold text.
// `spanne` > 1 marks the first cell of a merged run of that many columns.
struct Zelle {
    std::string text;
    bool hervorgehoben = false;
    bool fett = false;
    int spanne = 1;
};

// A callback that a copy of its owner does not take over: a copied table
// belongs to no view.
template <class F>
struct NurEigen {
    F f;
    NurEigen() = default;
    NurEigen(const NurEigen&) {}
    NurEigen& operator=(const NurEigen&) { return *this; }
};

class TErgebnisTabelle {
public:
    static constexpr int StandardSpaltenbreite = 64;
    // Height of the title row that SetGridHeader gives a table, in pixels.
    static constexpr int Titelzeilenhoehe = 34;

    TErgebnisTabelle();

    int ColCount() const { return cols_; }
    int RowCount() const { return static_cast<int>(zellen_.size()); }
    int FixedRows() const { return fixed_rows_; }
    int FixedCols() const { return fixed_cols_; }

    // Resizing keeps the cells that stay inside; new rows and columns are
    // empty and unformatted. Negative counts count as 0.
    void SetColCount(int n);
    void SetRowCount(int n);
    void SetFixedRows(int n);
    void SetFixedCols(int n);

    // Cell access; reads outside the table give an empty text, writes
    // outside it are ignored.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    const Zelle* ZelleAt(int col, int row) const;
    Zelle* ZelleAt(int col, int row);
    // The ColCount cells of a row, 0 <= row < RowCount (for loops over many
    // cells).
    const Zelle* Zeile(int row) const { return zellen_[static_cast<size_t>(row)].data(); }

    // A header cell is drawn in the fixed (bold) style.
    bool IstFest(int col, int row) const { return col < fixed_cols_ || row < fixed_rows_; }
    bool ZeileLeer(int row) const;

    // Merges the cells of `row` from `col` over `anzahl` columns (clipped to
    // the table); anzahl <= 1 undoes a merge starting there.
    void MergeCells(int col, int row, int anzahl);
    void UnmergeAll();

    void SetColumnHidden(int col, bool hidden);
    bool IsColumnHidden(int col) const;
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    // Width of columns that SetColCount adds (StandardSpaltenbreite unless set).
    int DefaultColWidth() const { return standard_breite_; }
    void SetDefaultColWidth(int w) { standard_breite_ = w > 0 ? w : StandardSpaltenbreite; }
    int Width() const { return breite_; }
    void SetWidth(int w) { breite_ = w; }

    // Numbers right-aligned in the view.
    bool AutoNumAlign() const { return auto_num_align_; }
    void SetAutoNumAlign(bool on) { auto_num_align_ = on; }
    int HeaderRowHeight() const { return header_hoehe_; }
    void SetHeaderRowHeight(int h) { header_hoehe_ = h; }

    // Exchanges two whole rows (texts and formatting).
    void SwapRows(int a, int b);
    // Removes one row; the rows below move up.
    void DeleteRow(int row);

    // Measures a cell text in pixels for AutoSizeGridColumns (bold for fixed
    // cells). The view installs one based on its font; without one a plain
    // estimate from the number of characters is used. `spalten` gives the
    // widths of every column's widest text at once (what the largest
    // MissSpalte over its cells would give), so a view can skip the texts
    // that cannot be the widest; without it each text is measured.
    using TextBreite = std::function<int(const std::string& text, bool fett)>;
    using Spaltenmesser = std::function<std::vector<int>(const TErgebnisTabelle& tabelle)>;
    void SetTextBreite(TextBreite f, Spaltenmesser spalten = {})
    {
        text_breite_.f = std::move(f);
        spaltenmesser_.f = std::move(spalten);
    }
    int MissText(const std::string& text, bool fett) const;
    // Whether a cell counts for its column's width (a merged cell's text
    // lies over several columns) and whether it is drawn bold (fixed and
    // bold cells).
    static bool ZaehltFuerBreite(const Zelle& z) { return z.spanne <= 1; }
    bool Fett(int col, int row, const Zelle& z) const { return z.fett || IstFest(col, row); }
    // For each column the width of its widest text that counts (0 for a
    // hidden column and for none).
    std::vector<int> MissSpalten() const;

    // Called after every change, so a view can refresh itself. Calls are
    // cheap; the view coalesces them.
    void SetAenderungsMelder(std::function<void()> f) { melder_.f = std::move(f); }
    // Announces a change the table cannot see itself (cells changed through
    // ZelleAt), before the columns are fitted: the view refreshes everything.
    void Geaendert() const
    {
        offen_.alles = true;
        melden();
    }
    // The same for changes in one row only.
    void ZeileGeaendert(int row) const { zeilen_geaendert(row); }

    // What changed since the view last took the changes: the rows from
    // `ab_zeile` on (texts, formats, merges, rows added or removed; the rows
    // above are as they were), or anything with `alles` (columns, fixed rows
    // and columns, changes announced by Geaendert). Column widths and hidden
    // columns are neither: the view applies them at every refresh.
    struct Aenderungen {
        int ab_zeile = std::numeric_limits<int>::max();
        bool alles = false;
    };
    // The changes not yet taken.
    Aenderungen AenderungenSehen() const { return offen_; }
    // Returns the changes and forgets them.
    Aenderungen AenderungenNehmen() const
    {
        const Aenderungen a = offen_;
        offen_ = Aenderungen{};
        return a;
    }

private:
    int cols_ = 0;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
    // The rows in blocks (a deque): a table growing by hundreds of
    // thousands of rows never moves the rows it holds into a larger block
    // of memory all at once.
    std::deque<std::vector<Zelle>> zellen_;
    std::vector<bool> versteckt_;
    std::vector<int> breiten_;
    int breite_ = 0;
    int standard_breite_ = StandardSpaltenbreite;
    bool auto_num_align_ = false;
    int header_hoehe_ = 22;
    NurEigen<TextBreite> text_breite_;
    NurEigen<Spaltenmesser> spaltenmesser_;
    NurEigen<std::function<void()>> melder_;
    // The view's record; a copy starts with everything changed.
    struct OffeneAenderungen : Aenderungen {
        OffeneAenderungen() { alles = true; }
        OffeneAenderungen(const OffeneAenderungen&) : OffeneAenderungen() {}
        OffeneAenderungen& operator=(const OffeneAenderungen&)
        {
            alles = true;
            return *this;
        }
        OffeneAenderungen& operator=(const Aenderungen& a)
        {
            Aenderungen::operator=(a);
            return *this;
        }
    };
    mutable OffeneAenderungen offen_;

    void melden() const
    {
        if (melder_.f)
            melder_.f();
    }
    // The rows from `zeile` on changed.
    void zeilen_geaendert(int zeile) const;
    // Widths or hidden columns changed.
    void spalten_geaendert() { melden(); }
};

// The main window's result table, which every calculator writes into.
TErgebnisTabelle& ErgTab();

// A tag of a cell text (what stands between "<" and ">") as the table view
// takes it. The program's simple markup ("<b>", "<i>", "<u>", "<sub>",
// "<sup>", "<br>") is drawn. Tags of an HTML table or page that a report
// row may carry ("<th>", "<td>", "<tr>", "<table>", "<h1>" .. "<h6>",
// "<p>", "<div>", "<span>", "<font ...>", "<strong>", "<em>", ...) are
// markup too: the view shows their content without them, a header cell,
// a heading or "<strong>" in bold, "<em>" in italics. Anything else ("a < b",
// "<Masse>") is text.
struct ZellenTag {
    bool markup = false;
    // The tag the view draws in its place ("<b>", "</sub>", ...); empty
    // when it is dropped.
    std::string html;
};
ZellenTag ZellenTagLesen(const std::string& tag);

// Text of a cell: plain text with the markup (ZellenTagLesen) removed and
// "<br>" and a carriage return ("\r") as a line break "\n". Used to show
// and measure texts and to recognise numbers.
std::string OhneAuszeichnung(const std::string& text);
// True when the text reads as a German number ("12,5", "-1.234,6").
bool IstZahlText(const std::string& text);

// --- Table helpers -------------------------------------------------------

// Clears the table and writes the column titles as row 0; leaves the header
// row and one empty row. One title: no fixed column; more: column 0 fixed.
void SetGridHeader(TErgebnisTabelle& grid, const std::vector<std::string>& titel);
// As SetGridHeader, but column 0 is always fixed.
void SetGridHeaderStrings(TErgebnisTabelle& grid, const std::vector<std::string>& titel);
// Writes the values into the empty last row and adds a new empty last row.
void AddGridRow(TErgebnisTabelle& grid, const std::vector<zahlen::Wert>& werte);
void AddGridRowStrings(TErgebnisTabelle& grid, const std::vector<std::string>& texte);
// Column-wise tables: the texts down column 0, then one column per call.
void SetGridFirstColumn(TErgebnisTabelle& grid, const std::vector<std::string>& texte);
void AddGridColumn(TErgebnisTabelle& grid, const std::vector<zahlen::Wert>& werte);
// Empties everything below row 0 (texts, highlights, merges); one row stays.
void ClearGrid(TErgebnisTabelle& grid);
// Removes every row whose cells are all empty.
void DeleteEmptyGridRows(TErgebnisTabelle& grid);
// Sorts the rows below the header ascending by one column: as numbers when
// every cell of the column reads as a number, else by text.
void SortGridByColumn(TErgebnisTabelle& grid, int spalte);
// Fits every visible column to its widest cell; the table's width becomes
// the sum of those widths.
void AutoSizeGridColumns(TErgebnisTabelle& grid);
// The table as an HTML table text (fixed cells as th, cell texts unchanged).
std::string GridToHTMLTable(const TErgebnisTabelle& grid);

// --- Output methods of the main window (work on any table) --------------

// Appends a row whose last value's cell spans the remaining columns.
void AddSpanTableEntry(TErgebnisTabelle& grid, const std::vector<zahlen::Wert>& werte);
// Highlights one cell of the row written last (RowCount - 2).
void HervorhebenZelle(TErgebnisTabelle& grid, int col);
// Highlights the non-fixed cells of a row, bold when `fett`.
void HervorhebenZeile(TErgebnisTabelle& grid, int row, bool fett);
// Finishes an output: drops an empty last row and fits the columns.
void AdjustTableWidth(TErgebnisTabelle& grid);

// Sorts a column in either direction as a click on a header does (numbers
// as numbers, else text; ties keep their order).
void SortiereSpalte(TErgebnisTabelle& grid, int spalte, bool absteigend);
// A click on a header cell of the main window's table: removes an empty
// (blank-only) last row, then sorts by that column, ascending and descending
// by turns; the direction switch is shared by all columns.
void ErgTabFixedCellClick(TErgebnisTabelle& grid, int spalte);
// Resets the direction switch (tests).
void ErgTabSortierrichtungZuruecksetzen();

}  // namespace erg
