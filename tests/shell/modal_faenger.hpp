#pragma once
// Acts on the modal dialog of a class that a test's next step opens.
#include <QApplication>
#include <QTimer>

#include <functional>

// Runs `aktion` on the modal dialog of class D that opens next (looked for
// every 5 ms from the next pass of the event loop on).
template <class D>
void BeimNaechstenModalen(std::function<void(D*)> aktion)
{
    QTimer::singleShot(0, [aktion] {
        auto* t = new QTimer;
        t->setInterval(5);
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
