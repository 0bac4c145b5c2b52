/*
 * Computes FCEA2 points one after another through a caller-supplied function, either along a range
 * of one parameter or in narrowing windows around the best mixture ratio. The matching check,
 * FCEAKurvePruefen or FCEASuchePruefen, has to come first, since the computations do not test
 * their input again. For a curve, FCEAKurveBerechnen collects three series and writes the table,
 * and FCEAKurveGrafik then draws the same series. A stop is looked for after each point, and the
 * table is written only once all points are through, so a stopped run leaves it unchanged.
 */
#include "vehicles/engines/fcea_kurven.hpp"

#include <cmath>
#include <optional>

#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"

namespace {

// One row of the dialog: from, to, count and the names of their fields.
struct Reihe {
    double start, ende, zahl;
    const char *feld_start, *feld_ende, *feld_zahl;
};

// The varied parameter (an unknown choice counts as the chamber pressure).
int auswahl_von(const FCEAKurveEingabe& e)
{
    // The result also indexes the three-entry heading and title tables below, so an index of -1
    // from an empty selection must not get through.
    return e.Auswahl == AuswahlExpansion || e.Auswahl == AuswahlMischung ? e.Auswahl : AuswahlDruck;
}

// Keeps each value together with the name of its dialog field, so that a failed check can name the
// field it came from.
Reihe reihe(const FCEAKurveEingabe& e, int auswahl)
{
    switch (auswahl) {
    case AuswahlExpansion:
        return {e.Expansionstart, e.Expansionende, e.Expanionszahl, "Expansionstart", "Expansionende", "Expanionszahl"};
    case AuswahlMischung:
        return {e.Michungstart, e.EndeMischung, e.EndVerhaeltnis, "Michungstart", "EndeMischung", "EndVerhaeltnis"};
    default:
        return {e.Brennkammerdruckstart, e.Brennkammerdruckende, e.Brennkammerdruckzahl, "Brennkammerdruckstart",
                "Brennkammerdruckende", "Brennkammerdruckzahl"};
    }
}

// Returns a reference, so that checking and the curve loop can overwrite the chosen value without
// a case distinction of their own.
double& parameter(CEABetriebspunkt& p, int auswahl)
{
    return auswahl == AuswahlExpansion ? p.Flaechenverhaeltnis
           : auswahl == AuswahlMischung ? p.OF
                                        : p.Brennkammerdruck;
}

// The operating point of the "from" fields.
CEABetriebspunkt startpunkt(const FCEAKurveEingabe& e)
{
    // Filled by position: the order must match the members of CEABetriebspunkt, as swapped doubles
    // would compile without complaint.
    return {e.Oxydator, e.Brennstoffe, e.Michungstart, e.Brennkammerdruckstart, e.Expansionstart};
}

// A value of one parameter as the program takes it, checked through the
// interface's own check with valid values for the other two.
Eingabefehler wert_pruefen(int auswahl, double x, const char* feld)
{
    CEABetriebspunkt p{0, 0, 1, 1, 2};
    parameter(p, auswahl) = x;
    Eingabefehler f = CEAPunktPruefen(p);
    // Replaces the field name with that of the dialog field, because the same check serves start
    // and end values alike.
    if (f)
        f.Feld = feld;
    return f;
}

Eingabefehler zahl_pruefen(double n, const char* feld)
{
    // At least 2, because the step is the range divided by the count less one. Written as a
    // negation so that NaN is refused as well.
    if (!(n >= 2))
        return {"Anzahl Werte muss mindestens 2 sein!", feld};
    // FCEAKurveBerechnen casts the count to int; a value such as 10.5 would otherwise be cut to 10
    // unnoticed.
    if (n != std::floor(n))
        return {"Anzahl Werte muss eine ganze Zahl sein!", feld};
    if (n > kFCEAMaxWerte)
        return {zahlen::Format("Anzahl Werte darf höchstens %d sein!", {kFCEAMaxWerte}), feld};
    return {};
}

Eingabefehler grundwerte_pruefen(const FCEAKurveEingabe& e)
{
    // A combo box without a selection gives -1. These bounds are what lets name() index the
    // propellant tables without a test.
    if (e.Oxydator < 0 || e.Oxydator >= kOxidatorAnzahl)
        return {kMeldungTreibstoffWaehlen, "Oxydator"};
    if (e.Brennstoffe < 0 || e.Brennstoffe >= kBrennstoffAnzahl)
        return {kMeldungTreibstoffWaehlen, "Brennstoffe"};
    // All three start values are checked, not just the varied one, because the other two enter
    // each point as fixed values.
    for (int a : {AuswahlDruck, AuswahlExpansion, AuswahlMischung}) {
        const Reihe r = reihe(e, a);
        if (Eingabefehler f = wert_pruefen(a, r.start, r.feld_start))
            return f;
    }
    return {};
}

// End value and count of a row that is run through.
Eingabefehler reihe_pruefen(const FCEAKurveEingabe& e, int auswahl)
{
    const Reihe r = reihe(e, auswahl);
    if (Eingabefehler f = wert_pruefen(auswahl, r.ende, r.feld_ende))
        return f;
    // Only the mixture row must rise, since the search steps upward until it passes the end. The
    // other two may fall: pressure from 220 to 8 with 10 values gives a step of about -23.56.
    if (auswahl == AuswahlMischung && !(r.ende > r.start))
        return {"Das Ende des Mischungsverhältnisses muss größer als sein Anfang sein!", r.feld_ende};
    return zahl_pruefen(r.zahl, r.feld_zahl);
}

const char* name(const auto& tabelle, int i) { return tabelle[static_cast<std::size_t>(i)]; }

std::string kurventitel(const FCEAKurveEingabe& e)
{
    const char* ox = name(Oxidatortabelle, e.Oxydator);
    const char* fu = name(Brennstofftabelle, e.Brennstoffe);
    // The title gives the values held fixed; the varied one is only named, as its values stand in
    // the first column.
    switch (auswahl_von(e)) {
    case AuswahlExpansion:
        return zahlen::Format("FCEA Simulation Expansionsverhältnis %s/%s = %.2f, Brennkammerdruck %.1f",
                              {ox, fu, e.Michungstart, e.Brennkammerdruckstart});
    case AuswahlMischung:
        return zahlen::Format("FCEA Simulation Mischungsverhältnis %s/%s, Brennkammerdruck %.1f Expansionsverhältnis %.1f",
                              {ox, fu, e.Brennkammerdruckstart, e.Expansionstart});
    default:
        return zahlen::Format("FCEA Simulation Brennkammerdruck %s/%s = %.2f, Expanionsratio %.1f",
                              {ox, fu, e.Michungstart, e.Expansionstart});
    }
}

const char* fortschritt_format(int auswahl)
{
    return auswahl == AuswahlExpansion ? "Rechne mit %.1f" : auswahl == AuswahlMischung ? "Rechne mit %.1f O/F"
                                                                                         : "Rechne mit %.1f Bar";
}

void melden(const FCEAFortschritt& f, const char* format, double x)
{
    // The progress function may be empty; calling an empty std::function would throw.
    if (f)
        f(zahlen::Format(format, {x}));
}

// Index of the largest Y of a series.
std::size_t groesster(const TMesswerte& s)
{
    // On equal values the first one wins. An empty series also gives 0, so callers must make sure
    // that there is an element.
    std::size_t k = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i].Y > s[k].Y)
            k = i;
    return k;
}

