#include "missions/missions_menu_qt.hpp"

#include "missions/transfers/transfers_menu_qt.hpp"

void RegistriereMissions()
{
    // Each wing adds its registration here, one call per wing.
    RegistriereTransfers();
}
