/*
 * Searches the distance offset or the start speed for the run whose result is smallest, largest or
 * nearest a target. SwingbyOptimieren() scans a range in ten steps, aufnehmen() records successful
 * runs in s.Ergebnisse and remembers the best, and the range then shrinks around it.
 * SwingbyOptimierungGrafik() draws from the same arrays, so it has to be called before something
 * else refills them.
 */
#include "missions/swingby/swingby_optimierung.hpp"

#include <cmath>
#include <utility>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

namespace {

// Upper bound of the runs of one scan (11 per level; the levels narrow the
// step by 5 each, so a real scan needs far fewer).
constexpr int kMaxLaeufe = 5000;

// State of one search. art 1 looks for the largest value, 2 for the one nearest ziel, 0 for the
// smallest; the extreme start value lets the first real result win.
struct Suche {
    int art = 0, q = 0;
    double ziel = 0, ziel2 = 0;
    double best = 1e30, best2 = 1e30, bestx = 0;
    bool gefunden = false;
    InputRec transfer;
};

// ErgebnisAufnehmen: records the run and judges it.
void aufnehmen(TSwingby& s, Suche& z, double x)
{
    // Results and scanned value are appended together, so one index means the same run in every
    // column.
    for (int j = 0; j < 16; ++j)
        s.Ergebnisse[j].push_back(s.ErgebnisWert(j));
    s.Ergebnisse[16].push_back(x);
    const double a = s.ErgebnisWert(z.q);
    bool besser = false;
    if (z.q == 4) {
        const double c = std::fabs(a - z.ziel);
        const double d = std::fabs(s.SimDaten.Endbahn.apo / 1e9 - z.ziel2);
        // Both deviations must shrink at once: after 3 and 2, a run with 1 and 2.5 is not taken.
        if (c < z.best && d < z.best2) {
            z.best = c;
            z.best2 = d;
            besser = true;
        }
    } else if (z.q == 15) {
        z.transfer.Peri2 = s.SimDaten.Endbahn.Peri / 1000.0;
        z.transfer.Apo2 = s.SimDaten.Endbahn.apo / 1000.0;
        OutputRec aus;
        const double b = std::fabs(s.Sonne.Hohmanntransfer(z.transfer, aus) - z.ziel);
        if (b < z.best) {
            z.best = b;
            besser = true;
        }
    } else {
        const double wert = z.art == 2 ? std::fabs(a - z.ziel) : a;
        // The comparison is strict, so of two equal runs the earlier one stays.
        if (z.art == 1 ? wert > z.best : wert < z.best) {
            z.best = wert;
            besser = true;
        }
    }
    if (besser) {
        z.bestx = x;
        z.gefunden = true;
    }
}

}  // namespace

Eingabefehler SwingbyOptPruefen(const SwingbyOptVorgabe& o)
{
    using namespace eingabepruefung;
    if (o.Art < 0 || o.Art > 2)
        return {"Bitte wählen Sie, worauf optimiert wird (\"Optimierung auf\").", "Art"};
    if (o.Auswahl < 0 || o.Auswahl > 15)
        return {"Bitte wählen Sie den Ergebnisparameter (\"Auswahl\").", "Auswahl"};
    return ErsterFehler({Zahl(o.start, "start", "Der Startwert"), Zahl(o.ende, "ende", "Der Endwert"),
                         Zahl(o.Zielwert, "Zielwert", "Der Zielwert"),
                         Zahl(o.Zielwert2, "Zielwert2", "Der Aphel-Zielwert")});
}

