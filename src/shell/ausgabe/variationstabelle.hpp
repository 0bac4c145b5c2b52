#pragma once
// The result table and the chart series of a parameter sweep, as the
// low-thrust windows (ion drive, solar sail) show them: a record of columns,
// column 0 the values of the varied input, column i+1 the values of output i.
// Only the outputs checked in `ausgaben` are shown; an output that is a time
// (`ist_zeit`) shows as a duration in the table and in days in the chart.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "charts/achsentitel.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Header row: the name of the varied input (`item` into `parameter`; blank
// when out of range), then the titles of the checked outputs; then one row a
// run. Sets the size and the fixed row of `tab`; does not clear it first.
void VariationsTabelleSchreiben(std::span<const std::vector<double>> spalten, int item,
                                const std::vector<bool>& ausgaben, const std::vector<std::string>& parameter,
                                const std::vector<std::string>& titel, const std::function<bool(int)>& ist_zeit,
                                erg::TErgebnisTabelle& tab);

// The checked outputs with their units (`einheit(i)` of output i), in list
// order: what the Y axis of a sweep chart names (GrafikAchsentitel).
std::vector<GrafikGroesse> VariationsGroessen(const std::vector<bool>& ausgaben, const std::vector<std::string>& titel,
                                              const std::function<std::string(int)>& einheit);

// One chart series a checked output, over the varied input, in the colour
// `farben[i]` of output i, named by its title.
void VariationsSerienZeichnen(std::span<const std::vector<double>> spalten, const std::vector<bool>& ausgaben,
                              const std::vector<std::string>& titel, std::span<const int> farben,
                              const std::function<bool(int)>& ist_zeit);
