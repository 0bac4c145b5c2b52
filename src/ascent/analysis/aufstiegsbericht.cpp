/*
 * Writes one vehicle's ascent as a single HTML text. AufstiegsberichtErstellen reads the
 * designer's fields and runs the simulation once; each ticked section then appends its lines to
 * the same Dokument, taking its numbers from that run and the model, so the run has to come first.
 * The charts pass through the one chart the chart module holds: HTMLGrafikErstellen resets, fills
 * and draws it, and the caller's function fetches the PNG text before the next chart replaces it.
 * The small text helpers turn condition kinds and vehicle names into report texts.
 */
#include "ascent/analysis/aufstiegsbericht.hpp"

#include <algorithm>
#include <cmath>

#include "ascent/designer/aufstiegsdesigner_ausgabe.hpp"
#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "charts/xygrafik.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/model/html_zorbel.hpp"

using zahlen::Format;

// The kind is the index into the table, so the order of the entries must match the numbering of
// the start conditions.
std::string FreiflugStartText(int art)
{
    // Kinds 0..2 have the report's texts, kind 3 the coast dialog's item.
    static const char* const texte[] = {"Wenn Kreisbahngeschwindigkeit erreicht", "Wenn Vorgabegeschwindigkeit erreicht",
                                        "Nach .. Sekunden", "LEO → GEO Transfer (Freiflug nach GTO)"};
    // The range is tested before the table is read: kinds -1 and 4 both give an empty text. A
    // fifth entry needs the 4 raised as well.
    return art >= 0 && art < 4 ? texte[art] : std::string();
}

std::string FreiflugEndeText(int art)
{
    static const char* const texte[] = {"Wenn Apogäum erreicht", "Wenn Äquator erreicht", "Nach .. Sekunden",
                                        "Wenn .. km Höhe überschritten", "Perigäum erneut durchlaufen"};
    // Five end kinds, one more than for the start, so the two limits differ.
    return art >= 0 && art < 5 ? texte[art] : std::string();
}

// The points are taken by value because the array is changed twice: first the invalid points go,
// then the rest is reused for the saddle line.
void HTMLGrafikErstellen(int art, double beginn, double ende, TMesswerte punkte, const std::string& bezeichnung,
                         double sattel)
{
    // The chart is shared with the rest of the program, so it starts from a reset and carries
    // nothing over from an earlier chart.
    GrafikReset();
    UngueltigePunkteEntfernen(punkte);
    GrafikAddSerie(punkte, 0xFF0000, "Aufstiegsbahn");
    // Acceleration has no saddle height. The size is tested after the invalid points are gone, so
    // the cut to two points below only shortens the array. The curve has been added by then, so
    // overwriting its points comes after their use.
    if (art != 2 && punkte.size() >= 2) {
        // The same point array, cut to the two ends of the saddle line.
        punkte.resize(2);
        punkte[0].X = beginn;
        punkte[0].Y = sattel;
        punkte[1].X = ende;
        punkte[1].Y = sattel;
        GrafikAddSerie(punkte, 0x0000FF, "Minimalhöhe");
    }
    switch (art) {
    case 0: GrafikSetTitel(Format("Höhe-/Zeitdiagramm %s", {bezeichnung}), "Zeit [sec]", "Höhe [km]"); break;
    case 1: GrafikSetTitel(Format("Höhe-/Distanzdiagramm %s", {bezeichnung}), "Distanz [km]", "Höhe [km]"); break;
    default:
        GrafikSetTitel(Format("Beschleunigung/Zeitdiagramm %s", {bezeichnung}), "Zeit [sec]",
                       "Beschleunigung [m/s²]");
        break;
    }
    GrafikSetRunden(true, true);
    GrafikSetAspekt(0);
    GrafikSetZeitachse(false);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetSpline(false);
    GrafikSetNullpunkt(true, true);
    // The picture is 800 x 600. Drawing widens it by the last X label and
    // the legend, so the plot is made smaller by that much and drawn again;
    // what is left (a label whose width changed) is cut or filled.
    constexpr int B = 800, H = 600;
    // w and h are the plot size asked for, B and H the picture size wanted. If a plot of 800 x 600
    // gives a picture of 860 x 600, w becomes 800 + (800 - 860) = 740 and the next pass draws
    // narrower.
    int w = B, h = H;
    XYGrafik& g = GrafikAktuell();
    // Three drawings at most, since a narrower plot can change its labels and miss the size again.
    // It also stops once the plot has shrunk below 400 or 300, where a wide legend would leave
    // hardly any chart.
    for (int versuch = 0; versuch < 3; ++versuch) {
        GrafikSetGroesse(w, h, 2, 2, true);
        GrafikSetFormat("%.0n", "%.0n");
        GrafikZeichnen();
        if ((g.bild.breite == B && g.bild.hoehe == H) || w < B / 2 || h < H / 2)
            break;
        w += B - g.bild.breite;
        h += H - g.bild.hoehe;
    }
    // The size command is appended to the drawing and the two size fields are set with it; both
    // must name the same size, or the picture's commands and its stated size would disagree.
    if (g.bild.breite != B || g.bild.hoehe != H) {
        GrafikBefehl groesse;
        groesse.art = GrafikBefehl::Art::Groesse;
        groesse.x1 = B;
        groesse.y1 = H;
        g.bild.befehle.push_back(groesse);
        g.bild.breite = B;
        g.bild.hoehe = H;
    }
}

