#pragma once
// TIonentriebwerkSimSettingsForm ("Ionentriebwerk Simulationseinstellungen"):
// the run settings of the ion-drive and solar-sail windows: when the engine
// runs, when the run stops, the target values and the thrust angle. The
// fields are SimEinstellungsFelder (shell/ausgabe/simeinstellungen.hpp),
// kept in the settings section "BahnSimSettings"; creating the dialog,
// "&Ok" and SimWerteSetzen (which every window calls before a run) fill
// `Simeinstellungen`.
//
// The program keeps one instance, made on first use and only hidden when
// closed, so every window reads the same live settings.

#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TIonentriebwerkSimSettingsForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TIonentriebwerkSimSettingsForm(QWidget* parent = nullptr);

    QGroupBox* Betriebsmode = nullptr;   // "Betrieb des Ionentriebwerks"
    QGroupBox* Abbruchmode = nullptr;    // "Abbruchbedingung"
    QGroupBox* Distanzgruppe = nullptr;  // "Einschränkungen Betriebsdistanz"
    QGroupBox* Zielgruppe = nullptr;     // "Vorgaben Zielbahn / Geschwindigkeit"
    TZahlenEdit* Minimaldistanz = nullptr;
    TZahlenEdit* Maximaldistanz = nullptr;
    QCheckBox* DistanzChecked = nullptr;
    TZahlenEdit* Perihel = nullptr;
    TZahlenEdit* Aphel = nullptr;
    TZahlenEdit* ZielV = nullptr;
    QCheckBox* FreiflugCheck = nullptr;
    TZahlenEdit* Winkel = nullptr;
    TZahlenEdit* Resttreibstoff = nullptr;
    TZahlenEdit* Zielc3 = nullptr;
    QCheckBox* Einfangsimulation = nullptr;
    QLabel* Label2 = nullptr;  // the units of the four distances
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* CloseButton = nullptr;  // "&Ok"

    // The fields into `Simeinstellungen` with the chosen central body's
    // unit and radius; false (message shown, field focused) when a field
    // holds no number or the angle is out of range.
    bool SimWerteSetzen();
    // The fields as they stand (a field that holds no number counts 0).
    SimEinstellungsFelder Felder() const;
    // The unit labels after the chosen central body.
    void Setmasseinheiten();
    // "&Ok": SimWerteSetzen, save, close.
    void CloseButtonClick();
    void DistanzCheckedClick();
    void AbbruchmodeClick();

private:
    bool lesen(SimEinstellungsFelder& f);
};

// The program's instance, made on first use.
TIonentriebwerkSimSettingsForm* IonentriebwerkSimSettingsForm();
// Frees it (the end of the program; tests).
void IonentriebwerkSimSettingsFormFreigeben();
