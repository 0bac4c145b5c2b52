#include "shell/rechner/fensterplatz_qt.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

QPoint EckeInDerFlaeche(const QPoint& ecke, const QSize& groesse, const QRect& flaeche)
{
    const int x = std::clamp(ecke.x(), flaeche.left(), std::max(flaeche.left(), flaeche.right() + 1 - groesse.width()));
    const int y = std::clamp(ecke.y(), flaeche.top(), std::max(flaeche.top(), flaeche.bottom() + 1 - groesse.height()));
    return QPoint(x, y);
}

namespace {

// The real window clock: Qt's steady clock and single-shot timers.
class QtWecker final : public Fensterwecker {
public:
    explicit QtWecker(std::function<void()> klingeln)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(klingeln));
    }
    void Stellen(int ms) override { timer_.start(ms); }
    void Abstellen() override { timer_.stop(); }

private:
    QTimer timer_;
};

class EchteUhr final : public Fensteruhr {
public:
    EchteUhr() { seit_.start(); }
    qint64 Jetzt() const override { return seit_.elapsed(); }
    std::unique_ptr<Fensterwecker> Wecker(std::function<void()> klingeln) override
    {
        return std::make_unique<QtWecker>(std::move(klingeln));
    }

private:
    QElapsedTimer seit_;
};

EchteUhr& echte_uhr()
{
    static EchteUhr uhr;
    return uhr;
}

