#pragma once
// "BetriebszeitBestimmungsForm" (menu "Betriebsdauer bei opt Impuls
// finden"): the exhaust velocity that gives the shortest operating time of
// an ion-propulsion module, its line and bar charts, four tables over one
// input and two two-dimensional tables (the computations are
// betriebsdauer.hpp). Its values are kept in the settings section
// "IonentriebwerkBetriebsdauer".

#include "lowthrust/sizing/auslegung_dialog.hpp"
#include "lowthrust/sizing/betriebsdauer.hpp"

class TBetriebszeitBestimmungsForm : public TAuslegungsDialog {
    Q_OBJECT
public:
    explicit TBetriebszeitBestimmungsForm(QWidget* parent = nullptr);

    TZahlenEdit* gesamtgewichtEdit = nullptr;
    TZahlenEdit* IonenantriebEdit = nullptr;
    TZahlenEdit* Geschwindigkeitsaenderung = nullptr;
    QPushButton* BerechnenButton = nullptr;

    // The commands; false when nothing was computed (a message, a cancelled
    // range, a stop).
    bool BerechnenButtonClick();
    bool TabelleClick(DauerTabelle art);
    bool TabelleIonenantriebDV(bool dauer);

private:
    // Reads the fields; the check of the inputs comes with each command (a
    // table checks them with the values it puts into its varied field).
    bool EingabenLesen(BetriebsdauerEingabe& e);
};
