#pragma once
// Where the program's windows go on the screen: a stored place restored
// (RahmenPlatzieren, Rahmenecke), every window kept on the free area of its
// screen (the desktop less panels) while it opens and when it grows, and the
// frame the window manager puts around it. Each window has one placement
// object, made on first use: the frame corner it was put at, and the watch
// over its opening, which waits for the window manager by a clock that tests
// step (Fensteruhr).

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

// The corner at which a rectangle of `groesse` lies on `flaeche` nearest to
// `ecke`: its right and bottom edges are moved inside first, its left and
// top edges stay inside (so a rectangle larger than the area keeps its
// corner at the area's). Every placement of a window or dialog clamps by it.
QPoint EckeInDerFlaeche(const QPoint& ecke, const QSize& groesse, const QRect& flaeche);

// Moves a top-level window, and shrinks it where it is larger, so that it
// lies, frame included, on the available area of its screen. The frame is
// the window's own once the window manager has framed it, else that of
// another framed window of the program. A window not shown yet that has no
// position of its own keeps the window manager's placement; only its size
// is bounded.
void AufDenBildschirm(QWidget* fenster);

// Moves a shown window that has grown past its screen's free area back onto
// it (its right and bottom edges first, its left and top edge stay visible);
// its size stays.
void AufDemBildschirmHalten(QWidget* fenster);

// Keeps every window of the program on the screen's free area: each
// window that is being shown (calculators, editors, table, plot and chart
// windows, small tool windows alike) goes through
// `BeimOeffnenAufDenBildschirm`; a window that is hidden and shown again
// comes back where it was closed. Installed once on the application; later
// calls do nothing.
void AlleFensterAufDemBildschirm();

// The frame the window manager puts around the top-level window `fenster`:
// its own once the window system has told it, else that of another framed
// window of the program (its main window first); none when no window is
// framed.
QMargins Fensterrahmen(const QWidget* fenster);
// The largest client area with which `fenster`, frame included, fits on
// the available area of its screen.
QSize FreieClientgroesse(const QWidget* fenster);

// What the window system reports, at this moment, of the frame around the
// top-level window `fenster` (nothing while it does not know it). Under X11
// the window manager tells a window's frame some time after the window was
// shown, and a busy machine makes that time long; before, the report is
// empty or no frame at all (no title bar or border at the top or left),
// and is not taken as the window's frame. Tests replace it to play a window
// manager that frames windows late.
extern std::function<QMargins(const QWidget* fenster)> GemeldeterRahmen;

// Places the top-level window `fenster` with the top left corner of its
// frame at `ecke` and a client area of `groesse` (a stored window place:
// Left and Top are the frame's corner). Qt positions a window that exists
// on the screen by its client area, which the window system puts exactly
// where it is asked to; before the window manager has framed the window,
// the frame is estimated (Fensterrahmen). Until its own frame is known,
// `ecke` counts as the window's place (Rahmenecke), and
// BeimOeffnenAufDenBildschirm puts the frame exactly at `ecke` once it is,
// however long that takes, unless the window has been placed elsewhere
// meanwhile.
void RahmenPlatzieren(QWidget* fenster, const QPoint& ecke, const QSize& groesse);

// The top left corner of the frame of `fenster`, as a window place is
// stored: the corner RahmenPlatzieren put it at while its own frame is not
// known yet, else its client area's corner less the frame (Fensterrahmen).
// It does not depend on when the window manager tells the frame. A window
// not created yet gives its position (pos()).
QPoint Rahmenecke(const QWidget* fenster);

// Keeps a window that is being opened on the screen's free area: as soon as
// the window manager has framed it (with an estimated frame after 300 ms at
// the latest, and again once its own frame is known, however late), and
// each time the window system moves or resizes it while it opens, it goes
// to the corner RahmenPlatzieren noted (where it was estimated wrongly, or
// where the window manager reports it off the free area in passing) and
// then through AufDenBildschirm; `danach` is called after each of these
// steps (a plot window fits its picture). The opening ends when the window
// is hidden, or two seconds after it was shown once its own frame has been
// applied. A second call for a window being opened only adds its `danach`.
// The times are those of the window clock (Fensterzeit).
void BeimOeffnenAufDenBildschirm(QWidget* fenster, std::function<void()> danach = {});

// An alarm of a window clock: it rings once, at the time it was last set to.
class Fensterwecker {
public:
    virtual ~Fensterwecker() = default;
    // Rings `ms` from now (set again while it waits: only the new time counts).
    virtual void Stellen(int ms) = 0;
    virtual void Abstellen() = 0;
};

// The clock by which an opening window waits for the window manager. The
// program runs by the real one; the placement tests install one they step
// forward, so they wait for no real time.
class Fensteruhr {
public:
    virtual ~Fensteruhr() = default;
    // Milliseconds on a steady clock.
    virtual qint64 Jetzt() const = 0;
    // An alarm that calls `klingeln` from the event loop when it rings.
    virtual std::unique_ptr<Fensterwecker> Wecker(std::function<void()> klingeln) = 0;
};

// The window clock in use: the real one unless a test has set another (and
// put back the one before). A window keeps the clock its opening began with
// until that opening ends.
extern Fensteruhr* Fensterzeit;
