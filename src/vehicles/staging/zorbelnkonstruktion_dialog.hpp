#pragma once
// The dialog "Zorbelnberechnung" (simple): stage count, start mass, full/
// empty ratios, divider bounds, specific impulses and target velocity of the
// split optimiser with fixed ratios (zorbelnkonstruktion.hpp). Shown
// modally; "Berechnen" runs the search, saves the report and writes the
// stage table, then closes the dialog. Refused input keeps it open.

#include <array>

#include "vehicles/staging/stufung_dialog.hpp"

class QPushButton;

class TZorbelnberechnung : public TStufungDialog {
    Q_OBJECT
public:
    explicit TZorbelnberechnung(QWidget* parent = nullptr);

    std::array<TZahlenEdit*, 5> verhaeltnis{};
    QPushButton* BitBtn1 = nullptr;

    // "Berechnen"; true when the result was written (the dialog then closes).
    bool BitBtn1Click();
};
