/*
 * Converts text between Windows-1252 and UTF-8 one character at a time. Decoding looks the bytes
 * 0x80..0x9F up in kHigh and writes the code point as UTF-8; encoding reads a code point and
 * searches the same table backwards. The text-file functions sit on top and let the byte-order
 * mark choose between the two encodings. No changing state is shared, so the calls need no
 * particular order.
 */
#include "platform/cp1252.hpp"

#include <cstdint>

namespace platform {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined five keep their number.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";

void append_utf8(std::string& out, char32_t cp)
{
    // The euro sign U+20AC takes the three-byte branch: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C
    // give E2 82 AC.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char cp1252_byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    // U+0080 ends here too, as it has no place in kHigh. A real '?' gives the same byte, so a
    // caller must look at cp to tell the two apart.
    return '?';
}

// Decodes one UTF-8 sequence at `i`; returns false (and advances by one byte)
// for an invalid one.
bool next_code_point(std::string_view s, size_t& i, char32_t& cp)
{
    // `i` must be below s.size(). After a failure cp may hold part of a value and is not to be
    // used.
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    int len = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return false;
    }
    if (i + static_cast<size_t>(len) > s.size()) {
        // Stepping on by one byte, not by len, lets the following bytes be read afresh: a text
        // ending in E2 82 gives two '?' in utf8_to_cp1252.
        ++i;
        return false;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<std::uint8_t>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point per length, which refuses overlong forms: C0 80 decodes to 0, below
    // kMin[2] = 0x80.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<size_t>(len);
    return true;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes)
{
    // The exact length first: a file of such bytes grows up to threefold,
    // and a growing buffer would hold old and new copies at once.
    std::size_t laenge = 0;
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        // Table entries from 0x800 on need three bytes (0x80 becomes U+20AC), the others two (0x83
        // becomes U+0192).
        laenge += b < 0x80 ? 1 : (b < 0xA0 && kHigh[b - 0x80] >= 0x800) ? 3 : 2;
    }
    std::string out;
    out.reserve(laenge);
    if (laenge == bytes.size())  // plain ASCII, as most files are
        return out.assign(bytes);
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80)
            out.push_back(c);
        else if (b < 0xA0)
            append_utf8(out, kHigh[b - 0x80]);
        else
            append_utf8(out, b);
    }
    return out;
}

std::string utf8_to_cp1252(std::string_view text)
{
    std::string out;
    // Enough: a valid sequence and an invalid byte each give one output byte, so the result is
    // never longer than the text.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A run of ASCII bytes in one piece.
        size_t j = i;
        while (j < text.size() && static_cast<std::uint8_t>(text[j]) < 0x80)
            ++j;
        out.append(text.substr(i, j - i));
        i = j;
        if (i == text.size())
            break;
        char32_t cp = 0;
        if (next_code_point(text, i, cp))
            out.push_back(cp1252_byte(cp));
        else
            out.push_back('?');
    }
    return out;
}

bool cp1252_darstellbar(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (!next_code_point(text, i, cp))
            return false;
        // Below 0x80 a '?' is the character itself, not a failure.
        if (cp >= 0x80 && cp1252_byte(cp) == '?')
            return false;
    }
    return true;
}

std::string decode_text_file(std::string_view bytes, bool* had_bom)
{
    const bool bom = bytes.substr(0, 3) == kBom;
    if (had_bom)
        *had_bom = bom;
    if (bom)
        return std::string(bytes.substr(3));
    return cp1252_to_utf8(bytes);
}

std::string encode_text_file(std::string_view text, bool utf8_bom)
{
    if (utf8_bom)
        return std::string(kBom) + std::string(text);
    return utf8_to_cp1252(text);
}

}  // namespace platform
