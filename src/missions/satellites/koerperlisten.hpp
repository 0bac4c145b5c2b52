#pragma once
// The planet and moon lists of the satellite dialogs: the names of the
// tables and what choosing a row puts into the body fields.

#include <string>
#include <vector>

// Names of the first `anzahl` rows of the planet table (all rows by default).
std::vector<std::string> Planetennamen(int anzahl = -1);
// Names of the moon table's rows.
std::vector<std::string> Mondbezeichnungen();

// The body fields a chosen row fills.
struct Koerperwerte {
    double Durchmesser = 0;     // km: twice the table radius
    double Masse = 0;           // kg
    double Rotationsdauer = 0;  // s (0 where the table gives none)
};
Koerperwerte PlanetWerte(int zeile);
Koerperwerte MondWerte(int zeile);
