/*
 * Splits the way from an inclined elliptical orbit to a circular one at its apoapsis height into
 * two transfers and evaluates their cost over perigee and inclination. GtoZweiteileKosten is the
 * common core: the search calls it for each pair, the tables for each row or cell. The search and
 * the tables check their input first and throw when it is refused, so the loops can rely on
 * numbers and on a bounded count. Nothing is kept between calls; input travels in GtoHochEingabe
 * and output in the result table.
 */
#include "missions/transfer_costs/gto_hohes_perigaeum.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;

namespace {

// The central body of every computation.
TPlanet erde() { return TPlanet(6378.1, 5.9722e24); }

// The number test has to come first: for a NaN both range comparisons are false, so it would pass
// as a valid angle. The limits 0 and 180 themselves are accepted.
Eingabefehler inklination(double x, const char* feld, const char* was)
{
    if (Eingabefehler f = eingabepruefung::Zahl(x, feld, was))
        return f;
    if (x < 0 || x > 180)
        return {std::string(was) + " muss zwischen 0 und 180 Grad liegen.", feld};
    return {};
}

// Values of a loop from `von` by `schritt` while <= `bis`, the first always.
double anzahl(double von, double bis, double schritt)
{
    // Mirrors the do-while loops below without running them; `schritt` must be positive. Perigees
    // from 200 to 35790 by 20 give floor(1779.5) + 1 = 1780. The result stays a double so that a
    // huge range can be compared with a limit before it is converted to int.
    return bis < von ? 1 : std::floor((bis - von) / schritt) + 1;
}

std::string dauer(double t) { return Tsonne::Sectostr(t, true); }

}  // namespace

// The order of the list decides which error is reported when several fields are wrong. A periapsis
// above the apoapsis is not refused here; the loops over P then make one pass.
Eingabefehler GtoHochPruefen(const GtoHochEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({Zahl(e.peristart, "peristart", "Die Periapsis der Startbahn"),
                                        Zahl(e.apostart, "apostart", "Die Apoapsis der Startbahn"),
                                        inklination(e.inklstart, "inklstart", "Die Startinklination"),
                                        inklination(e.inklend, "inklend", "Die kleine Inklination"),
                                        Zahl(e.dvAenderung, "dvAenderung", "Das Ziel-dv für GEO")}))
        return f;
    // The steps 0.1 and 20 must match those in GtoSuchen, or the limit would count other pairs
    // than the search visits. The default input gives 517 inclinations times 1780 perigees, 920260
    // pairs.
    if (anzahl(e.inklend, e.inklstart, 0.1) * anzahl(e.peristart, e.apostart, 20) > kGtoMaxPaare)
        return {Format("Die Suche würde mehr als %.0n Bahnpaare durchrechnen. Verkleinern Sie den Abstand "
                       "zwischen Periapsis und Apoapsis.",
                       {kGtoMaxPaare}),
                "apostart"};
    return {};
}

GtoZweiteile GtoZweiteileKosten(const GtoHochEingabe& e, double P, double j)
{
    GtoZweiteile z;
    TPlanet planet = erde();
    const double A = e.apostart;
    OutputRec erstes;
    // The first three values are the orbit left, the next three the orbit reached. A stands in
    // both, so this part changes only perigee and inclination.
    z.dv1 = Tsonne::Hohmanntransfer({e.peristart, A, e.inklstart, P, A, j, e.Optimze}, erstes, planet);
    // The second part starts exactly where the first one ended, at P, A and j; equal heights A, A
    // make its target circular.
    z.Eingabe = {P, A, j, A, A, e.inklend, e.Optimze};
    z.dv2 = Tsonne::Hohmanntransfer(z.Eingabe, z.Ausgabe, planet);
    // Has to follow the second transfer, which is given the same record for its output. The rest
    // of `erstes` is dropped.
    z.Ausgabe.zeitt = erstes.Zeit1;
    return z;
}

