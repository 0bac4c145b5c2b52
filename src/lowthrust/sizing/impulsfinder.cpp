/*
 * Finds, for a propulsion system of fixed mass, the exhaust velocity with the largest velocity
 * change under a burn-time limit. The single run, the tables and the two-dimensional table all go
 * through suchen, which sweeps the exhaust velocity and asks ImpulsMassenaufteilung for the split
 * at each step; that in turn bisects over whole kilograms of propellant and calls AntriebTeilen
 * for each try. Tables vary a copy of the inputs, so the caller's values stay unchanged. The
 * functions that fill the grid check their inputs first; the search and the split compute without
 * a check.
 */
#include "lowthrust/sizing/impulsfinder.hpp"

#include <cmath>
#include <cstdint>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"

using namespace ionen;

Eingabefehler ImpulsfinderPruefen(const ImpulsfinderEingabe& e)
{
    using namespace eingabepruefung;
    // The first failing entry decides the message, so the order of this list is the order in which
    // errors are reported.
    if (Eingabefehler f = ErsterFehler(
            {Positiv(e.GesamtmasseEdit, "GesamtmasseEdit", "Die Gesamtmasse"),
             Positiv(e.TreibstoffStromversorgung, "TreibstoffStromversorgung",
                     "Das Gewicht für Treibstoff und Stromversorgung"),
             AntriebPruefen(e.StromversrogungEdit, e.WirkungsgradEdit, e.StartImpulsEdit, e.EndImpulsEdit,
                            e.TankanteilEdit, e.GewichtSchub),
             Zahl(e.DauerEdit, "DauerEdit", "Die Betriebsdauer")}))
        return f;
    // Compared only after both masses passed on their own. Equal masses are accepted and leave no
    // payload.
    if (e.TreibstoffStromversorgung > e.GesamtmasseEdit)
        return {"Das Gewicht für Treibstoff und Stromversorgung darf nicht größer als die Gesamtmasse sein.",
                "TreibstoffStromversorgung"};
    return {};
}

// At a given power the thrust falls as ve rises: 30 kW at an efficiency of 0.5 give 1 N at 30 000
// m/s but 0.5 N at 60 000 m/s. A faster exhaust therefore burns longer, which works against its
// gain in the rocket equation.
double SchubAusLeistung(double wirkungsgrad, double ve, double leistung) { return 2 * wirkungsgrad * leistung / ve; }

Antriebsteilung AntriebTeilen(double p, double ve, double wirkungsgrad, double w_pro_kg, double kg_pro_newton)
{
    Antriebsteilung t;
    t.Strom = p;
    t.Schub = SchubAusLeistung(wirkungsgrad, ve, p * w_pro_kg);
    t.Triebwerk = kg_pro_newton * t.Schub;
    // Without engine mass all of p is power supply.
    if (t.Triebwerk > 0) {
        // Engine mass is proportional to power-supply mass, so the ratio r found with all of p as
        // power supply also holds for the final split. If p = 300 kg would drive 100 kg of
        // engines, r is 3, the power supply gets 225 kg and the engines 75 kg, together 300 kg
        // again.
        const double r = p / t.Triebwerk;
        t.Strom = p * r / (r + 1);
        t.Schub = SchubAusLeistung(wirkungsgrad, ve, t.Strom * w_pro_kg);
        t.Triebwerk = kg_pro_newton * t.Schub;
    }
    return t;
}

namespace {

// One pass of the propellant descent: the split and burn time (days) at q.
struct Durchgang {
    Antriebsteilung Teilung;
    double Brenndauer = 0;
};

Durchgang durchgang(const ImpulsfinderEingabe& e, double ve, double q)
{
    // What propellant and tanks leave of the system mass: with S = 550 kg, k = 0.1 and q = 400 kg,
    // 110 kg remain for power supply and engines.
    const double p = e.TreibstoffStromversorgung - (1 + e.TankanteilEdit) * q;
    Durchgang d;
    d.Teilung = AntriebTeilen(p, ve, e.WirkungsgradEdit, e.StromversrogungEdit, e.GewichtSchub);
    // Thrust over exhaust velocity is the mass flow: 0.75 N at 30 000 m/s use 0.000025 kg/s, so
    // 43.2 kg last 20 days.
    d.Brenndauer = q / (d.Teilung.Schub / ve) / kTag;
    return d;
}

}  // namespace

