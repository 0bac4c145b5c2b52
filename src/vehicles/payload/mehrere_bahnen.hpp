#pragma once
// "Mehrere Bahnen berechnen": the second payload of a two-orbit mission. The
// vehicle releases payload 1 at velocity 1; its top stage carries a second
// payload on to velocity 2 (both plus the vehicle's losses).

#include "core/rechenfehler.hpp"

struct MehrereBahnenEingabe {
    int Zorbel = 0;                  // "ListBox1": vehicle number (1-based); 0 = none chosen
    double Geeschwindigkeit1 = 7802;  // m/s
    double Nutzlast1 = 5000;          // kg
    double Geschwindigkeit2 = 10228;  // m/s
};

Eingabefehler MehrereBahnenPruefen(const MehrereBahnenEingabe& e);

// The second payload, whole kg (0 when none fits); NaN without a chosen
// vehicle. Throws Rechenfehler for refused inputs and failing evaluations.
double MehrereBahnenBerechnen(const MehrereBahnenEingabe& e);
