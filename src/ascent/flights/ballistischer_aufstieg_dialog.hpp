#pragma once
// "Gipfelhöhenberechnung" (menu "Zorbel suborbital"): the ballistic ascent
// of an unguided rocket; "Berechnen" writes the results and shows the chart,
// "Opt. Endwinkel" searches the end angle of greatest range, "Tabelle" lists
// the flight in the layout of the settings dialog "Tabelleneinstellungen".
// The computations are ballistischer_aufstieg.hpp.

#include "ascent/flights/ballistischer_aufstieg.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class Tgipfehoehenberechnung : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tgipfehoehenberechnung(QWidget* parent = nullptr);

    TZahlenEdit* Startgewicht = nullptr;
    TZahlenEdit* brennzeit = nullptr;
    TZahlenEdit* start = nullptr;
    TZahlenEdit* ende = nullptr;
    TZahlenEdit* Leergewicht = nullptr;
    TZahlenEdit* Winkel = nullptr;
    TZahlenEdit* Endwinkel = nullptr;
    TZahlenEdit* Durchmesser = nullptr;
    TZahlenEdit* Maxbeschleunigung = nullptr;
    QCheckBox* Schucbwahl = nullptr;
    QCheckBox* LimitBeschleunigung = nullptr;
    QGroupBox* XOpt = nullptr;
    QGroupBox* Yopt = nullptr;
    QLabel* BrennzeitLabel = nullptr;
    QLabel* BrennzeitEinheit = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* OptButton = nullptr;
    QPushButton* TabelleButton = nullptr;

    bool BerechnenClick();
    bool OptimalerEndwinkelClick();
    bool TabelleClick();
    // The labels of `brennzeit` after the switch "Schub anstatt Brenndauer".
    void SchubwahlClick();

private:
    bool lesen(GipfelhoehenEingabe& e);
};

// "Tabelleneinstellungen": rows, step kind and columns of the value table.
class TBallistikTabellenEinstellung : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TBallistikTabellenEinstellung(QWidget* parent = nullptr);
    TZahlenEdit* Spaltenzahl = nullptr;
    QGroupBox* ZeitHoehe = nullptr;
    QListWidget* Spalten = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* AbbruchButton = nullptr;

    // The settings as entered (valid after "&Ok").
    BallistikTabellenEinstellung Einstellung;
    void OkClick();
};
