#pragma once
// The engine calculators: the start-up lookup of FCEA2 and the menu commands
// "FCEA - eine Kurve" and "Spezifischer Impuls Meereshöhe/Vakuum".
void RegistriereEngines();
