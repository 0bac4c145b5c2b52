/*
 * Connects the five transfer-cost menu commands to their windows. Four name a dialog class and
 * leave the rest to RegistriereRechner; the plane-change calculator registers a function of its
 * own, since its single window outlives being closed.
 */
#include "missions/transfer_costs/transfer_costs_menu_qt.hpp"

#include "missions/transfer_costs/gto_hohes_perigaeum_dialog.hpp"
#include "missions/transfer_costs/inklinationsaenderung_dialog.hpp"
#include "missions/transfer_costs/perioden_dialog.hpp"
#include "missions/transfer_costs/shuttle_service_dialog.hpp"
#include "missions/transfer_costs/supersynchroner_gto_dialog.hpp"
#include "shell/menu_registry.hpp"

void RegistriereTransferkosten()
{
    RegistriereRechner<TGTOHighPeriForm>("GTOmithohemPerigum1Click");
    RegistriereRechner<TSupersynchronerGTOForm>("SupersynchronerGTO1Click");
    // One window the program keeps: closing only hides it.
    menu::RegistriereMenuBefehl("Inklinationsnderung1Click", [](QWidget*) { InklaenderungZeigen(); });
    RegistriereRechner<TPeriodenFormular>("Perioden1Click");
    RegistriereRechner<TShuttleServiceForm>("AbsetzenundRckkehr1Click");
}
