/*
 * Hooks the engine calculators into the program: a start-up step named "FCEA" that sets the path,
 * and three menu commands, each bound to its own dialog class.
 */
#include "vehicles/triebwerke_qt.hpp"

#include "shell/anwendung_dienste.hpp"
#include "vehicles/druckstufe_komplex_dialog.hpp"
#include "vehicles/fcea.hpp"
#include "vehicles/fcea_kurve_dialog.hpp"
#include "vehicles/meereshoehe_dialog.hpp"

void RegistriereTriebwerke()
{
    anwendung::RegistriereInitialisierung(12, "FCEA", [] { FCEA2PfadFestlegen(); });
    RegistriereRechner<TFCEAFormOneCalc>("FCEAeineKurve1Click");
    RegistriereRechner<TSealevelForm>("SpezifishcerImpulsMeereshheVakuum1Click");
    RegistriereRechner<TDruckStufeExtendedForm>("DruckgefrdetrteStufeKomplex1Click");
}
