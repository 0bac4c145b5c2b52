#pragma once
// Sizing of a square solar sail for a mass budget ("Solarsegelberechnung",
// opened from the sail window's "Vorgaben Solarsegel"): the largest side the
// budget carries, the light force on the sail, the thermosphere drag at the
// start height and the lowest height at which the light force beats the
// drag. Also the program-wide space weather of every sail run and the item
// texts of the sail sweep's option dialog.

#include <string>
#include <vector>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Solar flux (SFU) and geomagnetic index Ap that every sail run copies; the
// sizing dialog sets them from its fields when it is created and closed.
inline double SonnensegelSFU = 120.0;
inline double SonnensegelAp = 13.0;

// Light pressure on a fully reflecting sail at 1 AU, N/m^2.
inline constexpr double kSegelLichtdruck = 8.9e-6;

struct SegelGroesseEingabe {
    double flaechengewicht = 10;  // g/m^2
    double stangengewicht = 70;   // g/m, each of the two diagonal booms
    double masse = 1000;          // kg
    double SFU = 120;
    double AP = 13;
    double Startv = 0;      // m/s, speed of the drag
    double Starthoehe = 0;  // km, height of the drag
};

struct SegelGroesseErgebnis {
    double Seite = 0;        // m, on the 0.1-m grid
    double flaeche = 0;      // m^2
    double Kraft = 0;        // N, light force
    double Widerstand = 0;   // N, drag at the start height
    double Mindesthoehe = 0; // km, 176 .. 1001
};

// Weights not above 0 and values that are no numbers are refused.
Eingabefehler SegelGroessePruefen(const SegelGroesseEingabe& e);

// Mass (kg) of a square sail of side s (m): the foil plus two diagonal booms.
double SegelMasse(double s, double flaechengewicht, double stangengewicht);

// The largest side on the 0.1-m grid whose sail mass stays within `masse`
// (0 when not even 0.1 m fits). Weights must be above 0.
double SegelSeite(double masse, double flaechengewicht, double stangengewicht);

// The whole computation of "Berechnen" (throws Rechenfehler for refused
// inputs and for an area that is no finite number).
SegelGroesseErgebnis SegelGroesseBerechnen(const SegelGroesseEingabe& e);

// The dialog's grid: "Parameter" | "Wert" and five result rows.
void SegelGroesseTabelle(const SegelGroesseErgebnis& r, erg::TErgebnisTabelle& tab);

// Items of "Was verändern?" and of "Ausgabeparameter" of the sail sweep.
const std::vector<std::string>& SegelParameterTexte();
const std::vector<std::string>& SegelAusgabeTexte();
