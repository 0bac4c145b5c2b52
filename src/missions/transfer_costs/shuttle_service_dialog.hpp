#pragma once
// "Nutzlast absetzen und zurückkehren" (menu "Shuttle Service"): the
// smallest transfer stage for a payload up and a mass back, and four tables
// with charts. The computations are shuttle_service.hpp; the inputs live in
// the settings section "ShuttleService".

#include "missions/transfer_costs/shuttle_service.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TShuttleServiceForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TShuttleServiceForm(QWidget* parent = nullptr);

    TZahlenEdit* Nutzlast = nullptr;
    TZahlenEdit* Bergungsmasse = nullptr;
    TZahlenEdit* Geschwindigkeit = nullptr;
    TZahlenEdit* SpezifischerImpuls = nullptr;
    TZahlenEdit* Strukturfaktor = nullptr;
    TZahlenEdit* Abwurftanks = nullptr;
    TZahlenEdit* FesterAnteil = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* MasseTab = nullptr;
    QPushButton* dVTab = nullptr;
    QPushButton* ImpulsTab = nullptr;
    QPushButton* VollLeerTab = nullptr;

    bool BerechnenClick();
    // A table: the range dialog with its presets; only "Berechnen" there
    // runs it; the chart in a new plot window owned by this window.
    bool TabelleClick(ShuttleTabelle t);

private:
    bool lesen(ShuttleEingabe& e);
};
