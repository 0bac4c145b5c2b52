#pragma once
// "Landung auf einem Himmelskörper mit Atmosphäre" (menu "Landung in
// Atmosphäre"): a vertical descent through the atmosphere of the Earth,
// Mars, Venus or Titan with a parachute, with an engine ignition search or
// as a glider. Each window keeps the mode of the menu item that opened it
// and its own settings section. The computations are landung_atmosphaere.hpp.

#include "ascent/landing/landung_atmosphaere.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QLabel;
class QListWidget;
class QPushButton;

class TLandungAtmosphereForm : public TRechnerDialog {
    Q_OBJECT
public:
    TLandungAtmosphereForm(QWidget* parent, Landemodus modus);

    Landemodus Modus() const { return modus_; }

    QListWidget* Koerper = nullptr;
    TZahlenEdit* Durchmesser = nullptr;
    TZahlenEdit* MasseEdit = nullptr;
    TZahlenEdit* cwValue = nullptr;
    TZahlenEdit* SchubKn = nullptr;
    TZahlenEdit* ImpulsEdit = nullptr;
    TZahlenEdit* Treibstoffmasse = nullptr;
    TZahlenEdit* Startheight = nullptr;
    TZahlenEdit* Startv = nullptr;
    QPushButton* BerechnenButton = nullptr;
    QPushButton* Hoehentabelle = nullptr;
    QPushButton* Schliessen = nullptr;

    // The recorded points of the last descent.
    LandungAtmosphaereZustand Zustand;

    bool BerechnenButtonClick();
    bool HoehentabelleClick();

private:
    void modus_beschriftung();
    void modus_werte();
    const Landemodus modus_;
    QLabel* durchmesser_label_ = nullptr;
    QLabel* durchmesser_einheit_ = nullptr;
    QLabel* schub_label_ = nullptr;
    QLabel* schub_einheit_ = nullptr;
    QLabel* impuls_label_ = nullptr;
    QLabel* impuls_einheit_ = nullptr;
    QLabel* treibstoff_label_ = nullptr;
    QLabel* treibstoff_einheit_ = nullptr;
};
