/*
 * Supplies the planet names for the selection lists and checks a choice of two planets plus a day
 * range, reporting the first problem found.
 */
#include "missions/transfer_costs/startfenster.hpp"

#include "core/eingabepruefung.hpp"
#include "core/planetentabelle.hpp"

std::vector<std::string> StartfensterPlaneten()
{
    std::vector<std::string> namen;
    for (std::size_t i = 1; i <= 9; ++i)
        namen.emplace_back(Planetentabelle[i].Name);
    return namen;
}

Eingabefehler StartfensterPruefen(int startplanet, int ankunftsplanet, double zeitdifferenz)
{
    // Index 0 is a valid choice, the first planet; only -1 means none.
    if (startplanet < 0)
        return {"Bitte wählen Sie den Startplaneten aus.", "Startplanet"};
    if (ankunftsplanet < 0)
        return {"Bitte wählen Sie den Ankunftsplaneten aus.", "Ankunftsplanet"};
    return eingabepruefung::NichtNegativ(zeitdifferenz, "Zeitdifferenz", "Die Zahl der Tage");
}
