#pragma once
// Acts on the modal dialogs that a test's steps open.
#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

// Runs `aktion` on the modal dialog of class D that opens next (looked for
// every `takt_ms` from the next pass of the event loop on).
template <class D>
void BeimNaechstenModalen(std::function<void(D*)> aktion, int takt_ms = 5)
{
    QTimer::singleShot(0, [aktion, takt_ms] {
        auto* t = new QTimer;
        t->setInterval(takt_ms);
        QObject::connect(t, &QTimer::timeout, [t, aktion] {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                t->stop();
                t->deleteLater();
                aktion(d);
            }
        });
        t->start();
    });
}

// Runs `aktion` on the active modal dialog of class D, looked for every 5 ms
// while this object lives (or until Anhalten): an action that does not close
// the dialog runs again on it.
template <class D>
class ModalBeantworter {
public:
    explicit ModalBeantworter(std::function<void(D*)> aktion) : aktion_(std::move(aktion))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()))
                aktion_(d);
        });
        timer_.start();
    }
    ModalBeantworter(const ModalBeantworter&) = delete;
    ModalBeantworter& operator=(const ModalBeantworter&) = delete;
    void Anhalten() { timer_.stop(); }

private:
    std::function<void(D*)> aktion_;
    QTimer timer_;
};
