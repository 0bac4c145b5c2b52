/*
 * Holds the flight time limit, turns the end of a flight into German text or an exception, and
 * thins long paths.
 */
#include "ascent/flights/flugbahn_hilfen.hpp"

#include <algorithm>

namespace flug {

namespace {
double max_flugzeit = StandardMaxFlugzeit;
}

double MaxFlugzeit() { return max_flugzeit; }

// NaN restores the standard as well, since the comparison fails.
void SetzeMaxFlugzeit(double sekunden) { max_flugzeit = sekunden > 0 ? sekunden : StandardMaxFlugzeit; }

std::string FlugEndeText(FlugEnde ende)
{
    switch (ende) {
    case FlugEnde::Gelandet:
        return {};
    case FlugEnde::Entweicht:
        return "Der Flugkörper entweicht: er steigt oberhalb der Atmosphäre mit mindestens der "
               "Fluchtgeschwindigkeit weiter. Die Rechnung endet an diesem Punkt.";
    case FlugEnde::Zeitgrenze:
        return "Der Flug dauert länger als 100.000 Sekunden. Die Rechnung endet an diesem Punkt.";
    case FlugEnde::Abgebrochen:
        return "Die Berechnung wurde abgebrochen.";
    }
    return {};
}

void AbbruchWerfen(FlugEnde ende)
{
    if (ende == FlugEnde::Abgebrochen)
        throw Rechenfehler(FlugEndeText(ende));
}

Punktsammler::Punktsammler(TMesswerte& ziel, std::size_t kapazitaet)
    : ziel_(ziel), kapazitaet_(std::max<std::size_t>(kapazitaet, 4))
{
    ziel_.clear();
    ziel_.reserve(kapazitaet_);
    // The first offer is taken.
    zaehler_ = abstand_ - 1;
}

// Keeps the even positions in place. With capacity 4, points 0 to 3 shrink to 0 and 2; Anbieten
// then adds point 4, and with the spacing doubled to 2 the next one taken is 6.
void Punktsammler::ausduennen()
{
    std::size_t j = 0;
    for (std::size_t i = 0; i < ziel_.size(); i += 2)
        ziel_[j++] = ziel_[i];
    ziel_.resize(j);
    abstand_ *= 2;
}

}  // namespace flug
