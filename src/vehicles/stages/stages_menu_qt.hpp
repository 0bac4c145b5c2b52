#pragma once
// Menu commands of the stage calculators: stage construction, structure
// factor, pressure-fed stage (quick and with engine chemistry), tanks, stage
// dimensions and reuse.
void RegistriereStages();
