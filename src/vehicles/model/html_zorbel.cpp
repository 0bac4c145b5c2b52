/*
 * Turns vehicle and stage data into HTML tables and writes the listing file. ZorbelnHTMLExport
 * gets the whole document from ZorbelnHTMLText, which frames the tables that AddZorbelHTML builds
 * for the ticked vehicles, and saves it in one step. The vehicles come from the global
 * Zorbelliste, whose numbers start at 1 while the tick list starts at 0. StufenstrukturHTML stands
 * apart: it formats an estimate that has already been computed and changes none of its values.
 */
#include "vehicles/model/html_zorbel.hpp"

#include <algorithm>

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/model/zorbel_daten.hpp"

namespace {

using zahlen::Format;

const char* const kStrich = "      <td align=\"right\">-</td>";

void zeile(std::string& t, const std::string& z)
{
    t += z;
    t += '\r';
}

// A value cell "%.2f", or the dash when the value is 0 or less.
std::string zelle_oder_strich(double wert, const char* fmt)
{
    if (wert <= 0)
        return kStrich;
    return Format(std::string("      <td align=\"right\">") + fmt + "</td>", {wert});
}

}  // namespace

// Builds one table with three groups of rows: mission data, launch data and one row for each
// stage. The header cells and the value cells are written by separate calls, so a column added to
// one must be added to the other at the same position.
void AddZorbelHTML(int n, std::string& text)
{
    text.clear();
    // Zorbelanzahl and the size of the list are checked separately, so the index stays inside the
    // container even if the two disagree.
    if (n < 1 || n > Zorbelanzahl || n >= static_cast<int>(Zorbelliste.size()))
        return;
    const Zorbelntyp& v = Zorbelliste[n];
    // The stage loop uses this count as an index into the per-stage arrays, so it is held to
    // 0..MaxStufen.
    const int stufen = std::clamp(v.Stufenzahl, 0, MaxStufen);
    // Decides on both the C3 header and the C3 cell below; the two must use the same condition or
    // the row loses its alignment.
    const bool c3 = v.Calcmodus == TC3;
    const double startmasse = StartmasseNr(n);

    zeile(text, "    <h4>Zorbel: " + HtmlEscape(v.Name) + "</h4>");
    zeile(text, "  <table summary=\"Zorbeldaten\">");
    zeile(text, "    <tr>");
    zeile(text, "      <th>Startmasse<br>[kg]</th><th>Nutzlast<br>[kg]</th><th>Geschwindigkeit<br>[m/s]</th>"
                "<th>Verluste<br>[m/s]</th><th>Nutzlastanteil<br>[Prozent]</th>");
    // Continues the header row begun above; with the five cells there it gives eight columns, or
    // nine with C3.
    zeile(text, std::string("<th>Sattelpunkt<br>[km]</th><th>Perigäum<br>[km]</th><th>Apogäum<br>[km]</th>") +
                    (c3 ? "<th>C<sub>3</sub><br>[km²/s²]</th>" : ""));
    zeile(text, "    </tr>");
    zeile(text, "    <tr >");
    // An empty vehicle (lift-off mass 0) has no payload share: a dash.
    const std::string anteil = startmasse != 0
                                   ? Format("<td align=\"right\">%.2n</td>", {v.Nutzlast * 100 / startmasse})
                                   : std::string("<td align=\"right\">-</td>");
    zeile(text, Format("      <td align=\"right\">%.0n</td><td align=\"right\">%.0n</td><td align=\"right\">%.0n</td>"
                       "<td align=\"right\">%.0n</td>",
                       {startmasse, v.Nutzlast, v.Geschwindigkeit, v.Verlust}) +
                    anteil);
    zeile(text, zelle_oder_strich(v.Sattelpunkt, "%.2f"));
    zeile(text, zelle_oder_strich(v.ZielPeri, "%.2f"));
    zeile(text, zelle_oder_strich(v.ZielApo, "%.2f"));
    // Printed without the dash rule, because a C3 of 0 (parabolic) or below 0 (bound orbit) is a
    // meaningful value.
    if (c3)
        zeile(text, Format("      <td align=\"right\">%.2f</td>", {v.ZielC3}));
    zeile(text, "    </tr>");
    zeile(text, "    <tr>");
    zeile(text, "      <th>Startschub<br>[kN]</th><th>Geographische Breite<br>[Grad]</th><th>Azimut<br>[Grad]</th>"
                "<th>Verkleidung<br>[kg]</th><th>Abwurfzeitpunkt<br>[s]</th>");
    zeile(text, "      <th>Startwinkel<br>[Grad]</th><th>Konstant für<br>[s]</th><th>Starthöhe<br>[m]</th>"
                "<th>Startgeschwindigkeit<br>[m/s]</th>");
    zeile(text, "    </tr>");
    zeile(text, "    <tr>");
    const std::string z0n = "      <td align=\"right\">%.0n</td>";
    // The five placeholders are filled in the order of the header cells. The thrust is divided by
    // 1000 to match the kN of its heading.
    zeile(text, Format(z0n + z0n + z0n + z0n + z0n,
                       {StartschubNr(n) / 1000, v.Startinkl, v.Zielinkl, v.Verkleidung, v.VerkleidungAbwurfzeitpunkt}));
    zeile(text, Format(z0n + z0n + z0n + z0n, {v.Startwinkel, v.Startwinkelkonstant, v.Hoehe, v.Startv}));
    zeile(text, "    </tr>");
    zeile(text, "    <tr>");
    zeile(text, "    <th>Stufe</th><th>Anzahl</th><th>Vollmasse<br>[kg]</th><th>Leermasse<br>[kg]</th>"
                "<th>Spez. Impuls (Vakuum)<br>[m/s]</th>");
    zeile(text, "<th>Schub (Meereshöhe)<br>[kN]</th>");
    zeile(text, "<th>Schub Vakuum<br>[kN]</th>");
    zeile(text, "<th>Brenndauer<br>[s]</th>");
    zeile(text, "<th>Zündung<br>[s]</th>");
    zeile(text, "    </tr>");
    // Stage data is indexed from 1, so j serves both as the printed stage number and as the index.
    for (int j = 1; j <= stufen; ++j) {
        zeile(text, "    <tr>");
        zeile(text, Format("      <td align=\"right\">%d</td><td align=\"right\">%d</td><td align=\"right\">%.0n</td>"
                           "<td align=\"right\">%.0n</td><td align=\"right\">%.0n</td>",
                           {j, v.Anzahl[j], v.Vollmasse[j], v.Leermasse[j], v.Impuls[j]}));
        zeile(text, v.SchubBoden[j] <= 0 ? std::string(kStrich)
                                         : Format("      <td align=\"right\">%.1f</td>", {v.SchubBoden[j] / 1000}));
        zeile(text, v.Schub[j] <= 0 ? std::string(kStrich)
                                    : Format("      <td align=\"right\">%.1f</td>", {v.Schub[j] / 1000}));
        // Without a burn time the ignition time is replaced by a dash too. Two cells are written
        // either way, which keeps the row at nine columns. With a burn time, an ignition at 0 s is
        // shown as 0.00.
        if (v.Brennzeit[j] <= 0) {
            zeile(text, kStrich);
            zeile(text, kStrich);
        } else {
            zeile(text, Format("      <td align=\"right\">%.2f</td>", {v.Brennzeit[j]}));
            zeile(text, Format("      <td align=\"right\">%.2f</td>", {v.Zuendungszeit[j]}));
        }
        zeile(text, "    </tr>");
    }
    zeile(text, "  </table>");
    zeile(text, "  <br>");
}

