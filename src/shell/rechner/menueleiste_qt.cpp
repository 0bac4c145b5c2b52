#include "shell/rechner/menueleiste_qt.hpp"

#include "core/keepalive.hpp"
#include "shell/rechner/rechner_dialog.hpp"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <utility>

namespace {

// Before a key press reaches the focus widget as a shortcut, Qt asks that
// widget (ShortcutOverride) whether it keeps the key; a line edit keeps
// Ctrl+V, Ctrl+B, Ctrl+E, Ctrl+Z and more. This filter, owned by the bar,
// answers first for every widget of the bar's window: a key that an enabled,
// visible command of the bar has as its shortcut goes to the shortcut. Only
// the key that selects a text field's whole text (Ctrl+A) stays the field's
// while a text field has the focus, as in every other window; elsewhere in
// the window it runs its command. It watches the application, so it also
// covers widgets added later, and goes with the bar.
class Kuerzelvorrang : public QObject {
public:
    explicit Kuerzelvorrang(QMenuBar* leiste) : QObject(leiste), leiste_(leiste)
    {
        setObjectName(QStringLiteral("Kuerzelvorrang"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType() ||
            static_cast<QWidget*>(o)->window() != leiste_->window())
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        if (k->matches(QKeySequence::SelectAll) && textfeld(o)) {
            // Kept by the field: the key press selects its text.
            e->accept();
            return true;
        }
        const QKeySequence taste(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
        for (const QAction* a : leiste_->findChildren<QAction*>())
            if (a->isEnabled() && a->isVisible() && !a->menu() && a->shortcuts().contains(taste)) {
                // Not kept by the widget: the shortcut fires.
                e->ignore();
                return true;
            }
        return false;
    }

private:
    // A line edit (the number fields are ones) or a spin box.
    static bool textfeld(const QObject* o)
    {
        return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
    }

    QMenuBar* leiste_;
};

}  // namespace

void MenuekuerzelHabenVorrang(QMenuBar* leiste)
{
    if (!leiste->findChild<QObject*>(QStringLiteral("Kuerzelvorrang"), Qt::FindDirectChildrenOnly))
        new Kuerzelvorrang(leiste);
}

QMenuBar* Menueleiste(QWidget* fenster)
{
    auto* leiste = new QMenuBar(fenster);
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    fenster->layout()->setMenuBar(leiste);
    MenuekuerzelHabenVorrang(leiste);
    return leiste;
}

QMenu* Menue(QMenuBar* leiste, const QString& titel)
{
    QMenu* m = leiste->addMenu(titel);
    m->setObjectName(QString(titel).remove(QLatin1Char('&')));
    return m;
}

namespace {

// A named command of a menu or of the bar itself.
template <class Ort>
QAction* befehl(Ort* ort, const char* name, const QString& text, std::function<void()> aktion)
{
    QAction* a = ort->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, a, [aktion = std::move(aktion)] { aktion(); });
    return a;
}

}  // namespace

QAction* Menuebefehl(QMenu* menue, const char* name, const QString& text, std::function<void()> aktion,
                     const QKeySequence& taste)
{
    QAction* a = befehl(menue, name, text, std::move(aktion));
    if (!taste.isEmpty())
        a->setShortcut(taste);
    return a;
}

QAction* Menueoption(QMenu* menue, const char* name, const QString& text)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
}

QAction* Leistenbefehl(QMenuBar* leiste, const char* name, const QString& text, std::function<void()> aktion)
{
    return befehl(leiste, name, text, std::move(aktion));
}

Laufvorgaben MenueLauf(QMenuBar* leiste, QAction* halt, const QList<QObject*>& sperren)
{
    Laufvorgaben v{.sperren = sperren, .leisten = {leiste}, .menues_offen = true, .halt = {halt}};
    if (QAction* beenden = leiste->findChild<QAction*>(QStringLiteral("Beenden1")))
        v.offen << beenden;
    return v;
}

void EigenenLaufAnhalten(const TRechnerDialog& dialog)
{
    if (dialog.LaeuftGerade())
        SimulationAnhalten();
}

bool EscHaeltEigenenLaufAn(const TRechnerDialog& dialog, QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    EigenenLaufAnhalten(dialog);
    e->accept();
    return true;
}
