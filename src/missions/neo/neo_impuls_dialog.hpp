#pragma once
// The window "Neo Bewegung berechnen" of "NEO Bahnänderung Impuls": the
// object, one velocity change, the analytic commands (neo_impuls.hpp) and
// the simulations (neo_impuls_simulation.hpp).

#include "missions/neo/neo_impuls.hpp"
#include "missions/neo/neo_impuls_simulation.hpp"
#include "missions/neo/neo_objekt_dialog.hpp"

class QPushButton;

class TNeoAenderungsForm : public TNeoDialog {
    Q_OBJECT
public:
    explicit TNeoAenderungsForm(QWidget* parent = nullptr);

    TZahlenEdit* dV = nullptr;
    TZahlenEdit* Winkelaenderung = nullptr;
    TZahlenEdit* Zuendungsentfernung = nullptr;
    TZahlenEdit* Erdpassage = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* TabelledV = nullptr;
    QPushButton* TabelleWinkel = nullptr;
    QPushButton* TabelleZeitpunkt = nullptr;
    QPushButton* TabelleObrit = nullptr;
    QPushButton* Optimumfinden = nullptr;
    QPushButton* Simulation = nullptr;
    QPushButton* Sim2 = nullptr;
    QPushButton* GenaueLangzeitSim = nullptr;

    // The fly-by path of the last "Simulation" (km from the Earth).
    TMesswerte werte;

    // The commands; false when nothing was computed.
    bool Button1Click();
    bool BerechnenClick();
    bool TabelledVClick();
    bool TabelleWinkelClick();
    bool TabelleZeitpunktClick();
    bool TabelleObritClick();
    bool OptimumfindenClick();
    bool SimulationClick();
    bool Sim2Click();
    bool GenaueLangzeitSimClick();

protected:
    void ObjektGeladen() override;

private:
    // The fields, after the loaded-object test; false with the message shown.
    bool lesen(NeoImpulsEingabe& e, bool pruefen = true);
    // "Tabelle Δv" and "Tabelle Distanz": the range dialog.
    bool bereich(double& start, double& ende, bool mit_bahn);
};