// Brute-force scan over a grid of pairs that keeps the best one so far. When stopped it throws, so
// a partial best never reaches the caller.
GtoSuche GtoSuchen(const GtoHochEingabe& e)
{
    FehlerWerfen(GtoHochPruefen(e));
    GtoSuche s;
    // Both limits start at the marker 2147483647, so the first pair with an ordinary cost can win.
    double best1 = s.dv1, best_summe = 2147483647.0;
    // Both loops test their bound after a pass; j and P are stepped by
    // repeated addition.
    double j = e.inklstart;
    do {
        double P = e.peristart;
        do {
            const GtoZweiteile z = GtoZweiteileKosten(e, P, j);
            // All comparisons are strict. With a budget of 1500 a second part of exactly 1500 m/s
            // does not qualify, and among equal costs the pair found first stays, which is the one
            // with the higher inclination or, within one inclination, the lower perigee. A NaN
            // cost compares false and is never taken.
            const bool nehmen = e.Option == 0 ? z.dv2 < e.dvAenderung && z.dv1 < best1
                                              : z.dv1 + z.dv2 < best_summe;
            if (nehmen) {
                // Both limits are updated, although each mode reads only its own.
                best1 = z.dv1;
                best_summe = z.dv1 + z.dv2;
                s = {true, z.dv1, z.dv2, P, j};
            }
            KeepAlive();
            if (SimulationAbgebrochen())
                throw Rechenfehler("Die Suche wurde abgebrochen.");
            // With the default heights the last perigee tried is 35780, since 35800 lies above
            // 35790.
            P += 20;
        } while (P <= e.apostart);
        // From 51.63 down to 0 the last inclination tried is about 0.03 degrees, because the next
        // step would be negative.
        j -= 0.1;
    } while (j >= e.inklend);
    return s;
}

GtoSuche GtoRechnen(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab)
{
    // The search runs before the table is touched, so refused input or a stop leaves the earlier
    // contents in place.
    const GtoSuche s = GtoSuchen(e);
    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    erg::AddGridRowStrings(tab, {"Startinklination:", Format("%n Grad", {e.inklstart})});
    erg::AddGridRowStrings(tab, {"Geschwindigkeitsänderung:", Format("%n m/s", {e.dvAenderung})});
    erg::AddGridRowStrings(tab, {"Ausgangs-Perigäum:", Format("%n km", {e.peristart})});
    erg::AddGridRowStrings(tab, {"Apogäum:", Format("%n km", {e.apostart})});
    erg::AddGridRowStrings(tab, {"Vergleichbare Zielinklination:", Format("%n Grad", {e.inklend})});
    if (!s.Gefunden) {
        // No pair: the obtained values would only repeat the search's start
        // marker, and the periods would belong to no orbit.
        erg::AddGridRowStrings(tab, {"Keine Lösung:", e.Option == 0
                                                          ? "Kein Paar aus Perigäum und Inklination bleibt "
                                                            "unter dem Ziel dv für GEO."
                                                          : "Keine Bahn ergibt eine berechenbare "
                                                            "Geschwindigkeitsänderung."});
        // Without a pair there is no Ausgabe to take the period from, so it is computed from the
        // start orbit itself.
        TPlanet planet = erde();
        planet.Setapoperi(e.peristart, e.apostart);
        erg::AddGridRowStrings(tab, {"Periode Ausgangsbahn:", dauer(planet.Umlaufszeit())});
        erg::AutoSizeGridColumns(tab);
        return s;
    }
    // The search returns only costs and the pair; the periods for the rows below come from
    // computing the winning pair once more.
    const GtoZweiteile z = GtoZweiteileKosten(e, s.P, s.j);
    erg::AddGridRowStrings(tab, {"Erhaltene Inklination:", Format("%.1n Grad", {s.j})});
    erg::AddGridRowStrings(tab, {"Erhaltenes Perigäum:", Format("%.0n km", {s.P})});
    erg::AddGridRowStrings(tab, {"Geschwindigkeitsänderung Perigäum:", Format("%.0n m/s", {s.dv1})});
    erg::AddGridRowStrings(tab, {"Geschwindigkeitsänderung Apogäum:", Format("%.0n m/s", {s.dv2})});
    erg::AddGridRowStrings(tab, {"Geschwindigkeitsänderung Gesamt:", Format("%.0n m/s", {s.dv1 + s.dv2})});
    erg::AddGridRowStrings(tab, {"Periode Ausgangsbahn:", dauer(z.Ausgabe.zeitt)});
    erg::AddGridRowStrings(tab, {"Periode Zwischenbahn:", dauer(z.Ausgabe.Zeit1)});
    // Half a start orbit to the first burn at apogee, then one
    // intermediate orbit.
    erg::AddGridRowStrings(tab, {"Dauer bis Apogäumsanhebung:", dauer(z.Ausgabe.zeitt / 2 + z.Ausgabe.Zeit1)});
    erg::AutoSizeGridColumns(tab);
    return s;
}

void GtoTabelleDV(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(GtoHochPruefen(e));
    // The step 100 must match the loop below. The default heights give 356 rows, the last at 35700
    // km.
    if (anzahl(e.peristart, e.apostart, 100) > static_cast<double>(eingabe::kMaxWerte))
        throw Rechenfehler(Format("Zu viele Werte: höchstens %d Zeilen sind möglich!", {eingabe::kMaxWerte}),
                           "apostart");
    erg::SetGridHeader(tab, {"Perigäum", "dV Inklinationsanpassung", "dv Apogäumsanhebung", "dv Gesamt"});
    double P = e.peristart;
    do {
        // With j = inklend the first part does the whole plane change and the second part only
        // circularises.
        const GtoZweiteile z = GtoZweiteileKosten(e, P, e.inklend);
        erg::AddGridRow(tab, {P, z.dv1, z.dv2, z.dv1 + z.dv2});
        P += 100;
    } while (P <= e.apostart);
    erg::AutoSizeGridColumns(tab);
}

