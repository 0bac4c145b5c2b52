#pragma once
// What the two split-optimiser dialogs share: the radio group "Stufenzahl"
// that enables the fields of the stages in use, and the output of the
// optimised vehicle (the HTML report, proposed as "Ergebnis.html" and shown
// when saved, and the stage table in the main window's result table).

#include "shell/rechner_dialog.hpp"
#include "vehicles/zorbelnkonstruktion.hpp"

#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class QRadioButton;

// Asks where to save a report, proposing `vorschlag`; empty when the user
// cancels. Tests replace it.
extern std::function<QString(QWidget* parent, const QString& vorschlag)> BerichtDateiWaehlen;

class TStufungDialog : public TRechnerDialog {
    Q_OBJECT
public:
    TStufungDialog(QWidget* parent, const QString& name, const QString& titel);

    QGroupBox* Stufenzahl = nullptr;
    // The item chosen: 0 = two stages ... 3 = five; -1 none.
    int StufenzahlIndex() const;
    void StufenzahlSetzen(int index);

protected:
    // Builds the radio group with the items "2" ... "5" and `vorgabe` chosen
    // (-1: none).
    QGroupBox* StufenzahlGruppe(int vorgabe);
    // A numeric field is enabled while its tag is not above the chosen item;
    // a check box while its tag is not above the item + 1.
    void MitTag(QWidget* feld, int tag, bool checkbox = false);
    void StufenzahlClick();
    // Shows the field's number with two decimals (ratios and dividers).
    static void ZweiNachkommastellen(TZahlenEdit* feld);
    // Saves and shows the report (nothing when the user cancels), writes the
    // stage table into the main window's result table, and says so when no
    // split met the target.
    void ErgebnisAusgeben(const StufungErgebnis& r);

    void showEvent(QShowEvent* e) override;

private:
    std::vector<QRadioButton*> knoepfe_;
    struct Tag {
        QWidget* feld;
        int tag;
        bool checkbox;
    };
    std::vector<Tag> tags_;
};
