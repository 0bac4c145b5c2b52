/*
 * Hooks the engine calculators into the application: a start-up step that locates FCEA2, and two
 * menu commands, each tied to its dialog class.
 */
#include "vehicles/engines/engines_menu_qt.hpp"

#include "shell/anwendung_dienste.hpp"
#include "vehicles/model/fcea.hpp"
#include "vehicles/engines/fcea_kurve_dialog.hpp"
#include "vehicles/engines/meereshoehe_dialog.hpp"

void RegistriereEngines()
{
    anwendung::RegistriereInitialisierung(12, "FCEA", [] { FCEA2PfadFestlegen(); });
    RegistriereRechner<TFCEAFormOneCalc>("FCEAeineKurve1Click");
    RegistriereRechner<TSealevelForm>("SpezifishcerImpulsMeereshheVakuum1Click");
}
