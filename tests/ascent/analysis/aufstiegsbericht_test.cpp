// The ascent designer's HTML report without a window: sections, settings and
// results rows in both modes, pitch points, coast phase, events, per-stage
// table, the three charts, escaping, the proposed file name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ascent/analysis/aufstiegsbericht.hpp"
#include "charts/xygrafik.hpp"
#include "core/textzeilen.hpp"
#include "ascent/designer_test_hilfe.hpp"
#include "vehicles/model/html_rahmen.hpp"

using namespace designer_test;

namespace {

// Builds the section selection the report takes. The braces set every flag to false first, so only
// the listed positions are switched on: nur({0, 1}) leaves flags 2 and up off. The index is not
// range-checked, so an item must lie inside TBerichtsabschnitte.
TBerichtsabschnitte nur(std::initializer_list<int> items)
{
    TBerichtsabschnitte a{};
    for (int i : items)
        a[static_cast<std::size_t>(i)] = true;
    return a;
}

// Selects vehicle n but starts no run itself. Tests that need per-stage results call
// SimulationDurchfuehren on the returned designer before they build the report.
TAufstiegsdesigner gebunden(int n)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(n);
    return d;
}

// Counts by searching again one character after the last hit, so overlapping hits count too: "aa"
// occurs twice in "aaa". The loop ends when find returns npos.
int anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

// True when `zeilen` appear as consecutive lines of the document.
bool folgt(const std::string& text, const std::vector<std::string>& zeilen)
{
    const std::vector<std::string> z = TextZeilen(text);
    // Adding on the left instead of subtracting on the right keeps the unsigned sizes from
    // wrapping when the document is shorter than the wanted block. Whole lines are compared, so a
    // stray blank in the document makes the match fail.
    for (std::size_t i = 0; i + zeilen.size() <= z.size(); ++i)
        if (std::equal(zeilen.begin(), zeilen.end(), z.begin() + static_cast<std::ptrdiff_t>(i)))
            return true;
    return false;
}

// Takes the place of the callback that delivers a chart's picture. The report puts the returned
// text behind "base64," as it stands, which lets the chart test count the images by a fixed
// string.
std::string ohne_png() { return "QUJD"; }

}  // namespace

TEST_F(DesignerTest, BerichtOhneAbschnitteHatNurKopfUndFuss)
{
    TAufstiegsdesigner d = gebunden(kZweistufer);
    std::string rahmen;
    AddHTMLHeader(rahmen);
    AddHTMLFooter(rahmen);
    // With every flag false the report must equal header plus footer character for character, so
    // any text written outside a section breaks this check.
    EXPECT_EQ(AufstiegsberichtErstellen(d, TBerichtsabschnitte{}, ohne_png), rahmen);
    // UTF-8, as the frame declares.
    EXPECT_NE(rahmen.find("charset=utf-8"), std::string::npos);
}

TEST_F(DesignerTest, BerichtVorgabenUndErgebnisse)
{
    TAufstiegsdesigner d = gebunden(kZweistufer);
    const std::string t = AufstiegsberichtErstellen(d, nur({0, 1}), ohne_png);
    // The vehicle's tables once for each of the two sections.
    EXPECT_EQ(anzahl(t, "<h4>Zorbel: Zweistufer</h4>"), 2);
    // Read after the report was built, because this test makes no run of its own. The reference
    // points into the global run, so a later run would change the values behind it.
    const TErgebnisRecord& R = Aufstiegslauf.Aufstiegsergebnis;
    // The settings appear as literal text because they come from the example vehicle: decimal
    // comma, unit after a blank, and target heights of 200, 200 and 130 km.
    EXPECT_TRUE(folgt(t, {"<tr>", "<td>28,8 Grad</td><td>28,8 Grad</td><td>0 m</td><td>0 m/s</td><td>90 Grad</td>"
                                  "<td>5,0 s</td>",
                          "</tr>", "<tr>", "<th colspan=\"6\">Abbruch wenn Zielgeschwindigkeit überschritten</th>",
                          "</tr>", "<tr>", "<td>&nbsp;</td><th>Perigäum</th><th>Apogäum</th><th>Sattelhöhe</th>",
                          "</tr>", "<tr>", "<th>Vorgabe</th><td>200 km</td><td>200 km</td><td>130 km</td>"}));
    // The reached values are formatted here from the run's result, not written out as numbers, so
    // the check covers the right field in the right column and does not depend on the exact
    // outcome of the simulation.
    EXPECT_NE(t.find(zahlen::Format("<th>Real</th><td>%.0n km</td><td>%.0n km</td><td>%.0n km</td>",
                                    {R.Bahn.Peri, R.Bahn.apo, R.Minhoehe})),
              std::string::npos);
    EXPECT_NE(t.find(zahlen::Format("<td>%.1n Grad</td><td>%.0n km</td><td>%.0n km</td><td>1.000 kg</td>"
                                    "<td>%.0n kg</td><td>%.1n s</td>",
                                    {R.Bahn.Inklpi, R.Maxhoehe, R.Lasthoehe, R.Restmasse, R.Gesamtzeit})),
              std::string::npos);
    // No pitch point: the three rows hold only their header cells; no coast.
    EXPECT_TRUE(folgt(t, {"<tr><th>Umlenkpunkte</th>", "</tr>", "<tr><th>Zeitpunkt</th>", "</tr>",
                          "<tr><th>Winkel</th>", "</tr>", "</table>"}));
    // No coast is set, so even the results section must leave its table out. Images belong to
    // sections 4 to 6, which are not selected here.
    EXPECT_EQ(t.find("Freiflugphase"), std::string::npos);
    EXPECT_EQ(t.find("<img"), std::string::npos);
    EXPECT_EQ(d.Modell.OptModus, TGeschwindigkeit);
}

