/*
 * Finds the exhaust velocity with the shortest operating time and builds the tables and charts
 * around that search. BetriebsdauerBerechnen works out one exhaust velocity; suchen runs it over
 * the whole sweep, keeps the best and hands each feasible split to a callback. The single run uses
 * that callback to write rows, while the tables over one or two inputs call BetriebsdauerMinimum
 * once per value or cell. Those tables work on a copy of the inputs, whose varied field they
 * overwrite before each search. A split with Dauer 0 means infeasible throughout.
 */
#include "lowthrust/sizing/betriebsdauer.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/sizing/impulsfinder.hpp"

using namespace ionen;

Eingabefehler BetriebsdauerPruefen(const BetriebsdauerEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {Positiv(e.gesamtgewichtEdit, "gesamtgewichtEdit", "Das Gesamtgewicht"),
             Positiv(e.IonenantriebEdit, "IonenantriebEdit", "Die Masse des Ionenantriebs"),
             AntriebPruefen(e.StromversrogungEdit, e.WirkungsgradEdit, e.StartImpulsEdit, e.EndImpulsEdit,
                            e.TankanteilEdit, e.GewichtSchub),
             NichtNegativ(e.Geschwindigkeitsaenderung, "Geschwindigkeitsaenderung", "Die Geschwindigkeitsänderung")}))
        return f;
    // Equal masses pass: the module may be the whole probe.
    if (e.IonenantriebEdit > e.gesamtgewichtEdit)
        return {"Die Masse des Ionenantriebs darf nicht größer als das Gesamtgewicht sein.", "IonenantriebEdit"};
    return {};
}

// The propellant is fixed by ve first, and whatever the module has left is then shared between
// power supply and engines. With M = 1000 kg, A = 500 kg, a velocity change of 5000 m/s, ve =
// 25000 m/s and a tank share of 0.1, the propellant is 1000 - 1000 / exp(0.2) = 181.3 kg, the
// tanks take 18.1 kg and 300.6 kg remain to be shared. ve must be above 0.
Betriebsaufteilung BetriebsdauerBerechnen(const BetriebsdauerEingabe& e, double ve)
{
    const double M = e.gesamtgewichtEdit, A = e.IonenantriebEdit;
    Betriebsaufteilung a;
    a.Impuls = ve;
    a.Treibstoff = M - M / std::exp(e.Geschwindigkeitsaenderung / ve);
    a.Tank = e.TankanteilEdit * a.Treibstoff;
    // Propellant and tanks must fit into the module.
    if (a.Treibstoff + a.Tank > A)
        return a;
    const Antriebsteilung t =
        AntriebTeilen(A - a.Tank - a.Treibstoff, ve, e.WirkungsgradEdit, e.StromversrogungEdit, e.GewichtSchub);
    a.Strom = t.Strom;
    a.Schub = t.Schub;
    a.Triebwerk = t.Triebwerk;
    // Thrust over exhaust velocity is the mass flow in kg/s. 0.5 N at 25000 m/s uses 0.00002 kg/s,
    // so 181.3 kg last about 9.06 million seconds, or 105 days.
    const double dauer = a.Treibstoff / (a.Schub / ve) / kTag;
    // No power left gives no thrust: infeasible as well.
    a.Dauer = std::isfinite(dauer) ? dauer : 0;
    return a;
}

