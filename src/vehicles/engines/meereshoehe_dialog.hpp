#pragma once
// The dialog "Spezifischer Impuls Meereshöhe/Vakuum": ground thrust and
// impulse of an engine converted into vacuum values (the computation is
// meereshoehe.hpp).

#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TSealevelForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSealevelForm(QWidget* parent = nullptr);

    TZahlenEdit* Brennkammerdruck = nullptr;
    TZahlenEdit* Duesenmuendungsdruck = nullptr;
    TZahlenEdit* Expansionsverhaeltnis = nullptr;
    TZahlenEdit* Bodenschub = nullptr;
    TZahlenEdit* Bodenimpuls = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // "Berechnen"; false when an input was refused.
    bool Button1Click();
};
