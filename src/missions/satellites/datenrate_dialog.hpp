#pragma once
// "Datenrate berechnen" (menu "Datenrate..."): antennas, transmitter and
// distance of the radio link and the rate it carries. The dialog keeps the
// program-wide link settings (datenrate.hpp) and its choices in section
// "Datenrate" of the settings file: it reads them when it is created and
// writes them when it is closed. The camera dialog shows it modally (every
// button then also closes it), the approach window without blocking.

#include "missions/satellites/datenrate.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// Reads section "Datenrate" of the program's settings file into the
// program-wide link settings, as creating a data-rate dialog does.
void DatenrateEinstellungenLaden();

class Tdatenrateform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tdatenrateform(QWidget* parent = nullptr);

    // Which value of an antenna a button takes as given.
    enum class Vorgabe { Durchmesser, Gewinn, Winkel };

    TZahlenEdit* sendeantenne = nullptr;
    TZahlenEdit* dbi = nullptr;
    TZahlenEdit* oeffnungswinkel = nullptr;
    QCheckBox* omni = nullptr;
    QPushButton* Sendedurchmesser = nullptr;
    QPushButton* Antennengewinn = nullptr;
    QPushButton* Oeffnungswinkelbut = nullptr;

    TZahlenEdit* empfangantenne = nullptr;
    TZahlenEdit* dniempfang = nullptr;
    TZahlenEdit* oeffnungempfang = nullptr;
    QCheckBox* omniempfang = nullptr;
    QCheckBox* gekuehlt = nullptr;
    TZahlenEdit* gewinnfaktor = nullptr;
    QPushButton* DurchmesserButton = nullptr;
    QPushButton* Gewinnbutton = nullptr;
    QPushButton* Oeffnungswinkelbutton = nullptr;

    TZahlenEdit* datenrate = nullptr;
    TZahlenEdit* distanz = nullptr;
    QComboBox* distcombo = nullptr;
    TZahlenEdit* frequenz = nullptr;
    TZahlenEdit* sendeleistung = nullptr;
    QGroupBox* band = nullptr;
    QPushButton* okbut = nullptr;
    QPushButton* calcbut = nullptr;
    QPushButton* Button1 = nullptr;

    // Fields into the link settings, the rate into its field and hint; on
    // an unusable value the hint says so and the rate field stays. True
    // when a rate was computed.
    bool Neuberechnung();
    // Link settings into the fields, with beam widths and gains.
    void EingabenAnzeigen();
    // Fields into the link settings; false when a field is no number.
    bool EingabenUebernehmen();

    void Bandclick();
    void GekuehltClick();
    void Omniclick();
    void OmniempfangClick();
    // A button of the transmit or receive group: derives the other two
    // values of that antenna from the given one.
    void Sendeantenne(Vorgabe v);
    void Empfangantenne(Vorgabe v);
    // "Distamz": the distance at which the link carries the rate in the
    // rate field.
    void Button1Click();

    // Writes the link settings and choices into the settings file.
    void EinstellungenSchreiben();

    void done(int r) override;

private:
    void ungueltig();
    void antenne(Vorgabe v, TZahlenEdit* d, TZahlenEdit* g, TZahlenEdit* w, const QCheckBox* rund);
    // In a modal showing every button closes the dialog after its action.
    void modalSchliessen();
};
