// Start-up of the program:
//  1. the single-instance guard: a later start hands its command line to the
//     running copy and ends here, before anything reads or writes a file (a
//     start during the running copy's own start-up gets its answer once the
//     main window exists);
//  2. the data folder is created and the files shipped beside the program
//     are copied into it (never over the user's files), so the start-up work
//     below already finds them;
//  3. the start-up work of the subsystems, in their registered order;
//  4. application title and default font, the main window (first, so it is
//     the application's main window), then the table window;
//  5. the message loop; then the windows still open are freed, and the
//     subsystems' end-of-run work runs in reverse order.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "ascent/ascent_menu_qt.hpp"
#include "lowthrust/lowthrust_menu_qt.hpp"
#include "missions/missions_menu_qt.hpp"
#include "platform/ordner.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/einzelinstanz_qt.hpp"
#include "shell/installer.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/shell_menu_qt.hpp"
#include "shell/tabellenform_window.hpp"
#include "vehicles/vehicles_menu_qt.hpp"

namespace {

// Each subsystem joins here with its registration function: its start-up
// work (anwendung::RegistriereInitialisierung, with its place in the order:
// 1 chart module, 2 lookup tables, 3 folders, 4 plot colours, 5 simulation
// settings, 6 launch sites, 7 launch defaults, 8 style sheet, 9 vehicle
// files and stage lists, 12 engine-chemistry path, 13 solar-sail defaults),
// its menu commands (menu::RegistriereMenuBefehl, one <wing>_menu_qt.cpp
// per menu topic) and the vehicle hooks (anwendung::AnwendungsDienste()).
void subsysteme_registrieren()
{
    // The core's lookup tables and simulation settings, the style sheet,
    // the central body, the style-sheet editor, the stop command and the
    // keep-alive of long runs.
    RegistriereShell();
    // Launch vehicles: stage lists, vehicle file and stage database at start,
    // their writing at exit, the main window's vehicle hooks, the file
    // commands and editors, the payload, staging, stage and engine
    // calculators.
    RegistriereVehicles();
    // Ascent designer and its analysis, ballistic flights, the gun, missile
    // ranges and landings.
    RegistriereAscent();
    // Orbit transfers, planetary missions and satellite calculators.
    RegistriereMissions();
    // Ion drive, solar sail and the n-body simulator.
    RegistriereLowthrust();
}

void datenordner_vorbereiten()
{
    try {
        const std::string daten = DatenOrdner();
        std::error_code ec;
        std::filesystem::create_directories(daten, ec);
        anwendung::Anwendungsdaten().Verzeichnis = daten;
        installer::KopiereMitgelieferteDateien(ProgrammOrdner(), daten);
    } catch (...) {
        // The program starts anyway, with whatever is there.
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbel"));
    // The program speaks German whatever the desktop language: Qt's own
    // dialogs and buttons (file dialogs, "Ja"/"Nein") follow it when Qt's
    // German translations are installed.
    QTranslator qt_deutsch;
    if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_deutsch);

    anwendung::TEinzelinstanz instanz(QCoreApplication::applicationFilePath());
    if (instanz.Pruefen(QCoreApplication::arguments()) == anwendung::TEinzelinstanz::Ergebnis::Abgewiesen)
        return 0;

    // Editors, table and chart windows that grew or were stored beyond the
    // screen come back onto its free area when shown.
    AlleFensterAufDemBildschirm();
    datenordner_vorbereiten();
    subsysteme_registrieren();
    anwendung::InitialisierungenAusfuehren();

    // The application title "Zorbeln- und Bahnberechnungen" (anwendung::kAnwendungsTitel) is not
    // made Qt's display name, which would be appended to every window caption.
    DesktopschriftSetzen();

    int ergebnis = 0;
    {
        anwendung::TAnwendung fenster;
        // Later starts that arrived while this copy was starting get their
        // answer now.
        instanz.SetzeOnNewInstance([&fenster](quint32 pid, const QStringList& params) {
            return fenster.InstanceCheck1NewInstance(pid, params);
        });
        erg::TTabellenform tabellenform;
        // The program ends with the main window, whatever else is open.
        QApplication::setQuitOnLastWindowClosed(false);
        QObject::connect(&fenster, &anwendung::TAnwendung::geschlossen, &app, &QCoreApplication::quit);
        fenster.FormCreate(QCoreApplication::arguments().mid(1));
        fenster.show();
        ergebnis = app.exec();
        // The calculators, the designer and the other windows of their own
        // that are still open go with the application, before the main
        // window, without their close handlers.
        AnwendungsfensterFreigeben();
        // From here a later start waits for the lock, which goes when the
        // end-of-run work is done.
        instanz.Beenden();
    }
    anwendung::FinalisierungenAusfuehren();
    return ergebnis;
}
