/*
 * Runs the swing-by simulation over a range of values of one input and turns the runs into a table
 * with a path chart, or into result arrays that are charted later. Both loops follow the same
 * path: prepare once, restore that state, set offset and speed, run, then record the run only if
 * it succeeded. With a varied start speed, each loop can first search an offset that brings the
 * closest approach near a target. The SwingbySchleife passed along collects counts and first
 * messages, from which the closing note is built. Stop flag, last run and probe path are shared
 * outside TSwingby, so they must be read before the next run.
 */
#include "missions/swingby/swingby_tabellen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "charts/achsentitel.hpp"
#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

namespace {

// The window's parameter table, 97 texts: 0-16 result names, 17-21 names of
// the varied inputs, 22-38 axis and column captions of the results, 39-43
// units of the varied inputs, 44-60 units of the results, 61-79 number
// formats (varied input p: 61 + p, result q: 63 + q; the two ranges
// overlap), 80-96 series colours of the results ($BBGGRR).
constexpr std::array<std::string_view, 97> kParameterTexte = {
    // 0-16 result names
    "Planetennächster Punkt", "Perihel", "Aphel", "Halbachse", "Aphel-Perihel", "Entfenrung bei Sim-Ende", "Simdauer",
    "Endgeschwindigkeit (Zielentfernung konstant)", "Maximalgeschwindigkeit bei Annäherung",
    "Differenz zur Fluchtgeschwindigkeit", "Geschwindigkeitsdifferenz am Zielpunkt", "Geschwindigkeit Zielpunkt",
    "Eintrittswinkel", "Austrittswinkel", "Distanzoffset", "Reisedauer", "Veränderter Parameter",
    // 17-21 varied inputs
    "Offset beim Start", "Startgeschwindigkeit", "Winkelvorgabe", "ΔV-Änderung", "ΔV-Distanz",
    // 22-38 captions of the results
    "Planetennächster Punkt", "Perihel", "Aphel", "Halbachse", "Aphel-Perihel", "Entfernung\rbei Sim-Ende",
    "Reisedauer", "Endgeschwindigkeit\rbei Sim-Ende", "Maximalgeschwindigkeit\rbei Annäherung",
    "Differenz zur\rFluchtgeschwindigkeit", "Geschwindigkeitsdifferenz\ram Zielpunkt", "Geschwindigkeit\rZielpunkt",
    "Eintrittswinkel", "Austrittswinkel", "Distanz Offset", "Reisedauer bis zum Ziel", "Veränderter Parameter",
    // 39-43 units of the varied inputs
    "km", "m/s", "Grad", "m/s", "km",
    // 44-60 units of the results
    "km", "Mill. km", "Mill. km", "Mill. km", "Mill. km", "Mill. km", "Tage", "m/s", "m/s", "m/s", "m/s", "m/s",
    "Grad", "Grad", "km", "", "km",
    // 61-79 number formats
    "%.0n", "%.0n", "%.0n", "%.2n", "%.2n", "%.2n", "%.1n", "%.1n", "%.0n", "%.0n", "%.0n", "%.0n", "%.1n", "%.2n",
    "%.2n", "%.2n", "%.0n", "%0n", "%.0n",
    // 80-96 series colours ($BBGGRR)
    "$FF", "$FF0000", "$32CD9A", "$800000", "$8000", "$800080", "$808000", "$8080", "$D7FF", "$B48246", "$2A2AA5",
    "$8B3D48", "$32CD9A", "$E16941", "$808080", "$FFFF", "$0"};

std::string text(int i) { return std::string(kParameterTexte[i]); }

// A colour text "$BBGGRR" as a colour value.
int farbwert(int i) { return static_cast<int>(std::strtol(text(i).substr(1).c_str(), nullptr, 16)); }

}  // namespace

const std::array<SwingbyVariation, 5>& SwingbyVariationen()
{
    // Built on the first call and kept; the returned reference stays valid until the program ends.
    static const std::array<SwingbyVariation, 5> v = [] {
        std::array<SwingbyVariation, 5> a;
        // Input 1 takes texts 18, 40 and 62: "Startgeschwindigkeit", "m/s" and "%.0n".
        for (int p = 0; p < 5; ++p)
            a[p] = {text(17 + p), text(39 + p), text(61 + p)};
        return a;
    }();
    return v;
}

