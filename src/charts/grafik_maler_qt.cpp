#include "charts/grafik_maler_qt.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <utility>

#include "charts/grafik_render_qt.hpp"

namespace grafik_maler {

// One picture on its way: what the worker paints, what it painted, and who
// takes it. The worker reads `bild` and `abgebrochen` and writes
// `ergebnis`; the window thread reads `ergebnis` only after the hand-over's
// event, and only it looks at the other members.
struct Auftrag {
    GrafikBild bild;
    QImage ergebnis;
    std::atomic<bool> abgebrochen{false};
    bool uebergeben = false;
    QPointer<QObject> empfaenger;
    QMetaObject::Connection freigabe;  // the receiver's `destroyed`
    std::function<void(QImage)> fertig;
};

}  // namespace grafik_maler

using grafik_maler::Auftrag;

namespace {

std::atomic<int> g_in_arbeit{0};
// Set while the application ends: every painting is dropped.
std::atomic<bool> g_ende{false};
long long g_abgebrochen = 0;  // window thread only
long long g_uebergeben = 0;   // window thread only
QThreadPool* g_pool = nullptr;  // window thread only

void pool_beenden()
{
    if (!g_pool)
        return;
    g_ende.store(true, std::memory_order_relaxed);
    g_pool->waitForDone();
    delete g_pool;
    g_pool = nullptr;
    g_ende.store(false, std::memory_order_relaxed);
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

QImage malen(const GrafikBild& bild, const std::function<bool()>& abbrechen = {})
{
    try {
        return GrafikBildRendern(bild, abbrechen);
    } catch (...) {
        // (no memory for the picture) an empty picture, as QImage gives
        return {};
    }
}

// Window thread: the order is settled (handed over or cancelled); the
// receiver's signal no longer needs to reach it.
void abschliessen(Auftrag& a)
{
    if (a.freigabe)
        QObject::disconnect(a.freigabe);
    a.fertig = nullptr;
}

}  // namespace

void GrafikMalauftrag::Abbrechen()
{
    if (!Offen())
        return;
    a_->abgebrochen.store(true, std::memory_order_relaxed);
    ++g_abgebrochen;
    abschliessen(*a_);
}

bool GrafikMalauftrag::Offen() const
{
    return a_ && !a_->uebergeben && !a_->abgebrochen.load(std::memory_order_relaxed);
}

GrafikMalauftrag GrafikBildImHintergrund(GrafikBild bild, QObject* empfaenger, std::function<void(QImage)> fertig)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        if (fertig)
            fertig(malen(bild));
        return {};
    }
    auto auftrag = std::make_shared<Auftrag>();
    auftrag->bild = std::move(bild);
    auftrag->empfaenger = empfaenger;
    auftrag->fertig = std::move(fertig);
    GrafikMalauftrag griff(auftrag);
    if (empfaenger) {
        // Freeing the receiver cancels its painting (the signal comes on the
        // thread that frees it, the window thread). The connection holds
        // the order weakly: the order holds the connection.
        auftrag->freigabe = QObject::connect(empfaenger, &QObject::destroyed,
                                             [w = std::weak_ptr<Auftrag>(auftrag)] {
                                                 if (auto a = w.lock())
                                                     GrafikMalauftrag(std::move(a)).Abbrechen();
                                             });
    }
    g_in_arbeit.fetch_add(1, std::memory_order_relaxed);
    pool().start(QRunnable::create([auftrag, app]() mutable {
        const auto fallen_lassen = [&auftrag] {
            return auftrag->abgebrochen.load(std::memory_order_relaxed) || g_ende.load(std::memory_order_relaxed);
        };
        if (!fallen_lassen())
            auftrag->ergebnis = malen(auftrag->bild, fallen_lassen);
        auftrag->bild = {};
        const bool abgebrochen = fallen_lassen();
        g_in_arbeit.fetch_sub(1, std::memory_order_release);
        if (abgebrochen)
            return;  // nobody waits for it
        // The hand-over runs on the window thread (the application's); the
        // worker keeps no share of the order once it is queued. An order
        // cancelled meanwhile is dropped there.
        QMetaObject::invokeMethod(
            app,
            [a = std::move(auftrag)] {
                if (a->uebergeben || a->abgebrochen.load(std::memory_order_relaxed))
                    return;
                a->uebergeben = true;
                std::function<void(QImage)> fertig = std::move(a->fertig);
                abschliessen(*a);
                if (a->empfaenger && fertig) {
                    ++g_uebergeben;
                    fertig(std::move(a->ergebnis));
                }
            },
            Qt::QueuedConnection);
    }));
    return griff;
}

int GrafikBilderInArbeit()
{
    return g_in_arbeit.load(std::memory_order_acquire);
}

long long GrafikBilderAbgebrochen()
{
    return g_abgebrochen;
}

long long GrafikBilderUebergeben()
{
    return g_uebergeben;
}

void GrafikMalerAbwarten()
{
    if (g_pool)
        g_pool->waitForDone();
}
