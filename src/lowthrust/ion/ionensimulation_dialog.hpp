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
//
// The window holds the run ("Simulation"), the files of its five dialogs
// ("Datei"), the copies and the kept result ("Bearbeiten"), the orbit
// commands ("Bahnen") and the dialogs ("Vorgaben"). The studies of
// "Berechnen" are an extension (ionenberechnen_window.hpp); for such:
//  - RegistriereIonenfensterErweiterung adds menus and commands to every
//    new window; Menuepunkt(name) gives a menu of the bar by its name;
//  - Lesen / Vorbereiten read the fields and the dialogs as a run does,
//    Ausfuehren runs a command under the window's run scope;
//  - Zustand() is the window's run state, KoerperAnzeigen shows the chosen
//    central body.

#include <functional>
#include <string>

#include "lowthrust/ion/ionensimulation.hpp"
#include "lowthrust/ion/ionenbahnen.hpp"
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
    // The five dialogs into one input file and back; false when cancelled
    // or the file could not be written or read.
    bool EingabenSpeichernClick();
    bool EingabenLadenClick();
    // The result table, the table window's grid as HTML files.
    bool HTMLSpeichernClick();
    bool TextSpeichernClick();
    // "Ergebnis -> Neue Vorgabe"; false when refused (no result yet, or one
    // that gives no start), nothing changed.
    bool NeueVorgabeClick();
    void SichereErgebnisClick();
    void VergleicheClick();
    void SpeichereBahnClick();
    bool LadeBahnClick();

    const IonenLaufZustand& Zustand() const { return zustand_; }
    IonenLaufZustand& Zustand() { return zustand_; }

    // For the extensions of the window.
    QMenu* Menuepunkt(const QString& name) const;
    // Reads the fields into `e`; false when refused (the message shown).
    bool Lesen(IonenSimEingabe& e);
    // Reads the fields and the dialogs as a run does; false when refused.
    bool Vorbereiten(IonenSimEingabe& e);
    // Runs a command under Lauf with the window's commands and the dialogs
    // it reads disabled (and with the progress row `anzeige`).
    bool Ausfuehren(const std::function<void()>& befehl, TLaufanzeige* anzeige = nullptr);
    // The unit labels and the orbit type after the chosen central body.
    void KoerperAnzeigen();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The fields, the body row and the progress row.
    void felder_bauen();
    // The menus of the bar, one after the other.
    void menues_bauen();
    void datei_menue();
    void bearbeiten_menue();
    void berechnen_menue();
    void bahnen_menue();
    void vorgaben_menue();
    void grafik_zeigen(const IonenSimEingabe& e);

    IonenLaufZustand zustand_;
    IonenLaufZustand gesichert_;  // "Sichere Ergebnis für Vergleich"
};

// Extensions of every new window (the studies of "Berechnen").
using TIonenfensterErweiterung = std::function<void(TIonentriebwerkSimform&)>;
// Registers `erweiterung` under `name`; a second registration under the
// same name replaces the first.
void RegistriereIonenfensterErweiterung(const std::string& name, TIonenfensterErweiterung erweiterung);
