#pragma once
// Coast phase ("Freiflugphase", the designer's "Einstellungen Parkbahn"):
// start mode and time, end rule and value, on or off. Its values are those
// of Startvorgaben; the end value's label is freiflugphasen.hpp.

#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TZahlenEdit;

class TFreiflugphasenform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TFreiflugphasenform(QWidget* parent = nullptr);

    QGroupBox* OptionStart = nullptr;  // "Modus", 4 items
    QGroupBox* OptionEnde = nullptr;   // "Wiederzündung", 5 items
    TZahlenEdit* WertStart = nullptr;
    TZahlenEdit* WertEnde = nullptr;
    QLabel* Ziellabel = nullptr;
    QCheckBox* aktiv = nullptr;
    QPushButton* OkButton = nullptr;

    // Startvorgaben -> controls (the designer calls it before showing).
    void FormularWerteSetzen();
    // Controls -> Startvorgaben ("&Ok" and every close).
    void WerteSetzen();

private:
    void endeGewaehlt(int art);
};
