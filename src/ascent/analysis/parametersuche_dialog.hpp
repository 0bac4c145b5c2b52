#pragma once
// Parameter search ("Freiflugphase einfügen"): the range, step, stage or
// point number, the charts to draw, and whether later pitch points move
// along; each sweep of "Parameter verändern" asks for its values with it.

#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;
class TZahlenEdit;

// The parameter search's variants, numbered as the sweeps ask for them.
enum class Suchvariante {
    Booster = 0,
    Freiflug = 1,
    Startwinkel = 2,
    Winkelkonstant = 3,
    Starthoehe = 4,
    StartV = 5,
    GeoBreite = 6,
    Azimut = 7,
    Zeitdauer = 8,
    Winkel = 9,
    Nutzlast = 10,
    BahnPunkte = 11,
    Freiflug2 = 12,
};

class TFreiflugphaseForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TFreiflugphaseForm(QWidget* parent = nullptr);

    TZahlenEdit* Startsec = nullptr;
    TZahlenEdit* Endsec = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QSpinBox* Stage = nullptr;
    QLabel* Stufenlabel = nullptr;
    QListWidget* Options = nullptr;
    QCheckBox* Zeitpunktadjust = nullptr;

    // Caption, labels, stage selector and chart options of a variant.
    void Einrichten(Suchvariante v);
    // Einrichten, then modal; the dialog's result.
    int Zeigen(Suchvariante v);
    // "OK": end below start swapped, the step made positive, accepted.
    void OkClick();
};
