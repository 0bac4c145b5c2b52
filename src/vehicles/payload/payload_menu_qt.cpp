#include "vehicles/payload/payload_menu_qt.hpp"

#include "vehicles/payload/mehrere_bahnen_dialog.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit_dialog.hpp"
#include "vehicles/payload/start_von_der_erde_dialog.hpp"

void RegistrierePayload()
{
    RegistriereRechner<Tstartberechnungsformular>("Start1Click");
    RegistriereRechner<Tgeschwindigkeitformular>("Geschwindigkeit1Click");
    RegistriereRechner<TMultiorbitform>("MehrereUmlaufbahnen1Click");
}
