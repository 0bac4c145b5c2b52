/*
 * Binds two menu command names, one to the designer window and one to the dialog that deletes
 * database stages.
 */
#include "ascent/designer/designer_menu_qt.hpp"

#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "ascent/designer/datenbankstufen_loeschen_dialog.hpp"

void RegistriereDesigner()
{
    RegistriereRechner<TAufstiegsbahnEingabeForm>("Aufstiegsbahnen1Click");
    menu::RegistriereMenuBefehl("DelStufenfromDatabaseClick", [](QWidget* parent) { DelStufenfromDatabaseClick(parent); });
}
