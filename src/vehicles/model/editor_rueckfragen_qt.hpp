#pragma once
// What the vehicle commands and editors ask the user, answered with the
// program's dialogs, and the lock of the vehicle table during a run.

#include "vehicles/model/vehicle_commands.hpp"

#include <functional>

class QWidget;

// The commands' questions answered with the program's dialogs (file
// dialogs, the vehicle choice "Zorbelnauswahl", message boxes).
fahrzeugbefehle::Rueckfragen DialogRueckfragen(QWidget* parent);

// True, after telling the user why, while a calculation runs: its windows
// stay alive then, and the vehicle table must not change under a loop that
// goes through it. Commands that change the table ask this first.
bool TabelleGesperrt(QWidget* parent);

// Registers the menu command `id` to run `f` with the questions answered by
// the program's dialogs; a command that changes the vehicle table first asks
// TabelleGesperrt and does nothing while a calculation runs.
void RegistriereDateibefehl(const char* id, std::function<void(const fahrzeugbefehle::Rueckfragen&)> f);
void RegistriereTabellenbefehl(const char* id, std::function<void(const fahrzeugbefehle::Rueckfragen&)> f);
