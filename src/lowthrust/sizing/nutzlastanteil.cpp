/*
 * Splits the fixed total mass of an ion stage at a trial exhaust velocity and searches a sweep of
 * velocities for the largest payload. One function does the arithmetic for a single velocity, and
 * the sweep runs it either to fill the result table and chart series or just to find the optimum.
 * The one-input table and the two-dimensional table repeat that optimum search for each value they
 * try. Varied values go into a copy of the inputs, so the caller's set stays unchanged and can
 * still supply titles and ranges.
 */
#include "lowthrust/sizing/nutzlastanteil.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"

using namespace ionen;

// The mass split divides by the exhaust velocity, operating time, efficiency and power density
// without testing them, so this check has to come first. A velocity change of 0 passes: it needs
// no propellant, and the payload is then the whole mass.
Eingabefehler NutzlastanteilPruefen(const NutzlastanteilEingabe& e)
{
    using namespace eingabepruefung;
    return ErsterFehler(
        {Positiv(e.gesamtgewichtEdit, "gesamtgewichtEdit", "Das Gesamtgewicht"),
         AntriebPruefen(e.StromversrogungEdit, e.WirkungsgradEdit, e.StartImpulsEdit, e.EndImpulsEdit,
                        e.TankanteilEdit, e.GewichtSchub),
         Positiv(e.DauerEdit, "DauerEdit", "Die Betriebsdauer"),
         NichtNegativ(e.Geschwindigkeitsaenderung, "Geschwindigkeitsaenderung", "Die Geschwindigkeitsänderung")});
}

Nutzlastaufteilung NutzlastMassenaufteilung(const NutzlastanteilEingabe& e, double ve)
{
    // For 1000 kg, Δv 3000 m/s and ve 30000 m/s the propellant is 1000 - 1000 / e^0.1 = 95.2 kg.
    // Burnt over 100 days it gives 0.33 N; at η 0.5 that takes about 9900 W, or 99 kg of supply at
    // 100 W/kg.
    const double M = e.gesamtgewichtEdit;
    Nutzlastaufteilung a;
    a.Impuls = ve;
    a.Treibstoff = M - M / std::exp(e.Geschwindigkeitsaenderung / ve);
    a.Tank = e.TankanteilEdit * a.Treibstoff;
    // The propellant is used up evenly over the whole operating time.
    const double massenstrom = a.Treibstoff / (e.DauerEdit * kTag);
    a.Schub = massenstrom * ve;
    // The jet power F ve / 2 is the share η of the electric power.
    a.Leistung = ve * a.Schub / 2 / e.WirkungsgradEdit;
    a.Strom = a.Leistung / e.StromversrogungEdit;
    a.Triebwerk = a.Schub * e.GewichtSchub;
    // Not clamped, so a demanding mission gives a negative payload. An optimum can exist because a
    // higher ve saves propellant and tanks but needs more thrust and power, hence heavier engines
    // and supply.
    a.Nutzlast = M - a.Treibstoff - a.Tank - a.Strom - a.Triebwerk;
    return a;
}

namespace {

// The sweep: `bestes` keeps the strictly largest payload; `jede` sees every
// evaluation. False when stopped.
template <class F>
bool optimieren(const NutzlastanteilEingabe& e, Nutzlastaufteilung& bestes, F&& jede)
{
    return ImpulsSweep(e.StartImpulsEdit, e.EndImpulsEdit, [&](double ve) {
        const Nutzlastaufteilung a = NutzlastMassenaufteilung(e, ve);
        if (a.Nutzlast > bestes.Nutzlast)
            bestes = a;
        jede(a);
    });
}

// The reference points into the struct passed in, so callers hand over a copy and keep it alive
// while they write through it.
double& varied(NutzlastanteilEingabe& e, NutzlastTabelle art)
{
    switch (art) {
    case NutzlastTabelle::Leistung:
        return e.StromversrogungEdit;
    case NutzlastTabelle::Betriebsdauer:
        return e.DauerEdit;
    case NutzlastTabelle::Geschwindigkeit:
        break;
    }
    return e.Geschwindigkeitsaenderung;
}

}  // namespace

