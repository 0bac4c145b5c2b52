// The commands of the ascent designer's window: each reads the fields,
// lets TAufstiegsdesigner do the work and shows the outcome.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>

#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "ascent/designer/datenbankstufe_waehlen_dialog.hpp"
#include "ascent/designer/freiflugphasen_dialog.hpp"
#include "ascent/designer/startbedingungen_dialog.hpp"
#include "ascent/designer/stufenteilung_dialog.hpp"
#include "ascent/designer/zuendzeitpunkt_dialog.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/editor_rueckfragen_qt.hpp"
#include "vehicles/model/vehicle_commands.hpp"
#include "vehicles/editors/zorbel_editor.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"

// ---------------------------------------------------------------------------
// Runs

void TAufstiegsbahnEingabeForm::zeige(const TDurchfuehrung& d)
{
    // Shown before any message and whatever the outcome, because a run changes what the designer
    // holds: a full one sets Vlabel, for example.
    FelderAnzeigen();
    if (!d.Meldung.empty())
        Meldung(d.Meldung, d.MeldungFeld, Meldungsart::Fehler);
    // Ereignisse is set only by a full run that was asked for events and produced rows. A run
    // refused for its pitch rate leaves it false, so the table window is not brought up for it.
    if (d.Ereignisse) {
        if (erg::TTabellenform* t = erg::TabellenformFenster()) {
            t->Zeilenrechts();
            t->ResizeTable();
            // Shown anew, the table goes beside the designer, not over its
            // vehicle list; a table the user has open stays where it is.
            if (!t->isVisible())
                if (const QScreen* s = screen())
                    t->move(EreignistabellePosition(
                        frameGeometry(), QRect(Zorbelnliste->mapToGlobal(QPoint(0, 0)), Zorbelnliste->size()),
                        t->frameGeometry().size(), s->availableGeometry()));
            t->show();
        }
        // The focus returns to the designer.
        activateWindow();
    }
}

// Goes straight to the designer's run, without the check for a missing stop mode that
// NeuberechnenClick makes first.
void TAufstiegsbahnEingabeForm::SimulationDurchfuehren(bool voll, bool ereignisse)
{
    if (!FelderLesen())
        return;
    TDurchfuehrung d;
    // d is filled through the reference capture, so zeige relies on Schleife having finished the
    // lambda when it returns.
    Schleife([&] { d = Designer.SimulationDurchfuehren(voll, ereignisse); });
    zeige(d);
}

// With no vehicle bound the designer returns an empty result, and zeige then only refreshes the
// fields. With no stop mode chosen the result carries a message for the field Rechenmodus.
void TAufstiegsbahnEingabeForm::neuberechnen(bool ereignisse)
{
    if (!FelderLesen())
        return;
    TDurchfuehrung d;
    Schleife([&] { d = Designer.NeuberechnenClick(ereignisse); });
    zeige(d);
    // zeige activates the designer only when it has shown the event table; this covers the runs
    // without one.
    activateWindow();
}

void TAufstiegsbahnEingabeForm::NeuberechnenClick() { neuberechnen(true); }

void TAufstiegsbahnEingabeForm::NeuberechnenohneTabelleClick() { neuberechnen(false); }

// Choosing a mode starts a full run at once, without the event table. The designer stores index as
// the radio item and adds 1 for the stop mode: item 4 becomes mode 5, and item -1 becomes "none",
// which ends without a run or a message.
void TAufstiegsbahnEingabeForm::RechenmodusClick(int index)
{
    if (!FelderLesen())
        return;
    TDurchfuehrung d;
    Schleife([&] { d = Designer.RechenmodusClick(index); });
    zeige(d);
}

// Calculates nothing: the window comes up with what the table already holds and, unlike after a
// run, stays in front.
void TAufstiegsbahnEingabeForm::TabelleanzeigenClick()
{
    if (erg::TTabellenform* t = erg::TabellenformFenster()) {
        t->ResizeTable();
        t->show();
        t->raise();
    }
}

void TAufstiegsbahnEingabeForm::VergleichstabelleClick(Vergleichsart art)
{
    // A cancelled choice does nothing, whereas an empty list would still go through and leave a
    // table with only its header.
    if (const std::optional<std::vector<int>> nummern = ZorbelnAuswaehlen(this))
        Vergleichstabelle(art, *nummern);
}

// Each vehicle is bound in turn for a short run, without stage curves or pitch-rate check, so the
// last one run stays bound afterwards. Numbers outside 1 to Zorbelanzahl are skipped by the
// designer.
void TAufstiegsbahnEingabeForm::Vergleichstabelle(Vergleichsart art, const std::vector<int>& nummern)
{
    if (!FelderLesen())
        return;
    Schleife([&] {
        Designer.Vergleichstabelle(art, nummern, [this] {
            // The vehicle just run is shown while the next one runs.
            FelderAnzeigen();
            ZorbelnlisteAktualisieren();
        });
    });
    FelderAnzeigen();
    ZorbelnlisteAktualisieren();
}

