#pragma once
// The dialog "Druckgefoerderte Stufe": oxidiser and fuel with their masses,
// tank pressure and tank shape; "Berechne" lists the quick estimate in the
// main window's result table (druckgefoerderte_stufe.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TDruckgefoerderteStufeForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TDruckgefoerderteStufeForm(QWidget* parent = nullptr);

    QComboBox* oxydator = nullptr;
    TZahlenEdit* masseoxid = nullptr;
    QComboBox* treibstoff = nullptr;
    TZahlenEdit* massefuel = nullptr;
    TZahlenEdit* brennkammerdruck = nullptr;
    QGroupBox* Tankform = nullptr;
    QRadioButton* Kugeltank = nullptr;
    QRadioButton* Zylindertank = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* Schliesse = nullptr;

    // "Berechne"; false when an input was refused (the message was shown).
    bool BerechnenClick();
};
