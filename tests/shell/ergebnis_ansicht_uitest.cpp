// The result table's view: the column fit measures only the texts that can
// be the widest, and a refresh applies spans and row heights only to the rows
// that changed. Both must give what measuring and applying everything gives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/ergebnis_modell_qt.hpp"

namespace {

void ereignisse_abarbeiten()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// One cell measured on its own as the view draws it: a text with markup as
// a rich-text document (ideal width + 1), any other text by its widest line.
int einzeln_gemessen(const QFont& schrift, const std::string& text, bool fett)
{
    QFont f = schrift;
    f.setBold(fett);
    if (erg::HatMarkup(text)) {
        QTextDocument doc;
        doc.setDefaultFont(f);
        doc.setDocumentMargin(0);
        doc.setHtml(erg::MarkupAlsHtml(text));
        return static_cast<int>(doc.idealWidth()) + 1;
    }
    const QFontMetrics fm(f);
    int w = 0;
    for (const QString& zeile : QString::fromStdString(text).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(zeile));
    return w;
}

// The column widths when every cell is measured: a copy of the table (which
// belongs to no view) fitted with einzeln_gemessen.
std::vector<int> alle_gemessen(const erg::TErgebnisTabelle& t, const QFont& schrift)
{
    erg::TErgebnisTabelle kopie = t;
    kopie.SetTextBreite([&](const std::string& s, bool fett) { return einzeln_gemessen(schrift, s, fett); });
    erg::AutoSizeGridColumns(kopie);
    std::vector<int> b;
    for (int c = 0; c < kopie.ColCount(); ++c)
        b.push_back(kopie.ColWidth(c));
    return b;
}

std::vector<int> breiten(const erg::TErgebnisTabelle& t)
{
    std::vector<int> b;
    for (int c = 0; c < t.ColCount(); ++c)
        b.push_back(t.ColWidth(c));
    return b;
}

// A result table as the calculators write it, with what makes widths hard to
// guess from a text's length: numbers of every size, words with kerning pairs
// and ligatures ("AV", "To", "ffi"), markup (bold, sub- and superscripts,
// line breaks), multi-line texts, characters outside Latin-1, highlighted
// (bold) cells and rows, and merged cells.
void fuellen(erg::TErgebnisTabelle& t, int zeilen)
{
    erg::SetGridHeader(t, {"Umlauf", "Δv<sub>ges</sub> [m/s]", "Fläche [m<sup>2</sup>]", "Höhe<br>[km]",
                           "Zeit\n[d]", "Bemerkung"});
    const std::vector<std::string> woerter = {
        "AVATAR", "Treffer", "Auftrieb", "Wolke", "LT-Test", "fi", "ffl", "Tx", "Yo", "Ärger",
        "μ-Faktor", "→ Mond", "x²", "iiiiiiiiiiii", "WWWW", "<b>fett</b>", "v<sub>∞</sub>",
        "r<sup>3</sup>", "eins<br>zwei, drei", "Zeile\nzweite Zeile", "Tab\tweiter", "Apoapsis", "Kraft",
        "TAWAY", "P.V.", "1,5 %", "Æther", "Öl"};
    std::mt19937 zufall(39);
    std::uniform_real_distribution<double> exponent(-4, 9);
    std::uniform_int_distribution<int> wort(0, static_cast<int>(woerter.size()) - 1);
    std::uniform_int_distribution<int> wuerfel(0, 99);
    for (int i = 0; i < zeilen; ++i) {
        std::string bemerkung = woerter[static_cast<size_t>(wort(zufall))];
        if (wuerfel(zufall) < 40)
            bemerkung += " " + woerter[static_cast<size_t>(wort(zufall))];
        const double a = std::pow(10.0, exponent(zufall));
        const double b = -std::pow(10.0, exponent(zufall));
        if (wuerfel(zufall) < 2) {
            // A note across the remaining columns.
            erg::AddSpanTableEntry(t, {static_cast<double>(i), a, bemerkung + " über die Spalten hinweg"});
            continue;
        }
        erg::AddGridRow(t, {static_cast<double>(i), a, b, woerter[static_cast<size_t>(wort(zufall))],
                            std::pow(2.0, exponent(zufall)), bemerkung});
        if (wuerfel(zufall) < 5)
            erg::HervorhebenZelle(t, 1 + wuerfel(zufall) % 5);
        if (wuerfel(zufall) < 2)
            erg::HervorhebenZeile(t, t.RowCount() - 2, true);
    }
}

TEST(Spaltenbreiten, FitEqualsMeasuringEveryCellInEveryFont)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    erg::TErgebnisTabelle t;
    fuellen(t, 4000);
    erg::ErgebnisAnsicht v(t);
    v.resize(700, 300);
    v.show();
    QFont normal = QApplication::font();
    QFont serif("DejaVu Serif", 13);
    QFont kursiv("Nimbus Sans", 10);
    kursiv.setItalic(true);
    QFont antiqua("P052", 12);
    QFont schmal("Nimbus Sans Narrow", 15);
    QFont fest("DejaVu Sans Mono", 9);
    for (const QFont& f : {normal, serif, kursiv, antiqua, schmal, fest}) {
        SCOPED_TRACE(f.toString().toStdString());
        v.setFont(f);
        ereignisse_abarbeiten();
        const std::vector<int> erwartet = alle_gemessen(t, v.font());
        erg::AdjustTableWidth(t);
        EXPECT_EQ(breiten(t), erwartet);
        ereignisse_abarbeiten();
        for (int c = 0; c < t.ColCount(); ++c)
            EXPECT_EQ(v.columnWidth(c), t.ColWidth(c)) << "column " << c;

        // Kerning makes "AVAVAV…" narrower than its letters side by side:
        // texts between the two widths are wider though their letters are
        // not, and one of them decides the column.
        const QString av = QStringLiteral("AVAVAVAVAVAVAVAVAVAVAVAV");
        const QFontMetrics fm(v.font());
        int einzeln = 0;
        for (QChar ch : av)
            einzeln += fm.horizontalAdvance(ch);
        const int eng = fm.horizontalAdvance(av);
        if (einzeln - eng < 3)
            continue;  // a font without kerning for the pair
        erg::TErgebnisTabelle k;
        erg::SetGridHeader(k, {"n", "Text"});
        erg::AddGridRowStrings(k, {"0", av.toStdString()});
        int zwischen = 0;
        for (int n = 1; n < 60; ++n)
            for (int p = 0; p < 4; ++p) {
                const std::string text = std::string(static_cast<size_t>(n), 'n') + std::string(static_cast<size_t>(p), '.');
                const int w = fm.horizontalAdvance(QString::fromStdString(text));
                if (w < einzeln - 1) {
                    erg::AddGridRowStrings(k, {"1", text});
                    zwischen = std::max(zwischen, w);
                }
            }
        ASSERT_GT(zwischen, eng);
        erg::ErgebnisAnsicht kv(k);
        kv.setFont(f);
        erg::AdjustTableWidth(k);
        EXPECT_EQ(breiten(k), alle_gemessen(k, kv.font()));
        EXPECT_EQ(k.ColWidth(1), 8 + 4 + zwischen);
    }
    // The widest cell of a column can be a short one: "WWWWWW" is wider than
    // "iiiiiiiiiiii" in a proportional font (column 1 is not a fixed one).
    erg::TErgebnisTabelle k;
    erg::SetGridHeader(k, {"a", "b"});
    erg::AddGridRowStrings(k, {"1", "iiiiiiiiiiii"});
    erg::AddGridRowStrings(k, {"2", "WWWWWW"});
    erg::ErgebnisAnsicht kv(k);
    kv.setFont(serif);
    erg::AdjustTableWidth(k);
    EXPECT_EQ(breiten(k), alle_gemessen(k, kv.font()));
    EXPECT_EQ(k.ColWidth(1), 8 + 4 + QFontMetrics(kv.font()).horizontalAdvance(QStringLiteral("WWWWWW")));
}

