#pragma once
// TIonentriebwerkeOptForm ("Ionentriebwerke Optionen"): the option dialog of
// a parameter sweep or an optimisation, which several simulation windows
// create for themselves: which input to vary ("Was verändern?"), from, to
// and step, and which outputs to tabulate (the check list
// "Ausgabeparameter") or the one output to optimise (`Optimierenliste`, a
// single-choice copy of the outputs, hidden unless an optimisation shows it).
//
// Every instance keeps its values in the settings section
// "Ionentriebwerkoptionen": restored when it is created, saved by "&Ok" and
// when it is freed; so a window that creates a second instance without
// showing it reads what the one shown before saved. The lists hold the
// ion-drive window's items; a window with its own items puts them in with
// ListenSetzen and the earlier ones back with ListenZurueck.

#include <QStringList>

#include <string>
#include <vector>

#include "shell/rechner/rechner_dialog.hpp"

class QLabel;
class QListWidget;
class QPushButton;

class TIonentriebwerkeOptForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TIonentriebwerkeOptForm(QWidget* parent = nullptr);
    ~TIonentriebwerkeOptForm() override;

    QListWidget* Selektionsliste = nullptr;   // "Was verändern?"
    QListWidget* Ausgabeparameter = nullptr;  // check list of the outputs
    QListWidget* Optimierenliste = nullptr;   // one output to optimise
    TZahlenEdit* Startwert = nullptr;         // "Von ..."
    TZahlenEdit* Endwert = nullptr;           // "Bis ..."
    TZahlenEdit* stepwert = nullptr;          // step of a sweep, target value of an optimisation
    QLabel* Steplabel = nullptr;
    QPushButton* Okbut = nullptr;

    // "&Ok": a sweep refuses a range its loop cannot run (the message names
    // the field, the dialog stays open), unless the window runs such a range
    // once at the start value (EinzellaufErlauben); then the values are saved
    // and the dialog closes with the OK result.
    void OkbutClick();

    // For a window whose sweep makes a single run at the start value when
    // the step is not above 0 or the end lies below the start: "&Ok" then
    // accepts those ranges.
    void EinzellaufErlauben(bool an) { einzellauf_ = an; }

    // A sweep shows the check list and labels the step "Step ..."; an
    // optimisation shows the single-choice list and labels it "Zielwert".
    void Optimierung(bool an);
    bool IstOptimierung() const { return optimierung_; }

    // Puts the caller's items into "Was verändern?" (nothing selected) and
    // into the outputs (all checked; the single-choice copy gets the same
    // texts); the earlier items are set aside. A "\r" of an output text
    // (the line break of a two-line column title) shows as a blank.
    void ListenSetzen(const std::vector<std::string>& auswahl, const std::vector<std::string>& ausgaben);
    // Puts the items set aside back, with their selection and check marks.
    void ListenZurueck();

    // The selected input (-1: none), the check marks of the outputs, the
    // chosen output to optimise (-1: none).
    int Parameter() const;
    std::vector<bool> Ausgaben() const;
    int Optimierungsziel() const;

    // The settings section of every instance.
    static const QString Sektion;

private:
    struct Listenstand {
        QStringList auswahl, ausgaben;
        int gewaehlt = -1;
        std::vector<bool> markiert;
    };
    void werte_speichern();

    bool optimierung_ = false;
    bool einzellauf_ = false;
    bool beiseite_ = false;
    Listenstand frueher_;
};
