#pragma once
// The dialog "Stufenleermassse berechnen": vehicle list, stage choice, two
// published payloads and velocities and the range of dry masses to try.
// "Berechnen" proposes the dry mass and shows both misses in the dialog's
// own chart window; "Übernehmen" writes the proposal into the vehicle (the
// computation is stufenleermasse.hpp). Keeps its values in the settings file
// (section "StufenLeermasseErmitteln"), saved after each computation, after
// "Übernehmen" and on closing.

#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/staging/stufenleermasse.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Tchartform;

class TStufenleermasseForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStufenleermasseForm(QWidget* parent = nullptr);

    QListWidget* Liste = nullptr;
    QComboBox* Auswahl = nullptr;
    TZahlenEdit* masse1 = nullptr;
    TZahlenEdit* masse2 = nullptr;
    TZahlenEdit* geschwindigkeit = nullptr;
    TZahlenEdit* geschwindigkeit2 = nullptr;
    TZahlenEdit* startmasse = nullptr;
    TZahlenEdit* Endmasse = nullptr;
    QLabel* Erg = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* Uebernehmen = nullptr;
    // The dialog's own chart window, freed with the dialog.
    Tchartform* Diagramm = nullptr;

    void ListeClick();
    bool BerechnenClick();
    bool UebernehmenClick();

    const StufenleermasseErgebnis& Ergebnis() const { return ergebnis_; }

protected:
    void BeimZeigen() override;
    void NachDemLaden() override;

private:
    StufenleermasseErgebnis ergebnis_;
};
