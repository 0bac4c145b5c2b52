#pragma once
// "Datenrate über Entfernung" (menu "Datenrate über abnehmende Distanz"):
// the rate ladder of a probe moving away. The computation is
// datenrate_distanz.hpp. Its values live in section "DatenrateEntfernung".

#include "missions/satellites/datenrate_distanz.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TDatenrateDistForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TDatenrateDistForm(QWidget* parent = nullptr);

    TZahlenEdit* Startdistanz = nullptr;
    TZahlenEdit* Enddistanz = nullptr;
    TZahlenEdit* Referenzdistanz = nullptr;
    TZahlenEdit* Referenzdatenrate = nullptr;
    TZahlenEdit* Abnahmefaktor = nullptr;
    TZahlenEdit* Geschwindigkeit = nullptr;
    TZahlenEdit* Mbit = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* Button2 = nullptr;

    bool BerechnenButtonClick();
};
