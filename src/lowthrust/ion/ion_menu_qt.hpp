#pragma once

// Registers the commands of the ion-drive simulation wing.
void RegistriereIonentriebwerke();