const std::array<SwingbyErgebnisGroesse, kSwingbyErgebnisse>& SwingbyErgebnisGroessen()
{
    static const std::array<SwingbyErgebnisGroesse, kSwingbyErgebnisse> g = [] {
        std::array<SwingbyErgebnisGroesse, kSwingbyErgebnisse> a;
        // Result 6 takes texts 6, 28, 50 and 69 and colour 86: "Simdauer", "Reisedauer", "Tage",
        // "%.0n" and 0x808000.
        for (int q = 0; q < kSwingbyErgebnisse; ++q)
            a[q] = {text(q), text(22 + q), text(44 + q), text(63 + q), farbwert(80 + q)};
        return a;
    }();
    return g;
}

namespace {

// The values of a range: start, start + step, ... while <= end; exactly one
// when the end is not above the start.
int anzahl_werte(double start, double ende, double schritt)
{
    // Written as a negation so that a NaN limit also gives one value. It also keeps the division
    // below from being reached with a single-value range, whose step is not checked.
    if (!(ende > start))
        return 1;
    // The tiny factor saves the last value from rounding: 0 to 0.3 in steps of 0.1 divides to just
    // under 3, which floor alone would turn into 2 and so lose 0.3. With it the count is 4. The
    // step must be above 0, which SwingbyParameterPruefen ensures.
    return static_cast<int>(std::floor((ende - start) / schritt * (1 + 1e-12))) + 1;
}

// Multiplying instead of adding the step each time keeps rounding errors from piling up over a
// long range.
double wert_bei(double start, double schritt, int i) { return start + i * schritt; }

// The prepared state every run of a loop starts from.
struct Ausgangslage {
    // Both are copies, because a run works directly on the members of TSwingby and leaves its
    // results, such as Mindist, in SimDaten.
    Himmelskoerper sonde;
    TSimType sim;
    void wiederherstellen(TSwingby& s) const
    {
        s.Sonde = sonde;
        s.SimDaten = sim;
    }
};

Ausgangslage vorbereiten(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv)
{
    // The preparation has to come first, since the copies are taken from what it writes into `s`.
    s.SimulationVorbereiten(e, dv);
    return {s.Sonde, s.SimDaten};
}

// The burn settings a table varies (p = 2 to 4).
void zuendung_setzen(TSwingby& s, int p, double x)
{
    // Writes into the live settings, so it has to follow the restore, which would otherwise undo
    // it. The prepared copy stays as it was, and the next value starts without this change.
    TDVRecord& dv = s.SimDaten.Geschwindigkeitsaenderung;
    switch (p) {
    case 2:
        dv.AenderungDV = true;
        dv.Aenderungswinkel = x;
        dv.ChangeSpeedvektor = winkelvorgabe;
        break;
    case 3:
        dv.AenderungDV = true;
        dv.Aenderungsbetrag = x;
        break;
    case 4:
        dv.AenderungDV = true;
        // The input is a height in km above the surface, the setting a distance in metres from the
        // centre: 300 km over a radius of 6,371,000 m gives 6,671,000 m.
        dv.AenderungsDistanz = x * 1000.0 + s.Planet.Radius;
        break;
    default: break;
    }
}

void satz_anhaengen(std::string& text, const std::string& satz)
{
    if (satz.empty())
        return;
    if (!text.empty())
        text += "\n";
    text += satz;
}

std::string schleifen_hinweis(const SwingbySchleife& l)
{
    std::string h;
    // The stop comes first, as it explains missing results better than the counts do. Laeufe at 0
    // without a stop means that the input check refused each start speed; Laeufe above 0 with
    // nothing recorded means that runs were made but none succeeded.
    if (SimulationAbgebrochen())
        h = "Die Berechnung wurde abgebrochen; die Ergebnisse bis dahin bleiben erhalten.";
    else if (l.Erfolgreich == 0 && l.Laeufe == 0)
        h = "Kein Wert des Bereichs ließ sich rechnen: es gibt keine Ergebnisse.";
    else if (l.Erfolgreich == 0)
        h = "Kein Lauf kam dem Vorbeiflugkörper nahe: es gibt keine Ergebnisse.";
    // These notes are added even when runs were recorded, each on a line of its own.
    satz_anhaengen(h, SwingbyUebersprungenHinweis(l));
    satz_anhaengen(h, SwingbyGekuerztHinweis(l));
    if (l.Suchgrenze)
        satz_anhaengen(h, Format("Die Offset-Suche wurde nach %d Läufen beendet; es gilt der beste Offset bis dahin.",
                            {kSwingbyMaxSuchlaeufe}));
    return h;
}

// MinimaldistanzAnpassen: the offset stepped from offset1 towards offset2
// until the closest approach lies within 100 km of the target, gets worse,
// exceeds offset2, or the stop flag is set. Leaves the offset in the
// settings' Distoffset (restored state otherwise).
double minimaldistanz_anpassen(TSwingby& s, const Ausgangslage& a, double v, const SwingbyParameter& p,
                               const SwingbyTitel& titel, SwingbySchleife& l)
{
    double offset = p.offset1;
    const double schritt = (p.offset2 - p.offset1) / 10.0;
    // A start value this large keeps the "got worse" test from ending the first pass, which has no
    // earlier deviation to compare with.
    double vorher = 1e20;
    // Captures the offset by reference, so each call runs with its current value, starting from
    // the prepared state.
    auto lauf = [&] {
        a.wiederherstellen(s);
        s.SetzeOffsetUndStartv(offset, v);
        s.SwingbyRechnen(false, nullptr);
        SwingbyLaufVermerken(l);
    };
    lauf();
    // Without a fly-by at the first offset there is no closest approach to compare, so the search
    // ends at offset1.
    if (!s.Erfolgreich())
        return offset;
    for (int n = 0;; ++n) {
        if (n == kSwingbyMaxSuchlaeufe) {
            l.Suchgrenze = true;
            break;
        }
        // The deviation of the last run has to be saved before the next run overwrites Mindist.
        const double davor = vorher;
        vorher = std::fabs(s.SimDaten.Mindist - p.Mindist);
        offset += schritt;
        if (titel)
            titel(Format("Minimaldistanz: %.0n", {s.SimDaten.Mindist}));
        KeepAlive();
        lauf();
        if (SimulationAbgebrochen() || std::fabs(s.SimDaten.Mindist - p.Mindist) < 100 || vorher > davor ||
            s.SimDaten.Mindist > p.offset2)
            break;
    }
    return offset;
}

// The points GrafikAusduennen(kopie, anzahl) leaves of a copy of `punkte`,
// taken without copying the whole list first: a path holds some 190000
// points, and the full copy cost the window tens of milliseconds per row
// without a keep-alive call.
TMesswerte ausgeduennt(const TMesswerte& punkte, int anzahl)
{
    // The whole-number quotient is the stride: 190000 points for 1000 give every 190th, so 1000
    // points. Because it rounds down, more than `anzahl` can remain; 2500 points give a stride of
    // 2 and 1250 points. Fewer points than `anzahl` give 0 and are returned complete, as a stride
    // of 0 would never end the loop.
    const std::size_t n = anzahl > 0 ? punkte.size() / static_cast<std::size_t>(anzahl) : 0;
    if (n == 0)
        return punkte;
    TMesswerte d;
    d.reserve(punkte.size() / n + 1);
    for (std::size_t i = 0; i < punkte.size(); i += n)
        d.push_back(punkte[i]);
    return d;
}

}  // namespace

