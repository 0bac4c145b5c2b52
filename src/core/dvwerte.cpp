/*
 * Copies the burn dialog's values into the shared record dVWerte and derives a fly-by's burn from
 * such a record; DVWerteSetzen does not check the numbers itself.
 */
#include "core/dvwerte.hpp"

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

Eingabefehler DVEingabePruefen(const TDVEingabe& e)
{
    using namespace eingabepruefung;
    return ErsterFehler({Zahl(e.distanz, "distanz", "Die Entfernung"), Zahl(e.aederung, "aederung", "Die Änderung"),
                         Zahl(e.Winkel, "Winkel", "Der Winkel")});
}

void DVWerteSetzen(const TDVEingabe& e)
{
    dVWerte.AenderungDV = e.dvaktiv;
    dVWerte.Aenderungsbetrag = e.aederung;
    dVWerte.AenderungsDistanz = e.distanz;
    dVWerte.Aenderungswinkel = e.Winkel;
    dVWerte.Aernderungerfolgt = false;
    // Tested before the cast, so an index such as -1 becomes paralelldv.
    dVWerte.ChangeSpeedvektor =
        e.bahnvwahl >= paralelldv && e.bahnvwahl <= winkelvorgabe ? static_cast<TSchubvektorEinschwenken>(e.bahnvwahl)
                                                                   : paralelldv;
}

TDVRecord DVFuerVorbeiflug(const TDVRecord& dv, double radius_m)
{
    TDVRecord r = dv;
    // 150000 km over a 6000000 m radius gives 156000000 m; converting a result again would scale
    // it twice.
    r.AenderungsDistanz = dv.AenderungsDistanz * 1000.0 + radius_m;
    return r;
}
