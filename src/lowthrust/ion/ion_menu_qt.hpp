#pragma once

// Registers the commands of the ion-drive wing: the simulation window with
// the studies of its "Berechnen" menu, and the low-thrust gravity-loss
// window.
void RegistriereIonentriebwerke();
