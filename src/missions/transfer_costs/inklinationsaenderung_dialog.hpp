#pragma once
// "Inklinationsänderung" (menu "Diagramme"): the curve of the speed change
// over the plane change in the shared chart window. The program keeps one
// such window (InklaenderungFenster): closing only hides it; its inputs are
// restored from the settings section "Inklaenderungsform" when it is
// created and saved when it is freed at the end of the program (and when it
// is closed). The computation is inklinationsaenderung.hpp.

#include "missions/transfer_costs/inklinationsaenderung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TInklaenderungsform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TInklaenderungsform(QWidget* parent = nullptr);
    ~TInklaenderungsform() override;

    TZahlenEdit* peristart = nullptr;
    TZahlenEdit* apostart = nullptr;
    TZahlenEdit* inklstart = nullptr;
    QComboBox* planetlist = nullptr;
    QComboBox* mondlist = nullptr;
    QLineEdit* masse = nullptr;
    QGroupBox* Auswahl = nullptr;
    QPushButton* calcbut = nullptr;

    bool CalcbutClick();
    // A planet chosen in the list: "Planet" (or "Sonne (Mill km)" for the
    // Sun) and its mass in the mass field.
    void PlanetlistChange();
};

// The program's window, created at the first call (a window of its own).
TInklaenderungsform* InklaenderungFenster();
// The menu command: the window shown and raised.
void InklaenderungZeigen();
