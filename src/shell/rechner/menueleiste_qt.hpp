#pragma once
// The menu bar of a calculator window with menus and a stop command
// (the insertion, swing-by, hyperbola, ion and sail windows, the designer):
// the bar, its menus and commands by object name, the keys of its shortcuts
// wherever the focus is in the window, the lock of the commands while a run
// is under way, and Esc as the stop key of the window's own run.

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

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
// field's (Shift+Ins still pastes). For a bar not made by Menueleiste.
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

// The lock of the commands while a run is under way: while it lives, the
// enabled `widgets` and every enabled command of the bar `leiste` (their
// shortcuts with them) except `halt` are disabled -- with `menues_offen` the
// menus themselves and "Beenden1" stay enabled too; then it enables again
// what it disabled: the commands first, then the widgets. Commands that were
// disabled before (those without an action) stay disabled.
class TBefehlssperre {
public:
    TBefehlssperre(QMenuBar* leiste, const QAction* halt, std::initializer_list<QWidget*> widgets,
                   bool menues_offen = false);
    ~TBefehlssperre();
    TBefehlssperre(const TBefehlssperre&) = delete;
    TBefehlssperre& operator=(const TBefehlssperre&) = delete;

private:
    QList<QWidget*> widgets_;
    QList<QAction*> befehle_;
};

// Runs `schleife` as `dialog`'s Lauf (no start button) with
// `beschaeftigt(true)` before it and `beschaeftigt(false)` after it on every
// path; false when it did not run through.
bool LaufMitSperre(TRechnerDialog* dialog, const std::function<void(bool an)>& beschaeftigt,
                   const std::function<void()>& schleife);

// For a window whose runs Esc stops: Esc sets the stop flag while a run of
// `dialog` is under way and never closes the window. True when the key was
// Esc (the event is then accepted).
bool EscHaeltEigenenLaufAn(const TRechnerDialog& dialog, QKeyEvent* e);
