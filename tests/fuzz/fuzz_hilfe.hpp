#pragma once
// Shared by the fuzz harnesses: a private working folder for the files a
// reader or writer needs, and the check that stops a harness when a promise
// of the code under test is broken (libFuzzer then keeps the input).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

namespace detail {
inline std::string& ordner_pfad()
{
    static std::string pfad;
    return pfad;
}
inline void ordner_entfernen()
{
    std::error_code ec;
    if (!ordner_pfad().empty())
        std::filesystem::remove_all(ordner_pfad(), ec);
}
}  // namespace detail

// Reports the broken promise and aborts (the working folder goes first:
// abort runs no exit handlers).
[[noreturn]] inline void verletzt(const char* datei, int zeile, const char* bedingung, const std::string& text)
{
    std::fprintf(stderr, "\n%s:%d: Zusage verletzt: %s\n  %s\n", datei, zeile, bedingung, text.c_str());
    detail::ordner_entfernen();
    std::abort();
}

// Stops the harness when `bedingung` is false; `text` says what was expected.
#define FUZZ_PRUEFE(bedingung, text)                                     \
    do {                                                                 \
        if (!(bedingung))                                                \
            ::fuzz::verletzt(__FILE__, __LINE__, #bedingung, (text));    \
    } while (0)

// A fresh folder of this process, ending in "/": in memory (/dev/shm) where
// there is one, since the writers flush every file to disk. Removed at exit.
inline const std::string& ordner()
{
    std::string& pfad = detail::ordner_pfad();
    if (pfad.empty()) {
        const char* basis = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
        std::string vorlage = (basis ? std::filesystem::path(basis) : std::filesystem::temp_directory_path()) /
                              "zorbel-fuzz-XXXXXX";
        if (!::mkdtemp(vorlage.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        pfad = vorlage + "/";
        std::atexit(detail::ordner_entfernen);
    }
    return pfad;
}

// Points HOME and the XDG folders into the working folder, so a harness that
// reads or writes the settings folder never touches the user's own (also
// when it is started by hand). Call it before the first file access.
inline void eigenes_zuhause()
{
    static const bool gesetzt = [] {
        const std::string& o = ordner();
        ::setenv("HOME", o.c_str(), 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            ::setenv(name, (o + name).c_str(), 1);
        ::setenv("TMPDIR", o.c_str(), 1);
        return true;
    }();
    (void)gesetzt;
}

// Writes `bytes` to `name` in the working folder; returns the full path.
inline std::string datei(const std::string& name, std::string_view bytes)
{
    const std::string pfad = ordner() + name;
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::perror(pfad.c_str());
        std::abort();
    }
    return pfad;
}

// The bytes of a file of the working folder (empty when missing).
inline std::string lies(const std::string& name)
{
    std::ifstream in(ordner() + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Text for a message: printable ASCII as it is, everything else as \xNN,
// cut after `max` bytes.
inline std::string zeige(std::string_view s, std::size_t max = 200)
{
    std::string r;
    for (std::size_t i = 0; i < s.size() && i < max; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            r.push_back(static_cast<char>(c));
        } else {
            char b[5];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            r += b;
        }
    }
    if (s.size() > max)
        r += "...";
    return "\"" + r + "\"";
}

// Where two texts first differ: from the start of that line of `soll`, 80
// bytes of each.
inline std::string erster_unterschied(const std::string& soll, const std::string& ist)
{
    std::size_t i = 0;
    while (i < soll.size() && i < ist.size() && soll[i] == ist[i])
        ++i;
    const std::size_t nl = i == 0 ? std::string::npos : soll.rfind('\n', i - 1);
    const std::size_t a = nl == std::string::npos ? 0 : nl + 1;
    return "expected " + zeige(std::string_view(soll).substr(a, 80)) + ", got " +
           zeige(std::string_view(ist).substr(std::min(a, ist.size()), 80));
}

// ASCII letters in upper case.
inline std::string gross(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// Eight bytes of the input as one little-endian 64-bit word (the bits of a
// double that no text names).
inline std::uint64_t acht_bytes(const std::uint8_t* p)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return bits;
}

// Lines whose text before the first "=" is NAME in any letter case (after a
// UTF-8 byte-order mark): the entries of a stage list or an older vehicle text.
inline int namenszeilen(std::string_view b)
{
    if (b.substr(0, 3) == "\xEF\xBB\xBF")
        b.remove_prefix(3);
    int n = 0;
    while (!b.empty()) {
        const std::size_t nl = b.find('\n');
        const std::string_view zeile = b.substr(0, nl);
        if (zeile.find('=') == 4)
            n += gross(zeile.substr(0, 4)) == "NAME";
        b.remove_prefix(nl == std::string_view::npos ? b.size() : nl + 1);
    }
    return n;
}

// A value written into an INI file as it reads back: line breaks as
// blanks, blanks around removed.
inline std::string ini_getrimmt(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Whether a number written into an INI file (15 significant digits) reads
// back as `y`: NaN as NaN, infinities exactly, others to 1e-14.
inline bool ini_zahl_gleich(double x, double y)
{
    if (std::isnan(x))
        return std::isnan(y);
    if (std::isinf(x))
        return y == x;
    return std::fabs(y - x) <= 1e-14 * std::fabs(x) + 1e-323;
}

inline std::string zeige(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

}  // namespace fuzz
