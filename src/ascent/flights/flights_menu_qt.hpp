#pragma once
// The flight calculators' dialogs: their menu registration and the small
// building blocks they share (radio groups the settings store keeps,
// buttons with object names, the hint shown after a flight that did not end
// on the ground).

#include <QString>
#include <string>

class QPushButton;
class QWidget;

// Registers "Zorbel suborbital", "Kanonenschuss", "Reichweite ICBM",
// "Landung mit Abbremsung im Vakuum" and the three items of "Landung in
// Atmosphäre" with the main window's menu.
void RegistriereFlugDialoge();

namespace flugdialog {

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text);
// Shows a note of the calculation (how a flight ended), when there is one.
void Hinweis(QWidget* eltern, const std::string& text);

}  // namespace flugdialog
