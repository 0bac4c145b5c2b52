#pragma once
// Stage fill ("Stufenfüllung"): from, to, step in percent; the range
// "Letzte Stufe teilbefüllen" runs over.

#include "shell/rechner/rechner_dialog.hpp"

class TZahlenEdit;

class TStufenFuellungsForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStufenFuellungsForm(QWidget* parent = nullptr);
    TZahlenEdit* Startsec = nullptr;
    TZahlenEdit* Endsec = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    void OkClick();
};
