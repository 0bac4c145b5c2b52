#pragma once
// The dialog "Start von der Erde": vehicle and launch-site lists, parking
// orbit, target orbit and inclination; "Berechnen" writes the rows into the
// main window's result table (the computation is start_von_der_erde.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QListWidget;
class QPushButton;
class TZahlenEdit;

class Tstartberechnungsformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tstartberechnungsformular(QWidget* parent = nullptr);

    QListWidget* Zorbelnliste = nullptr;
    QListWidget* Startgelaende = nullptr;
    TZahlenEdit* startorbit = nullptr;
    TZahlenEdit* peri = nullptr;
    TZahlenEdit* apo = nullptr;
    TZahlenEdit* inklinat = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* Schliessen = nullptr;

    // Target velocity of the last computation, m/s.
    double Geschw = 0;

    // "Berechnen"; false when an input was refused or the payload failed
    // (the message has been shown).
    bool BerechnenClick();

protected:
    void BeimZeigen() override;

private:
    void StartgelaendeClick();
    void InklinatExit();
    void ZorbelnlisteFuellen();
};
