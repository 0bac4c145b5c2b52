/*
 * Registers TSonnensegelSimForm under the command name "Sonnensegelsimulation1Click".
 */
#include "lowthrust/sail/sail_menu_qt.hpp"

#include "lowthrust/sail/sonnensegelsim_dialog.hpp"

void RegistriereSonnensegel()
{
    RegistriereRechner<TSonnensegelSimForm>("Sonnensegelsimulation1Click");
}
