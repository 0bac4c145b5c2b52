#pragma once
// "Einschwenken in Umlaufbahn" of the ion-drive simulation window: what an
// ion drive needs to capture a probe arriving on a hyperbola. The probe
// starts at the closest approach d with the hyperbolic periapsis speed and
// the braking spiral (IonenSpiralSimulation) runs outward against the
// motion until the distance S where braking starts: the manoeuvre traced
// back from its end. A single insertion reports into the result table, the
// three tables run over the start distance, the minimum distance or the
// excess speed, each row from the same state.
//
// Distances are entered above the surface in the display unit of the
// central body (F, R as in ionensimulation.hpp).

#include <string>

#include "lowthrust/ion/ionensimulation.hpp"

enum TEinschwenkcalcMode { tnormal, tmaxdist, tmindist, tdv };

// The insertion dialog's fields with their start values.
struct EinschwenkEingabe {
    double Startdistanz = 100000;  // where braking starts, display unit
    double MinimalAbstand = 200;   // closest approach, display unit
    double V_Unendlich = 2000;     // excess speed, m/s
};

// The periapsis speed sqrt(2 vc^2 + vinf^2), or sqrt(2 vc^2 - vinf^2) for a
// negative excess speed (an elliptic approach).
double EinschwenkStartgeschwindigkeit(double vc, double vinf);

// Refuses fields that are no numbers, a negative minimum distance (inside
// the body) and an excess speed below -sqrt(2) v_c at the closest approach
// (no approach speed at all).
Eingabefehler EinschwenkenPruefen(const EinschwenkEingabe& ein, const IonenKoerper& k);
inline constexpr const char* kMinimaldistanzNegativ =
    "Die Minimaldistanz darf nicht negativ sein (sie zählt von der Oberfläche).";

// What the spiral reads besides the insertion fields.
struct SpiralVorgaben {
    IonenKoerper k;
    TIonentriebwerk Triebwerk;
    TIonentriebwerksModul Modul;
    TIonentriebwerkSimEinstellungen Settings;
    IonenProtokoll Protokoll;
    double Simdauer = 2000;  // days, the time limit
};

// The run record of the spiral: 1-s steps, the start speed v, the braking
// start S (m) as the distance that ends it, the time limit from Simdauer
// counted from 0, the engines the power at the body's distance from the
// Sun carries.
void SpiralVorbereiten(TSimType& sim, const SpiralVorgaben& v, double geschwindigkeit, double S);
// SpiralVorbereiten, the probe at x = -d with (0, v), the spiral run.
void SpiralEinschwenken(IonenLaufZustand& z, const SpiralVorgaben& v, double geschwindigkeit, double d, double S);

// The report of a single insertion: "Parameter", "Wert", "Einheit"; a
// spiral that ended on the surface says so.
void EinschwenkBericht(const IonenLaufZustand& z, erg::TErgebnisTabelle& tab);

// The single insertion (tnormal) with its report, or a table over the
// start distance, the minimum distance or the excess speed (start, ende,
// step: the range; a step not above 0 or a value that is no number is
// refused with the range message). Each row starts from the state `z` had
// before; the stop command ends the table after the row in progress.
void Einschwenken(TEinschwenkcalcMode mode, IonenLaufZustand& z, const SpiralVorgaben& v,
                  const EinschwenkEingabe& ein, double start, double ende, double step, erg::TErgebnisTabelle& tab);
