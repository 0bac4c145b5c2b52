/*
 * Keeps an INI file as one text and reads and changes values directly in it, so comments and blank
 * lines survive a write. zeile_bei cuts out a line and inhalt classifies it; two hash tables, one
 * over the section headers and one over the keys of a single section, hold line offsets and are
 * built when a lookup needs them. WriteString changes the text through ersetzen, which shifts the
 * offsets, while removing lines or parsing a new text discards both tables. UpdateFile encodes the
 * text and saves it, unless reading had failed.
 */
#include "platform/ini_datei.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/cp1252.hpp"
#include "platform/zahltext.hpp"

namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

std::string_view trim(std::string_view s)
{
    std::size_t a = 0, e = s.size();
    while (a < e && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(a, e - a);
}

// Next code point of `s` at `i` folded to lower case (ASCII and Latin-1
// letters); an invalid byte is returned as it is.
char32_t next_folded(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<std::uint8_t>(s[i]);
    if (b < 0x80) {
        ++i;
        return (b >= 'A' && b <= 'Z') ? b + 32 : b;
    }
    if ((b & 0xE0) == 0xC0 && i + 1 < s.size() && (static_cast<std::uint8_t>(s[i + 1]) & 0xC0) == 0x80) {
        char32_t cp = ((b & 0x1Fu) << 6) | (static_cast<std::uint8_t>(s[i + 1]) & 0x3Fu);
        i += 2;
        // Latin-1 capitals without the multiplication sign 0xD7: Ä (C3 84) gives 0xC4 and folds to
        // 0xE4, ä. Longer sequences are returned byte by byte below, so their case counts.
        if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
            cp += 0x20;
        return cp;
    }
    ++i;
    return 0x110000u + b;  // outside Unicode: compares only with the same byte
}

// Reads an integer with one optional sign, decimal or, after "$" or "0x", hexadecimal: "-$10"
// gives -16. Anything left over behind the digits makes it fail, and `out` then stays as it was.
bool parse_int(std::string_view text, long long& out)
{
    std::string_view s = trim(text);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty() || s[0] == '+' || s[0] == '-')
        return false;
    unsigned long long v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        return false;
    // Checked before the sign is applied, so -9223372036854775808 is refused although a long long
    // could hold it.
    if (v > static_cast<unsigned long long>(LLONG_MAX))
        return false;
    out = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
    return true;
}

bool gleich_ascii_ci(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

std::string ohne_zeilenumbruch(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c == '\r' || c == '\n')
            c = ' ';
    return r;
}

thread_local std::uint64_t t_vergleiche = 0;

// Texts beyond this size are refused: index places hold offset + 1 in 32 bits.
constexpr std::size_t kMaxText = std::size_t{1} << 31;
// Files are read up to this size, so none larger is written.
constexpr std::size_t kMaxDateiBytes = std::size_t{64} << 20;

// FNV-1a over the folded code points: names that ini_namen_gleich calls equal
// hash alike.
std::uint64_t namens_hash(std::string_view s)
{
    std::uint64_t h = 1469598103934665603ull;
    std::size_t i = 0;
    while (i < s.size()) {
        h ^= next_folded(s, i);
        h *= 1099511628211ull;
    }
    return h;
}

// Leaves room for later inserts: 100 names give 158 places, and index_einfuegen refuses the 119th
// name. The 8 extra places keep the table from being empty when there are no names.
template <typename Index>
void index_anlegen(Index& ix, std::size_t anzahl)
{
    // At most two thirds full: 6 bytes per indexed line, short probes.
    ix.plaetze.assign(anzahl + anzahl / 2 + 8, 0);
    ix.belegt = 0;
    ix.gueltig = true;
}

// The swap gives the memory back, which clear() would keep; the invalid mark makes the next lookup
// build the table anew.
template <typename Index>
void index_leeren(Index& ix)
{
    std::vector<std::uint32_t>().swap(ix.plaetze);
    ix.belegt = 0;
    ix.gueltig = false;
}

