#include "missions/transfers/transfers_menu_qt.hpp"

#include "missions/transfers/einimpulsaenderung_dialog.hpp"
#include "missions/transfers/orbitaenderungen_dialog.hpp"
#include "missions/transfers/planetentransfer_dialog.hpp"

void RegistriereTransfers()
{
    RegistriereRechner<TPlanetenberechnungsformular>("PlanetenClick");
    RegistriereRechner<TOrbitAenderungenForm>("Bahnberechnungen1Click");
    RegistriereRechner<TEinImpulsAerndungForm>("EinenBahnpunktndern1Click");
}
