#pragma once
// Waiting for what must come (a window becoming active, a message box, a
// child process, a worker thread's end) without deciding by the clock: the
// wait lasts until it has come, however slow or loaded the machine. The
// guard below only turns a wait that never ends into a failure with a
// message instead of a test program stopped from outside; its expiry means
// "hung", never "too slow".

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTest>
#include <QWidget>

#include <functional>
#include <thread>
#include <utility>

// After this long a wait for something that must come counts as hung.
inline constexpr int kHaengtNachMs = 3 * 60 * 1000;

// Lets the event loop run until `bedingung` holds; false only when it
// hung.
inline bool BisEsKommt(const std::function<bool()>& bedingung)
{
    return QTest::qWaitFor(bedingung, kHaengtNachMs);
}

// Shows nothing itself: waits until `w` is the active window; false only
// when it hung.
inline bool BisAktiv(QWidget& w) { return QTest::qWaitForWindowActive(&w, kHaengtNachMs); }

// Runs `aufgabe` on a thread of its own while this thread's event loop runs
// (a client talking to a server of this thread), and returns when it has
// ended.
inline void ImNebenlauf(std::function<void()> aufgabe)
{
    QEventLoop schleife;
    std::thread t([&] {
        aufgabe();
        // Queued: delivered once the loop runs, also when the task ended
        // before exec() was entered.
        QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    schleife.exec();
    t.join();
}
