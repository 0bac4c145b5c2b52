/*
 * Holds the result table's cells, spans and column widths, and the helpers that fill, sort,
 * measure and export it. Output relies on an empty last row: the header functions create it, the
 * row functions fill it and append a new one, and AdjustTableWidth removes it before fitting the
 * columns. Changes are reported as rows from an index on, as columns, or as the whole table. Code
 * that writes through a Zelle pointer bypasses this and must report the change itself. Cell texts
 * may carry simple markup, which is stripped before they are measured.
 */
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace erg {

namespace {
// Cell returns a reference, so a position outside the table needs an empty string that outlives
// the call.
const std::string kLeer;

std::vector<Zelle> leere_zeile(int cols)
{
    // Clamped first, because a negative count cast to size_t would ask for a huge vector.
    return std::vector<Zelle>(static_cast<size_t>(std::max(cols, 0)));
}

std::string trim(const std::string& s)
{
    // Strips blanks and tabs at both ends; line breaks stay. A text of blanks alone ends with a ==
    // b and gives an empty string.
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// Number of characters of a UTF-8 text.
int zeichen(const std::string& s)
{
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Maß" with its 4 bytes
    // counts as 3 characters.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// One switch for all tables and columns: a click on a second column continues the alternation
// instead of starting again with ascending.
bool sort_direction_descending = false;  // flipped before each header sort
}  // namespace

TErgebnisTabelle::TErgebnisTabelle()
{
    SetColCount(5);
    SetRowCount(5);
    // Set directly in the fields, without the notice that SetFixedRows and SetFixedCols give.
    fixed_rows_ = 1;
    fixed_cols_ = 1;
}

// Columns that remain keep their text, width and hidden state; new ones start visible at the
// standard width.
void TErgebnisTabelle::SetColCount(int n)
{
    n = std::max(n, 0);
    cols_ = n;
    // The rows must have their new length before the loop below indexes them up to n. That loop
    // cuts spans: going from 5 to 4 columns, a span of 3 at column 2 becomes 2, and growing again
    // does not restore it.
    for (auto& z : zellen_)
        z.resize(static_cast<size_t>(n));
    versteckt_.resize(static_cast<size_t>(n), false);
    breiten_.resize(static_cast<size_t>(n), standard_breite_);
    // A merge may not reach past the last column.
    for (auto& z : zellen_)
        for (int c = 0; c < n; ++c)
            z[c].spanne = std::max(1, std::min(z[c].spanne, n - c));
    Geaendert();
}

void TErgebnisTabelle::SetRowCount(int n)
{
    n = std::max(n, 0);
    const int alt = RowCount();
    // An unchanged count returns without a notice.
    if (n == alt)
        return;
    zellen_.resize(static_cast<size_t>(n), leere_zeile(cols_));
    // Rows added or removed at the end: the rows above stay as they are.
    zeilen_geaendert(std::min(alt, n));
}

void TErgebnisTabelle::SetFixedRows(int n)
{
    // Not capped by the number of rows; loops that start at the fixed count then simply do not
    // run.
    fixed_rows_ = std::max(n, 0);
    Geaendert();
}

void TErgebnisTabelle::SetFixedCols(int n)
{
    fixed_cols_ = std::max(n, 0);
    Geaendert();
}

void TErgebnisTabelle::zeilen_geaendert(int zeile) const
{
    // Keeps the lowest changed row among pending notices: changes in rows 7 and 3 leave 3, so
    // everything from row 3 down counts as changed.
    offen_.ab_zeile = std::min(offen_.ab_zeile, std::max(zeile, 0));
    melden();
}

// Null outside the table. The pointer is good only until the rows or columns are resized, since
// that can move the cells.
const Zelle* TErgebnisTabelle::ZelleAt(int col, int row) const
{
    if (col < 0 || row < 0 || col >= cols_ || row >= RowCount())
        return nullptr;
    return &zellen_[row][col];
}

// Writing through this pointer gives no notice; the caller follows it with ZeileGeaendert or
// Geaendert, as HervorhebenZelle and SortiereSpalte do.
Zelle* TErgebnisTabelle::ZelleAt(int col, int row)
{
    if (col < 0 || row < 0 || col >= cols_ || row >= RowCount())
        return nullptr;
    return &zellen_[row][col];
}

// The reference points into the table and changes with the cell; copy the text if it must survive
// later edits.
const std::string& TErgebnisTabelle::Cell(int col, int row) const
{
    const Zelle* z = ZelleAt(col, row);
    return z ? z->text : kLeer;
}

void TErgebnisTabelle::SetCell(int col, int row, std::string text)
{
    // A position outside the table is ignored without a notice, which lets callers write without
    // checking bounds.
    if (Zelle* z = ZelleAt(col, row)) {
        z->text = std::move(text);
        zeilen_geaendert(row);
    }
}

// A row outside the table counts as empty. A cell holding just blanks does not, unlike in
// ErgTabFixedCellClick, which trims first.
bool TErgebnisTabelle::ZeileLeer(int row) const
{
    if (row < 0 || row >= RowCount())
        return true;
    for (const auto& z : zellen_[row])
        if (!z.text.empty())
            return false;
    return true;
}

void TErgebnisTabelle::MergeCells(int col, int row, int anzahl)
{
    if (Zelle* z = ZelleAt(col, row)) {
        // Keeps the span between 1 and the columns left: in 5 columns, 4 cells from column 3
        // become 2, and 0 becomes 1. AutoSizeGridColumns relies on this when it walks the covered
        // columns. Their own texts are not touched.
        z->spanne = std::max(1, std::min(anzahl, cols_ - col));
        zeilen_geaendert(row);
    }
}

void TErgebnisTabelle::UnmergeAll()
{
    for (auto& z : zellen_)
        for (auto& c : z)
            c.spanne = 1;
    Geaendert();
}

void TErgebnisTabelle::SetColumnHidden(int col, bool hidden)
{
    if (col >= 0 && col < cols_) {
        versteckt_[col] = hidden;
        spalten_geaendert();
    }
}

bool TErgebnisTabelle::IsColumnHidden(int col) const
{
    return col >= 0 && col < cols_ && versteckt_[col];
}

int TErgebnisTabelle::ColWidth(int col) const
{
    return (col >= 0 && col < cols_) ? breiten_[col] : 0;
}

void TErgebnisTabelle::SetColWidth(int col, int width)
{
    if (col >= 0 && col < cols_) {
        breiten_[col] = std::max(width, 0);
        spalten_geaendert();
    }
}

void TErgebnisTabelle::SwapRows(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= RowCount() || b >= RowCount())
        return;
    // Swaps whole rows, so formatting and spans travel with the texts.
    std::swap(zellen_[a], zellen_[b]);
    zeilen_geaendert(std::min(a, b));
}

void TErgebnisTabelle::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    zellen_.erase(zellen_.begin() + row);
    // The rows below move up by one, so everything from this index on has changed.
    zeilen_geaendert(row);
}

int TErgebnisTabelle::MissText(const std::string& text, bool fett) const
{
    // An installed measuring function takes precedence; without one the width is estimated from
    // the characters.
    if (text_breite_.f)
        return text_breite_.f(text, fett);
    // Estimate: widest line, about 7 pixels a character (8 in bold).
    const std::string plain = OhneAuszeichnung(text);
    int breitest = 0;
    size_t start = 0;
    // "<=" also visits the empty line after a final line break and ends the loop for an empty
    // text. "Höhe\nkm" in bold gives 4 characters for the wider line, so 4 * 8 = 32.
    while (start <= plain.size()) {
        size_t end = plain.find('\n', start);
        if (end == std::string::npos)
            end = plain.size();
        breitest = std::max(breitest, zeichen(plain.substr(start, end - start)));
        start = end + 1;
    }
    return breitest * (fett ? 8 : 7);
}

std::vector<int> TErgebnisTabelle::MissSpalten() const
{
    // An installed measurer replaces the loop below completely; it must return one entry per
    // column, since AutoSizeGridColumns indexes the result by column.
    if (spaltenmesser_.f)
        return spaltenmesser_.f(*this);
    std::vector<int> breitest(static_cast<size_t>(cols_), 0);
    for (int c = 0; c < cols_; ++c) {
        // A hidden column keeps the width 0 in the result.
        if (versteckt_[c])
            continue;
        for (int r = 0; r < RowCount(); ++r) {
            const Zelle& z = zellen_[r][c];
            if (ZaehltFuerBreite(z))
                breitest[c] = std::max(breitest[c], MissText(z.text, Fett(c, r, z)));
        }
    }
    return breitest;
}

TErgebnisTabelle& ErgTab()
{
    // Created at the first call and shared by everything that calls this function.
    static TErgebnisTabelle tabelle;
    return tabelle;
}

namespace {
// A carriage return ("\r", alone or before "\n") breaks the line as "\n":
// the calculators' two-line titles and labels are written with it.
std::string zeilenumbrueche(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // In "\r\n" the "\r" is dropped and the "\n" copied in the next step, so the pair gives
        // one break; "a\rb" becomes "a\nb".
        if (text[i] != '\r')
            out += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            out += '\n';
    }
    return out;
}
}  // namespace