namespace {

// The document: one entry per line.
class Dokument {
public:
    // Each entry is closed by a CR alone, so callers pass lines without an ending.
    void operator()(const std::string& zeile)
    {
        text_ += zeile;
        text_ += '\r';
    }
    void zeilen(std::initializer_list<const char*> z)
    {
        for (const char* s : z)
            (*this)(s);
    }
    // Hands out the text itself, not a copy, so that the header, vehicle and footer parts can be
    // added to it directly and the finished text can be moved out.
    std::string& text() { return text_; }

private:
    std::string text_;
};

// Takes the designer non-const because it sets the model's OptModus; the other values are only
// read from the model and the last run.
void simulationsvorgaben(Dokument& z, TAufstiegsdesigner& d)
{
    TAufstiegsmodell& m = d.Modell;
    const TErgebnisRecord& R = d.Lauf->Aufstiegsergebnis;
    z.zeilen({"<h4>Simulationsvorgaben</h4>", "<table summary=\"Simulationsvorgaben\">", "<tr>",
              "<th>Azimuth</th><th>Geografische Breite</th><th>Höhe</th><th>Startgeschwindigkeit</th>"
              "<th>Startwinkel</th><th>Winkel konstant</th>",
              "</tr>", "<tr>"});
    z(Format("<td>%.1n Grad</td><td>%.1n Grad</td><td>%.0n m</td><td>%.0n m/s</td><td>%.0n Grad</td><td>%.1n s</td>",
             {m.VorgabeInklination, m.VorgabeGeoBreite, m.VorgabeStarthoehe, m.VorgabeStartv, m.VorgabeStartwinkel,
              m.VorgabeStartwinkelkonstant}));
    z("</tr>");
    // The mode field counts one lower than the enum: field 0 becomes 1, field -1 becomes 0, and
    // anything from 7 up ends at 8. It has to be set before the criterion text and the TC3 test
    // below read it.
    m.OptModus = static_cast<TVergleichsArt>(std::clamp(d.Felder.Rechenmodus + 1, 0, 8));
    z("<tr>");
    z("<th colspan=\"6\">" + HtmlEscape(AbbruchbedingungText(m.OptModus, m.VUebergangWert)) + "</th>");
    z("</tr>");
    // An escape target has no apogee to compare, so TC3 gets its own table with c3 in that place.
    if (m.OptModus != TC3) {
        z.zeilen({"<tr>", "<td>&nbsp;</td><th>Perigäum</th><th>Apogäum</th><th>Sattelhöhe</th>", "</tr>", "<tr>"});
        z(Format("<th>Vorgabe</th><td>%.0n km</td><td>%.0n km</td><td>%.0n km</td>",
                 {m.PerigaeumWert, m.ApogaeumWert, m.SattelWert}));
        z.zeilen({"</tr>", "<tr>"});
        z(Format("<th>Real</th><td>%.0n km</td><td>%.0n km</td><td>%.0n km</td>",
                 {R.Bahn.Peri, R.Bahn.apo, R.Minhoehe}));
        z("</tr>");
    } else {
        z.zeilen({"<tr>", "<td>&nbsp;</td><th>Perigäum</th><th>Sattelhöhe</th><th>c<sub>3</sub></th>", " </tr > ",
                  "<tr>"});
        // The model holds c3 in m²/s²; a million of them make one km²/s², so 12000000 is shown as
        // 12.
        z(Format("<th>Vorgabe:</th><td>%.0n km</td><td>%.0n km</td><td>%.0n km<sup>2</sup>/s<sup>2</sup></td>",
                 {m.PerigaeumWert, m.SattelWert, m.C3Wert / 1000000.0}));
        z.zeilen({"</tr>", "<tr>"});
        z(Format("<th>Real:</th><td>%.0n km</td><td>%.0n km</td><td>%.0n km²/s²</td>\r",
                 {R.Bahn.Peri, R.Minhoehe, R.c3 / 1000000.0}));
        z("</tr>");
    }
    z.zeilen({"<tr>",
              "<th>Inklination:</th><th>Maximalhöhe</th><th>Letzte Höhe</th><th>Nutzlast</th>"
              "<th>Maximalnutzlast</th><th>Dauer</th>",
              "</tr>", "<tr>"});
    z(Format("<td>%.1n Grad</td><td>%.0n km</td><td>%.0n km</td><td>%.0n kg</td><td>%.0n kg</td><td>%.1n s</td>",
             {R.Bahn.Inklpi, R.Maxhoehe, R.Lasthoehe, R.Nutzlast, R.Restmasse, R.Gesamtzeit}));
    z("</tr>");

    // The pitch points: the inner points of the programme.
    const TUmlenkVorgabe& p = d.Lauf->Winkelprogramm;
    // Signed, so that a short programme makes the limits negative and the loops write no columns.
    // With 6 entries the head runs Nr. 1 to 3 and the rows below read entries 2, 3 and 4: the
    // first two and the last are left out. Head and rows must keep the same count.
    const int l = static_cast<int>(p.size());
    z("<tr><th>Umlenkpunkte</th>");
    for (int j = 1; j <= l - 3; ++j)
        z(Format("<th>Nr. %d</th>", {j}));
    z("</tr>");
    z("<tr><th>Zeitpunkt</th>");
    for (int j = 2; j <= l - 2; ++j)
        z(Format("<td>%.1n s</td>", {p[static_cast<std::size_t>(j)].zeitpunkt}));
    z("</tr>");
    z("<tr><th>Winkel</th>");
    for (int j = 2; j <= l - 2; ++j)
        z(Format("<td>%.1n Grad</td>", {p[static_cast<std::size_t>(j)].Winkel}));
    z("</tr>");

    // The start condition alone decides whether the coast rows appear.
    if (m.FreiflugStartVorgabe.aktiv) {
        z.zeilen({"<tr><th>Freiflugphase</th>", "<th>Startbedingung</th>", "<th>Startwert</th>",
                  "<th>Endbedingung</th>", "<th>Endwert</th>", "</tr>", "<tr>"});
        z(Format("<td>Aktiv<td>%s</td><td>%.1n</td><td>%s</td><td>%.1n</td>",
                 {HtmlEscape(FreiflugStartText(m.FreiflugStartVorgabe.art)), m.FreiflugStartVorgabe.Wert,
                  HtmlEscape(FreiflugEndeText(m.FreiflugEndeVorgabe.art)), m.FreiflugEndeVorgabe.Wert}));
        z("</tr>");
    }
    z("</table>");
}

void stufentabelle(Dokument& z, const TAufstiegsdesigner& d)
{
    z.zeilen({"<h4>Parameter der Stufen</h4>", "<table>", "<tr>", "<th>nr.:</th>", "<th>Geschwindigkeit</th>",
              "<th>Maximalhöhe</th>", "<th>Maximaldistanz</th>", "<th>Flugzeit</th>", "<th>Perigäum</th>",
              "<th>Apogäum</th>", "<th>Inklination</th>", "</tr>"});
    const TStufenergebnisse& s = d.Stufen;
    // Stops before the last stage, whose values stand in the settings section, and never goes
    // beyond stage 6: three stages give rows 1 and 2.
    for (int k = 1; k < std::min(d.Modell.Stufenzahl, 7); ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (std::isnan(s.StufenV[i]))
            continue;  // an empty stage: no per-stage run
        z("<tr>");
        z(Format("<td>%d:</td><td>%.1n m/s</td><td>%.1n km </td><td>%.1n km</td><td>%.1n s</td><td>%.1n km</td>"
                 "<td>%.1n km</td><td>%.1n Grad</td>",
                 {k, s.StufenV[i], s.StufenHoehe[i], s.StufenDistanz[i], s.StufenZeit[i], s.StufenPeri[i],
                  s.StufenApo[i], s.StufenInkl[i]}));
        z("</tr>");
    }
    z("</table>");
}

// The events of the table window's grid as an HTML table, every cell
// escaped.
std::string ereignistabelle(const erg::TErgebnisTabelle& t)
{
    // Escaping happens in a copy, so the grid in the table window keeps its plain text.
    erg::TErgebnisTabelle kopie = t;
    for (int r = 0; r < kopie.RowCount(); ++r)
        for (int c = 0; c < kopie.ColCount(); ++c)
            kopie.SetCell(c, r, HtmlEscape(kopie.Cell(c, r)));
    return erg::GridToHTMLTable(kopie);
}

}  // namespace

