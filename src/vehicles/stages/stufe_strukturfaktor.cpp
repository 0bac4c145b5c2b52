/*
 * Sizes a stage from its payload, velocity, specific impulse and structure factor by iterating on
 * the empty mass, then scales the result to a target mass. StrukturfaktorBerechnen calls
 * StrukturfaktorRechnen and writes its result as a table; the latter runs the checks first and
 * throws a Rechenfehler on refused input.
 */
#include "vehicles/stages/stufe_strukturfaktor.hpp"

#include "core/zahlenformat.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

#include <cmath>

Eingabefehler StrukturfaktorPruefen(const StrukturfaktorEingabe& e)
{
    using namespace eingabepruefung;
    // These checks must come first, because the exponent below divides by spez.
    Eingabefehler f = ErsterFehler({
        Positiv(e.Voll, "Voll", "Die Nutzlast"),
        Zahl(e.Struktur, "Struktur", "Der Strukturfaktor"),
        NichtNegativ(e.zielv, "zielv", "Die Zielgeschwindigkeit"),
        Positiv(e.spez, "spez", "Der spezifische Impuls"),
        NichtNegativ(e.Zielmasse, "Zielmasse", "Die Zielmasse"),
    });
    if (f)
        return f;
    // No structure factor the fields take can exceed such a mass ratio (and
    // an infinite one has no minimum to name).
    if (!(std::exp(e.zielv / e.spez) <= kGroessterEingabewert))
        return {"Zielgeschwindigkeit zu hoch für diesen spezifischen Impuls!", "zielv"};
    return StrukturfaktorZuKlein(e);
}

Eingabefehler StrukturfaktorZuKlein(const StrukturfaktorEingabe& e)
{
    const double r = std::exp(e.zielv / e.spez);
    // Equality is refused too, as the iteration has a finite limit only for a factor above the
    // mass ratio. With zielv and spez both 3000 the ratio is about 2.72, so 2 is refused and 5
    // passes.
    if (e.Struktur > r)
        return {};
    return {zahlen::Format("Zielgeschwindigkeit zu hoch!\rStrukturfaktor muss mindestens %.2f betragen", {r}),
            "Struktur"};
}

StrukturfaktorErgebnis StrukturfaktorRechnen(const StrukturfaktorEingabe& e)
{
    if (const Eingabefehler f = StrukturfaktorPruefen(e))
        throw Rechenfehler(f);
    StrukturfaktorErgebnis r;
    const double ml = e.Voll, s = e.Struktur;
    r.Massenverhaeltnis = std::exp(e.zielv / e.spez);
    // Each pass shrinks the difference by R / s < 1; the limit only matters
    // for s a hair above R.
    double alt = 0;
    for (long long n = 0;; ++n) {
        if (n >= kStrukturfaktorMaxDurchlaeufe)
            throw Rechenfehler("Die Leermasse konvergiert nicht: der Strukturfaktor liegt zu nahe an " +
                                   zahlen::Format("%.2f.", {r.Massenverhaeltnis}),
                               "Struktur");
        // Example with ratio 2, factor 4 and payload 1000: the empty mass goes 250, 375, 437.5 and
        // so on towards 500. The ninth pass changes it by less than 1 kg and ends the loop.
        r.Gesamtmasse = r.Massenverhaeltnis * (alt + ml);
        r.Stufenmasse = r.Gesamtmasse - ml;
        r.Leermasse = r.Stufenmasse / s;
        UeberlaufPruefen({r.Gesamtmasse, r.Leermasse});
        if (std::fabs(r.Leermasse - alt) < 1)
            break;
        alt = r.Leermasse;
    }
    // The masses scale linearly: a total of 3000 kg and a target of 6000 kg give 2. The total
    // cannot be 0, since the payload is positive and the ratio at least 1.
    r.Faktor = e.Zielmasse / r.Gesamtmasse;
    r.Text = zahlen::Format("Voll: %.1n kg, Leer %.1n kg\rbei %.0n kg Zielmasse, %.0n kg Stufenmasse (%.0n kg leer)",
                            {r.Stufenmasse, r.Leermasse, e.Zielmasse, r.Stufenmasse * r.Faktor,
                             r.Leermasse * r.Faktor});
    return r;
}

StrukturfaktorErgebnis StrukturfaktorBerechnen(const StrukturfaktorEingabe& e, erg::TErgebnisTabelle& tab)
{
    // Calculated before the table is touched, so refused input leaves its old content in place.
    const StrukturfaktorErgebnis r = StrukturfaktorRechnen(e);
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Stufenmasse berechnen", "Wert", "Einheit"});
    AddGridRow(tab, {"Strukturfaktor", e.Struktur});
    AddGridRow(tab, {"Satellitenmasse", e.Voll, "kg"});
    AddGridRow(tab, {"Spezifischer impuls", e.spez, "m/s"});
    AddGridRow(tab, {"Geschwindigkeitständerung", e.zielv, "m/s"});
    AddGridRow(tab, {"Gesamtmasse", r.Gesamtmasse, "kg"});
    AddGridRow(tab, {"Stufenmasse", r.Stufenmasse, "kg"});
    AddGridRow(tab, {"Leermasse", r.Leermasse, "kg"});
    AddGridRow(tab, {"Zielmasse", e.Zielmasse, "kg"});
    AddGridRow(tab, {"Nutzlast bei Zielmasse", e.Voll * r.Faktor, "kg"});
    AddGridRow(tab, {"Stufenmasse bei Zielmasse", r.Stufenmasse * r.Faktor, "kg"});
    AddGridRow(tab, {"Leermasse bei Zielmasse", r.Leermasse * r.Faktor, "kg"});
    erg::AdjustTableWidth(tab);
    return r;
}
