#pragma once
// TRechnerDialog: the shared base of the calculator dialogs.
//
// A calculator is a pair: topic.hpp/.cpp (Qt-free: an input record, a check
// that returns an Eingabefehler, the computation that writes rows into the
// result table or series into a chart) and topic_dialog.hpp/.cpp, a class
// derived from TRechnerDialog that holds the fields and buttons. The dialog
//   1. reads its numeric fields with FelderLesen() (German comma; a bad value
//      gets the message "Ungültiger Wert ..." and the focus),
//   2. calls the check and shows its message with Meldung(fehler), which puts
//      the focus on the field the check names,
//   3. runs the computation inside Rechnen() (short) or Lauf() (long: one run
//      at a time in the run scope TLaufrahmen -- the start button and what
//      else the dialog names locked, the stop armed, the busy cursor, the
//      progress row, all put back afterwards -- the window kept alive by
//      KeepAlive(); a sweep or search takes one Lauf() around its whole loop
//      and the runs inside take none), which show a Rechenfehler the
//      computation throws,
//   4. restores its field values and position from the settings store when it
//      is first shown and saves them when it is closed (Einstellungen::...),
//   5. registers its menu command with RegistriereRechner<TDialog>("MenuId").
//
// A list entry counts as chosen only when the user selected it:
// GewaehlteZeile(), never the list's current row (which keyboard focus alone
// sets). A list whose choice fills other fields calls its handler through
// BeiWahl(), so choosing with the keys acts like a click.
//
// Closing the dialog (close box, "Schließen", Esc) while one of its runs is
// under way stops the run (SimulationAbbruch) and closes the dialog once the
// run has ended, so nothing the run still uses is freed under it.

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/rechenfehler.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/formular_qt.hpp"

class QAbstractButton;
class QGroupBox;
class QGridLayout;
class QListWidget;
class TZahlenEdit;

class TRechnerDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog keeps in the settings file.
    enum class Einstellungen {
        Keine,             // starts with its start values every time
        Position,          // size and position only
        WerteUndPosition,  // field values, size and position
    };

    // `name` is the object name: it names the settings sections (values: up
    // to its first "_"; position: the full name).
    TRechnerDialog(QWidget* parent, const QString& name, const QString& titel,
                   Einstellungen einstellungen = Einstellungen::WerteUndPosition);
    ~TRechnerDialog() override;

    // ---- building the form ----------------------------------------------
    // A numeric field named `name` with its start value.
    TZahlenEdit* Zahlfeld(const char* name, double startwert, QWidget* eltern = nullptr);
    // Appends the row "label  field  unit" to a grid of three columns.
    static void Feldzeile(QGridLayout* grid, const QString& label, QWidget* feld, const QString& einheit = {});

    // ---- reading and messages --------------------------------------------
    struct Feldwert {
        TZahlenEdit* feld;
        double* wert;
    };
    // Reads the fields in order; at the first text that is not a number it
    // shows "Ungültiger Wert ...", puts the focus on that field and returns
    // false (values read before it are already stored).
    bool FelderLesen(std::initializer_list<Feldwert> felder);

    // The kind of box a message shows in: a warning (the default), an error
    // (for the messages a calculator shows as errors), an information or a
    // confirmation with only an OK button. Warnings and errors are captioned
    // with the program's name, informations and confirmations with the
    // dialog's title.
    enum class Meldungsart { Warnung, Fehler, Information, Bestaetigung };

    // Shows a German message of the calculation code in a box of that kind
    // ("\r" is a line break); with a field name, the focus goes to the
    // child control of that object name with its text selected.
    void Meldung(const std::string& text, const std::string& feld = {}, Meldungsart art = Meldungsart::Warnung);
    // Shows the check's message; true when there was one (the caller stops).
    bool Meldung(const Eingabefehler& fehler, Meldungsart art = Meldungsart::Warnung);

    // Runs a short computation: a Rechenfehler (or any std::exception) it
    // throws is shown as a message. True when it ran through.
    bool Rechnen(const std::function<void()>& rechnung);

    // Runs a long computation in the dialog's run scope (TLaufrahmen):
    // refuses with LaufSperre::Meldung while another run is active;
    // otherwise takes the lock (which clears the stop flag), locks and arms
    // what `vorgaben` names (Esc stops the run, the busy cursor shows) and
    // runs `lauf` like Rechnen(), whose message comes once the dialog is
    // back as it was. While it runs, closing the dialog stops it and closes
    // afterwards.
    bool Lauf(const Laufvorgaben& vorgaben, const std::function<void()>& lauf);
    // The same with only the start button `knopf` (may be null) locked.
    bool Lauf(QAbstractButton* knopf, const std::function<void()>& lauf);
    // True while a Lauf() of this dialog is under way.
    bool LaeuftGerade() const { return laeuft_ > 0; }
    // True when no run is under way; else shows LaufSperre::Meldung (for a
    // command that asks or saves something before its run).
    bool KeinLaufAktiv();

    // The selected row of a list, or -1 when nothing is selected.
    static int GewaehlteZeile(const QListWidget* liste);

    // Calls `wahl` each time the user chooses an entry of `liste`: by a click
    // (also on the entry chosen already) or by moving the selection with the
    // keys; once per click. Changes the program makes while the dialog is
    // being shown (filling the list, restoring the settings) do not count,
    // nor a change that leaves nothing selected.
    void BeiWahl(QListWidget* liste, std::function<void()> wahl);
    // Leaves `liste` with nothing selected and no current row, without
    // calling its handler.
    static void KeineWahl(QListWidget* liste);

    // Calls `pruefung` when `feld` is left (a note that only informs, such as
    // an inclination outside a site's range). When the field is left by a
    // click on another control, the note waits until the click has been
    // handled, so the click (say on "Berechnen") is not swallowed by the box.
    void BeimVerlassen(TZahlenEdit* feld, std::function<void()> pruefung);

    // Restores field values and position (as `Einstellungen` says). Runs once,
    // at the first show; call it earlier when the constructor needs the
    // restored values.
    void EinstellungenLaden();
    // Saves them (as `Einstellungen` says); runs when the dialog is closed.
    void EinstellungenSpeichern();
    // Keeps the field values in the section `sektion` of the settings file
    // instead of the one the object name gives (for a form whose values have
    // always been stored under another name); the position keeps the
    // object name. Call it in the constructor.
    void SetWerteSektion(const QString& sektion) { werte_sektion_ = sektion; }
    // A first showing without a stored position centres the dialog on the
    // window it belongs to (its parent's window) instead of placing it
    // beside that window. Call it in the constructor.
    void MittigUeberDemBesitzer() { mittig_ = true; }

