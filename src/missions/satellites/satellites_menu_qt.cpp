/*
 * Binds seven menu command names to the dialog classes that serve them, one RegistriereRechner
 * call per pair. The class is given as template argument, and the includes above supply the dialog
 * headers.
 */
#include "missions/satellites/satellites_menu_qt.hpp"

#include "missions/satellites/annaeherung_dialog.hpp"
#include "missions/satellites/datenrate_dialog.hpp"
#include "missions/satellites/datenrate_distanz_dialog.hpp"
#include "missions/satellites/erdbeobachtung_dialog.hpp"
#include "missions/satellites/kartierung_dialog.hpp"
#include "missions/satellites/ueberflug_dialog.hpp"
#include "shell/menu_registry.hpp"

void RegistriereSatelliten()
{
    // The command names are plain strings, so a misspelt one still compiles; change a name only
    // together with the menu entry that uses it.
    RegistriereRechner<Tdatenrateform>("Datenratebestimmen1Click");
    RegistriereRechner<TDatenrateDistForm>("DatenrateberabnehmendeDistanz1Click");
    RegistriereRechner<Tkartierungsform>("Kamerdaten1Click");
    RegistriereRechner<Tvorbeiflugkartierungsform>("Vorbeiflug1Click");
    RegistriereRechner<TErdbeobachtungsForm>("BreiteeinesStreifens1Click");
    RegistriereRechner<TUeberflugFormular>("berflugszeit1Click");
    RegistriereRechner<TAnnaeherungsform>("HyperbolischeAnnherung1Click");
}
