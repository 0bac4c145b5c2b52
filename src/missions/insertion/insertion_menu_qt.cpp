/*
 * Registers four calculator windows by type, each under the name of its menu command, and binds a
 * fifth command, kEinschwenkenModal, to a function instead, because that window is started from
 * another window and not as a calculator of its own.
 */
#include "missions/insertion/insertion_menu_qt.hpp"

#include "missions/insertion/einschwenken_dialog.hpp"
#include "missions/insertion/einschwenken_verluste_dialog.hpp"
#include "missions/insertion/mondumlaufbahn_dialog.hpp"
#include "missions/insertion/planetenumlaufbahn_dialog.hpp"
#include "shell/menu_registry.hpp"

void RegistriereEinschwenken()
{
    RegistriereRechner<TPlanetenUmlaufbahnForm>("UmlaufbahnumPlanet1Click");
    RegistriereRechner<Tmondumlaufbahnen>("Mondumlaufbahn1Click");
    RegistriereRechner<TEinschwenkenUmlaufbahnForm>("VerlusteEinschwenkenClick");
    RegistriereRechner<TEinschwenkenForm>("DVManverbeiSwingBy1Click");
    // Shown modally for the planet-orbit window's "Simulation".
    menu::RegistriereMenuBefehl(kEinschwenkenModal, EinschwenkenModal);
}
