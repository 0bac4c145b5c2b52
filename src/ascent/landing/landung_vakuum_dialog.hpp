#pragma once
// "Landung auf einem Himmelskörper" (menu "Landung mit Abbremsung im
// Vakuum"): a braking descent onto the chosen central body; "Höhe" searches
// the ignition height, "Tabelle" varies one input. The computations are
// landung_vakuum.hpp.

#include "ascent/landing/landung_vakuum.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QGroupBox;
class QLabel;
class QPushButton;

class TLandeformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TLandeformular(QWidget* parent = nullptr);

    TZahlenEdit* Startdistanz = nullptr;
    TZahlenEdit* Dauer = nullptr;
    TZahlenEdit* Schub = nullptr;
    TZahlenEdit* Startmasse = nullptr;
    TZahlenEdit* Endmasse = nullptr;
    TZahlenEdit* Geschwindigkeit = nullptr;
    QGroupBox* Angabe = nullptr;
    QGroupBox* Tabelle = nullptr;
    QLabel* DauerLabel = nullptr;
    QLabel* DauerEinheit = nullptr;
    QLabel* Koerperlabel = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* HoeheButton = nullptr;
    QPushButton* TabelleButton = nullptr;
    QPushButton* KoerperButton = nullptr;

    bool Berechnen();
    bool Berechnenhoehe();
    bool TabelleClick();
    void Koerperwahl();
    void AngabeClick();

private:
    bool lesen(LandungVakuumEingabe& e);
};
