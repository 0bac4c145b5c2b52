#pragma once
// The choice lists of the tank and stage dialogs: tank contents and wall
// materials (tankmodell.hpp), which fill the density or strength field.

#include <QString>

#include <vector>

class QComboBox;
class TZahlenEdit;

namespace stufenbau {

// Names of the tank contents von … bis - 1 and of the wall materials.
std::vector<QString> TankInhaltNamen(int von, int bis);
std::vector<QString> TankWerkstoffNamen();
// Choosing entry i of `liste` (the user's choice only, not a restored one)
// puts the density of tank content `versatz` + i into `dichte`, or the
// strength of material i into `festigkeit`; the user may then edit them.
void InhaltFuelltDichte(QComboBox* liste, TZahlenEdit* dichte, int versatz);
void WerkstoffFuelltFestigkeit(QComboBox* liste, TZahlenEdit* festigkeit);

}  // namespace stufenbau
