#pragma once
// The orbit-transfer calculators' menu commands: "Bahn zu den Planeten",
// "Hohmann Bahnberechnungen", "Einen Bahnpunkt ändern", "Zeit in
// Teilumlaufbahn" and "Bahnänderungen an beliebiger Position".
void RegistriereTransfers();
