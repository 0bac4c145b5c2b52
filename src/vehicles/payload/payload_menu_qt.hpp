#pragma once
// Menu commands of the payload calculators: launch from Earth, payload or
// velocity, several orbits, the best upper stage and the payload diagrams
// over velocity and orbit height.
void RegistrierePayload();
