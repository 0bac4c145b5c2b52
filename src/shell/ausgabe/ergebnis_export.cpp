#include "shell/ausgabe/ergebnis_export.hpp"

#include <algorithm>

#include "platform/atomic_save.hpp"

namespace erg {

namespace {
const char* const kNl = "\r\n";

std::string standard_kopf()
{
    return std::string("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
                       "<meta charset=\"utf-8\">\r\n<title>Zorbel</title>\r\n"
                       "</head>\r\n<body>");
}

std::string standard_fuss()
{
    return "</body>\r\n</html>";
}

// A cell text as the content of an HTML table cell, as the table view shows
// it: the tags of a report's table or page that a cell may carry become the
// view's markup (a header cell, heading or "<strong>" bold, "<em>" italic)
// or are dropped ("<td>", "<tr>", ...), so that "<th>...</th>" in a row
// does not open a cell of its own inside the exported one. The program's
// simple markup ("<b>", "<i>", "<u>", "<sub>", "<sup>", "<br>") stays as the
// view draws it, everything else (text with "<" or "&") as it is.
std::string html_zelle(const std::string& text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, lt - i);
        const std::size_t gt = text.find('>', lt);
        if (gt == std::string::npos) {
            out.append(text, lt, std::string::npos);
            break;
        }
        const ZellenTag tag = ZellenTagLesen(text.substr(lt + 1, gt - lt - 1));
        if (!tag.markup) {
            // not markup: the "<" is text, and what follows may hold a tag
            out += '<';
            i = lt + 1;
            continue;
        }
        out += tag.html;
        i = gt + 1;
    }
    return out;
}

std::string csv_zelle(const std::string& s)
{
    if (s.find_first_of(";\"\r\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"')
            q += '"';
        q += c;
    }
    q += '"';
    return q;
}
}  // namespace

HtmlRahmen& HtmlDokumentRahmen()
{
    static HtmlRahmen rahmen;
    return rahmen;
}

std::string ExportHtmlText(const TErgebnisTabelle& grid)
{
    const HtmlRahmen& rahmen = HtmlDokumentRahmen();
    std::string s = rahmen.kopf ? rahmen.kopf() : standard_kopf();
    s += kNl;
    s += "<table>";
    s += kNl;
    for (int r = 0; r < grid.RowCount(); ++r) {
        s += "  <tr>";
        s += kNl;
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (grid.IstFest(c, r))
                s += "    <th>" + html_zelle(grid.Cell(c, r)) + "</th>";
            else
                s += "    <td>" + html_zelle(grid.Cell(c, r)) + "</td>";
            s += kNl;
        }
        s += "  </tr>";
        s += kNl;
    }
    s += "</table>";
    s += kNl;
    s += rahmen.fuss ? rahmen.fuss() : standard_fuss();
    s += kNl;
    return s;
}

std::string ExportCsvText(const TErgebnisTabelle& grid)
{
    std::string s = "\xEF\xBB\xBF";
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0)
                s += ';';
            s += csv_zelle(grid.Cell(c, r));
        }
        s += kNl;
    }
    return s;
}

std::string ExportTabulatorText(const TErgebnisTabelle& grid)
{
    std::string s;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0)
                s += '\t';
            std::string zelle = OhneAuszeichnung(grid.Cell(c, r));
            std::replace(zelle.begin(), zelle.end(), '\n', ' ');
            s += zelle;
        }
        s += '\n';
    }
    return s;
}

std::string ExportZwischenablageText(const TErgebnisTabelle& grid)
{
    std::string s = "<table border=\"1\">";
    s += kNl;
    for (int r = 0; r < grid.RowCount(); ++r) {
        s += "  <tr>";
        s += kNl;
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string zelle = html_zelle(grid.Cell(c, r));
            s += r == 0 ? "    <th>" + zelle + "</th>" : "    <td>" + zelle + "</td>";
            s += kNl;
        }
        s += "  </tr>";
        s += kNl;
    }
    s += "</table>";
    s += kNl;
    return s;
}

std::string ExportFehlertext(const std::string& pfad, const std::string& grund)
{
    // The save's own text names the file and why; one sentence says it.
    if (!grund.empty())
        return grund;
    return "Die Datei \"" + pfad + "\" konnte nicht geschrieben werden.";
}

std::string ExportHtmlDatei(const TErgebnisTabelle& grid, const std::string& pfad)
{
    const auto r = platform::save_atomic(pfad, ExportHtmlText(grid));
    return r.ok ? std::string() : ExportFehlertext(pfad, r.error);
}

}  // namespace erg
