#pragma once
// "Spezifischer Impuls finden" (menu "Geschwindigkeitsänderung bei opt
// impuls finden"): the exhaust velocity that gives the largest velocity
// change of an ion-propulsion system of given mass, its line and bar
// charts, four tables over one input and two two-dimensional tables (the
// computations are impulsfinder.hpp). Its values are kept in the settings
// section "IonSpezForm1".

#include "lowthrust/sizing/auslegung_dialog.hpp"
#include "lowthrust/sizing/impulsfinder.hpp"

class TIonImpulsFinder : public TAuslegungsDialog {
    Q_OBJECT
public:
    explicit TIonImpulsFinder(QWidget* parent = nullptr);

    TZahlenEdit* GesamtmasseEdit = nullptr;
    TZahlenEdit* TreibstoffStromversorgung = nullptr;
    TZahlenEdit* DauerEdit = nullptr;
    QPushButton* Button1 = nullptr;

    // The commands; false when nothing was computed (a message, a cancelled
    // range, a stop).
    bool Button1Click();
    bool TabelleClick(ImpulsTabelle art);
    bool TabelleImpulsZeitStrom(bool dv);

private:
    // Reads the fields; the check of the inputs comes with each command (a
    // table checks them with the values it puts into its varied field).
    bool EingabenLesen(ImpulsfinderEingabe& e);
};
