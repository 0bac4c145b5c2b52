/*
 * Finds the pixel width that each visible table column needs while measuring few of its texts.
 * Vorausschaetzen gives the cells of new or changed rows an upper bound through Schnitt::schranke,
 * and falten folds each row into its block's summary. Spalten brings both up to date, measures the
 * cells without a bound and one promising cell per column, then the cells whose bound still
 * exceeds the width found. gueltig_ and gefaltet_ count the leading rows whose bounds and
 * summaries hold; a new font, another column count or Geaendert lowers gueltig_, and the next
 * Vorausschaetzen redoes the rows from there.
 */
#include "shell/textbreite_qt.hpp"

#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ergebnis_modell_qt.hpp"

namespace erg {

namespace {
// A width in 1/64 pixel rounded to whole pixels as QFontMetrics rounds.
int gerundet(int64_t b64)
{
    // Adding half a pixel (32) before the shift rounds to the nearest: 95 gives 127 >> 6 = 1, 96
    // gives 128 >> 6 = 2.
    return static_cast<int>((b64 + 32) >> 6);
}

int64_t in_64steln(qreal px)
{
    return static_cast<int64_t>(std::llround(px * 64.0));
}

bool ist_buchstabe(unsigned c)
{
    // 0xD7 and 0xF7 are the multiplication and division signs, which lie among the Latin-1
    // letters.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Characters whose width the tables do not give: control characters (line
// breaks, tabs), C1 controls, the soft hyphen, and "<", which may start markup.
bool zu_messen(unsigned c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || c == '<';
}
}  // namespace

// One entry for each ordered pair of Latin-1 codes, 65536 per weight, so a lookup needs no
// hashing.
Textbreiten::Schnitt::Schnitt(const QFont& schrift)
    : schrift_(schrift), fm_(schrift), fmf_(schrift), vorschub_(256 * 256, kUnbekannt)
{
    einzeln_.fill(kUnbekannt);
}

int Textbreiten::Schnitt::exakt(const std::string& text) const
{
    if (HatMarkup(text)) {
        QTextDocument doc;
        doc.setDefaultFont(schrift_);
        doc.setDocumentMargin(0);
        doc.setHtml(MarkupAlsHtml(text));
        // The cast drops the fraction and the added pixel makes up for it: 40.3 becomes 41.
        return static_cast<int>(doc.idealWidth()) + 1;
    }
    int w = 0;
    for (const QString& zeile : QString::fromStdString(text).split(QLatin1Char('\n')))
        w = std::max(w, fm_.horizontalAdvance(zeile));
    return w;
}

int32_t Textbreiten::Schnitt::einzeln(unsigned c)
{
    if (einzeln_[c] == kUnbekannt)
        einzeln_[c] = static_cast<int32_t>(in_64steln(fmf_.horizontalAdvance(QString(QChar(c)))));
    return einzeln_[c];
}

int32_t Textbreiten::Schnitt::fuellen(unsigned a, unsigned b)
{
    // The reference stays valid through the calls below, since einzeln writes to einzeln_ and
    // never resizes vorschub_.
    int32_t& v = vorschub_[a * 256 + b];
    // The mark is stored for the pair, so a later text holding it is sent to be measured at the
    // first lookup.
    if (zu_messen(b) || (a == 'f' && ist_buchstabe(b))) {
        v = kMessen;
    } else if (a == 0) {
        v = einzeln(b);
    } else {
        QString paar;
        paar += QChar(a);
        paar += QChar(b);
        // Kerning is the pair's width less both single widths. Negative kerning counts as 0, which
        // keeps the sum an upper bound: with singles of 640 and 512, a pair of 1184 gives 512 + 32
        // = 544, and a pair of 1120 gives 512, not 480.
        const int64_t kerning = in_64steln(fmf_.horizontalAdvance(paar)) - einzeln(a) - einzeln(b);
        v = static_cast<int32_t>(einzeln(b) + std::max<int64_t>(kerning, 0));
    }
    return v;
}

int64_t Textbreiten::Schnitt::schranke(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const ende = p + text.size();
    int64_t summe = 0;
    unsigned vor = 0;  // row 0: no character before
    while (p < ende) {
        unsigned c = *p++;
        if (c >= 0x80) {
            // Latin-1 in UTF-8: two bytes, lead byte C2 or C3.
            if ((c != 0xC2 && c != 0xC3) || p == ende || (*p & 0xC0) != 0x80)
                return -1;
            // The lead byte gives the top two bits and the next byte the low six: C3 A4 becomes
            // 0xC0 | 0x24 = 0xE4.
            c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
        }
        int32_t v = vorschub_[vor * 256 + c];
        if (v == kUnbekannt)
            v = fuellen(vor, c);
        if (v == kMessen)
            return -1;
        summe += v;
        // A NUL in the text is a control character and has already led to -1, so vor is 0 only at
        // the start and row 0 stays unambiguous.
        vor = c;
    }
    return summe;
}

Textbreiten::Textbreiten(const QFont& schrift) : schrift_(schrift) {}

Textbreiten::~Textbreiten() = default;

void Textbreiten::SetzeSchrift(const QFont& schrift)
{
    if (schrift == schrift_)
        return;
    schrift_ = schrift;
    // Tables and bounds all come from the old font. gefaltet_ is left alone: standing above
    // gueltig_ is what makes Vorausschaetzen clear the old summaries.
    normal_.reset();
    fett_.reset();
    gueltig_ = 0;
}

Textbreiten::Schnitt& Textbreiten::schnitt(bool fett)
{
    // Built on first use; the returned reference holds until SetzeSchrift drops the weight.
    std::unique_ptr<Schnitt>& s = fett ? fett_ : normal_;
    if (!s) {
        QFont f = schrift_;
        f.setBold(fett);
        s = std::make_unique<Schnitt>(f);
    }
    return *s;
}

int Textbreiten::Breite(const std::string& text, bool fett)
{
    return schnitt(fett).exakt(text);
}

void Textbreiten::Vorausschaetzen(const TErgebnisTabelle& t)
{
    const int spalten = t.ColCount();
    const int zeilen = t.RowCount();
    // Each row's place in its block depends on the column count, so nothing kept can be reused
    // when it changes.
    if (spalten != spalten_) {
        spalten_ = spalten;
        gueltig_ = 0;
        schranken_.clear();
        zusammenfassung_.clear();
        gefaltet_ = 0;
    }
    // After the table has shrunk, the bounds past its new end no longer count.
    gueltig_ = std::min(gueltig_, zeilen);
    // Rounded up, so a partly filled last block counts too: 1025 rows give 2 blocks.
    const size_t bloecke = (static_cast<size_t>(zeilen) + kBlockZeilen - 1) / kBlockZeilen;
    if (schranken_.size() < bloecke)
        schranken_.resize(bloecke);
    // Starts at the block holding the first row to redo; resizing keeps the valid rows above it in
    // that block.
    for (size_t b = static_cast<size_t>(gueltig_) / kBlockZeilen; b < bloecke; ++b)
        schranken_[b].resize(static_cast<size_t>(kBlockZeilen) * static_cast<size_t>(spalten));
    zusammenfassung_.resize(bloecke * static_cast<size_t>(spalten));
    if (gefaltet_ > gueltig_) {
        // Rows of the summaries changed: the summaries from the block of the
        // first changed row on are made anew, that block's rows above it
        // folded in again.
        gefaltet_ = gueltig_ / kBlockZeilen * kBlockZeilen;
        std::fill(zusammenfassung_.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<size_t>(gefaltet_ / kBlockZeilen) * static_cast<size_t>(spalten)),
                  zusammenfassung_.end(), Block{});
    }
    // falten can only raise a summary, never take a value out, hence the fresh start. With
    // gueltig_ at 1500, gefaltet_ became 1024, and rows 1024 to 1499 are folded again from their
    // kept bounds.
    for (; gefaltet_ < gueltig_; ++gefaltet_)
        falten(gefaltet_);
    Schnitt* schnitte[2] = {&schnitt(false), &schnitt(true)};
    for (int r = gueltig_; r < zeilen; ++r) {
        int32_t* zeile = schranken_zeile(r);
        const Zelle* zellen = t.Zeile(r);
        for (int c = 0; c < spalten; ++c) {
            const Zelle& z = zellen[c];
            if (z.text.empty() || !TErgebnisTabelle::ZaehltFuerBreite(z)) {
                zeile[c] = kOhne;
                continue;
            }
            const int64_t b = schnitte[t.Fett(c, r, z)]->schranke(z.text);
            // A bound too large for 32 bits is treated like a missing one, and the cell is
            // measured.
            zeile[c] = b < 0 || b > std::numeric_limits<int32_t>::max() ? kExakt : static_cast<int32_t>(b);
        }
        falten(r);
    }
    gueltig_ = gefaltet_ = zeilen;
}

void Textbreiten::falten(int r)
{
    const int32_t* zeile = schranken_zeile(r);
    Block* block = zusammenfassung_.data() + static_cast<size_t>(r / kBlockZeilen) * static_cast<size_t>(spalten_);
    for (int c = 0; c < spalten_; ++c) {
        // kOhne (-2) lies below the starting value -1 of groesste, so cells that do not count
        // leave the summary as it is.
        if (zeile[c] == kExakt)
            block[c].exakt = true;
        else if (zeile[c] > block[c].groesste)
            block[c].groesste = zeile[c];
    }
}

std::vector<int> Textbreiten::Spalten(const TErgebnisTabelle& t)
{
    // Changes the view has not taken yet.
    const TErgebnisTabelle::Aenderungen offen = t.AenderungenSehen();
    // Must come before Vorausschaetzen, which trusts the bounds of the rows below gueltig_.
    Geaendert(offen.alles ? 0 : offen.ab_zeile);
    Vorausschaetzen(t);
    const int spalten = t.ColCount();
    const int zeilen = t.RowCount();
    const int bloecke = (zeilen + kBlockZeilen - 1) / kBlockZeilen;
    std::vector<int> breitest(static_cast<size_t>(spalten), 0);
    Schnitt* schnitte[2] = {&schnitt(false), &schnitt(true)};
    // Texts that are measured, each distinct one once per weight.
    std::unordered_map<std::string_view, int> gemessen[2];
    // The map's keys point into the table's own strings, so the table must not change during this
    // call. The column's width is raised even for a text already measured, as the same text may
    // stand in another column.
    auto messen = [&](int c, int r) {
        const Zelle& z = t.Zeile(r)[c];
        const bool fett = t.Fett(c, r, z);
        auto [it, neu] = gemessen[fett].try_emplace(std::string_view(z.text), 0);
        if (neu)
            it->second = schnitte[fett]->exakt(z.text);
        breitest[static_cast<size_t>(c)] = std::max(breitest[static_cast<size_t>(c)], it->second);
    };
    auto block = [&](int b, int c) -> const Block& {
        return zusammenfassung_[static_cast<size_t>(b) * static_cast<size_t>(spalten) + static_cast<size_t>(c)];
    };
    // Half-open row range of a block, cut at the table's end: with 1500 rows, block 1 is 1024 to
    // 1500.
    auto zeilen_von = [&](int b) { return std::pair(b * kBlockZeilen, std::min(zeilen, (b + 1) * kBlockZeilen)); };
    // Only the blocks whose summary says they hold such cells are looked
    // through, so the fit of a long table costs little more than its
    // summaries. Per column: the cells without a bound measured, and the
    // cell with the largest bound.
    for (int c = 0; c < spalten; ++c) {
        if (t.IsColumnHidden(c))
            continue;
        int groesster_block = -1;
        for (int b = 0; b < bloecke; ++b) {
            if (block(b, c).exakt) {
                const auto [von, bis] = zeilen_von(b);
                for (int r = von; r < bis; ++r)
                    if (schranken_zeile(r)[c] == kExakt)
                        messen(c, r);
            }
            if (block(b, c).groesste >= 0 &&
                (groesster_block < 0 || block(b, c).groesste > block(groesster_block, c).groesste))
                groesster_block = b;
        }
        if (groesster_block < 0)
            continue;
        const auto [von, bis] = zeilen_von(groesster_block);
        // One cell with the largest bound is enough here: it lifts the column's width early, so
        // that few other cells stay candidates.
        for (int r = von; r < bis; ++r)
            if (schranken_zeile(r)[c] == block(groesster_block, c).groesste) {
                messen(c, r);
                break;
            }
    }
    // Only a cell whose bound exceeds its column's widest width so far can be
    // wider; the largest bounds first, until none can.
    struct Kandidat {
        int32_t schranke;
        int spalte, zeile;
    };
    std::vector<Kandidat> kandidaten;
    for (int c = 0; c < spalten; ++c) {
        if (t.IsColumnHidden(c))
            continue;
        for (int b = 0; b < bloecke; ++b) {
            // The comparison is on rounded pixels: a bound of 6400 is 100 pixels and cannot beat a
            // width of 100, so the whole block is passed over.
            if (block(b, c).groesste < 0 || gerundet(block(b, c).groesste) <= breitest[static_cast<size_t>(c)])
                continue;
            const auto [von, bis] = zeilen_von(b);
            for (int r = von; r < bis; ++r) {
                const int32_t s = schranken_zeile(r)[c];
                if (s >= 0 && gerundet(s) > breitest[static_cast<size_t>(c)])
                    kandidaten.push_back({s, c, r});
            }
        }
    }
    std::sort(kandidaten.begin(), kandidaten.end(),
              [](const Kandidat& a, const Kandidat& b) { return a.schranke > b.schranke; });
    // Checked again because the widths grow during this loop. With a width of 100 and bounds of
    // 102 and 101 pixels, a first text measured at 101 rules out the second. The loop runs on
    // after a skip, since candidates of other columns are mixed in.
    for (const Kandidat& k : kandidaten)
        if (gerundet(k.schranke) > breitest[static_cast<size_t>(k.spalte)])
            messen(k.spalte, k.zeile);
    return breitest;
}

}  // namespace erg
