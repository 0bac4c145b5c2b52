/*
 * Ties each stage calculator dialog to the name of its menu command. The template argument is the
 * dialog class and the string is the command's key. Odd spellings such as "ankberechnungen1Click"
 * are part of the key, so correcting one changes the name under which that dialog is registered.
 */
#include "vehicles/stages/stages_menu_qt.hpp"

#include "vehicles/stages/druckgefoerderte_stufe_dialog.hpp"
#include "vehicles/stages/druckstufe_komplex_dialog.hpp"
#include "vehicles/stages/stufe_strukturfaktor_dialog.hpp"
#include "vehicles/stages/stufenabmessungen_dialog.hpp"
#include "vehicles/stages/stufenkonstruktion_dialog.hpp"
#include "vehicles/stages/tankberechnung_dialog.hpp"
#include "vehicles/stages/wiederverwendung_dialog.hpp"

void RegistriereStages()
{
    RegistriereRechner<Tstufenkonstruktionsform>("Stufenkonstruktion1Click");
    RegistriereRechner<TStruktuffaktorStufenForm>("Stufeanhandvonstrukturfaktorberechnen1Click");
    RegistriereRechner<TDruckgefoerderteStufeForm>("pressurefed_stageClick");
    RegistriereRechner<TDruckStufeExtendedForm>("DruckgefrdetrteStufeKomplex1Click");
    RegistriereRechner<TTankForm>("ankberechnungen1Click");
    RegistriereRechner<TStufenabmessungenForm>("Stufenabmessungen1Click");
    RegistriereRechner<TWiederverwendungKostenRechnungForm>("Wiederverwendung1Click");
}
