#include "registrierung.hpp"

#include "ascent/ascent_menu_qt.hpp"
#include "lowthrust/lowthrust_menu_qt.hpp"
#include "missions/missions_menu_qt.hpp"
#include "shell/shell_menu_qt.hpp"
#include "vehicles/vehicles_menu_qt.hpp"

// Each subsystem joins here with its registration function: its start-up
// work (anwendung::RegistriereInitialisierung, with its place in the order:
// 1 chart module, 2 lookup tables, 3 folders, 4 plot colours, 5 simulation
// settings, 6 launch sites, 7 launch defaults, 8 style sheet, 9 vehicle
// files and stage lists, 12 engine-chemistry path, 13 solar-sail defaults),
// its menu commands (menu::RegistriereMenuBefehl, one <wing>_menu_qt.cpp
// per menu topic) and the vehicle hooks (anwendung::AnwendungsDienste()).
void SubsystemeRegistrieren()
{
    // The core's lookup tables and simulation settings, the style sheet,
    // the central body, the style-sheet editor, the stop command and the
    // keep-alive of long runs.
    RegistriereShell();
    // Launch vehicles: stage lists, vehicle file and stage database at start,
    // their writing at exit, the main window's vehicle hooks, the file
    // commands and editors, the payload, staging, stage and engine
    // calculators.
    RegistriereVehicles();
    // Ascent designer and its analysis, ballistic flights, the gun, missile
    // ranges and landings.
    RegistriereAscent();
    // Orbit transfers, planetary missions and satellite calculators.
    RegistriereMissions();
    // Ion drive, solar sail and the n-body simulator.
    RegistriereLowthrust();
}
