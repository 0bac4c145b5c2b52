#pragma once
// Menu commands of the flight calculators: "Zorbel suborbital",
// "Kanonenschuss" and "Reichweite ICBM".
void RegistriereFlights();
