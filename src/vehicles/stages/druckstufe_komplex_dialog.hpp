#pragma once
// The dialog "Druckgefördetrte Stufe Komplex": the detailed design of a
// pressure-fed stage with engine chemistry, and six tables over one input
// (the computation is druckstufe_komplex.hpp). A design writes back into the
// fields what it computed. Esc or closing the dialog stops a running design
// or table. Without FCEA2 the menu command opens the dialog after the
// not-found message, and its buttons do nothing.

#include <optional>
#include <string>

#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/stages/druckstufe_komplex.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TDruckStufeExtendedForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TDruckStufeExtendedForm(QWidget* parent = nullptr);

    QComboBox* Oxlist = nullptr;
    TZahlenEdit* Oxidatormenge = nullptr;
    QComboBox* Fuellist = nullptr;
    TZahlenEdit* Fuelmasse = nullptr;
    QGroupBox* OxChoice = nullptr;
    QGroupBox* FuelChoice = nullptr;
    TZahlenEdit* Oxdurchmesser = nullptr;
    TZahlenEdit* Fueldurchmesser = nullptr;
    TZahlenEdit* oxZylinderlaenge = nullptr;
    TZahlenEdit* FuelZylinderlaenge = nullptr;
    TZahlenEdit* Tankdruck = nullptr;
    TZahlenEdit* Berstdruck = nullptr;
    TZahlenEdit* Brennkammerdruck = nullptr;
    TZahlenEdit* Schub = nullptr;
    TZahlenEdit* Duesendurchmesser = nullptr;
    TZahlenEdit* Dichte = nullptr;
    TZahlenEdit* Festigkeitskennwert = nullptr;
    QGroupBox* Modus = nullptr;
    QCheckBox* Blowdown = nullptr;
    TZahlenEdit* Blowdownprozent = nullptr;
    TZahlenEdit* Minschub = nullptr;
    QCheckBox* Triebwerkcheck = nullptr;
    TZahlenEdit* Massetriebwerk = nullptr;
    QPushButton* CalcButton = nullptr;
    QPushButton* Tabellenbut = nullptr;
    QPushButton* TabelleSchub = nullptr;
    QPushButton* TabelleTreibstoff = nullptr;
    QPushButton* TabelleDuese = nullptr;
    QPushButton* TabelleDurchmesser = nullptr;
    QPushButton* Button1 = nullptr;

    // The result of the program check at creation, and its message when
    // the program is missing (the menu command shows it before it opens the
    // dialog).
    bool Allow = false;
    const std::optional<std::string>& FehltMeldung() const { return fehlt_; }

    // One design; false when nothing was computed.
    bool CalcButtonClick();
    // A table from start to end by step (the buttons first refuse what does
    // not depend on the range, then ask for it with the range dialog); false
    // when nothing was computed.
    bool TabelleRechnen(DruckStufeTabellenArt art, double start, double ende, double schritt);

    // The fields as a design input, and a design's write-back.
    bool KopierenHin(DruckStufeEingabe& e);
    void KopierenZurueck(const DruckStufeEingabe& e);
    // Enables each tank's diameter field for "Durchmesser gegeben" and in
    // mode "Tankabmessungen bekannt", its length field in that mode for the
    // two cylinder shapes.
    void FelderFreigeben();

protected:
    void NachDemLaden() override { FelderFreigeben(); }

private:
    void tabelle_fragen(DruckStufeTabellenArt art);
    QPushButton* knopf_fuer(DruckStufeTabellenArt art) const;
    std::optional<std::string> fehlt_;
};
