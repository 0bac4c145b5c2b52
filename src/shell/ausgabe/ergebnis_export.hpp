#pragma once
// Texts of the result-table exports: HTML file, CSV file and the HTML table
// for the clipboard. Qt-free; the window writes them (atomically) or puts
// them on the clipboard.

#include <functional>
#include <string>

#include "shell/ausgabe/ergebnistabelle.hpp"

namespace erg {

// Head and tail of the program's HTML documents. The vehicle module may put
// its document frame (with the user's style sheet) here; until then a plain
// UTF-8 frame is used.
struct HtmlRahmen {
    std::function<std::string()> kopf;
    std::function<std::string()> fuss;
};
HtmlRahmen& HtmlDokumentRahmen();

// Whole HTML document: head, the table (fixed cells as th), tail. Lines end
// in CR LF; each cell goes in as the table view shows it: its simple markup
// ("<b>", "<i>", "<sub>", "<sup>", "<br>", ...) and text as they are, the
// tags of a report's table or page in it ("<th>", "<h2>", "<strong>",
// "<td>", ...) as the view's bold or italics, or dropped
// (erg::ZellenTagLesen), so no cell opens a cell of its own.
std::string ExportHtmlText(const TErgebnisTabelle& grid);

// CSV text: UTF-8 byte-order mark, ";" between cells, CR LF after each row;
// a cell holding ";", a double quote, CR or LF is quoted with its double
// quotes doubled. All rows, an empty last row included.
std::string ExportCsvText(const TErgebnisTabelle& grid);

// HTML table for the clipboard: border 1, row 0 as th cells, every other row
// as td cells, whatever the fixed rows and columns; lines end in CR LF; the
// cells as in ExportHtmlText.
std::string ExportZwischenablageText(const TErgebnisTabelle& grid);

// Tab-separated text for spreadsheets: the cells without markup, a line
// break inside a cell as a blank, LF after each row.
std::string ExportTabulatorText(const TErgebnisTabelle& grid);

// German message for a file that could not be written: `grund`, the
// save's text that names the file and why, or without one a sentence that
// names the file.
std::string ExportFehlertext(const std::string& pfad, const std::string& grund);

// Writes the table as an HTML document (ExportHtmlText) to `pfad`, replacing
// the file whole or not at all; empty on success, else ExportFehlertext.
std::string ExportHtmlDatei(const TErgebnisTabelle& grid, const std::string& pfad);

}  // namespace erg