std::string AufstiegsberichtErstellen(TAufstiegsdesigner& d, const TBerichtsabschnitte& abschnitte,
                                      const TPngBase64& png)
{
    // A fresh run of the current inputs.
    d.FelderLesen();
    TAufstiegslauf& l = *d.Lauf;
    // The pitch programme is built from the model just read and is then the run's input; the order
    // of these three steps cannot change.
    WinkelprogrammAufbauen(d.Modell, l.Winkelprogramm);
    EinzelSimulation(d.Modell, l, l.Winkelprogramm);

    Dokument z;
    AddHTMLHeader(z.text());
    const int nr = d.Zorbelnindex();
    if (abschnitte[0]) {
        std::string t;
        AddZorbelHTML(nr, t);
        z.text() += t;
    }
    if (abschnitte[1]) {
        std::string t;
        AddZorbelHTML(nr, t);
        z.text() += t;
        simulationsvorgaben(z, d);
    }
    if (abschnitte[2]) {
        // Fills the grid first, because the HTML table below is made from its cells.
        UmlenkpunktTabelle(l.Aufstiegsergebnis, *d.Ereignistabelle);
        z("<h4>Wichtige Aufstiegspunkte</h4>");
        z(ereignistabelle(d.Ereignistabelle->erg));
    }
    if (abschnitte[3])
        stufentabelle(z, d);

    static const char* const ueberschriften[] = {"<h4>Höhe/Zeit Diagramm</h4>", "<h4>Höhe/Distanz Diagramm</h4>",
                                                 "<h4>Beschleunigung/Zeit Diagramm</h4>"};
    const TErgebnisRecord& R = l.Aufstiegsergebnis;
    // Rows that count: Index, but not below 0 and not beyond the table. Index 5000 with 4000 rows
    // gives 4000.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, R.Index)), l.Aufstiegsdaten.size());
    for (int art = 0; art < 3; ++art) {
        if (!abschnitte[static_cast<std::size_t>(4 + art)])
            continue;
        z(ueberschriften[art]);
        // With fewer than four rows the heading stays and the picture is left out.
        if (l.Aufstiegsdaten.size() < 4)
            continue;
        TMesswerte punkte(n);
        for (std::size_t i = 0; i < n; ++i) {
            const TAufstiegssimRecord& r = l.Aufstiegsdaten[i];
            // Metres become kilometres for height and distance; time and acceleration go in as
            // they are.
            if (art == 1)
                punkte[i] = {r.sxunkorrigiert / 1000.0, r.Hoehe / 1000.0, 0};
            else
                punkte[i] = {r.t, art == 0 ? r.Hoehe / 1000.0 : r.a, 0};
        }
        // The saddle line spans the X axis of the run: the distance from 0
        // to the last row drawn, the time over the rows' own span.
        const TZeitspanne zeit = ZeilenZeitspanne(l);
        const double beginn = art == 1 ? 0.0 : zeit.von;
        // The test for n keeps n - 1 from wrapping around when there are no rows.
        const double ende = art == 1 ? (n > 0 ? l.Aufstiegsdaten[n - 1].sxunkorrigiert / 1000.0 : 0.0) : zeit.bis;
        HTMLGrafikErstellen(art, beginn, ende, std::move(punkte), d.Bezeichnung, d.Modell.SattelWert);
        // Must follow the drawing directly, as the function encodes the chart as it stands.
        // Calling an empty std::function would throw, so without one the image data stays empty.
        z("<img src=\"data:image/png;base64," + (png ? png() : std::string()) + "\">");
    }
    AddHTMLFooter(z.text());
    // text() returns a reference to a member, so without the move the whole document, pictures
    // included, would be copied.
    return std::move(z.text());
}

std::string BerichtDateiname(const std::string& bezeichnung)
{
    std::string name = bezeichnung;
    for (char& c : name)
        if (c == '/')
            c = '_';
    // Only the last point counts: "A/B.1.2" becomes "A_B.1.html". A name without a point keeps its
    // full length and gets the ending added.
    const std::size_t punkt = name.rfind('.');
    if (punkt != std::string::npos)
        name.resize(punkt);
    return name + ".html";
}
