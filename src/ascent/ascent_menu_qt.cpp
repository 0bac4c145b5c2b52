/*
 * Sets up the menu commands of the four wings by calling each wing's own registration in turn.
 */
#include "ascent/ascent_menu_qt.hpp"

#include "ascent/analysis/analysis_menu_qt.hpp"
#include "ascent/designer/designer_menu_qt.hpp"
#include "ascent/flights/flights_menu_qt.hpp"
#include "ascent/landing/landing_menu_qt.hpp"

void RegistriereAscent()
{
    RegistriereDesigner();
    RegistriereAnalysis();
    RegistriereFlights();
    RegistriereLanding();
}
