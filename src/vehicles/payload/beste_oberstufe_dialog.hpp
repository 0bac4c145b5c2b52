#pragma once
// "Beste Stufe berechnen": the inputs of the best-upper-stage search, and the
// main window's command "Beste Oberstufe finden" that asks for the vehicle
// and these inputs, writes the table (beste_oberstufe.hpp) and shows the
// payload over the stage's full mass in a plot window of its own.
//
// The dialog keeps its values in the settings section "Oberstufefinden".
// "Berechnen" checks the fields (a refused one gets its message and the
// focus) and closes the dialog with OK.

#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/payload/beste_oberstufe.hpp"

class QCheckBox;
class QPushButton;

class TBesteStufeForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TBesteStufeForm(QWidget* parent = nullptr);

    TZahlenEdit* Konstant = nullptr;
    TZahlenEdit* Teiler = nullptr;
    TZahlenEdit* Start = nullptr;
    TZahlenEdit* Ende = nullptr;
    TZahlenEdit* Step = nullptr;
    TZahlenEdit* Zielgeschwindigkeit = nullptr;
    TZahlenEdit* impuls = nullptr;
    QCheckBox* ChangeLastStage = nullptr;
    QPushButton* Berechnen = nullptr;

    // "Berechnen": reads and checks the fields; closes with OK when they
    // are usable.
    bool BerechnenClick();
    // The inputs "Berechnen" accepted.
    const BesteOberstufeEingabe& Eingabe() const { return eingabe_; }

private:
    BesteOberstufeEingabe eingabe_;
};

// "Beste Oberstufe finden": the first vehicle ticked in the vehicle choice
// (nothing happens when none is ticked), the inputs of TBesteStufeForm, then
// the table and the chart. Stops at a cancelled dialog.
void BesteOberstufefinden1Click(QWidget* hauptfenster);
