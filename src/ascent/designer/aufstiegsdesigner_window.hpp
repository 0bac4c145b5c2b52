#pragma once
// The ascent designer's window "Aufsteigsbahnvorgaben": the stage grid,
// fairing and payload, target orbit, pitch points, the stop mode and the
// vehicle list, with the menus "Datei", "Bearbeiten", "Stufen",
// "Simulation", "Einstellungen" and "Optimieren". Everything it computes is
// TAufstiegsdesigner (aufstiegsdesigner.hpp); the window copies its fields
// into Designer.Felder before a command and shows them afterwards.
//
// For the analysis menus built on top of it:
//  - Menue(title) gives a menu of the menu bar (made at the end when new);
//    RegistriereDesignerErweiterung adds menus and commands to every new
//    designer window;
//  - Schleife(...) runs a loop under the designers' busy guard: one run at a
//    time (the kit's run scope), the commands of every designer window
//    disabled (of one opened meanwhile too) and put back as they were
//    afterwards, "Anhalten" (Esc) sets the stop flag, closing the window stops the loop
//    and closes once it has ended, the windows repaint through KeepAlive;
//  - FelderLesen() / FelderAnzeigen() copy between the fields and
//    Designer.Felder; SimulationDurchfuehren runs as "Neuberechnen" does;
//    WinkelprogrammAnzeigen shows a pitch programme; EingabeFrage asks for
//    a value (the ranges come from the analysis wing's own dialogs).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class TZahlenEdit;

class TAufstiegsbahnEingabeForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TAufstiegsbahnEingabeForm(QWidget* parent = nullptr);
    ~TAufstiegsbahnEingabeForm() override;

    TAufstiegsdesigner Designer;

    // Controls.
    QGroupBox* GroupBox1 = nullptr;  // stages; its caption is the start summary
    QGroupBox* GroupBox2 = nullptr;  // "Daten des Zielorbits"
    QGroupBox* GroupBox3 = nullptr;  // "Wegepunkte"
    QGroupBox* Bezeichnung = nullptr;  // caption: the bound vehicle's name
    QListWidget* Zorbelnliste = nullptr;
    QGroupBox* Rechenmodus = nullptr;  // "Berechnungsmodus", a radio group of 8 (RadioIndex)
    QCheckBox* Einfach = nullptr;
    QPushButton* Button1 = nullptr;        // "in C3"
    QPushButton* C3inV = nullptr;          // "in Geschw"
    QPushButton* BahnInVButton = nullptr;  // "Bahn in v"
    QLabel* Vlabel = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    // The numeric field of that object name ("Vollmasse3", "Nutzlast").
    TZahlenEdit* Feld(const QString& name) const;
    // The menu command of that object name ("Neuberechnen", "DP3").
    QAction* Aktion(const QString& name) const;
    // The menu of the menu bar with that title (without "&"), made at the
    // end of the bar when there is none.
    QMenu* Menue(const QString& titel);

    // --- fields -----------------------------------------------------------
    // The fields into Designer.Felder and the run model (FelderLesen of the
    // designer); false, with the message and the focus on the field, when a
    // field holds no number.
    bool FelderLesen();
    // Designer.Felder and its texts into the window.
    void FelderAnzeigen();
    void WinkelprogrammAnzeigen(const TUmlenkVorgabe& programm);
    // The start summary in the caption of GroupBox1, from the fields.
    void StartdatenAnzeigen();

    // --- busy guard -------------------------------------------------------
    // Runs `schleife` as the one run of the program with every designer
    // window's commands locked; false when another run is active (its
    // message shown) or a message of the run was shown.
    bool Schleife(const std::function<void()>& schleife);
    // True while a designer window runs a loop.
    static bool DesignerBeschaeftigt();

    // --- commands ---------------------------------------------------------
    void NeuberechnenClick();
    void NeuberechnenohneTabelleClick();
    void RechenmodusClick(int index);
    // The run of Neuberechnen and its results shown (messages, tables).
    void SimulationDurchfuehren(bool voll, bool ereignisse);
    void SchreibenButonClick();
    void TabelleanzeigenClick();
    void VergleichstabelleClick(Vergleichsart art);
    // The comparison loop over chosen vehicle numbers (the dialog's part).
    void Vergleichstabelle(Vergleichsart art, const std::vector<int>& nummern);
    void ZorbelAnfuegenClick();
    void ZorbelLoeschenClick();
    void ZorbelumbenennenClick();
    void ZorbelnlisteChange(int zeile);
    void Startbedingungensetzen1Click();
    void EinstellungenParkbahn1Click();
    void EingabefelderLoeschenClick();
    // Stage commands on the stage of the focused field.
    void StufenBefehl(const std::function<void(int)>& befehl);
    // A stage calculator: the fields read, the calculation, the fields
    // shown; its refusal as a message on the field it names.
    void StufenRechner(const std::function<Eingabefehler()>& rechner);
    void Stufeteilen1Click();
    void StufeausDatenbankinZwischenablage1Click();
    void ZuendungsZeitpunktCalcClick();
    void DelpointClick(int k);
    void InsertPointClick(int k);
    // A target conversion button: "in C3", "in Geschw", "Bahn in v".
    void Umrechnen(const std::function<Eingabefehler()>& knopf);

    // The task dialog "InputDialog": a title, a question, an expanded text
    // and one edit line (start text "0"); the text when closed with "Ok".
    std::optional<QString> EingabeFrage(const QString& titel, const QString& frage, const QString& erweitert = {},
                                        const QString& vorgabe = QStringLiteral("0"));

    // The list of vehicles refilled; the bound one selected.
    void ZorbelnlisteAktualisieren();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The form: the stage box (GroupBox1), the target orbit (GroupBox2) and
    // the pitch points (GroupBox3), then the handlers of its controls.
    void felder_bauen();
    // A numeric field of the form, right-aligned, `breite` pixels wide.
    TZahlenEdit* feld(const std::string& name, QWidget* eltern, int breite = 78);
    void stufenbox_bauen(const TDesignerFelder& start);
    QGridLayout* stufengitter_bauen(const TDesignerFelder& start);
    QGridLayout* nutzlastfelder_bauen(const TDesignerFelder& start);
    void rechenmodus_bauen();
    void zorbelnliste_bauen();
    void zielorbit_bauen(const TDesignerFelder& start);
    void wegepunkte_bauen();
    void felder_verbinden();
    // The menu bar, one menu after the other.
    void menues_bauen();
    void datei_menue();
    void bearbeiten_menue();
    void stuetzpunkt_menues(QMenu* bearbeiten);
    void stufen_menue();
    void simulation_menue();
    void einstellungen_menue();
    void optimieren_menue();
    QAction* befehl(QMenu* menue, const char* name, const QString& text, std::function<void()> f,
                    const QKeySequence& taste = {});
    QAction* option(QMenu* menue, const char* name, const QString& text, bool an = false);
    void optionen_uebernehmen();
    void einstellungen_speichern();
    void zeige(const TDurchfuehrung& d);
    void neuberechnen(bool ereignisse);
    // Adds what a run of any designer locks in this window to `v`.
    void sperre_dazu(Laufvorgaben& v);

    std::vector<TZahlenEdit*> felder_;
    QAction* anhalten_ = nullptr;
    int beobachter_ = 0;
    bool intern_ = false;  // the list is being filled by the program
};

// Where the event table window (frame size `tabelle`) goes on the screen
// area `flaeche`: beside the designer (frame `designer`) as NebenDemFenster
// places a dialog; where no side is free and that would cover the vehicle
// list (`liste`, screen coordinates), at the left edge, the bottom edge or
// the bottom left corner of the screen, the first that leaves the list
// visible.
QPoint EreignistabellePosition(const QRect& designer, const QRect& liste, const QSize& tabelle, const QRect& flaeche);

// Extensions of every new designer window (menus of the analysis).
using TDesignerErweiterung = std::function<void(TAufstiegsbahnEingabeForm&)>;
void RegistriereDesignerErweiterung(TDesignerErweiterung erweiterung);
// Removes every extension (tests).
void DesignerErweiterungenLeeren();

