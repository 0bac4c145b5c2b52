#pragma once
// Paints chart pictures away from the window thread.
//
// Replaying a large chart's picture (tens of thousands of segments) costs a
// window its turns for a hundred milliseconds and more. A picture holds no
// reference to the chart it came from and a QImage may be painted in any
// thread, so the painting goes to a worker thread: it gets its own copy of
// the picture (the program-wide chart may be reset by the next command
// meanwhile) and touches nothing else. The finished picture is handed back
// on the window thread.
//
// A picture nobody will see is not painted to its end: a painting can be
// cancelled (the window's next redraw cancels the one before, a window that
// closes cancels its own), and one whose receiver is freed is cancelled
// with it. A cancelled painting not begun is never begun, one under way
// stops at its next drawing command, and its picture is never handed over.
//
// Before the application ends (its destructor runs the post routines while
// its fonts still exist) every painting still under way is cancelled and
// its worker waited for, so an exit during a painting never leaves a worker
// using what the application frees, nor waits for pictures nobody sees.

#include <QImage>

#include <functional>
#include <memory>

#include "charts/xygrafik.hpp"

class QObject;

namespace grafik_maler {
struct Auftrag;
}

// A painting handed to a worker (empty: none). Used on the window thread.
class GrafikMalauftrag {
public:
    GrafikMalauftrag() = default;

    // Cancels the painting: its picture is never handed over, and the worker
    // drops it at once or at its next drawing command. Nothing happens for
    // a painting already handed over or cancelled, or for an empty one.
    void Abbrechen();
    // True from the order until its picture is handed over or it is
    // cancelled.
    bool Offen() const;

private:
    friend GrafikMalauftrag GrafikBildImHintergrund(GrafikBild, QObject*, std::function<void(QImage)>);
    explicit GrafikMalauftrag(std::shared_ptr<grafik_maler::Auftrag> a) : a_(std::move(a)) {}
    std::shared_ptr<grafik_maler::Auftrag> a_;
};

// Paints `bild` on a worker thread and calls `fertig` with the picture on the
// window thread once it is painted, unless the painting was cancelled or
// `empfaenger` has been freed by then (freeing it cancels the painting).
// Without an application, or called off the window thread, the picture is
// painted at once and `fertig` called before the return (the order
// returned is then empty).
GrafikMalauftrag GrafikBildImHintergrund(GrafikBild bild, QObject* empfaenger, std::function<void(QImage)> fertig);

// Pictures being painted or waiting for a worker (not those painted and
// waiting for their hand-over); a cancelled one counts until its worker has
// dropped it.
int GrafikBilderInArbeit();

// Since the program's start: paintings cancelled before their picture was
// handed over, and pictures handed over.
long long GrafikBilderAbgebrochen();
long long GrafikBilderUebergeben();

// Waits until every worker has finished or dropped its picture (the
// hand-overs stay queued for the window thread's next turn).
void GrafikMalerAbwarten();
