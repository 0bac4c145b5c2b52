#pragma once
// "Ionentriebwerke Nutzlast über spezifischer Impuls": sizing charts of a
// probe driven by solar-electric ion engines. Fifteen modes each sweep one
// quantity (exhaust velocity, duration limit, payload, engine count or the
// solar array's power density) and find the others, by a formula, by
// raising the engine count until the wanted duration is reached, or by a
// short correction of the total mass or the exhaust velocity. Every step
// adds a point to the one line series; rows of nine values go into the
// result table at the mode's cadence.
//
// Shared formulas: σ = W/kg at the Earth × (149.59287 / distance)²; generator
// G = n P / σ; engine with its generator u = engine mass + P / σ; propellant
// m_p = M (1 - e^(-Δv/c)); tanks k m_p; thrust n F0 (or n F0 c0 / c where the
// exhaust velocity varies at constant power); flow F / c; duration
// m_p / flow / 86400 / sunlight % × 100 days.
//
// Every loop ends: the engine-count searches stop at 10 000 engines, the
// corrections after 1000 passes, and a number that is no number ends a
// search; a step that finds nothing, has no engine (no flow) or gives a
// value that is no number adds neither point nor row.

#include <array>
#include <cstdint>
#include <string>

#include "charts/chartdaten.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The dialog's fields (named after its controls) with their start values.
struct IonendiagrammEingabe {
    double spez_impuls = 44000;     // design exhaust velocity c0, m/s
    double Triebwerksanzahl = 1;    // engine count (whole number)
    double schub = 0;               // thrust of one engine at c0, N
    double gewicht = 7;             // mass of one engine, kg
    double tankanteil = 0;          // tank mass per kg of propellant
    double strukturen = 200;        // structure mass, kg
    double nutzlast = 2000;         // payload, kg
    double gesamtgewicht = 5000;    // total mass, kg
    double sla = 300;               // array power density at 1 AU, W/kg
    double stromverbrauch = 5000;   // electric power of one engine, W
    double sonnenlicht = 100;       // share of the time in sunlight, %
    double dist = 150;              // distance from the Sun, millions of km
    double verde = 3840;            // velocity change, m/s
    double reisedauer = 300;        // wanted duration, days
    double StartTabelle = 10000;    // start of the swept quantity
    double EndTabelle = 10000;      // end of the swept quantity
    int Modus = -1;                 // chosen mode 0..14, -1 none
};

inline constexpr int kIonendiagrammModi = 15;
// The items of the group "Modus" in their order.
extern const std::array<const char*, kIonendiagrammModi> IonendiagrammModi;

// What choosing a mode does to the form: which of the four fields stay
// enabled, and the labels of the range fields (null: left as they are).
struct IonendiagrammModusFelder {
    bool spez_impuls = true, nutzlast = true, reisedauer = true, Triebwerksanzahl = true;
    const char* Startlabel = nullptr;
    const char* Endlabel = nullptr;
};
IonendiagrammModusFelder IonendiagrammModusWahl(int modus);

// German message and field for inputs the chosen mode cannot compute
// (nothing is checked without a mode): a design exhaust velocity, thrust,
// engine power, total mass, sunlight share or distance of 0 or less, an
// array power density of 0 or less where the mode uses it, a swept exhaust
// velocity or power density starting at 0 or less, a wanted duration of 0
// or less in the modes that search for it, negative masses or velocity
// change, an engine count that is not a whole number, and a sweep of more
// than 100 000 steps.
Eingabefehler IonendiagrammPruefen(const IonendiagrammEingabe& e);

// "Erstellen": the header of nine columns into `tab` (no fixed column), all
// series of `chart` replaced by the one line series of the chosen mode, its
// titles and axes set, the chart finished (title size 15, axis labels 12,
// legend 14 at the bottom, hidden). Other settings of the chart (a right
// axis an earlier run switched on) stay. Returns false when the stop flag
// ended the sweep (the rows written so far stay).
bool IonendiagrammErstellen(const IonendiagrammEingabe& e, erg::TErgebnisTabelle& tab, ChartDaten& chart);
