#pragma once
// "Erdbeobachtung" (menu "Breite eines Streifens"): strip width, resolution
// and contact times of a camera on a circular orbit. The computations are
// erdbeobachtung.hpp.

#include "missions/satellites/erdbeobachtung.hpp"
#include "missions/satellites/koerperlisten_dialog.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TErdbeobachtungsForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TErdbeobachtungsForm(QWidget* parent = nullptr);

    TZahlenEdit* Hoehe = nullptr;
    TZahlenEdit* Brennweite = nullptr;
    TZahlenEdit* sensor = nullptr;
    TZahlenEdit* Pixels = nullptr;
    TZahlenEdit* Umlaufe = nullptr;
    TKoerperfelder Koerper;
    QPushButton* Berechnen = nullptr;
    QPushButton* HoeheBerechnen = nullptr;

    bool BerechnenClick();
    bool HoeheBerechnenClick();

private:
    bool lesen(ErdbeobachtungEingabe& e);
};
