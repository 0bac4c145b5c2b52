#pragma once
// The insertion wing's menu commands: "Einschwenken in eine &Umlaufbahn um
// Planet", "Mondumlaufbahn" and "Berechne Verluste beim Einschwenken".
void RegistriereEinschwenken();