// Expects three series of equal length with the same X at each index, which FCEAKurveBerechnen
// ensures by appending to all three together. Point i stands in row i + 2, below the title and the
// headings.
void kurventabelle(const FCEAKurveEingabe& e, const FCEAKurveErgebnis& k, erg::TErgebnisTabelle& tab)
{
    static const char* const kopf[] = {"Druck [bar]", "Flächenverhältnis", "Oxydator/Treibstoff"};
    const int n = static_cast<int>(k.ImpulsSL.size());
    erg::ClearGrid(tab);
    tab.UnmergeAll();
    tab.SetColCount(4);
    tab.SetRowCount(n + 2);
    tab.SetFixedCols(1);
    tab.SetFixedRows(2);
    tab.SetAutoNumAlign(true);
    // Row 0: the title across all columns (the view centres it); row 1:
    // the column headings.
    const std::string titel[] = {kopf[auswahl_von(e)], "Impuls SL [m/s]", "Impuls Vak [m/s]", "Mündungdruck [mb]"};
    for (int c = 0; c < 4; ++c) {
        tab.SetCell(c, 0, c == 0 ? kurventitel(e) : std::string());
        tab.SetCell(c, 1, titel[c]);
        if (erg::Zelle* z = tab.ZelleAt(c, 0))  // row 0 outlives ClearGrid
            z->hervorgehoben = z->fett = false;
    }
    tab.MergeCells(0, 0, 4);
    for (int i = 0; i < n; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        const double werte[] = {k.ImpulsSL[u].X, k.ImpulsSL[u].Y, k.ImpulsVak[u].Y, k.Druck[u].Y};
        for (int c = 0; c < 4; ++c) {
            tab.SetCell(c, i + 2, zahlen::VarRecToText(werte[c]));
            // Clears marks an earlier table may have left in this cell, else an old maximum could
            // stay bold beside the new one.
            if (erg::Zelle* z = tab.ZelleAt(c, i + 2))
                z->hervorgehoben = z->fett = false;
        }
    }
    // Without points there is no row 2 to mark, and ZelleAt is dereferenced here without a test.
    if (n > 0) {
        // The marks: the cells of the highest vacuum and sea-level impulse.
        tab.ZelleAt(2, static_cast<int>(groesster(k.ImpulsVak)) + 2)->fett = true;
        tab.ZelleAt(1, static_cast<int>(groesster(k.ImpulsSL)) + 2)->fett = true;
    }
    // The marks were set through ZelleAt: announced before the fit, which
    // takes a bold cell's width in the bold font.
    tab.Geaendert();
    erg::AutoSizeGridColumns(tab);
}

