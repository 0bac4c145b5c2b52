#pragma once
// "Schräger Schuss" (menu "Kanonenschuss", modal): a shell fired from the
// Earth, without air (three questions) or with air drag (single runs as
// columns of the result table with comparison curves, the elevation for a
// distance, comparison charts over one input). The computations are
// kanonenschuss.hpp.

#include "ascent/flights/kanonenschuss.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QPushButton;

class TSchraegerSchussForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSchraegerSchussForm(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1 = nullptr;
    TZahlenEdit* MuendungsV = nullptr;
    TZahlenEdit* Neigungswinkel = nullptr;
    TZahlenEdit* OrbitHoehe = nullptr;
    TZahlenEdit* dV = nullptr;
    TZahlenEdit* CW_Wert = nullptr;
    TZahlenEdit* Durchmesser = nullptr;
    TZahlenEdit* Masse = nullptr;
    TZahlenEdit* Hoehe = nullptr;
    TZahlenEdit* Normdistanz = nullptr;
    QGroupBox* Option = nullptr;
    QGroupBox* OptionX = nullptr;
    QGroupBox* OptionY = nullptr;
    QCheckBox* Tabellenausgabe = nullptr;
    QCheckBox* Grafikausgabe = nullptr;
    QCheckBox* Winkelsetting = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Winkel_Reichweite = nullptr;
    QPushButton* Winkelcalc = nullptr;

    // What the form keeps between runs (colour index, column table, curves).
    KanonenschussZustand Zustand;

    void RadioGroup1Click();
    bool BerechnenClick();
    bool Button2Click();
    void Button1Click();
    bool WinkelcalcClick();
    bool Winkel_ReichweiteClick();

private:
    bool lesen_mit_luft(KanonenschussEingabe& e);
    void optionen(KanonenschussEingabe& e) const;
    void grafik_zeigen();
};
