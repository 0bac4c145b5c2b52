#pragma once
// The main window's commands "Nutzlast über Geschwindigkeit" and "Nutzlast
// über Orbithöhe": the vehicle choice, the range of velocities or heights,
// then the chart (nutzlastdiagramme.hpp) in a new plot window. Stop at a
// cancelled dialog or when no vehicle is ticked.

class QWidget;

void NutzlastberGeschwindigkeit1Click(QWidget* hauptfenster);
void NutzlastberOrbithhe1Click(QWidget* hauptfenster);
