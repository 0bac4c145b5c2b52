#include "shell/shell_menu_qt.hpp"

#include <QCoreApplication>

#include "core/keepalive.hpp"
#include "core/sincos_hoehe.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/stylesheet_dialog.hpp"

void RegistriereShell()
{
    anwendung::RegistriereInitialisierung(2, "SinCosHoeheCalc", [] { SinCosHoeheTabellenAufbauen(); });
    anwendung::RegistriereInitialisierung(5, "Gravitationsberechnungen", [] { SimulationAbbruchZuruecksetzen(); });
    // The style sheet is read at start (place 8 of the start-up order).
    anwendung::RegistriereInitialisierung(8, "CSSInput", [] { CSSInitialisieren(); });
    // The central-body dialog exists from the start, so its restored choice
    // is in the variables (and the atmosphere chosen) before any calculator
    // reads them.
    anwendung::RegistriereInitialisierung(
        11, "HimmelskoerperAuswahl", [] { HimmelskoerperEingabeForm(); },
        [] { HimmelskoerperEingabeFormFreigeben(); });
    menu::RegistriereMenuBefehl("CSSEDitor1Click", [](QWidget* parent) { CSSEditorZeigen(parent); });

    // Closing the main window stops a running simulation; long runs keep the
    // windows alive by letting them process their events between steps.
    anwendung::AnwendungsDienste().SimulationStoppen = [] { SimulationAnhalten(); };
    SetzeKeepAlive([] { QCoreApplication::processEvents(); });
}
