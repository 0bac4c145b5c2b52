// Start-up of the program:
//  1. the single-instance guard: a later start hands its command line to the
//     running copy and ends here, before anything reads or writes a file (a
//     start during the running copy's own start-up gets its answer once the
//     main window exists);
//  2. the data folder is created and the files shipped beside the program
//     are copied into it (never over the user's files), so the start-up work
//     below already finds them;
//  3. the subsystems register (registrierung.cpp), then their start-up work
//     runs in its registered order;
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

#include "platform/ordner.hpp"
#include "registrierung.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/einzelinstanz_qt.hpp"
#include "shell/installer.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/tabellenform_window.hpp"

namespace {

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
    SubsystemeRegistrieren();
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