SwingbyOptErgebnis SwingbyOptimieren(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv,
                                     const SwingbyOptVorgabe& o, const SwingbyTitel& titel,
                                     const SwingbyOptLauf& lauf)
{
    SwingbyOptErgebnis r;
    Suche z;
    z.art = o.Art;
    z.q = o.Auswahl;
    z.ziel = o.Zielwert;
    z.ziel2 = o.Zielwert2;
    if (z.art == 1)
        z.best = z.best2 = -1e30;
    // Brings the targets to the scale of Peri2 and Apo2: an entry of 150 becomes 150e6, as does a
    // final apo of 150e9 divided by 1000.
    z.transfer.Peri1 = o.Zielwert * 1e6;
    z.transfer.Apo1 = o.Zielwert2 * 1e6;
    // A range entered from its upper end scans the same interval.
    double x = std::min(o.start, o.ende);
    double ende = std::max(o.start, o.ende);
    double schritt = (ende - x) / 10.0;

    for (auto& a : s.Ergebnisse)
        a.clear();
    s.ErgebnisseVariiert = o.XAchse == 0 ? 0 : 1;
    s.SimulationVorbereiten(e, dv);
    // Snapshot of the prepared state; restoring it before each run keeps one run from starting
    // where the last ended.
    const Himmelskoerper sonde0 = s.Sonde;
    const TSimType sim0 = s.SimDaten;

    SwingbySchleife notizen;
    bool grenze = false;
    while (true) {
        if (r.Laeufe == kMaxLaeufe) {
            grenze = true;
            break;
        }
        s.Sonde = sonde0;
        s.SimDaten = sim0;
        if (titel)
            titel(Format("Rechne mit %.0n / %.0n", {x, z.best}));
        if (o.XAchse == 0) {
            s.SimDaten.Distoffset = x;
        } else {
            s.Sonde.vy = x;
            s.Sonde.vx = 0;
            s.SimDaten.Startgeschwindigkeit = x;
        }
        KeepAlive();
        // A start speed the input check refuses is not run and cannot
        // become the best.
        const bool moeglich = o.XAchse == 0 || SwingbyStartMoeglich(e, x, notizen);
        if (moeglich && lauf) {
            lauf(s);
        } else if (moeglich) {
            s.SwingbyRechnen(false, nullptr);
            SwingbyLaufVermerken(notizen);
        }
        // Skipped values count too, so the limit bounds the loop itself.
        ++r.Laeufe;
        // A run the stop command cut short is not judged.
        if (SimulationAbgebrochen())
            break;
        if (moeglich && s.Erfolgreich())
            aufnehmen(s, z, x);
        x += schritt;
        // A range of zero width has step 0 and ends after a single run.
        if (schritt > 0 && x <= ende)
            continue;
        // One level scanned: refine around the best run.
        if (!z.gefunden || !(schritt > 0))
            break;
        // Example: 0 to 1000 has step 100. With the best at 300 the next level covers 200 to 400
        // in steps of 20; the one after would have step 4, below 10, so the search stops.
        x = z.bestx - schritt;
        ende = z.bestx + schritt;
        schritt = (ende - x) / 10.0;
        if (!(schritt >= 10))
            break;
    }
    r.Gefunden = z.gefunden;
    r.Bestx = z.bestx;
    if (SimulationAbgebrochen())
        r.Hinweis = "Die Optimierung wurde abgebrochen; es gilt der beste Wert bis dahin.";
    // Replaces the note about a stop, which promises a best value.
    if (!z.gefunden)
        r.Hinweis = kSwingbyOptNichts;
    auto anhaengen = [&r](const std::string& satz) {
        if (!satz.empty())
            r.Hinweis += (r.Hinweis.empty() ? "" : "\n") + satz;
    };
    anhaengen(SwingbyUebersprungenHinweis(notizen));
    anhaengen(SwingbyGekuerztHinweis(notizen));
    if (grenze)
        anhaengen(Format("Die Optimierung wurde nach %d Läufen beendet; es gilt der beste Wert bis dahin.",
                         {kMaxLaeufe}));
    return r;
}

void SwingbyOptimierungGrafik(TSwingby& s, const SwingbyOptVorgabe& o)
{
    // The X axis holds the values the scan set: the offset (km), or for every
    // other choice, the ΔV ones included, the start speed (m/s).
    const SwingbyVariation& variiert = SwingbyVariationen()[o.XAchse == 0 ? 0 : 1];
    // Column 16 holds the scanned values, so the result index must stay within 0 to 15.
    const int q = std::clamp(o.Auswahl, 0, 15);
    const SwingbyErgebnisGroesse& ergebnis = SwingbyErgebnisGroessen()[q];
    // Refinement goes back to smaller x values, so the runs are not stored in X order.
    ErgebnisseSortieren(s.Ergebnisse);
    // The reset first: it would put back the switches set before it.
    GrafikReset();
    GrafikSetAspekt(0);
    GrafikSetGroesse(700, 700, 2, 2, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, false);
    GrafikSetFormat(variiert.Zahlformat, "%.1n");
    TMesswerte serie;
    const auto& xs = s.Ergebnisse[16];
    const auto& ys = s.Ergebnisse[q];
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        serie.push_back({xs[i], ys[i], 0x800000});
    GrafikAusduennen(serie, 1000);
    GrafikAddSerie(std::move(serie), 0x800000, ergebnis.Beschriftung);
    GrafikSetTitel(ergebnis.Beschriftung, variiert.Einheit, ergebnis.Einheit);
    GrafikZeichnenAspekt();
}
