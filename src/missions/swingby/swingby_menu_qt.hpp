#pragma once
// The swing-by wing's menu commands: "Swingby", "&Bahnen im Sonnensystem"
// and "Bahndiagramme".
void RegistriereSwingby();
