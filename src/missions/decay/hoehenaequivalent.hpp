#pragma once
// "Orbithöhenäquivalent in Abhängigkeit von SFU und AP-Index": over a grid of
// solar flux index (columns) and geomagnetic index Ap (rows), the days a
// circular orbit at the reference height needs to sink by 1 km ("Sinkrate"),
// or the height that sinks as slowly as the reference orbit does under the
// reference conditions ("Höhe"). The decay model is zerfallsmodell.hpp.

#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct HoehenaequivalentEingabe {
    // The calling window's values (integer parts of its fields).
    int ReferenzHeight = 0;  // km
    int ReferenzSFU = 0;
    int ReferenzAP = 0;
    double Masse = 0;        // kg
    double Oberflaeche = 0;  // m^2
    // The dialog's fields.
    double StartSFU = 65;
    double EndeSFU = 300;
    double IntervallSFU = 10;
    double StartAP = 7;
    double EndeAP = 30;
    double IntervallAP = 2;
};

// Lowest height of the height search, km: a cell whose equal-decay height
// would lie below it shows "< 100".
inline constexpr int kAequivalentUntergrenze = 100;
// Most columns and most rows of the grid.
inline constexpr int kAequivalentMaxZellen = 1000;

// Reference height from 100 to 1200 km, mass and area above 0, reference
// indices not negative; each grid axis: finite numbers, a start not
// negative, an end not below the start, an interval above 0 and at most
// kAequivalentMaxZellen values.
Eingabefehler HoehenaequivalentPruefen(const HoehenaequivalentEingabe& e);

// "Referenzhöhe ist %d km, bei SFU von %d und AP-Index von %d. (Vorgabe aus
// dem Aufrufenden Formular)".
std::string HoehenaequivalentReferenztext(const HoehenaequivalentEingabe& e);
// The caption of the table window of "Höhe" (hoehe) or "Sinkrate".
std::string HoehenaequivalentTitel(const HoehenaequivalentEingabe& e, bool hoehe);

// Fills the grid (checked inputs): one fixed column and row, the corner
// "Ap ↓ / SFU →", Round((EndeSFU - StartSFU) / IntervallSFU) + 2 columns and
// Round((EndeAP - StartAP) / IntervallAP) + 2 rows; a column per SFU value
// from StartSFU up to EndeSFU and a row per Ap value, headed by their integer
// parts. A cell holds the days to sink 1 km at the reference height (as
// "%.2f"), or the equal-decay height in whole km: the first height above the
// reference whose days exceed the reference's, or below it whose days fall
// short of them ("> 1200" and "< 100" where there is none within those
// bounds). The reference cell shows the reference height in both tables.
// Returns a note when the stop command or the step cap ended it (the cells
// so far stay), else the empty text.
std::string HoehenaequivalentBerechnen(const HoehenaequivalentEingabe& e, bool hoehe, erg::TErgebnisTabelle& grid);
