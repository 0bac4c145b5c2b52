/*
 * Checks the result table from filling to display: headers, appended rows, number formats,
 * highlighting, sorting, column widths, markup and HTML, then the table form built on top of it.
 * Cells are addressed column first, then row. Rows are written into an empty last row that is
 * renewed after each append, so row counts include it until AdjustTableWidth or a sort drops it.
 * The sort direction of ErgTabFixedCellClick is shared state, so tests that click reset it first.
 * Widths are made predictable by passing in a text measuring function.
 */
#include <gtest/gtest.h>

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"

using namespace erg;

namespace {
// Returns the whole column, header and empty last row included. Unlike a trimmed list, its length
// therefore also checks the row count.
std::vector<std::string> spalte(const TErgebnisTabelle& g, int c)
{
    std::vector<std::string> v;
    for (int r = 0; r < g.RowCount(); ++r)
        v.push_back(g.Cell(c, r));
    return v;
}
}  // namespace

TEST(Ergebnistabelle, HeaderFixesFirstColumnOnlyWithTwoOrMoreTitles)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Nur"});
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.RowCount(), 2);
    SetGridHeader(g, {"Parameter", "Wert", "Einheit"});
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Cell(2, 0), "Einheit");
    EXPECT_TRUE(g.AutoNumAlign());
    // FixedCols is 1 from the three-title header before; a single title passed through this
    // function does not take it back to 0.
    SetGridHeaderStrings(g, {"Eins"});
    EXPECT_EQ(g.FixedCols(), 1);
}

TEST(Ergebnistabelle, RowsKeepOneEmptyLastRowUntilAdjusted)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Parameter", "Wert", "Einheit"});
    AddGridRow(g, {"Masse", 12.3456, "kg"});
    AddGridRow(g, {"Zeit", 123.456, "s"});
    // The magnitude decides the number of decimals, not the signed value: -1234.56 gets one
    // decimal like 1234.56, although it is below 100.
    AddGridRow(g, {"Weg", -1234.56, "m"});
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_TRUE(g.ZeileLeer(4));
    // German cell format by magnitude (worked by hand: %.3n, %.2n, %.1n).
    EXPECT_EQ(g.Cell(1, 1), "12,346");
    EXPECT_EQ(g.Cell(1, 2), "123,46");
    EXPECT_EQ(g.Cell(1, 3), "-1.234,6");
    AdjustTableWidth(g);
    EXPECT_EQ(g.RowCount(), 4);
    AdjustTableWidth(g);  // nothing more to drop
    EXPECT_EQ(g.RowCount(), 4);
}

TEST(Ergebnistabelle, ShortRowClearsRemainingCellsAndBooleansShowJaNein)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B", "C"});
    // Row 1 is the empty last row that the next append fills. The old text lies beyond the one
    // value given, so it must be cleared.
    g.SetCell(2, 1, "alt");
    AddGridRow(g, {"Vorbeiflug 1:"});
    EXPECT_EQ(g.Cell(2, 1), "");
    // 99.9996 is below 100 and so gets three decimals, then rounds up to "100,000", which is one
    // hundred. Choosing by the rounded value would give "100,00".
    AddGridRow(g, {true, false, 99.9996});
    EXPECT_EQ(g.Cell(0, 2), "Ja");
    EXPECT_EQ(g.Cell(1, 2), "Nein");
    EXPECT_EQ(g.Cell(2, 2), "100,000");  // threshold on the unrounded value
}

TEST(Ergebnistabelle, AdjustKeepsBlankOnlyRowButHeaderClickRemovesIt)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B"});
    AddGridRow(g, {"x", 1});
    // Row 2 is the last row. Two spaces count as content for AdjustTableWidth, but as blank for
    // the clean-up done by a header click.
    g.SetCell(1, 2, "  ");
    AdjustTableWidth(g);
    EXPECT_EQ(g.RowCount(), 3);
    ErgTabSortierrichtungZuruecksetzen();
    ErgTabFixedCellClick(g, 1);
    EXPECT_EQ(g.RowCount(), 2);
}

