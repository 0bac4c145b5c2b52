#pragma once
// The launch-vehicle module's part in the program: its start-up and end
// work, the main window's vehicle hooks and the menu commands of its wings
// (editors, payload, staging, stages, engines). app/main.cpp calls it once,
// before it runs the start-up work and builds the main window.
void RegistriereVehicles();
