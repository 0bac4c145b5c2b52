/*
 * Converts an engine's ground thrust and ground impulse into vacuum values by adding the force of
 * the exit pressure on the nozzle's exit area. MeereshoeheBerechnen divides by chamber pressure
 * and thrust without testing them, so MeereshoehePruefen must have accepted the input first. The
 * results build on each other from throat area to exit diameter, and the optional table is filled
 * from them last.
 */
#include "vehicles/engines/meereshoehe.hpp"

#include <cmath>
#include <numbers>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"

Eingabefehler MeereshoehePruefen(const MeereshoeheEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({
            Zahl(e.Brennkammerdruck, "Brennkammerdruck", "Der Brennkammerdruck"),
            NichtNegativ(e.Duesenmuendungsdruck, "Duesenmuendungsdruck", "Der Düsenmündungsdruck"),
            NichtNegativ(e.Expansionsverhaeltnis, "Expansionsverhaeltnis", "Das Flächenverhältnis"),
            Zahl(e.Bodenschub, "Bodenschub", "Der Schub"),
            NichtNegativ(e.Bodenimpuls, "Bodenimpuls", "Der spezifische Impuls"),
        }))
        return f;
    // Both divide the computation.
    if (!(e.Brennkammerdruck > 0))
        return {"Der Brennkammerdruck muss größer als 0 sein!", "Brennkammerdruck"};
    if (!(e.Bodenschub > 0))
        return {"Der Schub muss größer als 0 sein!", "Bodenschub"};
    // A zero exit pressure or area ratio passes: the thrust gain is then 0 and the vacuum values
    // equal the ground values.
    return {};
}

MeereshoeheErgebnis MeereshoeheBerechnen(const MeereshoeheEingabe& e, erg::TErgebnisTabelle* tab)
{
    MeereshoeheErgebnis r;
    const double F = e.Bodenschub;
    // With the default inputs: 6806 * 1000 / 69 / 9.81 = 10055 cm², and 16 times that is an exit
    // area of 160877 cm².
    r.Halsflaeche = F * 1000 / e.Brennkammerdruck / 9.81;
    r.Muendungsflaeche = e.Expansionsverhaeltnis * r.Halsflaeche;
    // The 9.81 cancels the one in the throat area, which leaves F * exit pressure * area ratio /
    // chamber pressure: 6806 * 0.40 * 16 / 69 = 631.3 kN.
    r.Schubgewinn = e.Duesenmuendungsdruck * (9.81 * r.Muendungsflaeche) / 1000;
    r.Vakuumschub = F + r.Schubgewinn;
    // Impulse grows in proportion to thrust, as at an unchanged propellant flow: 2600 * 7437.3 /
    // 6806 = 2841.2 m/s.
    r.Vakuumimpuls = e.Bodenimpuls * (F + r.Schubgewinn) / F;
    r.Duesendurchmesser = 1.28 * std::sqrt(r.Muendungsflaeche / std::numbers::pi);
    // Has to stay ahead of the first table call, so that an overflow leaves the old table as it
    // was.
    UeberlaufPruefen({r.Halsflaeche, r.Muendungsflaeche, r.Schubgewinn, r.Vakuumschub, r.Vakuumimpuls,
                      r.Duesendurchmesser});
    if (!tab)
        return r;
    erg::SetGridHeader(*tab, {"Parameter", "Wert"});
    const auto zeile = [&](const char* name, const char* format, double x) {
        erg::AddGridRowStrings(*tab, {name, zahlen::Format(format, {x})});
    };
    zeile("Bodenschub", "%.1f kN", F);
    zeile("Brennkammerdruck", "%.1f bar", e.Brennkammerdruck);
    zeile("Düsenmündungsdruck", "%.1f bar", e.Duesenmuendungsdruck);
    zeile("Expansionsverhältnis", "%.2f", e.Expansionsverhaeltnis);
    zeile("Bodenimpuls", "%.1f m/s", e.Bodenimpuls);
    zeile("Vakuumschub", "%.1f kN", r.Vakuumschub);
    zeile("Vakuumimpuls", "%.1f m/s", r.Vakuumimpuls);
    zeile("Düsendurchmesser", "%.1f cm", r.Duesendurchmesser);
    erg::AdjustTableWidth(*tab);
    return r;
}
