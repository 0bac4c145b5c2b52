#pragma once
// The ion engine in use: the built-in table of twenty ion engines, the
// program-wide engine record `Ionentriebwerk`, re-rating an engine for
// another exhaust velocity, and what the engine dialog
// ("Ionentriebwerksauswahl", triebwerkswahl_dialog.hpp) computes: the
// fields of a table row and the five derivations of one field from the
// others.
//
// Units: the record holds N, kg/s, W, m/s, percent and kg; the dialog shows
// thrust in mN and the propellant flow in mg/s. "Spezifischer Impuls" is the
// exhaust velocity in m/s.

#include <array>
#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"

// One row of the engine table: name, thrust (N), propellant flow (kg/s),
// power (W), engine mass (kg) and whether it may run at reduced thrust.
struct Ionentriebwerkszeile {
    const char* Name;
    double Schub;
    double Durchfluss;
    double Leistung;
    double Gewicht;
    bool Schubreduktion;
};

// The twenty engines in the order of the dialog's list (the names as the
// program has always shown them, "T7 " with its blank and "Trust" for
// thrust included).
inline constexpr std::array<Ionentriebwerkszeile, 20> Ionentriebwerkstabelle{{
    {"Rit 10 evo", 0.015, 4.45e-7, 459, 1.8, false},
    {"Rit 2X", 0.15, 3.7e-6, 4685, 8.8, false},
    {"XIPS 8", 0.014, 5.71e-7, 350, 2.0, false},
    {"XIPS 13", 0.018, 7.8e-7, 450, 6.5, false},
    {"XIPS 25", 0.165, 7.16e-6, 4300, 13.7, false},
    {"NSTAR", 0.0927, 3.02e-6, 2567, 8.9, false},
    {"T5", 0.018, 5.242e-7, 476, 2.5, false},
    {"T6", 0.1, 2.55e-6, 3300, 8.3, false},
    {"T6 BepiColombo Low Thrust", 0.075, 1.916e-6, 2531, 8.3, false},
    {"T6 BepiColombo High Thrust", 0.145, 3.431e-6, 4628, 8.3, false},
    {"T7 ", 0.25, 6.371e-6, 7000, 13.0, false},
    {"PPS 1350G", 0.09, 6.8e-6, 1350, 5.3, false},
    {"PPS 1350E", 0.14, 7.93e-6, 2500, 5.3, false},
    {"BPT-2000", 0.123, 7.103e-6, 2200, 5.2, false},
    {"BPT-4000", 0.254, 1.281e-5, 4000, 12.4, false},
    {"NEXT", 0.236, 5.415e-6, 6900, 12.4, false},
    {"NEXIS", 0.4756, 6.46e-6, 23100, 29.1, false},
    {"HIPEP High Trust", 0.67, 7e-6, 39300, 47.0, false},
    {"HIPEP Low Trust", 0.24, 4.02e-6, 9600, 47.0, false},
    {"IES", 0.0225, 7.617e-7, 1100, 7.7, false},
}};

// The engine in use, all zero until the engine dialog is first created.
inline TIonentriebwerk Ionentriebwerk;

// Re-rates the engine for the exhaust velocity v (m/s) at unchanged power
// and efficiency: thrust 2 P / v * efficiency / 100, flow thrust / v. Mass,
// name and the reduction flag stay. False (nothing changed) when v is not a
// number above 0.
bool SetzeSpezifischerImpuls(TIonentriebwerk& triebwerk, double v);
// The same on `Ionentriebwerk`.
bool SetzeSpezifischerImpuls(double v);

// The engine dialog's fields, named as its controls, in its units.
struct TriebwerkFelder {
    double Schub = 0;             // mN
    double Treibstoffbedarf = 0;  // mg/s
    double Strombedarf = 0;       // W
    double spezimpulsval = 0;     // exhaust velocity, m/s
    double effizienzval = 0;      // percent
    double Triebwrksgewicht = 0;  // kg
    bool Schubreduktion = false;
};

// The fields of row `zeile` of the table (a click in the list): the table's
// values, the exhaust velocity thrust / flow and the efficiency
// v F / 2 / P. An index outside the table gives empty fields.
TriebwerkFelder FelderAusTabelle(int zeile);

// The engine record of the fields (the dialog's OK and list click).
TIonentriebwerk TriebwerkAusFeldern(const TriebwerkFelder& f, const std::string& name);

// The five derivation buttons, each setting one field from the others
// (jet power F v / 2 = efficiency * P).
enum class Ableitung { Schub, Treibstoff, Strom, Impuls, Effizienz };

// Sets the field `was` derives; a divisor of 0 or a result that is no
// number is refused with its message, and no field changes.
Eingabefehler Ableiten(TriebwerkFelder& f, Ableitung was);
