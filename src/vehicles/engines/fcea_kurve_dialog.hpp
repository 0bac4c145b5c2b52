#pragma once
// The dialog "FCEA - eine Kurve": one operating parameter of a propellant
// pair varied over a range, every point computed by FCEA2, shown as a chart
// in a plot window and as a table in the main window; two buttons search the
// mixture ratio of the highest specific impulse (the computation is
// fcea_kurven.hpp). Without the program the menu command opens the dialog
// after the not-found message, and its buttons do nothing.

#include <optional>
#include <string>

#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/engines/fcea_kurven.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class TFCEAFormOneCalc : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TFCEAFormOneCalc(QWidget* parent = nullptr);

    QComboBox* Auswahl = nullptr;
    QListWidget* Darstellung = nullptr;
    TZahlenEdit* Brennkammerdruckstart = nullptr;
    TZahlenEdit* Brennkammerdruckende = nullptr;
    TZahlenEdit* Brennkammerdruckzahl = nullptr;
    TZahlenEdit* Expansionstart = nullptr;
    TZahlenEdit* Expansionende = nullptr;
    TZahlenEdit* Expanionszahl = nullptr;
    TZahlenEdit* Michungstart = nullptr;
    TZahlenEdit* EndeMischung = nullptr;
    TZahlenEdit* EndVerhaeltnis = nullptr;
    QComboBox* Brennstoffe = nullptr;
    QComboBox* Oxydator = nullptr;
    QPushButton* Berechnenbutton = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The result of the program check at creation, and its message when
    // the program is missing (the menu command shows it before it opens the
    // dialog).
    bool Allow = false;
    const std::optional<std::string>& FehltMeldung() const { return fehlt_; }

    // The buttons; false when nothing was computed (refused, stopped, no
    // program, or a message was shown).
    bool BerechnenbuttonClick();
    bool Button1Click() { return suche(Button1); }
    // "Düsenmündungsdruck" runs the same two searches.
    bool Button2Click() { return suche(Button2); }
    // Shows the end and count fields of the selected parameter only.
    void AuswahlChange();

protected:
    void NachDemLaden() override { AuswahlChange(); }

private:
    bool eingabe_lesen(FCEAKurveEingabe& e);
    bool suche(QPushButton* knopf);
    // One "bis ..." label, end field, "Anzahl Werte" label and count field
    // per row, and the "bar" label of the pressure row.
    QList<QWidget*> reihen_[3];
    QLabel* bar_ = nullptr;
    std::optional<std::string> fehlt_;
};
