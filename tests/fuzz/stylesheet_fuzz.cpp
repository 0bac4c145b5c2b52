// Fuzz harness of the user's style sheet file "CSS-Vorgabe.css"
// (shell/ausgabe/stylesheet):
// - any file reads: after a byte-order mark as UTF-8 (a byte that starts no
//   well-formed sequence as U+FFFD), else as its own lines when it is
//   well-formed UTF-8, else as the Windows-1252 reading of its bytes; the
//   text is valid UTF-8 (the HTML exports declare UTF-8), every
//   line ends in CR LF and no other CR or LF is left; CSSInitialisieren
//   takes that text;
// - what is written reads back the same: the text read, written as it is
//   or as the editor holds it (lines joined by LF), reads back as that
//   text; the input taken as an editor's text (UTF-8) reads back as its
//   lines, also when it starts with U+FEFF.
#include "fuzz/fuzz_hilfe.hpp"

#include "platform/cp1252.hpp"
#include "shell/ausgabe/stylesheet.hpp"

#include <string>
#include <vector>

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (decoded: no overlong
// form, no surrogate, nothing above U+10FFFF), 0 when there is none.
std::size_t zeichen(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n <= 1 || i + n > s.size())
        return n == 1 ? 1 : 0;
    std::uint32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f >> 6) != 2)
            return 0;
        cp = (cp << 6) | (f & 0x3F);
    }
    constexpr std::uint32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kleinster[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return n;
}

bool utf8_gueltig(std::string_view s)
{
    for (std::size_t i = 0, n = 0; i < s.size(); i += n)
        if ((n = zeichen(s, i)) == 0)
            return false;
    return true;
}

// Every byte that starts no well-formed sequence as U+FFFD.
std::string ersetzt(std::string_view s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = zeichen(s, i);
        r += n ? s.substr(i, n) : "\xEF\xBF\xBD";
        i += n ? n : 1;
    }
    return r;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The lines of a text (CR LF, LF or CR), each followed by CR LF; an empty
// last line after a final break is none.
std::string zeilen_crlf(std::string_view t)
{
    std::string r, zeile;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            r += zeile + "\r\n";
            zeile.clear();
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
        } else {
            zeile += t[i];
        }
    }
    if (!zeile.empty())
        r += zeile + "\r\n";
    return r;
}

std::string ohne_bom(std::string_view t) { return std::string(t.substr(0, 3) == kBom ? t.substr(3) : t); }

std::string lies(const std::string& pfad, const char* was)
{
    std::string text = "\x01";
    FUZZ_PRUEFE(CSSDateiLesen(pfad, text), std::string(was) + ": file not read");
    return text;
}

void schreiben(const std::string& pfad, const std::string& text)
{
    const platform::SaveResult r = CSSDateiSchreiben(pfad, text);
    FUZZ_PRUEFE(r.ok, "write failed: " + r.error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    fuzz::eigenes_zuhause();
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::string pfad = CSSBenutzerdatei();
    const std::string ordner = pfad.substr(0, pfad.rfind('/') + 1);
    FUZZ_PRUEFE(pfad.rfind(fuzz::ordner(), 0) == 0, "style sheet outside the working folder: " + pfad);

    // Reading the user's file.
    {
        std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string text = lies(pfad, "user's file");
    const bool mit_bom = std::string_view(bytes).substr(0, 3) == kBom;
    const std::string inhalt = mit_bom                ? ersetzt(ohne_bom(bytes))
                               : utf8_gueltig(bytes) ? bytes
                                                     : platform::cp1252_to_utf8(bytes);
    FUZZ_PRUEFE(text == zeilen_crlf(inhalt),
                "file " + fuzz::zeige(bytes) + " reads as " + fuzz::zeige(text) + ", " +
                    fuzz::erster_unterschied(zeilen_crlf(inhalt), text));
    FUZZ_PRUEFE(utf8_gueltig(text), "text read is no valid UTF-8: " + fuzz::zeige(text));
    FUZZ_PRUEFE(zeilen_crlf(text) == text, "lines of the text read do not end in CR LF: " + fuzz::zeige(text));
    CSSInitialisieren();
    FUZZ_PRUEFE(CSSVorgabe == text, "CSSInitialisieren took " + fuzz::zeige(CSSVorgabe));

    // Written as it is, and as the editor holds it: the same text again.
    const std::string editor = [&] {
        std::string e;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                e += text[i];
        return e;
    }();
    for (const std::string* t : {&text, &editor}) {
        schreiben(ordner + "neu.css", *t);
        const std::string wieder = lies(ordner + "neu.css", "written text");
        FUZZ_PRUEFE(wieder == text, "written " + fuzz::zeige(*t) + " reads back as " + fuzz::zeige(wieder));
    }

    // The input as an editor's text (it holds UTF-8 only).
    const std::string eigen = utf8_gueltig(bytes) ? bytes : platform::cp1252_to_utf8(bytes);
    schreiben(ordner + "neu.css", eigen);
    const std::string wieder = lies(ordner + "neu.css", "editor's text");
    FUZZ_PRUEFE(wieder == zeilen_crlf(eigen),
                "written " + fuzz::zeige(eigen) + " reads back as " + fuzz::zeige(wieder));
    return 0;
}
