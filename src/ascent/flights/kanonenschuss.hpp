#pragma once
// The gun calculator "Kanonenschuss": a shell fired from the Earth.
//  - Without air: the muzzle speed, the barrel elevation or the height
//    reached, for a shell that is to reach an orbit height, and the speed
//    still missing for a circular orbit there.
//  - With air drag (SchraegerWurfBahn): single runs as columns of one
//    table with comparison curves, the elevation that hits a distance, and
//    comparison charts over one swept input.

#include <string>
#include <vector>

#include "ascent/flights/schraeger_wurf.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

// The form's inputs (named after its controls; the start values).
struct KanonenschussEingabe {
    int RadioGroup1 = 0;         // 0 muzzle speed, 1 elevation, 2 orbit height, 3 simulation
    double MuendungsV = 2500;    // m/s
    double Neigungswinkel = 30;  // degrees
    double OrbitHoehe = 200;     // km
    double dV = 5000;            // m/s
    double CW_Wert = 0.25;
    double Durchmesser = 380;    // mm
    double Masse = 800;          // kg
    double Hoehe = 5;            // m
    double Normdistanz = 1000;   // m
    int Option = 0;              // chart of a single run
    int OptionX = 0;             // swept input
    int OptionY = 0;             // compared values
    bool Tabellenausgabe = true;
    bool Grafikausgabe = false;
    bool Winkelsetting = false;  // elevation below 45 degrees
};

// One series of the single runs' comparison chart.
struct KanonenSerie {
    TMesswerte Punkte;
    int Farbe = 0;
    std::string Legende;
};

// What the form keeps between its runs.
struct KanonenschussZustand {
    int Farbindex = 0;    // next colour of Serienfarben
    int Spaltenzahl = 0;  // 0: the column table is not started
    std::vector<KanonenSerie> Serien;
};

// The shell of a drag run as the form's fields give it (diameter in m,
// chart mode from "Einzelgrafik").
WurfEingabe KanonenWurfEingabe(const KanonenschussEingabe& e);

// No-drag model (speeds m/s, h km, angles degrees); `modus` 0 finds the
// muzzle speed (from h, dV), 1 the elevation (from v, h), 2 the height (from
// v, angle); another mode changes nothing.
void SchussOhneLuftwiderstand(double& winkel, double& h, double& vkreis, double& vh, double& vv, double& v,
                              double& dV, int modus);

// Checks of the no-drag questions (items 0 to 2: no negative orbit height or
// muzzle speed, an elevation of 0 to 180 degrees, a shell with some speed)
// and of the drag runs (besides, no value beyond kGroessterEingabewert).
Eingabefehler KanonenschussPruefenOhneLuft(const KanonenschussEingabe& e);
Eingabefehler KanonenschussPruefenMitLuft(const KanonenschussEingabe& e);

// "Berechnen" for items 0 to 2: eight rows ("Reichweite:" 0 without vertical
// speed). Throws Rechenfehler for refused inputs and for inputs so large that
// a result is no number any more.
void KanonenschussOhneLuftwiderstand(const KanonenschussEingabe& e, erg::TErgebnisTabelle& tab);

// The 24 labels of the column table.
const std::vector<std::string>& KanonenschussZeilentitel();

// One drag run: its column in the table (started anew when it is not this
// calculator's any more) and, with Grafikausgabe, its series added to the
// comparison curves, which are then set up as the program-wide chart.
struct KanonenLauf {
    WurfErgebnis Ergebnis;
    bool Grafik = false;   // the program-wide chart holds the curves
    std::string Hinweis;   // how the flight ended, when not on the ground
};
KanonenLauf KanonenschussLauf(const KanonenschussEingabe& e, KanonenschussZustand& z, erg::TErgebnisTabelle& tab);

// "Grafik löschen".
void KanonenschussGrafikLoeschen(KanonenschussZustand& z);

// "Winkel für Distanz": the 45-degree run, then eight halvings from 22.5 (or
// 67.5) degrees; the column of the last run. When the reference distance
// lies beyond the 45-degree range the search ends after that run with
// `Fehler` set (the dialog shows it as an error) and nothing else changes.
// Throws Rechenfehler for refused inputs or a stop command.
struct KanonenWinkelsuche {
    double Winkel = 0;  // the elevation after the last correction
    int Laeufe = 0;
    std::string Hinweis;
    Eingabefehler Fehler;
};
KanonenWinkelsuche KanonenschussWinkelFuerDistanz(const KanonenschussEingabe& e, KanonenschussZustand& z,
                                                  erg::TErgebnisTabelle& tab);

// Preset of the range dialog and the X axis for the swept input.
struct KanonenVergleichVorgabe {
    eingabe::Bereich Bereich;
    int Stellen = 0;  // decimals of the range dialog
    std::string XTitel;
    std::string XFormat;
};
KanonenVergleichVorgabe KanonenschussVergleichVorgabe(int optionX);

// "Vergleichsgrafik": runs the sweep over the range (refused when empty or
// with an interval <= 0), writes the table when asked and sets up the
// program-wide chart, which replaces the single runs' curves. Returns a note
// when flights did not end on the ground. A stop command ends the sweep;
// nothing is drawn then.
std::string KanonenschussVergleich(const KanonenschussEingabe& e, const eingabe::Bereich& b,
                                   KanonenschussZustand& z, erg::TErgebnisTabelle& tab);
