#pragma once
// "Annäherungszeit/Distanz" (menu "Hyperbolische Annäherung"): time and
// distance of a hyperbolic approach, its table with the radio data rate,
// and "Zeit gegeben" (the distance at which an angle is seen after a
// time). The computations are annaeherung.hpp; the radio link is the one
// the data-rate dialog keeps.

#include "missions/satellites/annaeherung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TAnnaeherungsform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TAnnaeherungsform(QWidget* parent = nullptr);

    QComboBox* Liste = nullptr;
    TZahlenEdit* Entfernung = nullptr;
    TZahlenEdit* Startgeschwindigkeit = nullptr;
    TZahlenEdit* Ergebnis = nullptr;
    QLabel* Dist_Zeit = nullptr;
    QLabel* ErgebnisEinheit = nullptr;
    QGroupBox* Selektion = nullptr;
    TZahlenEdit* Faktor = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* Tabelleerstellen = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button2 = nullptr;

    // The rate step factor of the last table.
    double Faktordatenrate = 0;

    void Selektionclick();
    bool Berechnenclick();
    bool TabelleerstellenClick();
    // "Zeit gegeben".
    bool Button1Click();
    // "Datenrate": a data-rate dialog beside this one.
    void Button4Click();

protected:
    void NachDemLaden() override;

private:
    bool lesen(AnnaeherungEingabe& e);
    // The unit of "Ergebnis" for the chosen Selektion: km or s.
    void einheit_zeigen();
};