// Needs no row limit of its own: GtoHochPruefen keeps both inclinations within 0 to 180, so at
// most 181 rows arise. P stays at the start perigee, which leaves the first part as a pure plane
// change.
void GtoTabelleWinkel(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(GtoHochPruefen(e));
    erg::SetGridHeader(tab, {"Inklination", "dV Inklinationsanpassung", "dv Apogäumsanhebung", "dv Gesamt"});
    double j = e.inklend;
    do {
        const GtoZweiteile z = GtoZweiteileKosten(e, e.peristart, j);
        erg::AddGridRow(tab, {j, z.dv1, z.dv2, z.dv1 + z.dv2});
        j += 1;
    } while (j <= e.inklstart);
    erg::AutoSizeGridColumns(tab);
}

Eingabefehler GtoKombiPruefen(const GtoHochEingabe& e)
{
    if (Eingabefehler f = GtoHochPruefen(e))
        return f;
    // Must precede the division below, whose divisor would be 0.
    if (e.inklstart == e.inklend)
        return {"Für die Tabelle Kombi müssen sich die Startinklination und die kleine Inklination "
                "unterscheiden.",
                "inklend"};
    // Kilometres of perigee per degree, cut to a whole number: 35590 / 51.63 is about 689.3 and
    // gives 689.
    const double s = std::trunc((e.apostart - e.peristart) / (e.inklstart - e.inklend));
    // A negative step would run the columns away from the apoapsis: named
    // by the pair of fields in the wrong order.
    if (s < 0) {
        if (e.inklstart < e.inklend)
            return {Format("Für die Tabelle Kombi muss die Startinklination größer als die kleine Inklination "
                           "sein: die Perigäumsschritte der Spalten wären sonst negativ (%.0n km).",
                           {s}),
                    "inklend"};
        return {Format("Für die Tabelle Kombi muss die Apoapsis über der Periapsis liegen: die "
                       "Perigäumsschritte der Spalten wären sonst negativ (%.0n km).",
                       {s}),
                "apostart"};
    }
    // After the truncation this means a step of 0. A quotient between -1 and 0 ends here too,
    // because it becomes a negative zero, which is not < 0.
    if (s < 1)
        return {"Für die Tabelle Kombi muss (Apoapsis − Periapsis) / (Startinklination − kleine Inklination) "
                "mindestens 1 km betragen: die Perigäumsschritte der Spalten wären sonst 0 km.",
                "apostart"};
    return {};
}

void GtoTabelleKombi(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(GtoKombiPruefen(e));
    // Must stay the same formula as in GtoKombiPruefen, which guarantees the step of at least 1
    // that `anzahl` divides by.
    const double s = std::trunc((e.apostart - e.peristart) / (e.inklstart - e.inklend));
    // Rows j = i0, i0 − 1, ... while j >= i1; columns P = P0, P0 + s, ...
    // while P <= A (each at least once); the grid takes as many as the
    // loops make.
    const int zeilen = static_cast<int>(anzahl(e.inklend, e.inklstart, 1));
    // The default input gives floor(35590 / 689) + 1 = 52 columns. Since truncation less than
    // halves the step, there are at most 360.
    const int spalten = static_cast<int>(anzahl(e.peristart, e.apostart, s));
    // Only the number of captions counts here: one for the inclination column plus one per
    // perigee. The perigees are written into row 0 by the loop.
    erg::SetGridHeader(tab, std::vector<std::string>(static_cast<std::size_t>(spalten) + 1));
    tab.SetFixedCols(1);
    tab.SetRowCount(zeilen + 2);
    for (int r = 1; r <= zeilen; ++r) {
        // Derived from the row number instead of repeated subtraction, so the rows match the count
        // made beforehand and no rounding error builds up.
        const double j = e.inklstart - (r - 1);
        tab.SetCell(0, r, zahlen::VarRecToText(j));
        for (int c = 1; c <= spalten; ++c) {
            const double P = e.peristart + (c - 1) * s;
            const GtoZweiteile z = GtoZweiteileKosten(e, P, j);
            tab.SetCell(c, 0, zahlen::VarRecToText(P));
            tab.SetCell(c, r, zahlen::VarRecToText(z.dv1 + z.dv2));
            KeepAlive();
        }
    }
    erg::AdjustTableWidth(tab);
}
