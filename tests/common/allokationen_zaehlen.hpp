#pragma once
// Counts every allocation of the test program, to show that step loops
// allocate nothing. Include it in exactly one source file of a test program:
// through speicher_zaehler.hpp it replaces the global operator new and delete.

#include "common/speicher_zaehler.hpp"

// Allocations made while `lauf` runs.
inline long zaehle(const auto& lauf) { return speicher::Allokationen(lauf); }
