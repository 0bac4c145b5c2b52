/*
 * Finds the smallest transfer stage that flies out with one payload and back with another, and
 * reports it as a result table or as a table with a chart over a varied input.
 * StufenmasseMitAbwurftanks does the search and signals failure through Ergebnis, without
 * throwing. ShuttleBerechnen turns an invalid result into an exception, while
 * ShuttleTabelleRechnen skips the value and goes on. Both run ShuttlePruefen before the search,
 * since the search itself does not check its arguments.
 */
#include "missions/transfer_costs/shuttle_service.hpp"

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;

const char* const kShuttleUngueltig =
    "Mit diesen Eingaben wird das Massenverhältnis der Stufe null oder negativ: der Logarithmus der "
    "Raketengleichung ist nicht definiert.";

Eingabefehler ShuttlePruefen(const ShuttleEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(e.Nutzlast, "Nutzlast", "Die Nutzlast"), Zahl(e.Bergungsmasse, "Bergungsmasse", "Die Bergungsmasse"),
             Zahl(e.Geschwindigkeit, "Geschwindigkeit", "Die Geschwindigkeitsänderung"),
             Positiv(e.SpezifischerImpuls, "SpezifischerImpuls", "Der spezifische Impuls"),
             Positiv(e.Strukturfaktor, "Strukturfaktor", "Das Voll- / Leermasseverhältnis"),
             Zahl(e.Abwurftanks, "Abwurftanks", "Das Voll- / Leermasseverhältnis der Abwurftanks"),
             Zahl(e.FesterAnteil, "FesterAnteil", "Der feste Anteil des Antriebs")}))
        return f;
    // The search divides by h - 1 to size the drop tanks, so a ratio of exactly 1 has to be
    // stopped here.
    if (e.Abwurftanks == 1)
        return {"Das Voll- / Leermasseverhältnis der Abwurftanks darf nicht 1 sein: volle und leere Tanks wären "
                "gleich schwer.",
                "Abwurftanks"};
    return {};
}

// Steps M upwards until the limit is passed, goes back one step and continues with a tenth of the
// step. If the limit is first passed at 12346 kg, M goes 13000, back to 12000, 12400, back to
// 12300, 12350, back to 12340, 12346, back to 12345.
ShuttleStufe StufenmasseMitAbwurftanks(double ve, double h, double F, double s, double B, double P, double dv)
{
    constexpr double grenze = 200000;
    ShuttleStufe r;
    double M = 0, schritt = 1000;
    for (;;) {
        M += schritt;
        // The fixed part F does not scale with the stage; only the rest is divided by s. M =
        // 10400, F = 400 and s = 10 give 400 + 1000 = 1400 kg.
        r.Leer = F + (M - F) / s;
        const double verhaeltnis = (M + P) / (r.Leer + P);
        // Written as a negation so that a NaN ratio is caught as well as zero and negative ones,
        // before the logarithm.
        if (!(verhaeltnis > 0)) {
            r.Ergebnis = StufenSuche::Ungueltig;
            return r;
        }
        const double dv_hin = ve * std::log(verhaeltnis);
        double dv_gesamt = dv_hin;
        // Below dv the stage cannot even finish the outbound leg. dv_gesamt then stays at the
        // outbound capability, which for a positive dv is under 2 dv, so the search goes on to a
        // larger M.
        if (dv_hin >= dv) {
            if (h == 0) {
                // Payload released, B taken on board.
                r.q = (M + P) / std::exp(dv / ve) - P + B;
                // The return leg starts with q and ends with the dry stage plus B, as the
                // recovered mass is carried all the way.
                const double zurueck = r.q / (r.Leer + B);
                if (!(zurueck > 0)) {
                    r.Ergebnis = StufenSuche::Ungueltig;
                    return r;
                }
                dv_gesamt = dv + ve * std::log(zurueck);
            } else {
                // The drop tanks held the outbound propellant.
                const double q0 = (M + P) / std::exp(dv / ve) - P;
                // The tanks must hold the burned propellant M - q0, which is Tvoll - Tvoll / h;
                // solved for Tvoll this gives the line below. With h = 20 and 1900 kg burned,
                // Tvoll is 2000 kg and Tleer 100 kg.
                r.Tvoll = h * (M - q0) / (h - 1);
                r.Tleer = r.Tvoll / h;
                // The tanks are part of M and stay behind, so the return stage is M without them,
                // plus B.
                r.q = M - r.Tvoll + B;
                r.Leer = F + (r.q - F) / s + B;
                // With a negative mass no logarithm is taken and dv_gesamt keeps the outbound
                // capability.
                if (r.Leer >= 0 && r.q >= 0)
                    dv_gesamt = dv + ve * std::log(r.q / r.Leer);
            }
        }
        if (M <= grenze && dv_gesamt <= 2 * dv)
            continue;
        // M has just passed a limit, so the last step is taken back before the finer one starts.
        // After the 1 kg round the step is 0.1 and the loop ends.
        M -= schritt;
        schritt /= 10;
        if (schritt < 1 || M > grenze)
            break;
    }
    r.M = M;
    // If the mass limit stopped every round, M ends at exactly 200000: 201000, 200100, 200010 and
    // 200001 are each taken back. The strict comparison reports that as ZuHoch.
    r.Ergebnis = M < grenze ? StufenSuche::Gefunden : StufenSuche::ZuHoch;
    return r;
}