Impulsaufteilung ImpulsMassenaufteilung(const ImpulsfinderEingabe& e, double ve)
{
    // The descent lowers q = q0 - j for j = 1, 2, ... and stops at the first
    // j whose burn time is below the target or whose q is below 2 kg. Both
    // conditions hold from some j on (the burn time grows with q), so that
    // first j is found by bisection between a j where neither holds (0, not
    // evaluated) and one where q < 2 holds.
    const double q0 = e.TreibstoffStromversorgung / (1 + e.TankanteilEdit);
    // The test on q comes first, so no burn time is computed below 2 kg. With a target of 0 days
    // or less it is the test that ends the descent.
    auto haelt = [&](std::int64_t j) {
        const double q = q0 - static_cast<double>(j);
        return q < 2 || durchgang(e, ve, q).Brenndauer < e.DauerEdit;
    };
    // A direct estimate of the first j with q below 2: q0 = 100 gives 98 + 1 = 99 and q = 1. The
    // maximum with 1 keeps j = 0 out when q0 is already small.
    std::int64_t oben = std::max<std::int64_t>(1, Trunc(std::floor(q0 - 2)) + 1);
    // Rounding may leave q at 2 or above; the bisection relies on the condition holding at its
    // upper end.
    while (!(q0 - static_cast<double>(oben) < 2))
        ++oben;
    // The lower end 0 stays unevaluated because q0 uses up the whole system mass: nothing is left
    // for power supply, the thrust is 0 and the burn time has no finite value.
    oben = ErsteGueltige(0, oben, haelt);
    Impulsaufteilung a;
    a.Impuls = ve;
    a.Treibstoff = q0 - static_cast<double>(oben);
    // The bisection returns only j, so the split is computed once more at the chosen propellant
    // mass.
    const Durchgang d = durchgang(e, ve, a.Treibstoff);
    a.Strom = d.Teilung.Strom;
    a.Schub = d.Teilung.Schub;
    a.Triebwerk = d.Teilung.Triebwerk;
    a.Tank = e.TankanteilEdit * a.Treibstoff;
    // With M = 1000 kg, q = 400 kg and ve = 30 000 m/s the velocity change is about 15 325 m/s.
    const double M = e.GesamtmasseEdit;
    // The rocket equation needs the probe to outweigh its propellant.
    a.DV = a.Treibstoff < M ? ve * std::log(M / (M - a.Treibstoff)) : NAN;
    return a;
}

// For a split from ImpulsMassenaufteilung, power supply and engines add up to S - (1 + k) q, so
// the result is M - S apart from rounding, whatever the exhaust velocity: a 1000 kg probe with a
// 300 kg system keeps 700 kg.
double ImpulsNutzlast(const ImpulsfinderEingabe& e, const Impulsaufteilung& a)
{
    return e.GesamtmasseEdit - a.Triebwerk - a.Strom - (1 + e.TankanteilEdit) * a.Treibstoff;
}

namespace {

struct Suche {
    Impulsaufteilung Bestes;
    bool Gefunden = false;  // some exhaust velocity gave a velocity change
    bool Abgebrochen = false;
};

// Runs the sweep and keeps the best split, starting from the given pair with zero masses. Every
// split also goes to `jede`, whether or not it is the best, which lets the single run write its
// rows during the same sweep.
template <class F>
Suche suchen(const ImpulsfinderEingabe& e, double start_dv, double start_ve, F&& jede)
{
    Suche s;
    s.Bestes.DV = start_dv;
    s.Bestes.Impuls = start_ve;
    s.Abgebrochen = !ImpulsSweep(e.StartImpulsEdit, e.EndImpulsEdit, [&](double ve) {
        const Impulsaufteilung a = ImpulsMassenaufteilung(e, ve);
        if (std::isfinite(a.DV))
            s.Gefunden = true;
        // A strict comparison keeps the earlier split on a tie, and NaN never passes it.
        if (a.DV > s.Bestes.DV)
            s.Bestes = a;
        jede(a);
    });
    return s;
}

// Returns a reference into e, so callers that write through it pass their own copy, which must
// outlive the reference.
double& varied(ImpulsfinderEingabe& e, ImpulsTabelle art)
{
    switch (art) {
    case ImpulsTabelle::Betriebsdauer:
        return e.DauerEdit;
    case ImpulsTabelle::Leistung:
        return e.StromversrogungEdit;
    case ImpulsTabelle::Systemmasse:
        return e.TreibstoffStromversorgung;
    case ImpulsTabelle::Gesamtmasse:
        break;
    }
    return e.GesamtmasseEdit;
}

}  // namespace