TEST_F(DesignerTest, BerichtImC3Modus)
{
    TAufstiegsdesigner d = gebunden(kZweistufer);
    // Set in the input fields after the vehicle was selected; the check on OptModus below shows
    // that the report carries the fields over into the model.
    d.Felder.Rechenmodus = 5;
    // Entered in km²/s² and printed unchanged as -10, while the run's own c3 is in m²/s² and is
    // divided by 1000000 before it is compared.
    d.Felder.c3input = -10;
    const std::string t = AufstiegsberichtErstellen(d, nur({1}), ohne_png);
    const TErgebnisRecord& R = Aufstiegslauf.Aufstiegsergebnis;
    EXPECT_EQ(d.Modell.OptModus, TC3);
    // The block is matched line by line, so the blanks in " </tr > " and the empty line before the
    // last "</tr>" are part of the expected output. Changing the markup in the report means
    // changing it here.
    EXPECT_TRUE(folgt(t, {"<th colspan=\"6\">Abbruch wenn Ziel-C3 überschritten</th>", "</tr>", "<tr>",
                          "<td>&nbsp;</td><th>Perigäum</th><th>Sattelhöhe</th><th>c<sub>3</sub></th>", " </tr > ",
                          "<tr>",
                          "<th>Vorgabe:</th><td>200 km</td><td>130 km</td><td>-10 km<sup>2</sup>/s<sup>2</sup></td>",
                          "</tr>", "<tr>",
                          zahlen::Format("<th>Real:</th><td>%.0n km</td><td>%.0n km</td><td>%.0n km²/s²</td>",
                                         {R.Bahn.Peri, R.Minhoehe, R.c3 / 1000000.0}),
                          "", "</tr>"}));
    // In this mode the c3 column replaces the apogee column of the velocity mode.
    EXPECT_EQ(t.find("<th>Apogäum</th>"), std::string::npos);
}

