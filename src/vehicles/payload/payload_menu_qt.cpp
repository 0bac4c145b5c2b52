/*
 * Connects menu command names with the payload calculators. Three dialogs are registered by their
 * class through RegistriereRechner, the other three commands by a handler function; the string is
 * the name under which each one is registered.
 */
#include "vehicles/payload/payload_menu_qt.hpp"

#include "vehicles/payload/beste_oberstufe_dialog.hpp"
#include "vehicles/payload/mehrere_bahnen_dialog.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit_dialog.hpp"
#include "vehicles/payload/nutzlastdiagramme_qt.hpp"
#include "vehicles/payload/start_von_der_erde_dialog.hpp"
#include "shell/menu_registry.hpp"

void RegistrierePayload()
{
    RegistriereRechner<Tstartberechnungsformular>("Start1Click");
    RegistriereRechner<Tgeschwindigkeitformular>("Geschwindigkeit1Click");
    RegistriereRechner<TMultiorbitform>("MehrereUmlaufbahnen1Click");
    menu::RegistriereMenuBefehl("BesteOberstufefinden1Click", BesteOberstufefinden1Click);
    menu::RegistriereMenuBefehl("NutzlastberGeschwindigkeit1Click", NutzlastberGeschwindigkeit1Click);
    menu::RegistriereMenuBefehl("NutzlastberOrbithhe1Click", NutzlastberOrbithhe1Click);
}