// The inputs are not checked here, so the caller has to do it. After a stop, bestes still receives
// the best split found so far.
bool ImpulsOptimum(const ImpulsfinderEingabe& e, double start_dv, double start_ve, Impulsaufteilung& bestes)
{
    const Suche s = suchen(e, start_dv, start_ve, [](const Impulsaufteilung&) {});
    bestes = s.Bestes;
    return !s.Abgebrochen;
}

ImpulsfinderErgebnis ImpulsfinderBerechnen(const ImpulsfinderEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ImpulsfinderPruefen(e));
    ImpulsfinderErgebnis r;
    r.Linie = Linienserie();
    erg::SetGridHeader(tab, {"Impuls\r[m/s]", "Treibstoff\r[kg]", "Stromversorgung\r[kg]", "Tanks\r[kg]",
                             "Triebwerke\r[kg]", "Nutzlast\r[kg]", "Gesamtimpuls\r[Ns]", "dV\r[m/s]", "Schub\r[N]"});
    const double k = e.TankanteilEdit;
    const Suche s = suchen(e, 0, e.StartImpulsEdit, [&](const Impulsaufteilung& a) {
        // Rows are thinned out but the search is not: with rows at 31 000 and 32 000 m/s the best
        // may well be 31 400 m/s.
        if (Vielfaches(a.Impuls, 1000)) {
            erg::AddGridRow(tab, {a.Impuls, a.Treibstoff, e.TreibstoffStromversorgung - (1 + k) * a.Treibstoff,
                                  k * a.Treibstoff, a.Triebwerk, ImpulsNutzlast(e, a), a.Impuls * a.Treibstoff, a.DV,
                                  a.Schub});
            if (e.Grafik)
                r.Linie.AddXY(a.Impuls, a.DV);
            // The mass series is filled without "Grafik" too. Its fifth value is 0, as in the
            // tables over operating time and power density.
            r.Reihen.Anhaengen(a.Impuls, a.Treibstoff, a.Strom, a.Tank, a.Triebwerk, 0);
        }
    });
    r.Bestes = s.Bestes;
    r.Abgebrochen = s.Abgebrochen;
    const Impulsaufteilung& b = r.Bestes;
    // Built after a stopped sweep as well, then from the best split up to that point.
    r.Text = zahlen::Format("Maximales dv %.0n m/s bei %.1f kg Treibstoff,\r%.1f kg Tanks und %.1f kg Solarzellen "
                            "%.f kg Triebwerke\rbei einem spezifischen Impuls von %.0n m/s",
                            {b.DV, b.Treibstoff, b.Tank, b.Strom, b.Triebwerk, b.Impuls});
    erg::AutoSizeGridColumns(tab);
    return r;
}

// The line has points only if "Grafik" was set when r was computed. The subtitle is taken from e,
// which must be the inputs that produced r.
void ImpulsfinderVerlauf(const ImpulsfinderEingabe& e, const ImpulsfinderErgebnis& r, ChartDaten& chart)
{
    VerlaufDiagramm(chart, r.Linie, "dv in Abhängigkeit vom spez. Impuls",
                    zahlen::Format("Randbedingung: %.0f kg Gesamtmasse und %.0f Tage Betriebsdauer",
                                   {e.GesamtmasseEdit, e.DauerEdit}));
}

void ImpulsfinderAufteilung(const ImpulsfinderEingabe& e, const ImpulsfinderErgebnis& r, ChartDaten& chart)
{
    MassenaufteilungDiagramm(chart, r.Reihen, "Aufteilung der Masse in Abhängigkeit vom spez. Impuls",
                             zahlen::Format("Randbedingung: %.0n kg Gesamtmasse und %.0n kg Masse Ionenantrieb",
                                            {e.GesamtmasseEdit, e.TreibstoffStromversorgung}),
                             FuenfteReihe::GesamtmasseWennPositiv);
}