TEST_F(DesignerTest, BerichtUmlenkpunkteFreiflugUndStufen)
{
    TAufstiegsdesigner d = gebunden(kDreistufer);
    // The full run comes first because the per-stage table of section 3 takes its numbers from
    // d.Stufen.
    d.SimulationDurchfuehren(true, false);
    // The first number is the value, the second the kind of condition. Kind 3 for the start and
    // kind 4 for the end choose the texts expected below; the values appear as 600,0 and 0,0.
    Startvorgaben.FreiflugStartVorgabe = {600, 3, true};
    Startvorgaben.FreiflugEndeVorgabe = {0, 4, false};
    const std::string t = AufstiegsberichtErstellen(d, nur({1, 2, 3}), ohne_png);
    // "Nr. 6" directly followed by the row's end proves that the table stops at six pitch points.
    EXPECT_TRUE(folgt(t, {"<th>Nr. 5</th>", "<th>Nr. 6</th>", "</tr>"}));
    // Points 5 and 6 lie at 110 and 150 s. The next row must then begin with the angle of point 1,
    // so times and angles stay in the same column order.
    EXPECT_TRUE(folgt(t, {"<td>110,0 s</td>", "<td>150,0 s</td>", "</tr>", "<tr><th>Winkel</th>", "<td>85,0 Grad</td>"}));
    // Kinds without a condition text of their own show the coast dialog's item.
    EXPECT_TRUE(folgt(t, {"<tr>", "<td>Aktiv<td>LEO → GEO Transfer (Freiflug nach GTO)</td><td>600,0</td>"
                                  "<td>Perigäum erneut durchlaufen</td><td>0,0</td>",
                          "</tr>", "</table>"}));
    // The events, as the table window shows them.
    EXPECT_NE(t.find("<h4>Wichtige Aufstiegspunkte</h4>\r<table>"), std::string::npos);
    EXPECT_NE(t.find("<th>Bezeichnung</th>"), std::string::npos);
    EXPECT_EQ(erg::Tabellenform().erg.ColCount(), 11);
    // The spent stages 1 and 2, from the last full run.
    const TStufenergebnisse& s = d.Stufen;
    // The stage arrays are indexed by stage number, starting at 1. The blank after "km" belongs to
    // the expected text.
    EXPECT_NE(t.find(zahlen::Format("<td>1:</td><td>%.1n m/s</td><td>%.1n km </td>", {s.StufenV[1], s.StufenHoehe[1]})),
              std::string::npos);
    EXPECT_NE(t.find("<td>2:</td>"), std::string::npos);
    // Stage 3 is the top stage and is not dropped, so it gets no row.
    EXPECT_EQ(t.find("<td>3:</td>"), std::string::npos);

    // One stage: the per-stage table holds only its header row.
    TAufstiegsdesigner e = gebunden(kEinstufer);
    const std::string u = AufstiegsberichtErstellen(e, nur({3}), ohne_png);
    EXPECT_TRUE(folgt(u, {"<th>Inklination</th>", "</tr>", "</table>"}));

    // An empty stage between two filled ones has no row.
    TAufstiegsdesigner f = gebunden(kZweistufer);
    // Moves the upper stage from place 2 to place 3 in the fields. It has to happen before the
    // run, so that the run sees the gap.
    stufe_verschieben(f.Felder, 2, 3);
    f.SimulationDurchfuehren(true, false);
    const std::string v = AufstiegsberichtErstellen(f, nur({3}), ohne_png);
    EXPECT_NE(v.find("<td>1:</td>"), std::string::npos);
    EXPECT_EQ(v.find("<td>2:</td>"), std::string::npos);
    // Guards against a number computed for the empty stage, which has no data, slipping into the
    // table.
    EXPECT_EQ(v.find("NaN"), std::string::npos);
}

