#include "shell/rechner/befehlslauf_qt.hpp"

#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <exception>
#include <new>
#include <string>

namespace {

// Turns Esc, in whatever window it is pressed, into the stop command while
// it lives.
class EscHaelt : public QObject {
public:
    EscHaelt() { qApp->installEventFilter(this); }
    ~EscHaelt() override { qApp->removeEventFilter(this); }
    EscHaelt(const EscHaelt&) = delete;
    EscHaelt& operator=(const EscHaelt&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        if (e->type() == QEvent::KeyPress)
            SimulationAnhalten();
        return true;
    }
};

}  // namespace

Wartecursor::Wartecursor(Qt::CursorShape form) { QApplication::setOverrideCursor(form); }

Wartecursor::~Wartecursor() { QApplication::restoreOverrideCursor(); }

bool RechnungAbfangen(const std::function<void()>& rechnung,
                      const std::function<void(const std::string& text, const std::string& feld)>& melden)
{
    try {
        rechnung();
        return true;
    } catch (const Rechenfehler& x) {
        melden(x.what(), x.Feld());
    } catch (const std::bad_alloc&) {
        melden("Für diese Berechnung reicht der Arbeitsspeicher nicht aus.", {});
    } catch (const std::exception&) {
        // Library texts are English and say nothing to the user.
        melden("Die Berechnung wurde wegen eines unerwarteten Fehlers abgebrochen.", {});
    }
    return false;
}

bool BefehlLauf(QWidget* fenster, const std::function<void()>& lauf)
{
    LaufSperre sperre;
    if (!sperre) {
        ZeigeWarnung(fenster, QText(LaufSperre::Meldung));
        return false;
    }
    std::string fehler;
    {
        EscHaelt esc;
        Wartecursor cursor;
        KeepAliveSofortPruefen();
        if (RechnungAbfangen(lauf, [&](const std::string& text, const std::string&) { fehler = text; }))
            return true;
    }
    // Shown once Esc no longer stops anything and the cursor is back.
    ZeigeWarnung(fenster, QText(fehler));
    return false;
}
