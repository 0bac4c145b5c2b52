#include "missions/missions_menu_qt.hpp"

#include "missions/neo/neo_menu_qt.hpp"

void RegistriereMissions()
{
    // Each wing adds its registration here, one call per wing.
    RegistriereNEO();
}
