#pragma once
// The orbit-decay window ("Lebensdauer im Orbit", "Bahnhöhe - Abbremsung",
// "Sonnensegel"): how long a satellite stays in orbit and how its height
// falls, as tables in the result table and as charts, and the time in orbit
// over one swept input. The decay model is zerfallsmodell.hpp.

#include <string>
#include <vector>

#include "core/rechenfehler.hpp"
#include "missions/decay/zerfallsmodell.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The window's inputs (named after its fields; the fields' start values).
struct BahnzerfallEingabe {
    std::string Satellitenname;
    double Masse = 100;        // kg
    double Oberflaeche = 1;    // m^2
    double Starthoehe = 400;   // perigee height, km
    double Apogaeum = 400;     // apogee height, km (= Starthoehe: circular orbit)
    double SFU = 150;          // solar flux index
    double apflux = 15;        // geomagnetic index Ap
    double dt = 10;            // step of the elliptic run, s
    double Stepkm = 10;        // "Tabellenwert alle", km
    double Stopkm = 120;       // "Stop bei", km
    bool Grafikzeigen = true;  // "Grafik anzeigen"
};

// The window's commands that compute.
enum class BahnzerfallBefehl {
    Berechnen,  // "Beechnen"
    Umlaeufe,   // "Anziege Umläufe"
    Diagramm,   // "Diagramm"
};

// The checks of a command, in this order: "Oberfläche muss größer 0 sein!",
// "Masse muss größer 0 sein!", "Starthöhe zwischen 100 und 1200 km!" (70 for
// "Anziege Umläufe"); then what the loops need: finite numbers, SFU and Ap
// not negative, and for "Beechnen" a "Tabellenwert alle" above 0 that gives
// at most kDecayMaxZeilen rows and, for an elliptic orbit, a time resolution
// above 0, for a circular one a "Tabellenwert alle" no larger than the start
// height. The circular tables ("Beechnen" of a circular orbit, "Anziege
// Umläufe") also refuse a mass so small for its area that the orbit would
// lose its whole period within one of their steps (0.01 day, 1 s) above the
// lowest height they step from (ZerfaelltInEinemSchritt): the model cannot
// follow that, and its table would end in a height of -inf.
Eingabefehler BahnzerfallPruefen(const BahnzerfallEingabe& e, BahnzerfallBefehl befehl);

// Exchanges Starthoehe and Apogaeum when the apogee is the lower; true when
// it did (the window then shows the exchanged values).
bool BahnzerfallOrdnen(BahnzerfallEingabe& e);

// What a command leaves for the window: its curves for the decay chart
// (Abstiegswerte under the title as legend, or the two of an elliptic orbit,
// which take the place of the curves shown before), the chart's titles, and
// a note when a loop ended early.
struct BahnzerfallLauf {
    bool Ellipse = false;
    std::vector<Abstiegskurve> Kurven;
    std::string YTitel, XTitel, Titel;
    std::string Hinweis;
};

// "Beechnen" (inputs checked and ordered): the header "Tage", "Jahre",
// "Höhe [km]", "Sinkrate Umläufe/Tage", "dV [m/s]", "dv/Jahr [m/s]",
// "Differenz (Tage)" and the day table of a circular orbit, or the elliptic
// table of AbstiegEllipse.
BahnzerfallLauf BahnzerfallBerechnen(const BahnzerfallEingabe& e, erg::TErgebnisTabelle& tab);

// "Anziege Umläufe" (inputs checked): the header "Umläufe", "Tage", "Höhe
// [km]", "Sinkrate km/Umlauf" and one row per revolution.
BahnzerfallLauf BahnzerfallUmlaeufe(const BahnzerfallEingabe& e, erg::TErgebnisTabelle& tab);

// The entries of the list "Was verändern?", in this order.
inline constexpr const char* kDiagrammEintraege[] = {"Bahnhöhe", "Masse",    "Oberfläche",
                                                     "SFU",      "AP-Index", "Starthöhe"};

// "Diagramm": the command's checks, then: an entry must be chosen, "bis ..."
// must differ from the start value (except for "Starthöhe", which steps by
// 1 km) and, above it, by enough that each step changes the value, and the
// heights of "Bahnhöhe" and "Starthöhe" go no higher than 1200 km.
Eingabefehler DiagrammPruefen(const BahnzerfallEingabe& e, int auswahl, double ziel);

// "Diagramm" (checked): Abstiegswerte gets the days in orbit of a circular
// orbit (AbstiegUeberTage, no table) over the chosen input, from its field's
// value by (ziel - start) / 40 (1 km for "Starthöhe") while the value stays
// at most `ziel`. A run that ended early ends the sweep; its point is left out.
BahnzerfallLauf BahnzerfallDiagramm(const BahnzerfallEingabe& e, int auswahl, double ziel);
