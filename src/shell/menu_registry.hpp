#pragma once
// Registry of the menu commands: each subsystem registers, under a menu id
// of menu_tabelle.hpp, the factory that opens its dialog (or runs its
// command). The main window shows an entry without a factory disabled.
//
// Register before the main window is built (app/main.cpp calls each
// subsystem's registration function); later registrations are picked up the
// next time a menu opens.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace menu {

// Opens the command's dialog or runs the command; `parent` is the main window.
using Fabrik = std::function<void(QWidget* parent)>;

void RegistriereMenuBefehl(const std::string& id, Fabrik fabrik);
// The factory of a command, or nullptr.
const Fabrik* MenuBefehl(const std::string& id);
bool IstRegistriert(const std::string& id);
// The ids with a factory, sorted.
std::vector<std::string> RegistrierteIds();
// Removes every registration (tests).
void MenuRegistryLeeren();

}  // namespace menu
