/*
 * Ties the four ion-drive sizing dialogs to the string keys of their menu commands; odd spellings
 * such as "Betreinsdauer" are part of the key and must stay as they are.
 */
#include "lowthrust/sizing/sizing_menu_qt.hpp"

#include "lowthrust/sizing/betriebsdauer_dialog.hpp"
#include "lowthrust/sizing/impulsfinder_dialog.hpp"
#include "lowthrust/sizing/ionendiagramm_dialog.hpp"
#include "lowthrust/sizing/nutzlastanteil_dialog.hpp"

void RegistriereIonenauslegung()
{
    RegistriereRechner<TMaximalerNutzlastanteilfindenForm>("MaxNutzlastfinden1Click");
    RegistriereRechner<TIonImpulsFinder>("SpezImpulsfinden1Click");
    RegistriereRechner<TBetriebszeitBestimmungsForm>("BetreinsdauerbeioptImpulsfinden1Click");
    RegistriereRechner<TIonendiagramm>("IonentriebwerkeDiagrammeClick");
}
