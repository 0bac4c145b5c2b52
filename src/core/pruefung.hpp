#pragma once
// Helpers of the calculators' checks that several topics share; the checks
// of single values are eingabepruefung.hpp.

#include "core/rechenfehler.hpp"

#include <initializer_list>

// The first failed check of a list, or an empty Eingabefehler.
Eingabefehler ErsterFehler(std::initializer_list<Eingabefehler> pruefungen);

// Throws Rechenfehler "Gleitkommaüberlauf" when one of the results is not a
// finite number (inputs whose quotients overflow); called before anything
// is written.
void UeberlaufPruefen(std::initializer_list<double> ergebnisse);

// True when every value is a finite number.
bool AlleEndlich(std::initializer_list<double> werte);

// Throws the check's message as a Rechenfehler, if there is one.
void FehlerWerfen(const Eingabefehler& f);
