#pragma once
// "Ionentriebwerke Nutzlast über spezifischer Impuls" (menu "Nutzlast
// Ionentriebwerke"): engine, structure, solar-generator and trajectory
// inputs, one of fifteen chart modes and the range of the swept quantity;
// "Erstellen" writes the rows into the result table and shows the line
// chart in the shared chart window, modally (the computations are
// ionendiagramm.hpp).

#include "lowthrust/sizing/ionendiagramm.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QGroupBox;
class QLabel;
class QPushButton;

class TIonendiagramm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TIonendiagramm(QWidget* parent = nullptr);

    TZahlenEdit* spez_impuls = nullptr;
    TZahlenEdit* Triebwerksanzahl = nullptr;
    TZahlenEdit* schub = nullptr;
    TZahlenEdit* gewicht = nullptr;
    TZahlenEdit* tankanteil = nullptr;
    TZahlenEdit* strukturen = nullptr;
    TZahlenEdit* nutzlast = nullptr;
    TZahlenEdit* gesamtgewicht = nullptr;
    TZahlenEdit* sla = nullptr;
    TZahlenEdit* stromverbrauch = nullptr;
    TZahlenEdit* sonnenlicht = nullptr;
    TZahlenEdit* dist = nullptr;
    TZahlenEdit* verde = nullptr;
    TZahlenEdit* reisedauer = nullptr;
    TZahlenEdit* StartTabelle = nullptr;
    TZahlenEdit* EndTabelle = nullptr;
    QLabel* Startlabel = nullptr;
    QLabel* Endlabel = nullptr;
    QGroupBox* Modus = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // "Erstellen": false when nothing was shown (a message, a stop).
    bool Button1Click();
    // Makes the form follow the chosen mode.
    void ModusClick();

private:
    bool EingabenLesen(IonendiagrammEingabe& e);
};
