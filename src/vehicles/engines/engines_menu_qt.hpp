#pragma once
// The engine calculators of the launch-vehicle module: the start-up lookup
// of FCEA2 and the menu commands "FCEA - eine Kurve", "Spezifischer Impuls
// Meereshöhe/Vakuum" and "Druckgefördetrte Stufe Komplex".
void RegistriereTriebwerke();
