#pragma once
// Opens a file the program has just written (an HTML export, the style-sheet
// preview) with the desktop's program for its type. When no program can open
// it, the user is told so instead of nothing happening; the file itself was
// written and stays.

#include <QString>

class QWidget;

// Returns whether a program was started for the file.
bool DateiAnzeigen(QWidget* parent, const QString& pfad);
