#pragma once
// The common part of the sweep option dialogs (TIonentriebwerkeOptForm of
// the kit, the solar-sail window's TSonnenSegelOptForm): the list of inputs
// "Was verändern?", the range fields "Von ...", "Bis ..." and "Step ..." (one
// decimal) with the default button "&Ok", and the three-column layout: the
// inputs on the left, the dialog's own outputs in the middle, the range and
// the button on the right.

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QWidget;
class TRechnerDialog;
class TZahlenEdit;

struct TBereichsfelder {
    TZahlenEdit* Startwert = nullptr;  // "Von ..."
    TZahlenEdit* Endwert = nullptr;    // "Bis ..."
    TZahlenEdit* stepwert = nullptr;   // "Step ..."
    QLabel* Steplabel = nullptr;
    QPushButton* Okbut = nullptr;
};

// The list "Selektionsliste" of `d` with the inputs, none selected.
QListWidget* BereichsAuswahlliste(QWidget* d, const std::vector<std::string>& eingaben);

// The range fields and the button of `d` (made after the lists, so the
// focus moves from the lists to the fields).
TBereichsfelder BereichsfelderAnlegen(TRechnerDialog* d);

// Lays `d` out: "Was verändern?" over `auswahl`, then the middle column that
// `mitte` makes, then the range fields and the button at the bottom right.
void BereichsLayout(QWidget* d, QListWidget* auswahl, const std::function<QLayout*()>& mitte,
                    const TBereichsfelder& f);
