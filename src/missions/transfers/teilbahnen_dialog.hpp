#pragma once
// "Zeit auf Teilbahnen" (menu "Zeit in Teilumlaufbahn"): the times between
// periapsis, two positions and the apoapsis of an orbit around the chosen
// central body; "Tabelle", "Umlaufszeit", "ΔT", "Körper" and the orbit
// chart. The computations are teilbahnen.hpp.

#include "missions/transfers/bahnaenderung_dialog.hpp"
#include "missions/transfers/teilbahnen.hpp"

class TTeilbahnenFormular : public TBahnkoerperDialog {
    Q_OBJECT
public:
    explicit TTeilbahnenFormular(QWidget* parent = nullptr);

    TZahlenEdit* peristart = nullptr;
    TZahlenEdit* apostart = nullptr;
    TZahlenEdit* position1 = nullptr;
    TZahlenEdit* position2 = nullptr;
    QCheckBox* Grafikanzeigen = nullptr;
    QPushButton* calcbut = nullptr;
    QPushButton* tablebut = nullptr;
    QPushButton* umlaufszeitbut = nullptr;
    QPushButton* deltatbutton = nullptr;
    QPushButton* okbutton = nullptr;

    bool calcbutClick();
    bool tablebutClick();
    // "ΔT": the duration dialog ("Zeitdifferenz negativ" turns the time
    // back); only "&Ok" sets position 2.
    bool deltatbuttonClick();
    bool umlaufszeitbutClick() { return UmlaufszeitSetzen(peristart, apostart); }

private:
    // Reads the fields and puts the smaller position first (in the fields).
    bool lesen(TeilbahnEingabe& e);
};