Eingabefehler SwingbyParameterPruefen(const SwingbyParameter& p)
{
    using namespace eingabepruefung;
    // The second text of each error names the input field concerned. This check also protects
    // SwingbyVariationen, which the loops index with XAchse unchecked.
    if (p.XAchse < 0 || p.XAchse > 4)
        return {"Bitte wählen Sie, was verändert werden soll (\"Verändere:\").", "XAchse"};
    if (Eingabefehler f = ErsterFehler({Zahl(p.start, "start", "Der Startwert"), Zahl(p.ende, "ende", "Der Endwert"),
                                        Zahl(p.intervall, "intervall", "Die Schrittweite")}))
        return f;
    // An end at or below the start is allowed and means one value, for which the step does not
    // matter.
    if (p.ende > p.start) {
        if (!(p.intervall > 0))
            return {"Die Schrittweite muss größer als 0 sein.", "intervall"};
        // The count is one more than the whole steps: 0 to 9999 in steps of 1 gives the permitted
        // 10000 values, 0 to 10000 is refused. The limit also keeps the count within int.
        if ((p.ende - p.start) / p.intervall >= kSwingbyMaxWerte)
            return {Format("Der Bereich ergibt mit dieser Schrittweite zu viele Werte (höchstens %d).",
                           {kSwingbyMaxWerte}),
                    "intervall"};
    }
    // The offset is searched only when the start speed varies, so other choices may leave these
    // fields unusable.
    if (p.XAchse == 1 && p.mindistCheck) {
        if (Eingabefehler f = ErsterFehler({Zahl(p.Mindist, "Mindist", "Die Minimaldistanz"),
                                            Zahl(p.offset1, "offset1", "Der Offset-Start"),
                                            Zahl(p.offset2, "offset2", "Das Offset-Ende")}))
            return f;
        // The searches step from the Offset-Start up to the Offset-Ende.
        if (!(p.offset2 > p.offset1))
            return {"Das Offset-Ende muss größer als der Offset-Start sein.", "offset2"};
    }
    return {};
}

