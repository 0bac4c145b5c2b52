#pragma once
// The main window's command "Sonnensegel": the orbit-decay window shown
// modally in its sail mode, then the lowest sail height (sonnensegel.hpp)
// in a message, or the model's message when it finds none.

class QWidget;

void est1Click(QWidget* hauptfenster);
