#pragma once
// Helpers of the calculators' checks that several topics share; the checks
// of single values are eingabepruefung.hpp.

#include "core/rechenfehler.hpp"

#include <initializer_list>

// The first failed check of a list, or an empty Eingabefehler.
Eingabefehler ErsterFehler(std::initializer_list<Eingabefehler> pruefungen);

// The texts of the floating-point faults a computation reports when one of
// its results is no finite number.
inline constexpr const char* kGleitkommaueberlauf = "Gleitkommaüberlauf";
inline constexpr const char* kUngueltigeGleitkommaoperation = "Ungültige Gleitkommaoperation";

// Throws Rechenfehler "Gleitkommaüberlauf" when one of the results is not a
// finite number (inputs whose quotients overflow); called before anything
// is written.
void UeberlaufPruefen(std::initializer_list<double> ergebnisse);

// The fault a result that is no finite number stands for: an overflow for
// an infinite one, an invalid operation for NaN; nullptr for a finite one.
const char* Gleitkommafehler(double ergebnis);

// True when every value is a finite number.
bool AlleEndlich(std::initializer_list<double> werte);

// Throws the check's message as a Rechenfehler, if there is one.
void FehlerWerfen(const Eingabefehler& f);
