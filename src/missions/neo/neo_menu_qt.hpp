#pragma once
// The near-Earth-object commands of the menu "Simulation": "NEO Bahnänderung
// Impuls", "NEO Bahnänderung Ionentriebwerk" and "NEO Bahnänderung
// Reflexion", each a modal window.
void RegistriereNEO();
