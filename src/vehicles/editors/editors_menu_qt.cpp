#include "vehicles/editors/editors_menu_qt.hpp"

#include <QApplication>

#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "shell/menu_registry.hpp"
#include "vehicles/model/editor_rueckfragen_qt.hpp"
#include "vehicles/editors/stufenverwaltung_dialog.hpp"
#include "vehicles/editors/zorbel_editor_dialog.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/model/html_zorbel.hpp"

void RegistriereEditors()
{
    using namespace fahrzeugbefehle;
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

    const auto befehl = RegistriereDateibefehl;
    // Commands that change the vehicle table wait for a running calculation.
    const auto aendert = RegistriereTabellenbefehl;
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
}
