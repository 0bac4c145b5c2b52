#pragma once
// "Spezifischer Impuls Meereshöhe/Vakuum": ground thrust and ground specific
// impulse of an engine converted into vacuum values from its chamber
// pressure, exit pressure and area ratio, with closed formulas. The dialog
// is meereshoehe_dialog.hpp.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Inputs, named after the dialog's fields.
struct MeereshoeheEingabe {
    double Brennkammerdruck = 69.0;     // bar
    double Duesenmuendungsdruck = 0.40; // bar
    double Expansionsverhaeltnis = 16.00;
    double Bodenschub = 6806;           // kN
    double Bodenimpuls = 2600;          // m/s
};

struct MeereshoeheErgebnis {
    double Halsflaeche = 0;     // cm², the throat area at a thrust coefficient of 1
    double Muendungsflaeche = 0;  // cm²
    double Schubgewinn = 0;     // ΔF = pe·Ae, kN
    double Vakuumschub = 0;     // kN
    double Vakuumimpuls = 0;    // m/s
    double Duesendurchmesser = 0;  // cm
};

// Every field must be a finite number no larger in magnitude than
// kGroessterEingabewert (core/eingabepruefung.hpp); the chamber pressure and
// the thrust must be greater than 0, the exit pressure, the area ratio and
// the impulse not negative. Empty when usable.
Eingabefehler MeereshoehePruefen(const MeereshoeheEingabe& e);

// The conversion of a checked input; writes the table "Parameter", "Wert"
// when `tab` is given. Throws Rechenfehler ("Gleitkommaüberlauf") before
// writing anything when a result is not finite (a chamber pressure so small
// that the throat area overflows).
MeereshoeheErgebnis MeereshoeheBerechnen(const MeereshoeheEingabe& e, erg::TErgebnisTabelle* tab = nullptr);