// A table of several thousand rows, written in slices with the window's
// turns between them as a run writes it: the fit, which looks only through
// the parts of the table that can hold a column's widest cell, gives what
// measuring every cell gives, also after cells in its first rows, in its
// middle and at its end change, rows go and a column is hidden.
TEST(Spaltenbreiten, LongTableFitEqualsMeasuringEveryCell)
{
    erg::TErgebnisTabelle t;
    erg::ErgebnisAnsicht v(t);
    v.resize(700, 300);
    v.show();
    erg::TErgebnisTabelle quelle;
    fuellen(quelle, 2500);
    erg::SetGridHeader(t, {"Umlauf", "a", "b", "Text", "c", "Bemerkung"});
    for (int r = 1; r + 1 < quelle.RowCount(); ++r) {
        std::vector<std::string> zeile;
        for (int c = 0; c < quelle.ColCount(); ++c)
            zeile.push_back(quelle.Cell(c, r));
        erg::AddGridRowStrings(t, zeile);
        if (r % 600 == 0)
            ereignisse_abarbeiten();
    }
    ereignisse_abarbeiten();
    erg::AdjustTableWidth(t);
    EXPECT_EQ(breiten(t), alle_gemessen(t, v.font()));
    const std::vector<int> vorher = breiten(t);

    struct Schritt {
        const char* name;
        std::function<void()> tun;
    };
    const std::vector<Schritt> schritte = {
        {"a wide text in the middle", [&] { t.SetCell(3, 1300, "ein sehr breiter Text mitten in der Tabelle"); }},
        {"narrow again", [&] { t.SetCell(3, 1300, "x"); }},
        {"a wide text in the first rows", [&] { t.SetCell(5, 2, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"); }},
        {"markup at the end", [&] { t.SetCell(1, t.RowCount() - 1, "<b>123.456.789,5</b> m<sup>2</sup>"); }},
        {"the last rows go", [&] { t.SetRowCount(1100); }},
        {"a column hidden", [&] { t.SetColumnHidden(5, true); }},
        {"rows again", [&] {
             for (int i = 0; i < 1200; ++i)
                 erg::AddGridRowStrings(t, {std::to_string(i), "1", "2", "drei", "4", "fünf"});
         }},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tun();
        ereignisse_abarbeiten();
        erg::AdjustTableWidth(t);
        EXPECT_EQ(breiten(t), alle_gemessen(t, v.font()));
    }
    EXPECT_NE(breiten(t), vorher);
}

// The view's spans, row heights and rows, model row by model row.
struct Bild {
    int zeilen = 0;
    std::vector<std::vector<int>> spannen;
    std::vector<int> hoehen;
    std::vector<QString> texte;
    bool operator==(const Bild&) const = default;
};

Bild bild(const erg::ErgebnisAnsicht& v)
{
    Bild b;
    const QAbstractItemModel* m = v.model();
    b.zeilen = m->rowCount();
    for (int r = 0; r < b.zeilen; ++r) {
        std::vector<int> s;
        for (int c = 0; c < m->columnCount(); ++c) {
            s.push_back(v.columnSpan(r, c));
            b.texte.push_back(m->index(r, c).data().toString());
        }
        b.spannen.push_back(s);
        b.hoehen.push_back(v.rowHeight(r));
    }
    return b;
}

void PrintTo(const Bild& b, std::ostream* os) { *os << b.zeilen << " rows"; }

// What a view built afresh for the table's present state shows.
Bild frisch(const erg::TErgebnisTabelle& t)
{
    erg::TErgebnisTabelle kopie = t;
    erg::ErgebnisAnsicht v(kopie);
    v.resize(700, 300);
    v.show();
    ereignisse_abarbeiten();
    return bild(v);
}

TEST(Spaltenbreiten, ViewRefreshedRowByRowShowsWhatAFreshViewShows)
{
    // A run writes its rows one by one with the window kept alive between
    // them; later the rows are sorted, deleted, swapped and rewritten.
    erg::TErgebnisTabelle t;
    erg::ErgebnisAnsicht v(t);
    v.resize(700, 300);
    v.show();
    erg::SetGridHeader(t, {"n", "Wert", "Text"});
    ereignisse_abarbeiten();
    const std::vector<std::string> texte = {"kurz", "zwei<br>Zeilen", "drei\nZeilen\nhier", "x<sup>2</sup>"};
    for (int i = 0; i < 24; ++i) {
        if (i % 7 == 3)
            erg::AddSpanTableEntry(t, {static_cast<double>(i), "über zwei Spalten"});
        else
            erg::AddGridRowStrings(t, {std::to_string(i), std::to_string(24 - i), texte[static_cast<size_t>(i) % 4]});
        if (i % 5 == 0)
            ereignisse_abarbeiten();
    }
    ereignisse_abarbeiten();
    EXPECT_EQ(bild(v), frisch(t));

    struct Schritt {
        const char* name;
        std::function<void()> tun;
    };
    const std::vector<Schritt> schritte = {
        {"fit", [&] { erg::AdjustTableWidth(t); }},
        {"delete a merged row", [&] { t.DeleteRow(4); }},
        {"swap a tall and a merged row", [&] { t.SwapRows(2, 10); }},
        {"a tall row becomes short", [&] { t.SetCell(2, 3, "kurz"); }},
        {"a short row becomes tall", [&] { t.SetCell(2, 6, "a<br>b"); }},
        {"merge in an earlier row", [&] { t.MergeCells(1, 8, 2); }},
        {"unmerge it", [&] { t.MergeCells(1, 8, 1); }},
        {"sort", [&] { erg::SortiereSpalte(t, 1, false); }},
        {"fewer rows", [&] { t.SetRowCount(12); }},
        {"more rows, then a tall one", [&] {
             t.SetRowCount(15);
             t.SetCell(0, 14, "ganz<br>unten");
         }},
        {"highlight a row", [&] { erg::HervorhebenZeile(t, 5, true); }},
        {"clear", [&] { erg::ClearGrid(t); }},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tun();
        ereignisse_abarbeiten();
        EXPECT_EQ(bild(v), frisch(t));
        // The fit after the change, and once more before the view took it.
        erg::AdjustTableWidth(t);
        EXPECT_EQ(breiten(t), alle_gemessen(t, v.font()));
        s.tun();
        erg::AdjustTableWidth(t);
        EXPECT_EQ(breiten(t), alle_gemessen(t, v.font()));
        ereignisse_abarbeiten();
    }
}

}  // namespace
