#pragma once
// "Aerobraking" (menu "&Aerobraking"): passes through the atmosphere that
// lower the apoapsis to the wanted circular orbit; rows per pass and, on
// request, a chart. The computation is aerobraking.hpp. The central body
// (mass and radius) lives in section "Koerperauswahl" of the settings.

#include "missions/satellite_orbits/aerobraking.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class Taerobrakingform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Taerobrakingform(QWidget* parent = nullptr);
    ~Taerobrakingform() override;

    TZahlenEdit* Peristart = nullptr;
    TZahlenEdit* Apostart = nullptr;
    TZahlenEdit* Kreisbahn = nullptr;
    QGroupBox* Modus = nullptr;
    TZahlenEdit* ms = nullptr;
    TZahlenEdit* Energie = nullptr;
    TZahlenEdit* Erwaermung = nullptr;
    QGroupBox* Materialauswahl = nullptr;
    TZahlenEdit* Material = nullptr;
    QLineEdit* Bezeichnung = nullptr;
    QCheckBox* Grafikenzeigen = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* Koerper = nullptr;
    QPushButton* Button1 = nullptr;

    // The central body: kg and km.
    double Masse = 0;
    double Radius = 0;

    void ModusClick();
    void MaterialauswahlClick();
    // "Himmelskörper": the central-body dialog, modally.
    void KoerperClick();
    bool BerechnenButtonClick();

protected:
    void NachDemLaden() override;
};
