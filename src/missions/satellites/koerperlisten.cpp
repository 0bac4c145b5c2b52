/*
 * Both name lists follow the order of their tables, so the row a user picks in an uncut list is
 * the index that PlanetWerte or MondWerte needs.
 */
#include "missions/satellites/koerperlisten.hpp"

#include "core/planetentabelle.hpp"

std::vector<std::string> Planetennamen(int anzahl)
{
    std::vector<std::string> v;
    for (const Planettyp& p : Planetentabelle) {
        if (anzahl >= 0 && static_cast<int>(v.size()) >= anzahl)
            break;
        v.emplace_back(p.Name);
    }
    return v;
}

std::vector<std::string> Mondbezeichnungen()
{
    std::vector<std::string> v;
    for (const Mondtyp& m : Mondtabelle)
        v.emplace_back(m.Bezeich);
    return v;
}

Koerperwerte PlanetWerte(int zeile)
{
    // zeile must be a valid row, as no range check happens here.
    const Planettyp& p = Planetentabelle[zeile];
    return {2.0 * p.Radius, p.Masse, p.Rotationsdauer};
}

Koerperwerte MondWerte(int zeile)
{
    const Mondtyp& m = Mondtabelle[zeile];
    return {2.0 * m.Radius, m.Masse, m.Rotationsdauer};
}
