/*
 * Connects the menu's command names with the calculator windows: one registration per command,
 * with the dialog class given as template argument, except for one command bound to a function.
 */
#include "missions/transfers/transfers_menu_qt.hpp"

#include "core/transferuebergabe.hpp"
#include "missions/transfers/einimpulsaenderung_dialog.hpp"
#include "missions/transfers/impuls_an_bahnpunkt_dialog.hpp"
#include "missions/transfers/orbitaenderungen_dialog.hpp"
#include "missions/transfers/planetentransfer_dialog.hpp"
#include "missions/transfers/teilbahnen_dialog.hpp"
#include "shell/menu_registry.hpp"

// The strings are lookup keys, so a misspelt one still compiles but no longer matches its menu
// entry.
void RegistriereTransfers()
{
    RegistriereRechner<TPlanetenberechnungsformular>("PlanetenClick");
    // Shown modally for the planet-orbit window, which takes its speed over.
    menu::RegistriereMenuBefehl(kPlanetentransferModal, PlanetentransferModal);
    RegistriereRechner<TOrbitAenderungenForm>("Bahnberechnungen1Click");
    RegistriereRechner<TEinImpulsAerndungForm>("EinenBahnpunktndern1Click");
    RegistriereRechner<TTeilbahnenFormular>("ZeitinTeilumlaufbahn1Click");
    RegistriereRechner<Tzeitdauerberechnungsform>("PositionsaendungClick");
}
