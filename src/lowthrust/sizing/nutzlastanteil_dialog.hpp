#pragma once
// "Maximaler Nutzlastanteil finden" (menu "Nutzlast bei opt Impuls finden"):
// the exhaust velocity that leaves the largest payload of a solar-electric
// ion stage, its line and bar charts, three tables over one input and the
// two-dimensional table (the computations are nutzlastanteil.hpp).

#include "lowthrust/sizing/auslegung_dialog.hpp"
#include "lowthrust/sizing/nutzlastanteil.hpp"

class TMaximalerNutzlastanteilfindenForm : public TAuslegungsDialog {
    Q_OBJECT
public:
    explicit TMaximalerNutzlastanteilfindenForm(QWidget* parent = nullptr);

    TZahlenEdit* gesamtgewichtEdit = nullptr;
    TZahlenEdit* DauerEdit = nullptr;
    TZahlenEdit* Geschwindigkeitsaenderung = nullptr;
    QPushButton* Button1 = nullptr;

    // The commands; false when nothing was computed (a message, a cancelled
    // range, a stop).
    bool Button1Click();
    bool TabelleClick(NutzlastTabelle art);
    bool StromDauerClick(bool masse);

private:
    // Reads the fields; the check of the inputs comes with each command (a
    // table checks them with the values it puts into its varied field).
    bool EingabenLesen(NutzlastanteilEingabe& e);
};
