#pragma once
// Tstufenverwaltung ("Stufenverwaltung"): edits the five stage lists. The
// work is in stufenverwaltung.hpp; whenever the dialog closes, the lists it
// changed are written to their files.

#include <QDialog>
#include <functional>

#include "vehicles/editors/stufenverwaltung.hpp"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TZahlenEdit;

class Tstufenverwaltung : public QDialog {
    Q_OBJECT
public:
    explicit Tstufenverwaltung(QWidget* parent = nullptr);

    // True when the dialog was closed with "OK".
    bool Okay = false;

    // Shows the dialog modally with no stage selected. A category of 1..5
    // is chosen beforehand (the one the vehicle editor suggests); 0 keeps
    // the current choice.
    void Selectlist(int kategorie);

    // The inputs, as the vehicle editor hands a stage over and takes it back.
    void EingabenSetzen(double voll, double leer, double impuls);
    bool EingabenLesen(double& voll, double& leer, double& impuls);

    // The buttons and lists (also called by tests).
    void KategorieClick(int k);
    void NameClick(int i);
    void EditClick();
    void AddClick();
    void DelClick();
    void VorherigeClick();
    void NaechsteClick();
    void SortierenClick();

    stufenverwaltung::TStufenverwaltungModell& Modell() { return modell_; }

    QComboBox* Auswahl = nullptr;
    QListWidget* Bezeichnung = nullptr;
    QLineEdit* Stufennname = nullptr;
    TZahlenEdit* voll = nullptr;
    TZahlenEdit* leer = nullptr;
    TZahlenEdit* impuls = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DelButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* VorherigeButton = nullptr;
    QPushButton* NaechsteButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;

    // How "Änderungen übernehmen ?" is asked: 0 Yes, 1 No, 2 Cancel.
    static std::function<int(QWidget*, const QString&)>& Frage();

protected:
    // Closing in any way (OK, Abbrechen, the window's close box) ends here.
    void done(int r) override;
    // On activation: another instance may have saved (and so sorted) the
    // lists meanwhile; a name list that no longer matches is shown anew and
    // the selection dropped.
    bool event(QEvent* e) override;

private:
    bool lesen();          // fields -> model (false after the "Ungültiger Wert" box)
    void zeigen();         // model -> fields, lists and buttons
    void namen_fuellen();
    void knoepfe();        // selection and button states from the model
    void speichern_beim_schliessen();

    stufenverwaltung::TStufenverwaltungModell modell_;
    bool intern_ = false;
};

// Opens the program's stage-list editor without blocking (menu "B&earbeiten"
// > "&Stufen"); closing hides it.
void StufenverwaltungZeigen(QWidget* parent);