TEST(Ergebnistabelle, HighlightCellAfterAdjustHitsSecondToLastRow)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B"});
    AddGridRow(g, {"a", 1});
    // Marks the second to last row, which is the row just added as long as the empty last row
    // follows it.
    HervorhebenZelle(g, 1);
    EXPECT_TRUE(g.ZelleAt(1, 1)->hervorgehoben);
    EXPECT_TRUE(g.ZelleAt(1, 1)->fett);
    AddGridRow(g, {"b", 2});
    AddGridRow(g, {"c", 3});
    // Rows are now header, a, b, c. With the empty row gone, the second to last is b in row 2, so
    // highlighting the newest row has to happen before adjusting.
    AdjustTableWidth(g);
    HervorhebenZelle(g, 0);
    EXPECT_TRUE(g.ZelleAt(0, 2)->hervorgehoben);
    EXPECT_FALSE(g.ZelleAt(0, 3)->hervorgehoben);
    HervorhebenZelle(g, 7);  // outside: ignored
    HervorhebenZeile(g, 3, false);
    EXPECT_FALSE(g.ZelleAt(0, 3)->hervorgehoben);  // fixed column untouched
    EXPECT_TRUE(g.ZelleAt(1, 3)->hervorgehoben);
    EXPECT_FALSE(g.ZelleAt(1, 3)->fett);
    // Cell (1, 1) was highlighted above. Clearing must drop that state with the row, or a row
    // added later would appear marked.
    ClearGrid(g);
    EXPECT_EQ(g.RowCount(), 1);
    AddGridRow(g, {"neu", 1});
    EXPECT_FALSE(g.ZelleAt(1, 1)->hervorgehoben);
}

TEST(Ergebnistabelle, SpanEntryMergesFromLastValueToLastColumn)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B", "C", "D"});
    AddSpanTableEntry(g, {"Bahn:", "Erde - Mars"});
    // The second of two values starts in column 1 of 4 and covers columns 1 to 3, hence a span of
    // 3.
    EXPECT_EQ(g.ZelleAt(1, 1)->spanne, 3);
    EXPECT_EQ(g.Cell(1, 1), "Erde - Mars");
    EXPECT_EQ(g.RowCount(), 3);
    ClearGrid(g);
    SetGridHeader(g, {"A", "B", "C", "D"});
    // The merge must not survive clearing, or the new table would hide cells in this row.
    EXPECT_EQ(g.ZelleAt(1, 1)->spanne, 1);
}

TEST(Ergebnistabelle, ColumnWiseTable)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Größe", "Wert"});
    SetGridFirstColumn(g, {"a", "b", "c"});
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_EQ(g.RowCount(), 4);  // max(2 + 1, 3 + 1)
    EXPECT_EQ(spalte(g, 0), (std::vector<std::string>{"Größe", "a", "b", "c"}));
    // Works like appending a row, turned by 90 degrees: the values go below "Wert" in the last
    // column, and a new empty column follows. The integer 1 stays "1", while 2.5 gets three
    // decimals.
    AddGridColumn(g, {1, 2.5, "x"});
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(spalte(g, 1), (std::vector<std::string>{"Wert", "1", "2,500", "x", ""}));
    EXPECT_EQ(g.Cell(2, 1), "");
}

TEST(Ergebnistabelle, SortNumericUnlessOneCellIsText)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Nr", "Wert"});
    for (const char* t : {"10", "9", "100", "1.234,6", "-2,5"})
        AddGridRowStrings(g, {"r", t});
    // Each cell reads as a number, so "1.234,6" sorts as 1234.6 behind 100. As text it would not
    // come last.
    SortGridByColumn(g, 1);  // also drops the empty last row
    EXPECT_EQ(spalte(g, 1), (std::vector<std::string>{"Wert", "-2,5", "9", "10", "100", "1.234,6"}));

    TErgebnisTabelle t;
    SetGridHeader(t, {"Nr", "Wert"});
    for (const char* s : {"10", "9", "100", "abc"})
        AddGridRowStrings(t, {"r", s});
    // The single "abc" switches the whole column to text comparison, which puts "100" before "9".
    SortGridByColumn(t, 1);
    EXPECT_EQ(spalte(t, 1), (std::vector<std::string>{"Wert", "10", "100", "9", "abc"}));
    SortGridByColumn(t, 9);  // no such column: nothing happens
    EXPECT_EQ(t.RowCount(), 5);
}