namespace {

// Calls jede for feasible splits only, in rising order of ve and after the best has been updated.
// The start value of 1e30 days lets the first ordinary result win, and the strict comparison keeps
// the earlier of two equal times.
template <class F>
Dauersuche suchen(const BetriebsdauerEingabe& e, F&& jede)
{
    Dauersuche s;
    s.Bestes.Dauer = 1e30;
    s.Abgebrochen = !ImpulsSweep(e.StartImpulsEdit, e.EndImpulsEdit, [&](double ve) {
        const Betriebsaufteilung a = BetriebsdauerBerechnen(e, ve);
        // Also skips a velocity change of 0: it needs no propellant, so its time is 0.
        if (!(a.Dauer > 0))
            return;
        s.Gefunden = true;
        if (a.Dauer < s.Bestes.Dauer)
            s.Bestes = a;
        jede(a);
    });
    return s;
}

// Returns a reference into e, so writing to it changes the very inputs the next check or search
// reads. It is valid only as long as e lives.
double& varied(BetriebsdauerEingabe& e, DauerTabelle art)
{
    switch (art) {
    case DauerTabelle::Leistung:
        return e.StromversrogungEdit;
    case DauerTabelle::Ionenantrieb:
        return e.IonenantriebEdit;
    case DauerTabelle::Gesamtgewicht:
        return e.gesamtgewichtEdit;
    case DauerTabelle::Geschwindigkeit:
        break;
    }
    return e.Geschwindigkeitsaenderung;
}

std::string randbedingung(const BetriebsdauerEingabe& e)
{
    return zahlen::Format("Randbedingung: %.0f / %.0f kg Gesamt- / Antriebsmasse und %.0f m/s dv",
                          {e.gesamtgewichtEdit, e.IonenantriebEdit, e.Geschwindigkeitsaenderung});
}

}  // namespace

Dauersuche BetriebsdauerMinimum(const BetriebsdauerEingabe& e)
{
    return suchen(e, [](const Betriebsaufteilung&) {});
}

BetriebsdauerErgebnis BetriebsdauerTabelleBerechnen(const BetriebsdauerEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(BetriebsdauerPruefen(e));
    BetriebsdauerErgebnis r;
    r.Linie = Linienserie();
    erg::SetGridHeader(tab, {"Impuls", "Betreibsdauer", "Treibstoff", "Tanks", "Stromversorgung", "Triebwerke",
                             "Leistung [kw]", "Gesamtimpuls", "Schub"});
    const Dauersuche s = suchen(e, [&](const Betriebsaufteilung& a) {
        // Thins out the rows only. The best split comes from all steps, so an optimum at 23400 m/s
        // has no row of its own.
        if (!Vielfaches(a.Impuls, 1000))
            return;
        // Power is mass times power density: 200 kg at 50 W/kg give 10 kW. The total impulse is ve
        // times propellant, in Ns.
        erg::AddGridRow(tab, {a.Impuls, a.Dauer, a.Treibstoff, a.Tank, a.Strom, a.Triebwerk,
                              a.Strom * e.StromversrogungEdit / 1000, a.Impuls * a.Treibstoff, a.Schub});
        if (e.Grafik)
            r.Linie.AddXY(a.Impuls, a.Dauer);
        // Anhaengen takes the power supply before the tanks, unlike the row above; all arguments
        // are plain doubles, so a swap would compile unnoticed.
        r.Reihen.Anhaengen(a.Impuls, a.Treibstoff, a.Strom, a.Tank, a.Triebwerk, 0);
    });
    r.Bestes = s.Bestes;
    r.Abgebrochen = s.Abgebrochen;
    const Betriebsaufteilung& b = r.Bestes;
    r.Text = zahlen::Format("Minimale Betriebsdauer %.0n Tage bei %.1f kg Treibstoff,\r%.1f kg Tanks und %.1f kg "
                            "Solarzellen %.f kg Triebwerke\rbei einem spezifischen Impuls von %.0n m/s",
                            {b.Dauer, b.Treibstoff, b.Tank, b.Strom, b.Triebwerk, b.Impuls});
    erg::AutoSizeGridColumns(tab);
    return r;
}

// The line has points only when the run was made with e.Grafik set; the mass series for the bar
// chart are filled either way.
void BetriebsdauerVerlauf(const BetriebsdauerEingabe& e, const BetriebsdauerErgebnis& r, ChartDaten& chart)
{
    VerlaufDiagramm(chart, r.Linie, "Betriebsdauer in Abhängigkeit vom spez. Impuls", randbedingung(e));
}

void BetriebsdauerBalken(ChartDaten& chart, const ionen::Massenreihen& r, const std::string& titel,
                         const std::string& untertitel)
{
    // The series' fifth entries are all 0: the chart never gets a fifth bar.
    MassenaufteilungDiagramm(chart, r, titel, untertitel, FuenfteReihe::GesamtmasseWennPositiv);
}