// Takes the text between "<" and ">". The default result means "not a tag, keep it as text";
// markup with an empty html means "drop the tag". "TH" gives "<b>", "/h2" gives "</b>", "td" gives
// an empty html.
ZellenTag ZellenTagLesen(const std::string& tag)
{
    // "< /name attributes >", "<name/>": the name in lower case
    size_t i = 0;
    auto leer = [&] {
        while (i < tag.size() && tag[i] == ' ')
            ++i;
    };
    leer();
    const bool ende = i < tag.size() && tag[i] == '/';
    if (ende)
        ++i;
    leer();
    std::string name;
    while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i++])));
    leer();
    const std::string rest = tag.substr(i);
    // True when nothing but an optional "/" follows the name. The program's own tags need this:
    // "b" is markup, "b x" stays text.
    const bool allein = rest.empty() || rest == "/";
    if (name.empty())
        return {};
    const std::string schluss = ende ? "</" : "<";
    // the program's own markup, drawn as it stands
    for (const char* n : {"b", "i", "u", "sub", "sup", "br"})
        if (name == n)
            return allein ? ZellenTag{true, name == "br" ? "<br>" : schluss + name + ">"} : ZellenTag{};
    // tags of a report's HTML table or page: their content shows
    static const char* const fett[] = {"th", "h1", "h2", "h3", "h4", "h5", "h6", "strong"};
    static const char* const weg[] = {"table", "tr", "td", "thead", "tbody", "tfoot", "caption", "p",
                                      "div", "span", "font", "center", "small", "big", "nobr"};
    // attributes follow a blank ("<td align=\"right\">")
    const bool form = allein || (i > 0 && tag[i - 1] == ' ');
    // Keeps text such as "<p=3>" visible: the name reads as "p", but neither a blank nor the end
    // follows it.
    if (!form)
        return {};
    for (const char* n : fett)
        if (name == n)
            return {true, schluss + "b>"};
    if (name == "em")
        return {true, schluss + "i>"};
    for (const char* n : weg)
        if (name == n)
            return {true, {}};
    return {};
}