// For an operating time of 200 days the proposal runs from 100 to 400 days in steps of 20.
eingabe::Bereich ImpulsTabelleVorgabe(const ImpulsfinderEingabe& e, ImpulsTabelle art)
{
    ImpulsfinderEingabe k = e;
    const double v = varied(k, art);
    return {v / 2, 2 * v, v / 10};
}

Eingabefehler ImpulsTabellePruefen(const ImpulsfinderEingabe& e, ImpulsTabelle art, const eingabe::Bereich& b)
{
    ImpulsfinderEingabe k = e;
    // Bound to the copy, so each value written through v is seen by the check of k. The field's
    // own entry in e is overwritten and plays no part.
    double& v = varied(k, art);
    return BereichPruefen(b, [&](double x) {
        v = x;
        return ImpulsfinderPruefen(k);
    });
}

ionen::Tabellenergebnis ImpulsfinderTabelle(const ImpulsfinderEingabe& e, ImpulsTabelle art,
                                            const eingabe::Bereich& b, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ImpulsTabellePruefen(e, art, b));
    std::vector<std::string> titel;
    switch (art) {
    case ImpulsTabelle::Systemmasse:
        titel = {"Antriebssystem\r[kg]", "Nutzlast\r[kg]", "Opt. Impuls\r[m/s]", "Treibstoff\r[kg]",
                 "Stromversorgung\r[kg]", "Tanks\r[kg]", "Triebwerke\r[kg]", "Gesamtimpuls\r[Ns]", "dV\r[m/s]",
                 "Schub\r[Newton]", "Leistung\rkW"};
        break;
    case ImpulsTabelle::Gesamtmasse:
        titel = {"Gesamtmasse\r[kg]", "Opt. Impuls\r[m/s]", "Treibstoff\r[kg]", "Stromversorgung\r[kg]",
                 "Tanks\r[kg]", "Triebwerke\r[kg]", "Gesamtimpuls\r[Ns]", "dV\r[m/s]", "Schub\r[N]", "Leistung\rkW"};
        break;
    case ImpulsTabelle::Betriebsdauer:
    case ImpulsTabelle::Leistung:
        titel = {art == ImpulsTabelle::Betriebsdauer ? "Reisedauer" : "Leistungsdichte\rW/kg",
                 "Opt. Impuls\r[m/s]", "Treibstoff\r[kg]", "Stromversorgung\r[kg]", "Tanks\r[kg]",
                 "Triebwerke\r[kg]", "Gesamtimpuls", "dV\r[m/s]", "Schub", "Leistung"};
        break;
    }
    erg::SetGridHeader(tab, titel);
    Tabellenergebnis t;
    ImpulsfinderEingabe k = e;
    // All values that can vary must be read from k inside the loop, since e keeps the original
    // entry.
    double& v = varied(k, art);
    t.Abgebrochen = !TabellenSchleife(b.start, b.ende, b.intervall, [&](double x) {
        v = x;
        // A value the inputs cannot be computed with (say a total mass
        // below the system mass) gives no row.
        if (ImpulsfinderPruefen(k))
            return;
        // Starting at -1 lets a velocity change of 0 or more replace the start values, so a row
        // shows the masses of a computed split.
        const Suche s = suchen(k, -1, 0, [](const Impulsaufteilung&) {});
        if (!s.Gefunden)
            return;
        const Impulsaufteilung& o = s.Bestes;
        const double nutzlast = k.GesamtmasseEdit - o.Treibstoff - o.Strom - o.Tank - o.Triebwerk;
        std::vector<zahlen::Wert> zeile{x};
        // Only this table has a payload column in second place; its header has 11 titles, the
        // others 10, and the row has to match.
        if (art == ImpulsTabelle::Systemmasse)
            zeile.emplace_back(nutzlast);
        // The last value is the electric power in kW: 225 kg at 100 W/kg are 22.5 kW.
        for (double w : {o.Impuls, o.Treibstoff, o.Strom, o.Tank, o.Triebwerk, o.Impuls * o.Treibstoff, o.DV,
                         o.Schub, o.Strom * k.StromversrogungEdit / 1000})
            zeile.emplace_back(w);
        erg::AddGridRow(tab, zeile);
        const double fuenfte = art == ImpulsTabelle::Systemmasse   ? nutzlast
                               : art == ImpulsTabelle::Gesamtmasse ? k.GesamtmasseEdit - k.TreibstoffStromversorgung
                                                                    : 0.0;
        t.Reihen.Anhaengen(x, o.Treibstoff, o.Strom, o.Tank, o.Triebwerk, fuenfte);
    });
    erg::AutoSizeGridColumns(tab);
    // Uses e because k still holds the last value tried in the loop.
    const std::string gesamt_ionen = zahlen::Format("Randbedingung: %.0n kg Gesamtmasse und %.0n kg Masse Ionenantrieb",
                                                    {e.GesamtmasseEdit, e.TreibstoffStromversorgung});
    switch (art) {
    case ImpulsTabelle::Systemmasse:
        t.Titel = "Aufteilung der Masse in Abhängigkeit vom Modulgewicht";
        t.Untertitel = zahlen::Format("Randbedingung: %.0n kg Gesamtmasse und %.0n Tage Betrieb",
                                      {e.GesamtmasseEdit, e.DauerEdit});
        break;
    case ImpulsTabelle::Gesamtmasse:
        t.Titel = "Aufteilung der Masse in Abhängigkeit von der Gesamtmasse";
        t.Untertitel = zahlen::Format("Randbedingung: %.0n kg Masse Ionenantrieb %.0n Tage Betriebsdauer",
                                      {e.TreibstoffStromversorgung, e.DauerEdit});
        break;
    case ImpulsTabelle::Betriebsdauer:
        t.Titel = "Massenaufteilung in Abhängigkeit von der Betríebsdauer";
        t.Untertitel = gesamt_ionen;
        break;
    case ImpulsTabelle::Leistung:
        t.Titel = "Massenaufteilung in Abhängigkeit von der Leistungsdichte";
        t.Untertitel = gesamt_ionen;
        break;
    }
    return t;
}

