#pragma once
// The dialog "Stufenabmessungen": oxidiser and fuel tank of a stage over a
// range of diameters; "Berechnen" lists the diameters of smallest surface
// and mass in the main window's result table and shows surface and mass
// over the diameter in two plot windows (stufenabmessungen.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QComboBox;
class QPushButton;

class TStufenabmessungenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStufenabmessungenForm(QWidget* parent = nullptr);

    QComboBox* OxydatorCombo = nullptr;
    TZahlenEdit* DichteOxy = nullptr;
    TZahlenEdit* MischungOx = nullptr;
    TZahlenEdit* Tankabschluss = nullptr;
    QCheckBox* Integraltank = nullptr;
    QComboBox* TreibstoffCombo = nullptr;
    TZahlenEdit* DichteTr = nullptr;
    TZahlenEdit* Menge = nullptr;
    TZahlenEdit* Berstdruck = nullptr;
    QComboBox* WerkstoffCombo = nullptr;
    TZahlenEdit* ZugfestigkeitEdit = nullptr;
    TZahlenEdit* Zuschlag = nullptr;
    TZahlenEdit* StartEdit = nullptr;
    TZahlenEdit* EndeEdit = nullptr;
    TZahlenEdit* StepEdit = nullptr;
    QPushButton* CalcButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // "Berechnen"; false when an input was refused (the message was shown).
    bool CalcButtonClick();
};
