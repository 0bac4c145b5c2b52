/*
 * Connects the vehicle commands to Qt: each question a command may ask becomes a closure that
 * opens a dialog and translates its answer into standard C++ types. Menu commands are registered
 * through two wrappers that build these closures on each call, for the window the menu passes in.
 * The wrapper for commands that change the table first consults the lock held during a
 * calculation.
 */
#include "vehicles/model/editor_rueckfragen_qt.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>

#include "core/keepalive.hpp"
#include "platform/ordner.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/datei_anzeigen_qt.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace {

// Evaluated whenever a dialog opens, so a changed directory setting takes effect at the next
// question; an empty setting falls back to ZorbelDatenordner.
QString ordner()
{
    const std::string& v = anwendung::Anwendungsdaten().Verzeichnis;
    return QText(v.empty() ? ZorbelDatenordner() : v);
}

const QString kFilter = QStringLiteral("Zorbelndaten (*.qivdat);;Alle Dateien (*)");

}  // namespace

bool TabelleGesperrt(QWidget* parent)
{
    if (!LaufSperre::LaufAktiv())
        return false;
    QMessageBox::information(parent, QStringLiteral("Zorbel"), QString::fromUtf8(LaufSperre::Meldung));
    return true;
}

fahrzeugbefehle::Rueckfragen DialogRueckfragen(QWidget* parent)
{
    // The closures keep the bare parent pointer, so the returned object must not be used after
    // that window is gone.
    fahrzeugbefehle::Rueckfragen r;
    r.DateiOeffnen = [parent]() -> std::optional<std::string> {
        const QString p = QFileDialog::getOpenFileName(parent, QString(), ordner(), kFilter);
        if (p.isEmpty())
            return std::nullopt;
        return p.toStdString();
    };
    r.DateiSpeichern = [parent](const std::string& vorschlag,
                                const std::string& art) -> std::optional<std::string> {
        const bool html = art == "html";
        // A dialog object instead of the static getSaveFileName, because the default suffix and
        // the overwrite option are set on it before it is shown.
        QFileDialog d(parent, QString(), ordner(),
                      html ? QStringLiteral("HTML-Dateien (*.html);;Alle Dateien (*)") : kFilter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(html ? "html" : "qivdat");
        // Copy and move ask "Datei existiert schon Anhängen?" themselves.
        if (art == fahrzeugbefehle::kArtZiel)
            d.setOption(QFileDialog::DontConfirmOverwrite);
        // Just the name part is preselected, since a full path would also move the dialog out of
        // the folder chosen above.
        if (!vorschlag.empty())
            d.selectFile(QText(DateinamenTeil(vorschlag)));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return std::nullopt;
        return d.selectedFiles().first().toStdString();
    };
    // Cancelling yields an empty vector here, not a nullopt as with the single-file questions.
    r.DateienOeffnen = [parent] {
        std::vector<std::string> v;
        for (const QString& p : QFileDialog::getOpenFileNames(parent, QString(), QText(DokumenteOrdner() + "Zorbel"),
                                                              QStringLiteral("Zorbelndaten (*.qivdat)")))
            v.push_back(p.toStdString());
        return v;
    };
    r.Auswahl = [parent](const std::vector<std::string>& namen) -> std::optional<std::vector<bool>> {
        anwendung::TAuswahlformular d(parent);
        d.setWindowTitle("Zorbelnauswahl");
        for (const auto& n : namen)
            d.EintragHinzufuegen(QText(n));
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        // One flag per list entry in list order, so flag i belongs to namen[i]. Accepting with
        // nothing ticked returns all false, which differs from the nullopt of a cancel.
        std::vector<bool> kreuze;
        for (int i = 0; i < d.liste->count(); ++i)
            kreuze.push_back(d.liste->item(i)->checkState() == Qt::Checked);
        return kreuze;
    };
    r.JaNein = [parent](const std::string& frage) {
        // Any answer other than Ja counts as no.
        return FrageBox(parent, "Zorbel", QText(frage), false) == FrageAntwort::Ja;
    };
    r.Melden = [parent](const Meldung& m) {
        // Message texts may separate lines with a carriage return, as FCEA2FehltMeldung does; the
        // message box gets line feeds.
        const QString t = QText(m.Text).replace('\r', '\n');
        if (m.Fehler)
            QMessageBox::critical(parent, "Zorbel", t);
        else
            QMessageBox::information(parent, "Zorbel", t);
    };
    r.Anzeigen = [parent](const std::string& pfad) { DateiAnzeigen(parent, QText(pfad)); };
    return r;
}

void RegistriereDateibefehl(const char* id, std::function<void(const fahrzeugbefehle::Rueckfragen&)> f)
{
    // f is captured by value because the menu calls it long after this function has returned.
    menu::RegistriereMenuBefehl(id, [f](QWidget* parent) { f(DialogRueckfragen(parent)); });
}

void RegistriereTabellenbefehl(const char* id, std::function<void(const fahrzeugbefehle::Rueckfragen&)> f)
{
    menu::RegistriereMenuBefehl(id, [f](QWidget* parent) {
        // Tested at each call and before any question is asked, so a locked command ends without
        // opening a file dialog.
        if (!TabelleGesperrt(parent))
            f(DialogRueckfragen(parent));
    });
}