// ---------------------------------------------------------------------------
// Binding and vehicles

void TAufstiegsbahnEingabeForm::ZorbelnlisteChange(int zeile)
{
    // Qt reports row -1 when the list has no current row, for instance while it is emptied.
    if (zeile < 0)
        return;
    // List rows count from 0 and vehicles from 1, so row 0 is vehicle 1; index 0 means that no
    // vehicle is bound.
    Designer.ZorbelAuswaehlen(zeile + 1);
    FelderAnzeigen();
}

void TAufstiegsbahnEingabeForm::SchreibenButonClick()
{
    if (Designer.Zorbelnindex() == 0) {
        Meldung(kNichtGebunden, {}, Meldungsart::Fehler);
        return;
    }
    if (!FelderLesen())
        return;
    einstellungen_speichern();
    // The result of Meldung is ignored here, so fields and list are refreshed after a failed write
    // too.
    Meldung(Designer.SchreibenButonClick(), Meldungsart::Fehler);
    FelderAnzeigen();
    ZorbelnlisteAktualisieren();
}

void TAufstiegsbahnEingabeForm::ZorbelAnfuegenClick()
{
    // A full table is refused before a name is asked for.
    if (Zorbelanzahl >= MaxZorbeln) {
        Meldung(zorbeleditor::kListeVoll, {}, Meldungsart::Fehler);
        return;
    }
    // The selected vehicle's name is offered as the suggestion, an empty text if no row is
    // selected.
    const int zeile = GewaehlteZeile(Zorbelnliste);
    const QString vorschlag = zeile >= 0 ? Zorbelnliste->item(zeile)->text() : QString();
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Zorbelnbezeichnung"),
                                               QStringLiteral("Name der Zorbel?"), QLineEdit::Normal, vorschlag, &ok);
    // The fields are read only after the name dialog, so an entry that cannot be read stops the
    // command before anything is appended.
    if (!ok || !FelderLesen())
        return;
    if (Meldung(Designer.ZorbelAnfuegen(name.toStdString()), Meldungsart::Fehler))
        return;
    einstellungen_speichern();
    FelderAnzeigen();
    ZorbelnlisteAktualisieren();
}

// The deletion is handed to the designer as a callback rather than called directly, which lets it
// act before and after the table changes.
void TAufstiegsbahnEingabeForm::ZorbelLoeschenClick()
{
    // The fields stay as they are: deleting changes the table, not the
    // designer's inputs.
    Designer.ZorbelLoeschen([this] { fahrzeugbefehle::ZorbelnloeschenClick(DialogRueckfragen(this)); });
    ZorbelnlisteAktualisieren();
}

void TAufstiegsbahnEingabeForm::ZorbelumbenennenClick()
{
    if (Designer.Zorbelnindex() == 0)
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("Zorbelnbezeichnung"), QStringLiteral("Neuer Name der Zorbel?"),
                              QLineEdit::Normal, QText(Designer.Bezeichnung), &ok);
    if (!ok || !FelderLesen())
        return;
    // A name another vehicle has is refused, as the main window's editor
    // does: sorting the table would drop one of the two.
    if (Meldung(Designer.ZorbelUmbenennen(name.toStdString()), Meldungsart::Fehler))
        return;
    einstellungen_speichern();
    FelderAnzeigen();
    ZorbelnlisteAktualisieren();
}

// ---------------------------------------------------------------------------
// Dialogs