struct Suchergebnis {
    double Verhaeltnis;
    CEAErgebnis Werte;
};

// One search over the mixture-ratio row for the highest sea-level or vacuum
// impulse: windows of the row's step, each next one from one step below to
// one step above the best ratio with a tenth of the step, until the step
// would be 0.01 or less; then the best ratio once more. Empty when stopped.
std::optional<Suchergebnis> suche(const FCEAKurveEingabe& e, const CEAPunktFunktion& punkt,
                                  const FCEAFortschritt& fortschritt, bool vakuum)
{
    constexpr const char* format = "Rechne mit %.1f O/F";
    CEABetriebspunkt p = startpunkt(e);
    double unten = e.Michungstart, oben = e.EndeMischung;
    // With the range 1 to 8 and 10 values the first step is 7/9, about 0.778. The second window
    // uses 0.0778; the next step would be 0.00778, below the limit, so the search ends after two
    // windows.
    double schritt = (oben - unten) / (e.EndVerhaeltnis - 1);
    // Only an impulse above 0 can become the best, so best also tells later whether there was a
    // result. Until then the lower end stands in as the centre of the next window.
    double best = 0, best_r = unten;
    // The step shrinks tenfold per window; the check bounds the first one.
    for (int fenster = 0; fenster < 64; ++fenster) {
        // Rounding can put the last ratio a hair above the upper end; a billionth of a step of
        // tolerance keeps that point in the window.
        const double toleranz = schritt * 1e-9;
        // The normal exit is the break at the upper end; the count is only a cap. Windows after
        // the first span twenty steps, from one old step below the best ratio to one above.
        for (int k = 0; k <= kFCEAMaxWerte; ++k) {
            const double r = unten + k * schritt;
            if (r > oben + toleranz)
                break;
            // The program gets two decimals: a ratio written as 0.00 is
            // skipped like one below 0.
            if (!(CEAWertImEingabeText(r) > 0))
                continue;
            melden(fortschritt, format, r);
            p.OF = r;
            const std::optional<CEAErgebnis> w = punkt(p);
            KeepAlive();
            // Tested before the missing result, so that a point lost through the stop is not
            // passed over as one without a result.
            if (SimulationAbgebrochen())
                return std::nullopt;
            if (!w)
                continue;
            const double impuls = vakuum ? w->ImpulsVakuum : w->ImpulsSL;
            if (impuls > best) {
                best = impuls;
                best_r = r;
            }
        }
        // The new window may reach beyond the range entered: a best ratio of 1 with step 0.778
        // gives 0.222 to 1.778. Ratios that come out as zero or less are skipped above.
        unten = best_r - schritt;
        oben = best_r + schritt;
        schritt /= 10;
        if (schritt <= 0.01)
            break;
    }
    // Reached with best still 0 when no point gave a positive impulse; the exception keeps the
    // caller from writing a table row.
    if (!(best > 0))
        throw Rechenfehler("Für keinen Punkt der Suche lieferte FCEA2 ein Ergebnis.");
    melden(fortschritt, format, best_r);
    p.OF = best_r;
    // The loop kept only the best impulse and its ratio. This run supplies the complete result, as
    // the table shows both impulses for each optimum.
    const std::optional<CEAErgebnis> w = punkt(p);
    if (SimulationAbgebrochen())
        return std::nullopt;
    if (!w)
        throw Rechenfehler(zahlen::Format("FCEA2 lieferte für das beste Mischungsverhältnis %.2f beim letzten Lauf "
                                          "kein Ergebnis mehr.",
                                          {best_r}));
    return Suchergebnis{best_r, *w};
}

}  // namespace

