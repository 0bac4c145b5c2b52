#pragma once
// The dialog "Einsparungen durch Wiederverwendung": production, launch and
// recovery costs, reuse and launch counts and the learning curve;
// "Berechnen" writes the table of average costs into the main window's
// result table and, when asked, shows the chart (wiederverwendung.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QPushButton;

class TWiederverwendungKostenRechnungForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TWiederverwendungKostenRechnungForm(QWidget* parent = nullptr);

    TZahlenEdit* GesamtkostenEdit = nullptr;
    TZahlenEdit* WiederverwendungEdit = nullptr;
    TZahlenEdit* StartkostenEdit = nullptr;
    TZahlenEdit* BergungEdit = nullptr;
    TZahlenEdit* AnzahlWiederVerwendungEdit = nullptr;
    TZahlenEdit* AnzahkStartsEdit = nullptr;
    TZahlenEdit* ErfahrungskurveEdit = nullptr;
    QCheckBox* GrafikCheckBox = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // "Berechnen"; false when an input was refused (the message was shown).
    bool BerechnenButtonClick();
};
