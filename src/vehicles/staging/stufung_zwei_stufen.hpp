#pragma once
// "Chart erzeugen" (optimale Stufung zwei Stufen): the payload of a
// two-stage vehicle of fixed total mass over the share of the first stage,
// for a target velocity, as a line chart of the chart window. The share
// runs from 1 % of the total mass in steps of 1000 kg below 100 %; a point
// is plotted where the stage velocities meet the target within 10 m/s. The
// subtitle names the largest payload found and its share.

#include "charts/chartdaten.hpp"
#include "core/rechenfehler.hpp"

struct StufungZweiStufenEingabe {
    double Strukfak1 = 11;  // full mass / empty mass of stage 1
    double Strukfak2 = 11;
    double Impuls1 = 3000;  // m/s
    double Impuls2 = 4350;
    double Zielgeschwindigkeit = 9400;  // m/s
    double Startmasse = 100000;         // total of both stages, kg
};

struct StufungZweiStufenErgebnis {
    double BesteNutzlast = 0;  // kg; may come from a point that is not plotted
    double BesterAnteil = 0;   // share of stage 1 in percent
    int Punkte = 0;            // points plotted
};

// Step of the first stage's mass.
inline constexpr double kStufungSchritt = 1000;

Eingabefehler StufungZweiStufenPruefen(const StufungZweiStufenEingabe& e);

// Adds the series, titles and axis settings to `chart` (the chart window's
// chart after Setdefaults). Throws Rechenfehler for refused inputs, a
// failing payload evaluation, or when stopped.
StufungZweiStufenErgebnis StufungZweiStufenBerechnen(const StufungZweiStufenEingabe& e, ChartDaten& chart);
