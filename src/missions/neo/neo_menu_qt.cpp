/*
 * Ties three menu command names to the window classes that serve them; the template argument picks
 * the class and all three open modally.
 */
#include "missions/neo/neo_menu_qt.hpp"

#include "missions/neo/neo_impuls_dialog.hpp"
#include "missions/neo/neo_ionen_dialog.hpp"
#include "missions/neo/neo_reflexion_dialog.hpp"

void RegistriereNEO()
{
    RegistriereRechner<TNeoAenderungsForm>("NEOBahnnderungenClick", Anzeige::Modal);
    RegistriereRechner<TNeoAenderungSmallForm>("NEOBahnnderungIonentriebwerk1Click", Anzeige::Modal);
    RegistriereRechner<TNeoAenderungsSolarForm>("NEOBahnnderungReflexion1Click", Anzeige::Modal);
}
