#pragma once
// The two small dialogs of the solar-sail window:
//  - TSonnensegelform ("Solarsegelberechnung"): sizes a square sail for a
//    mass budget (sonnensegel.hpp); the sail window sets Startv, Starthoehe
//    and Gesamtmasse, shows it modally and takes `flaeche` over on "&ok".
//    Its fields live in the settings section "SonnensegelDaten" (read when
//    created, written when closed); creating and closing it, also by
//    cancelling, copy its "SFU" and "AP" into SonnensegelSFU and
//    SonnensegelAp.
//  - TSonnenSegelOptForm ("Optionen Sonnensegel"): the input to vary, its
//    range and step, and the outputs of the sail sweep; one program-wide
//    instance (SonnenSegelOptForm), its values in the settings section
//    "Sonnensegeloptionen".

#include <vector>

#include "lowthrust/sail/sonnensegel.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QLabel;
class QListWidget;
class QPushButton;
namespace erg {
class ErgebnisAnsicht;
}

class TSonnensegelform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSonnensegelform(QWidget* parent = nullptr);

    TZahlenEdit* flaechengewicht = nullptr;
    TZahlenEdit* stangengewicht = nullptr;
    TZahlenEdit* masse = nullptr;
    TZahlenEdit* SFU = nullptr;
    TZahlenEdit* AP = nullptr;
    erg::ErgebnisAnsicht* Ergebnis = nullptr;
    QPushButton* Button1 = nullptr;  // "Berechnen"
    QPushButton* Button2 = nullptr;  // "&ok"

    // Set by the caller before showing.
    double Startv = 0;       // m/s
    double Starthoehe = 0;   // km
    double Gesamtmasse = 0;  // kg (not read)
    // The sail area of the last "Berechnen", m^2; `Berechnet` once there
    // was one (the window takes no area that was never computed).
    double flaeche = 0;
    bool Berechnet = false;

    // "Berechnen": false when refused (message shown).
    bool Button1Click();
    const erg::TErgebnisTabelle& Tabelle() const { return tabelle_; }

    void done(int r) override;

private:
    // The fields "SFU" and "AP" into the program-wide values (a field that
    // holds no number leaves its value alone).
    void weltraumwetter_uebernehmen();
    erg::TErgebnisTabelle tabelle_;
};

class TSonnenSegelOptForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSonnenSegelOptForm(QWidget* parent = nullptr);
    ~TSonnenSegelOptForm() override;

    QListWidget* Selektionsliste = nullptr;   // "Was verändern?"
    QListWidget* Ausgabeparameter = nullptr;  // "Ausgabeparameter"
    TZahlenEdit* Startwert = nullptr;         // "Von ..."
    TZahlenEdit* Endwert = nullptr;           // "Bis ..."
    TZahlenEdit* stepwert = nullptr;          // "Step ..."
    QLabel* Steplabel = nullptr;
    QPushButton* Okbut = nullptr;

    // "&Ok": no input chosen, or a range with too many values, is refused
    // (a step not above 0 or an end below the start runs once at the
    // start value); then the values are saved and the dialog accepts.
    void OkbutClick();

    int Parameter() const;
    std::vector<bool> Ausgaben() const;

    static const QString Sektion;
};

// The program's options dialog, made on first use.
TSonnenSegelOptForm* SonnenSegelOptForm();
// Frees it (the end of the program; tests).
void SonnenSegelOptFormFreigeben();
