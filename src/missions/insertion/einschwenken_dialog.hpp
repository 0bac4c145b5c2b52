#pragma once
// "Einschwenken in Planetenumlaufbahn" (menu "ΔV Manöver bei SwingBy"): the
// insertion window with its menus "&Datei", "&Bearbeiten", "&Calculation",
// "&Tabellen", "&Vorgaben" and the stop command "Abbrechen". The
// computations are einschwenken.hpp (run, report, charts) and
// einschwenken_tabellen.hpp (tables and searches); the window works on the
// program's insertion state EinschwenkDaten().
//
// It owns its burn dialog (creating it takes the stored burn into
// dVWerte). Its inputs live in the settings section "EinschwenkenForm",
// saved when a computation checks them; input-value files hold the window's
// fields in the section "DV Manoever" and the burn dialog's in "DV
// Eingaben".
//
// While a run, table or search is under way the menus are disabled but for
// "Abbrechen" (and Esc), which set the stop flag.

#include <functional>

#include "missions/insertion/einschwenken.hpp"
#include "missions/insertion/einschwenken_tabellen.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class TDeltaVEingabeForm;

class TEinschwenkenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TEinschwenkenForm(QWidget* parent = nullptr);
    ~TEinschwenkenForm() override;

    TZahlenEdit* Startentfernung = nullptr;
    TZahlenEdit* Zielentfernung = nullptr;
    TZahlenEdit* startgeschwindigkeit = nullptr;
    TZahlenEdit* Masse = nullptr;
    QComboBox* Liste = nullptr;  // "Objekt:"
    TZahlenEdit* MinEntfernungohneBurn = nullptr;
    TZahlenEdit* offsetstart = nullptr;
    TZahlenEdit* offsetende = nullptr;
    TZahlenEdit* simdauer = nullptr;
    TZahlenEdit* Genauigkeit = nullptr;
    TZahlenEdit* Ausschnitt = nullptr;
    QCheckBox* Grafikenanzeigen = nullptr;
    QGroupBox* Simulationseinstellungen = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QAction* HohmqannTypIIBahn = nullptr;
    QAction* Abbrechen1 = nullptr;

    TDeltaVEingabeForm* DVEingabe = nullptr;

    // The menu command of that object name ("Berechnen", "TabelleOffset1").
    QAction* Aktion(const QString& name) const;

    // The fields and their check; false with the message on the field.
    bool Lesen(ManoeverEingabe& e);
    // The check of "Berechnen" and the two distance searches: saves the
    // inputs, checks the start speed (error box), clears the stop flag.
    bool EingabenPruefen(const ManoeverEingabe& e);

    // Commands (false when nothing was computed).
    bool BerechnenClick();
    bool CalcMinWithBurn();
    bool BerechneMaximalentfernungohneBurn1Click();
    bool FindekrzesteUmlaufdauer1Click();
    bool FindemaximalesolareDistanz1Click();
    bool BerechnenmitVorgabebahn1Click();
    bool WinkelTabelleClick(EinschwenkWinkelBahn bahn);
    bool TabelleOffset1Click();
    bool TabelleZnddistanz1Click();
    bool Speichern1Click();
    bool Laden1Click();
    bool Vorgabe1Click();
    void Grafikeinstellungen1Click();
    void KopiereinZwischenablage1Click();
    void Abbrechen1Click();
    // A choice in "Objekt:" takes the planet's mass into "Masse".
    void Listechange();

protected:
    void NachDemLaden() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void menues_bauen();
    // Runs `schleife` as the program's one run with the commands and the
    // planet list locked but for the menus, "Beenden" and "Abbrechen";
    // false when it did not run through.
    bool lauf(const std::function<void()>& schleife);
    // False with the busy message while any run of the program is going:
    // a table or search of another insertion window changes the shared burn
    // record row by row, so this window's commands must not write it then.
    bool burn_frei();
    void titel(const std::string& text);
    EinschwenkTitel titelgeber();
    // The two charts after a computation: the heliocentric one when asked
    // (or `immer`), the planetocentric one when "Grafiken anzeigen" is set.
    void grafiken(bool helio);
    // The report of "Berechnen" as the program's one run; false when it was
    // stopped or nothing was computed.
    bool berichten(const ManoeverEingabe& e);
    // After a distance search, when "Grafiken anzeigen" is set: the offset
    // chart of its points (more than four), then the two charts.
    void suchgrafiken(const EinschwenkSuchergebnis& r);
    // The two angle searches: the best angle into the burn dialog.
    bool winkelsuche(EinschwenkWinkelZiel ziel);
    void masse_zeigen(double kg);
    // The input values into the fields (after a search).
    void felder_setzen(const ManoeverEingabe& e);
};

// Shows the insertion window modally for the planet-orbit window (menu
// command kEinschwenkenModal): planet, its distance and mass and the
// minimum distance come from the properties of `besitzer`.
void EinschwenkenModal(QWidget* besitzer);