// Start of the line indexed under `name`, or npos.
template <typename Index, typename NameBei>
std::size_t index_finden(const Index& ix, std::string_view name, NameBei name_bei)
{
    const std::size_t m = ix.plaetze.size();
    if (m == 0)
        return npos;
    // Linear probing: a place taken by another name sends the search on, a free one (0) ends it.
    // So one place must stay free, which the limit in index_einfuegen ensures, and single places
    // must not be cleared. The names are not stored; name_bei reads them from the current text.
    for (std::size_t p = namens_hash(name) % m;; p = (p + 1) % m) {
        const std::uint32_t v = ix.plaetze[p];
        if (v == 0)
            return npos;
        if (ini_namen_gleich(name_bei(v - 1u), name))
            return v - 1u;
    }
}

// Indexes the line at `anfang` under `name` unless the name is there already
// (the first line of a name counts). False when the index is full.
template <typename Index, typename NameBei>
bool index_einfuegen(Index& ix, std::string_view name, std::size_t anfang, NameBei name_bei)
{
    const std::size_t m = ix.plaetze.size();
    // At most three quarters full, so both probing loops end; with no places (m = 0) this returns
    // before the % m.
    if (4 * (ix.belegt + 1) > 3 * m)
        return false;
    for (std::size_t p = namens_hash(name) % m;; p = (p + 1) % m) {
        const std::uint32_t v = ix.plaetze[p];
        if (v == 0) {
            ix.plaetze[p] = static_cast<std::uint32_t>(anfang + 1);
            ++ix.belegt;
            return true;
        }
        if (ini_namen_gleich(name_bei(v - 1u), name))
            return true;
    }
}

// Lines from `ab` on moved by `um` bytes.
template <typename Index>
void index_verschieben(Index& ix, std::size_t ab, std::ptrdiff_t um)
{
    if (!ix.gueltig)
        return;
    // A place follows from the name's hash, not from the offset, so nothing has to be rehashed.
    for (std::uint32_t& v : ix.plaetze)
        if (v != 0 && v - 1u >= ab)
            v = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(v) + um);
    if (ix.kopf >= ab)
        ix.kopf = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(ix.kopf) + um);
}

bool hat_zeilenumbruch(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::uint64_t ini_namensvergleiche() { return t_vergleiche; }

// Both names must end together after equal folded characters: "HÖHE" equals "Höhe", but not
// "Höhen".
bool ini_namen_gleich(std::string_view a, std::string_view b)
{
    ++t_vergleiche;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (next_folded(a, i) != next_folded(b, j))
            return false;
    return i == a.size() && j == b.size();
}

TIniDatei::TIniDatei() = default;

TIniDatei::TIniDatei(std::string pfad) : pfad_(std::move(pfad))
{
    std::string text;
    {
        platform::ReadResult r = platform::read_file(pfad_, kMaxDateiBytes);
        if (!r.ok) {
            // A missing file leaves lesefehler_ untouched, so UpdateFile can create it later;
            // another failure fills it and blocks saving.
            if (!r.missing) {
                vorhanden_ = true;
                lesefehler_ = r.error;
                lesegrund_ = r.reason;
            }
            return;
        }
        vorhanden_ = true;
        text = platform::decode_text_file(r.bytes, &utf8_);
    }  // the file's bytes are freed before the text is indexed
    parse(std::move(text));
}

TIniDatei TIniDatei::AusText(std::string_view text) { return AusText(std::string(text)); }

TIniDatei TIniDatei::AusText(std::string&& text)
{
    TIniDatei d;
    d.parse(std::move(text));
    return d;
}

void TIniDatei::parse(std::string&& text)
{
    // The old offsets mean nothing in a new text. Lines are not split here; the lookups do that
    // when needed.
    index_verwerfen();
    if (text.size() > kMaxText) {
        text_.clear();
        lesefehler_ = "Die INI-Datei ist zu groß.";
        lesegrund_ = "Die Datei ist zu groß";
        return;
    }
    text_ = std::move(text);
}

// `anfang` must be the start of a line. `ende` leaves the line break out: "a=1\r\n" at 0 gives
// ende 3 and naechste 5. Without a line break both are text_.size(), and WriteString recognises
// such a last line by naechste == ende. A lone '\r' ends no line.
TIniDatei::Zeile TIniDatei::zeile_bei(std::size_t anfang) const
{
    Zeile z;
    z.anfang = anfang;
    const std::size_t nl = text_.find('\n', anfang);
    if (nl == std::string::npos) {
        z.ende = z.naechste = text_.size();
    } else {
        z.naechste = nl + 1;
        z.ende = (nl > anfang && text_[nl - 1] == '\r') ? nl - 1 : nl;
    }
    return z;
}

// Name and value are views into text_ and hold until it changes. The order of the tests decides:
// first the comment mark, then the pair of brackets, then "=". So "[a=b]" is a header, "[a]=b" an
// entry with the key "[a]", and "a=b=c" has the value "b=c".
TIniDatei::Inhalt TIniDatei::inhalt(const Zeile& z) const
{
    Inhalt in;
    const std::string_view t = trim(std::string_view(text_).substr(z.anfang, z.ende - z.anfang));
    if (t.empty() || t[0] == ';' || t[0] == '#')
        return in;
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        in.art = Art::Sektion;
        in.name = trim(t.substr(1, t.size() - 2));
        return in;
    }
    const auto gl = t.find('=');
    if (gl == std::string_view::npos)
        return in;
    const std::string_view key = trim(t.substr(0, gl));
    if (key.empty())
        return in;
    in.art = Art::Eintrag;
    in.name = key;
    in.wert = trim(t.substr(gl + 1));
    return in;
}

