#pragma once
// The dialog "Chart erzeugen" (optimale Stufung zwei Stufen): structure
// factors, specific impulses, target velocity and total mass of a two-stage
// vehicle; "OK" draws the payload over the first stage's share in the shared
// chart window (stufung_zwei_stufen.hpp). Stays open for further charts;
// keeps its values in the settings section "Stufung 2 Stufen".

#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;

class TCharteingabeFormZweistufig : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TCharteingabeFormZweistufig(QWidget* parent = nullptr);

    TZahlenEdit* Strukfak1 = nullptr;
    TZahlenEdit* Strukfak2 = nullptr;
    TZahlenEdit* Impuls1 = nullptr;
    TZahlenEdit* Impuls2 = nullptr;
    TZahlenEdit* Zielgeschwindigkeit = nullptr;
    TZahlenEdit* Startmasse = nullptr;
    QPushButton* Button1 = nullptr;

    // "OK"; true when the chart was drawn.
    bool Button1Click();
};