void SwingbyLaufVermerken(SwingbySchleife& l)
{
    // After the stop command a run does not start and leaves the end of the
    // one before; the stop has its own note.
    if (SimulationAbgebrochen())
        return;
    // LetzterLauf knows just the latest run, so this has to be called after each run and before
    // the next one.
    const Laufergebnis& e = LetzterLauf();
    if (e.Grund != Laufende::Schrittlimit && e.Grund != Laufende::Rechenzeit && e.Grund != Laufende::Eingabefehler)
        return;
    // The old count is tested, so only the first cut run stores its message; later ones just raise
    // the count.
    if (l.Gekuerzt++ == 0)
        l.Laufmeldung = e.Meldung;
}

std::string SwingbyGekuerztHinweis(const SwingbySchleife& l)
{
    if (l.Gekuerzt == 0)
        return {};
    return Format("Vorzeitig beendete Läufe: %d. ", {l.Gekuerzt}) + l.Laufmeldung;
}

bool SwingbyStartMoeglich(const SwingbyEingabe& e, double v, SwingbySchleife& l)
{
    // The check runs on a copy, leaving the caller's input with its own start speed.
    SwingbyEingabe mit_v = e;
    mit_v.startgeschwindigkeit = v;
    const Eingabefehler f = SwingbyEingabePruefen(mit_v);
    if (!f)
        return true;
    if (l.Uebersprungen++ == 0) {
        l.ErsteUebersprungen = v;
        l.Startmeldung = f.Meldung;
    }
    return false;
}

std::string SwingbyUebersprungenHinweis(const SwingbySchleife& l)
{
    if (l.Uebersprungen == 0)
        return {};
    return Format("Nicht gerechnete Werte der Startgeschwindigkeit: %d (der erste: %.1n m/s). ",
                  {l.Uebersprungen, l.ErsteUebersprungen}) +
           l.Startmeldung;
}

double MinimaldistanzSuchen(TSwingby& s, const Himmelskoerper& sonde0, const TSimType& sim0, double v, double ziel,
                            double oben, double unten, SwingbySchleife& l)
{
    // The step is positive only with `oben` above `unten`, which SwingbyParameterPruefen ensures
    // for the table's call.
    double schritt = (oben - unten) / 10.0;
    double bester = 1e30;
    double x = unten;
    double bestx = unten;
    for (int n = 0;; ++n) {
        if (n == kSwingbyMaxSuchlaeufe) {
            l.Suchgrenze = true;
            break;
        }
        s.Sonde = sonde0;
        s.SimDaten = sim0;
        s.SimDaten.Distoffset = x;
        // Applies to the search runs alone, of which only Mindist is used. The caller restores its
        // own settings before the run it records.
        s.SimDaten.Abbruchkriterium = VerlasseEinflussphaere;
        s.Sonde.vy = v;
        s.SwingbyRechnen(false, nullptr);
        SwingbyLaufVermerken(l);
        KeepAlive();
        bool verfeinern = false;
        // A run without a fly-by is neither better nor worse; the scan steps past it.
        if (s.Erfolgreich()) {
            const double abw = std::fabs(s.SimDaten.Mindist - ziel);
            if (abw < bester) {
                bester = abw;
                bestx = x;
            } else {
                // The first run that does not improve on the best ends this scan, on the view that
                // the minimum has been passed.
                verfeinern = true;
            }
        }
        if (!verfeinern) {
            if (SimulationAbgebrochen())
                break;
            x += schritt;
            // Goes on only inside the range and while the best run is still 50 km or more off;
            // otherwise the narrowing below decides.
            if (x <= oben && bester >= 50)
                continue;
        }
        if (SimulationAbgebrochen())
            break;
        // The next range reaches one step to either side of the best run, so the new step is a
        // fifth of the old: 1000 km becomes 200, 40 and then 8, which is below 10 and ends the
        // search.
        x = bestx - schritt;
        oben = bestx + schritt;
        schritt = (oben - x) / 10.0;
        if (!(schritt >= 10 && bester >= 50))
            break;
    }
    return x;
}

