#pragma once
// Long computations of menu commands that run in the main window's own
// handler, without a dialog of their own to host them (TRechnerDialog::Lauf
// serves the dialogs): one run at a time, the windows kept alive, and Esc as
// the stop command.

#include <Qt>

#include <functional>
#include <string>

class QWidget;

// The busy cursor (or another shape, such as the hourglass Qt::WaitCursor)
// over the whole program for as long as it lives: restored on every path.
class Wartecursor {
public:
    explicit Wartecursor(Qt::CursorShape form = Qt::BusyCursor);
    ~Wartecursor();
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;
};

// Runs `rechnung` and turns what it throws into a German message for
// `melden` (text, field name of a Rechenfehler or empty): a Rechenfehler
// its own text, a lack of memory and any other std::exception a text of
// their own. True when it ran through.
bool RechnungAbfangen(const std::function<void()>& rechnung,
                      const std::function<void(const std::string& text, const std::string& feld)>& melden);

// Runs `lauf`: refuses with LaufSperre::Meldung while another run is active;
// otherwise takes the lock (which clears the stop flag) and runs it with the
// busy cursor. While it runs, Esc in any window of the program sets the stop
// flag (the key is not passed on, so it closes no dialog). A Rechenfehler
// (any std::exception) it throws is shown in a warning box over `fenster`.
// True when it ran through.
bool BefehlLauf(QWidget* fenster, const std::function<void()>& lauf);
