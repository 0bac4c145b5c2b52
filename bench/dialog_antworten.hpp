#pragma once
// Answers the modal dialogs of a command as a user would. Every 5 ms the
// active modal widget is looked at: the first queued answer acts on it if it
// is that answer's dialog (each answer is used once, in the order queued);
// any other modal widget goes to the fallback, which by default confirms a
// message box (a note of the run) and leaves everything else open.
//
//     Antworten antworten;
//     antworten.dann<TTabelleneingabe>([](TTabelleneingabe* t) { t->BerechnenClick(); });
//     fenster->Tabelle->click();

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

class Antworten {
public:
    using Aktion = std::function<void(QWidget*)>;

    explicit Antworten(Aktion sonst = bestaetigen) : sonst_(std::move(sonst))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (!liste_.empty() && liste_.front().first(w)) {
                auto f = std::move(liste_.front().second);
                liste_.pop_front();
                f(w);
            } else if (sonst_) {
                sonst_(w);
            }
        });
        timer_.start();
    }
    Antworten(const Antworten&) = delete;
    Antworten& operator=(const Antworten&) = delete;

    // Waits for a dialog of class D (or derived from it).
    template <class D>
    void dann(std::function<void(D*)> f)
    {
        liste_.emplace_back([](QWidget* w) { return qobject_cast<D*>(w) != nullptr; },
                            [f = std::move(f)](QWidget* w) { f(qobject_cast<D*>(w)); });
    }

    // Waits for a dialog whose object name or exact class name is `name`.
    void dann(const QString& name, Aktion f)
    {
        liste_.emplace_back(
            [name](QWidget* w) {
                return w->objectName() == name || QLatin1String(w->metaObject()->className()) == name;
            },
            std::move(f));
    }

    // The default fallback: a message box is confirmed.
    static void bestaetigen(QWidget* w)
    {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            box->accept();
    }

private:
    Aktion sonst_;
    QTimer timer_;
    std::deque<std::pair<std::function<bool(QWidget*)>, Aktion>> liste_;
};
