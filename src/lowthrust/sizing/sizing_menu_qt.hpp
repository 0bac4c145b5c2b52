#pragma once
// The ion-drive sizing calculators in the menus "Ionentriebwerke" (maximum
// payload, optimum specific impulse, operating time at the optimum) and
// "Diagramme" (payload chart of fifteen modes).
void RegistriereIonenauslegung();
