#pragma once
// The progress of a dialog's long run and its stop button, in one row: a
// progress bar with a text and "Anhalten" (or only the bar, for a window
// with a stop button of its own). The run scope (TLaufrahmen, whose
// Laufvorgaben name it) starts it with Beginn() and arms its button, which
// sets the stop flag of the runs; while the run lasts the bar shows what
// `stand` returns, read every 100 ms (the run keeps the window alive through
// KeepAlive(), which lets the timer fire). Between runs the bar is empty and
// the button disabled.

#include <QString>
#include <QWidget>

#include <functional>

class QProgressBar;
class QPushButton;
class QTimer;

class TLaufanzeige : public QWidget {
    Q_OBJECT
public:
    struct Stand {
        double anteil = 0;  // 0..1
        QString text;       // what runs; empty: only the share
    };
    TLaufanzeige(QWidget* eltern, std::function<Stand()> stand, bool mit_anhalten = true);

    void Beginn();
    void Ende();
    // Reads the state now (the timer does it every 100 ms).
    void Auffrischen();

    QProgressBar* Balken = nullptr;
    QPushButton* Anhalten = nullptr;  // none without its button

private:
    std::function<Stand()> stand_;
    QTimer* uhr_ = nullptr;
};
