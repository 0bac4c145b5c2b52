#pragma once
// The vehicle list (Zorbelliste) in the dialogs' widgets: a list of its names
// and the check-box choice "Zorbelnauswahl".

#include <optional>
#include <vector>

class QListWidget;
class QWidget;

// Fills a vehicle list with the names of Zorbelliste in table order; a row
// the user had selected stays selected.
void ZorbelnInListe(QListWidget* liste);

// Asks which vehicles to take ("Zorbelnauswahl", one check box per vehicle);
// their numbers (1 ... Zorbelanzahl) in table order, nothing when cancelled.
std::optional<std::vector<int>> ZorbelnAuswaehlen(QWidget* parent);