ShuttleStufe ShuttleBerechnen(const ShuttleEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ShuttlePruefen(e));
    const double P = e.Nutzlast, B = e.Bergungsmasse, h = e.Abwurftanks;
    // A negative ratio counts as no drop tanks here.
    const ShuttleStufe r = StufenmasseMitAbwurftanks(e.SpezifischerImpuls, h > 0 ? h : 0, e.FesterAnteil,
                                                     e.Strukturfaktor, B, P, e.Geschwindigkeit);
    // Thrown before the header is set, so an invalid stage writes nothing to the table.
    if (r.Ergebnis == StufenSuche::Ungueltig)
        throw Rechenfehler(kShuttleUngueltig);
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(tab, {"Abgesetzte Nutzlast:", P, "kg"});
    erg::AddGridRow(tab, {"Geborgene Nutzlast:", B, "kg"});
    erg::AddGridRow(tab, {"Geschwindigkeitsänderung:", e.Geschwindigkeit, "m/s"});
    erg::AddGridRow(tab, {"Spezifischer Impuls:", e.SpezifischerImpuls, "m/s"});
    erg::AddGridRow(tab, {"Strukturfaktor Stufe:", e.Strukturfaktor});
    erg::AddGridRow(tab, {"Fixer Anteil Stufenmasse:", e.FesterAnteil, "kg"});
    // The input rows above are kept in this case; one line of text takes the place of the masses.
    if (r.Ergebnis != StufenSuche::Gefunden) {
        erg::AddGridRow(tab, {"Geschwindigkeitsänderung zu hoch!"});
    } else if (h <= 0) {
        erg::AddGridRow(tab, {"Startmasse:", r.M + P, "kg"});
        erg::AddGridRow(tab, {"Stufenmasse:", r.M, "kg"});
        erg::AddGridRow(tab, {"Leermasse:", r.Leer, "kg"});
        erg::AddGridRow(tab, {"Masse vor Satellitenabtrennung:", r.q + P, "kg"});
        erg::AddGridRow(tab, {"Masse nach Satellitenabtrennung:", r.q, "kg"});
    } else {
        erg::AddGridRow(tab, {"Strukturfaktor Abwurftanks:", h});
        erg::AddGridRow(tab, {"Startmasse:", r.M + P, "kg"});
        erg::AddGridRow(tab, {"Stufengesamtmasse:", r.M, "kg"});
        erg::AddGridRow(tab, {"Leermasse:", r.Leer, "kg"});
        erg::AddGridRow(tab, {"Abwurftanks voll:", r.Tvoll, "kg"});
        erg::AddGridRow(tab, {"Abwurftanks leer:", r.Tleer, "kg"});
        erg::AddGridRow(tab, {"Stufe ohne Abwurftanks voll", r.q, "kg"});
        // q does not contain the drop tanks, so their empty mass is added here and in the next
        // row.
        erg::AddGridRow(tab, {"Masse vor Satellitenabtrennung:", r.q + r.Tleer + P, "kg"});
        erg::AddGridRow(tab, {"Masse nach Satellitenabtrennung:", r.q + r.Tleer, "kg"});
    }
    erg::AdjustTableWidth(tab);
    return r;
}

