#pragma once
// "ICBM berechnen" (menu "Reichweite ICBM"): the closed-form range of a
// missile after burnout, for one burnout state or as diagrams over speed or
// angle. The computations are reichweite_icbm.hpp.

#include "ascent/flights/reichweite_icbm.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QGroupBox;
class QPushButton;

class TICBMFormularForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TICBMFormularForm(QWidget* parent = nullptr);

    TZahlenEdit* V = nullptr;
    TZahlenEdit* Winkel = nullptr;
    TZahlenEdit* Start = nullptr;
    TZahlenEdit* Ende = nullptr;
    QGroupBox* Option = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    bool Button1Click();
    bool Button2Click();
};
