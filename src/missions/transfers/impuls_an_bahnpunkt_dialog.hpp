#pragma once
// "Bahnberechnung" (menu "Bahnänderungen an beliebiger Position"): a speed
// change at a position of an orbit around the chosen central body and the
// new orbit; tables over the angle, the speed change or the position;
// "Körper" and the chart of both orbits. The computations are
// impuls_an_bahnpunkt.hpp.

#include "missions/transfers/bahnaenderung_dialog.hpp"
#include "missions/transfers/impuls_an_bahnpunkt.hpp"

class Tzeitdauerberechnungsform : public TBahnkoerperDialog {
    Q_OBJECT
public:
    explicit Tzeitdauerberechnungsform(QWidget* parent = nullptr);

    TZahlenEdit* peristart = nullptr;
    TZahlenEdit* apostart = nullptr;
    TZahlenEdit* Inklination = nullptr;
    TZahlenEdit* Aenderungpos = nullptr;
    TZahlenEdit* dvchange = nullptr;
    TZahlenEdit* Winkelaenderung = nullptr;
    QCheckBox* Zchange = nullptr;
    QCheckBox* GrafikAnzeigen = nullptr;
    QPushButton* calcbut = nullptr;
    QPushButton* Button3 = nullptr;  // "Tabelle dV"
    QPushButton* Button1 = nullptr;  // "Tabelle Winkel"
    QPushButton* Button2 = nullptr;  // "Tabelle Position"
    QPushButton* Button5 = nullptr;  // "&ok"

    bool calcbutClick();
    // The tables: the range dialog with the preset of the varied quantity;
    // only "Berechnen" there runs the table.
    bool TabelleClick(ImpulsGroesse g);

private:
    bool lesen(BahnpunktImpulsEingabe& e);
};