SwingbySchleife SwingbyTabelle(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv, const SwingbyParameter& p,
                               erg::TErgebnisTabelle& t, const SwingbyTitel& titel, int wegepunktintervall_h)
{
    SwingbySchleife l;
    const int px = p.XAchse;
    const SwingbyVariation& variiert = SwingbyVariationen()[px];
    std::vector<int> spalten;
    for (int q = 0; q < 16; ++q)
        if (p.Liste[q])
            spalten.push_back(q);
    // An upper bound for the rows: values that are skipped or fail leave some unused, and these
    // are cut off after the loop.
    const int n = anzahl_werte(p.start, p.ende, p.intervall);

    erg::ClearGrid(t);
    t.SetFixedRows(1);
    t.SetFixedCols(1);
    t.SetColCount(1 + static_cast<int>(spalten.size()));
    t.SetRowCount(n + 1);
    t.SetHeaderRowHeight(2 * 22);
    t.SetCell(0, 0, variiert.Name + "\r[" + variiert.Einheit + "]");
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const SwingbyErgebnisGroesse& g = SwingbyErgebnisGroessen()[spalten[i]];
        t.SetCell(static_cast<int>(i) + 1, 0, g.Beschriftung + "\r[" + g.Einheit + "]");
    }

    const Ausgangslage a = vorbereiten(s, e, dv);
    GrafikReset();
    const double v0 = a.sim.Startgeschwindigkeit;
    // A run with the unvaried input, neither counted nor tabulated. If the loop makes no run, the
    // start orbit drawn at the end comes from the state this one leaves.
    s.SwingbyRechnen(false, nullptr);

    int r = 0;
    for (int i = 0; i < n && !SimulationAbgebrochen(); ++i) {
        const double x = wert_bei(p.start, p.intervall, i);
        // Checked before the restore: the chart's start orbit stays that of
        // the last run made.
        if (px == 1 && !SwingbyStartMoeglich(e, x, l))
            continue;
        a.wiederherstellen(s);
        if (titel)
            titel(Format("Rechne mit %.0n", {x}));
        KeepAlive();
        // Offset and speed begin at their prepared values and at most one is replaced; a burn
        // input goes into the settings instead.
        double offset = a.sim.Distoffset, v = v0;
        if (px == 0)
            offset = x;
        else if (px == 1)
            v = x;
        else
            zuendung_setzen(s, px, x);
        s.SetzeOffsetUndStartv(offset, v);
        s.SwingbyRechnen(true, nullptr, wegepunktintervall_h);
        SwingbyLaufVermerken(l);
        // Counts values, not simulations: the search runs and the repeat below are not added.
        ++l.Laeufe;
        if (!s.Erfolgreich())
            continue;
        // The run above shows whether this speed gives a fly-by at all before the longer search is
        // spent on it. The search records no waypoints and leaves its own settings behind, so the
        // run is restored and repeated with the offset found.
        if (px == 1 && p.mindistCheck) {
            const double o = MinimaldistanzSuchen(s, a.sonde, a.sim, v, p.Mindist, p.offset2, p.offset1, l);
            a.wiederherstellen(s);
            s.SetzeOffsetUndStartv(o, v);
            s.SwingbyRechnen(true, nullptr, wegepunktintervall_h);
            SwingbyLaufVermerken(l);
        }
        // A run the stop command ended (or one that started after it and did
        // nothing) gives no row and no path.
        if (SimulationAbgebrochen() || !s.Erfolgreich())
            continue;
        // Grows only for recorded runs, so the rows have no gaps; row 0 is the caption.
        ++r;
        ++l.Erfolgreich;
        // Has to be taken now, because the next run replaces the path points.
        TMesswerte weg = ausgeduennt(SondenBahnpunkte, 1000);
        // The offset actually flown, after any search, picks the colour: red for negative, green
        // otherwise ($BBGGRR).
        const int farbe = s.SimDaten.Distoffset < 0 ? 0xFF : 0x8000;
        // Metres become the chart's million km: 1.5e11 becomes 150.
        for (TMessrecord& m : weg)
            m = {m.X / 1e9, m.Y / 1e9, farbe};
        GrafikAddSerie(std::move(weg), farbe, "");
        if (r >= t.RowCount())
            t.SetRowCount(r + 1);
        t.SetCell(0, r, Format(variiert.Zahlformat, {x}));
        for (std::size_t c = 0; c < spalten.size(); ++c)
            t.SetCell(static_cast<int>(c) + 1, r,
                      Format(SwingbyErgebnisGroessen()[spalten[c]].Zahlformat, {s.ErgebnisWert(spalten[c])}));
    }
    // The window breathes once more before the rows are fitted and the
    // paths drawn: it then waits for that work alone.
    KeepAliveJetzt();
    // Ten values of which three gave nothing leave r at 7, hence 8 rows with the caption.
    t.SetRowCount(r + 1);
    erg::AdjustTableWidth(t);
    if (titel)
        titel("Swing-By Berechnungen");

    // The start orbit of the last run, its periapsis where the paths start.
    const TOrbitalelements& b = s.SimDaten.Startbahn;
    TMesswerte start;
    // Semi-major axis minus periapsis is the distance from the centre of the ellipse to its focus,
    // so the shift puts the focus at the origin: 150e9 and 140e9 m give -10 million km.
    BahnEllipsePunkte(b, start, 1e9, -(b.Halbachse - b.Peri) / 1e9);
    GrafikAusduennen(start, 1000);
    GrafikAddSerie(std::move(start), 0x800000, "Startbahn");
    GrafikSetAspekt(0);
    GrafikSetGroesse(700, 700, 2, 2, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetTitel("Swing-By Sonnensystem", "Mill. km", "Mill. km");
    GrafikZeichnenAspekt();
    l.Hinweis = schleifen_hinweis(l);
    return l;
}

