#pragma once
// The widget helpers every calculator dialog builds its form with: named
// buttons and button rows, drop-down lists, radio groups the settings store
// keeps (with hooks for the user's choice), notes, the save dialog of a
// report, and (through platform/qtext_qt.hpp) the std::string -> QString
// conversion. A dialog that needs another such helper adds it here, so each
// is written once.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// QText and QTexte, the std::string -> QString conversion.
#include "platform/qtext_qt.hpp"

class QAction;
class QBoxLayout;
class QComboBox;
class QDialog;
class QGroupBox;
class QListWidget;
class QPushButton;
class QWidget;

// A push button with object name and caption. In a dialog, an "auto default"
// button (Qt's default) takes Enter while it has the focus; pass false for a
// button that must only react to a click or the space bar.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, bool autoDefault = true);

// Appends the buttons right-aligned in one row to `haupt`; the first one is
// the dialog's default button: Enter presses it wherever the focus is, also
// on another button of the row (the others are not auto default).
void Knopfzeile(QBoxLayout* haupt, std::initializer_list<QPushButton*> knoepfe);

// "OK" and "Abbrechen" (object names "OkButton" and "CancelButton")
// right-aligned in one row appended to `haupt`: OK is the dialog's default
// button, "Abbrechen" rejects the dialog, and each of the two takes Enter
// while it has the focus. Returns the OK button; its handler is the caller's.
QPushButton* OkAbbrechen(QDialog* dialog, QBoxLayout* haupt, const QString& ok = QStringLiteral("OK"),
                         const QString& abbrechen = QStringLiteral("Abbrechen"));

// A drop-down button with object name and caption: a click opens its menu
// (the button itself has no command). Menueintrag appends an item named
// `name` that calls `aktion`; items keep the order they were added in.
QPushButton* Menuknopf(QWidget* eltern, const char* name, const QString& text);
QAction* Menueintrag(QPushButton* menuknopf, const char* name, const QString& text, std::function<void()> aktion);

// A drop-down list with object name and entries; `start` is the entry shown
// at first (-1: none).
QComboBox* Auswahl(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int start);

// A list box with object name and entries, nothing selected; it shows about
// `zeilen` entries at a time.
QListWidget* Liste(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int zeilen = 6);

// A radio group the settings store keeps (as the index of the checked item):
// a group box named `name` whose radio buttons are its direct children;
// item `gewaehlt` is checked (-1: none). With more than one column the items
// fill the columns from top to bottom.
QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel,
                       std::initializer_list<const char*> eintraege, int gewaehlt = 0, int spalten = 1);
QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege,
                       int gewaehlt = 0, int spalten = 1);
// Index of the checked button of such a group, -1 when none.
int RadioIndex(const QGroupBox* gruppe);
void RadioSetzen(QGroupBox* gruppe, int index);
// Leaves no item of such a group checked.
void RadioLeeren(QGroupBox* gruppe);
// Calls `wahl(index)` each time an item of the group becomes the checked one,
// whether the user chose it or the program set it (restoring the settings
// included): for handlers that make the form follow the choice.
void BeiRadioWahl(QGroupBox* gruppe, std::function<void(int index)> wahl);
// Calls `klick(index)` each time the user clicks an item of the group (also
// the one checked already); changes the program makes do not count.
void BeiRadioKlick(QGroupBox* gruppe, std::function<void(int index)> klick);

// Shows a note of the calculation (how a run ended, what was not found) in
// an information box captioned with the window's title; nothing when `text`
// is empty. "\r" is a line break.
void Hinweis(QWidget* eltern, const std::string& text);

// Asks where to save a report, proposing `vorschlag` (a full path); empty
// when the user cancels. Tests replace it.
extern std::function<QString(QWidget* parent, const QString& vorschlag)> BerichtDateiWaehlen;

// Makes `fenster` (not shown yet) a top-level window of the application: no
// parent widget and a normal window frame, so the main window or any other
// window can be raised over it (a window with a parent stays above that
// parent). Windows shown without blocking (calculators, the designer, plot
// and chart windows) are made so; modal dialogs keep their parent and stay
// on top. Whatever is still open at the end of the program goes with the
// application: AnwendungsfensterFreigeben.
void EigenesFenster(QWidget* fenster);
// The windows EigenesFenster made that are still there.
QList<QWidget*> Anwendungsfenster();
// Frees them, without their close handlers (the end of the program, after
// the main window has closed).
void AnwendungsfensterFreigeben();

// Window managers cut a caption that is wider than its window ("Einsparungen
// ... derverwendung"): widens a small window so its caption, drawn in a bold
// face, fits beside the icon and the window buttons (at most the screen).
void BreitGenugFuerDenTitel(QWidget* fenster);
// The same for a window of fixed size (its layout's SetFixedSize keeps it
// from being widened): reserves the caption's width in its main layout.
void PlatzFuerDenTitel(QBoxLayout* haupt, QWidget* fenster);

// Asks for a file to open (it must exist) or a file to save under, starting
// in the data folder; `filter` lists the file types in Qt's form
// ("Kameradaten (*.cam)", several separated by ";;"), `endung` is the
// extension a name without one gets ("cam"). Empty when the user cancels.
// Tests replace them.
extern std::function<QString(QWidget* parent, const QString& filter)> DateiOeffnenWaehlen;
extern std::function<QString(QWidget* parent, const QString& filter, const QString& endung)> DateiSpeichernWaehlen;
