/*
 * Binds three menu command names to the swing-by windows: two are registered by their form type,
 * the third calls GrafikoptionenZeigen() directly.
 */
#include "missions/swingby/swingby_menu_qt.hpp"

#include "missions/swingby/grafikoptionen_dialog.hpp"
#include "missions/swingby/hyperbel_dialog.hpp"
#include "missions/swingby/swingby_dialog.hpp"
#include "shell/menu_registry.hpp"

void RegistriereSwingby()
{
    RegistriereRechner<TSwingByForm>("Swingby1Click");
    RegistriereRechner<Thyperbelformular>("Hyperbel1Click");
    menu::RegistriereMenuBefehl("Bahndiagramme1Click", [](QWidget* parent) { GrafikoptionenZeigen(parent); });
}
