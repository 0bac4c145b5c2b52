#pragma once

// Registers the commands of the n-body wing ("Sonnensystemsimulator").
void RegistriereNKoerper();
