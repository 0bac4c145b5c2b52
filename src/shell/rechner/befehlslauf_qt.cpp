#include "shell/rechner/befehlslauf_qt.hpp"

#include "core/rechenfehler.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// The inputs of `fenster`'s own widgets (not those of the windows it owns):
// fields, check boxes and radio buttons with their groups, choice boxes,
// lists.
QList<QObject*> eingaben(QWidget* fenster)
{
    QList<QObject*> e;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster)
            continue;
        const auto* knopf = qobject_cast<QAbstractButton*>(w);
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QListView*>(w) || (knopf && knopf->isCheckable()))
            e << w;
        if (qobject_cast<QRadioButton*>(w))
            if (auto* gruppe = qobject_cast<QGroupBox*>(w->parentWidget()))
                e << gruppe;
    }
    return e;
}

// A widget's own enabled state (not its parent's) or a command's.
bool eigener_zustand(const QObject* o)
{
    if (o->isWidgetType())
        return !static_cast<const QWidget*>(o)->testAttribute(Qt::WA_ForceDisabled);
    if (const auto* a = qobject_cast<const QAction*>(o))
        return a->isEnabled();
    return true;
}

void freigeben(QObject* o, bool an)
{
    if (o->isWidgetType())
        static_cast<QWidget*>(o)->setEnabled(an);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(an);
}

}  // namespace

Wartecursor::Wartecursor(Qt::CursorShape form) { QApplication::setOverrideCursor(form); }

Wartecursor::~Wartecursor() { QApplication::restoreOverrideCursor(); }

namespace {
TLaufrahmen* g_laufender = nullptr;
}

// What a run changed, with what was there before.
struct TLaufrahmen::Zustand {
    // Turns Esc into the stop command while it lives: in the windows given to
    // Dazu(), or while there are none in every window of the program.
    class EscHaelt : public QObject {
    public:
        EscHaelt() { qApp->installEventFilter(this); }
        ~EscHaelt() override { qApp->removeEventFilter(this); }
        EscHaelt(const EscHaelt&) = delete;
        EscHaelt& operator=(const EscHaelt&) = delete;

        // Esc in `fenster` stops too (before the first, in every window).
        void Dazu(QWidget* fenster)
        {
            if (fenster && !fenster_.contains(fenster))
                fenster_ << fenster;
        }

    protected:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
                return false;
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape || !betrifft(o))
                return false;
            if (e->type() == QEvent::KeyPress)
                SimulationAnhalten();
            else
                e->accept();  // the key press comes, no shortcut takes it
            return true;
        }

    private:
        bool betrifft(QObject* o) const
        {
            if (fenster_.isEmpty())
                return true;
            if (!o->isWidgetType())
                return false;
            const QWidget* w = static_cast<QWidget*>(o)->window();
            return std::any_of(fenster_.begin(), fenster_.end(), [w](const QPointer<QWidget>& f) { return f == w; });
        }

        QList<QPointer<QWidget>> fenster_;
    };

    struct Vorher {
        QPointer<QObject> objekt;
        bool an;
    };
    std::vector<Vorher> vorher;  // in the order they were changed
    QList<QPointer<QWidget>> pfeil;  // stop buttons that got the arrow cursor
    QPointer<QWidget> fenster;
    QPointer<QWidget> fokus;
    bool hatte_zeiger = false;
    QCursor zeiger;
    std::unique_ptr<Wartecursor> wartecursor;
    EscHaelt esc;
    QPointer<TLaufanzeige> anzeige;
    long long keepalive_vorher = KeepAliveAufrufe();

    bool bekannt(const QObject* o) const
    {
        return std::any_of(vorher.begin(), vorher.end(), [o](const Vorher& v) { return v.objekt == o; });
    }
    void setzen(QObject* o, bool an)
    {
        if (!o || bekannt(o))
            return;
        vorher.push_back({o, eigener_zustand(o)});
        freigeben(o, an);
    }
    // Locks and arms what `v` names (not its cursor and progress).
    void sperren(const Laufvorgaben& v)
    {
        // The stop first: nothing locked below can take it back.
        QList<QObject*> halt = v.halt;
        if (v.anzeige && v.anzeige->Anhalten)
            halt << v.anzeige->Anhalten;
        for (QObject* o : halt)
            setzen(o, true);
        QList<QObject*> aus = v.sperren;
        if (v.felder && fenster)
            aus << eingaben(fenster);
        for (QMenuBar* leiste : v.leisten)
            for (QAction* a : leiste->findChildren<QAction*>())
                if (!v.offen.contains(a) && !(v.menues_offen && a->menu()))
                    aus << a;
        for (QObject* o : aus)
            setzen(o, false);
        // Esc in the run's window and in the windows whose commands it locks.
        if (!fenster)
            return;
        esc.Dazu(fenster->window());
        for (QMenuBar* leiste : v.leisten)
            esc.Dazu(leiste->window());
        for (QObject* o : halt)
            if (o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                esc.Dazu(w->window());
                // The stop is clicked while the window shows it is busy.
                if (!wartecursor && !w->testAttribute(Qt::WA_SetCursor)) {
                    w->setCursor(Qt::ArrowCursor);
                    pfeil << w;
                }
            }
    }
};

