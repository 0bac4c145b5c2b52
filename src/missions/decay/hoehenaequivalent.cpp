/*
 * Fills a table over solar flux (columns) and Ap index (rows) that compares the sink rate of a
 * satellite with that at a reference height under reference conditions. HoehenaequivalentBerechnen
 * checks the inputs, computes the reference days per km once, and then fills each cell either with
 * those days or with the height at which the satellite sinks about as fast as in the reference.
 * Sinkzeit wraps the decay model for one cell, and suchen looks for the height with it. A model
 * run that breaks off throws Unterbrochen through both, which ends the table with a message.
 */
#include "missions/decay/hoehenaequivalent.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "missions/decay/zerfallsmodell.hpp"

namespace {

// Cut to whole km because suchen steps in whole km; the cast rounds down, so the search never goes
// above the model's ceiling.
const int kObergrenze = static_cast<int>(kDecayHoechsteHoehe);

// Ended by the stop command or the step cap inside TageProKmAbstieg.
struct Unterbrochen {};

// Days to sink 1 km at h under one cell's conditions.
struct Sinkzeit {
    // The order matters for the brace initialisations below: flux, Ap, area, mass.
    // TageProKmAbstieg takes them in another order, and as all are doubles the compiler would not
    // notice a swap.
    double F, Ap, A, m;
    double operator()(int h) const
    {
        const double tage = TageProKmAbstieg(h, F, A, m, Ap);
        if (std::isnan(tage))
            throw Unterbrochen{};
        return tage;
    }
};

// The days per km grow with the height up to the ceiling, so the height a
// walk in 1-km steps away from the reference would stop at is found by
// galloping away from it (1, 2, 4, ... km) and halving the last stretch: the
// same cell in far fewer runs of TageProKmAbstieg.
//
// From href in `richtung` (+1 up, -1 down) as far as `grenze`: the height
// nearest to href (href excluded) whose days per km meet `erfuellt`; 0 when
// none up to the bound does.
template <class Bedingung>
int suchen(const Sinkzeit& D, int href, int richtung, int grenze, Bedingung erfuellt)
{
    // suchen relies on this: the caller must pick a direction in which href itself fails the
    // condition. From here on `innen` fails and `aussen`, once set, meets it.
    int innen = href;  // does not meet the condition
    int aussen = 0;
    // Steps are counted from href, not from the last probe. From 400 km upwards the probes are
    // 401, 402, 404, 408 and 416. If 411 is the first height that fits, 416 ends the loop with
    // `innen` at 408, and the halving goes 412, 410, 411. The probe is clamped to `grenze`, so the
    // loop ends there at the latest, and at once when href is already the bound.
    for (int schritt = 1; innen != grenze; schritt *= 2) {
        const int probe = richtung > 0 ? std::min(href + schritt, grenze) : std::max(href - schritt, grenze);
        if (erfuellt(D(probe))) {
            aussen = probe;
            break;
        }
        innen = probe;
    }
    if (aussen == 0)
        return 0;
    while (std::abs(aussen - innen) > 1) {
        // Works in both directions: for a negative difference the division rounds towards zero, so
        // the middle lies strictly between the two ends and the stretch shrinks each time.
        const int mitte = innen + (aussen - innen) / 2;
        if (erfuellt(D(mitte)))
            aussen = mitte;
        else
            innen = mitte;
    }
    return aussen;
}

// Checks one axis of the table; `name` completes the field names, so "SFU" gives StartSFU, EndeSFU
// and IntervallSFU.
Eingabefehler achse_pruefen(double start, double ende, double intervall, const char* name, const char* was)
{
    using namespace eingabepruefung;
    const std::string s = std::string("Start") + name, e = std::string("Ende") + name,
                      i = std::string("Intervall") + name;
    if (Eingabefehler f = ErsterFehler({NichtNegativ(start, s, std::string("Der Startwert ") + was),
                                        Zahl(ende, e, std::string("Der Endwert ") + was),
                                        Positiv(intervall, i, std::string("Das Intervall ") + was)}))
        return f;
    if (ende < start)
        return {std::string("Der Endwert ") + was + " ist kleiner als der Startwert.", e};
    // The interval is known to be above 0 here. An axis has one value more than it has whole steps
    // (65 to 300 by 5 is 47 steps, 48 values), so refusing from the limit on keeps the values
    // within it.
    if ((ende - start) / intervall >= kAequivalentMaxZellen)
        return {zahlen::Format("Die Tabelle hätte mehr als %.0n Werte %s. Wählen Sie ein größeres Intervall.",
                               {static_cast<double>(kAequivalentMaxZellen), was}),
                i};
    return {};
}

}  // namespace

