/*
 * Turns any from, to and step into a rising range; a step of 0 stays 0.
 */
#include "ascent/analysis/suchbereich.hpp"

#include <cmath>
#include <utility>

void BereichOrdnen(double& start, double& ende, double& schritt)
{
    if (ende < start)
        std::swap(start, ende);
    schritt = std::fabs(schritt);
}
