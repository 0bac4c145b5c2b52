#pragma once
// The table window: a second result table in a window of its own, which
// calculators with long tables fill through erg::Tabellenform() and show.

#include <QMainWindow>

#include "shell/ausgabe/tabellenform.hpp"

namespace erg {

class ErgebnisAnsicht;

class TTabellenform : public QMainWindow {
    Q_OBJECT
public:
    explicit TTabellenform(QWidget* parent = nullptr, TTabellenformDaten* daten = nullptr);
    ~TTabellenform() override;

    TTabellenformDaten& Daten() const { return *daten_; }
    ErgebnisAnsicht* erg() const { return ansicht_; }

    // Fits the columns, sets the height to the rows and shows the window.
    void ResizeTable();
    void HeightAdjust();
    void Zeilenrechts();

private:
    void speichernAls(bool html);
    void breiteAnpassen();
    QSize aufDemBildschirm(QSize s) const;

    TTabellenformDaten* daten_;
    ErgebnisAnsicht* ansicht_;
};

// The program's table window (created at start; nullptr before).
TTabellenform* TabellenformFenster();

}  // namespace erg
