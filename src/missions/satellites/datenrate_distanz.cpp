/*
 * Steps a probe outward one second at a time and adds up the data it sends while its rate falls
 * down a ladder of fixed factors. The inputs are checked first, since the divisions, the logarithm
 * and the end of the loop all rely on them. A row goes into the table at the start, at each drop
 * and at the end, and the returned note stays empty unless the step limit cut the run.
 */
#include "missions/satellites/datenrate_distanz.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"

Eingabefehler DatenrateDistanzPruefen(const DatenrateDistanzEingabe& e)
{
    namespace p = eingabepruefung;
    // Enddistanz needs no sign check: at or below the start distance the loop never runs and the
    // table gets the start row and an equal end row.
    if (Eingabefehler f = ErsterFehler({p::Positiv(e.Startdistanz, "Startdistanz", "Die Startdistanz"),
                                        p::Zahl(e.Enddistanz, "Enddistanz", "Die Enddistanz"),
                                        p::Positiv(e.Referenzdistanz, "Referenzdistanz", "Die Referenzdistanz"),
                                        p::Positiv(e.Referenzdatenrate, "Referenzdatenrate", "Die Referenzdatenrate"),
                                        p::Zahl(e.Abnahmefaktor, "Abnahmefaktor", "Der Abnahmefaktor"),
                                        p::Positiv(e.Geschwindigkeit, "Geschwindigkeit", "Die Geschwindigkeit"),
                                        p::Positiv(e.Mbit, "Mbit", "Die Datenmenge pro Bild")}))
        return f;
    // A factor of 1 or below never lowers the rate (and the ladder has no step).
    if (!(e.Abnahmefaktor > 1))
        return {"Der Abnahmefaktor muss größer als 1 sein.", "Abnahmefaktor"};
    return {};
}

std::string DatenrateDistanzBerechnen(const DatenrateDistanzEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(DatenrateDistanzPruefen(e));
    const double k = e.Abnahmefaktor;
    // Reciprocal of the largest d^2 * R the link carries; the loop compares reciprocals, so a
    // smaller value there means the link is overstretched.
    const double grenze = 1 / (e.Referenzdatenrate * e.Referenzdistanz * e.Referenzdistanz);
    double d = e.Startdistanz;
    const double r0 = e.Referenzdatenrate * (e.Referenzdistanz / d) * (e.Referenzdistanz / d);
    // The highest rate of the ladder not above r0 (toward zero for a start
    // beyond the reference distance).
    const double stufen = static_cast<double>(Trunc(std::log(r0 / e.Referenzdatenrate) / std::log(k)));
    // With the start values r0 is 36 times the reference rate, log2(36) = 5.17 is cut to 5, and R
    // starts at 16000 * 32 = 512000 bit/s.
    double R = e.Referenzdatenrate * std::pow(k, stufen);
    double D = 0;
    std::int64_t t = 0;
    const double b = e.Mbit * 1e6;

    erg::SetGridHeader(tab, {"Distanz", "Datenrate", "Datenmenge", "Zeit", "Bilder"});
    // Captures by reference, so each call writes the values of that moment.
    auto zeile = [&] { erg::AddGridRow(tab, {d, R, D, t, D / b}); };
    zeile();
    std::string hinweis;
    while (d < e.Enddistanz) {
        if (t >= kMaxSekunden) {
            hinweis = zahlen::Format("Die Rechnung endet nach %.0n Sekunden, vor der Enddistanz.",
                                     {static_cast<double>(kMaxSekunden)});
            break;
        }
        // At most one drop per second. From the start values the first comes at 10610 km after 61
        // s, just past 60000 / sqrt(32) = 10607 km, and its row already shows the halved rate.
        if (1 / (d * d * R) < grenze) {
            R = R / k;
            zeile();
        }
        D += R;
        d += e.Geschwindigkeit;
        t += 1;
        KeepAlive();
        if (SimulationAbgebrochen())
            throw Rechenfehler("Die Berechnung wurde abgebrochen.");
    }
    zeile();
    erg::AdjustTableWidth(tab);
    return hinweis;
}
