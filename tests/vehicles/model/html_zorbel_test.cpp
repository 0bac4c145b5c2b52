/*
 * Compares the HTML of the vehicle listing and of the stage structure table with texts worked out
 * by hand. The listing tests share a fixture that fills the global vehicle table and two expected
 * blocks that belong to exactly those values. One test checks each block alone, the other expects
 * the same blocks inside the frame of an exported file, so a changed fixture value or layout
 * affects both. The structure table test builds its own record and needs no vehicle table.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/test_env.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "vehicles/model/html_zorbel.hpp"
#include "vehicles/model/zorbel_daten.hpp"

namespace {

std::string lies(const std::string& pfad)
{
    // Binary mode keeps "\r" and "\r\n" as written, which the comparisons depend on. A file that
    // cannot be opened reads as an empty string.
    std::ifstream f(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Two vehicles: a two-stage one whose name needs escaping, and an empty one
// aimed at a C3 target (lift-off mass 0).
void zwei_zorbeln()
{
    ZorbeltabellenLeeren();
    Zorbelntyp a = NeuerZorbel();
    a.Name = "Test & <Eins>";
    a.Calcmodus = TNurApo;
    a.Nutzlast = 1000;
    a.Verkleidung = 1234.4;
    a.Geschwindigkeit = 9000;
    // The halves show the rounding direction: 1500.5 is expected as 1.501 and the 28.5 below as
    // 29, where rounding half to even would give 1500 and 28.
    a.Verlust = 1500.5;
    a.Sattelpunkt = 0;
    a.ZielPeri = 200;
    a.ZielApo = 35786.456;
    a.Startinkl = 28.5;
    a.Zielinkl = 0;
    a.VerkleidungAbwurfzeitpunkt = 180;
    a.Startwinkel = 90;
    a.Startwinkelkonstant = 10;
    a.Stufenzahl = 2;
    a.Anzahl[1] = 1;
    a.Vollmasse[1] = 100000;
    a.Leermasse[1] = 10000;
    a.Impuls[1] = 3000;
    a.SchubBoden[1] = 1500000;
    a.Schub[1] = 1700000;
    a.Brennzeit[1] = 150;
    a.Zuendungszeit[1] = 0;
    a.Anzahl[2] = 2;
    a.Vollmasse[2] = 20000;
    a.Leermasse[2] = 2000;
    a.Impuls[2] = 4400;
    a.SchubBoden[2] = 0;
    a.Schub[2] = 100000;
    // With burn time 0, stage 2 shows a dash for the burn time and also for the ignition, although
    // 150 s is set on the next line.
    a.Brennzeit[2] = 0;
    a.Zuendungszeit[2] = 150;

    Zorbelntyp b = NeuerZorbel();
    b.Name = "Leer";
    b.Calcmodus = TC3;
    b.Geschwindigkeit = 0;
    b.ZielC3 = 12.5;
    b.Stufenzahl = 0;
    // A new record starts with nonzero unit counts, so they are cleared to leave no stage with any
    // units.
    for (int j = 1; j <= MaxStufen; ++j)
        b.Anzahl[j] = 0;

    // Vehicle numbers start at 1, and Zorbelanzahl is the highest valid one, so number 3 lies
    // beyond this table.
    Zorbelliste[1] = a;
    Zorbelliste[2] = b;
    Zorbelanzahl = 2;
}

// The header row is left open here, because the orbit columns that follow depend on the vehicle's
// calculation mode.
const char* const kKopfzeilen =
    "    <tr>\r"
    "      <th>Startmasse<br>[kg]</th><th>Nutzlast<br>[kg]</th><th>Geschwindigkeit<br>[m/s]</th><th>Verluste<br>[m/s]</th><th>Nutzlastanteil<br>[Prozent]</th>\r";

// The first tag closes the caller's data row, and the last one opens the row for the values the
// caller adds next.
const char* const kZweiterKopf =
    "    </tr>\r"
    "    <tr>\r"
    "      <th>Startschub<br>[kN]</th><th>Geographische Breite<br>[Grad]</th><th>Azimut<br>[Grad]</th><th>Verkleidung<br>[kg]</th><th>Abwurfzeitpunkt<br>[s]</th>\r"
    "      <th>Startwinkel<br>[Grad]</th><th>Konstant für<br>[s]</th><th>Starthöhe<br>[m]</th><th>Startgeschwindigkeit<br>[m/s]</th>\r"
    "    </tr>\r"
    "    <tr>\r";

// Closes the value row before it and ends with a complete row, so either stage rows or the end of
// the table can follow.
const char* const kStufenkopf =
    "    </tr>\r"
    "    <tr>\r"
    "    <th>Stufe</th><th>Anzahl</th><th>Vollmasse<br>[kg]</th><th>Leermasse<br>[kg]</th><th>Spez. Impuls (Vakuum)<br>[m/s]</th>\r"
    "<th>Schub (Meereshöhe)<br>[kN]</th>\r"
    "<th>Schub Vakuum<br>[kN]</th>\r"
    "<th>Brenndauer<br>[s]</th>\r"
    "<th>Zündung<br>[s]</th>\r"
    "    </tr>\r";

// Worked by hand from the table layout: lift-off mass 1000 + 1234,4 +
// 100000 + 2 x 20000 = 142234,4 kg, payload share 1000 x 100 / 142234,4 =
// 0,703 %, lift-off thrust only of stage 1 (stage 2 ignites at 150 s).
std::string golden_eins()
{
    // The explicit std::string makes the following + a string concatenation; two character
    // pointers cannot be added. Thrust is set in newtons and listed in kilonewtons, so 1500000
    // becomes 1500,0. The saddle point of 0 becomes a dash.
    return std::string("    <h4>Zorbel: Test &amp; &lt;Eins&gt;</h4>\r"
                       "  <table summary=\"Zorbeldaten\">\r") +
           kKopfzeilen +
           "<th>Sattelpunkt<br>[km]</th><th>Perigäum<br>[km]</th><th>Apogäum<br>[km]</th>\r"
           "    </tr>\r"
           "    <tr >\r"
           "      <td align=\"right\">142.234</td><td align=\"right\">1.000</td><td align=\"right\">9.000</td><td align=\"right\">1.501</td><td align=\"right\">0,70</td>\r"
           "      <td align=\"right\">-</td>\r"
           "      <td align=\"right\">200,00</td>\r"
           "      <td align=\"right\">35786,46</td>\r" +
           kZweiterKopf +
           "      <td align=\"right\">1.500</td>      <td align=\"right\">29</td>      <td align=\"right\">0</td>      <td align=\"right\">1.234</td>      <td align=\"right\">180</td>\r"
           "      <td align=\"right\">90</td>      <td align=\"right\">10</td>      <td align=\"right\">0</td>      <td align=\"right\">0</td>\r" +
           kStufenkopf +
           "    <tr>\r"
           "      <td align=\"right\">1</td><td align=\"right\">1</td><td align=\"right\">100.000</td><td align=\"right\">10.000</td><td align=\"right\">3.000</td>\r"
           "      <td align=\"right\">1500,0</td>\r"
           "      <td align=\"right\">1700,0</td>\r"
           "      <td align=\"right\">150,00</td>\r"
           "      <td align=\"right\">0,00</td>\r"
           "    </tr>\r"
           "    <tr>\r"
           "      <td align=\"right\">2</td><td align=\"right\">2</td><td align=\"right\">20.000</td><td align=\"right\">2.000</td><td align=\"right\">4.400</td>\r"
           "      <td align=\"right\">-</td>\r"
           "      <td align=\"right\">100,0</td>\r"
           "      <td align=\"right\">-</td>\r"
           "      <td align=\"right\">-</td>\r"
           "    </tr>\r"
           "  </table>\r"
           "  <br>\r";
}

std::string golden_leer()
{
    // The C3 mode adds a fourth orbit column, here 12,50, while the three altitudes show dashes.
    // The payload share is a dash too, since a lift-off mass of 0 allows no percentage. Without
    // stages the table ends right after the stage header.
    return std::string("    <h4>Zorbel: Leer</h4>\r"
                       "  <table summary=\"Zorbeldaten\">\r") +
           kKopfzeilen +
           "<th>Sattelpunkt<br>[km]</th><th>Perigäum<br>[km]</th><th>Apogäum<br>[km]</th><th>C<sub>3</sub><br>[km²/s²]</th>\r"
           "    </tr>\r"
           "    <tr >\r"
           "      <td align=\"right\">0</td><td align=\"right\">0</td><td align=\"right\">0</td><td align=\"right\">0</td><td align=\"right\">-</td>\r"
           "      <td align=\"right\">-</td>\r"
           "      <td align=\"right\">-</td>\r"
           "      <td align=\"right\">-</td>\r"
           "      <td align=\"right\">12,50</td>\r" +
           kZweiterKopf +
           "      <td align=\"right\">0</td>      <td align=\"right\">0</td>      <td align=\"right\">0</td>      <td align=\"right\">0</td>      <td align=\"right\">0</td>\r"
           "      <td align=\"right\">0</td>      <td align=\"right\">0</td>      <td align=\"right\">0</td>      <td align=\"right\">0</td>\r" +
           kStufenkopf +
           "  </table>\r"
           "  <br>\r";
}

}  // namespace

TEST(HtmlListing, ZweiZorbelnWieVorgegeben)
{
    zwei_zorbeln();
    std::string t;
    AddZorbelHTML(1, t);
    EXPECT_EQ(t, golden_eins());
    // The string still holds the first listing here, so the match shows that each call replaces
    // the text rather than appending to it.
    AddZorbelHTML(2, t);
    EXPECT_EQ(t, golden_leer());
    AddZorbelHTML(3, t);
    EXPECT_EQ(t, "") << "a number beyond the table gives no text";
}

TEST(HtmlListing, ListingDateiMitRahmenInUtf8)
{
    zwei_zorbeln();
    const std::string alt = CSSVorgabe;
    // The style sheet is global and is restored at the end of the test. The checks use EXPECT,
    // which continues after a failure; an ASSERT could return early and leave this value to later
    // tests.
    CSSVorgabe = "p {x: 1}";
    const std::string pfad = testenv::make_temp_dir("html") + "/liste.html";
    std::string fehler;
    EXPECT_EQ(ZorbelnHTMLExport(pfad, {true, true}, fehler), 2);
    // The frame lines end in "\r\n", while the embedded listings keep their bare "\r".
    const std::string erwartet =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
        "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" >\r\n"
        "<title>Trägerrzorbeln</title>\r\n</head>\r\n<style type=\"text/css\">\r\np {x: 1}\r\n</style>\r\n<body>\r\n" +
        golden_eins() + "\r\n" + golden_leer() + "\r\n</body>\r\n</html>\r\n";
    EXPECT_EQ(lies(pfad), erwartet);

    // Nothing ticked: head and tail only.
    EXPECT_EQ(ZorbelnHTMLExport(pfad, {false, false}, fehler), 0);
    // The same path is written again, so finding no heading also proves that the earlier listings
    // were overwritten.
    EXPECT_EQ(lies(pfad).find("<h4>"), std::string::npos);
    EXPECT_NE(lies(pfad).find("<body>\r\n</body>"), std::string::npos);

    // A folder that does not exist: reported, not counted.
    // One sentence names the file once and says why.
    EXPECT_EQ(ZorbelnHTMLExport(pfad + ".fehlt/x.html", {true}, fehler), -1);
    EXPECT_EQ(fehler, "Die Datei \"" + pfad + ".fehlt/x.html\" konnte nicht gespeichert werden: Der Ordner oder "
                      "die Datei existiert nicht.");
    CSSVorgabe = alt;
}

TEST(HtmlListing, StufenstrukturTabelle)
{
    Stufenstrukturtyp s;
    s.Wasserstoff = true;
    s.Schub = 1234.56;
    s.Treibstoff = 10000;
    s.Treibstoffreste = 150.25;
    s.Gesamtmasse = 12000;
    std::string t;
    StufenstrukturHTML(2, s, t);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The usable propellant is 10000 - 150.25 = 9849.75, shown as 9.849,8.
    EXPECT_EQ(t.rfind("<table>\r<tr><th>Stufe</th><th>2:</th></tr>\r<tr><td>Wasserstoffantrieb:</td><td>Ja</td></tr>"
                      "\r<tr><td>Druckförderung:</td><td>Nein</td></tr>"
                      "\r<tr><td>Gewicht Treibstoff</td><td>10.000,0 kg </td></tr>"
                      "\r<tr><td>Schub</td><td>1234,6 kN </td></tr>"
                      "\r<tr><td>Nutzbarer Treibstoff</td><td>9.849,8 kg </td></tr>",
                      0),
              0u);
    EXPECT_TRUE(t.ends_with("\r</table>"));
    // Without separate tanks and payload shroud: 15 rows below the header row.
    int zeilen = 0;
    // Counts the opening row tags, restarting one character after each hit; the header row makes
    // 15 + 1 = 16.
    for (auto p = t.find("<tr>"); p != std::string::npos; p = t.find("<tr>", p + 1))
        ++zeilen;
    EXPECT_EQ(zeilen, 16);
    // Separate tanks and a nonzero shroud mass each bring an extra row: the intertank section
    // directly before the total stage weight, the shroud as the last row of the table.
    s.GetrennteTanks = true;
    s.Zwischentanksektion = 12.34;
    s.Nutzlasthuelle = 500;
    StufenstrukturHTML(2, s, t);
    EXPECT_NE(t.find("<tr><td>Gewicht Zwischentanksektion</td><td>12,3 kg</td></tr>\r<tr><td>Gesamtgewicht Stufe"),
              std::string::npos);
    EXPECT_NE(t.find("<tr><td>Gewicht Nutzlasthülle</td><td>500,0 kg</td></tr>\r</table>"), std::string::npos);
}
