#pragma once
// "IonenantriebaufteilungForm": the mass and power budget of the ion-drive
// probe. "&Ok" takes the fields over into `Ionentriebwerksmodul`; the menu
// "&Gesamtgewicht" derives the whole budget (payload, power or start mass)
// or sums it up, "Einzelwerte" derives single fields. The fields are kept
// in the settings section "IonentriebwerkMasseEinstellungen"; creating the
// dialog takes them over into the record. The computations are
// modulwahl.hpp; the engine is `Ionentriebwerk` (triebwerkswahl.hpp).

#include "lowthrust/ion/modulwahl.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QCheckBox;
class QMenuBar;
class QPushButton;

class TIonenantriebaufteilungForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TIonenantriebaufteilungForm(QWidget* parent = nullptr);

    TZahlenEdit* GewichtStromversorgung = nullptr;
    TZahlenEdit* Treibstoff = nullptr;
    TZahlenEdit* Resttreibstoff = nullptr;
    TZahlenEdit* Tanks = nullptr;
    TZahlenEdit* Anzahl = nullptr;
    TZahlenEdit* GewichtTriebwerke = nullptr;
    TZahlenEdit* Strukturen = nullptr;
    TZahlenEdit* Nutzlast = nullptr;
    TZahlenEdit* Startgewicht = nullptr;
    TZahlenEdit* Aktgewicht = nullptr;
    TZahlenEdit* Stromversorgung = nullptr;
    TZahlenEdit* Eigenstromverbauch = nullptr;
    TZahlenEdit* Maxwatt = nullptr;
    QCheckBox* Powerkonstant = nullptr;
    TZahlenEdit* AbnahmeJahr = nullptr;
    TZahlenEdit* WattProKg = nullptr;
    TZahlenEdit* VAenderung = nullptr;
    TZahlenEdit* Tankanteil = nullptr;
    QPushButton* Button1 = nullptr;
    QMenuBar* Menue = nullptr;

    // Menu "&Gesamtgewicht".
    QAction* LeistungKonstant = nullptr;        // "Vorgabe Leistung konstant, Nutzlast variabel"
    QAction* NutzlastKonstant = nullptr;        // "Vorgabe Nutzlast konstant, Leistung variabel"
    QAction* StartgewichtBerechnen = nullptr;   // "Startgewicht berechnen, Leistung, Nutzlast konstant"
    QAction* StartgewichtEingaben = nullptr;    // "Startgewicht aus Eingabewerten"
    QAction* NutzlastEingaben = nullptr;        // "Nutzlast aus Eingabewerten"
    QAction* AktuelleWerte = nullptr;           // "Aktuelle Werte in Eingabefelder"
    QAction* Ruecksetzen = nullptr;             // "Rücksetzen auf Start"
    // Menu "Einzelwerte", in the order of Einzelwert.
    QAction* Einzelwerte[8] = {};

    // The fields into `Ionentriebwerksmodul`; false when a field is no
    // number (its message is shown).
    bool SetzeModulWerte();
    // `Ionentriebwerksmodul` into the fields.
    void SetzeFormWerte();
    // The whole-budget modes; false when refused.
    bool LeistungKonstantClick();
    bool NutzlastKonstantClick();
    bool StartgewichtBerechnenClick();
    // The commands on the fields alone; false when refused.
    bool FelderBefehl(Eingabefehler (*befehl)(ModulFelder&));
    bool EinzelwertClick(Einzelwert was);
    void PowerkonstantClick(bool an);

private:
    bool lesen(ModulFelder& f);
    ModulFelder ohne_meldung() const;
    void zeigen(const ModulFelder& f);
    bool modus(Eingabefehler (*modus)(TIonentriebwerksModul&, const TIonentriebwerk&));
};

// The program's instance the simulation windows show and read, made on
// first use (a window of its own that closing only hides).
TIonenantriebaufteilungForm* IonenantriebaufteilungForm();
// Frees it (the end of the program; tests).
void IonenantriebaufteilungFormFreigeben();