TEST(Ergebnistabelle, SortMovesWholeRowsWithTheirHighlight)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Name", "Wert"});
    AddGridRow(g, {"b", 2});
    // Must come before the next append, since it marks the row above the empty one, here b. After
    // sorting, b is in row 2 and its mark has to be there too.
    HervorhebenZelle(g, 1);
    AddGridRow(g, {"a", 1});
    SortGridByColumn(g, 1);
    EXPECT_EQ(g.Cell(0, 1), "a");
    EXPECT_EQ(g.Cell(0, 2), "b");
    EXPECT_TRUE(g.ZelleAt(1, 2)->hervorgehoben);
}

TEST(Ergebnistabelle, DeleteEmptyRowsRemovesAdjacentEmptyRowsToo)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B"});
    AddGridRow(g, {"x"});
    // An append without values still uses up a row, which gives two empty rows in a row. A loop
    // that deletes row 2 and moves on to row 3 would miss the one that slid up.
    AddGridRow(g, {});
    AddGridRow(g, {});
    AddGridRow(g, {"y"});
    DeleteEmptyGridRows(g);
    EXPECT_EQ(spalte(g, 0), (std::vector<std::string>{"A", "x", "y"}));
}

TEST(Ergebnistabelle, HeaderClickSortsAscendingThenDescendingAcrossColumns)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Name", "Wert"});
    AddGridRow(g, {"b", 1});
    AddGridRow(g, {"a", 20});
    AddGridRow(g, {"c", 3});
    // The direction belongs to no single table, so without this reset the first click could sort
    // descending, depending on what ran earlier.
    ErgTabSortierrichtungZuruecksetzen();
    ErgTabFixedCellClick(g, 1);
    EXPECT_EQ(spalte(g, 1), (std::vector<std::string>{"Wert", "1", "3", "20"}));
    ErgTabFixedCellClick(g, 0);  // the switch is shared: now descending
    EXPECT_EQ(spalte(g, 0), (std::vector<std::string>{"Name", "c", "b", "a"}));
}

// Numbers with thousands points sort by value, an empty cell as the
// smallest, equal values keep their order.
TEST(Ergebnistabelle, HeaderClickSortsNumbersWithEmptyCellsStably)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Name", "Wert"});
    AddGridRow(g, {"a", "1.234,5"});
    AddGridRow(g, {"b", "99"});
    AddGridRow(g, {"c", ""});
    AddGridRow(g, {"d", "99"});
    AddGridRow(g, {"e", "-5"});
    ErgTabSortierrichtungZuruecksetzen();
    ErgTabFixedCellClick(g, 1);
    // By value the order is empty, -5, 99, 99, 1234.5. The names are compared because they show
    // that b stays before d. One empty cell does not turn the column into text.
    EXPECT_EQ(spalte(g, 0), (std::vector<std::string>{"Name", "c", "e", "b", "d", "a"}));
}

TEST(Ergebnistabelle, HeaderWidensNarrowColumnsToTheirTitles)
{
    // Titles fit at once (bold, 10 pixels a letter here), before any fitting;
    // a column wider than its title stays as wide.
    TErgebnisTabelle g;
    // Set before the header, because SetGridHeader measures the titles at once.
    g.SetTextBreite([](const std::string& t, bool fett) { return static_cast<int>(t.size()) * (fett ? 10 : 5); });
    g.SetColCount(3);
    g.SetColWidth(1, 200);
    SetGridHeader(g, {"Parameter", "Wert", "E"});
    EXPECT_EQ(g.ColWidth(0), 8 + 9 * 10 + 4);
    EXPECT_EQ(g.ColWidth(1), 200);
    // "E" needs 8 + 10 + 4 = 22 pixels, less than the default width, which therefore stays.
    EXPECT_EQ(g.ColWidth(2), g.DefaultColWidth());
}

