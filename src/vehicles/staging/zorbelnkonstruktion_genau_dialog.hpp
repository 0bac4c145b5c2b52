#pragma once
// The dialog "Zorbelnberechnung" (modelled): stage count, propellant of
// stage 1, divider bounds, specific impulses, pressure feed per stage and
// target velocity of the split optimiser with modelled stage masses
// (zorbelnkonstruktion_genau.hpp). Shown modally; "Berechnen" runs the
// search with the hourglass cursor, saves the report and writes the stage
// table, then closes the dialog. Refused input keeps it open.

#include <array>

#include "vehicles/staging/stufung_dialog.hpp"

class QCheckBox;
class QPushButton;

class TZorbelnberechnungModern : public TStufungDialog {
    Q_OBJECT
public:
    explicit TZorbelnberechnungModern(QWidget* parent = nullptr);

    std::array<QCheckBox*, 5> druck{};
    QPushButton* Berechnungsbutton = nullptr;

    // "Berechnen"; true when the result was written (the dialog then closes).
    bool BerechnungsbuttonClick();
};
