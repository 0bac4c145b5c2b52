#pragma once
// Checks of single numeric inputs shared by the stage-design calculators
// (stage construction, pressure-fed stage, tanks, stage dimensions, reuse):
// each gives the German message naming the field's caption and the object
// name of the field, or an empty Eingabefehler when the value is usable.

#include "core/rechenfehler.hpp"

#include <initializer_list>

// A finite number.
Eingabefehler ZahlPruefen(double wert, const char* feld, const char* beschriftung);
// A finite number > 0.
Eingabefehler PositivPruefen(double wert, const char* feld, const char* beschriftung);
// A finite number >= 0.
Eingabefehler NichtNegativPruefen(double wert, const char* feld, const char* beschriftung);

// The first failed check of a list, or an empty Eingabefehler.
Eingabefehler ErsterFehler(std::initializer_list<Eingabefehler> pruefungen);

// Throws Rechenfehler "Gleitkommaüberlauf" when one of the results is not a
// finite number (inputs so large that the formulas overflow); called before
// anything is written.
void UeberlaufPruefen(std::initializer_list<double> ergebnisse);
