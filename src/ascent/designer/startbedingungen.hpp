#pragma once
// What the start-conditions dialog (startbedingungen_dialog.hpp) computes:
// its caption.

#include <string>

// Caption of the start conditions: "Startvorgaben (Erde)" with the Earth's
// atmosphere, else "Startvorgaben (" + the central body's name + ")".
std::string StartvorgabenTitel();
