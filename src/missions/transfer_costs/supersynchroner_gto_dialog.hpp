#pragma once
// "Supersynchroner GTO": table and chart over the apogee of a
// supersynchronous transfer orbit, the apogee for the satellite's budget and
// the plane change it allows. Stores no inputs and no position. The
// computations are supersynchroner_gto.hpp.

#include "missions/transfer_costs/supersynchroner_gto.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TSupersynchronerGTOForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSupersynchronerGTOForm(QWidget* parent = nullptr);

    TZahlenEdit* startdist = nullptr;
    TZahlenEdit* enddist = nullptr;
    TZahlenEdit* step = nullptr;
    TZahlenEdit* inklination = nullptr;
    TZahlenEdit* perigaeumdist = nullptr;
    TZahlenEdit* deltav = nullptr;
    QPushButton* CalcTable = nullptr;
    QPushButton* CalcApogaeum = nullptr;
    QPushButton* CalcInklination = nullptr;
    QPushButton* geschwindigkeit1 = nullptr;  // "Grafik"

    bool CalcTableClick();
    bool CalcApogaeumClick();
    bool CalcInklinationClick();
    bool geschwindigkeit1Click();

private:
    bool lesen(SupersynchronEingabe& e);
};
