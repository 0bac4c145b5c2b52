/*
 * Builds, loads, saves and reformats the style sheet text and wraps it into HTML documents.
 * CSSVorgabe starts as the built-in rules; CSSInitialisieren replaces them with what CSSDateiLesen
 * returns when that succeeds. Reader and writer share the size limit and the handling of the
 * byte-order mark, so a change to one needs a look at the other. The reader converts to UTF-8
 * because CSSDokumentKopf declares that charset. A document is appended to one string in order:
 * head, content, CSSDokumentFuss.
 */
#include "shell/ausgabe/stylesheet.hpp"

#include <cstddef>

#include "core/textzeilen.hpp"
#include "platform/cp1252.hpp"
#include "platform/ordner.hpp"

// A copy, so replacing CSSVorgabe leaves the built-in text intact. The call is possible during
// static initialisation because CSSEingebaut builds its text on first use.
std::string CSSVorgabe = CSSEingebaut();

namespace {

// Holds bare pointers to string literals, which live as long as the program; nothing is owned
// here.
struct Regel {
    const char* selektor;
    std::vector<const char*> deklarationen;
};

std::string baue_eingebaut()
{
    // The order counts: the link states have equal specificity in CSS, so the later rule wins.
    // With a:hover last, its colour beats a:link and a:visited while the pointer is on the link.
    const std::vector<Regel> regeln = {
        {"body", {"color: #444", "font-size: 80%", "font-family: \"Trebuchet MS\", Verdana, Helvetica, Arial, sans-serif"}},
        {"table", {"color: #111111", "line-height: 1.4em", "text-align: left", "margin-bottom: 1em", "border-style: solid",
                   "border-collapse: collapse", "border-width: 2px", "font-size: 12px", "background-color: #CCCCCC"}},
        {"th", {"background-color: #4CAF50", "color: white", "border-style: solid", "border-collapse: collapse",
                "border-width: 1px", "border-color: black", "font-size: 14px", "padding: 5px"}},
        {"td", {"border-style: solid", "border-collapse: collapse", "border-width: 1px", "border-color: black",
                "font-size: 12px", "padding: 5px", "font-family: \"Segoe UI\""}},
        {"p", {"color: #111111", "line-height: 1.4em", "text-align: justify", "font-size: 14px"}},
        {"li", {"color: #111111", "line-height: 1.4em", "text-align: justify", "margin-bottom: 0.7em"}},
        {"ul", {"color: #111111", "line-height: 1.4em", "text-align: justify", "margin-bottom: 0.7em"}},
        {"h1", {"color: navy", "text-align: center", "font-size: 22px"}},
        {"h2", {"color: #080808", "font-size: 20px"}},
        {"h3", {"color: #101010"}},
        {"code", {"font-family: Lucida Console,Courier"}},
        {"img", {"margin-right: 30px", "margin-left: 30px"}},
        {"a", {"text-decoration: none", "font-family: Arial"}},
        {"a:link", {"color: #2114CE", "font-weight: bold", "font-family: Arial"}},
        {"a:visited", {"color: #5A5783", "font-weight: bold", "font-family: Arial"}},
        {"a:active", {"color: #000080", "font-weight: bold", "font-family: Arial"}},
        {"a:hover", {"color: #D21014", "text-decoration: underline", "font-family: Arial"}},
    };
    std::string s;
    // The h3 entry, for example, becomes "h3 {", CR, tab, "color: #101010;", CR, "}", CR.
    for (const auto& r : regeln) {
        s += r.selektor;
        s += " {\r";
        for (const char* d : r.deklarationen) {
            s += '\t';
            s += d;
            s += ";\r";
        }
        s += "}\r";
    }
    // Gives rows 2, 4 and so on a lighter ground than the table's #CCCCCC.
    s += "tr:nth-child(even) {background-color: #f2f2f2}";
    return s;
}

// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none
// (overlong forms, surrogates and values above U+10FFFF are not well-formed).
std::size_t utf8_folge(const std::string& s, std::size_t i)
{
    // Past the end byte() yields 0, which lies below the lower bound of each continuation range,
    // so a sequence cut off at the end fails without a length check of its own.
    const auto byte = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    const auto folge = [&](std::size_t k, unsigned lo, unsigned hi) { return byte(k) >= lo && byte(k) <= hi; };
    const unsigned c = byte(0);
    if (c < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms; like stray continuation
    // bytes and F5 to FF they reach the final return 0.
    if (c >= 0xC2 && c <= 0xDF)
        return folge(1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // E0 needs a second byte from A0 (no overlong form), ED one up to 9F
        // (no surrogate).
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return folge(1, lo, hi) && folge(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 needs a second byte from 90 (no overlong form), F4 one up to 8F
        // (nothing above U+10FFFF).
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return folge(1, lo, hi) && folge(2, 0x80, 0xBF) && folge(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

bool gueltiges_utf8(const std::string& s)
{
    // The condition sets n before the step adds it, and a 0 leaves the function first, so i moves
    // on in each round. An empty text counts as well-formed.
    for (std::size_t i = 0, n = 0; i < s.size(); i += n)
        if ((n = utf8_folge(s, i)) == 0)
            return false;
    return true;
}

// UTF-8 text with every byte that starts no well-formed sequence replaced by
// U+FFFD.
std::string utf8_ersetzt(const std::string& s)
{
    std::string r;
    // Only a starting size: a replaced byte grows from one byte to three.
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8_folge(s, i);
        if (n == 0) {
            r += "\xEF\xBF\xBD";
            // Skips one byte only, so that the next one can start a sequence again: E2 82 41 gives
            // two replacement characters and then "A".
            ++i;
        } else {
            r.append(s, i, n);
            i += n;
        }
    }
    return r;
}

std::string trim(const std::string& s)
{
    const char* ws = " \t\r\n\f\v";
    const auto a = s.find_first_not_of(ws);
    // A text of blanks alone ends here; substr with npos as its start would throw.
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

void klammern_absetzen(std::string& s, char klammer)
{
    const std::string ersatz = std::string("\n") + klammer + "\n";
    // The search starts at index 1, which leaves a brace in the very first place where it is.
    std::size_t pos = s.find(klammer, 1);
    while (pos != std::string::npos) {
        s.replace(pos, 1, ersatz);
        // Continues behind the inserted text; searching from pos would find the same brace again
        // without end. "a{b" becomes three lines: "a", "{", "b".
        pos = s.find(klammer, pos + ersatz.size());
    }
}

}  // namespace

const std::string& CSSEingebaut()
{
    static const std::string text = baue_eingebaut();
    return text;
}

std::string CSSBenutzerdatei()
{
    // Joined without a separator, so the folder text has to end in one.
    return EinstellungsOrdner() + "CSS-Vorgabe.css";
}

bool CSSDateiLesen(const std::string& pfad, std::string& text)
{
    const platform::ReadResult r = platform::read_file(pfad, kCSSGroessteDatei);
    // Returns before text is touched; the caller's string keeps its content on failure.
    if (!r.ok)
        return false;
    // The text goes into documents declared as UTF-8.
    std::string inhalt = r.bytes;
    // The mark settles the encoding: bad bytes are replaced one by one. Without a mark, a single
    // malformed sequence makes the whole file count as Windows-1252, for example a lone E4 before
    // an ASCII letter. Pure ASCII passes unchanged.
    if (inhalt.rfind("\xEF\xBB\xBF", 0) == 0)
        inhalt = utf8_ersetzt(inhalt.substr(3));
    else if (!gueltiges_utf8(inhalt))
        inhalt = platform::cp1252_to_utf8(inhalt);
    text.clear();
    for (const auto& z : TextZeilen(inhalt)) {
        text += z;
        text += "\r\n";
    }
    return true;
}

platform::SaveResult CSSDateiSchreiben(const std::string& pfad, const std::string& text)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string bytes = text.rfind(bom, 0) == 0 ? bom + text : text;
    // Measured with the added mark included, since the reader's limit applies to the file. Exactly
    // 16777216 bytes still pass.
    if (bytes.size() > kCSSGroessteDatei)
        return {false, "Das Stylesheet ist zu groß (höchstens 16 MiB).", "Das Stylesheet ist zu groß (höchstens 16 MiB)"};
    return platform::save_atomic(pfad, bytes);
}

void CSSInitialisieren()
{
    // Set first, so that a repeated call without a readable file returns to the built-in text.
    CSSVorgabe = CSSEingebaut();
    std::string text;
    if (CSSDateiLesen(CSSBenutzerdatei(), text))
        CSSVorgabe = text;
}

std::vector<std::string> CSSEinruecken(const std::string& text)
{
    // Works on a copy because the braces are set apart by inserting line breaks. "p{color:red}"
    // comes out as "p", "{", "  color:red", "}".
    std::string s = text;
    klammern_absetzen(s, '{');
    klammern_absetzen(s, '}');
    std::vector<std::string> aus;
    int tiefe = 0;
    for (const auto& roh : TextZeilen(s)) {
        const std::string z = trim(roh);
        if (z.empty())
            continue;
        if (z == "{") {
            aus.push_back(z);
            ++tiefe;
        } else if (z == "}") {
            aus.push_back(z);
            // A surplus "}" must not take the depth below 0: the cast to size_t below would turn a
            // negative depth into a huge count of blanks.
            if (tiefe > 0)
                --tiefe;
        } else {
            aus.push_back(std::string(static_cast<std::size_t>(2 * tiefe), ' ') + z);
        }
    }
    return aus;
}

// Appends to s without clearing it. The css text goes in as it stands and must be UTF-8, as the
// meta line declares.
void CSSDokumentKopf(std::string& s, const std::string& css)
{
    const char* nl = "\r\n";
    for (const char* z : {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", "<html>", "<head>",
                          "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" >",
                          "<title>Trägerrzorbeln</title>", "</head>", "<style type=\"text/css\">"}) {
        s += z;
        s += nl;
    }
    s += css;
    s += nl;
    s += "</style>";
    s += nl;
    s += "<body>";
    s += nl;
}

// Closes the body and html elements that CSSDokumentKopf opened, so it has to come after the
// content.
void CSSDokumentFuss(std::string& s)
{
    s += "</body>\r\n</html>\r\n";
}

std::string CSSVorschauText(const std::string& css, const std::string& zorbel_html)
{
    std::string s;
    CSSDokumentKopf(s, css);
    // Inserted as finished markup; an empty text leaves just a blank line in the body.
    s += zorbel_html;
    s += "\r\n";
    CSSDokumentFuss(s);
    return s;
}

std::string CSSVorschauDatei()
{
    return TempOrdner() + "demo.html";
}

std::function<std::string()>& CSSVorschauZorbel()
{
    // Empty until a supplier is assigned through the returned reference. Calling an empty
    // std::function throws, so test it before the call.
    static std::function<std::string()> f;
    return f;
}
