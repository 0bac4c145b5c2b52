#include "shell/datei_anzeigen_qt.hpp"
#include "vehicles/editors/editors_menu_qt.hpp"

#include <QApplication>

#include <QDesktopServices>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QUrl>

#include "core/keepalive.hpp"
#include "platform/ordner.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/menu_registry.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "shell/stylesheet_dialog.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/model/html_zorbel.hpp"
#include "vehicles/editors/stufenverwaltung_dialog.hpp"
#include "vehicles/editors/zorbel_editor_dialog.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString ordner()
{
    const std::string& v = anwendung::Anwendungsdaten().Verzeichnis;
    return qs(v.empty() ? ZorbelDatenordner() : v);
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
        QFileDialog d(parent, QString(), ordner(),
                      html ? QStringLiteral("HTML-Dateien (*.html);;Alle Dateien (*)") : kFilter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(html ? "html" : "qivdat");
        // Copy and move ask "Datei existiert schon Anhängen?" themselves.
        if (art == fahrzeugbefehle::kArtZiel)
            d.setOption(QFileDialog::DontConfirmOverwrite);
        if (!vorschlag.empty())
            d.selectFile(qs(DateinamenTeil(vorschlag)));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return std::nullopt;
        return d.selectedFiles().first().toStdString();
    };
    r.DateienOeffnen = [parent] {
        std::vector<std::string> v;
        for (const QString& p : QFileDialog::getOpenFileNames(parent, QString(), qs(DokumenteOrdner() + "Zorbel"),
                                                              QStringLiteral("Zorbelndaten (*.qivdat)")))
            v.push_back(p.toStdString());
        return v;
    };
    r.Auswahl = [parent](const std::vector<std::string>& namen) -> std::optional<std::vector<bool>> {
        anwendung::TAuswahlformular d(parent);
        d.setWindowTitle("Zorbelnauswahl");
        for (const auto& n : namen)
            d.EintragHinzufuegen(qs(n));
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        std::vector<bool> kreuze;
        for (int i = 0; i < d.liste->count(); ++i)
            kreuze.push_back(d.liste->item(i)->checkState() == Qt::Checked);
        return kreuze;
    };
    r.JaNein = [parent](const std::string& frage) {
        return FrageBox(parent, "Zorbel", qs(frage), false) == FrageAntwort::Ja;
    };
    r.Melden = [parent](const Meldung& m) {
        const QString t = qs(m.Text).replace('\r', '\n');
        if (m.Fehler)
            QMessageBox::critical(parent, "Zorbel", t);
        else
            QMessageBox::information(parent, "Zorbel", t);
    };
    r.Anzeigen = [parent](const std::string& pfad) { DateiAnzeigen(parent, qs(pfad)); };
    return r;
}

void RegistriereEditorBefehle()
{
    using namespace fahrzeugbefehle;
    // The style sheet is read at start (place 8 of the start-up order).
    anwendung::RegistriereInitialisierung(8, "CSSInput", [] { CSSInitialisieren(); });
    // The central-body dialog exists from the start, so its restored choice
    // is in the variables (and the atmosphere chosen) before any calculator
    // reads them.
    anwendung::RegistriereInitialisierung(
        11, "HimmelskoerperAuswahl", [] { HimmelskoerperEingabeForm(); },
        [] { HimmelskoerperEingabeFormFreigeben(); });

    // Every HTML export of the result table uses the document frame with
    // the user's style sheet; the style-sheet preview shows the first vehicle.
    erg::HtmlDokumentRahmen().kopf = [] {
        std::string t;
        AddHTMLHeader(t);
        return t;
    };
    erg::HtmlDokumentRahmen().fuss = [] {
        std::string t;
        AddHTMLFooter(t);
        return t;
    };
    CSSVorschauZorbel() = [] {
        std::string t;
        AddZorbelHTML(1, t);
        return t;
    };

    // "Ja" on closing saves as the menu command does (recent list included);
    // a file from the recent list or from a later start opens as a recent file.
    anwendung::AnwendungsDienste().Speichern = [] { SpeichernClick(DialogRueckfragen(QApplication::activeWindow())); };
    anwendung::AnwendungsDienste().DateiOeffnen = [](const std::string& pfad) {
        QWidget* fenster = QApplication::activeWindow();
        if (!TabelleGesperrt(fenster))
            MRULoadFile(pfad, DialogRueckfragen(fenster));
    };

    auto befehl = [](const char* id, std::function<void(const Rueckfragen&)> f) {
        menu::RegistriereMenuBefehl(id, [f](QWidget* parent) { f(DialogRueckfragen(parent)); });
    };
    // Commands that change the vehicle table wait for a running calculation.
    auto aendert = [](const char* id, std::function<void(const Rueckfragen&)> f) {
        menu::RegistriereMenuBefehl(id, [f](QWidget* parent) {
            if (!TabelleGesperrt(parent))
                f(DialogRueckfragen(parent));
        });
    };
    aendert("Neu1Click", [](const Rueckfragen&) { Neu1Click(); });
    aendert("NeuOeffnen", NeuOeffnen);
    befehl("SpeichernClick", SpeichernClick);
    befehl("Zorbelndatenspeichernunter1Click", Zorbelndatenspeichernunter1Click);
    befehl("ZorbelnexportierenClick", [](const Rueckfragen& r) { ZorbelnKopieren(r, false); });
    aendert("Zorbelnverschieben1Click", [](const Rueckfragen& r) { ZorbelnKopieren(r, true); });
    aendert("ZorbelnimportierenClick", ZorbelnimportierenClick);
    aendert("ZorbelnloeschenClick", ZorbelnloeschenClick);
    befehl("ExportHTMLClick", ExportHTMLClick);
    aendert("SortierenmnuClick", [](const Rueckfragen&) { SortierenmnuClick(); });
    befehl("StufenDatenbank1Click", StufenDatenbank1Click);
    menu::RegistriereMenuBefehl("BearbeitenClick", [](QWidget* parent) { ZorbelnlisteZeigen(parent); });
    menu::RegistriereMenuBefehl("Stufen1Click", [](QWidget* parent) { StufenverwaltungZeigen(parent); });
    menu::RegistriereMenuBefehl("CSSEDitor1Click", [](QWidget* parent) { CSSEditorZeigen(parent); });
}
