/*
 * Ties four menu command names to the dialogs they open; two are registered with Anzeige::Modal,
 * the other two use the default display mode of RegistriereRechner.
 */
#include "vehicles/staging/staging_menu_qt.hpp"

#include "vehicles/staging/stufenleermasse_dialog.hpp"
#include "vehicles/staging/stufung_zwei_stufen_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau_dialog.hpp"

void RegistriereStaging()
{
    RegistriereRechner<TStufenleermasseForm>("Stufenleermasseermitteln1Click");
    RegistriereRechner<TZorbelnberechnung>("Zorbelnkonstruktion1Click", Anzeige::Modal);
    RegistriereRechner<TZorbelnberechnungModern>("Zorbelnkonstruktiongenau1Click", Anzeige::Modal);
    RegistriereRechner<TCharteingabeFormZweistufig>("optiamleStufungzweiStufen1Click");
}
