#pragma once
// TEinschwenkenFormEingabe ("EinschwenkenFormEingabe"): the inputs of the
// insertion by ion-drive spiral (einschwenken.hpp): where braking starts,
// the closest approach and the excess speed, and whether to compute once
// ("&Ok") or a table over one of the three (its range through the value
// table dialog). The fields are kept in the section of the form's name.

#include "lowthrust/ion/einschwenken.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TEinschwenkenFormEingabe : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TEinschwenkenFormEingabe(QWidget* parent = nullptr);

    TZahlenEdit* Startdistanz = nullptr;
    TZahlenEdit* MinimalAbstand = nullptr;
    TZahlenEdit* V_Unendlich = nullptr;
    QPushButton* Button1 = nullptr;  // "&Ok"
    QPushButton* Button2 = nullptr;  // "Hillssphäre"
    QPushButton* Button3 = nullptr;  // "Einflussspähre"
    QPushButton* Button4 = nullptr;  // "Tabelle Distanz" (start distance)
    QPushButton* Button6 = nullptr;  // "Tabelle Distanz" (minimum distance)
    QPushButton* Button5 = nullptr;  // "Tabelle v"

    TEinschwenkcalcMode Mode = tnormal;
    double start = 0, ende = 0, step = 0;

    // The fields; false (message shown) when one is no number.
    bool Eingabe(EinschwenkEingabe& e);
    // The range dialog for a table over the value x: 0 .. x in tenths,
    // whole numbers; its three values whatever way it was closed.
    bool BereichEingeben(double x);

private:
    void tabelle(TZahlenEdit* feld, TEinschwenkcalcMode mode);
};
