#pragma once
// Start conditions ("Startbedingungen", the designer's "Startbedingungen
// setzen"): height, speed, azimuth, latitude, start angle and its hold, the
// launch sites and the central body. Its values are those of Startvorgaben;
// its caption is startbedingungen.hpp.

#include "shell/rechner/rechner_dialog.hpp"

class QListWidget;
class QPushButton;
class TZahlenEdit;

class TAufstiegsbahnStartbedingungenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TAufstiegsbahnStartbedingungenForm(QWidget* parent = nullptr);

    TZahlenEdit* Starthoehe = nullptr;
    TZahlenEdit* Startv = nullptr;
    TZahlenEdit* Inklination = nullptr;
    TZahlenEdit* GeoBreite = nullptr;
    TZahlenEdit* Startwinkel = nullptr;
    TZahlenEdit* Startwinkelkonstant = nullptr;
    QListWidget* SpacEPorts = nullptr;
    QPushButton* KoerperButton = nullptr;
    QPushButton* OkButton = nullptr;

    // The six edits from Startvorgaben (the designer calls it before showing).
    void FormularAktualisieren();
    // Startvorgaben from the six edits; false (nothing taken) after a value
    // that is not a number.
    bool WerteAktualisieren();
    // A launch site: its latitude and height into the edits.
    void SpacePortClick(int k);
    // "Körper": the central-body dialog, then its body into Startvorgaben.
    void KoerperClick();
};
