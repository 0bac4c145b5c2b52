/*
 * Checks inputs and results for the calculators, reporting a fault either as a return value or as
 * a thrown Rechenfehler.
 */
#include "core/pruefung.hpp"

#include <cmath>

Eingabefehler ErsterFehler(std::initializer_list<Eingabefehler> pruefungen)
{
    // All checks were already evaluated to build the list, so none may rely on an earlier one
    // passing.
    for (const Eingabefehler& f : pruefungen)
        if (f)
            return f;
    return {};
}

void UeberlaufPruefen(std::initializer_list<double> ergebnisse)
{
    // NaN is reported as an overflow here too, unlike in Gleitkommafehler.
    for (double x : ergebnisse)
        if (!std::isfinite(x))
            throw Rechenfehler(kGleitkommaueberlauf);
}

const char* Gleitkommafehler(double ergebnis)
{
    if (std::isinf(ergebnis))
        return kGleitkommaueberlauf;
    if (std::isnan(ergebnis))
        return kUngueltigeGleitkommaoperation;
    return nullptr;
}

bool AlleEndlich(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

void FehlerWerfen(const Eingabefehler& f)
{
    if (f)
        throw Rechenfehler(f);
}
