#pragma once
// The stage-design calculators' menu commands and the small building blocks
// their dialogs share (named buttons, lists, the button row).

#include <QString>

#include <vector>

class QBoxLayout;
class QComboBox;
class QPushButton;
class QWidget;
class TZahlenEdit;

namespace stufenbau {

// A push button with object name and caption.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text);
// A drop-down list with object name and entries; `start` is the entry shown
// at first (-1: none).
QComboBox* Auswahl(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int start);
// Appends the buttons right-aligned in one row to `haupt`; the first one is
// the default button.
void Knopfzeile(QBoxLayout* haupt, std::initializer_list<QPushButton*> knoepfe);
// Names of the tank contents von … bis - 1 and of the wall materials
// (tankmodell.hpp).
std::vector<QString> TankInhaltNamen(int von, int bis);
std::vector<QString> TankWerkstoffNamen();
// Choosing entry i of `liste` (the user's choice only, not a restored one)
// puts the density of tank content `versatz` + i into `dichte`, or the
// strength of material i into `festigkeit`; the user may then edit them.
void InhaltFuelltDichte(QComboBox* liste, TZahlenEdit* dichte, int versatz);
void WerkstoffFuelltFestigkeit(QComboBox* liste, TZahlenEdit* festigkeit);

}  // namespace stufenbau

// Registers "S&tufenkonstruktion", "Stufe anhand Strukturfaktor berechnen",
// "Druckgeförderte Stufe einfach", "Tankberechnungen", "Stufenabmessungen"
// and "Wiederverwendung" with the main window's menu.
void RegistriereStufenbauDialoge();