Eingabefehler FCEAKurvePruefen(const FCEAKurveEingabe& e)
{
    if (Eingabefehler f = grundwerte_pruefen(e))
        return f;
    // Only the varied row needs a valid end and count; those of the other rows are not used and
    // may hold any number.
    return reihe_pruefen(e, auswahl_von(e));
}

Eingabefehler FCEASuchePruefen(const FCEAKurveEingabe& e)
{
    if (Eingabefehler f = grundwerte_pruefen(e))
        return f;
    // Takes the mixture row whatever parameter is selected in the dialog.
    return reihe_pruefen(e, AuswahlMischung);
}

FCEAKurveErgebnis FCEAKurveBerechnen(const FCEAKurveEingabe& e, const CEAPunktFunktion& punkt,
                                     erg::TErgebnisTabelle& tab, const FCEAFortschritt& fortschritt)
{
    const int a = auswahl_von(e);
    const Reihe r = reihe(e, a);
    const int n = static_cast<int>(r.zahl);
    // The check guarantees n of at least 2. From 8 to 220 with 10 values the step is 212/9, about
    // 23.56, giving 8, 31.56 and so on.
    const double schritt = (r.ende - r.start) / (n - 1);
    FCEAKurveErgebnis k;
    k.ImpulsSL.reserve(static_cast<std::size_t>(n));
    k.ImpulsVak.reserve(static_cast<std::size_t>(n));
    k.Druck.reserve(static_cast<std::size_t>(n));
    CEABetriebspunkt p = startpunkt(e);
    for (int i = 0; i < n; ++i) {
        // The last point takes the end value itself, so that accumulated rounding cannot miss it.
        const double x = i == n - 1 ? r.ende : r.start + i * schritt;
        melden(fortschritt, fortschritt_format(a), x);
        parameter(p, a) = x;
        const std::optional<CEAErgebnis> w = punkt(p);
        KeepAlive();
        if (SimulationAbgebrochen()) {
            // The points so far are returned with the flag set, but the table is not written;
            // callers must test Abgebrochen before using the series.
            k.Abgebrochen = true;
            return k;
        }
        if (!w) {
            // A point without a result is left out of all three series, which keeps their indices
            // in step.
            ++k.Ausgelassen;
            continue;
        }
        k.ImpulsSL.push_back({x, w->ImpulsSL});
        k.ImpulsVak.push_back({x, w->ImpulsVakuum});
        // From bar to mbar, matching the table heading and the unit on the shared axis: 0.8
        // becomes 800.
        k.Druck.push_back({x, w->Muendungsdruck * 1000});
    }
    kurventabelle(e, k, tab);
    return k;
}

