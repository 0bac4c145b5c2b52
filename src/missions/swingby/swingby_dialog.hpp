#pragma once
// "Gravity Assist Eingaben" (menu "Swingby"): the swing-by window with its
// menus "&Datei", "&Bearbeiten", "&Calculation", "&Vorgaben" and the stop
// command "Abbrechen". The computations are swingby.hpp (run, report,
// comparison, presets), swingby_tabellen.hpp (tables and series charts) and
// swingby_optimierung.hpp; the window works on the program's swing-by state
// SwingbyDaten().
//
// It owns its burn dialog (creating it takes the stored burn into dVWerte),
// its plot-options dialog and the dialogs of the tables and of the
// optimisation. Its inputs live in the settings section "SwingByForm" and in
// input-value files of the same layout ("&Speichern", "&Laden").
//
// While a run, table or search is under way the menus are disabled but for
// "Abbrechen" (and Esc), which set the stop flag.

#include <functional>

#include "missions/swingby/swingby.hpp"
#include "missions/swingby/swingby_tabellen.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class TDeltaVEingabeForm;
class TGrafikeinstellungenIonenForm;
class TSwingByOptEingabeForm;
class TSwingbyGrafikParameterForm;

class TSwingByForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSwingByForm(QWidget* parent = nullptr);
    ~TSwingByForm() override;

    TZahlenEdit* Startentfernung = nullptr;
    TZahlenEdit* Zielentfernung = nullptr;
    TZahlenEdit* startgeschwindigkeit = nullptr;
    TZahlenEdit* winkelkorrektur = nullptr;
    TZahlenEdit* Masse = nullptr;
    QComboBox* Liste = nullptr;      // "Zentralkörper:"
    QComboBox* Mondliste = nullptr;  // "Vorbeiflug bei:"
    TZahlenEdit* Ausschnitt = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* SimMaxEntfernung = nullptr;
    TZahlenEdit* Genauigkeit = nullptr;
    QGroupBox* Abbruchkriterium = nullptr;  // radio group "Abbruch:"

    QMenuBar* MainMenu1 = nullptr;
    QAction* HohmannTypIIBahn = nullptr;
    QAction* Detailgrafik = nullptr;
    QAction* FlugbahnGrafik = nullptr;
    QAction* Abbrechen2 = nullptr;

    TDeltaVEingabeForm* SwingbyDVForm = nullptr;
    TGrafikeinstellungenIonenForm* SwingbyGrafikEinstellungen = nullptr;
    TSwingbyGrafikParameterForm* SwingbyGrafikParameterForm = nullptr;
    TSwingByOptEingabeForm* SwingByOptEingabeForm = nullptr;

    // The menu command of that object name ("Berechnen", "Tabelle").
    QAction* Aktion(const QString& name) const;

    // The fields and their check; false with the message on the field.
    bool Lesen(SwingbyEingabe& e);

    // Commands (false when nothing was computed).
    bool BerechnenButton();
    void Abbrechen2Click();
    bool ErrechneStartgeschwindigekit1Click();
    bool MinimalvorgabeClick();
    void Bahnkopieren1Click();
    bool wertvorgabeClick();
    void Vorgabe1Click();
    void GrafikVorgaben1Click();
    void SichereBahnfrVergleich1Click();
    bool VergleicheBahnen1Click();
    void KopiereinZwischenablage1Click();
    bool SpeicherealsHTML1Click();
    bool Speichern1Click();
    bool Laden1Click();
    bool TabelleClick();
    bool GrafikenClick();
    bool Grafikendarstellen1Click();
    bool OptimierenClick();
    // A choice in "Zentralkörper:" refills "Vorbeiflug bei:" (nothing
    // chosen); a choice there takes the body's mass into "Masse".
    void Listechange();
    void MondlisteChange();

protected:
    void NachDemLaden() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void menues_bauen();
    // Runs `schleife` as the program's one run with the commands and the
    // planet lists locked but for the menus, "Beenden" and "Abbrechen";
    // false when it did not run through.
    bool lauf(const std::function<void()>& schleife);
    // The charts after a run (as the check marks say), the window focused.
    void grafiken(const TMesswerte& weg1, const TMesswerte& weg2);
    void masse_zeigen(double kg);
    // "Vorbeiflug bei:" refilled and its stored choice of the values file
    // `datei` taken over.
    void mondliste_laden(const QString& datei);
    void werte_speichern();
    // The parameter dialog of "&Tabelle" and "&Grafiken berechnen", then the
    // fields; false when cancelled or a value is refused.
    bool parameter_abfragen(SwingbyParameter& p, SwingbyEingabe& e);
    void titel(const std::string& text);
};
