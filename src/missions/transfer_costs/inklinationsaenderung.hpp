#pragma once
// "Inklinationsänderung" (menu "Diagramme"): the speed change of one burn at
// apoapsis that circularises an elliptic orbit and turns its plane, over
// the size of the plane change, for an orbit around a planet, a moon, a
// body of given mass or the Sun. The curve goes into the chart of the
// shared chart window. Heights km above the surface (centre distances in
// km around the Sun), angles degrees, speeds m/s.

#include <string>

#include "charts/chartdaten.hpp"
#include "core/rechenfehler.hpp"

struct InklaenderungEingabe {
    double peristart = 200;   // periapsis height
    double apostart = 200;    // apoapsis height
    double inklstart = 29;    // largest plane change
    int Auswahl = 0;          // 0 planet, 1 moon, 2 free mass, 3 Sun (Mill km); -1 none
    int planetlist = 3;       // row of the planet table (-1 none)
    int mondlist = -1;        // row of the moon table (-1 none)
    std::string masse;        // the mass field's text (free input)
};

// The mass of "Freie Eingabe" the window starts with (kg).
inline constexpr double kInklaenderungStartmasse = 4.87e24;
// Its text in the mass field, in the program's number format ("4,87E24").
std::string InklaenderungStartmassentext();
// The field's start text of earlier versions, which the program's number
// format does not read; a stored field that still holds it gets the start
// text again (the same mass).
inline constexpr const char* kInklaenderungAlteStartmasse = "4.87e24";

// Numbers, the plane change at most 180 degrees, a moon chosen for "Mond",
// for "Freie Eingabe" a mass text that is a number above 0 (kg, at most
// 1E32) in the program's number format.
Eingabefehler InklaenderungPruefen(const InklaenderungEingabe& e);
// Exchanges periapsis and apoapsis when the periapsis is the larger;
// true when it did.
bool InklaenderungOrdnen(InklaenderungEingabe& e);

// The central body of the choice: radius km, mass kg.
struct InklaenderungKoerper {
    double Radius = 0;
    double Masse = 0;
};
InklaenderungKoerper InklaenderungZentralkoerper(const InklaenderungEingabe& e);
// The mass text of a planet row, as the mass field shows it.
std::string InklaenderungMassentext(int planetzeile);

// Adds the curve (a point per whole degree from 0 while at most the largest
// plane change, at least the point 0) to a chart reset before, hides the
// legend and sets the chart's title.
void InklaenderungDiagramm(const InklaenderungEingabe& e, ChartDaten& chart);