ShuttleVorgabe ShuttleTabellenvorgabe(const ShuttleEingabe& e, ShuttleTabelle t)
{
    switch (t) {
    // Upmass and Dv go from 0 to the entered value in tenths: a payload of 7000 kg gives a step of
    // 700. An entry of 0 gives a range of 0 to 0 with step 0. The other two ranges are fixed and
    // do not depend on the inputs.
    case ShuttleTabelle::Upmass:
        return {0, e.Nutzlast, e.Nutzlast / 10, 0, {"Nutzlast Start:", "Nutzlast Ende:", "Schrittweite:"}};
    case ShuttleTabelle::Dv:
        return {0,
                e.Geschwindigkeit,
                e.Geschwindigkeit / 10,
                0,
                {"Geschwindigkeitsänderung Start:", "Geschwindigkeitsänderung Ende:", "Schrittweite:"}};
    case ShuttleTabelle::Impuls:
        return {2700, 4600, 100, 0, {"Spez. Impuls Start:", "Spez. Impuls Ende:", "Schrittweite:"}};
    default: return {5, 32, 1, 2, {"Strukturfaktor Start:", "Strukturfaktor Ende:", "Schrittweite:"}};
    }
}

namespace {

struct Tabellentexte {
    const char* Spalte;
    const char* Titel;
    const char* XTitel;
};

Tabellentexte texte(ShuttleTabelle t)
{
    switch (t) {
    case ShuttleTabelle::Upmass:
        return {"Nr.", "Masse Transferstufe über beförderte Nutzlast", "Masse Nutzkast [kg]"};
    case ShuttleTabelle::Dv:
        return {"dV", "Masse Transferstufe über Geschwindigkeitsänderung", "Geschwindigkeitsänderung [m/s]"};
    case ShuttleTabelle::Impuls:
        return {"Spez. Impuls", "Masse Transferstufe über spez. Impuls", "Spezifischer Impuls [m/s]"};
    default: return {"Strukturfaktor", "Masse Transferstufe über Strukturfaktor", "Strukturfaktor"};
    }
}

// The legend of series n (0..2) of a table.
std::string legende(const ShuttleEingabe& e, ShuttleTabelle t, int n)
{
    // Taken from the unvaried inputs, since a legend names what its series holds fixed: in the
    // Upmass table series 0 varies the payload and names B, series 1 does the reverse.
    const double P = e.Nutzlast, B = e.Bergungsmasse;
    switch (t) {
    case ShuttleTabelle::Upmass:
        return n == 0   ? Format("Stufenmasse bei %g kg Downmass", {B})
               : n == 1 ? Format("Stufenmasse bei %g Upmass", {P})
                        : "Stufenmasse bei gleicher Upmass/Downmass";
    case ShuttleTabelle::Dv:
        return n == 0   ? Format("Stufenmasse bei %g kg Downmass, keine Upmass", {B})
               : n == 1 ? Format("Stufenmasse bei %g kg Upmass, keine Downmass", {P})
                        : Format("Stufenmasse bei %g kg / %g kg Up/Downmass", {P, B});
    case ShuttleTabelle::Impuls:
        return n == 0   ? Format("Stufenmasse bei %g kg Downmass", {B})
               : n == 1 ? Format("Stufenmasse bei %g Upmass", {P})
                        : Format("Stufenmasse bei %g / %g Upmass/Downmass", {P, B});
    default:
        return n == 0   ? "Stufenmasse Voll/Leer variabel"
               : n == 1 ? "Stufenmasse Abwurftanks variabel"
                        : "Stufenmasse beide Tanks variabel";
    }
}

// The inputs of series n at the value x.
ShuttleEingabe variiert(ShuttleEingabe w, ShuttleTabelle t, int n, double x)
{
    // w is a copy, so the caller's inputs stay unchanged from one value to the next.
    switch (t) {
    case ShuttleTabelle::Upmass:
        // Series 0 varies the payload, series 1 the recovered mass and series 2 both. For x = 1400
        // series 2 computes 1400 kg up and 1400 kg down.
        if (n != 1)
            w.Nutzlast = x;
        if (n != 0)
            w.Bergungsmasse = x;
        break;
    case ShuttleTabelle::Dv:
    case ShuttleTabelle::Impuls:
        (t == ShuttleTabelle::Dv ? w.Geschwindigkeit : w.SpezifischerImpuls) = x;
        // Series 0 flies out without payload, series 1 returns without cargo, and series 2 keeps
        // both entered masses.
        if (n == 0)
            w.Nutzlast = 0;
        if (n == 1)
            w.Bergungsmasse = 0;
        break;
    default:
        // Same pattern as for Upmass: stage ratio, drop tank ratio, then both set to x.
        if (n != 1)
            w.Strukturfaktor = x;
        if (n != 0)
            w.Abwurftanks = x;
        break;
    }
    return w;
}

}  // namespace