// Removes recognised tags and turns "<br>" and carriage returns into line breaks; a "<" that opens
// no known tag survives as text.
std::string OhneAuszeichnung(const std::string& roh)
{
    const std::string text = roh.find('\r') == std::string::npos ? roh : zeilenumbrueche(roh);
    if (text.find('<') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // Without a closing ">" nothing further can be a tag, so the rest is copied as it
            // stands.
            const size_t end = text.find('>', i);
            if (end == std::string::npos) {
                out.append(text, i, std::string::npos);
                break;
            }
            const ZellenTag tag = ZellenTagLesen(text.substr(i + 1, end - i - 1));
            // Steps over one character only, so a real tag further on is still found: in "a < b
            // <i>x</i>" the first try reads " b <i" and fails, the next finds "<i>", and the
            // result is "a < b x".
            if (!tag.markup) {
                // not markup: keep the "<" as text and go on after it
                out += text[i++];
                continue;
            }
            if (tag.html == "<br>")
                out += '\n';
            i = end + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool IstZahlText(const std::string& text)
{
    double v = 0;
    return zahlen::TextZuZahl(text, v, true);
}

// --- Table helpers -------------------------------------------------------

namespace {
// Resets the table to one title row and one empty row for the first AddGridRow. An empty title
// list still gives one column.
void header_setzen(TErgebnisTabelle& grid, const std::vector<std::string>& titel, bool immer_fest)
{
    ClearGrid(grid);
    const int n = std::max<int>(1, static_cast<int>(titel.size()));
    grid.SetColCount(n);
    grid.SetRowCount(2);
    // The two header functions differ only here: a single column stays unfixed with SetGridHeader
    // but is fixed with SetGridHeaderStrings.
    grid.SetFixedCols(immer_fest || n > 1 ? 1 : 0);
    grid.SetFixedRows(1);
    for (int c = 0; c < n; ++c) {
        grid.SetCell(c, 0, c < static_cast<int>(titel.size()) ? titel[c] : std::string());
        // ClearGrid keeps row 0 as it is, so highlighting left from an earlier output has to be
        // taken off here.
        if (Zelle* z = grid.ZelleAt(c, 0)) {
            z->hervorgehoben = false;
            z->fett = false;
        }
        // A column is at least as wide as its (bold) title from the start,
        // not only once the output is fitted: a run writing its rows one by
        // one shows "Parameter", not "Paramete".
        const int noetig = 8 + grid.MissText(grid.Cell(c, 0), true) + 4;
        // Only widens. With the estimate, "Parameter" needs 8 + 9 * 8 + 4 = 84; a column already
        // wider keeps its width.
        if (grid.ColWidth(c) < noetig)
            grid.SetColWidth(c, noetig);
    }
    grid.SetAutoNumAlign(true);
    grid.SetHeaderRowHeight(TErgebnisTabelle::Titelzeilenhoehe);
}

// Writes texts into the empty last row (cells past the texts emptied) and
// adds a new empty last row.
void zeile_schreiben(TErgebnisTabelle& grid, const std::vector<std::string>& texte)
{
    if (grid.RowCount() == 0)
        grid.SetRowCount(1);
    const int r = grid.RowCount() - 1;
    const int m = static_cast<int>(texte.size());
    for (int c = m; c < grid.ColCount(); ++c)
        grid.SetCell(c, r, std::string());
    // Texts beyond the last column are dropped; the table does not grow to the right.
    for (int c = 0; c < m && c < grid.ColCount(); ++c)
        grid.SetCell(c, r, texte[c]);
    // After this the row just written is at RowCount() - 2, which is where HervorhebenZelle looks
    // for it.
    grid.SetRowCount(grid.RowCount() + 1);
}

std::vector<std::string> als_texte(const std::vector<zahlen::Wert>& werte)
{
    std::vector<std::string> t;
    t.reserve(werte.size());
    for (const auto& w : werte)
        t.push_back(zahlen::VarRecToText(w));
    return t;
}

// Quicksort of rows [lo, hi] by one column, the middle row's cell as pivot.
template <class Less>
void quicksort(TErgebnisTabelle& grid, int spalte, int lo, int hi, const Less& less)
{
    // Recurse on the smaller part, loop on the larger: depth stays bounded.
    while (lo < hi) {
        const std::string pivot = grid.Cell(spalte, (lo + hi) / 2);
        int i = lo, j = hi;
        while (i <= j) {
            // `less` must be strict: it stops at cells equal to the pivot, and that keeps both
            // scans inside the part. With "<=" they could run past it.
            while (less(grid.Cell(spalte, i), pivot))
                ++i;
            while (less(pivot, grid.Cell(spalte, j)))
                --j;
            // Also entered when i equals j: SwapRows ignores the equal rows, but both indices must
            // still move for the loop to end.
            if (i <= j) {
                grid.SwapRows(i, j);
                ++i;
                --j;
            }
        }
        // What remains is lo..j and i..hi. Since the recursion takes the smaller part, it halves
        // the range at least and the depth grows with the logarithm of the row count.
        if (j - lo < hi - i) {
            quicksort(grid, spalte, lo, j, less);
            lo = i;
        } else {
            quicksort(grid, spalte, i, hi, less);
            hi = j;
        }
    }
}

bool spalte_numerisch(const TErgebnisTabelle& grid, int spalte, int von)
{
    double v = 0;
    for (int r = von; r < grid.RowCount(); ++r)
        if (!zahlen::TextZuZahl(grid.Cell(spalte, r), v, true))
            return false;
    return true;
}

double zahl(const std::string& s)
{
    double v = 0;
    zahlen::TextZuZahl(s, v, true);
    return v;
}
}  // namespace

void SetGridHeader(TErgebnisTabelle& grid, const std::vector<std::string>& titel)
{
    header_setzen(grid, titel, false);
}

void SetGridHeaderStrings(TErgebnisTabelle& grid, const std::vector<std::string>& titel)
{
    header_setzen(grid, titel, true);
}

void AddGridRow(TErgebnisTabelle& grid, const std::vector<zahlen::Wert>& werte)
{
    zeile_schreiben(grid, als_texte(werte));
}

void AddGridRowStrings(TErgebnisTabelle& grid, const std::vector<std::string>& texte)
{
    zeile_schreiben(grid, texte);
}

void SetGridFirstColumn(TErgebnisTabelle& grid, const std::vector<std::string>& texte)
{
    const int m = static_cast<int>(texte.size());
    // Column 0 takes the labels and column 1 stays free for the first AddGridColumn.
    grid.SetColCount(2);
    grid.SetFixedCols(1);
    const int fr = grid.FixedRows();
    grid.SetRowCount(std::max(grid.RowCount() + fr, m + fr));
    for (int i = 0; i < m; ++i)
        grid.SetCell(0, fr + i, texte[i]);
}

void AddGridColumn(TErgebnisTabelle& grid, const std::vector<zahlen::Wert>& werte)
{
    const int m = static_cast<int>(werte.size());
    const int c = grid.ColCount();
    // The values go into the last existing column, and the new one becomes the next free one: from
    // 2 columns, the call fills column 1 and leaves column 2 empty.
    grid.SetColCount(c + 1);
    const int fr = grid.FixedRows();
    grid.SetRowCount(std::max(grid.RowCount() + fr, m + fr));
    for (int i = 0; i < m; ++i)
        grid.SetCell(c - 1, fr + i, zahlen::VarRecToText(werte[i]));
}

void ClearGrid(TErgebnisTabelle& grid)
{
    // Row 0 survives the shrinking below, so its spans must be reset here.
    grid.UnmergeAll();
    // Rows past the first are dropped whole: texts and formatting go.
    grid.SetRowCount(std::min(grid.RowCount(), 1));
    // Matters for a table without rows, which the call above leaves at 0.
    grid.SetRowCount(1);
}

void DeleteEmptyGridRows(TErgebnisTabelle& grid)
{
    // Every empty row goes, also where two follow each other.
    int r = 0;
    // Each pass deletes a row or moves on, so the starting row count is enough passes; the guard
    // bounds the loop by it.
    int guard = grid.RowCount();
    while (r < grid.RowCount() && guard-- >= 0) {
        // After a deletion r stays, because the next row has moved into its place.
        if (grid.ZeileLeer(r))
            grid.DeleteRow(r);
        else
            ++r;
    }
}

// Empty rows go before the column is checked, so they vanish even if the column does not exist.
// Rows with equal cells may change their order, unlike in SortiereSpalte.
void SortGridByColumn(TErgebnisTabelle& grid, int spalte)
{
    DeleteEmptyGridRows(grid);
    if (spalte < 0 || spalte >= grid.ColCount())
        return;
    const int von = grid.FixedRows();
    if (grid.RowCount() - 1 < von)
        return;
    // As numbers 9 comes before 10, as text "10" comes before "9"; a single cell that does not
    // read as a number switches the whole column to text.
    if (spalte_numerisch(grid, spalte, von)) {
        quicksort(grid, spalte, von, grid.RowCount() - 1,
                  [](const std::string& a, const std::string& b) { return zahl(a) < zahl(b); });
    } else {
        quicksort(grid, spalte, von, grid.RowCount() - 1,
                  [](const std::string& a, const std::string& b) { return a < b; });
    }
}

// Works in three steps that must keep their order: single columns, then merged cells measured
// against those widths, then the sum.
void AutoSizeGridColumns(TErgebnisTabelle& grid)
{
    int summe = 0;
    // The widest text of each column, all columns at once (a view measures
    // only the texts that can be the widest).
    const std::vector<int> breitest = grid.MissSpalten();
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (grid.IsColumnHidden(c))
            continue;
        // A text width of 60 gives 72, an empty column 12.
        grid.SetColWidth(c, 8 + std::max(4, breitest[static_cast<size_t>(c)] + 4));
    }
    // A merged cell whose text is wider than its columns widens the last of
    // them.
    for (int r = 0; r < grid.RowCount(); ++r) {
        const Zelle* zeile = grid.Zeile(r);
        for (int c = 0; c < grid.ColCount(); ++c) {
            const Zelle* z = zeile + c;
            if (z->spanne <= 1)
                continue;
            // Hidden columns add no room and are not widened; if all covered ones are hidden,
            // `letzte` stays -1. Over visible columns of 50 and 70, a text of 130 needs 142, so
            // the last grows by 22 to 92.
            int vorhanden = 0, letzte = -1;
            for (int k = c; k < c + z->spanne; ++k)
                if (!grid.IsColumnHidden(k)) {
                    vorhanden += grid.ColWidth(k);
                    letzte = k;
                }
            const int noetig = 8 + std::max(4, grid.MissText(z->text, grid.IstFest(c, r) || z->fett) + 4);
            if (letzte >= 0 && noetig > vorhanden)
                grid.SetColWidth(letzte, grid.ColWidth(letzte) + noetig - vorhanden);
        }
    }
    for (int c = 0; c < grid.ColCount(); ++c)
        if (!grid.IsColumnHidden(c))
            summe += grid.ColWidth(c);
    grid.SetWidth(summe);
}

std::string GridToHTMLTable(const TErgebnisTabelle& grid)
{
    std::string s = "<table>";
    for (int r = 0; r < grid.RowCount(); ++r) {
        s += "\r\n  <tr>";
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (grid.IstFest(c, r))
                s += "\r\n    <th>" + grid.Cell(c, r) + "</th>";
            else
                s += "\r\n    <td>" + grid.Cell(c, r) + "</td>";
        }
        s += "\r\n  </tr>";
    }
    s += "\r\n</table>\r\n";
    return s;
}

