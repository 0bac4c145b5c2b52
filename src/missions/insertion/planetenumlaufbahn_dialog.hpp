#pragma once
// "Umlaufbahn um einen Planet" (menu "Einschwenken in eine Umlaufbahn um
// Planet"): the initial orbit after braking at the periapsis, the Hohmann
// change to a final orbit, three tables with charts and the orbit chart.
// The computations are planetenumlaufbahn.hpp.
//
// The moon-orbit window shows it modally and reads afterwards the values
// of the last computation (Werte, ZentrumPeri/ZentrumApo) and annaeherung.

#include "missions/insertion/planetenumlaufbahn.hpp"
#include "shell/rechner/rechner_dialog.hpp"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TPlanetenUmlaufbahnForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TPlanetenUmlaufbahnForm(QWidget* parent = nullptr);

    QComboBox* liste = nullptr;
    TZahlenEdit* annaeherung = nullptr;
    TZahlenEdit* nah = nullptr;
    TZahlenEdit* fern = nullptr;
    TZahlenEdit* EnddistPeri = nullptr;
    TZahlenEdit* EnddistApo = nullptr;
    QCheckBox* MitRadius = nullptr;
    QCheckBox* Grafikanzeigen = nullptr;
    QGroupBox* AnnaeherungGroup = nullptr;
    QComboBox* ComboPeri = nullptr;
    QComboBox* ComboApo = nullptr;
    QComboBox* ComboKreis = nullptr;
    QComboBox* ComboBoxEndApo = nullptr;
    QLabel* Beschrift = nullptr;

    QPushButton* Berechnen = nullptr;
    QPushButton* CalcKreisbahn = nullptr;
    QPushButton* TableButton = nullptr;
    QPushButton* Tabelleminimaldistanz = nullptr;
    QPushButton* Tabellemaximaldistanz = nullptr;
    QPushButton* CalcAnnaerungsV = nullptr;
    QPushButton* Simulationsbutton = nullptr;
    QPushButton* Button1 = nullptr;

    // The values of the last computation (zero before the first).
    PlanetenUmlaufWerte Werte;
    // Its periapsis and apoapsis as centre distances, km (the planet's
    // radius added when the distances count from the surface).
    double ZentrumPeri() const;
    double ZentrumApo() const;

    void Listechange();
    // A choice in one of the moon lists (tag 1 nah, 2 fern, 3 EnddistPeri,
    // 4 EnddistApo) writes that moon's distance into the field.
    void ComboChange(int tag, int index);
    bool Berechnenclick();
    bool CalcKreisbahnClick();
    bool TabelleClick(PlanetenTabelle t);
    // "Berechne Annäherung-v": the transfer window modally for the planet;
    // its arrival speed difference becomes the approach value and its
    // planet the chosen one. False when that window is not there.
    bool CalcAnnaerungsVClick();
    // "Simulation": the insertion window modally with this planet, its
    // distance and mass and the periapsis distance as the minimum distance
    // before ignition. False when that window is not there or a field is
    // not a number.
    bool SimulationsbuttonClick();

protected:
    void NachDemLaden() override;

private:
    bool lesen(PlanetenUmlaufEingabe& e);
    // "Anfangsbahn" without its chart: true when it computed.
    bool anfangsbahn(PlanetenUmlaufEingabe& e);
    std::vector<int> monde_;
    bool mitradius_letzte_ = false;
};
