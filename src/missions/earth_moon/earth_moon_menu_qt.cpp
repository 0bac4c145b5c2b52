/*
 * Registers the form type TErdeMondForm under the name ErdeMond1Click when called.
 */
#include "missions/earth_moon/earth_moon_menu_qt.hpp"

#include "missions/earth_moon/erde_mond_dialog.hpp"

void RegistriereErdeMond()
{
    RegistriereRechner<TErdeMondForm>("ErdeMond1Click");
}
