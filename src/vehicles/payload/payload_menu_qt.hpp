#pragma once
// Menu commands of the payload calculators: launch from Earth, payload or
// velocity, several orbits.
void RegistrierePayload();
