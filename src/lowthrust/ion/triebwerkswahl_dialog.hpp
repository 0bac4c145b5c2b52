#pragma once
// "Ionentriebwerksauswahl": the engine dialog of the ion drive. The user
// picks one of the twenty engines of the table (which fills the fields and
// takes the engine over at once), or enters the data, derives one value
// from the others with the small buttons beside the fields, and takes it
// over with "&Ok". "Speichern" and "Laden" keep engine data in a file of
// the user's (section "Triebwerksdaten"). The fields are kept in the
// settings section "Ionentriebwerksauswahl"; creating the dialog takes
// them over into `Ionentriebwerk`. The computations are triebwerkswahl.hpp.

#include "lowthrust/ion/triebwerkswahl.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QComboBox;
class QPushButton;

class TIonentriebwerksSelectForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TIonentriebwerksSelectForm(QWidget* parent = nullptr);

    QComboBox* Liste = nullptr;
    TZahlenEdit* Schub = nullptr;             // mN
    TZahlenEdit* Treibstoffbedarf = nullptr;  // mg/s
    TZahlenEdit* Strombedarf = nullptr;       // W
    TZahlenEdit* spezimpulsval = nullptr;     // m/s
    TZahlenEdit* effizienzval = nullptr;      // %
    TZahlenEdit* Triebwrksgewicht = nullptr;  // kg
    QCheckBox* Schubreduktion = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* SpeichernButton = nullptr;
    QPushButton* LadenButton = nullptr;
    QPushButton* Schubbutton = nullptr;
    QPushButton* Treibstoffbutton = nullptr;
    QPushButton* Strombutton = nullptr;
    QPushButton* Impulsbutton = nullptr;
    QPushButton* Effizienzbutton = nullptr;

    // The fields into `Ionentriebwerk` (a field that is no number counts 0).
    void SetzeIonentriebwerksWerte();
    // A click on an engine of the list: its data into the fields, then what
    // OK does (without closing).
    void ListeClick();
    // Takes the fields over into `Ionentriebwerk` and saves them; false
    // when a field is no number (its message is shown).
    bool OkButtonClick();
    // The derivation of one field; false when it was refused.
    bool Ableiten(Ableitung was);
    void SpeichernButtonClick();
    void LadenButtonClick();

private:
    bool felder_lesen(TriebwerkFelder& f);
    TriebwerkFelder felder_ohne_meldung() const;
    void felder_zeigen(const TriebwerkFelder& f);
    std::string name() const;
};

// The program's instance the simulation windows show and read, made on
// first use (a window of its own that closing only hides).
TIonentriebwerksSelectForm* IonentriebwerksSelectForm();
// Frees it (the end of the program; tests).
void IonentriebwerksSelectFormFreigeben();
