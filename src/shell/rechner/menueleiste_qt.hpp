#pragma once
// The menu bar of a calculator window with menus and a stop command
// (the insertion, swing-by, hyperbola, ion and sail windows, the designer):
// the bar, its menus and commands by object name, the keys of its shortcuts
// wherever the focus is in the window, and Esc as the stop key of the
// window's own run (which locks the bar's commands through its
// Laufvorgaben, befehlslauf_qt.hpp).

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

#include "shell/rechner/befehlslauf_qt.hpp"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;
class TRechnerDialog;

// A menu bar named "MainMenu1", set as the menu bar of `fenster`'s layout,
// whose shortcuts win wherever the focus is in the window
// (MenuekuerzelHabenVorrang).
QMenuBar* Menueleiste(QWidget* fenster);
// The enabled and visible commands of `leiste` get the keys of their
// shortcuts wherever the focus is in the bar's window: a field would
// otherwise keep keys such as Ctrl+V (paste), Ctrl+B and Ctrl+E (cursor
// movement) or Ctrl+Z (undo) for itself. Keys no command has stay the
// field's (Shift+Ins still pastes), and so does the key that selects a text
// field's text (Ctrl+A) while a line edit or spin box has the focus. For a
// bar not made by Menueleiste.
void MenuekuerzelHabenVorrang(QMenuBar* leiste);
// A menu of the bar; its object name is its title without the "&" of the
// access key ("&Datei" -> "Datei").
QMenu* Menue(QMenuBar* leiste, const QString& titel);
// A command of a menu with object name and text that calls `aktion`, with the
// shortcut `taste` (none when empty).
QAction* Menuebefehl(QMenu* menue, const char* name, const QString& text, std::function<void()> aktion,
                     const QKeySequence& taste = {});
// A check-mark option of a menu with object name and text (no handler).
QAction* Menueoption(QMenu* menue, const char* name, const QString& text);
// A command right on the bar (the stop command "Abbrechen").
QAction* Leistenbefehl(QMenuBar* leiste, const char* name, const QString& text, std::function<void()> aktion);

// What the run of a window with a menu bar locks: every command of `leiste`
// (their shortcuts with them) but the menus themselves, which still open,
// the close command "Beenden1" and the stop `halt`, which is armed; and the
// widgets `sperren` (lists whose choice the run reads).
Laufvorgaben MenueLauf(QMenuBar* leiste, QAction* halt, const QList<QObject*>& sperren = {});

// The stop of a window's own run, for its stop command and its Esc: sets
// the stop flag while a run of `dialog` is under way, and only then. The
// flag is the program's one, so a window with no run of its own leaves the
// run of another window alone.
void EigenenLaufAnhalten(const TRechnerDialog& dialog);
// For a window whose runs Esc stops, the one Esc handling of such windows:
// Esc stops a run of `dialog` (EigenenLaufAnhalten) and never closes the
// window. True when the key was Esc (the event is then accepted). Esc in a
// window whose commands the run locks stops it too (TLaufrahmen).
bool EscHaeltEigenenLaufAn(const TRechnerDialog& dialog, QKeyEvent* e);
