#pragma once
// Paints chart pictures away from the window thread.
//
// Replaying a large chart's picture (tens of thousands of segments) costs a
// window its turns for a hundred milliseconds and more. A picture holds no
// reference to the chart it came from and a QImage may be painted in any
// thread, so the painting goes to a worker thread: it gets its own copy of
// the picture (the program-wide chart may be reset by the next command
// meanwhile) and touches nothing else. The finished picture is handed back
// on the window thread, and only while its receiver still exists: a window
// closed during the painting gets nothing and frees as usual.
//
// Before the application ends (its destructor runs the post routines while
// its fonts still exist) every painting under way is waited for, so an exit
// during a painting never leaves a worker using what the application frees.

#include <QImage>

#include <functional>

#include "charts/xygrafik.hpp"

class QObject;

// Paints `bild` on a worker thread and calls `fertig` with the picture on the
// window thread once it is painted, unless `empfaenger` has been freed by
// then. Without an application the picture is painted at once and `fertig`
// called before the return.
void GrafikBildImHintergrund(GrafikBild bild, QObject* empfaenger, std::function<void(QImage)> fertig);

// Pictures being painted or waiting for a worker (not those painted and
// waiting for their hand-over).
int GrafikBilderInArbeit();

// Waits until every worker has finished its picture (the hand-overs stay
// queued for the window thread's next turn).
void GrafikMalerAbwarten();
