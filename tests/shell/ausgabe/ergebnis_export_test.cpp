#include <gtest/gtest.h>

#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"

using namespace erg;

namespace {
// Reads CSV as written by the export: ";" between cells, CR LF after rows,
// double quotes around cells with doubled quotes inside.
std::vector<std::vector<std::string>> csv_lesen(std::string s)
{
    if (s.rfind("\xEF\xBB\xBF", 0) == 0)
        s.erase(0, 3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            row.push_back(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            row.push_back(cell);
            cell.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

TErgebnisTabelle beispiel()
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"Parameter", "Wert", "Einheit"});
    AddGridRow(g, {"<b>Bahnen</b>", 1234.56, "km"});
    AddGridRow(g, {"a & b", "x;y", "Zoll \"12\"\r\nneu"});
    return g;  // with its empty last row
}
}  // namespace

TEST(Export, HtmlFileHasThForFirstRowAndFirstColumn)
{
    TErgebnisTabelle g = beispiel();
    AdjustTableWidth(g);
    const std::string html = ExportHtmlText(g);
    const std::string erwartet =
        "<table>\r\n"
        "  <tr>\r\n    <th>Parameter</th>\r\n    <th>Wert</th>\r\n    <th>Einheit</th>\r\n  </tr>\r\n"
        "  <tr>\r\n    <th><b>Bahnen</b></th>\r\n    <td>1.234,6</td>\r\n    <td>km</td>\r\n  </tr>\r\n"
        "  <tr>\r\n    <th>a & b</th>\r\n    <td>x;y</td>\r\n    <td>Zoll \"12\"\r\nneu</td>\r\n  </tr>\r\n"
        "</table>\r\n";
    EXPECT_NE(html.find(erwartet), std::string::npos) << html;
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(html.rfind("</html>\r\n"), html.size() - 9);
}

TEST(Export, HtmlFileUsesRegisteredDocumentFrame)
{
    HtmlDokumentRahmen().kopf = [] { return std::string("KOPF"); };
    HtmlDokumentRahmen().fuss = [] { return std::string("FUSS"); };
    TErgebnisTabelle g;
    SetGridHeader(g, {"A"});
    const std::string html = ExportHtmlText(g);
    HtmlDokumentRahmen() = {};
    EXPECT_EQ(html, "KOPF\r\n<table>\r\n  <tr>\r\n    <th>A</th>\r\n  </tr>\r\n  <tr>\r\n    <td></td>\r\n"
                    "  </tr>\r\n</table>\r\nFUSS\r\n");
}

TEST(Export, ClipboardHasThOnlyInFirstRow)
{
    TErgebnisTabelle g;
    SetGridHeader(g, {"A", "B"});
    AddGridRow(g, {"x", "<y"});
    EXPECT_EQ(ExportZwischenablageText(g),
              "<table border=\"1\">\r\n"
              "  <tr>\r\n    <th>A</th>\r\n    <th>B</th>\r\n  </tr>\r\n"
              "  <tr>\r\n    <td>x</td>\r\n    <td><y</td>\r\n  </tr>\r\n"
              "  <tr>\r\n    <td></td>\r\n    <td></td>\r\n  </tr>\r\n"
              "</table>\r\n");
}

TEST(Export, CsvParsesBackToTheSameCells)
{
    const TErgebnisTabelle g = beispiel();
    const std::string csv = ExportCsvText(g);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(csv.find("Parameter;Wert;Einheit\r\n"), std::string::npos);
    const auto rows = csv_lesen(csv);
    ASSERT_EQ(static_cast<int>(rows.size()), g.RowCount());
    for (int r = 0; r < g.RowCount(); ++r) {
        ASSERT_EQ(static_cast<int>(rows[r].size()), g.ColCount());
        for (int c = 0; c < g.ColCount(); ++c)
            EXPECT_EQ(rows[r][c], g.Cell(c, r)) << r << "," << c;
    }
}

// The ion-drive report writes its title row as a header cell of its own
// HTML ("<th><b>Simulationsvorgaben</b></th>"). Put into a td unchanged it
// opened a second cell, which a browser shows one column to the right: the
// HTML file and the clipboard take each cell as the table view shows it,
// the table's and page's tags as bold, italics or nothing, the simple
// markup and other text as they are. CSV keeps the raw cell.
TEST(Export, HtmlNimmtZellenWieDieAnsicht)
{
    TextListe labels, werte;
    TSimType sim;
    SimTypeVorbelegen(sim);
    IonenantriebBericht(labels, werte, sim);
    ASSERT_EQ(labels.front(), "<th><b>Simulationsvorgaben</b></th>");
    const struct {
        const char* zelle;
        const char* html;
    } faelle[] = {
        {"<h2>Bahn</h2>", "<b>Bahn</b>"},
        {"<td align=\"right\">5,0</td>", "5,0"},
        {"<strong>x</strong> <em>y</em>", "<b>x</b> <i>y</i>"},
        {"<b>km</b><sup>2</sup> a<br>b <i>c</i><sub>0</sub>", "<b>km</b><sup>2</sup> a<br>b <i>c</i><sub>0</sub>"},
        {"a < b & c <Masse>", "a < b & c <Masse>"},
    };
    // As the ion-drive window writes its report: two columns, nothing fixed,
    // the orbit rows first.
    TErgebnisTabelle g;
    g.SetColCount(2);
    g.SetRowCount(2 + static_cast<int>(std::size(faelle)));
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetCell(0, 0, "<b>Bahnen</b>");
    g.SetCell(0, 1, labels.front());
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        g.SetCell(1, static_cast<int>(i) + 2, faelle[i].zelle);

    const std::string datei = ExportHtmlText(g), ablage = ExportZwischenablageText(g);
    for (const std::string& html : {datei, ablage}) {
        EXPECT_NE(html.find("    <td><b><b>Simulationsvorgaben</b></b></td>\r\n"), std::string::npos) << html;
        EXPECT_EQ(html.find("<td><th>"), std::string::npos) << html;
        for (const auto& f : faelle)
            EXPECT_NE(html.find("    <td>" + std::string(f.html) + "</td>\r\n"), std::string::npos) << f.zelle;
    }
    const auto rows = csv_lesen(ExportCsvText(g));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "<th><b>Simulationsvorgaben</b></th>");
}
