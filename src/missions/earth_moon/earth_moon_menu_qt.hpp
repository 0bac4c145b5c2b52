#pragma once
// The Earth-Moon wing's menu command.
void RegistriereErdeMond();
