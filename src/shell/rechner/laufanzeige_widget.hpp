#pragma once
// The progress of a dialog's long run and its stop button, in one row: a
// progress bar with a text and "Anhalten". While the dialog runs (between
// Beginn() and Ende()) the button is enabled and sets the stop flag of the
// runs, and the bar shows what `stand` returns, read every 100 ms (the run
// keeps the window alive through KeepAlive(), which lets the timer fire).
// Between runs the bar is empty and the button disabled.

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
    TLaufanzeige(QWidget* eltern, std::function<Stand()> stand);

    void Beginn();
    void Ende();
    // Reads the state now (the timer does it every 100 ms).
    void Auffrischen();

    QProgressBar* Balken = nullptr;
    QPushButton* Anhalten = nullptr;

private:
    std::function<Stand()> stand_;
    QTimer* uhr_ = nullptr;
};
