/*
 * Serves as the single entry point of the vehicle module: it registers the start-up work and the
 * services first, then the menu commands of the five groups.
 */
#include "vehicles/vehicles_menu_qt.hpp"

#include "vehicles/editors/editors_menu_qt.hpp"
#include "vehicles/engines/engines_menu_qt.hpp"
#include "vehicles/model/vehicle_dienste_qt.hpp"
#include "vehicles/payload/payload_menu_qt.hpp"
#include "vehicles/stages/stages_menu_qt.hpp"
#include "vehicles/staging/staging_menu_qt.hpp"

void RegistriereVehicles()
{
    RegistriereVehicleInitialisierung();
    RegistriereVehicleDienste();
    RegistriereEditors();
    RegistrierePayload();
    RegistriereStaging();
    RegistriereStages();
    RegistriereEngines();
}
