/*
 * Ties three menu command names to their calculators: two open a dialog class, the third calls a
 * plain function.
 */
#include "missions/satellite_orbits/satellite_orbits_menu_qt.hpp"

#include "missions/satellite_orbits/aerobraking_dialog.hpp"
#include "missions/satellite_orbits/norad_tle_dialog.hpp"
#include "missions/satellite_orbits/sonnensynchron_qt.hpp"
#include "shell/menu_registry.hpp"

void RegistriereSatellitenbahnen()
{
    RegistriereRechner<TNORADForm>("NORADTLE1Click");
    RegistriereRechner<Taerobrakingform>("Aerobraking1Click");
    menu::RegistriereMenuBefehl("SSO1Click", SSO1Click);
}
