/*
 * Layers the input checks: the two sign checks first run the check for a finite number, and an
 * Eingabefehler that tests false means the value passed.
 */
#include "vehicles/stufenbau_pruefen.hpp"

#include "core/zahlenformat.hpp"

#include <cmath>

Eingabefehler ZahlPruefen(double wert, const char* feld, const char* beschriftung)
{
    if (std::isfinite(wert))
        return {};
    return {zahlen::Format("Bitte für „%s“ eine gültige Zahl eingeben!", {beschriftung}), feld};
}

Eingabefehler PositivPruefen(double wert, const char* feld, const char* beschriftung)
{
    // Comes first because positive infinity would pass the comparison with 0, and NaN would get
    // the message about the range.
    if (Eingabefehler f = ZahlPruefen(wert, feld, beschriftung))
        return f;
    if (wert > 0)
        return {};
    return {zahlen::Format("Bitte für „%s“ einen Wert größer als 0 eingeben!", {beschriftung}), feld};
}

Eingabefehler NichtNegativPruefen(double wert, const char* feld, const char* beschriftung)
{
    if (Eingabefehler f = ZahlPruefen(wert, feld, beschriftung))
        return f;
    if (wert >= 0)
        return {};
    return {zahlen::Format("Bitte für „%s“ einen Wert von mindestens 0 eingeben!", {beschriftung}), feld};
}

Eingabefehler ErsterFehler(std::initializer_list<Eingabefehler> pruefungen)
{
    // The arguments are already evaluated when the call starts, so their order decides just which
    // message is returned.
    for (const Eingabefehler& f : pruefungen)
        if (f)
            return f;
    return {};
}

void UeberlaufPruefen(std::initializer_list<double> ergebnisse)
{
    for (double x : ergebnisse)
        if (!std::isfinite(x))
            throw Rechenfehler("Gleitkommaüberlauf");
}
