#pragma once
// The main window's command "Sonnensynchroner Orbit": asks for the range of
// heights, writes the table (sonnensynchron.hpp) and shows its chart in a
// new plot window, after closing the open ones.

class QWidget;

void SSO1Click(QWidget* hauptfenster);
