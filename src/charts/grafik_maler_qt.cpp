#include "charts/grafik_maler_qt.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

#include "charts/grafik_render_qt.hpp"

namespace {

// One picture on its way: what the worker paints, what it painted, and who
// takes it. The worker reads `bild` and writes `ergebnis`; the window thread
// reads `ergebnis` only after the hand-over's event, and only it looks at
// `empfaenger`.
struct Malauftrag {
    GrafikBild bild;
    QImage ergebnis;
    QPointer<QObject> empfaenger;
    std::function<void(QImage)> fertig;
};

std::atomic<int> g_in_arbeit{0};
QThreadPool* g_pool = nullptr;  // window thread only

void pool_beenden()
{
    if (!g_pool)
        return;
    g_pool->waitForDone();
    delete g_pool;
    g_pool = nullptr;
}

QThreadPool& pool()
{
    if (!g_pool) {
        g_pool = new QThreadPool;
        // Two charts of one command are painted side by side; more at
        // once would only take turns from the window thread.
        g_pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
        g_pool->setObjectName(QStringLiteral("Grafikmaler"));
        // Run by the application's destructor before it frees its fonts.
        qAddPostRoutine(&pool_beenden);
    }
    return *g_pool;
}

QImage malen(const GrafikBild& bild)
{
    try {
        return GrafikBildRendern(bild);
    } catch (...) {
        // (no memory for the picture) an empty picture, as QImage gives
        return {};
    }
}

}  // namespace

void GrafikBildImHintergrund(GrafikBild bild, QObject* empfaenger, std::function<void(QImage)> fertig)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        if (fertig)
            fertig(malen(bild));
        return;
    }
    auto auftrag = std::make_shared<Malauftrag>();
    auftrag->bild = std::move(bild);
    auftrag->empfaenger = empfaenger;
    auftrag->fertig = std::move(fertig);
    g_in_arbeit.fetch_add(1, std::memory_order_relaxed);
    pool().start(QRunnable::create([auftrag, app]() mutable {
        auftrag->ergebnis = malen(auftrag->bild);
        auftrag->bild = {};
        g_in_arbeit.fetch_sub(1, std::memory_order_release);
        // The hand-over runs on the window thread (the application's); the
        // worker keeps no share of the order once it is queued.
        QMetaObject::invokeMethod(
            app,
            [a = std::move(auftrag)] {
                if (a->empfaenger && a->fertig)
                    a->fertig(std::move(a->ergebnis));
            },
            Qt::QueuedConnection);
    }));
}

int GrafikBilderInArbeit()
{
    return g_in_arbeit.load(std::memory_order_acquire);
}

void GrafikMalerAbwarten()
{
    if (g_pool)
        g_pool->waitForDone();
}
