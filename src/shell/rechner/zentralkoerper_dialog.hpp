#pragma once
// THimmelskoerperEingabeForm ("Eingabe Himmelskörper"): the modal dialog in
// which the user chooses the central body of a computation. It shows the
// fields of THimmelskoerperEingabe (zentralkoerper.hpp); its clicks run the
// rules there, "&Ok" saves the fields to the settings file and takes them
// into the program-wide variables Zentralkoerper....

#include <QDialog>

#include "shell/ausgabe/zentralkoerper.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZahlenEdit;

class THimmelskoerperEingabeForm : public QDialog {
    Q_OBJECT
public:
    explicit THimmelskoerperEingabeForm(QWidget* parent = nullptr);

    // For callers that set a choice without showing the dialog: select an
    // item of "Auswahl" (as a click does, running AuswahlClick).
    void SetAuswahl(Arttype art);
    void SetPlanet(int zeile);
    void SetMond(int zeile);
    // Applies the radio group's choice to the fields (a message box for
    // "Mond" without a moon).
    void AuswahlClick();
    // Takes the fields into the variables.
    void SetValues();

    // The fields as they stand.
    THimmelskoerperEingabe Eingabe() const;

    QComboBox* Planeten = nullptr;
    QComboBox* MondBezeichnungen = nullptr;
    TZahlenEdit* Masse = nullptr;
    TZahlenEdit* Radius = nullptr;
    TZahlenEdit* Abstand = nullptr;
    QLabel* AbstandLabel = nullptr;  // "Abstand:"; callers may name the distance otherwise
    QLineEdit* Bezeichnung = nullptr;
    QGroupBox* Auswahl = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* Closebut = nullptr;

private:
    void felderSetzen(const THimmelskoerperEingabe& e);
    void freigaben();
    void okClick();
    void planetenClick();
    void mondClick();
    void meldung(const std::string& text);

    QList<QRadioButton*> knoepfe_;
    bool intern_ = false;  // fields are being set by the program
};

// The program's instance, created on first use (the start-up creates it).
THimmelskoerperEingabeForm* HimmelskoerperEingabeForm();
// Frees the program's instance (end of the program).
void HimmelskoerperEingabeFormFreigeben();
