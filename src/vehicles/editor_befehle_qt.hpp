#pragma once
// Registration of the vehicle-file commands, the editors, the style sheet
// and the central-body dialog with the main window (menu registry, start-up
// work, HTML document frame). app/main.cpp calls RegistriereEditorBefehle()
// once, before the main window is built.

#include "vehicles/vehicle_commands.hpp"

class QWidget;

void RegistriereEditorBefehle();

// The commands' questions answered with the program's dialogs (file
// dialogs, the vehicle choice "Zorbelnauswahl", message boxes).
fahrzeugbefehle::Rueckfragen DialogRueckfragen(QWidget* parent);