// The frame in a widget's own geometry: Qt fills it in once it has asked
// the window system (and keeps it until it asks again).
QMargins rahmen_von(const QWidget* w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// A frame as window managers draw it: nothing negative, and a title bar or
// a border at the top or at the left. Before the window manager has framed
// a window, X11 reports no frame, or the difference between the size the
// program asked for and the size the window still has: no frame at all.
bool rahmenartig(const QMargins& m)
{
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && (m.left() > 0 || m.top() > 0);
}

QMargins gemeldeter_rahmen(const QWidget* fenster)
{
    if (!fenster->testAttribute(Qt::WA_WState_Created))
        return {};
    if (const QWindow* h = fenster->windowHandle(); h && h->handle()) {
        const QMargins m = h->frameMargins();
        if (rahmenartig(m))
            return m;
    }
    return rahmen_von(fenster);
}

// The window's own frame, once the window system has told it; a window
// without a frame has an empty one.
std::optional<QMargins> eigener_rahmen(const QWidget* fenster)
{
    if (fenster->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins m = GemeldeterRahmen ? GemeldeterRahmen(fenster) : QMargins();
    if (!rahmenartig(m))
        return std::nullopt;
    return m;
}

QMargins rahmen_schaetzen(const QWidget* fenster)
{
    if (!fenster->isWindow())
        return {};
    if (const std::optional<QMargins> eigen = eigener_rahmen(fenster))
        return *eigen;
    // Window managers frame windows of one kind alike: a framed window of
    // the same kind first (the main window for a calculator), else any.
    std::optional<QMargins> anderer;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == fenster || !w->isVisible() || (w->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const std::optional<QMargins> m = eigener_rahmen(w);
        if (!m)
            continue;
        if (w->windowType() == fenster->windowType())
            return *m;
        if (!anderer)
            anderer = m;
    }
    return anderer.value_or(QMargins());
}

QPoint links_oben(const QMargins& m) { return QPoint(m.left(), m.top()); }

const QScreen* bildschirm_von(const QWidget* fenster)
{
    return fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
}

bool im_freien(const QWidget* fenster, const QPoint& ecke)
{
    const QScreen* bildschirm = bildschirm_von(fenster);
    return !bildschirm || bildschirm->availableGeometry().contains(ecke);
}

// Within this time after a window was shown, the window manager frames and
// places it; a frame not known after kRahmenWartenMs is estimated. The
// window waits for its own frame as long as it takes (after kOeffnenMs
// looking every kLangsamMs); a window manager's moves are taken once they
// have settled for kRuheMs.
constexpr int kRahmenWartenMs = 300;
constexpr int kOeffnenMs = 2000;
constexpr int kTaktMs = 50;
constexpr int kLangsamMs = 250;
constexpr int kRuheMs = 100;

// The one placement object of a window (a child of it, made on first use):
// the frame corner RahmenPlatzieren put it at, and the watch over the
// window while it opens (see BeimOeffnenAufDenBildschirm).
class Fensterplatz : public QObject {
public:
    // The window's placement object; none while nothing has needed one.
    static Fensterplatz* von(const QWidget* fenster)
    {
        for (QObject* k : fenster->children())
            if (auto* p = dynamic_cast<Fensterplatz*>(k))
                return p;
        return nullptr;
    }
    static Fensterplatz& fuer(QWidget* fenster)
    {
        Fensterplatz* p = von(fenster);
        return p ? *p : *new Fensterplatz(fenster);
    }

    // The frame corner the window was put at, with the client corner set
    // for it. While the client area is still there, that corner is the
    // window's place, whatever Qt says of the frame meanwhile: a window
    // saved before the window manager has told its frame is stored where it
    // was put.
    void merken(const QPoint& ecke) { ecke_ = Ecke{ecke, fenster_->geometry().topLeft()}; }
    void vergessen() { ecke_.reset(); }
    std::optional<QPoint> offene_ecke() const
    {
        if (ecke_ && fenster_->geometry().topLeft() == ecke_->innen)
            return ecke_->rahmen;
        return std::nullopt;
    }

    // Begins watching the opening, unless it is watched already; `danach`
    // is called after each step.
    void oeffnen(std::function<void()> danach)
    {
        if (!oeffnet_)
            beginnen();
        if (danach)
            danach_.push_back(std::move(danach));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_) {
            // Closed, or hidden to be kept: this opening is over.
            if (e->type() == QEvent::Hide && !e->spontaneous())
                ende();
            // The window manager placed or resized the window (late, or
            // after the program had put it somewhere): once more onto the
            // screen when it is done.
            else if (angewandt_ && e->spontaneous() && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
                ruhe_->Stellen(kRuheMs);
        }
        return QObject::eventFilter(o, e);
    }

private:
    explicit Fensterplatz(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

    void beginnen()
    {
        oeffnet_ = true;
        uhr_ = Fensterzeit ? Fensterzeit : &echte_uhr();
        beginn_ = uhr_->Jetzt();
        fenster_->installEventFilter(this);
        // The alarms of the opening before (stopped when it ended) go here,
        // not while one of them may still be ringing.
        takt_ = uhr_->Wecker([this] { takt(); });
        ruhe_ = uhr_->Wecker([this] { anwenden(); });
        takt_ms_ = kTaktMs;
        takt_->Stellen(takt_ms_);
    }

    qint64 vergangen() const { return uhr_->Jetzt() - beginn_; }

    void takt()
    {
        const bool gerahmt = eigener_rahmen(fenster_).has_value();
        if (gerahmt ? !gerahmt_angewandt_ : !angewandt_ && vergangen() >= kRahmenWartenMs)
            anwenden();
        if (!oeffnet_)
            return;
        if (vergangen() >= kOeffnenMs) {
            if (gerahmt_angewandt_) {
                ende();
                return;
            }
            takt_ms_ = kLangsamMs;
        }
        takt_->Stellen(takt_ms_);
    }

    void ende()
    {
        vergessen();
        fenster_->removeEventFilter(this);
        takt_->Abstellen();
        ruhe_->Abstellen();
        // A window shown again begins a new opening: nothing of this one
        // stays.
        oeffnet_ = angewandt_ = gerahmt_angewandt_ = false;
        ziel_.reset();
        danach_.clear();
    }

    void anwenden()
    {
        if (!fenster_->isVisible() || fenster_->isMaximized() || fenster_->isMinimized() || fenster_->isFullScreen())
            return;
        angewandt_ = true;
        const std::optional<QMargins> eigen = eigener_rahmen(fenster_);
        const QMargins m = eigen ? *eigen : rahmen_schaetzen(fenster_);
        if (ecke_)
            ziel_ = ecke_->rahmen;
        const bool offen = offene_ecke().has_value();
        if (ziel_) {
            // The frame goes to the corner it was put at: where the frame
            // was estimated wrongly, and where the window manager reports
            // the window off the free area in passing (while it frames it).
            // A window placed elsewhere on the free area stays there.
            const QPoint jetzt = fenster_->geometry().topLeft() - links_oben(m);
            if (jetzt != *ziel_) {
                if (offen || !im_freien(fenster_, jetzt))
                    fenster_->setGeometry(QRect(*ziel_ + links_oben(m), fenster_->size()));
                else
                    ziel_.reset();
            }
        }
        AufDenBildschirm(fenster_);
        if (ziel_)
            ziel_ = fenster_->geometry().topLeft() - links_oben(m);
        if (eigen) {
            gerahmt_angewandt_ = true;
            vergessen();
        } else if (ziel_) {
            merken(*ziel_);
        } else {
            vergessen();
        }
        const std::vector<std::function<void()>> schritte = danach_;
        for (const auto& d : schritte)
            d();
    }

    struct Ecke {
        QPoint rahmen;  // the frame corner the window was put at
        QPoint innen;   // the client corner set for it
    };

    QWidget* fenster_;
    std::optional<Ecke> ecke_;
    // The opening.
    bool oeffnet_ = false;
    Fensteruhr* uhr_ = nullptr;
    qint64 beginn_ = 0;
    int takt_ms_ = kTaktMs;
    std::unique_ptr<Fensterwecker> takt_;
    std::unique_ptr<Fensterwecker> ruhe_;
    bool angewandt_ = false;
    bool gerahmt_angewandt_ = false;
    std::optional<QPoint> ziel_;  // the frame corner the program put the window at
    std::vector<std::function<void()>> danach_;
};

// A window that is hidden and shown again (a kept calculator, the chart
// window) comes back where it was closed: Qt hands a window's place to the
// window manager only once the program has set one, else the window
// manager places it anew, and a dialog without a place of its own is
// centred again each time it is shown.
void platz_behalten(QWidget* w)
{
    if (w->isMinimized() || w->isMaximized() || w->isFullScreen())
        return;
    if (QWindow* h = w->windowHandle())
        h->setGeometry(h->geometry());
    w->setAttribute(Qt::WA_Moved);
}

class Bildschirmwaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool zeigen = e->type() == QEvent::Show, verbergen = e->type() == QEvent::Hide;
        if ((zeigen || verbergen) && !e->spontaneous() && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType art = w->windowType();
            if (w->isWindow() && (art == Qt::Window || art == Qt::Dialog || art == Qt::Tool)) {
                if (zeigen)
                    BeimOeffnenAufDenBildschirm(w);
                else
                    platz_behalten(w);
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

std::function<QMargins(const QWidget*)> GemeldeterRahmen = gemeldeter_rahmen;
Fensteruhr* Fensterzeit = &echte_uhr();

void AlleFensterAufDemBildschirm()
{
    static QPointer<Bildschirmwaechter> waechter;
    if (waechter || !qApp)
        return;
    waechter = new Bildschirmwaechter(qApp);
    qApp->installEventFilter(waechter);
}

QMargins Fensterrahmen(const QWidget* fenster) { return fenster ? rahmen_schaetzen(fenster) : QMargins(); }

QSize FreieClientgroesse(const QWidget* fenster)
{
    const QScreen* bildschirm = bildschirm_von(fenster);
    if (!bildschirm)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins m = Fensterrahmen(fenster);
    const QSize frei = bildschirm->availableGeometry().size();
    return QSize(std::max(1, frei.width() - m.left() - m.right()), std::max(1, frei.height() - m.top() - m.bottom()));
}

void RahmenPlatzieren(QWidget* fenster, const QPoint& ecke, const QSize& groesse)
{
    if (!fenster)
        return;
    if (Fensterplatz* p = Fensterplatz::von(fenster))
        p->vergessen();
    if (!fenster->isWindow()) {
        fenster->setGeometry(QRect(ecke, groesse));
        return;
    }
    const std::optional<QMargins> eigen = eigener_rahmen(fenster);
    const QMargins m = eigen ? *eigen : rahmen_schaetzen(fenster);
    if (!eigen && m.isNull() && !fenster->testAttribute(Qt::WA_WState_Created)) {
        // No window is framed yet (the program's first window): Qt hands
        // the position of a window it has not created on as the frame's
        // place, as long as nothing resizes the window before it is shown.
        fenster->resize(groesse);
        fenster->move(ecke);
    } else {
        // The client area inside its frame, or inside the frame it is
        // expected to get.
        fenster->setGeometry(QRect(ecke + links_oben(m), groesse));
    }
    Fensterplatz::fuer(fenster).merken(ecke);
}

QPoint Rahmenecke(const QWidget* fenster)
{
    if (!fenster)
        return {};
    if (!fenster->isWindow() || !fenster->testAttribute(Qt::WA_WState_Created))
        return fenster->pos();
    if (const Fensterplatz* p = Fensterplatz::von(fenster))
        if (const std::optional<QPoint> ecke = p->offene_ecke())
            return *ecke;
    return fenster->geometry().topLeft() - links_oben(rahmen_schaetzen(fenster));
}

void BeimOeffnenAufDenBildschirm(QWidget* fenster, std::function<void()> danach)
{
    if (!fenster || !fenster->isWindow())
        return;
    Fensterplatz::fuer(fenster).oeffnen(std::move(danach));
}

void AufDenBildschirm(QWidget* fenster)
{
    if (!fenster || !fenster->isWindow())
        return;
    const QScreen* bildschirm = bildschirm_von(fenster);
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    const QMargins m = rahmen_schaetzen(fenster);
    const bool gezeigt = fenster->isVisible();
    QSize groesse = gezeigt || fenster->testAttribute(Qt::WA_Resized)
                        ? fenster->size()
                        : fenster->sizeHint().expandedTo(fenster->minimumSizeHint());
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    groesse = groesse.boundedTo(flaeche.size() - rand).expandedTo(fenster->minimumSize());
    if (!gezeigt && !fenster->testAttribute(Qt::WA_Moved)) {
        if (groesse != fenster->size())
            fenster->resize(groesse);
        return;
    }
    // The frame's corner kept inside the area; the client area follows it.
    const QPoint ecke = EckeInDerFlaeche(fenster->geometry().topLeft() - links_oben(m), groesse + rand, flaeche);
    const QRect neu(ecke + links_oben(m), groesse);
    if (neu != fenster->geometry())
        fenster->setGeometry(neu);
}

void AufDemBildschirmHalten(QWidget* fenster)
{
    if (!fenster || !fenster->isVisible() || !fenster->screen())
        return;
    const QRect flaeche = fenster->screen()->availableGeometry();
    const QMargins m = Fensterrahmen(fenster);
    const QRect rahmen = fenster->geometry().marginsAdded(m);
    const QPoint ecke = EckeInDerFlaeche(rahmen.topLeft(), rahmen.size(), flaeche);
    // Placed by its client area, which the window system puts exactly where
    // it is asked to, frame known or not.
    if (ecke != rahmen.topLeft())
        fenster->setGeometry(QRect(ecke + links_oben(m), fenster->size()));
}
