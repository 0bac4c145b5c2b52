/*
 * Only end rules 2 and 3 take a value; any other number, -1 included, gives the inactive label.
 */
#include "ascent/designer/freiflugphasen.hpp"

TZiellabel Ziellabel(int art)
{
    switch (art) {
    case 2:
        return {"Nach ... Sekunden", true};
    case 3:
        return {"Nach ... km", true};
    default:
        return {"Zielwert (inaktiv)", false};
    }
}