TEST(Ergebnistabelle, AutoSizeUsesWidestCellAndSkipsHiddenColumns)
{
    TErgebnisTabelle g;
    g.SetTextBreite([](const std::string& t, bool fett) { return static_cast<int>(t.size()) * (fett ? 10 : 5); });
    SetGridHeader(g, {"AB", "C", "D"});
    AddGridRow(g, {"x", "abcdefghij", "z"});
    g.SetColumnHidden(2, true);
    // A hidden column keeps the width it was given and does not count towards Width().
    g.SetColWidth(2, 77);
    AdjustTableWidth(g);
    EXPECT_EQ(g.ColWidth(0), 8 + 2 * 10 + 4);  // bold header "AB"
    EXPECT_EQ(g.ColWidth(1), 8 + 10 * 5 + 4);
    EXPECT_EQ(g.ColWidth(2), 77);
    EXPECT_EQ(g.Width(), g.ColWidth(0) + g.ColWidth(1));

    // A merged cell too wide for its columns widens the last of them.
    TErgebnisTabelle m;
    m.SetTextBreite([](const std::string& t, bool) { return static_cast<int>(t.size()) * 5; });
    SetGridHeader(m, {"A", "B", "C"});
    AddSpanTableEntry(m, {"x", std::string(40, 'y')});
    AdjustTableWidth(m);
    // The merged text needs 212 pixels. Column 1 takes 17 for its own title, so column 2 gets the
    // remaining 195.
    EXPECT_EQ(m.ColWidth(1) + m.ColWidth(2), 8 + 40 * 5 + 4);
    EXPECT_EQ(m.ColWidth(1), 8 + 5 + 4);  // "B" alone

    TErgebnisTabelle leer;
    leer.SetColCount(1);
    leer.SetRowCount(0);
    AutoSizeGridColumns(leer);
    // Without rows there is no text to measure, and the padding of 8 + 4 remains.
    EXPECT_EQ(leer.ColWidth(0), 12);
}

TEST(Ergebnistabelle, HighlightedCellIsMeasuredInBold)
{
    TErgebnisTabelle g;
    g.SetTextBreite([](const std::string& t, bool fett) { return static_cast<int>(t.size()) * (fett ? 10 : 5); });
    SetGridHeader(g, {"A", "B"});
    AddGridRow(g, {"x", "12.345,7"});
    // Has to precede adjusting: afterwards just the header and one row are left, and the mark
    // would land on the header. In bold the text needs 92 pixels, in normal type 52.
    HervorhebenZelle(g, 1);  // bold now: it must still fit
    AdjustTableWidth(g);
    EXPECT_EQ(g.ColWidth(1), 8 + 8 * 10 + 4);
}

TEST(Ergebnistabelle, TagsAsTheViewTakesThem)
{
    struct Fall {
        const char* tag;
        bool markup;
        const char* html;
    };
    // The input is the text between "<" and ">". Case and outer spaces do not matter, but the name
    // must match as a whole, so "tdx" is text. Attributes are accepted on "td", not on "b". Markup
    // with empty html is dropped from the output, whereas a false markup flag means the characters
    // are shown as typed.
    for (const Fall f : {Fall{"b", true, "<b>"}, Fall{"/sub", true, "</sub>"}, Fall{" B ", true, "<b>"},
                         Fall{"br/", true, "<br>"}, Fall{"th", true, "<b>"}, Fall{"/th", true, "</b>"},
                         Fall{"H4", true, "<b>"}, Fall{"em", true, "<i>"}, Fall{"td align=\"right\"", true, ""},
                         Fall{"/table", true, ""}, Fall{"Masse", false, ""}, Fall{"", false, ""},
                         Fall{"tdx", false, ""}, Fall{"b x", false, ""}, Fall{" 5", false, ""}}) {
        const ZellenTag t = ZellenTagLesen(f.tag);
        EXPECT_EQ(t.markup, f.markup) << f.tag;
        EXPECT_EQ(t.html, f.html) << f.tag;
    }
}