SwingbySchleife SwingbyGrafikenBerechnen(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv,
                                        const SwingbyParameter& p, const SwingbyTitel& titel)
{
    SwingbySchleife l;
    const int px = p.XAchse;
    const SwingbyVariation& variiert = SwingbyVariationen()[px];
    // All 17 arrays are emptied together, since sorting and charting rely on equal lengths.
    for (auto& a : s.Ergebnisse)
        a.clear();
    // Stored with the results, so that a later chart can name its axis after the input these runs
    // varied, whatever the dialog then holds.
    s.ErgebnisseVariiert = px;
    const Ausgangslage a = vorbereiten(s, e, dv);
    const double v0 = a.sim.Startgeschwindigkeit;
    const int n = anzahl_werte(p.start, p.ende, p.intervall);
    for (int i = 0; i < n && !SimulationAbgebrochen(); ++i) {
        const double x = wert_bei(p.start, p.intervall, i);
        a.wiederherstellen(s);
        if (titel)
            titel(Format("Berechne mit %s =  %.0n ", {variiert.Name, x}) + variiert.Einheit);
        KeepAlive();
        double offset = a.sim.Distoffset, v = v0;
        if (px == 0) {
            offset = x;
        } else if (px == 1) {
            v = x;
            if (!SwingbyStartMoeglich(e, v, l))
                continue;
            if (p.mindistCheck)
                offset = minimaldistanz_anpassen(s, a, v, p, titel, l);
        }
        // The offset search leaves the state of its last run, so the prepared one is needed again
        // before the run that counts.
        a.wiederherstellen(s);
        s.SetzeOffsetUndStartv(offset, v);
        s.SwingbyRechnen(false, nullptr);
        SwingbyLaufVermerken(l);
        ++l.Laeufe;
        if (SimulationAbgebrochen() || !s.Erfolgreich())
            continue;
        ++l.Erfolgreich;
        // Each recorded run adds one value to each array, so one index belongs to one run across
        // all 17.
        for (int j = 0; j < 16; ++j)
            s.Ergebnisse[j].push_back(s.ErgebnisWert(j));
        s.Ergebnisse[16].push_back(x);
    }
    // The charts follow without keep-alive calls: the window breathes first.
    KeepAliveJetzt();
    l.Hinweis = schleifen_hinweis(l);
    return l;
}

