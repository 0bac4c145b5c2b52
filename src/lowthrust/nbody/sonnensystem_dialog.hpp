#pragma once
// "Solarsystem Simulator" (menu "Simulation" → "Sonnensystemsimulator"): the
// bodies of ephemeris files, an optional central body without a file and a
// tracked body ("Sonde", the dialog "Eingabe verfolgter Körper") integrated
// together; afterwards the time taken in the caption, the intermediate
// orbits of the observed body in the program's table window, the final
// orbits in the window's own table window and the orbit chart. "&Ok" runs
// (disabled meanwhile, as are "Dateien" and "Sonde"), "&Abbruch" or Esc
// stops. The computation is sonnensystem.hpp; the fields live in the
// settings sections "SolarsystemSimulatorForm" and "EingabeKoerperDatenForm".

#include <QPointer>

#include <memory>
#include <string>

#include "lowthrust/nbody/sonnensystem.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace erg {
class TTabellenform;
class TTabellenformDaten;
}  // namespace erg

// The tracked body's inputs; modal, owned by the simulator window, its
// fields keep their values between runs.
class TEingabeKoerperDatenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TEingabeKoerperDatenForm(QWidget* parent = nullptr);

    TZahlenEdit* px = nullptr;
    TZahlenEdit* py = nullptr;
    TZahlenEdit* pz = nullptr;
    TZahlenEdit* vx = nullptr;
    TZahlenEdit* vy = nullptr;
    TZahlenEdit* vz = nullptr;
    QCheckBox* addpos = nullptr;
    TZahlenEdit* indexnr = nullptr;
    QGroupBox* vmode = nullptr;
    QPushButton* Button1 = nullptr;  // "&ok"
    QPushButton* Button2 = nullptr;  // "Abbrechen"

    // The values read when the dialog was last closed with "&ok".
    const VerfolgterKoerper& Werte() const { return werte_; }

private:
    // "&ok": reads the fields (a bad number keeps the dialog open).
    void okClick();

    VerfolgterKoerper werte_;
};

class TSolarsystemSimulatorForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSolarsystemSimulatorForm(QWidget* parent = nullptr);
    ~TSolarsystemSimulatorForm() override;

    QListWidget* Liste = nullptr;
    TZahlenEdit* IndexZentralbody = nullptr;
    TZahlenEdit* IndexBeobachtungsBody = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    TZahlenEdit* Simulationszeit = nullptr;
    TZahlenEdit* AnzahlZwischenbahnen = nullptr;
    TZahlenEdit* Mzentral = nullptr;
    QCheckBox* IsSonne = nullptr;
    QPushButton* Button1 = nullptr;  // "Dateien"
    QPushButton* Button2 = nullptr;  // "&Ok"
    QPushButton* Button3 = nullptr;  // "&Abbruch"
    QPushButton* Button4 = nullptr;  // "Sonde"
    TEingabeKoerperDatenForm* EingabeKoerperDatenForm = nullptr;

    // "Dateien": the chosen files replace the list; false when cancelled.
    bool Button1Click();
    // "&Ok": builds the bodies, runs, shows the tables and the chart; false
    // when refused (a message says why).
    bool Button2Click();
    // "&Abbruch".
    void Button3Click();
    // "Sonde": the tracked body is added to the runs when the dialog is
    // closed with "&ok", else no more.
    void Button4Click();

    // The folder of the files (with a trailing separator) and whether the
    // tracked body is added.
    const std::string& Ordner() const { return dir_; }
    bool KoerperHinzufuegen() const { return koerperadd_; }
    // The window's own table window (final orbits).
    erg::TTabellenform* EigeneTabelle() const;

    void done(int r) override;

protected:
    void NachDemLaden() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void IsSonneClick();
    // A changed index highlights its body's file while the central body
    // without file heads the list.
    void IndexChange(TZahlenEdit* feld);
    bool lesen(SonnensystemEingabe& e);

    std::string dir_;
    bool koerperadd_ = false;
    bool schliesst_ = false;  // closed during a run
    std::unique_ptr<erg::TTabellenformDaten> tabellendaten_;
    // A window of its own that the form deletes first; guarded, as a window
    // may be deleted before its parent (the program's windows at the end).
    QPointer<erg::TTabellenform> tabelle_;
};