void FCEAKurveGrafik(const FCEAKurveEingabe& e, FCEAKurveErgebnis& k)
{
    static const char* const titel[] = {"FCEA Simulation Brennkammerdruck", "FCEA Simulation Expansionsverhältnis",
                                        "FCEA Simulation Mischungsverhältnis"};
    static const char* const achse[] = {"Bar", "Flächenverhältnis", "O/F"};
    const int a = auswahl_von(e);
    // The chart calls take no handle but act on shared state, so it is reset first to keep
    // settings and series of an earlier chart out.
    GrafikReset();
    GrafikSetGroesse(800, 600, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, true);
    GrafikSetAspekt(0);
    GrafikSetLegendeUnten(true);
    // Impulses and pressure share one Y axis, hence the double unit.
    GrafikSetTitel(titel[a], achse[a], "m/s bzw. mbar");
    if (e.Darstellung[0])
        GrafikAddSerie(k.ImpulsSL, 0x808000, "Impuls SL");
    if (e.Darstellung[1])
        GrafikAddSerie(k.ImpulsVak, 0x800000, "Impuls Vac");
    if (e.Darstellung[2])
        GrafikAddSerie(k.Druck, 0x008000, "Düsenmündungsdruck");
}

std::string FCEAAusgelassenMeldung(const FCEAKurveErgebnis& k, const FCEAKurveEingabe& e)
{
    if (k.Ausgelassen == 0)
        return {};
    // The total is the count asked for, not the number of points obtained: 2 failures among 10
    // values read as 2 of 10.
    return zahlen::Format("%d von %d Punkten konnten nicht berechnet werden (FCEA2 lieferte kein Ergebnis);\r"
                          "sie fehlen in Tabelle und Grafik.",
                          {k.Ausgelassen, static_cast<int>(reihe(e, auswahl_von(e)).zahl)});
}

bool FCEAOptimalesVerhaeltnis(const FCEAKurveEingabe& e, const CEAPunktFunktion& punkt,
                              erg::TErgebnisTabelle& tab, const FCEAFortschritt& fortschritt)
{
    // Two complete searches, because the sea-level and vacuum optimum can lie at different ratios.
    // Both must finish before the table is touched; a stop or an exception in either leaves the
    // old one standing.
    const std::optional<Suchergebnis> sl = suche(e, punkt, fortschritt, false);
    if (!sl)
        return false;
    const std::optional<Suchergebnis> vak = suche(e, punkt, fortschritt, true);
    if (!vak)
        return false;
    // A curve run before this may have left its title merged across four columns, which would
    // cover the headings set next.
    tab.UnmergeAll();
    erg::SetGridHeader(tab, {"Mischungsverhältnis", "Impuls (SL)", "Impuls Vakuum"});
    // The first row belongs to the sea-level optimum, the second to the vacuum one; each shows
    // both impulses at its ratio.
    for (const Suchergebnis& s : {*sl, *vak})
        erg::AddGridRow(tab, {s.Verhaeltnis, s.Werte.ImpulsSL, s.Werte.ImpulsVakuum});
    erg::AdjustTableWidth(tab);
    return true;
}
