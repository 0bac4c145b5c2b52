#pragma once
// "Orbitänderungen" (menu "Hohmann Bahnberechnungen"): start and target orbit,
// "Berechnen", "dV min", "Tabelle", "Tabelle Apo", "dV gegeben",
// "c3 in Apo", "Umlaufszeit", "Körper", two lists of the central body's
// moons or planets and the orbit chart. The computations are
// orbitaenderungen.hpp.

#include "missions/transfers/bahnaenderung_dialog.hpp"
#include "missions/transfers/orbitaenderungen.hpp"

class QComboBox;

class TOrbitAenderungenForm : public TBahnaenderungDialog {
    Q_OBJECT
public:
    explicit TOrbitAenderungenForm(QWidget* parent = nullptr);

    TZahlenEdit* ApoEnde = nullptr;
    QComboBox* Mond1Combo = nullptr;
    QComboBox* Mond2Combo = nullptr;
    QCheckBox* UseOprPoint = nullptr;
    QPushButton* Button1 = nullptr;  // "dV min"
    QPushButton* Button2 = nullptr;  // "Tabelle Apo"
    QPushButton* Button3 = nullptr;  // "dV gegeben"
    QPushButton* Button4 = nullptr;  // "c3 in Apo"

    bool calcbutClick();
    bool Button1Click();
    bool tablebutClick();
    bool Button2Click();
    bool Button3Click();
    bool Button4Click();
    // A body chosen in the start list or the target list.
    void Mond1ComboSelect();
    void Mond2ComboChange();

protected:
    void NachKoerperwahl() override;

private:
    bool lesen(OrbitaenderungEingabe& e);
    void koerper_setzen(QComboBox* liste, TZahlenEdit* peri, TZahlenEdit* apo, TZahlenEdit* inkl);
};
