#include "vehicles/model/vehicle_dienste_qt.hpp"

#include "shell/anwendung_dienste.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

void zeige(const std::vector<Meldung>& meldungen)
{
    if (!qApp)
        return;
    QWidget* parent = QApplication::activeWindow();
    for (const Meldung& m : meldungen) {
        const QString text = MeldungZeilen(QText(m.Text));
        if (m.Fehler)
            QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
        else
            QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
    }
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
    d.Zorbelanzahl = [] { return Zorbelanzahl; };
    // The backup keeps the last list that was read whole: a list that was
    // not (an unreadable default file, vehicles left out, values not taken)
    // never replaces it. After a default file that could not be read whole
    // at the start, no list of the session does, not even one of a file
    // opened later and read whole (the start's message says so).
    d.SicherungSchreiben = [](const std::string& pfad) {
        if (ZorbellisteGanzGelesen && !SicherungGesperrt())
            speichern_unter(pfad);
    };
    d.StandarddateiUnlesbar = [] { return StandardzorbeldateiUnlesbar(); };
    d.ZorbeldateiLesen = [](const std::string& pfad) {
        const Dateiergebnis r = ZorbeldateiLesen(pfad);
        zeige(r.Meldungen);
        if (r.ok)
            ZorbellisteGanzGelesen = r.Vollstaendig;
        return r.ok;
    };
    // Saving ("Speichern", also after "Ja" on closing) and opening a file from
    // the recent list or a later start are the file commands' own steps; the
    // file commands fill those hooks (RegistriereEditors).
}
