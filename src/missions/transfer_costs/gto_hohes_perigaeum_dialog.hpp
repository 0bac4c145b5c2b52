#pragma once
// "Bahnänderung mit dV Rest" (menu "GTO mit hohem Perigäum"): the search of
// the intermediate perigee and inclination ("Rechnen") and three tables of
// the two parts. The computations are gto_hohes_perigaeum.hpp.

#include "missions/transfer_costs/gto_hohes_perigaeum.hpp"
#include "shell/rechner/rechner_dialog.hpp"

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TGTOHighPeriForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TGTOHighPeriForm(QWidget* parent = nullptr);

    TZahlenEdit* peristart = nullptr;
    TZahlenEdit* apostart = nullptr;
    TZahlenEdit* inklstart = nullptr;
    TZahlenEdit* inklend = nullptr;
    TZahlenEdit* dvAenderung = nullptr;
    QGroupBox* Option = nullptr;
    QCheckBox* Optimze = nullptr;
    QPushButton* Rechnen = nullptr;
    QPushButton* TabelledV = nullptr;
    QPushButton* TabelleWinkel = nullptr;
    QPushButton* TabelleKombi = nullptr;

    bool RechnenClick();
    bool TabelledVClick();
    bool TabelleWinkelClick();
    bool TabelleKombiClick();
    // "Ziel dv für GEO" counts only for "Apogäum dV".
    void OptionClick();

private:
    bool lesen(GtoHochEingabe& e);
    // Runs a command with the hourglass cursor (the search through Lauf:
    // Esc stops it).
    bool befehl(QPushButton* knopf, const std::function<void(const GtoHochEingabe&)>& rechnung);
};