Eingabefehler ImpulsZweidimensionalPruefen(const ImpulsfinderEingabe& e)
{
    // ImpulsfinderPruefen accepts an operating time of 0, but here it would make the column step 0
    // and the inner loop would not advance.
    return ErsterFehler(
        {ImpulsfinderPruefen(e), eingabepruefung::Positiv(e.DauerEdit, "DauerEdit", "Die Betriebsdauer")});
}

bool ImpulsfinderZweidimensional(const ImpulsfinderEingabe& e, bool dv, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ImpulsZweidimensionalPruefen(e));
    const double D0 = e.DauerEdit, W0 = e.StromversrogungEdit;
    ImpulsfinderEingabe k = e;
    erg::ClearGrid(tab);
    Zelle(tab, 0, 0, dv ? "dv" : "Impuls");
    int zeile = 0;
    // W0 = 100 gives the rows 50, 60, ... 200 W/kg, 16 in all. The values are summed up step by
    // step, so for steps that are not exact in binary, rounding decides whether 2 W0 is still
    // reached.
    for (k.StromversrogungEdit = W0 / 2; k.StromversrogungEdit <= 2 * W0; k.StromversrogungEdit += W0 / 10) {
        ++zeile;
        Zelle(tab, 0, zeile, zahlen::Format("%.0n W/kg", {k.StromversrogungEdit}));
        int spalte = 1;
        for (k.DauerEdit = D0 / 2; k.DauerEdit <= 2 * D0; k.DauerEdit += D0 / 10) {
            const Suche s = suchen(k, -1, 0, [](const Impulsaufteilung&) {});
            // A stopped sweep has seen only part of the exhaust velocities, so its cell is not
            // written; cells finished earlier remain.
            if (s.Abgebrochen)
                return false;
            Zelle(tab, spalte, 0, zahlen::Format("%.0n d", {k.DauerEdit}));
            Zelle(tab, spalte, zeile, Ganzzahl(dv ? s.Bestes.DV : s.Bestes.Impuls));
            ++spalte;
            KeepAlive();
            if (SimulationAbgebrochen())
                return false;
        }
        // By now spalte is one past the last operating time, which equals the column count
        // including the label column 0.
        tab.SetColCount(spalte);
    }
    tab.SetFixedRows(1);
    erg::AutoSizeGridColumns(tab);
    return true;
}
