/*
 * Binds the solar-system simulator's dialog class to its menu command name.
 */
#include "lowthrust/nbody/nbody_menu_qt.hpp"

#include "lowthrust/nbody/sonnensystem_dialog.hpp"

void RegistriereNKoerper()
{
    RegistriereRechner<TSolarsystemSimulatorForm>("Sonnensystemsimulator1Click");
}