TEST_F(DesignerTest, BerichtDreiGrafiken)
{
    TAufstiegsdesigner d = gebunden(kZweistufer);
    std::vector<XYGrafik> grafiken;
    // Each call copies the current chart, since the next section replaces it. The copies let the
    // three charts be compared after the report is finished.
    const std::string t = AufstiegsberichtErstellen(d, nur({4, 5, 6}), [&] {
        grafiken.push_back(GrafikAktuell());
        return std::string("QUJD");
    });
    EXPECT_EQ(anzahl(t, "<img src=\"data:image/png;base64,QUJD\">"), 3);
    EXPECT_TRUE(folgt(t, {"<h4>Höhe/Distanz Diagramm</h4>", "<img src=\"data:image/png;base64,QUJD\">",
                          "<h4>Beschleunigung/Zeit Diagramm</h4>"}));
    ASSERT_EQ(grafiken.size(), 3u);
    EXPECT_EQ(grafiken[0].titel, "Höhe-/Zeitdiagramm Zweistufer");
    EXPECT_EQ(grafiken[0].x_titel, "Zeit [sec]");
    EXPECT_EQ(grafiken[1].titel, "Höhe-/Distanzdiagramm Zweistufer");
    EXPECT_EQ(grafiken[1].x_titel, "Distanz [km]");
    EXPECT_EQ(grafiken[2].titel, "Beschleunigung/Zeitdiagramm Zweistufer");
    EXPECT_EQ(grafiken[2].y_titel, "Beschleunigung [m/s²]");
    const TErgebnisRecord& R = Aufstiegslauf.Aufstiegsergebnis;
    const TAufstiegssimArray& z = Aufstiegslauf.Aufstiegsdaten;
    for (const XYGrafik& g : grafiken) {
        // The picture, labels and legend included.
        EXPECT_EQ(g.bild.breite, 800);
        EXPECT_EQ(g.bild.hoehe, 600);
        EXPECT_FALSE(g.bild.befehle.empty());  // drawn
        EXPECT_EQ(g.legenden[0], "Aufstiegsbahn");
        EXPECT_EQ(g.farben[0], 0xFF0000);
        // One point for each of the rows 0 to Index - 1; row Index itself is not drawn.
        EXPECT_EQ(g.serien[0].size(), static_cast<std::size_t>(R.Index));
    }
    EXPECT_EQ(grafiken[0].legenden[1], "Minimalhöhe");
    // Series 1 is the two-point line at the required saddle height: it ends at the run's total
    // time and stays at 130 km.
    EXPECT_EQ(grafiken[0].serien[1][1].X, R.Gesamtzeit);
    EXPECT_EQ(grafiken[0].serien[1][1].Y, 130.0);
    const std::size_t letzte = static_cast<std::size_t>(R.Index) - 1;
    // The distance chart's line must end where its curve ends, at the last drawn row, converted
    // from metres to kilometres.
    EXPECT_EQ(grafiken[1].serien[1][1].X, z[letzte].sxunkorrigiert / 1000.0);
    EXPECT_EQ(grafiken[2].serien.size(), 1u);
    EXPECT_EQ(grafiken[2].serien[0][10].Y, z[10].a);

    // Fewer than four rows (a burn of 0.08 s): the headings only.
    Zorbelliste[kEinstufer].Brennzeit[1] = 0.08;
    TAufstiegsdesigner kurz = gebunden(kEinstufer);
    const std::string u = AufstiegsberichtErstellen(kurz, nur({4, 5, 6}), ohne_png);
    // Makes sure the shortened burn really leads to the short run that the next check is about.
    ASSERT_LT(Aufstiegslauf.Aufstiegsdaten.size(), 4u);
    // The headings and "</body>" must follow each other directly, so there is no room for an image
    // of a chart that could not be drawn.
    EXPECT_TRUE(folgt(u, {"<h4>Höhe/Zeit Diagramm</h4>", "<h4>Höhe/Distanz Diagramm</h4>",
                          "<h4>Beschleunigung/Zeit Diagramm</h4>", "</body>"}));
}

TEST_F(DesignerTest, BerichtMaskiertDenNamen)
{
    // Set in the list before the vehicle is selected, so the designer takes over the changed name.
    // It contains both characters that would break the markup.
    Zorbelliste[kZweistufer].Name = "A<B & C";
    TAufstiegsdesigner d = gebunden(kZweistufer);
    const std::string t = AufstiegsberichtErstellen(d, nur({0, 1, 2, 3}), ohne_png);
    EXPECT_NE(t.find("A&lt;B &amp; C"), std::string::npos);
    EXPECT_EQ(t.find("A<B"), std::string::npos);
}

TEST(Bericht, DateinameUndFreiflugtexte)
{
    // The name is cut at its last dot only, so a name with two dots keeps the first part and the
    // middle. Without a dot it stays whole, and a slash becomes "_" because it would separate
    // folders.
    EXPECT_EQ(BerichtDateiname("Falcon.9"), "Falcon.html");
    EXPECT_EQ(BerichtDateiname("Ariane 5.ECA.2"), "Ariane 5.ECA.html");
    EXPECT_EQ(BerichtDateiname("Vega"), "Vega.html");
    EXPECT_EQ(BerichtDateiname("H/II.A"), "H_II.html");
    const std::vector<std::string> start = {"Wenn Kreisbahngeschwindigkeit erreicht",
                                            "Wenn Vorgabegeschwindigkeit erreicht", "Nach .. Sekunden",
                                            "LEO → GEO Transfer (Freiflug nach GTO)", ""};
    const std::vector<std::string> ende = {"Wenn Apogäum erreicht",         "Wenn Äquator erreicht",
                                           "Nach .. Sekunden",              "Wenn .. km Höhe überschritten",
                                           "Perigäum erneut durchlaufen", ""};
    // The lists end with an empty text on purpose: the index one past the last kind must give ""
    // and not read beyond the table. The check with -1 covers the other side.
    for (int i = 0; i < static_cast<int>(start.size()); ++i)
        EXPECT_EQ(FreiflugStartText(i), start[static_cast<std::size_t>(i)]);
    for (int i = 0; i < static_cast<int>(ende.size()); ++i)
        EXPECT_EQ(FreiflugEndeText(i), ende[static_cast<std::size_t>(i)]);
    EXPECT_EQ(FreiflugStartText(-1), "");
}
