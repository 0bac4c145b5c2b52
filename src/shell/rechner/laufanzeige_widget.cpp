/*
 * Draws a run's progress by polling: between Beginn and Ende a timer calls Auffrischen, which asks
 * the `stand_` callback and turns its share into a bar position. The bar never learns by itself
 * that a run is over, so each Beginn needs its Ende.
 */
#include "shell/rechner/laufanzeige_widget.hpp"

#include "core/keepalive.hpp"
#include "shell/rechner/formular_qt.hpp"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Steps of the bar: a share of 0.4567 becomes position 457.
constexpr int stufen = 1000;
}

TLaufanzeige::TLaufanzeige(QWidget* eltern, std::function<Stand()> stand, bool mit_anhalten)
    : QWidget(eltern), stand_(std::move(stand))
{
    setObjectName(QStringLiteral("Laufanzeige"));
    Balken = new QProgressBar(this);
    Balken->setObjectName(QStringLiteral("Fortschritt"));
    Balken->setRange(0, stufen);
    Balken->setValue(0);
    Balken->setTextVisible(false);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Balken, 1);
    if (mit_anhalten) {
        Anhalten = Knopf(this, "Anhalten", QStringLiteral("Anhalten"), false);
        Anhalten->setEnabled(false);
        Anhalten->setToolTip(QStringLiteral("Hält die laufende Berechnung an (Esc)"));
        connect(Anhalten, &QPushButton::clicked, this, [] { SimulationAnhalten(); });
        l->addWidget(Anhalten);
    }
    uhr_ = new QTimer(this);
    uhr_->setInterval(100);
    connect(uhr_, &QTimer::timeout, this, &TLaufanzeige::Auffrischen);
}

void TLaufanzeige::Beginn()
{
    Balken->setValue(0);
    Balken->setTextVisible(true);
    // Drops the text left over from the previous run until the first timer tick.
    Balken->setFormat(QStringLiteral("%p %"));
    uhr_->start();
}

void TLaufanzeige::Ende()
{
    uhr_->stop();
    Balken->setValue(0);
    Balken->setTextVisible(false);
}

void TLaufanzeige::Auffrischen()
{
    if (!stand_)
        return;
    const Stand s = stand_();
    // std::clamp lets NaN through and std::lround has no defined result for it, so such a share
    // counts as 0.
    const double a = std::isfinite(s.anteil) ? std::clamp(s.anteil, 0.0, 1.0) : 0.0;
    Balken->setValue(static_cast<int>(std::lround(a * stufen)));
    Balken->setFormat(s.text.isEmpty() ? QStringLiteral("%p %") : s.text + QStringLiteral(" – %p %"));
}
