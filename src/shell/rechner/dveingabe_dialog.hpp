#pragma once
// "ΔV-Korrektur beim Swingby / Einbremsen": the small dialog of the burn
// that the swing-by, hyperbola and insertion windows fire near their target
// body. It lives in the dialog kit because windows of several wings own an
// instance of it; the record it writes is dVWerte (core/dvwerte.hpp).
//
// Each owning window creates its own instance when it is created. Creating
// one restores the stored values (section "DeltaVEingabeForm") and takes
// them over into dVWerte (SetdVWerte), so every new owner starts from the
// burn stored last. "&Ok" takes the values over and closes. An owner that
// shows the dialog modally calls SetdVWerte once more after it returns
// (whatever closed it); one that shows it without waiting relies on "&Ok".

#include "core/dvwerte.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QPushButton;

class TDeltaVEingabeForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TDeltaVEingabeForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Triebwerk beim Planeten gezündet"
    QCheckBox* dvaktiv = nullptr;
    TZahlenEdit* distanz = nullptr;   // km
    TZahlenEdit* aederung = nullptr;  // m/s
    TZahlenEdit* Winkel = nullptr;    // Grad
    QGroupBox* bahnvwahl = nullptr;   // radio group "ΔV-Änderung"
    QPushButton* Button1 = nullptr;   // "&Ok"

    // The fields into dVWerte, and the fields saved in the settings file.
    // False (dVWerte unchanged, the field's message shown) when a field does
    // not hold a usable number.
    bool SetdVWerte();
    // The fields as read; false with the message when one is not a number.
    bool Lesen(TDVEingabe& e);

    void Button1Click();
};