void ErgebnisseSortieren(std::array<std::vector<double>, kSwingbyErgebnisse>& e)
{
    const std::size_t n = e[16].size();
    // Arrays of unequal length are left unsorted: an index would no longer mean one run, and the
    // swaps could reach past the end of a shorter array.
    for (const auto& a : e)
        if (a.size() != n)
            return;
    // Exchange sort, moving the whole run on each swap. Varied values 300, 100, 200 become 100,
    // 300, 200 and then 100, 200, 300. The effort grows with the square of the count, which
    // kSwingbyMaxWerte bounds for one loop.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (e[16][j] < e[16][i])
                for (auto& a : e)
                    std::swap(a[i], a[j]);
}

namespace {

// A result on an axis of "Grafiken darstellen" with its unit: array 16 is
// the input the runs varied, the travel time (no unit in the table) is in
// days.
GrafikGroesse achsengroesse(const TSwingby& s, int q)
{
    // Without a known varied input, array 16 falls back to its general caption and shows no unit.
    if (q == 16 && s.ErgebnisseVariiert >= 0 && s.ErgebnisseVariiert < 5) {
        const SwingbyVariation& v = SwingbyVariationen()[static_cast<std::size_t>(s.ErgebnisseVariiert)];
        return {v.Name, v.Einheit};
    }
    const SwingbyErgebnisGroesse& g = SwingbyErgebnisGroessen()[static_cast<std::size_t>(q)];
    if (q == 16)
        return {g.Beschriftung, ""};
    return {g.Beschriftung, q == 15 && g.Einheit.empty() ? "Tage" : g.Einheit};
}

}  // namespace

bool SwingbyGrafikenDarstellen(TSwingby& s, const SwingbyParameter& p)
{
    const int k = p.xliste;
    // Tested before the reset, so an existing chart survives a missing choice. 16 is allowed and
    // puts the varied value on the x axis.
    if (k < 0 || k > 16)
        return false;
    // The reset first: it would put back the switches set before it.
    GrafikReset();
    GrafikSetAspekt(0);
    GrafikSetGroesse(700, 700, 2, 2, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, true);
    GrafikSetFormat("%.0n", "%.0n");
    // Sorts the stored results themselves, so the order stays for later charts. It follows the
    // varied value, not the result chosen for the x axis.
    if (p.SortWerte)
        ErgebnisseSortieren(s.Ergebnisse);
    const std::vector<double>& xs = s.Ergebnisse[k];
    std::vector<GrafikGroesse> y_groessen;
    for (int j = 0; j < 16; ++j) {
        if (!p.Liste[j])
            continue;
        y_groessen.push_back(achsengroesse(s, j));
        const std::vector<double>& ys = s.Ergebnisse[j];
        const SwingbyErgebnisGroesse& g = SwingbyErgebnisGroessen()[j];
        TMesswerte serie;
        // Points pair the two arrays by run; the shorter length bounds the loop, and empty arrays
        // give an empty series.
        for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
            serie.push_back({xs[i], ys[i], g.Farbe});
        GrafikAusduennen(serie, 1000);
        GrafikAddSerie(std::move(serie), g.Farbe, g.Beschriftung);
    }
    // Set after the loop because the y title is built from the names and units gathered there.
    GrafikSetTitel("Swing-By Auswertung", GrafikAchsentitel(achsengroesse(s, k)), GrafikAchsentitel(y_groessen));
    GrafikZeichnenAspekt();
    return true;
}
