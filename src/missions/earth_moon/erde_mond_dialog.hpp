#pragma once
// "Erde - Mond Berechnungen" (menu "Simulation" → "Erde → Mond"): a run with
// its report and charts, "Weiter Rechnen" from where the last run ended,
// the Moon offset for a wanted closest approach ("Zieldistanz") and a table
// over one input through the sweep-option dialog. Each window keeps its own
// run state and option dialog. Runs stop with "Abbrechen" or Esc. The
// computations are erde_mond.hpp; the inputs live in the settings section
// "Erde-Mond-Berechnungen".

#include <functional>

#include "missions/earth_moon/erde_mond.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QPushButton;
class TIonentriebwerkeOptForm;

class TErdeMondForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TErdeMondForm(QWidget* parent = nullptr);

    TZahlenEdit* StartV = nullptr;
    TZahlenEdit* Startdistanz = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* Zieldistanz = nullptr;
    TZahlenEdit* Monddistanz = nullptr;
    TZahlenEdit* Enddistanz = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    QCheckBox* Grafiken = nullptr;
    QGroupBox* Simtyp = nullptr;
    QPushButton* Berechnenbut = nullptr;
    QPushButton* Button1 = nullptr;  // "Weiter Rechnen"
    QPushButton* Tabellenbut = nullptr;
    QPushButton* Zieldistanzbutton = nullptr;
    QPushButton* Abbrechenbut = nullptr;
    // The window's own option dialog of "Tabelle".
    TIonentriebwerkeOptForm* OptForm = nullptr;

    bool BerechnenbutClick();
    bool Button1Click();
    bool ZieldistanzbuttonClick();
    bool TabellenbutClick();

    // The run state of this window (tests look at it).
    const ErdeMondZustand& Zustand() const { return zustand_; }

private:
    bool lesen(ErdeMondEingabe& e);
    void werte_speichern();
    // Runs a command through Lauf with the commands and fields locked and
    // "Abbrechen" armed; "Weiter Rechnen" is enabled once a run was made.
    bool ausfuehren(const std::function<void()>& befehl);
    void grafiken_zeigen();

    ErdeMondZustand zustand_;
};
