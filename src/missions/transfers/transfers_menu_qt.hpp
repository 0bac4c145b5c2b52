#pragma once
// The orbit-transfer calculators' menu commands: "Bahn zu den Planeten",
// "Hohmann Bahnberechnungen", "Einen Bahnpunkt ändern" and the transfer
// costs: "GTO mit hohem Perigäum", "Supersynchroner GTO",
// "Inklinationsänderung", "Zeit in Teilumlaufbahn", "Bahnänderungen an
// beliebiger Position", "Perioden" and "Shuttle Service".
void RegistriereTransfers();