Eingabefehler HoehenaequivalentPruefen(const HoehenaequivalentEingabe& e)
{
    using namespace eingabepruefung;
    // suchen needs a start between its two bounds, otherwise the first clamped probe would lie on
    // the wrong side of href.
    if (e.ReferenzHeight < kAequivalentUntergrenze || e.ReferenzHeight > kObergrenze)
        return {zahlen::Format("Die Referenzhöhe muss zwischen %d und %d km liegen.",
                               {kAequivalentUntergrenze, kObergrenze}),
                {}};
    if (Eingabefehler f =
            ErsterFehler({Positiv(e.Masse, "", "Die Masse"), Positiv(e.Oberflaeche, "", "Die Oberfläche")}))
        return f;
    if (e.ReferenzSFU < 0 || e.ReferenzAP < 0)
        return {"Der Sonnenfluss (SFU) und der Ap-Index der Referenz dürfen nicht negativ sein.", {}};
    if (Eingabefehler f = achse_pruefen(e.StartSFU, e.EndeSFU, e.IntervallSFU, "SFU", "des Sonnenflusses"))
        return f;
    return achse_pruefen(e.StartAP, e.EndeAP, e.IntervallAP, "AP", "des Ap-Index");
}

std::string HoehenaequivalentReferenztext(const HoehenaequivalentEingabe& e)
{
    return zahlen::Format("Referenzhöhe ist %d km, bei SFU von %d und AP-Index von %d. (Vorgabe aus dem "
                          "Aufrufenden Formular)",
                          {e.ReferenzHeight, e.ReferenzSFU, e.ReferenzAP});
}

std::string HoehenaequivalentTitel(const HoehenaequivalentEingabe& e, bool hoehe)
{
    return zahlen::Format(hoehe ? "Referenzhöhe %d km, bei SFU von %d und AP-Index von %d. Berechnete "
                                  "Aquivalenzhöhen"
                                : "Referenzhöhe %d km, bei SFU von %d und AP-Index von %d. Berechnete Sinkrate "
                                  "in Tagen für 1 km",
                          {e.ReferenzHeight, e.ReferenzSFU, e.ReferenzAP});
}

std::string HoehenaequivalentBerechnen(const HoehenaequivalentEingabe& e, bool hoehe, erg::TErgebnisTabelle& grid)
{
    FehlerWerfen(HoehenaequivalentPruefen(e));
    using zahlen::Format;
    const int href = e.ReferenzHeight;
    grid.UnmergeAll();
    grid.SetRowCount(0);
    // One column for the row headings and one more because both ends count: 100 to 300 by 50 gives
    // 4 + 2 = 6 columns, the heading and five values. The rows are counted likewise.
    grid.SetColCount(static_cast<int>(Round((e.EndeSFU - e.StartSFU) / e.IntervallSFU)) + 2);
    grid.SetRowCount(static_cast<int>(Round((e.EndeAP - e.StartAP) / e.IntervallAP)) + 2);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetCell(0, 0, "Ap ↓ / SFU →");
    try {
        const double ref = Sinkzeit{static_cast<double>(e.ReferenzSFU), static_cast<double>(e.ReferenzAP),
                                    e.Oberflaeche, e.Masse}(href);
        int c = 1;
        for (double F = e.StartSFU; F <= e.EndeSFU; F += e.IntervallSFU, ++c) {
            grid.SetCell(c, 0, Format("%d", {Trunc(F)}));
            int k = 1;
            for (double Ap = e.StartAP; Ap <= e.EndeAP; Ap += e.IntervallAP, ++k) {
                KeepAlive();
                // The row headings are written during the first column only. Headings drop
                // decimals, so an Ap of 7.5 is shown as 7 but computed as 7.5.
                if (c == 1)
                    grid.SetCell(0, k, Format("%d", {Trunc(Ap)}));
                const Sinkzeit D{F, Ap, e.Oberflaeche, e.Masse};
                const double tage = D(href);
                std::string zelle;
                // The cell that matches the reference conditions exactly shows the reference
                // height itself, in both kinds of table.
                if (Ap == e.ReferenzAP && F == e.ReferenzSFU) {
                    zelle = Format("%d", {href});
                } else if (hoehe) {
                    // Sinking no faster than the reference: higher up until slower, else
                    // lower down until faster.
                    const int h = ref >= tage
                                      ? suchen(D, href, +1, kObergrenze, [ref](double t) { return t > ref; })
                                      : suchen(D, href, -1, kAequivalentUntergrenze, [ref](double t) { return t < ref; });
                    if (h != 0)
                        zelle = Format("%d", {h});
                    else
                        zelle = ref >= tage ? Format("> %d", {kObergrenze}) : Format("< %d", {kAequivalentUntergrenze});
                } else {
                    zelle = Format("%.2f", {tage});
                }
                grid.SetCell(c, k, zelle);
            }
        }
    } catch (const Unterbrochen&) {
        // The exception does not say why the model stopped, so the stop flag decides between the
        // two messages. Cells filled before that stay in the table.
        return SimulationAbgebrochen()
                   ? "Die Berechnung wurde angehalten; die Tabelle ist unvollständig."
                   : "Eine Rechnung erreichte die Höchstzahl an Rechenschritten; die Tabelle ist unvollständig.";
    }
    return {};
}
