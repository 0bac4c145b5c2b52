/*
 * Registers three menu commands under their handler names: two show the shared orbit-decay window
 * and differ only in the mode they pass, the third runs est1Click.
 */
#include "missions/decay/decay_menu_qt.hpp"

#include "missions/decay/bahnzerfall_dialog.hpp"
#include "missions/decay/sonnensegel_qt.hpp"
#include "shell/menu_registry.hpp"

void RegistriereBahnzerfall()
{
    menu::RegistriereMenuBefehl("LebensdauerimOrbit1Click",
                                [](QWidget* parent) { ObitDecayZeigen(parent, ObitDecayModus::Lebensdauer); });
    menu::RegistriereMenuBefehl("Bahnhhe1Click",
                                [](QWidget* parent) { ObitDecayZeigen(parent, ObitDecayModus::Diagramme); });
    menu::RegistriereMenuBefehl("est1Click", est1Click);
}
