#pragma once
// "Ionentriebwerkssimulation" (menu "Ionentriebwerke" → "Simulation"): the
// window that flies an ion-propelled probe around the chosen central body
// with the engine, module and run settings of its dialogs, reports into the
// result table and draws the trajectory. Each menu command opens a new
// window with its own run state; the engine, module, settings and
// central-body dialogs are the program's one instance each. One command runs
// at a time: its start commands are disabled meanwhile, "&Abbruch" or Esc
// stops it. The computations are ionensimulation.hpp and ionengrafik.hpp;
// the fields live in the settings section "Ionentriebwerkssimulation".

#include <functional>

#include "lowthrust/ion/ionensimulation.hpp"
#include "lowthrust/ion/ionenoptimierung.hpp"
#include "lowthrust/ion/ionenbahnen.hpp"
#include "lowthrust/ion/ionentabelle.hpp"
#include "lowthrust/ion/spezialtabellen.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TGrafikeinstellungenIonenForm;
class TLaufanzeige;

class TIonentriebwerkSimform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TIonentriebwerkSimform(QWidget* parent = nullptr);

    TZahlenEdit* Startentfernung = nullptr;
    TZahlenEdit* startgeschwindigkeit = nullptr;
    TZahlenEdit* Zielentfernung = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* setpvalue = nullptr;
    QLabel* Labelkm1 = nullptr;
    QLabel* Labelkm2 = nullptr;
    QLabel* Koerperlabel = nullptr;
    QPushButton* EinflussButton = nullptr;
    QPushButton* V_Kreisbutton = nullptr;
    QPushButton* ErdButton = nullptr;
    QPushButton* SonneButton = nullptr;
    // The progress of "Simulation": the simulated days against the duration.
    TLaufanzeige* Laufanzeige = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* NeueBerechnung1 = nullptr;
    QAction* Simulation1 = nullptr;
    QAction* Grafikenanzeigen1 = nullptr;
    QAction* Tabelle1 = nullptr;           // "Tabelle berechnen"
    QAction* Tabelleanzeigen1 = nullptr;   // "Tabelle anzeigen"
    QAction* Grafikenberechnen1 = nullptr; // "Grafiken berechnen"
    QAction* Optimieren1 = nullptr;
    QAction* ZweistufenOptimierung1 = nullptr;
    QAction* SichereDaten1 = nullptr;      // "Sichere Daten für zweistufige optimierung"
    QMenu* Spezialtabellen1 = nullptr;
    QAction* Einschwenken1 = nullptr;      // "Einschwenken in Umlaufbahn"
    QAction* HTMLSpeichern1 = nullptr;
    QAction* TextSpeichern1 = nullptr;
    QAction* EingabenLaden1 = nullptr;
    QAction* EingabenSpeichern1 = nullptr;
    QAction* Allesmarkieren1 = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* NeueVorgabe1 = nullptr;       // "Ergebnis -> Neue Vorgabe"
    QAction* SichereErgebnis1 = nullptr;   // "Sichere Ergebnis für Vergleich"
    QAction* SpeichereBahn1 = nullptr;
    QAction* LadeBahn1 = nullptr;
    QAction* Vergleiche1 = nullptr;        // "Vergleiche mit aktueller Bahn"
    QAction* Simulationsvorgaben1 = nullptr;
    QAction* Modulwahl1 = nullptr;
    QAction* Ionentriebwerkswahl1 = nullptr;
    QAction* Himmelskoerper1 = nullptr;
    QAction* Grafikeinstellungen1 = nullptr;
    QAction* ZeigeGrafik1 = nullptr;
    QAction* Abbruch1 = nullptr;
    // The window's plot-option dialog.
    TGrafikeinstellungenIonenForm* GrafikeinstellungenIonenForm = nullptr;

    // "Simulation": the run (the apsis run for stop item 10) with its
    // report and, with "Zeige Grafik", its chart; false when refused.
    bool NeueBeechnung();
    void ErdButtonClick();
    void SonneButtonClick();
    void HimmelskoerperClick();
    void V_KreisbuttonClick();
    void EinflussButtonClick();
    void SimulationsvorgabenClick();
    void ModulwahlClick();
    void IonentriebwerkswahlClick();
    void GrafikenAnzeigenClick();
    // The sweep through the option dialog into the table window, or as a
    // chart; false when cancelled or refused.
    bool TabelleClick();
    bool Grafiken1Click();
    void TabelleAnzeigenClick();
    // The search through the option dialog, the best value written back;
    // false when cancelled, stopped or refused.
    bool Optimieren1Click();
    bool ZweistufenOptimierung1Click();
    bool SichereDaten1Click();
    // One of the eight special tables into the table window; false when
    // cancelled or refused.
    bool SpezialtabelleClick(Spezialtabelle art);
    // The insertion by ion-drive spiral: central body, then the insertion
    // dialog; a report or a table in the result table.
    bool EinschwenkenbuttonClick();
    // The five dialogs into one input file and back; false when cancelled
    // or the file could not be written or read.
    bool EingabenSpeichernClick();
    bool EingabenLadenClick();
    // The result table, the table window's grid as HTML files.
    bool HTMLSpeichernClick();
    bool TextSpeichernClick();
    void NeueVorgabeClick();
    void SichereErgebnisClick();
    void VergleicheClick();
    void SpeichereBahnClick();
    bool LadeBahnClick();

    // The columns of the last sweep.
    const IonenTabellenwerte& Tabellenwerte() const { return tabellenwerte_; }

    const IonenLaufZustand& Zustand() const { return zustand_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool lesen(IonenSimEingabe& e);
    // Runs a command under Lauf with the window's commands and the dialogs
    // it reads disabled (and with the progress row `anzeige`).
    bool ausfuehren(const std::function<void()>& befehl, TLaufanzeige* anzeige = nullptr);
    // The unit labels and the orbit type after the chosen central body.
    void koerper_anzeigen();
    void grafik_zeigen(const IonenSimEingabe& e);
    // Reads the fields and the dialogs as a run does; false when refused.
    bool vorbereiten(IonenSimEingabe& e);
    // The option dialog of a sweep and the sweep; false when cancelled or
    // refused.
    bool sweep(int& parameter, std::vector<bool>& ausgaben);
    bool optimieren(bool zweistufig);
    // The best value of a search into the field, dialog or record its input
    // comes from.
    void zurueckschreiben(int item, double x, bool zweistufig);

    IonenLaufZustand zustand_;
    IonenLaufZustand gesichert_;  // "Sichere Ergebnis für Vergleich"
    IonenTabellenwerte tabellenwerte_;
};