Nutzlastaufteilung NutzlastOptimum(const NutzlastanteilEingabe& e)
{
    Nutzlastaufteilung bestes;
    bestes.Nutzlast = -1e30;
    // The stop result is dropped here: a stopped search returns the best split found so far, and
    // the caller has to notice the stop itself.
    optimieren(e, bestes, [](const Nutzlastaufteilung&) {});
    return bestes;
}

NutzlastanteilErgebnis NutzlastanteilBerechnen(const NutzlastanteilEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(NutzlastanteilPruefen(e));
    NutzlastanteilErgebnis r;
    r.Linie = Linienserie();
    erg::SetGridHeader(tab, {"Spez. Impuls", "Masse [kg]", "Treibstoff", "Tank", "Triebwerke", "Stromversorgung",
                             "Leistung"});
    r.Abgebrochen = !optimieren(e, r.Bestes, [&](const Nutzlastaufteilung& a) {
        // Thins the table and the bars but not the line: a sweep from 20000 to 30000 m/s gives 11
        // rows and 101 line points.
        if (Vielfaches(a.Impuls, 1000)) {
            erg::AddGridRow(tab, {a.Impuls, a.Nutzlast, a.Treibstoff, a.Tank, a.Triebwerk, a.Strom,
                                  a.Strom * e.StromversrogungEdit});
            // The order differs from the table row above (supply before tank). All arguments are
            // plain doubles, so a swap would compile and mislabel the masses.
            r.Reihen.Anhaengen(a.Impuls, a.Treibstoff, a.Strom, a.Tank, a.Triebwerk, a.Nutzlast);
        }
        if (e.Grafik)
            r.Linie.AddXY(a.Impuls, a.Nutzlast);
    });
    // After a stop this is the best of the velocities reached until then.
    const Nutzlastaufteilung& b = r.Bestes;
    r.Text = zahlen::Format("Maximale Nutzlast %.0n kg bei %.1n kg Treibstoff,\r%.1n kg Tanks und %.1n kg "
                            "Solarzellen\r%.1n kg Triebwerke mit %.2n N Schub\rbei einem spezifischen Impuls von "
                            "%.0n m/s",
                            {b.Nutzlast, b.Treibstoff, b.Tank, b.Strom, b.Triebwerk, b.Schub, b.Impuls});
    erg::AutoSizeGridColumns(tab);
    return r;
}

namespace {
std::string randbedingung(const NutzlastanteilEingabe& e)
{
    return zahlen::Format("Randbedingung: %.0n kg Gesamtmasse und %.0n Tage Betriebsdauer",
                          {e.gesamtgewichtEdit, e.DauerEdit});
}
}  // namespace

void NutzlastanteilVerlauf(const NutzlastanteilEingabe& e, const NutzlastanteilErgebnis& r, ChartDaten& chart)
{
    VerlaufDiagramm(chart, r.Linie, "Nutzlastanteil in Abhängigkeit vom spez. Impuls", randbedingung(e));
}

void NutzlastanteilAufteilung(const NutzlastanteilEingabe& e, const NutzlastanteilErgebnis& r, ChartDaten& chart)
{
    MassenaufteilungDiagramm(chart, r.Reihen, "Aufteilung Ionenmodul in Abhängigkeit vom spez. Impuls",
                             randbedingung(e), FuenfteReihe::Nutzlast);
}

eingabe::Bereich NutzlastTabelleVorgabe(const NutzlastanteilEingabe& e, NutzlastTabelle art)
{
    // Copied because varied() needs a modifiable struct. An operating time of 180 days proposes 90
    // to 360 days in steps of 18.
    NutzlastanteilEingabe k = e;
    const double v = varied(k, art);
    return {v / 2, 2 * v, 0.1 * v};
}

Eingabefehler NutzlastTabellePruefen(const NutzlastanteilEingabe& e, NutzlastTabelle art, const eingabe::Bereich& b)
{
    NutzlastanteilEingabe k = e;
    double& v = varied(k, art);
    // v refers into k, so each assignment changes the inputs that the check on the next line sees.
    return BereichPruefen(b, [&](double x) {
        v = x;
        return NutzlastanteilPruefen(k);
    });
}

