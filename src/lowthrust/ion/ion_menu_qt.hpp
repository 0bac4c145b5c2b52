#pragma once

// Registers the commands of the ion-drive wing: the simulation window and
// the low-thrust gravity-loss window.
void RegistriereIonentriebwerke();
