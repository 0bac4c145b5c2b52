#include "vehicles/engines/engines_menu_qt.hpp"

#include <QString>

#include "shell/anwendung_dienste.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/druckstufe_komplex_dialog.hpp"
#include "vehicles/engines/fcea.hpp"
#include "vehicles/engines/fcea_kurve_dialog.hpp"
#include "vehicles/engines/meereshoehe_dialog.hpp"

namespace {

// A dialog that needs FCEA2 checks for it when it is created; without the
// program its not-found message comes first, over the main window, and the
// dialog opens after it (its buttons then do nothing).
template <class D>
void RegistriereMitProgramm(const std::string& id)
{
    menu::RegistriereMenuBefehl(id, [](QWidget* parent) {
        auto* d = new D(parent);
        if (const std::optional<std::string>& meldung = d->FehltMeldung())
            ZeigeWarnung(parent, QString::fromStdString(*meldung));
        rechner_detail::Oeffnen(d, Anzeige::Nichtmodal);
    });
}

}  // namespace

void RegistriereTriebwerke()
{
    anwendung::RegistriereInitialisierung(12, "FCEA", [] { FCEA2PfadFestlegen(); });
    RegistriereMitProgramm<TFCEAFormOneCalc>("FCEAeineKurve1Click");
    RegistriereRechner<TSealevelForm>("SpezifishcerImpulsMeereshheVakuum1Click");
    RegistriereMitProgramm<TDruckStufeExtendedForm>("DruckgefrdetrteStufeKomplex1Click");
}
