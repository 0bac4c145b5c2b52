#pragma once
// The flight calculators' dialogs: their menu registration and the small
// building blocks they share (radio groups the settings store keeps,
// buttons with object names, the hint shown after a flight that did not end
// on the ground).

#include <QString>
#include <initializer_list>
#include <string>

class QGroupBox;
class QPushButton;
class QWidget;

// Registers "Zorbel suborbital", "Kanonenschuss", "Reichweite ICBM",
// "Landung mit Abbremsung im Vakuum" and the three items of "Landung in
// Atmosphäre" with the main window's menu.
void RegistriereFlugDialoge();

namespace flugdialog {

// A radio group: a group box named `name` whose radio buttons are its direct
// children (so the settings store keeps the checked index); item `gewaehlt`
// is checked.
QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel,
                       std::initializer_list<const char*> eintraege, int gewaehlt = 0);
// Index of the checked button of such a group, -1 when none.
int RadioIndex(const QGroupBox* gruppe);
void RadioSetzen(QGroupBox* gruppe, int index);
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text);
// Shows a note of the calculation (how a flight ended), when there is one.
void Hinweis(QWidget* eltern, const std::string& text);

}  // namespace flugdialog
