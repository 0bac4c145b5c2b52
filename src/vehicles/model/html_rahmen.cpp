/*
 * Builds the head and tail of an HTML document, escapes text for it and saves reports. The head
 * and tail are appended to the caller's string, so the header call has to come first, then the
 * body, then the footer. BerichtSpeichern replaces the line ends of the finished text by CR LF
 * before the atomic save.
 */
#include "vehicles/model/html_rahmen.hpp"

#include "core/textzeilen.hpp"
#include "platform/atomic_save.hpp"
#include "shell/ausgabe/stylesheet.hpp"

void AddHTMLHeader(std::string& text)
{
    const char cr = '\r';
    for (const char* z : {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
                          "<html>", "<head>",
                          "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" >",
                          "<title>Trägerrzorbeln</title>", "<style type=\"text/css\">"}) {
        text += z;
        text += cr;
    }
    text += CSSVorgabe;
    text += cr;
    text += "</style>\r</head>\r<body>\r";
}

void AddHTMLFooter(std::string& text)
{
    text += "</body>\r</html>\r";
}

std::string HtmlEscape(const std::string& text)
{
    std::string s;
    s.reserve(text.size());
    // One pass over the input, so the "&" of an inserted entity is not escaped again: "<&" becomes
    // "&lt;&amp;". UTF-8 multi-byte characters pass through unchanged.
    for (char c : text) {
        switch (c) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            case '\'': s += "&#39;"; break;
            default: s += c;
        }
    }
    return s;
}

bool BerichtSpeichern(const std::string& pfad, const std::string& bericht, std::string& fehler)
{
    std::string text;
    for (const std::string& zeile : TextZeilen(bericht)) {
        text += zeile;
        text += "\r\n";
    }
    const platform::SaveResult r = platform::save_atomic(pfad, text);
    if (!r) {
        fehler = r.error;  // names the file and why
        return false;
    }
    return true;
}
