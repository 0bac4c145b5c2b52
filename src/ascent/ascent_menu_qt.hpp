#pragma once
// The ascent module's menu commands, wing by wing: designer, analysis,
// flights, landing. app/main.cpp calls it once at start-up.
void RegistriereAscent();
