#pragma once
// How a long computation runs in the windows: the run scope TLaufrahmen,
// which every run of a dialog (TRechnerDialog::Lauf) and of a menu command
// without a dialog of its own (BefehlLauf) takes -- one run at a time, the
// window's commands locked and the stop armed, the busy cursor and the
// progress shown, and afterwards everything as it was before -- and the
// turning of what a computation throws into a German message.

#include <QList>
#include <Qt>

#include <functional>
#include <memory>
#include <string>

#include "core/keepalive.hpp"

class QMenuBar;
class QObject;
class QWidget;
class TLaufanzeige;

// The busy cursor (or another shape, such as the hourglass Qt::WaitCursor)
// over the whole program for as long as it lives: restored on every path.
class Wartecursor {
public:
    explicit Wartecursor(Qt::CursorShape form = Qt::BusyCursor);
    ~Wartecursor();
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;
};

// What a run locks and arms besides the run lock. Widgets and commands
// (QAction) may be named alike in `sperren` and `halt`.
struct Laufvorgaben {
    // Disabled while the run lasts: the button or command that started it,
    // the window's other commands, lists, dialogs the run reads.
    QList<QObject*> sperren = {};
    // Menu bars whose commands are all disabled, their shortcuts with them ...
    QList<QMenuBar*> leisten = {};
    // ... but the menus themselves, which still open and show what is
    // locked, when this is set ...
    bool menues_offen = false;
    // ... and these commands (the window's close command).
    QList<QObject*> offen = {};
    // The stop: buttons and commands enabled while the run lasts (they set
    // the stop flag themselves). A stop button keeps the arrow cursor.
    QList<QObject*> halt = {};
    // Also every input of the window: fields, check boxes, radio groups,
    // choice and list boxes (a window that takes no input while it runs).
    bool felder = false;
    // The progress row: it shows its state while the run lasts and its
    // "Anhalten" is armed.
    TLaufanzeige* anzeige = nullptr;
    // The cursor over the window while the run lasts ...
    Qt::CursorShape zeiger = Qt::BusyCursor;
    // ... or over the whole program.
    bool zeiger_programmweit = false;
};

// The scope of one run. Constructed, it takes the run lock (LaufSperre, which
// clears the stop flag); when another run holds it, it is false and touches
// nothing. Otherwise, until Ende() or its end, it
//  - disables what `vorgaben` names to lock and enables its stop commands,
//  - makes Esc, pressed in the run's window or a window whose commands it
//    locked (with no window: in any window of the program), set the stop
//    flag; the key is not passed on, so it closes nothing,
//  - shows the busy cursor and starts the progress row,
//  - and lets the next KeepAlive() look at the clock at once.
// Ende() first gives the windows one more turn of events, still locked, when
// the run has handed control to them at all (so the stretch since its last
// keep-alive does not add up with the work after the run), then puts back
// exactly what was there before: each widget's and
// command's own enabled state (what was disabled before stays so), the
// window's cursor, the focus (when its widget can take it again); it stops
// the progress row. The destructor ends it on any path (a throw, a stop) and
// then gives the run lock back.
class TLaufrahmen {
public:
    explicit TLaufrahmen(QWidget* fenster, const Laufvorgaben& vorgaben = {});
    ~TLaufrahmen();
    TLaufrahmen(const TLaufrahmen&) = delete;
    TLaufrahmen& operator=(const TLaufrahmen&) = delete;

    // True when this run took the lock.
    explicit operator bool() const { return sperre_.aktiv(); }
    // Puts the window back as it was (once; the run lock stays taken until
    // the destructor). A message about the run comes after it, when Esc
    // reaches the message box again and the fields can take the focus.
    void Ende();

    // The scope of the run under way (there is one at a time), or null.
    static TLaufrahmen* Laufender();
    // Locks and arms what `vorgaben` names as well (not its cursor or
    // progress), until Ende(): for a window opened while the run lasts
    // whose commands it must not run.
    void Dazu(const Laufvorgaben& vorgaben);

private:
    struct Zustand;
    LaufSperre sperre_;
    std::unique_ptr<Zustand> z_;
};

// Runs `rechnung` and turns what it throws into a German message for
// `melden` (text, field name of a Rechenfehler or empty): a Rechenfehler
// its own text, a lack of memory and any other std::exception a text of
// their own. True when it ran through.
bool RechnungAbfangen(const std::function<void()>& rechnung,
                      const std::function<void(const std::string& text, const std::string& feld)>& melden);

// A long computation of a menu command that runs in the main window's own
// handler, without a dialog to host it: runs `lauf` in a TLaufrahmen without
// a window (busy cursor over the program, Esc in any window stops it);
// refuses with LaufSperre::Meldung while another run is active. A
// Rechenfehler (any std::exception) it throws is shown in a warning box over
// `fenster` once the run has ended. True when it ran through.
bool BefehlLauf(QWidget* fenster, const std::function<void()>& lauf);
