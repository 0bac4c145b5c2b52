#pragma once
// The tank dialog (menu "Tankberechnungen"): one propellant tank from its
// dimensions, burst pressure, contents and material; "Berechnen" lists it in
// the main window's result table (tankberechnung.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QComboBox;
class QPushButton;

class TTankForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TTankForm(QWidget* parent = nullptr);

    TZahlenEdit* Durchmesser = nullptr;
    TZahlenEdit* Laenge = nullptr;
    TZahlenEdit* Tankabschluss = nullptr;
    QCheckBox* KugeltankCheckBox = nullptr;
    TZahlenEdit* Berstdruck = nullptr;
    TZahlenEdit* Zuschlag = nullptr;
    QComboBox* Treibstoff = nullptr;
    TZahlenEdit* Dichte = nullptr;
    QComboBox* WerkstoffCombo = nullptr;
    TZahlenEdit* Zugfestigkeit = nullptr;
    QPushButton* CalcButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // "Berechnen"; false when an input was refused (the message was shown).
    bool CalcButtonClick();

protected:
    // The cylinder fields follow the restored check box.
    void NachDemLaden() override;

private:
    // A sphere has no cylinder length and no caps.
    void KugeltankUmschalten();
};