TEST(Ergebnistabelle, MarkupIsNotMeasured)
{
    EXPECT_EQ(OhneAuszeichnung("<b>Bahnen</b>"), "Bahnen");
    EXPECT_EQ(OhneAuszeichnung("m<sup>2</sup><br>x<sub>1</sub>"), "m2\nx1");
    EXPECT_EQ(OhneAuszeichnung("a < b"), "a < b");
    EXPECT_EQ(OhneAuszeichnung("<Masse> < 5 <> x"), "<Masse> < 5 <> x");
    // The first "<" meets another "<" before any ">", so it is plain text and the search for a tag
    // starts again at "<b>".
    EXPECT_EQ(OhneAuszeichnung("a <x <b>y</b>"), "a <x y");
    // Tags of a report's HTML table or page (the ion-drive report's
    // "<th><b>Simulationsvorgaben</b></th>") are markup too: their content
    // stays; "<td" without its ">" is text.
    EXPECT_EQ(OhneAuszeichnung("<th><b>Simulationsvorgaben</b></th>"), "Simulationsvorgaben");
    EXPECT_EQ(OhneAuszeichnung("<table><tr><td align=\"right\">1</td></tr></table>"), "1");
    // Closing a heading or opening a paragraph adds no line break, so the two texts join as
    // "Titelx".
    EXPECT_EQ(OhneAuszeichnung("<h4>Titel</h4><p>x <font color=red>y</font>"), "Titelx y");
    EXPECT_EQ(OhneAuszeichnung("<td"), "<td");
    EXPECT_EQ(OhneAuszeichnung("<b class=x>"), "<b class=x>");
    // A carriage return breaks the line (two-line titles and labels).
    EXPECT_EQ(OhneAuszeichnung("Ausgangsbahn\r[km]"), "Ausgangsbahn\n[km]");
    // CR LF gives one line break, not two, and a lone CR works before a tag and at the end of the
    // text.
    EXPECT_EQ(OhneAuszeichnung("Peri\r<b>km</b>\r\nx\r"), "Peri\nkm\nx\n");
}

TEST(Ergebnistabelle, GridToHtmlOfHeaderOnly)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B"});
    // Drops the empty last row, which would otherwise appear as a second, empty row in the HTML.
    AdjustTableWidth(g);
    EXPECT_EQ(GridToHTMLTable(g),
              "<table>\r\n  <tr>\r\n    <th>A</th>\r\n    <th>B</th>\r\n  </tr>\r\n</table>\r\n");
}

TEST(Tabellenform, RowsEntriesAndHeaderClicks)
{
    TTabellenformDaten t;
    t.SetTableHeaders({"Zeit", "Höhe", "v"});
    t.AddTableEntry({1, 2, 3});
    t.AddTableEntry({4.0});
    EXPECT_EQ(t.erg.RowCount(), 4);
    EXPECT_EQ(t.erg.Cell(1, 2), "");
    // Clipboard: the title block and three row blocks (the empty row too).
    const std::string html = t.HtmlZwischenablage();
    size_t bloecke = 0;
    for (size_t p = html.find("<tr>"); p != std::string::npos; p = html.find("<tr>", p + 1))
        ++bloecke;
    EXPECT_EQ(bloecke, 4u);
    EXPECT_EQ(html.find("<td>Zeit"), std::string::npos);
    t.AddEntry("Masse", 2.5, "kg");
    // Value and unit share one cell, and the entry is itself the last row, with no empty row after
    // it.
    EXPECT_EQ(t.erg.Cell(1, t.erg.RowCount() - 1), "2,5 kg");
    EXPECT_EQ(t.Anzeigetext(0, 1), "1,0");  // numbers shown in "%.1n"

    TTabellenformDaten s;
    s.SetTableHeaders({"x"});
    s.AddTableEntry({"2"});
    s.AddTableEntry({"10"});
    s.AddTableEntry({"1"});
    // The order is numeric: as text, descending would put "2" first, not "10". This form starts
    // descending, the opposite of ErgTabFixedCellClick after a reset.
    s.KopfKlick(0);  // descending first
    EXPECT_EQ(s.erg.Cell(0, 1), "10");
    s.KopfKlick(0);  // then SortGridByColumn: ascending, empty row dropped
    EXPECT_EQ(s.erg.Cell(0, 1), "1");
    EXPECT_EQ(s.erg.RowCount(), 4);
    s.KopfKlick(0);
    EXPECT_EQ(s.erg.Cell(0, 1), "10");
}

TEST(Tabellenform, ColumnsAddedByAWiderRowAreAsWideAsTheOthers)
{
    TTabellenformDaten t;
    t.SetTableHeaders({"Zeit", "Höhe"});
    // Four values in a table of two columns add two columns. These must take the form's width of
    // 100, not the 64 a plain result table starts with.
    t.AddTableEntry({1, 2, 3, 4});
    EXPECT_EQ(t.erg.ColCount(), 4);
    EXPECT_EQ(t.erg.ColWidth(3), 100);  // the table window's default column width
    EXPECT_EQ(TErgebnisTabelle().ColWidth(0), 64);  // the result table's
}
