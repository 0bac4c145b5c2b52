#pragma once
// The orbit-transfer calculators' menu commands: "Bahn zu den Planeten",
// "Hohmann Bahnberechnungen" and "Einen Bahnpunkt ändern".
void RegistriereTransfers();
