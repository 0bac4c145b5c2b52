#pragma once
// "Optimiern des Vorbeiflugs": the choices of the swing-by window's
// "&Optimieren" (swingby_optimierung.hpp). The swing-by window owns one
// instance; it restores its values (section "SwingByOptEingabeForm") when it
// is created and stores them when it is freed.

#include "missions/swingby/swingby_optimierung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QGroupBox;
class QLabel;
class QPushButton;

class TSwingByOptEingabeForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSwingByOptEingabeForm(QWidget* parent = nullptr);
    ~TSwingByOptEingabeForm() override;

    QGroupBox* XAchse = nullptr;   // "Verändern:"
    QGroupBox* Art = nullptr;      // "Optimierung auf"
    QGroupBox* Auswahl = nullptr;  // the result parameter
    TZahlenEdit* start = nullptr;
    TZahlenEdit* ende = nullptr;
    TZahlenEdit* intervall = nullptr;  // not used by the optimisation
    TZahlenEdit* Zielwert = nullptr;
    TZahlenEdit* Zielwert2 = nullptr;
    QLabel* Zielwertlabel = nullptr;
    TZahlenEdit* startv = nullptr;  // hidden in optimisation mode
    TZahlenEdit* Endv = nullptr;
    TZahlenEdit* intervall2 = nullptr;
    QPushButton* Button1 = nullptr;  // "&Ok"
    QPushButton* Button2 = nullptr;  // "&Abbrechen"

    // Optimisation mode (the only one used): the range of start speeds
    // hidden, the varied input, the kind of optimum and the target shown.
    void SetMode(bool Modus);
    // The dialog's values; false (with the message on the field) when a
    // field holds no number. No varied input chosen counts as the first.
    bool Werte(SwingbyOptVorgabe& o);

private:
    void freigeben();
    QWidget* speedzeilen_ = nullptr;
};