std::string_view TIniDatei::kopfname(std::size_t anfang) const { return inhalt(zeile_bei(anfang)).name; }

// The key of the entry line at `anfang`: up to its first "=", without reading
// the rest of the line (a value may be long).
std::string_view TIniDatei::schluesselname(std::size_t anfang) const
{
    // Needs a line that inhalt calls an entry; on another one the search could run on into later
    // lines.
    const std::size_t gl = text_.find('=', anfang);
    return trim(std::string_view(text_).substr(anfang, gl - anfang));
}

// Two passes: the first counts the matching lines to size the table, the second inserts them. The
// table gets over one and a half times as many places as lines, so an insert cannot find it full
// and its result is not checked.
void TIniDatei::index_aufbauen(Namensindex& ix, std::size_t von, std::size_t bis, Art art) const
{
    index_leeren(ix);
    std::size_t anzahl = 0;
    for (std::size_t a = von; a < bis;) {
        const Zeile z = zeile_bei(a);
        anzahl += inhalt(z).art == art;
        a = z.naechste;
    }
    index_anlegen(ix, anzahl);
    auto name_bei = [this, art](std::size_t o) { return art == Art::Sektion ? kopfname(o) : schluesselname(o); };
    for (std::size_t a = von; a < bis;) {
        const Zeile z = zeile_bei(a);
        const Inhalt in = inhalt(z);
        if (in.art == art)
            index_einfuegen(ix, in.name, a, name_bei);
        a = z.naechste;
    }
}

void TIniDatei::sektionen_aufbauen() const { index_aufbauen(sektionen_, 0, text_.size(), Art::Sektion); }

// One section's keys are indexed at a time, and `kopf` records which. Lookups that alternate
// between sections therefore rebuild the table at each switch.
void TIniDatei::schluessel_aufbauen(std::size_t kopf) const
{
    index_aufbauen(schluessel_, zeile_bei(kopf).naechste, section_end(kopf), Art::Eintrag);
    schluessel_.kopf = kopf;
}

void TIniDatei::index_verwerfen()
{
    index_leeren(sektionen_);
    index_leeren(schluessel_);
}

// The first line break decides the style of new lines; a text without one gets "\r\n".
std::string TIniDatei::neue_zeilenende() const
{
    const std::size_t nl = text_.find('\n');
    if (nl == std::string::npos)
        return "\r\n";
    return (nl > 0 && text_[nl - 1] == '\r') ? "\r\n" : "\n";
}

// Gives the offset of the first header of that name. This const method may fill the table, so
// threads sharing an object need a lock even for reading.
std::size_t TIniDatei::find_section(std::string_view section) const
{
    if (!sektionen_.gueltig)
        sektionen_aufbauen();
    return index_finden(sektionen_, section, [this](std::size_t o) { return kopfname(o); });
}

std::size_t TIniDatei::section_end(std::size_t kopf) const
{
    std::size_t a = zeile_bei(kopf).naechste;
    while (a < text_.size()) {
        const Zeile z = zeile_bei(a);
        if (inhalt(z).art == Art::Sektion)
            break;
        a = z.naechste;
    }
    return a;
}

std::size_t TIniDatei::find_key(std::size_t kopf, std::string_view key) const
{
    if (!schluessel_.gueltig || schluessel_.kopf != kopf)
        schluessel_aufbauen(kopf);
    return index_finden(schluessel_, key, [this](std::size_t o) { return schluesselname(o); });
}