ionen::Tabellenergebnis NutzlastanteilTabelle(const NutzlastanteilEingabe& e, NutzlastTabelle art,
                                              const eingabe::Bereich& b, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(NutzlastTabellePruefen(e, art, b));
    static const char* const erste[] = {"Strom\rW/kg", "Betriebsdauer\rTage", "dv-Änderung\rm/s"};
    // The enum value indexes both erste and titel, so their order must follow the enum; a new
    // enumerator needs an entry in each and a case in varied().
    const int i = static_cast<int>(art);
    erg::SetGridHeader(tab, {erste[i], "Nutzlast\r[kg]", "Spez. Impuls\rm/s", "Stromversorgung\r[kg]",
                             "Treibstoff\r[kg]", "Tank\r[kg]", "Triebwerke\r[kg]", "Leistung\r[Watt]"});
    Tabellenergebnis t;
    NutzlastanteilEingabe k = e;
    double& v = varied(k, art);
    t.Abgebrochen = !TabellenSchleife(b.start, b.ende, b.intervall, [&](double x) {
        v = x;
        // A value the inputs cannot be computed with (say no operating
        // time) gives no row.
        if (NutzlastanteilPruefen(k))
            return;
        const Nutzlastaufteilung o = NutzlastOptimum(k);
        // The power uses k, not e: when the power density is the varied input, each row has its
        // own W/kg.
        erg::AddGridRow(tab, {x, o.Nutzlast, o.Impuls, o.Strom, o.Treibstoff, o.Tank, o.Triebwerk,
                              o.Strom * k.StromversrogungEdit});
        t.Reihen.Anhaengen(x, o.Treibstoff, o.Strom, o.Tank, o.Triebwerk, o.Nutzlast);
    });
    erg::AutoSizeGridColumns(tab);
    static const char* const titel[] = {"Aufteilung Ionenantrieb in Abhängigkeit von der Leistungsdichte",
                                        "Aufteilung Ionenantrieb in Abhängigkeit von der Betriebsdauer",
                                        "Aufteilung Ionenantrieb in Abhängigkeit von der Zielgeschwindigkeit"};
    t.Titel = titel[i];
    // Names inputs that stayed fixed, taken from e because k still holds the last value swept. Δv
    // can be quoted for the other two tables, but not for its own.
    t.Untertitel = art == NutzlastTabelle::Geschwindigkeit
                       ? zahlen::Format("bei %.0n kg Gesamtmasse und %.0n Tagen Betriebszeit",
                                        {e.gesamtgewichtEdit, e.DauerEdit})
                       : zahlen::Format("bei %.0n kg Gesamtmasse und %.0n m/s dv",
                                        {e.gesamtgewichtEdit, e.Geschwindigkeitsaenderung});
    return t;
}

bool NutzlastanteilZweidimensional(const NutzlastanteilEingabe& e, bool masse, erg::TErgebnisTabelle& tab)
{
    // One check covers the whole table, since the loops only use positive multiples of the checked
    // values. It also guarantees that the loops end: a W0 or D0 of 0 would make their steps 0.
    FehlerWerfen(NutzlastanteilPruefen(e));
    const double D0 = e.DauerEdit, W0 = e.StromversrogungEdit;
    NutzlastanteilEingabe k = e;
    erg::ClearGrid(tab);
    Zelle(tab, 0, 0, masse ? "Masse" : "Impuls");
    int zeile = 0;
    // The loop counts in the field of k itself, so the search sees the row's power density
    // directly.
    for (k.StromversrogungEdit = W0; k.StromversrogungEdit <= 2 * W0; k.StromversrogungEdit += W0 / 10) {
        ++zeile;
        Zelle(tab, 0, zeile, zahlen::Format("%.0n W/kg", {k.StromversrogungEdit}));
        int spalte = 1;
        for (double d = D0 / 2; d <= 2 * D0; d += D0 * 0.1) {
            k.DauerEdit = d;
            const Nutzlastaufteilung o = NutzlastOptimum(k);
            Zelle(tab, spalte, 0, zahlen::Format("%.0n d", {d}));
            Zelle(tab, spalte, zeile, Ganzzahl(masse ? o.Nutzlast : o.Impuls));
            ++spalte;
            // The stop flag is read after each cell; a stop leaves the finished cells in the table
            // but skips the fixed header row and the column sizing below.
            KeepAlive();
            if (SimulationAbgebrochen())
                return false;
        }
        // spalte already counts the label column: 16 operating times leave it at 17.
        tab.SetColCount(spalte);
    }
    tab.SetFixedRows(1);
    erg::AutoSizeGridColumns(tab);
    return true;
}
