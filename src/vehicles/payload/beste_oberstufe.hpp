#pragma once
// "Beste Oberstufe finden": the payload of a vehicle over a range of full
// masses of its upper stage. The stage either replaces the vehicle's top
// stage or is appended above it as one more stage; its dry mass follows the
// full mass m as (m - Konstant) / Teiler + Konstant, its specific impulse is
// given. Each row holds the stage's masses, the vehicle's lift-off mass and
// its payload for the target velocity (rocket equation, the vehicle's
// fairing); the largest payload closes the table. The payload over the
// stage's full mass goes into a chart of its own.
//
// The computation works on a copy of the vehicle; the vehicle list is never
// changed.

#include <cstddef>
#include <string>
#include <vector>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/model/zorbel_daten.hpp"

// The inputs of the dialog "Beste Stufe berechnen" (named after its fields).
struct BesteOberstufeEingabe {
    double Konstant = 900;               // constant mass share, kg
    double Teiler = 9.40;                // full-mass divisor
    double Start = 10000;                // first full mass of the stage, kg
    double Ende = 35000;                 // last full mass, kg
    double Step = 1000;                  // step of the full mass, kg
    double Zielgeschwindigkeit = 10229;  // m/s
    double impuls = 4550;                // specific impulse (exhaust velocity), m/s
    bool ChangeLastStage = false;        // "Oberstufe ersetzen, nicht anfügen"
};

// The fields' checks: numbers; the range of full masses one the loop can
// run; a divisor above 1 and a start mass above the constant share (else
// the dry mass would not lie below the full mass); a target velocity and an
// impulse above 0.
Eingabefehler BesteOberstufePruefen(const BesteOberstufeEingabe& e);

// Whether the vehicle takes the stage: it needs a top stage to replace, or
// room for one more stage (at most six). Empty when it does.
std::string BesteOberstufeZorbelFehler(const Zorbelntyp& z, bool ersetzen);

// One row: the stage's full and dry mass, the vehicle's lift-off mass and
// its payload, kg.
struct BesteOberstufeZeile {
    double Vollmasse = 0;
    double Leermasse = 0;
    double Startmasse = 0;
    double Nutzlast = 0;
};

struct BesteOberstufeErgebnis {
    std::vector<BesteOberstufeZeile> Zeilen;
    double MaxNutzlast = 0;   // the largest payload (0 when none is above 0)
    double BeiVollmasse = 0;  // the stage's full mass that gives it
    int Stufenzahl = 0;       // stages of the vehicle computed
};

// The table "Nr.", "Vollmasse:", "Leermasse:", "Startmasse:", "Nutzlast:",
// "Anteil:" with one row per full mass and the closing row of the largest
// payload. Every row is computed before the table is written; a refused
// input or vehicle, a failing evaluation (its message names the full mass)
// or the stop command throws Rechenfehler and leaves the table as it was.
BesteOberstufeErgebnis BesteOberstufeBerechnen(const Zorbelntyp& z, const BesteOberstufeEingabe& e,
                                               erg::TErgebnisTabelle& tab);

// The chart of a result on the chart module's chart (reset first): the
// payload over the stage's full mass where it is above 0, titled with the
// vehicle's name. Returns the number of points.
std::size_t BesteOberstufeGrafik(const std::string& zorbelname, const BesteOberstufeErgebnis& r);