// Ticks beyond the number of vehicles are ignored, and a tick list shorter than the table leaves
// the remaining vehicles out.
std::string ZorbelnHTMLText(const std::vector<bool>& angekreuzt, int& anzahl)
{
    std::string s;
    CSSDokumentKopf(s, CSSVorgabe);
    anzahl = 0;
    const int n = std::min(static_cast<int>(angekreuzt.size()), Zorbelanzahl);
    for (int i = 0; i < n; ++i) {
        if (!angekreuzt[static_cast<std::size_t>(i)])
            continue;
        // AddZorbelHTML clears its target, so it must get a string of its own; passing s would
        // wipe the document head and the earlier vehicles.
        std::string block;
        AddZorbelHTML(i + 1, block);
        s += block;
        s += "\r\n";
        ++anzahl;
    }
    CSSDokumentFuss(s);
    return s;
}

// A return of 0 is a success: with nothing ticked, the file is still written with head and tail.
// Failure is therefore told by -1, and fehler is set only then.
int ZorbelnHTMLExport(const std::string& pfad, const std::vector<bool>& angekreuzt, std::string& fehler)
{
    int anzahl = 0;
    const std::string text = ZorbelnHTMLText(angekreuzt, anzahl);
    const platform::SaveResult r = platform::save_atomic(pfad, text);
    if (!r) {
        fehler = r.error;  // names the file and why
        return -1;
    }
    return anzahl;
}

// Replaces the contents of text. Each row starts with CR instead of ending with one, which is why
// the heading row has none after it and the closing tag brings its own.
void StufenstrukturHTML(int n, const Stufenstrukturtyp& s, std::string& text)
{
    auto masse = [](double m) { return Format("%.1n kg ", {m}); };
    auto reihe = [&text](const char* label, const std::string& wert) {
        text += "\r<tr><td>";
        text += label;
        text += "</td><td>";
        text += wert;
        text += "</td></tr>";
    };
    text = "<table>\r";
    text += Format("<tr><th>Stufe</th><th>%d:</th></tr>", {n});
    reihe("Wasserstoffantrieb:", s.Wasserstoff ? "Ja" : "Nein");
    reihe("Druckförderung:", s.Druckfoerderung ? "Ja" : "Nein");
    reihe("Gewicht Treibstoff", masse(s.Treibstoff));
    // The estimate already holds its thrust in kN, so there is no division by 1000 as in the
    // vehicle table.
    reihe("Schub", Format("%.1f kN ", {s.Schub}));
    // Derived here and not stored: 10000 kg of propellant with 150 kg of residue shows 9850 kg.
    reihe("Nutzbarer Treibstoff", masse(s.Treibstoff - s.Treibstoffreste));
    reihe("Treibstoffreste", masse(s.Treibstoffreste));
    reihe("Gewicht Tanks", masse(s.Tanks));
    reihe("Gewicht Struktur", masse(s.Struktur));
    reihe("Gewicht Adapter", masse(s.Adapter));
    reihe("Gewicht Lenkung", masse(s.Lenkung));
    reihe("Gewicht Triebwerk", masse(s.Triebwerk));
    reihe("Gewicht Druckgas", masse(s.Druckgas));
    // The row appears only for separate tanks; with a shared construction the estimate sets this
    // mass to 0.
    if (s.GetrennteTanks)
        reihe("Gewicht Zwischentanksektion", Format("%.1n kg", {s.Zwischentanksektion}));
    reihe("Gesamtgewicht Stufe", masse(s.Gesamtmasse));
    reihe("Leergewicht Stufe", masse(s.Leermasse));
    reihe("Brennschlussgewicht", masse(s.Brennschlussmasse));
    if (s.Nutzlasthuelle > 0)
        reihe("Gewicht Nutzlasthülle", Format("%.1n kg", {s.Nutzlasthuelle}));
    text += "\r</table>";
}