// Searches the first section of that name; a key that stands only in a later one is not found.
// `in` is written on success alone.
bool TIniDatei::find_entry(std::string_view section, std::string_view key, Inhalt& in) const
{
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return false;
    const std::size_t i = find_key(kopf, key);
    if (i == npos)
        return false;
    in = inhalt(zeile_bei(i));
    return true;
}

// Offsets from the end of the replaced piece on move by the difference in length: a rewritten line
// keeps its own start, while an insertion (laenge 0) also moves a line starting at `pos`. On false
// neither the text nor the tables have changed.
bool TIniDatei::ersetzen(std::size_t pos, std::size_t laenge, std::string_view neu)
{
    if (text_.size() - laenge + neu.size() > kMaxText)
        return false;
    text_.replace(pos, laenge, neu);
    const auto um = static_cast<std::ptrdiff_t>(neu.size()) - static_cast<std::ptrdiff_t>(laenge);
    index_verschieben(sektionen_, pos + laenge, um);
    index_verschieben(schluessel_, pos + laenge, um);
    return true;
}

// An entry with an empty value gives "", not `vorgabe`; that is for a missing section or key.
std::string TIniDatei::ReadString(std::string_view section, std::string_view key, std::string_view vorgabe) const
{
    Inhalt in;
    return std::string(find_entry(section, key, in) ? in.wert : vorgabe);
}

bool TIniDatei::ReadValue(std::string_view section, std::string_view key, std::string& wert) const
{
    Inhalt in;
    if (!find_entry(section, key, in))
        return false;
    wert.assign(in.wert);
    return true;
}

// Three cases: an existing key has its line rewritten, a new key goes behind the last entry of its
// section, and a new section is added at the end of the text. Where possible the tables are
// adjusted rather than rebuilt at each write.
void TIniDatei::WriteString(std::string_view section, std::string_view key, std::string_view value_in)
{
    // A line break in the value would start a new line, which could be read as another key or
    // header.
    const std::string value = ohne_zeilenumbruch(value_in);
    const std::string nl = neue_zeilenende();
    // A name holding a line break makes more lines than it seems to: the
    // indexes are then built anew from the text.
    const bool umbruch = hat_zeilenumbruch(section) || hat_zeilenumbruch(key);
    const std::size_t kopf = find_section(section);
    if (kopf != npos) {
        const std::size_t i = find_key(kopf, key);
        if (i != npos) {
            const Zeile z = zeile_bei(i);
            const Inhalt in = inhalt(z);
            // An equal value leaves the line as it stands, spaces included. Otherwise the file's
            // spelling of the key is kept: writing 2 to "Breite = 1" gives "Breite=2".
            if (in.wert != value) {
                std::string neu(in.name);
                neu.append("=").append(value);
                ersetzen(z.anfang, z.ende - z.anfang, neu);
            }
            return;
        }
        // After the section's last key (or right after its header).
        std::size_t nach = kopf;
        const std::size_t ende = section_end(kopf);
        // Comments and blank lines behind the last entry stay below the new key.
        for (std::size_t a = zeile_bei(kopf).naechste; a < ende;) {
            const Zeile z = zeile_bei(a);
            if (inhalt(z).art == Art::Eintrag)
                nach = a;
            a = z.naechste;
        }
        const Zeile z = zeile_bei(nach);
        std::string neu = z.naechste == z.ende ? nl : std::string();  // the last line had no line break
        // Where the new entry will start. In "[A]\r\nx=1" the last line runs from 5 to 8 without a
        // line break, so "\r\n" goes first and the entry starts at 10.
        const std::size_t zeile = z.naechste + neu.size();
        neu.append(key).append("=").append(value).append(nl);
        if (!ersetzen(z.naechste, 0, neu))
            return;
        // Read back from the text, because a key such as ";x" makes a comment, which must not be
        // indexed. A full key table is emptied, and the next lookup builds a larger one.
        const Inhalt in = inhalt(zeile_bei(zeile));
        if (umbruch || in.art != Art::Eintrag)
            index_verwerfen();
        else if (schluessel_.gueltig && schluessel_.kopf == kopf &&
                 !index_einfuegen(schluessel_, in.name, zeile, [this](std::size_t o) { return schluesselname(o); }))
            index_leeren(schluessel_);
        return;
    }
    std::string neu;
    if (!text_.empty()) {
        // The last line ends at the final line break, or at the end of the text.
        const std::size_t vorletzter_umbruch = text_.size() >= 2 ? text_.rfind('\n', text_.size() - 2) : npos;
        // In a text of one line vorletzter_umbruch is npos, and npos + 1 wraps round to 0. The
        // result is a blank line before the new header: "x=1" gets two line breaks, "x=1\n" one,
        // and a text ending in a blank line none.
        const Zeile letzte = zeile_bei(vorletzter_umbruch + 1);
        if (letzte.naechste == letzte.ende)
            neu = nl;
        if (!trim(std::string_view(text_).substr(letzte.anfang, letzte.ende - letzte.anfang)).empty())
            neu += nl;
    }
    const std::size_t kopfzeile = text_.size() + neu.size();
    neu.append("[").append(section).append("]").append(nl);
    neu.append(key).append("=").append(value).append(nl);
    if (!ersetzen(text_.size(), 0, neu))
        return;
    const Inhalt in = inhalt(zeile_bei(kopfzeile));
    // Only the header is indexed here: a valid key table belongs to an earlier section, whose
    // lines have not moved, and the new section's keys are indexed at their first lookup.
    if (umbruch || in.art != Art::Sektion)
        index_verwerfen();
    else if (sektionen_.gueltig &&
             !index_einfuegen(sektionen_, in.name, kopfzeile, [this](std::size_t o) { return kopfname(o); }))
        index_leeren(sektionen_);
}

