#pragma once
// The vehicle module's part in the program's start-up, end and main-window
// services (registered by RegistriereVehicles, vehicles_menu_qt.hpp).

// Start-up work (place 9: stage lists, default vehicle file, stage
// database) and the end-of-run writing of the stage tables.
void RegistriereVehicleInitialisierung();
// The main window's hooks: vehicle count, save, backup, reading a file.
void RegistriereVehicleDienste();
