#pragma once
// "Orbitänderungen" (menu "Einen Bahnpunkt ändern"): one burn that moves the
// opposite apsis to a new height, with a plane change; "Berechnen",
// "Tabelle", "Umlaufszeit", "Körper" and the chart of the two orbits. The
// computations are einimpulsaenderung.hpp.

#include "missions/transfers/bahnaenderung_dialog.hpp"
#include "missions/transfers/einimpulsaenderung.hpp"

class TEinImpulsAerndungForm : public TBahnaenderungDialog {
    Q_OBJECT
public:
    explicit TEinImpulsAerndungForm(QWidget* parent = nullptr);

    bool calcbutClick();
    bool tablebutClick();

private:
    bool lesen(EinImpulsEingabe& e);
};
