#pragma once
// The solar-sail wing's menu command: "Sonnensegelsimulation" (menu
// "Ionentriebwerke") opens a new sail window each time.
void RegistriereSonnensegel();
