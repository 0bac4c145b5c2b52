/*
 * Connects reading and writing of vehicle files to the application's service table. The file
 * functions return a result with messages, which zeige turns into message boxes, while the lambdas
 * keep the shared file name and modified flag in step. They work on the global vehicle table and
 * its count as these stand at the time of the call.
 */
#include "vehicles/vehicle_dienste_qt.hpp"

#include "shell/anwendung_dienste.hpp"
#include "vehicles/start_von_der_erde_dialog.hpp"
#include "vehicles/zorbel_daten.hpp"
#include "vehicles/zorbeldatei.hpp"
#include "vehicles/zorbelnio.hpp"
#include "vehicles/zorbelordner.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

void zeige(const std::vector<Meldung>& meldungen)
{
    // Message boxes need a QApplication; without one the messages are dropped.
    if (!qApp)
        return;
    QWidget* parent = QApplication::activeWindow();
    for (const Meldung& m : meldungen) {
        // The texts use a carriage return as line break, the box needs a line feed. A CR LF pair
        // would become two breaks.
        const QString text = QString::fromStdString(m.Text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (m.Fehler)
            QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
        else
            QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
    }
}

// Reads a vehicle file by its extension: ".qivdat" (exactly) as a vehicle
// file, anything else in the older text format.
bool lies_nach_endung(const std::string& pfad)
{
    const auto p = pfad.find_last_of('.');
    // The test for npos guards substr, which throws for a start beyond the end. The comparison
    // includes the dot and is case-sensitive, so ".QIVDAT" is read as the older format.
    const bool qivdat = p != std::string::npos && pfad.substr(p) == ".qivdat";
    const Dateiergebnis r = qivdat ? ZorbeldateiLesen(pfad) : AlteZorbeldateiLesen(pfad);
    zeige(r.Meldungen);
    return r.ok;
}

bool speichern_unter(const std::string& pfad)
{
    const Dateiergebnis r = ZorbeldateiSchreiben(pfad, Zorbelliste, Zorbelanzahl);
    zeige(r.Meldungen);
    return r.ok;
}

}  // namespace

void RegistriereVehicleInitialisierung()
{
    anwendung::RegistriereInitialisierung(
        9, "Zorbelnio", [] { zeige(ZorbelnioInitialisieren()); }, [] { zeige(ZorbelnioFinalisieren()); });
}

void RegistriereVehicleDienste()
{
    anwendung::Dienste& d = anwendung::AnwendungsDienste();
    // Reads the global when called; a value taken at registration would go stale.
    d.Zorbelanzahl = [] { return Zorbelanzahl; };
    d.Speichern = [] {
        anwendung::Zustand& z = anwendung::Anwendungsdaten();
        if (z.Dateiname.empty()) {
            const QString wahl = QFileDialog::getSaveFileName(
                QApplication::activeWindow(), QString(), QString::fromStdString(ZorbelDatenordner() + "Zorbel.qivdat"),
                QStringLiteral("Zorbelndaten (*.qivdat)"));
            // Cancelling leaves the name, the flag and the list as they were.
            if (wahl.isEmpty())
                return;
            z.Dateiname = wahl.toStdString();
        }
        // After a failed write the flag stays as it was, so changes still count as unsaved.
        if (speichern_unter(z.Dateiname))
            z.Modified = false;
        anwendung::Liste_Aktualisieren();
    };
    // A backup changes neither the current file name nor the modified flag.
    d.SicherungSchreiben = [](const std::string& pfad) { speichern_unter(pfad); };
    d.ZorbeldateiLesen = [](const std::string& pfad) {
        const Dateiergebnis r = ZorbeldateiLesen(pfad);
        zeige(r.Meldungen);
    };
    d.DateiOeffnen = [](const std::string& pfad) {
        lies_nach_endung(pfad);
        anwendung::Anwendungsdaten().Dateiname = pfad;
        anwendung::Anwendungsdaten().Modified = false;
        anwendung::Liste_Aktualisieren();
    };
}

void RegistriereVehicles()
{
    RegistriereVehicleInitialisierung();
    RegistriereVehicleDienste();
    RegistriereVehicleDialoge();
}