void TAufstiegsbahnEingabeForm::Startbedingungensetzen1Click()
{
    // Allocated with new because show() returns at once and the dialog outlives this method;
    // WA_DeleteOnClose frees it when the user closes it. Its fields are filled before it appears.
    auto* d = new TAufstiegsbahnStartbedingungenForm(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->FormularAktualisieren();
    d->show();
}

void TAufstiegsbahnEingabeForm::EinstellungenParkbahn1Click()
{
    auto* d = new TFreiflugphasenform(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->FormularWerteSetzen();
    d->show();
}

void TAufstiegsbahnEingabeForm::EingabefelderLoeschenClick()
{
    // Only the numeric fields are cleared: the mode and "Einfach" stay as
    // the user set them. (The numbers need no reading: all become 0 or 1.)
    Designer.Felder.Rechenmodus = RadioIndex(Rechenmodus);
    Designer.Felder.Einfach = Einfach->isChecked();
    Designer.EingabefelderLoeschenClick();
    // Shows Felder again, mode and "Einfach" included; had these two not been stored above, an
    // older choice could reappear here.
    FelderAnzeigen();
}

// knopf runs only if the fields could be read. If it reports an error, the method returns without
// redisplaying the fields, so the user's entries stay visible.
void TAufstiegsbahnEingabeForm::Umrechnen(const std::function<Eingabefehler()>& knopf)
{
    // The conversions work on what the fields show now; only the converted
    // field changes.
    if (!FelderLesen() || Meldung(knopf()))
        return;
    FelderAnzeigen();
}

// ---------------------------------------------------------------------------
// Stages and pitch points

void TAufstiegsbahnEingabeForm::StufenBefehl(const std::function<void(int)>& befehl)
{
    // The stage is the one whose number field has the focus, determined before anything below can
    // move it. Without such a field a is 0, and the command is still called, so each befehl must
    // cope with 0.
    const auto* f = qobject_cast<const TZahlenEdit*>(focusWidget());
    const int a = f ? StufeAusFeldname(f->objectName().toStdString()) : 0;
    if (!FelderLesen())
        return;
    befehl(a);
    FelderAnzeigen();
}

// Unlike Umrechnen, this refreshes the fields even when the calculation reports an error, and only
// then shows the message.
void TAufstiegsbahnEingabeForm::StufenRechner(const std::function<Eingabefehler()>& rechner)
{
    if (!FelderLesen())
        return;
    const Eingabefehler f = rechner();
    FelderAnzeigen();
    Meldung(f);
}

void TAufstiegsbahnEingabeForm::Stufeteilen1Click()
{
    StufenBefehl([this](int a) {
        // Splitting needs a free number for the second part: stage 5 can become 5 and 6, but stage
        // 6, the last possible one, cannot be split. The 0 for "no stage field focused" is turned
        // away here too.
        if (a < 1 || a > 5)
            return;
        const TDesignerFelder& f = Designer.Felder;
        const std::size_t i = static_cast<std::size_t>(a);
        TStufenteilungsFormular d(this);
        // The dialog works on copies of the stage's values, so cancelling leaves Felder untouched.
        // They must be set before InitFields, which prepares the dialog's fields.
        TStufenteilung& t = d.Teilung;
        t.Vollm = f.Vollmasse[i];
        t.leerm = f.Leermasse[i];
        t.schubSL = f.Schubboden[i];
        t.Schubvac = f.Schub[i];
        t.Flaeche = f.Flaeche[i];
        t.SpezImpuls = f.Impuls[i];
        t.zuendung = f.Zuendung[i];
        t.brenndauer = f.Dauer[i];
        d.InitFields();
        if (d.exec() == QDialog::Accepted)
            Designer.StufeTeilen(a, t.Teile[1], t.Teile[2]);
    });
}

void TAufstiegsbahnEingabeForm::StufeausDatenbankinZwischenablage1Click()
{
    TStufenlistenForm d(this);
    if (d.exec() != QDialog::Accepted)
        return;
    const int i = GewaehlteZeile(d.Liste);
    // No selection gives a negative row; both bounds are checked before the row is used as an
    // index into Stufendatenbank.
    if (i < 0 || i >= static_cast<int>(Stufendatenbank.size()))
        return;
    if (Meldung(DatenbankstufePruefen(Stufendatenbank[static_cast<std::size_t>(i)])))
        return;
    // Only the stage clipboard changes, not the designer's fields. A cancelled or refused choice
    // returns earlier, so a stage copied before stays available.
    anwendung::Anwendungsdaten().Sicherungstufe = StufeAusDatenbank(Stufendatenbank[static_cast<std::size_t>(i)]);
    anwendung::Anwendungsdaten().Sicherungstufeaktiv = true;
}

void TAufstiegsbahnEingabeForm::ZuendungsZeitpunktCalcClick()
{
    TZuendzeitpunktformular d(this);
    // The fields are read after the dialog is accepted, so cancelling it has no effect on the
    // designer.
    if (d.exec() != QDialog::Accepted || !FelderLesen())
        return;
    const Eingabefehler f =
        Designer.ZuendungsZeitpunktCalc(d.Stufenzahl->value(), d.AbStufe->value(), d.Zeitversatz->Value());
    FelderAnzeigen();
    Meldung(f);
}

void TAufstiegsbahnEingabeForm::DelpointClick(int k)
{
    if (!FelderLesen())
        return;
    Designer.DelpointClick(k);
    FelderAnzeigen();
}

void TAufstiegsbahnEingabeForm::InsertPointClick(int k)
{
    if (!FelderLesen())
        return;
    // Inserting can fail, unlike deleting a point, so its error is kept until the fields have been
    // refreshed and then shown.
    const Eingabefehler f = Designer.InsertPointClick(k);
    FelderAnzeigen();
    Meldung(f);
}