int TIniDatei::ReadInteger(std::string_view section, std::string_view key, int vorgabe) const
{
    Inhalt in;
    long long v = 0;
    // A number outside int counts like text that is no number: "$80000000" is 2147483648, over
    // INT_MAX, and gives `vorgabe`.
    if (!find_entry(section, key, in) || !parse_int(in.wert, v) || v < INT_MIN || v > INT_MAX)
        return vorgabe;
    return static_cast<int>(v);
}

void TIniDatei::WriteInteger(std::string_view section, std::string_view key, long long value)
{
    WriteString(section, key, std::to_string(value));
}

double TIniDatei::ReadFloat(std::string_view section, std::string_view key, double vorgabe, bool punkt_erlaubt) const
{
    Inhalt in;
    if (!find_entry(section, key, in))
        return vorgabe;
    const std::string_view t = in.wert;  // trimmed
    if (gleich_ascii_ci(t, "nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (gleich_ascii_ci(t, "inf") || gleich_ascii_ci(t, "+inf"))
        return std::numeric_limits<double>::infinity();
    if (gleich_ascii_ci(t, "-inf"))
        return -std::numeric_limits<double>::infinity();
    double v = 0;
    if (zahlen::TextZuZahl(t, v, false))
        return v;
    // Second try with the point as decimal sign: "1.5" is passed on as "1,5". A text that already
    // has a comma is left out, since its points cannot be the decimal sign as well.
    if (punkt_erlaubt && t.find(',') == std::string_view::npos) {
        std::string s(t);
        for (char& c : s)
            if (c == '.')
                c = ',';
        if (zahlen::TextZuZahl(s, v, false))
            return v;
    }
    return vorgabe;
}

void TIniDatei::WriteFloat(std::string_view section, std::string_view key, double value)
{
    WriteString(section, key, zahlen::FloatToStr(value));
}

bool TIniDatei::ReadBool(std::string_view section, std::string_view key, bool vorgabe) const
{
    // Any int but 0 counts as true; a word such as "true" is no number and gives `vorgabe`.
    return ReadInteger(section, key, vorgabe ? 1 : 0) != 0;
}

void TIniDatei::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

bool TIniDatei::SectionExists(std::string_view section) const
{
    return find_section(section) != npos;
}

bool TIniDatei::ValueExists(std::string_view section, std::string_view key) const
{
    Inhalt in;
    return find_entry(section, key, in);
}

std::vector<std::string> TIniDatei::ReadSection(std::string_view section) const
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : ReadSectionValues(section))
        keys.push_back(k);
    return keys;
}

std::vector<std::string> TIniDatei::ReadSections() const
{
    // A header is listed when it is the first of its name: the one the
    // section index holds.
    std::vector<std::string> namen;
    if (!sektionen_.gueltig)
        sektionen_aufbauen();
    for (std::size_t a = 0; a < text_.size();) {
        const Zeile z = zeile_bei(a);
        const Inhalt in = inhalt(z);
        if (in.art == Art::Sektion && find_section(in.name) == a)
            namen.emplace_back(in.name);
        a = z.naechste;
    }
    return namen;
}

