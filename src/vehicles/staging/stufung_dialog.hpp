#pragma once
// What the two split-optimiser dialogs share: the radio group "Stufenzahl"
// that enables the fields of the stages in use, and the output of the
// optimised vehicle (the HTML report, proposed as "Ergebnis.html" and shown
// when saved, and the stage table in the main window's result table).

#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion.hpp"

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QGridLayout;
class QGroupBox;

class TStufungDialog : public TRechnerDialog {
    Q_OBJECT
public:
    TStufungDialog(QWidget* parent, const QString& name, const QString& titel);

    QGroupBox* Stufenzahl = nullptr;
    // The fields both optimisers have (stage 1's mass, the target velocity,
    // the specific impulses and the divider bounds).
    TZahlenEdit* Startmasse = nullptr;
    TZahlenEdit* geschwindigkeit = nullptr;
    std::array<TZahlenEdit*, 5> impuls{};
    std::array<TZahlenEdit*, 4> kteiler{};
    std::array<TZahlenEdit*, 4> gteiler{};

    // The item chosen: 0 = two stages ... 3 = five; -1 none.
    int StufenzahlIndex() const;
    void StufenzahlSetzen(int index);

protected:
    // Builds the radio group with the items "2" ... "5" and `vorgabe` chosen
    // (-1: none).
    QGroupBox* StufenzahlGruppe(int vorgabe);
    // The first row: `startlabel` with Startmasse, then the target velocity.
    void StartZeile(QGridLayout* g, const QString& startlabel, double startmasse, double ziel);
    // The specific impulse of stage i (1 ... 5) in column 2 and 3 (`spalte`)
    // of row i of `g`.
    void ImpulsZeile(QGridLayout* g, int i, double wert, int spalte);
    // The rows of the divider bounds, below row 5.
    void TeilerZeilen(QGridLayout* g, const std::array<double, 4>& klein, const std::array<double, 4>& gross);
    // Reads the shared fields, also those of unused stages.
    bool GemeinsameFelderLesen(double& startmasse, double& ziel, std::array<double, 5>& imp,
                               std::array<double, 4>& klein, std::array<double, 4>& gross);
    // A numeric field is enabled while its tag is not above the chosen item;
    // a check box while its tag is not above the item + 1.
    void MitTag(QWidget* feld, int tag, bool checkbox = false);
    void StufenzahlClick();
    // Saves and shows the report (nothing when the user cancels), writes the
    // stage table into the main window's result table, and says so when no
    // split met the target.
    void ErgebnisAusgeben(const StufungErgebnis& r);

    void NachDemLaden() override;

private:
    struct Tag {
        QWidget* feld;
        int tag;
        bool checkbox;
    };
    std::vector<Tag> tags_;
};
