#include "shell/ausgabe/stylesheet.hpp"

#include <cstddef>

#include "core/textzeilen.hpp"
#include "platform/cp1252.hpp"
#include "platform/ordner.hpp"

std::string CSSVorgabe = CSSEingebaut();

namespace {

struct Regel {
    const char* selektor;
    std::vector<const char*> deklarationen;
};

std::string baue_eingebaut()
{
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
    s += "tr:nth-child(even) {background-color: #f2f2f2}";
    return s;
}

bool gueltiges_utf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80)
            n = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            n = 1;
        else if ((c & 0xF0) == 0xE0)
            n = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            n = 3;
        else
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n + 1;
    }
    return true;
}

std::string trim(const std::string& s)
{
    const char* ws = " \t\r\n\f\v";
    const auto a = s.find_first_not_of(ws);
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

void klammern_absetzen(std::string& s, char klammer)
{
    const std::string ersatz = std::string("\n") + klammer + "\n";
    std::size_t pos = s.find(klammer, 1);
    while (pos != std::string::npos) {
        s.replace(pos, 1, ersatz);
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
    return EinstellungsOrdner() + "CSS-Vorgabe.css";
}

bool CSSDateiLesen(const std::string& pfad, std::string& text)
{
    const platform::ReadResult r = platform::read_file(pfad, 16u << 20);
    if (!r.ok)
        return false;
    std::string inhalt = r.bytes;
    if (inhalt.rfind("\xEF\xBB\xBF", 0) == 0)
        inhalt.erase(0, 3);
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
    return platform::save_atomic(pfad, text);
}

void CSSInitialisieren()
{
    CSSVorgabe = CSSEingebaut();
    std::string text;
    if (CSSDateiLesen(CSSBenutzerdatei(), text))
        CSSVorgabe = text;
}

std::vector<std::string> CSSEinruecken(const std::string& text)
{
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
            if (tiefe > 0)
                --tiefe;
        } else {
            aus.push_back(std::string(static_cast<std::size_t>(2 * tiefe), ' ') + z);
        }
    }
    return aus;
}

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

void CSSDokumentFuss(std::string& s)
{
    s += "</body>\r\n</html>\r\n";
}

std::string CSSVorschauText(const std::string& css, const std::string& zorbel_html)
{
    std::string s;
    CSSDokumentKopf(s, css);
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
    static std::function<std::string()> f;
    return f;
}