protected:
    // Called each time the dialog is about to be shown (not when it is
    // restored from the minimised state), before the settings
    // are restored at the first show (fill lists here). The base's showEvent
    // is final so that the restoring and the placement cannot be skipped.
    virtual void BeimZeigen() {}
    // Called once, right after the settings were restored (or would have
    // been, for a dialog that keeps none): make the form follow the restored
    // values here (enable fields, fill dependent lists).
    virtual void NachDemLaden() {}

    void showEvent(QShowEvent* e) final;
    void closeEvent(QCloseEvent* e) override;

public:
    // Esc ("reject") during a run stops the run and keeps the dialog open;
    // OK or the close box during a run stop it and close afterwards.
    void done(int r) override;
    void reject() override;

private:
    void lauf_beendet();
    // During a run: stops it and returns true; the dialog closes with
    // result `r` once the run has ended.
    bool nach_dem_lauf_schliessen(int r);
    // The first place of a dialog without a stored position: beside its
    // main window, or centred on it (MittigUeberDemBesitzer).
    void erstePosition();
    void breitGenugFuerDenTitel();

    Einstellungen einstellungen_;
    // The window it was opened from (the main window for a menu command):
    // a first showing places the dialog beside it, also when the dialog is
    // a window of its own.
    QPointer<QWidget> oeffner_;
    QString werte_sektion_;
    bool geladen_ = false;
    bool position_geladen_ = false;
    bool gespeichert_ = false;
    int laeuft_ = 0;
    int zeigt_ = 0;  // > 0 while the dialog fills and restores itself
    bool schliessen_nach_lauf_ = false;
    bool mittig_ = false;
    int ergebnis_nach_lauf_ = QDialog::Rejected;
};

// Where a dialog of size `dialog` (frame) goes beside the window `fenster`
// (frame) on the screen area `flaeche`: 10 pixels to its right, else to its
// left, else below it, its top at the window's top as far as the screen
// allows; else in the screen's lower right corner, never above the window's
// top, so its caption and menu bar stay free.
QPoint NebenDemFenster(const QRect& fenster, const QSize& dialog, const QRect& flaeche);
// Where a dialog of size `dialog` (frame) goes centred on the window
// `fenster` (frame), moved as little as needed to lie on the screen area
// `flaeche` (its top left corner on it when it is larger).
QPoint MittigUeberDemFenster(const QRect& fenster, const QSize& dialog, const QRect& flaeche);

// How a menu command shows its dialog.
enum class Anzeige {
    Nichtmodal,  // a window of its own (EigenesFenster), shown beside the
                 // main window, freed when closed
    Modal,       // shown modally over the main window, freed when it returns
};

namespace rechner_detail {
void Oeffnen(TRechnerDialog* d, Anzeige anzeige);
// The warning of a dialog that misses what it needs (an external program).
void FehltMeldungZeigen(QWidget* parent, const std::string& meldung);
}

// Registers the menu command `id` to open a new `D(parent)` each time. A
// dialog that needs something it may miss (an external program) says so
// through `std::optional<std::string> FehltMeldung() const`: that message
// comes first, over the main window, and the dialog opens after it.
template <class D>
void RegistriereRechner(const std::string& id, Anzeige anzeige = Anzeige::Nichtmodal)
{
    menu::RegistriereMenuBefehl(id, [anzeige](QWidget* parent) {
        auto* d = new D(parent);
        if constexpr (requires { d->FehltMeldung(); }) {
            if (const auto& meldung = d->FehltMeldung())
                rechner_detail::FehltMeldungZeigen(parent, *meldung);
        }
        rechner_detail::Oeffnen(d, anzeige);
    });
}

// Registers the menu command `id` to open the dialog `fabrik(parent)` makes
// each time (for a dialog class that serves several commands).
inline void RegistriereRechner(const std::string& id, std::function<TRechnerDialog*(QWidget* parent)> fabrik,
                               Anzeige anzeige = Anzeige::Nichtmodal)
{
    menu::RegistriereMenuBefehl(id, [fabrik, anzeige](QWidget* parent) {
        rechner_detail::Oeffnen(fabrik(parent), anzeige);
    });
}
