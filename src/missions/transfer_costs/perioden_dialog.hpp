#pragma once
// "Perioden" (menu "Simulation"): the phase angles of two periods as a
// chart. Stores no inputs. The computation is perioden.hpp.

#include "missions/transfer_costs/perioden.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TPeriodenFormular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TPeriodenFormular(QWidget* parent = nullptr);

    TZahlenEdit* Periode1 = nullptr;
    TZahlenEdit* Periode2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Zeigen"
    QPushButton* Button2 = nullptr;  // "Beenden"

    bool Button1Click();
};