// --- Output methods of the main window ----------------------------------

void AddSpanTableEntry(TErgebnisTabelle& grid, const std::vector<zahlen::Wert>& werte)
{
    if (grid.RowCount() == 0)
        grid.SetRowCount(1);
    const int r = grid.RowCount() - 1;
    const int m = static_cast<int>(werte.size());
    // The last value stretches to the right edge: 2 values in 5 columns merge 4 cells from column
    // 1. This comes before zeile_schreiben, which appends a row and so moves the last index.
    if (m >= 1 && m - 1 < grid.ColCount())
        grid.MergeCells(m - 1, r, grid.ColCount() - (m - 1));
    zeile_schreiben(grid, als_texte(werte));
}

void HervorhebenZelle(TErgebnisTabelle& grid, int col)
{
    // With fewer than two rows the index is negative, ZelleAt returns null and nothing happens.
    const int zeile = grid.RowCount() - 2;
    if (Zelle* z = grid.ZelleAt(col, zeile)) {
        z->hervorgehoben = true;
        z->fett = true;
        grid.ZeileGeaendert(zeile);
    }
}

void HervorhebenZeile(TErgebnisTabelle& grid, int row, bool fett)
{
    if (row < grid.FixedRows() || row >= grid.RowCount())
        return;
    // Fixed columns keep their look, and `fett` false leaves bold already set as it is.
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) {
        Zelle* z = grid.ZelleAt(c, row);
        z->hervorgehoben = true;
        if (fett)
            z->fett = true;
    }
    grid.ZeileGeaendert(row);
}

