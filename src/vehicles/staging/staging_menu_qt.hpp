#pragma once
// Menu commands of the staging calculators: stage dry mass, the two split
// optimisers and the two-stage split chart.
void RegistriereStaging();
