#pragma once
// "Orbithöhenäquivalent in Abhängigkeit von SFU und AP-Index": the grid of
// sink times or equal-decay heights over solar flux and Ap index, opened by
// the orbit-decay window with its reference values and centred on it. Each
// table appears in a table window of its own. The computation is hoehenaequivalent.hpp.

#include <QPointer>

#include "missions/decay/hoehenaequivalent.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QLabel;
class QPushButton;

namespace erg {
class TTabellenform;
}

class THoehenAquidistanzForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit THoehenAquidistanzForm(QWidget* parent = nullptr);

    // Set by the caller before UpdateCaption.
    int ReferenzHeight = 0;
    int ReferenzSFU = 0;
    int ReferenzAP = 0;
    double Masse = 0;
    double Oberflaeche = 0;

    TZahlenEdit* StartSFU = nullptr;
    TZahlenEdit* EndeSFU = nullptr;
    TZahlenEdit* IntervallSFU = nullptr;
    TZahlenEdit* StartAP = nullptr;
    TZahlenEdit* EndeAP = nullptr;
    TZahlenEdit* IntervallAP = nullptr;
    QLabel* RefLabel = nullptr;
    QPushButton* Button1 = nullptr;  // "Sinkrate"
    QPushButton* Button2 = nullptr;  // "Höhe"
    QPushButton* Anhaltenbut = nullptr;

    // The reference values in RefLabel.
    void UpdateCaption();
    bool Button1Click();
    bool Button2Click();

    // The table window of the last table (null once it is closed).
    QPointer<erg::TTabellenform> Tabellenfenster;

    // Saves the fields in the section "HöhenCalc".
    void done(int r) override;

private:
    bool tabelle(bool hoehe);
};
