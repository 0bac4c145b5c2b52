#pragma once
// The window "NEO Veränderung" of "NEO Bahnänderung Reflexion": the object,
// the change of its reflectivity, the duration (neo_reflexion.hpp holds the
// computation).

#include "missions/neo/neo_objekt_dialog.hpp"
#include "missions/neo/neo_reflexion.hpp"

class QCheckBox;
class QPushButton;

class TNeoAenderungsSolarForm : public TNeoDialog {
    Q_OBJECT
public:
    explicit TNeoAenderungsSolarForm(QWidget* parent = nullptr);

    TZahlenEdit* Flaeche = nullptr;
    TZahlenEdit* Reflexionsaenderung = nullptr;
    TZahlenEdit* Masse = nullptr;
    QCheckBox* ZRichtung = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    QPushButton* DateiOeffnen = nullptr;
    QPushButton* Berechnen = nullptr;

    // The distance series of the last run.
    TMesswerte werte;

    bool DateiOeffnenClick();
    bool BerechnenClick();

protected:
    void ObjektGeladen() override;
};
