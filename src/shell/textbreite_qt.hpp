#pragma once
// Widths of cell texts in a table view's font, as the view draws them: a text
// with the program's markup as a small rich-text document (its ideal width
// + 1), any other text by its widest line.
//
// Measuring a text costs microseconds, so finding the widest of half a million
// texts one by one takes seconds. `Spalten` measures only the texts that can
// be the widest in their column: for a text of printable Latin-1 characters
// it first adds up, from tables filled once per font, each character's advance and the
// kerning of each neighbouring pair where it widens the pair. Text shaping
// puts the characters side by side with the pairs' kerning, so this sum is
// never below the measured width; a text whose rounded sum does not exceed
// the widest width measured so far cannot be wider and is skipped. Texts with
// markup (any "<"), line breaks, other characters or an "f" before a letter
// (where a font may join the two into one ligature glyph) are measured, each
// distinct text once. The bounds are kept per block of rows with a summary
// per column (the largest bound, whether a cell is to be measured), so the
// fit at the end of a run of hundreds of thousands of rows looks only
// through the blocks that can hold a column's widest text. A summary may
// overstate what its block holds after a change (the block is then looked
// through for nothing), never understate it.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace erg {

class TErgebnisTabelle;

class Textbreiten {
public:
    explicit Textbreiten(const QFont& schrift = QFont());
    ~Textbreiten();
    Textbreiten(const Textbreiten&) = delete;
    Textbreiten& operator=(const Textbreiten&) = delete;

    // Measures in this font from now on (the tables are kept while it stays).
    void SetzeSchrift(const QFont& schrift);

    // The width of one text, bold or not.
    int Breite(const std::string& text, bool fett);
    // For each column of the table the width of its widest text, what the
    // largest Breite over the cells that count for it gives (0 for a hidden
    // column and for none); see TErgebnisTabelle::MissSpalten.
    // Always for the same table: the bounds of its cells are kept between
    // calls, so a run that writes its rows one by one can have them worked
    // out as the rows come (Vorausschaetzen at each refresh) and the fit at
    // its end costs little more than a look at them.
    std::vector<int> Spalten(const TErgebnisTabelle& tabelle);
    // The table's rows from `zeile` on changed: their bounds are redone.
    void Geaendert(int zeile) { gueltig_ = std::min(gueltig_, std::max(zeile, 0)); }
    // Works out the bounds of the rows that have none yet.
    void Vorausschaetzen(const TErgebnisTabelle& tabelle);

private:
    // One weight of the font, with its tables.
    class Schnitt {
    public:
        explicit Schnitt(const QFont& schrift);
        int exakt(const std::string& text) const;
        // The upper bound of a text's width in 1/64 pixel, or -1 when the
        // text is to be measured.
        int64_t schranke(const std::string& text);

    private:
        static constexpr int32_t kUnbekannt = -1;
        static constexpr int32_t kMessen = -2;
        QFont schrift_;
        QFontMetrics fm_;
        QFontMetricsF fmf_;
        // vorschub_[a * 256 + b]: advance of character b after a, in 1/64
        // pixel, kerning that widens the pair included; row 0 holds the
        // advance of a first character. Filled as the pairs occur.
        std::vector<int32_t> vorschub_;
        std::array<int32_t, 256> einzeln_{};
        int32_t fuellen(unsigned a, unsigned b);
        int32_t einzeln(unsigned c);
    };

    Schnitt& schnitt(bool fett);

    QFont schrift_;
    std::unique_ptr<Schnitt> normal_, fett_;
    // The bounds of the cells of rows below gueltig_, row by row with
    // spalten_ cells each: a bound in 1/64 pixel, kExakt for a cell measured
    // exactly, kOhne for one that does not count (empty or merged). Kept in
    // blocks of kBlockZeilen rows, so a table growing to hundreds of
    // thousands of rows never has them all copied into a larger block.
    static constexpr int32_t kExakt = -1;
    static constexpr int32_t kOhne = -2;
    static constexpr int kBlockZeilen = 1024;
    std::vector<std::vector<int32_t>> schranken_;
    int gueltig_ = 0;
    int spalten_ = 0;
    // The bounds of row r (0 <= r < the rows worked out).
    int32_t* schranken_zeile(int r)
    {
        return schranken_[static_cast<size_t>(r / kBlockZeilen)].data() +
               static_cast<size_t>(r % kBlockZeilen) * static_cast<size_t>(spalten_);
    }
    // What the fit needs to know of a block's cells in one column: their
    // largest bound (-1 for none) and whether one is to be measured.
    struct Block {
        int32_t groesste = -1;
        bool exakt = false;
    };
    // Block by block, spalten_ summaries each, of the rows below gefaltet_.
    std::vector<Block> zusammenfassung_;
    int gefaltet_ = 0;
    // Adds row r's bounds to its block's summary.
    void falten(int r);
};

}  // namespace erg