void BetriebsdauerAufteilung(const BetriebsdauerEingabe& e, const BetriebsdauerErgebnis& r, ChartDaten& chart)
{
    BetriebsdauerBalken(chart, r.Reihen, "Aufteilung der Masse in Abhängigkeit vom spez. Impuls", randbedingung(e));
}

// Runs from half to twice the entered value in tenths of it: 50 W/kg suggests 25 to 100 by 5, or
// 16 rows. The two masses are bounded by each other, because a module heavier than the probe is
// refused: with M = 1000 and A = 600 the module range ends at 1000, not 1200, and the total mass
// starts at A.
eingabe::Bereich DauerTabelleVorgabe(const BetriebsdauerEingabe& e, DauerTabelle art)
{
    const double M = e.gesamtgewichtEdit, A = e.IonenantriebEdit;
    switch (art) {
    case DauerTabelle::Leistung:
        return {e.StromversrogungEdit / 2, 2 * e.StromversrogungEdit, e.StromversrogungEdit / 10};
    case DauerTabelle::Ionenantrieb:
        return {A / 2, std::min(2 * A, M), A / 10};
    case DauerTabelle::Gesamtgewicht:
        return {A, 2 * M, M / 10};
    case DauerTabelle::Geschwindigkeit:
        break;
    }
    const double dv = e.Geschwindigkeitsaenderung;
    return {dv / 2, 2 * dv, dv / 10};
}

Eingabefehler DauerTabellePruefen(const BetriebsdauerEingabe& e, DauerTabelle art, const eingabe::Bereich& b)
{
    BetriebsdauerEingabe k = e;
    // Refers into k, so each value tried is what BetriebsdauerPruefen sees; the entered value of
    // that field plays no part.
    double& v = varied(k, art);
    return BereichPruefen(b, [&](double x) {
        v = x;
        return BetriebsdauerPruefen(k);
    });
}

ionen::Tabellenergebnis BetriebsdauerTabelle(const BetriebsdauerEingabe& e, DauerTabelle art,
                                             const eingabe::Bereich& b, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(DauerTabellePruefen(e, art, b));
    static const char* const erste[] = {"W/kg", "Ionenantrieb\rkg", "Gesamtmasse\rkg", "Zielgeschwindigkeit\rm/s"};
    // Indexes both text arrays, whose entries must therefore stay in the order of DauerTabelle.
    const int i = static_cast<int>(art);
    erg::SetGridHeader(tab, {erste[i], "Opt. Impuls\rm/s", "Betriebsdauer\rTage", "Treibstoff\rkg",
                             "Stromversorgung\rkg", "Tanks\rkg", "Triebwerke\rkg", "Gesamtimpuls\rNs",
                             "Schub\rNewton", "Leistung\rkW"});
    Tabellenergebnis t;
    BetriebsdauerEingabe k = e;
    double& v = varied(k, art);
    t.Abgebrochen = !TabellenSchleife(b.start, b.ende, b.intervall, [&](double x) {
        v = x;
        // A value the inputs cannot be computed with (say a module heavier
        // than the probe) gives no row.
        if (BetriebsdauerPruefen(k))
            return;
        const Dauersuche s = BetriebsdauerMinimum(k);
        if (!s.Gefunden)
            return;
        const Betriebsaufteilung& o = s.Bestes;
        // The power must use k, not e, since the power density may itself be the varied input.
        erg::AddGridRow(tab, {x, o.Impuls, o.Dauer, o.Treibstoff, o.Strom, o.Tank, o.Triebwerk,
                              o.Impuls * o.Treibstoff, o.Schub, o.Strom * k.StromversrogungEdit / 1000});
        t.Reihen.Anhaengen(x, o.Treibstoff, o.Strom, o.Tank, o.Triebwerk, 0);
    });
    erg::AutoSizeGridColumns(tab);
    static const char* const titel[] = {"Massenaufteilung bei verschiedener Betriebsdauer",
                                        "Massenaufteilung bei verschiedener Antriebsmasse",
                                        "Massenaufteilung bei verschiedener Masse",
                                        "Massenaufteilung bei verschiedener Zielgeschwindigkeit"};
    t.Titel = titel[i];
    const double M = e.gesamtgewichtEdit, A = e.IonenantriebEdit, dv = e.Geschwindigkeitsaenderung;
    // Names inputs held constant over the table, never the varied one.
    switch (art) {
    case DauerTabelle::Geschwindigkeit:
        t.Untertitel = zahlen::Format("bei %.0n kg Gesamtmasse und %.0n kg Ionenmodulmasse", {M, A});
        break;
    case DauerTabelle::Gesamtgewicht:
        t.Untertitel = zahlen::Format("bei %.0n kg Ionenentriebsmasse und %.0n m/s dv", {A, dv});
        break;
    case DauerTabelle::Ionenantrieb:
    case DauerTabelle::Leistung:
        t.Untertitel = zahlen::Format("bei %.0n kg Gesamtmasse und %.0n m/s dv", {M, dv});
        break;
    }
    return t;
}

