#include "platform/ini_datei.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/zahlenformat.hpp"
#include "platform/cp1252.hpp"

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
        if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
            cp += 0x20;
        return cp;
    }
    ++i;
    return 0x110000u + b;  // outside Unicode: compares only with the same byte
}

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

}  // namespace

namespace {
std::u32string name_schluessel(std::string_view s)
{
    std::u32string r;
    std::size_t i = 0;
    while (i < s.size())
        r.push_back(next_folded(s, i));
    return r;
}
}  // namespace

bool ini_namen_gleich(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (next_folded(a, i) != next_folded(b, j))
            return false;
    return i == a.size() && j == b.size();
}

TIniDatei::TIniDatei() = default;

TIniDatei::TIniDatei(std::string pfad) : pfad_(std::move(pfad))
{
    platform::ReadResult r = platform::read_file(pfad_);
    if (!r.ok) {
        if (!r.missing) {
            vorhanden_ = true;
            lesefehler_ = r.error;
        }
        return;
    }
    vorhanden_ = true;
    parse(platform::decode_text_file(r.bytes, &utf8_));
}

TIniDatei TIniDatei::AusText(std::string_view text)
{
    TIniDatei d;
    d.parse(text);
    return d;
}

TIniDatei::Zeile TIniDatei::parse_line(std::string text, std::string ende)
{
    Zeile z;
    z.text = std::move(text);
    z.ende = std::move(ende);
    const std::string_view t = trim(z.text);
    if (t.empty() || t[0] == ';' || t[0] == '#')
        return z;
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        z.art = Art::Sektion;
        z.name = std::string(trim(t.substr(1, t.size() - 2)));
        return z;
    }
    const auto gl = t.find('=');
    if (gl == std::string_view::npos)
        return z;
    const std::string_view key = trim(t.substr(0, gl));
    if (key.empty())
        return z;
    z.art = Art::Eintrag;
    z.name = std::string(key);
    z.wert = std::string(trim(t.substr(gl + 1)));
    return z;
}

void TIniDatei::parse(std::string_view text)
{
    zeilen_.clear();
    index_verwerfen();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto nl = text.find('\n', pos);
        if (nl == std::string_view::npos) {
            zeilen_.push_back(parse_line(std::string(text.substr(pos)), ""));
            break;
        }
        const bool crlf = nl > pos && text[nl - 1] == '\r';
        const std::size_t e = crlf ? nl - 1 : nl;
        zeilen_.push_back(parse_line(std::string(text.substr(pos, e - pos)), crlf ? "\r\n" : "\n"));
        pos = nl + 1;
    }
}

std::string TIniDatei::neue_zeilenende() const
{
    for (const Zeile& z : zeilen_)
        if (!z.ende.empty())
            return z.ende;
    return "\r\n";
}

std::size_t TIniDatei::find_section(std::string_view section) const
{
    if (!index_gueltig_) {
        sektions_index_.clear();
        for (std::size_t i = 0; i < zeilen_.size(); ++i)
            if (zeilen_[i].art == Art::Sektion)
                sektions_index_.emplace(name_schluessel(zeilen_[i].name), i);
        index_gueltig_ = true;
    }
    const auto it = sektions_index_.find(name_schluessel(section));
    return it == sektions_index_.end() ? npos : it->second;
}

std::size_t TIniDatei::section_end(std::size_t kopf) const
{
    std::size_t i = kopf + 1;
    while (i < zeilen_.size() && zeilen_[i].art != Art::Sektion)
        ++i;
    return i;
}

std::size_t TIniDatei::find_key(std::size_t kopf, std::string_view key) const
{
    const std::size_t ende = section_end(kopf);
    for (std::size_t i = kopf + 1; i < ende; ++i)
        if (zeilen_[i].art == Art::Eintrag && ini_namen_gleich(zeilen_[i].name, key))
            return i;
    return npos;
}

const TIniDatei::Zeile* TIniDatei::find_entry(std::string_view section, std::string_view key) const
{
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return nullptr;
    const std::size_t i = find_key(kopf, key);
    return i == npos ? nullptr : &zeilen_[i];
}

std::string TIniDatei::ReadString(std::string_view section, std::string_view key, std::string_view vorgabe) const
{
    const Zeile* z = find_entry(section, key);
    return z ? z->wert : std::string(vorgabe);
}

