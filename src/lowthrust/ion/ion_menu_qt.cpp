#include "lowthrust/ion/ion_menu_qt.hpp"

#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/niedrigschub_dialog.hpp"

void RegistriereIonentriebwerke()
{
    RegistriereRechner<TIonentriebwerkSimform>("Simulation1Click");
    RegistriereRechner<TNiedrigschubForm>("Niedrigschubbahnen1Click");
}
