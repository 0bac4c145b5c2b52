/*
 * Registers the three distance handlers by name; each string must match the name the menu uses to
 * look it up.
 */
#include "missions/planets/planets_menu_qt.hpp"

#include "missions/planets/planetenabstand_qt.hpp"
#include "shell/menu_registry.hpp"

void RegistrierePlaneten()
{
    menu::RegistriereMenuBefehl("AbstandErdeMars1Click", AbstandErdeMars1Click);
    menu::RegistriereMenuBefehl("AbstandErdeVenusClick", AbstandErdeVenusClick);
    menu::RegistriereMenuBefehl("AbstandMerkurErde1Click", AbstandMerkurErde1Click);
}
