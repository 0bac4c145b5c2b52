#pragma once
// "Überflugszeit": how long a ground station sees a satellite passing over
// it, for one angle or as a table over the angle. The computations are
// ueberflug.hpp.

#include "missions/satellites/koerperlisten_dialog.hpp"
#include "missions/satellites/ueberflug.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TUeberflugFormular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TUeberflugFormular(QWidget* parent = nullptr);

    TZahlenEdit* Peri = nullptr;
    TZahlenEdit* Apo = nullptr;
    TZahlenEdit* Hoehe = nullptr;
    TZahlenEdit* Winkel = nullptr;
    TKoerperfelder Koerper;
    TZahlenEdit* Endwinkel = nullptr;
    TZahlenEdit* Step = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* HoeheBerechnen = nullptr;

    bool BerechnenClick();
    // "Tabelle erstellen".
    bool HoeheBerechnenClick();

private:
    // Reads the fields, orders apsides and height and shows the moved values.
    bool lesen(UeberflugEingabe& e);
};
