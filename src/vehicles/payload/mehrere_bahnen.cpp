/*
 * Checks the inputs of a two-orbit mission and hands them, with the chosen vehicle's fairing, to
 * ZweiteNutzlast, which does the actual rocket calculation.
 */
#include "vehicles/payload/mehrere_bahnen.hpp"

#include "core/eingabepruefung.hpp"
#include "vehicles/model/raketengleichung.hpp"

#include <limits>

Eingabefehler MehrereBahnenPruefen(const MehrereBahnenEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = Positiv(e.Geeschwindigkeit1, "Geeschwindigkeit1", "Die Geschwindigkeit 1"))
        return f;
    if (Eingabefehler f = NichtNegativ(e.Nutzlast1, "Nutzlast1", "Die Nutzlast 1"))
        return f;
    return Positiv(e.Geschwindigkeit2, "Geschwindigkeit2", "Die Geschwindigkeit 2");
}

double MehrereBahnenBerechnen(const MehrereBahnenEingabe& e)
{
    // Tested before the fields, so without a vehicle the answer is NaN even if the other inputs
    // would be refused.
    if (e.Zorbel < 1 || e.Zorbel > Zorbelanzahl)
        return std::numeric_limits<double>::quiet_NaN();
    if (Eingabefehler f = MehrereBahnenPruefen(e))
        throw Rechenfehler(f);
    Stufengeschwindigkeittyp v{};
    return ZweiteNutzlast(e.Zorbel, v, e.Geeschwindigkeit1, e.Nutzlast1, e.Geschwindigkeit2,
                          Zorbelliste[e.Zorbel].Verkleidung);
}