void TIniDatei::WriteString(std::string_view section, std::string_view key, std::string_view value_in)
{
    const std::string value = ohne_zeilenumbruch(value_in);
    const std::string nl = neue_zeilenende();
    std::size_t kopf = find_section(section);
    if (kopf != npos) {
        const std::size_t i = find_key(kopf, key);
        if (i != npos) {
            Zeile& z = zeilen_[i];
            if (z.wert != value) {
                z.text = z.name + "=" + value;
                z.wert = value;
            }
            return;
        }
        // After the section's last key (or right after its header).
        std::size_t nach = kopf;
        const std::size_t ende = section_end(kopf);
        for (std::size_t j = kopf + 1; j < ende; ++j)
            if (zeilen_[j].art == Art::Eintrag)
                nach = j;
        if (zeilen_[nach].ende.empty())
            zeilen_[nach].ende = nl;
        zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(nach + 1),
                       parse_line(std::string(key) + "=" + value, nl));
        index_verwerfen();
        return;
    }
    if (!zeilen_.empty()) {
        if (zeilen_.back().ende.empty())
            zeilen_.back().ende = nl;
        if (!trim(zeilen_.back().text).empty())
            zeilen_.push_back(parse_line("", nl));
    }
    std::string kopfzeile(1, '[');
    kopfzeile.append(section).push_back(']');
    zeilen_.push_back(parse_line(std::move(kopfzeile), nl));
    zeilen_.push_back(parse_line(std::string(key) + "=" + value, nl));
    index_verwerfen();
}

int TIniDatei::ReadInteger(std::string_view section, std::string_view key, int vorgabe) const
{
    const Zeile* z = find_entry(section, key);
    long long v = 0;
    if (!z || !parse_int(z->wert, v) || v < INT_MIN || v > INT_MAX)
        return vorgabe;
    return static_cast<int>(v);
}

void TIniDatei::WriteInteger(std::string_view section, std::string_view key, long long value)
{
    WriteString(section, key, std::to_string(value));
}

double TIniDatei::ReadFloat(std::string_view section, std::string_view key, double vorgabe, bool punkt_erlaubt) const
{
    const Zeile* z = find_entry(section, key);
    if (!z)
        return vorgabe;
    const std::string_view t = trim(z->wert);
    if (gleich_ascii_ci(t, "nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (gleich_ascii_ci(t, "inf") || gleich_ascii_ci(t, "+inf"))
        return std::numeric_limits<double>::infinity();
    if (gleich_ascii_ci(t, "-inf"))
        return -std::numeric_limits<double>::infinity();
    double v = 0;
    if (zahlen::TextZuZahl(t, v, false))
        return v;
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
    return find_entry(section, key) != nullptr;
}

std::vector<std::string> TIniDatei::ReadSection(std::string_view section) const
{
    std::vector<std::string> keys;
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return keys;
    const std::size_t ende = section_end(kopf);
    for (std::size_t i = kopf + 1; i < ende; ++i) {
        if (zeilen_[i].art != Art::Eintrag)
            continue;
        bool schon = false;
        for (const auto& k : keys)
            schon = schon || ini_namen_gleich(k, zeilen_[i].name);
        if (!schon)
            keys.push_back(zeilen_[i].name);
    }
    return keys;
}

std::vector<std::string> TIniDatei::ReadSections() const
{
    std::vector<std::string> namen;
    for (const Zeile& z : zeilen_) {
        if (z.art != Art::Sektion)
            continue;
        bool schon = false;
        for (const auto& n : namen)
            schon = schon || ini_namen_gleich(n, z.name);
        if (!schon)
            namen.push_back(z.name);
    }
    return namen;
}

std::vector<std::pair<std::string, std::string>> TIniDatei::ReadSectionValues(std::string_view section) const
{
    // One pass over the section; a key spelled twice keeps its first value,
    // as ReadString reads it.
    std::vector<std::pair<std::string, std::string>> werte;
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return werte;
    std::unordered_map<std::u32string, bool> gesehen;
    const std::size_t ende = section_end(kopf);
    for (std::size_t i = kopf + 1; i < ende; ++i) {
        const Zeile& z = zeilen_[i];
        if (z.art == Art::Eintrag && gesehen.emplace(name_schluessel(z.name), true).second)
            werte.emplace_back(z.name, z.wert);
    }
    return werte;
}

void TIniDatei::EraseSection(std::string_view section)
{
    for (std::size_t kopf = find_section(section); kopf != npos; kopf = find_section(section)) {
        const std::size_t ende = section_end(kopf);
        zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(kopf),
                      zeilen_.begin() + static_cast<std::ptrdiff_t>(ende));
        index_verwerfen();
    }
}

void TIniDatei::DeleteKey(std::string_view section, std::string_view key)
{
    const std::size_t kopf = find_section(section);
    if (kopf == npos)
        return;
    for (std::size_t i = find_key(kopf, key); i != npos; i = find_key(kopf, key)) {
        zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(i));
        index_verwerfen();
    }
}

std::string TIniDatei::Text() const
{
    std::string s;
    for (const Zeile& z : zeilen_) {
        s += z.text;
        s += z.ende;
    }
    return s;
}

std::string TIniDatei::Bytes() const
{
    const std::string text = Text();
    return platform::encode_text_file(text, utf8_ || !platform::cp1252_darstellbar(text));
}

platform::SaveResult TIniDatei::UpdateFile() const
{
    if (pfad_.empty())
        return {false, "Die INI-Datei hat keinen Dateinamen."};
    if (!lesefehler_.empty())
        return {false, lesefehler_};
    return platform::save_atomic(pfad_, Bytes());
}
