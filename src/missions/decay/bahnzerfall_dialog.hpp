#pragma once
// The window "Obit Decay": orbit lifetime under drag as tables and charts,
// sweeps of one input ("Diagramm") and the equivalent-height dialog
// ("Höhenberechnung"). The computations are bahnzerfall.hpp.
//
// The program keeps one such window (ObitDecayFenster) for the commands that
// show it without blocking: closing only hides it. Its inputs are
// restored from the settings section "Hoehendiagramm" when it is created and
// saved there whenever it is closed (then also, with the position, in the
// window's own section "ObitDecayForm") and when it is freed with its owner.

#include <optional>
#include <vector>

#include "missions/decay/bahnzerfall.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class TLaufanzeige;

// How a menu command shows the window.
enum class ObitDecayModus {
    Lebensdauer,  // "Lebensdauer im Orbit": without the group "Diagramm", width 400
    Diagramme,    // "Bahnhöhe - Abbremsung": with the diagram controls
    Sonnensegel,  // "Sonnensegel": with the diagram controls, width 440, modal
};

class TObitDecayForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TObitDecayForm(QWidget* parent = nullptr);
    ~TObitDecayForm() override;

    QLineEdit* Satellitenname = nullptr;
    TZahlenEdit* Masse = nullptr;
    TZahlenEdit* Oberflaeche = nullptr;
    TZahlenEdit* Starthoehe = nullptr;
    TZahlenEdit* Apogaeum = nullptr;
    TZahlenEdit* SFU = nullptr;
    TZahlenEdit* apflux = nullptr;
    TZahlenEdit* dt = nullptr;
    TZahlenEdit* Stepkm = nullptr;
    TZahlenEdit* Stopkm = nullptr;
    QCheckBox* Grafikzeigen = nullptr;
    QPushButton* BerechnenHoehenabnahme = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Closebut = nullptr;
    // Stops the run under way; beside it the height the run has reached,
    // below them the progress of the tables.
    QPushButton* Anhaltenbut = nullptr;
    QLabel* Hoehelabel = nullptr;
    TLaufanzeige* Laufanzeige = nullptr;
    QGroupBox* Diagramm = nullptr;
    QListWidget* liste = nullptr;
    TZahlenEdit* JvValidateEdit1 = nullptr;
    TZahlenEdit* ziel = nullptr;
    QPushButton* diagrambut = nullptr;
    QPushButton* resetbut = nullptr;

    // Shows or hides the diagram controls and sets the width of the mode.
    void Modus(ObitDecayModus modus);

    bool BerechnenHoehenabnahmeClick();  // "Beechnen"
    bool Button2Click();                 // "Anziege Umläufe"
    bool Button1Click();                 // "Höhenberechnung"
    bool diagrambutClick();              // "Diagramm"
    void resetbutClick();                // "Zurücksetzen": the next chart starts without the earlier curves

    // Reads the fields (a bad one gets its message and the focus).
    bool Lesen(BahnzerfallEingabe& e);

    // Saves the position and the inputs in the window's own section and the
    // inputs in "Hoehendiagramm".
    void done(int r) override;

private:
    // Where the height of a table's run goes: from `start` down to `ende`
    // (km), which the progress row shows.
    struct Hoehenziel {
        double start = 0;
        double ende = 0;
    };
    // Runs a command through Lauf (the commands and fields locked, the stop
    // button armed, the height reached shown and, with a `ziel`, the
    // progress), then shows its chart (when `grafik`) and its note.
    bool ausfuehren(const std::function<BahnzerfallLauf()>& befehl, bool grafik,
                    std::optional<Hoehenziel> ziel = std::nullopt);
    void hoehe_zeigen();
    void werte_speichern();

    QTimer* anzeige_ = nullptr;
    Hoehenziel ziel_;
    // The curves of the window's chart: each command shown as a chart adds
    // its curve, an elliptic orbit puts its two in place of all,
    // "Zurücksetzen" clears them. The chart shows these and nothing else.
    std::vector<Abstiegskurve> kurven_;
};

// The program's orbit-decay window, created at the first call as a child of
// `besitzer` (the main window).
TObitDecayForm* ObitDecayFenster(QWidget* besitzer);
// A menu command: the window in that mode, shown without blocking (for the
// modal sail mode see ObitDecaySegelmodus).
void ObitDecayZeigen(QWidget* besitzer, ObitDecayModus modus);
// "Sonnensegel": shows a window of its own (not the kept one) modally in the
// sail mode, returns its inputs as they were left when it was closed and
// frees it (the caller then computes MinimaleSegelhoehe from Starthoehe,
// SFU, Oberflaeche, Masse and apflux). Nothing when a field does not hold a
// number (the window says so).
std::optional<BahnzerfallEingabe> ObitDecaySegelmodus(QWidget* besitzer);
