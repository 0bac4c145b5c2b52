#pragma once
// The window "Neo Bewegung berechnen" of "NEO Bahnänderung Ionentriebwerk":
// the object, the ion drive, the duration and the band of distances where
// the drive works (neo_ionen.hpp holds the computations).

#include "missions/neo/neo_ionen.hpp"
#include "missions/neo/neo_objekt_dialog.hpp"

class QCheckBox;
class QPushButton;

class TNeoAenderungSmallForm : public TNeoDialog {
    Q_OBJECT
public:
    explicit TNeoAenderungSmallForm(QWidget* parent = nullptr);

    TZahlenEdit* Masse = nullptr;
    TZahlenEdit* Spezimpuls = nullptr;
    TZahlenEdit* Treibstoff = nullptr;
    TZahlenEdit* Leistung = nullptr;
    TZahlenEdit* Wirkungsgrad = nullptr;
    QCheckBox* SolarEcheck = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    TZahlenEdit* Distanz1 = nullptr;
    TZahlenEdit* Distanz2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* solarNorSolar = nullptr;

    // The distance series of the last run.
    TMesswerte werte;

    bool Button1Click();
    bool Button2Click();
    bool solarNorSolarClick();

protected:
    void ObjektGeladen() override;

private:
    bool lesen(NeoIonenEingabe& e);
};
