#pragma once
// "Gravitationsverluste bei Niedrigschubbahnen" (menu "Nutzlastberechnung" →
// "Niedrigschubbahnen"): the window of niedrigschub.hpp. Each menu command
// opens a new window; the fields live in the settings section
// "NiedrigschubForm". "Berechnen" and "Tabelle" run under Lauf: the start
// buttons and "Körper" are disabled meanwhile and "&Abbruch" (or Esc) stops
// the run, the n-orbits loop or the sweep.

#include <functional>

#include "lowthrust/ion/niedrigschub.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNiedrigschubForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TNiedrigschubForm(QWidget* parent = nullptr);

    TZahlenEdit* StartPeri = nullptr;
    TZahlenEdit* StartApo = nullptr;
    TZahlenEdit* ZielPeri = nullptr;
    TZahlenEdit* ZielApo = nullptr;
    TZahlenEdit* Schub = nullptr;
    TZahlenEdit* spezifischertImpuls = nullptr;
    TZahlenEdit* Anzahl = nullptr;
    TZahlenEdit* Startmasse = nullptr;
    TZahlenEdit* Leermasse = nullptr;
    TZahlenEdit* Startentfernung = nullptr;
    TZahlenEdit* Umlaeufe = nullptr;
    TZahlenEdit* simdauer = nullptr;
    TZahlenEdit* simstep = nullptr;
    TZahlenEdit* Startbetrisbdistanz = nullptr;
    TZahlenEdit* EndBetriebsdistanz = nullptr;
    QGroupBox* Modus = nullptr;    // "Betrieb:"
    QGroupBox* ModusOp = nullptr;  // "Modus"
    QCheckBox* Abbremsen = nullptr;
    QCheckBox* ShowGrafik = nullptr;
    QLineEdit* Bezeichnung = nullptr;
    QLabel* ZielPeriLabel = nullptr;
    QLabel* ZielPeriEinheit = nullptr;
    QLabel* ZielApoLabel = nullptr;   // "Zielbahn Apogäum:" or "Zielbahn C3:"
    QLabel* ZielApoEinheit = nullptr; // "km" or "km²/s²"
    QLabel* UmlaeufeLabel = nullptr;
    QPushButton* Berechnenbut = nullptr;
    QPushButton* Tabellenbut = nullptr;
    QPushButton* Koerper = nullptr;
    QPushButton* Abbruchbut = nullptr;

    // "Berechnen": false when refused, declined or failed.
    bool BerechnenbutClick();
    // "Tabelle": false when no input was chosen or the sweep failed.
    bool TabellenbutClick();
    void KoerperClick();
    // A click on "Modus": the fields follow it; the C3 item also selects
    // "Im Perigäum".
    void ModusOpClick();

protected:
    void NachDemLaden() override;

private:
    bool lesen(NiedrigschubEingabe& e);
    // The record's values (swapped apsides, windows, swept value) into the
    // fields.
    void zurueckschreiben(const NiedrigschubEingabe& e);
    // Shows and names the fields as the chosen "Modus" item asks.
    void modus_anzeigen();
    // Runs a command through Lauf with the commands and inputs locked and
    // "&Abbruch" armed.
    bool ausfuehren(const std::function<void()>& befehl);
};
