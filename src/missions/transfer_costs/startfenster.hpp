#pragma once
// The inputs of the launch-window search between two planets: a start date,
// an arrival date, a range of days around the start date, the start and the
// arrival planet, and a mode. The search itself is not part of the program;
// the dialog only collects and keeps the inputs.

#include <string>
#include <vector>

#include "core/rechenfehler.hpp"

// The planets offered: rows 1 to 9 of the planet table (Merkur to Pluto);
// list index + 1 is the row.
std::vector<std::string> StartfensterPlaneten();
// Both planets chosen (list indices, -1 none) and a day range that is a
// number not below 0.
Eingabefehler StartfensterPruefen(int startplanet, int ankunftsplanet, double zeitdifferenz);
