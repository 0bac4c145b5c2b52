#pragma once
// The dialog "Stufenmasse über Strukturfaktor berechnen": payload, structure
// factor, required velocity, specific impulse and target mass; "&Berechnen"
// writes the stage into the main window's result table and a summary under
// the fields (stufe_strukturfaktor.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QLabel;
class QPushButton;

class TStruktuffaktorStufenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStruktuffaktorStufenForm(QWidget* parent = nullptr);

    TZahlenEdit* Voll = nullptr;
    TZahlenEdit* Struktur = nullptr;
    TZahlenEdit* zielv = nullptr;
    TZahlenEdit* spez = nullptr;
    TZahlenEdit* Zielmasse = nullptr;
    QLabel* Ergebnis = nullptr;
    QPushButton* Button2 = nullptr;  // "&Berechnen"
    QPushButton* Button1 = nullptr;  // "&Ok"

    // "&Berechnen"; false when an input was refused. A structure factor too
    // small for the velocity is reported in `Ergebnis`, the others in a box.
    bool Button2Click();
};