Eingabefehler DauerZweidimensionalPruefen(const BetriebsdauerEingabe& e)
{
    // The table puts its own module masses M/4 ... M in place of the
    // entered one.
    BetriebsdauerEingabe k = e;
    // A module as heavy as the probe passes its own checks whenever M is above 0, so the entered
    // module mass cannot cause a refusal.
    k.IonenantriebEdit = k.gesamtgewichtEdit;
    // A velocity change of 0 passes the general check but must be refused here: the column loop
    // steps by a tenth of it and would never end.
    return ErsterFehler({BetriebsdauerPruefen(k),
                         eingabepruefung::Positiv(e.Geschwindigkeitsaenderung, "Geschwindigkeitsaenderung",
                                                  "Die Geschwindigkeitsänderung")});
}

// Both loop variables are fields of k, so each search sees the current pair directly. With M =
// 1000 kg and 5000 m/s the columns run from 2500 to 10000 by 500 and the rows from 250 to 1000 kg
// by 50, headed 25 to 100 percent: 16 by 16 searches.
bool BetriebsdauerZweidimensional(const BetriebsdauerEingabe& e, bool dauer, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(DauerZweidimensionalPruefen(e));
    const double M = e.gesamtgewichtEdit, dv0 = e.Geschwindigkeitsaenderung;
    BetriebsdauerEingabe k = e;
    erg::ClearGrid(tab);
    Zelle(tab, 0, 0, "dV / Anteil [%]");
    int spalte = 0, zeile = 0;
    for (k.Geschwindigkeitsaenderung = dv0 / 2; k.Geschwindigkeitsaenderung <= 2 * dv0;
         k.Geschwindigkeitsaenderung += dv0 / 10) {
        ++spalte;
        zeile = 0;
        Zelle(tab, spalte, 0, Ganzzahl(k.Geschwindigkeitsaenderung));
        for (k.IonenantriebEdit = M / 4; k.IonenantriebEdit <= M; k.IonenantriebEdit += M / 20) {
            ++zeile;
            Zelle(tab, 0, zeile, Ganzzahl(k.IonenantriebEdit * 100 / M));
            const Dauersuche s = BetriebsdauerMinimum(k);
            if (s.Abgebrochen)
                return false;
            // An infeasible pair leaves its cell empty; zeile has already moved on, so the rows
            // stay aligned.
            if (s.Gefunden)
                Zelle(tab, spalte, zeile, Ganzzahl(dauer ? s.Bestes.Dauer : s.Bestes.Impuls));
            // A sweep polls the stop flag only after 256 steps. One from 10000 to 30000 m/s has
            // 201 values and never gets there, so the flag is polled after each cell too.
            KeepAlive();
            if (SimulationAbgebrochen())
                return false;
        }
    }
    // The counters hold the last index used, and index 0 is the heading, hence the + 1.
    tab.SetColCount(spalte + 1);
    tab.SetRowCount(zeile + 1);
    tab.SetFixedRows(1);
    tab.SetFixedCols(1);
    erg::AutoSizeGridColumns(tab);
    return true;
}
