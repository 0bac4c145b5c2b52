#pragma once
// "Einschwenken in Planetenumlaufbahn" (menu "Berechne Verluste beim
// Einschwenken"): the shortest capture burn of an engine of limited thrust
// around the central body of the central-body dialog. The computation is
// einschwenken_verluste.hpp; the search runs under the window's stop
// command ("Abbrechen" or Esc).

#include "missions/insertion/einschwenken_verluste.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QLabel;
class QPushButton;

class TEinschwenkenUmlaufbahnForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TEinschwenkenUmlaufbahnForm(QWidget* parent = nullptr);

    TZahlenEdit* VDiff = nullptr;
    TZahlenEdit* Schub = nullptr;
    TZahlenEdit* Anzahl = nullptr;
    TZahlenEdit* spezifischertImpuls = nullptr;
    TZahlenEdit* simstep = nullptr;
    TZahlenEdit* ZielPeri = nullptr;
    TZahlenEdit* ZielApo = nullptr;
    TZahlenEdit* Startmasse = nullptr;
    TZahlenEdit* Leermasse = nullptr;
    QCheckBox* Hinflug = nullptr;
    QLabel* KoerperLabel = nullptr;
    QPushButton* KoerperButton = nullptr;
    QPushButton* Berechnenbut = nullptr;
    QPushButton* Abbrechen = nullptr;

    void KoerperButtonClick();
    // The search; its result (Gefunden also when the table says "Keine
    // Lösung gefunden": KeineLoesung) or nothing after a refusal.
    bool BerechnenbutClick(VerlusteSuche* ergebnis = nullptr);
};
