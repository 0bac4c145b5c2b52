#pragma once
// Closed-form ballistic flight after burnout over a spherical, airless,
// non-rotating Earth: height of the top of the path, ground range, the
// flight-path angle of greatest range and that range; the calculator
// "ICBM berechnen" shows them for one burnout state or as diagrams.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// v in m/s, gamma (flight-path angle above the horizontal) in radians;
// heights and ranges in m, the optimal angle in radians. With nu = v^2 R /
// GM: at nu >= 1 the optimal angle and the greatest range have no value
// (NaN), at nu >= 2 (escape) nothing has (all NaN).
void BallistischeBahnKugelerde(double& Gipfel, double& Strecke, double& Optimalwinkel, double v, double gamma,
                               double& Maximalweite);

// The form's inputs (named after its controls; its fields start empty).
struct IcbmEingabe {
    double V = 0;         // burnout speed, m/s
    double Winkel = 0;    // degrees
    double Start = 0;     // first value of the diagram's variable
    double Ende = 0;      // last value
    int Option = 0;       // 0 v variable (height/range), 1 v variable (optimal angle), 2 angle variable
};

// "Berechnen": six rows; a value without a real result shows
// "nicht definiert".
void IcbmBerechnen(const IcbmEingabe& e, erg::TErgebnisTabelle& tab);

// Checks the diagram inputs (Start and Ende must differ).
Eingabefehler IcbmDiagrammPruefen(const IcbmEingabe& e);
// "Diagramm": sets up the program-wide chart with the series of the
// diagram type (at most 200 points each). Throws Rechenfehler for refused
// inputs.
void IcbmDiagramm(const IcbmEingabe& e);
