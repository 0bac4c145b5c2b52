#pragma once
// "Mondumlaufbahnen" (menu "Mondumlaufbahn"): the braking into an orbit
// around a moon for an approach speed, or along a chain of planet orbits
// that starts with an orbit computed in the planet-orbit window. The
// computations are mondumlaufbahn.hpp.

#include "missions/insertion/mondumlaufbahn.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QComboBox;
class QPushButton;

class Tmondumlaufbahnen : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tmondumlaufbahnen(QWidget* parent = nullptr);

    QComboBox* liste = nullptr;
    TZahlenEdit* periapsis = nullptr;
    TZahlenEdit* apoapsis = nullptr;
    TZahlenEdit* annaeherung = nullptr;
    QCheckBox* Grafikanzeigen = nullptr;
    QPushButton* planetenbahn = nullptr;
    QPushButton* calcbut = nullptr;

    bool calcbutClick();
    // Shows the planet-orbit window modally for the moon's planet; the
    // chain starts from the orbit computed there last.
    bool planetenbahnClick();

private:
    bool lesen(MondumlaufEingabe& e);
};
