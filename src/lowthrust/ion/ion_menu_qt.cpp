/*
 * Binds two menu commands to their windows and gives the simulation window a TIonenBerechnen,
 * which Qt deletes together with that window.
 */
#include "lowthrust/ion/ion_menu_qt.hpp"

#include "lowthrust/ion/ionenberechnen_window.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/niedrigschub_dialog.hpp"

void RegistriereIonentriebwerke()
{
    RegistriereRechner<TIonentriebwerkSimform>("Simulation1Click");
    RegistriereIonenfensterErweiterung("Berechnen", [](TIonentriebwerkSimform& d) { new TIonenBerechnen(d); });
    RegistriereRechner<TNiedrigschubForm>("Niedrigschubbahnen1Click");
}
