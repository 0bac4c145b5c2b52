#include "lowthrust/lowthrust_menu_qt.hpp"

#include "lowthrust/ion/ion_menu_qt.hpp"
#include "lowthrust/nbody/nbody_menu_qt.hpp"
#include "lowthrust/sail/sail_menu_qt.hpp"
#include "lowthrust/sizing/sizing_menu_qt.hpp"

void RegistriereLowthrust()
{
    // Each wing adds its registration here, one call per wing.
    RegistriereIonenauslegung();
    RegistriereIonentriebwerke();
    RegistriereSonnensegel();
    RegistriereNKoerper();
}