std::string ShuttleTabelleRechnen(const ShuttleEingabe& e, ShuttleTabelle t, double start, double ende,
                                  double intervall, erg::TErgebnisTabelle& tab)
{
    // Checked before the chart is reset and the table header set, so a bad range leaves the
    // previous results standing.
    if (auto f = eingabe::BereichFehler(start, ende, intervall))
        throw Rechenfehler(*f);
    const Tabellentexte tx = texte(t);
    GrafikReset();
    erg::SetGridHeader(tab, {tx.Spalte, "Upmasse", "Downmasse", "Stufenmasse", "davon Abwurftanks"});
    // Counts Ungueltig only. A value whose mass is too high is left out of table and chart too,
    // but does not enter the note.
    int ungueltig = 0;
    std::string grund;
    const std::vector<double> werte = eingabe::BereichsWerte(start, ende, intervall);
    constexpr int farben[] = {0x800000, 0x800080, 0x008000};
    for (int n = 0; n < 3; ++n) {
        TMesswerte serie;
        int nr = 0;
        for (const double x : werte) {
            const ShuttleEingabe w = variiert(e, t, n, x);
            ShuttleStufe r;
            // Each varied set is checked anew, because x can break a rule the entered values kept:
            // x = 1 as drop tank ratio is refused here. grund holds the reason of the last invalid
            // value.
            if (Eingabefehler f = ShuttlePruefen(w)) {
                r.Ergebnis = StufenSuche::Ungueltig;
                grund = f.Meldung;
            } else {
                // Here only a ratio of 0 means no drop tanks.
                r = StufenmasseMitAbwurftanks(w.SpezifischerImpuls, w.Abwurftanks, w.FesterAnteil, w.Strukturfaktor,
                                              w.Bergungsmasse, w.Nutzlast, w.Geschwindigkeit);
                if (r.Ergebnis == StufenSuche::Ungueltig)
                    grund = kShuttleUngueltig;
            }
            if (r.Ergebnis == StufenSuche::Ungueltig)
                ++ungueltig;
            if (r.Ergebnis != StufenSuche::Gefunden)
                continue;
            // nr is raised only for rows that are written, so the numbers have no gaps; it starts
            // again at 1 for each series.
            const zahlen::Wert erste = t == ShuttleTabelle::Upmass ? zahlen::Wert(++nr) : zahlen::Wert(x);
            erg::AddGridRow(tab, {erste, w.Nutzlast, w.Bergungsmasse, r.M, r.Tvoll});
            serie.push_back({x, r.M, 0});
        }
        // Added even when no value succeeded, so each colour and legend stays with its series
        // number.
        GrafikAddSerie(std::move(serie), farben[n], legende(e, t, n));
    }
    GrafikSetTitel(tx.Titel, tx.XTitel, "Masse Stufe [kg]");
    Grafikvorgaben(false, false);
    GrafikSetNullpunkt(false, true);
    // Drawn last, after the series, title and axis settings are in place.
    GrafikZeichnen();
    erg::AdjustTableWidth(tab);
    if (ungueltig == 0)
        return {};
    return Format("%d Werte ergaben keine gültige Stufe und fehlen in Tabelle und Grafik:\r%s", {ungueltig, grund});
}