std::vector<std::pair<std::string, std::string>> TIniDatei::ReadSectionValues(std::string_view section) const
{
    // One pass over the section; a key spelled twice keeps its first value,
    // as ReadString reads it: the entry the key index holds.
    std::vector<std::pair<std::string, std::string>> werte;
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return werte;
    const std::size_t ende = section_end(kopf);
    for (std::size_t a = zeile_bei(kopf).naechste; a < ende;) {
        const Zeile z = zeile_bei(a);
        const Inhalt in = inhalt(z);
        // Of "a=1" and "A=2" only the first is returned. find_key builds the table once for this
        // section, so a line then costs one lookup.
        if (in.art == Art::Eintrag && find_key(kopf, in.name) == a)
            werte.emplace_back(in.name, in.wert);
        a = z.naechste;
    }
    return werte;
}

// `weg` is called once per line in file order, which EraseSection relies on. `von` and `bis` must
// be line starts or the end of the text.
template <typename Weg>
void TIniDatei::zeilen_entfernen(std::size_t von, std::size_t bis, Weg weg)
{
    // The lines kept move up in place: one pass, however many lines go.
    std::size_t schreiben = von;
    for (std::size_t a = von; a < bis;) {
        const Zeile z = zeile_bei(a);
        if (!weg(inhalt(z))) {
            // The write position is never ahead of the read position, so lines still to be read
            // are intact; the two ranges may overlap, hence memmove.
            if (schreiben != a)
                std::memmove(text_.data() + schreiben, text_.data() + a, z.naechste - a);
            schreiben += z.naechste - a;
        }
        a = z.naechste;
    }
    if (schreiben != bis) {
        // Besides the shifted offsets, a later line of a removed name may now be the first, so
        // both tables go. When no line is removed they stay valid.
        text_.erase(schreiben, bis - schreiben);
        index_verwerfen();
    }
}

void TIniDatei::EraseSection(std::string_view section)
{
    // Every line of the sections of that name goes, their headers included.
    bool weg = false;
    zeilen_entfernen(0, text_.size(), [&](const Inhalt& in) {
        // The answer at a header holds for the lines up to the next one; lines before the first
        // header stay.
        if (in.art == Art::Sektion)
            weg = ini_namen_gleich(in.name, section);
        return weg;
    });
}

void TIniDatei::DeleteKey(std::string_view section, std::string_view key)
{
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return;
    // Repeats of the key in this section go too, or the next one would supply the value in later
    // reads. Further sections of the same name are left alone.
    zeilen_entfernen(zeile_bei(kopf).naechste, section_end(kopf), [&](const Inhalt& in) {
        return in.art == Art::Eintrag && ini_namen_gleich(in.name, key);
    });
}

std::string TIniDatei::Text() const { return text_; }

std::string TIniDatei::Bytes() const
{
    // A text that Windows-1252 cannot hold is written as UTF-8 with the mark, even if the file
    // came without one, so that no character turns into '?'.
    return platform::encode_text_file(text_, utf8_ || !platform::cp1252_darstellbar(text_));
}

platform::SaveResult TIniDatei::UpdateFile() const
{
    if (pfad_.empty())
        return {false, "Die INI-Datei hat keinen Dateinamen.", "Die INI-Datei hat keinen Dateinamen"};
    // A file that could not be read is not replaced; the save failed for the
    // reason the read did.
    if (!lesefehler_.empty()) {
        const std::string grund = lesegrund_.empty() ? std::string("Sie konnte nicht gelesen werden") : lesegrund_;
        return {false, "Die Datei \"" + pfad_ + "\" konnte nicht gespeichert werden: " + grund + ".", grund};
    }
    const std::string bytes = Bytes();
    // Measured after encoding, as the length can differ from that of text_: an "ä" takes two bytes
    // there and one in Windows-1252.
    if (bytes.size() > kMaxDateiBytes)
        return {false, "Die Datei " + pfad_ + " wurde nicht gespeichert: Sie wäre zu groß, um wieder gelesen zu werden.",
                "Sie wäre zu groß, um wieder gelesen zu werden"};
    return platform::save_atomic(pfad_, bytes);
}
