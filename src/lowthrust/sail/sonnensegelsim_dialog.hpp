#pragma once
// "Sonnensegelsimulation" (menu "Ionentriebwerke"): the window that flies a
// solar sail around the Sun or the Earth (sonnensegelsim.hpp), reports into
// its own grid `erg`, continues a run from its end or from a saved state,
// sweeps one input into the table window or a chart, and draws the orbit
// chart. Each menu command opens a new window; the run settings dialog, the
// central-body dialog and the sweep options are the program's one instance
// each, the sizing dialog (sonnensegel_dialog.hpp) opens from "Vorgaben
// Solarsegel". One command runs at a time: the window's commands are
// disabled meanwhile, "&Abbruch" or Esc stops it. The fields live in the
// settings section "Sonnensegelsimulation".

#include <functional>

#include "lowthrust/sail/sonnensegelsim.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TGrafikeinstellungenIonenForm;
namespace erg {
class ErgebnisAnsicht;
}

class TSonnensegelSimForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSonnensegelSimForm(QWidget* parent = nullptr);

    TZahlenEdit* Startentfernung = nullptr;
    TZahlenEdit* Zielentfernung = nullptr;
    TZahlenEdit* startgeschwindigkeit = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* Segelflaeche = nullptr;
    TZahlenEdit* Startgewicht = nullptr;
    TZahlenEdit* setpvalue = nullptr;
    TZahlenEdit* Reflexion = nullptr;
    QLabel* Labelkm1 = nullptr;
    QLabel* Labelkm2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Startgeschw."
    erg::ErgebnisAnsicht* erg = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* HTMLSpeichern1 = nullptr;
    QAction* TextSpeichern1 = nullptr;
    QAction* EingabenSpeichern1 = nullptr;
    QAction* EingabenLaden1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* AlsHTMLKopieren1 = nullptr;
    QAction* AlsTextKopieren1 = nullptr;
    QAction* SichereBahndaten1 = nullptr;
    QAction* Basisberechnung1 = nullptr;   // tag 0
    QAction* WeiterBerechnen1 = nullptr;   // tag 1
    QAction* GesichertWeiter1 = nullptr;   // tag 2
    QAction* Tabelleberechnen1 = nullptr;
    QAction* Tabelleanzeigen1 = nullptr;
    QAction* Grafikenberechnen1 = nullptr;
    QAction* GrafikenZeigen1 = nullptr;    // "Grafiken anzeigen" of "&Berechnen"
    QAction* Optimieren1 = nullptr;        // hidden, no command
    QAction* Simulationsvorgaben1 = nullptr;
    QAction* Grafikeinstellungen1 = nullptr;
    QAction* VorgabenSolarsegel1 = nullptr;
    QAction* Grafikenanzeigen = nullptr;   // check item "Grafiken anzeigen"
    QAction* Himmelskoerper1 = nullptr;
    QAction* Abbruch1 = nullptr;
    TGrafikeinstellungenIonenForm* SegelGrafikeinstellungen = nullptr;

    // A run from the start values, the end state or the saved state; false
    // when refused.
    bool Berechnen(SegelStart start);
    // The sweep into the table window or as a chart; false when cancelled
    // or refused.
    bool TabelleBerechnenClick();
    bool GrafikenBerechnenClick();
    void TabelleAnzeigenClick();
    void GrafikenZeigenClick();
    void SichereBahndatenClick();
    void Button1Click();
    void HimmelskoerperClick();
    void SimulationsvorgabenClick();
    // "Vorgaben Solarsegel": the sizing dialog; on "&ok" its area into
    // "Fläche".
    void VorgabenSolarsegelClick();
    bool EingabenSpeichernClick();
    bool EingabenLadenClick();
    // The grid as an HTML file ("Text speichern", "&HTML Speichern").
    bool GitterSpeichern(bool html);

    const erg::TErgebnisTabelle& Tabelle() const { return tabelle_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool lesen(SegelSimEingabe& e);
    bool ausfuehren(const std::function<void()>& befehl, Qt::CursorShape zeiger = Qt::BusyCursor);
    SegelUmgebung umgebung() const;
    bool sweep(int& parameter, std::vector<bool>& ausgaben);
    void einheiten_anzeigen();

    erg::TErgebnisTabelle tabelle_;
};