TLaufrahmen::TLaufrahmen(QWidget* fenster, const Laufvorgaben& v)
{
    if (!sperre_)
        return;
    z_ = std::make_unique<Zustand>();
    g_laufender = this;
    z_->fenster = fenster;
    z_->fokus = fenster ? fenster->focusWidget() : nullptr;
    if (!fenster || v.zeiger_programmweit) {
        z_->wartecursor = std::make_unique<Wartecursor>(v.zeiger);
    } else {
        z_->hatte_zeiger = fenster->testAttribute(Qt::WA_SetCursor);
        z_->zeiger = fenster->cursor();
        fenster->setCursor(v.zeiger);
    }
    z_->sperren(v);
    if (v.anzeige) {
        z_->anzeige = v.anzeige;
        v.anzeige->Beginn();
    }
    KeepAliveSofortPruefen();
}

TLaufrahmen* TLaufrahmen::Laufender() { return g_laufender; }

void TLaufrahmen::Dazu(const Laufvorgaben& vorgaben)
{
    if (z_)
        z_->sperren(vorgaben);
}

TLaufrahmen::~TLaufrahmen() { Ende(); }

void TLaufrahmen::Ende()
{
    if (!z_)
        return;
    // A run that has let the windows breathe gives them one more turn at its
    // end, still locked: the stretch since its last keep-alive does not add
    // up with what follows the run (its chart drawn, its report shown). A
    // short run that never handed over control gets none, so its window is
    // not repainted locked for an instant; nor does a run that ends by a
    // throw passing through here.
    if (KeepAliveAufrufe() > z_->keepalive_vorher && std::uncaught_exceptions() == 0) {
        KeepAliveJetzt();
        if (!z_)
            return;
    }
    if (g_laufender == this)
        g_laufender = nullptr;
    const std::unique_ptr<Zustand> z = std::move(z_);
    if (z->anzeige)
        z->anzeige->Ende();
    for (auto it = z->vorher.rbegin(); it != z->vorher.rend(); ++it)
        if (it->objekt)
            freigeben(it->objekt, it->an);
    for (const QPointer<QWidget>& w : z->pfeil)
        if (w)
            w->unsetCursor();
    if (z->fenster && !z->wartecursor) {
        if (z->hatte_zeiger)
            z->fenster->setCursor(z->zeiger);
        else
            z->fenster->unsetCursor();
    }
    z->wartecursor.reset();
    // A button the run disabled moved the focus on; it comes back.
    if (z->fokus && z->fenster && z->fokus->isEnabled() && z->fenster->focusWidget() != z->fokus)
        z->fokus->setFocus(Qt::OtherFocusReason);
}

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
    std::string fehler;
    {
        TLaufrahmen rahmen(nullptr);
        if (!rahmen) {
            ZeigeWarnung(fenster, QText(LaufSperre::Meldung));
            return false;
        }
        if (RechnungAbfangen(lauf, [&](const std::string& text, const std::string&) { fehler = text; }))
            return true;
    }
    // Shown once Esc no longer stops anything and the cursor is back.
    ZeigeWarnung(fenster, QText(fehler));
    return false;
}
