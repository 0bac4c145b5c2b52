#pragma once
// Registration of the vehicle-file commands, the editors, the style sheet
// and the central-body dialog with the main window (menu registry, start-up
// work, HTML document frame). app/main.cpp calls RegistriereEditorBefehle()
// once, before the main window is built.

#include "vehicles/editors/vehicle_commands.hpp"

class QWidget;

void RegistriereEditorBefehle();

// The commands' questions answered with the program's dialogs (file
// dialogs, the vehicle choice "Zorbelnauswahl", message boxes).
fahrzeugbefehle::Rueckfragen DialogRueckfragen(QWidget* parent);

// True, after telling the user why, while a calculation runs: its windows
// stay alive then, and the vehicle table must not change under a loop that
// goes through it. Commands that change the table ask this first.
bool TabelleGesperrt(QWidget* parent);
