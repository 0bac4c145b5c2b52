#pragma once
// "Stufe anhand Strukturfaktor berechnen": the stage that gives a payload a
// required velocity when the stage's structure factor (full / empty stage
// mass) is fixed, and that stage scaled to a given total mass.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <string>

struct StrukturfaktorEingabe {
    double Voll = 10000;    // payload mL, kg
    double Struktur = 0;    // structure factor s (the form starts with the field empty)
    double zielv = 0;       // required velocity v, m/s (empty at start)
    double spez = 0;        // specific impulse I, m/s (empty at start)
    double Zielmasse = 0;   // target total mass, kg (empty at start)
};

struct StrukturfaktorErgebnis {
    double Massenverhaeltnis = 0;  // R = exp(v / I)
    double Gesamtmasse = 0;        // M, kg
    double Stufenmasse = 0;        // S = M - mL, kg
    double Leermasse = 0;          // E, kg
    double Faktor = 0;             // target mass / M
    std::string Text;              // summary for the label under the fields
};

// Largest number of passes of the empty-mass iteration.
inline constexpr long long kStrukturfaktorMaxDurchlaeufe = 10000000;

// The German message and field of the first unusable input, ending with
// "Zielgeschwindigkeit zu hoch für diesen spezifischen Impuls!" (field
// "zielv") when R = exp(v / I) exceeds every structure factor the fields take,
// and then StrukturfaktorZuKlein.
Eingabefehler StrukturfaktorPruefen(const StrukturfaktorEingabe& e);
// For otherwise usable inputs: "Zielgeschwindigkeit zu hoch!\rStrukturfaktor
// muss mindestens %.2f betragen" (field "Struktur") when the structure factor
// is not above the required mass ratio R (at s = R the iteration would grow
// without end); empty otherwise. The dialog shows it under its fields.
Eingabefehler StrukturfaktorZuKlein(const StrukturfaktorEingabe& e);

// The iteration without output: E from 0, M := R (E + mL), S := M - mL,
// E := S / s until two passes differ by less than 1 kg. Throws Rechenfehler
// for refused inputs, for an overflow and when the pass limit is reached (a
// structure factor extremely close to R).
StrukturfaktorErgebnis StrukturfaktorRechnen(const StrukturfaktorEingabe& e);

// "&Berechnen": the iteration, then clears `tab` and writes the rows.
StrukturfaktorErgebnis StrukturfaktorBerechnen(const StrukturfaktorEingabe& e, erg::TErgebnisTabelle& tab);
