#pragma once
// The dialog "Stufenkonstruktion": propellant, thrust, the mass on top and
// five options; "Berechnen" lists the stage's component masses in the main
// window's result table (stufenkonstruktion.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QPushButton;

class Tstufenkonstruktionsform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tstufenkonstruktionsform(QWidget* parent = nullptr);

    TZahlenEdit* oberstufen = nullptr;
    TZahlenEdit* schub = nullptr;
    TZahlenEdit* treibstoff = nullptr;
    QCheckBox* Getrenntetanks = nullptr;
    QCheckBox* Wasserstoff = nullptr;
    QCheckBox* Letztestufe = nullptr;
    QCheckBox* druckfoerderung = nullptr;
    QCheckBox* duese = nullptr;
    QPushButton* calcbut = nullptr;
    QPushButton* okbut = nullptr;

    // "Berechnen"; false when an input was refused (the message was shown).
    bool calcbutClick();
};
