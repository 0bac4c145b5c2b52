/*
 * Chains the start-up registration of the mission wings into one call: RegistriereMissions runs
 * one function per wing, each declared in that wing's own menu header. A new wing therefore needs
 * two lines here, its include and its call; the include alone registers nothing.
 */
#include "missions/missions_menu_qt.hpp"

#include "missions/decay/decay_menu_qt.hpp"
#include "missions/earth_moon/earth_moon_menu_qt.hpp"
#include "missions/insertion/insertion_menu_qt.hpp"
#include "missions/neo/neo_menu_qt.hpp"
#include "missions/planets/planets_menu_qt.hpp"
#include "missions/satellite_orbits/satellite_orbits_menu_qt.hpp"
#include "missions/satellites/satellites_menu_qt.hpp"
#include "missions/swingby/swingby_menu_qt.hpp"
#include "missions/transfer_costs/transfer_costs_menu_qt.hpp"
#include "missions/transfers/transfers_menu_qt.hpp"

void RegistriereMissions()
{
    // Each wing adds its registration here, one call per wing.
    RegistriereBahnzerfall();
    RegistriereErdeMond();
    RegistriereEinschwenken();
    RegistriereNEO();
    RegistrierePlaneten();
    RegistriereSatelliten();
    RegistriereSatellitenbahnen();
    RegistriereSwingby();
    RegistriereTransfers();
    RegistriereTransferkosten();
}
