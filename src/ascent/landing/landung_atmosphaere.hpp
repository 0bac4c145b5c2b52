#pragma once
// Vertical descent through the atmosphere of the Earth, Mars, Venus or Titan
// ("Landung in Atmosphäre"), step 1 ms, in one of three modes: a capsule
// with a parachute, a ballistic descent followed by a search for the engine
// ignition height of the lowest landing speed, or a glider with a given drag
// area. The drag opposes the motion; a descent stops after 100,000 s of
// flight, or when the craft rises above the air with the escape energy.

#include <array>
#include <string>
#include <vector>

#include "ascent/flights/flugbahn_hilfen.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The three modes, as the menu items choose them.
enum class Landemodus { Fallschirm = 0, Triebwerk = 1, Gleiter = 2 };

// The bodies of the list "Koerper" (their index is the atmosphere model).
struct LandeKoerper {
    const char* Name;
    double Masse;   // kg
    double Radius;  // m
};
extern const std::array<LandeKoerper, 4> LandeKoerperTabelle;

// The form's controls (their start values); their meaning depends on the
// mode: see the dialog.
struct LandungAtmosphaereEingabe {
    int Koerper = 0;                // -1 none chosen
    double Durchmesser = 3.6;       // parachute / craft diameter (m), glider area (m^2)
    double MasseEdit = 22000;       // kg
    double cwValue = 0.99;
    double SchubKn = 845;           // opening height (m) / thrust (kN)
    double ImpulsEdit = 2610;       // capsule diameter (m) / specific impulse (m/s)
    double Treibstoffmasse = 14000; // release height (m) / propellant (kg)
    double Startheight = 100000;    // m
    double Startv = 0;              // downward, m/s
};

// Refuses a body not chosen, values that are no numbers or (the start
// height aside, which has its own limit) beyond kGroessterEingabewert, a
// start height above 1000 km, a mass not above 0 and, with the engine, a
// thrust, impulse or propellant not above 0 or a thrust that burns the dry
// mass in one step; the message names the field.
Eingabefehler LandungAtmosphaerePruefen(const LandungAtmosphaereEingabe& e, Landemodus modus);

// The recorded points of the last descent (about one per metre of height).
struct Hoehenpunkte {
    std::vector<double> Hoehe, Geschwindigkeit, Zeit;
    void Leeren()
    {
        Hoehe.clear();
        Geschwindigkeit.clear();
        Zeit.clear();
    }
};

// What a window keeps between its computations.
struct LandungAtmosphaereZustand {
    Hoehenpunkte HoehenArr;
};

// The values of one descent (the rows of the results table).
struct LandeabstiegErgebnis {
    double Landegeschwindigkeit = 0;  // m/s
    double DMax = 0;                  // largest drag force, N
    double DMaxHoehe = 0, DMaxV = 0;
    double Dauer = 0;                 // s
    flug::FlugEnde Ende = flug::FlugEnde::Gelandet;
};

// Result of the ignition search (mode 1).
struct ZuendSuche {
    double Hoehe = 0;          // d, m
    double Restv = 0;          // landing speed of the powered descent
    double Resttreibstoff = 0; // kg
    double Dauer = 0;          // from ignition to the ground, s
    int Laeufe = 0;
};

struct LandungAtmosphaereErgebnis {
    LandeabstiegErgebnis Abstieg;
    bool MitSuche = false;
    ZuendSuche Suche;
    std::string Hinweis;
};

// "Berechnen": sets the atmosphere of the chosen body, runs the mode's
// descent (recording its points in the state), writes the results table;
// mode 1 then searches the ignition height and appends its rows. Throws
// Rechenfehler for refused inputs or a stop command.
LandungAtmosphaereErgebnis LandungAtmosphaereBerechnen(const LandungAtmosphaereEingabe& e, Landemodus modus,
                                                       LandungAtmosphaereZustand& z, erg::TErgebnisTabelle& tab);

// "Hoehentabelle": rows of the recorded points, the first below the larger
// of `start` and `ende`, then one each time the height has fallen by
// `intervall`. Refuses an interval <= 0.
void LandungAtmosphaereHoehentabelle(const LandungAtmosphaereZustand& z, double start, double ende,
                                     double intervall, erg::TErgebnisTabelle& tab);