void AdjustTableWidth(TErgebnisTabelle& grid)
{
    // Removes the empty writing row. A later AddGridRow would write over the last result row, so
    // this call belongs at the end of an output.
    if (grid.RowCount() > 0 && grid.ZeileLeer(grid.RowCount() - 1))
        grid.SetRowCount(grid.RowCount() - 1);
    AutoSizeGridColumns(grid);
}

void SortiereSpalte(TErgebnisTabelle& grid, int spalte, bool absteigend)
{
    if (spalte < 0 || spalte >= grid.ColCount())
        return;
    const int von = grid.FixedRows();
    if (grid.RowCount() - von < 2)
        return;
    // Stable sort of row indices, then the rows are laid out in that order.
    std::vector<int> idx;
    for (int r = von; r < grid.RowCount(); ++r)
        idx.push_back(r);
    // Numbers when every non-empty cell reads as one; empty cells count as
    // the smallest values. Each cell is read once.
    std::vector<double> wert(static_cast<std::size_t>(grid.RowCount() - von), 0.0);
    bool num = false;
    bool alle = true;
    for (int r = von; r < grid.RowCount() && alle; ++r) {
        const std::string& t = grid.Cell(spalte, r);
        if (t.empty())
            continue;
        // Set by the first non-empty cell. A column of empty cells therefore compares as text,
        // finds all rows equal and keeps their order.
        num = true;
        alle = zahlen::TextZuZahl(t, wert[static_cast<std::size_t>(r - von)], true);
    }
    num = num && alle;
    auto kleiner = [&](int a, int b) {
        const std::string& x = grid.Cell(spalte, a);
        const std::string& y = grid.Cell(spalte, b);
        if (!num)
            return x < y;
        // Two empty cells count as equal. Ascending gives "", "9", "10"; descending gives "10",
        // "9", "".
        if (x.empty() || y.empty())
            return x.empty() && !y.empty();
        return wert[static_cast<std::size_t>(a - von)] < wert[static_cast<std::size_t>(b - von)];
    };
    // Descending swaps the arguments instead of negating the result: a negated comparison would
    // call equal rows smaller than each other, which std::stable_sort does not allow.
    auto less = [&](int a, int b) { return absteigend ? kleiner(b, a) : kleiner(a, b); };
    std::stable_sort(idx.begin(), idx.end(), less);
    // The rows are copied out first, since writing them back in place would overwrite rows still
    // to be read.
    std::vector<std::vector<Zelle>> zeilen;
    zeilen.reserve(idx.size());
    for (int r : idx) {
        std::vector<Zelle> z;
        for (int c = 0; c < grid.ColCount(); ++c)
            z.push_back(*grid.ZelleAt(c, r));
        zeilen.push_back(std::move(z));
    }
    for (size_t i = 0; i < zeilen.size(); ++i)
        for (int c = 0; c < grid.ColCount(); ++c)
            *grid.ZelleAt(c, von + static_cast<int>(i)) = zeilen[i][c];
    // The cells were written through pointers, so one notice for the whole table follows.
    grid.Geaendert();
}

void ErgTabFixedCellClick(TErgebnisTabelle& grid, int spalte)
{
    const int last = grid.RowCount() - 1;
    // Drops a blank last row before sorting, because an empty cell counts as smallest and would
    // rise to the top. The check keeps the fixed rows from being removed.
    if (last >= grid.FixedRows()) {
        bool leer = true;
        for (int c = 0; c < grid.ColCount() && leer; ++c)
            leer = trim(grid.Cell(c, last)).empty();
        if (leer)
            grid.SetRowCount(last);
    }
    // The switch starts so that the first click sorts ascending.
    const bool absteigend = sort_direction_descending;
    // Flips on every click, even when SortiereSpalte returns without sorting.
    sort_direction_descending = !sort_direction_descending;
    SortiereSpalte(grid, spalte, absteigend);
}

void ErgTabSortierrichtungZuruecksetzen()
{
    // The switch belongs to no table, so new output keeps the old direction unless this is called.
    sort_direction_descending = false;
}

}  // namespace erg
