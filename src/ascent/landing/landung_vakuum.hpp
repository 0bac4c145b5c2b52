#pragma once
// Braking descent onto a body without atmosphere ("Landung mit Abbremsung im
// Vakuum"): a lander falls vertically, fires its engine at a given height
// until the burn time is over, the propellant is used up, it has stopped or
// it hits the ground, then falls freely to the surface. Step 1 ms; gravity
// with G = 6.67e-11 from the chosen central body. Every phase stops after
// 100,000 s of flight.

#include <string>

#include "ascent/flights/flugbahn_hilfen.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The form's inputs (named after its controls; the start values) and the
// central body they are computed for.
struct LandungVakuumEingabe {
    double Startdistanz = 60000;     // ignition height, m
    double Dauer = 43.6;             // burn time (s), or specific impulse (m/s) with Angabe 1
    double Schub = 45000;            // N
    double Startmasse = 1000;        // kg
    double Endmasse = 300;           // dry mass, kg
    double Geschwindigkeit = 2400;   // approach speed, downward, m/s
    int Angabe = 0;                  // 0 "Brenndauer", 1 "spez. Impuls"
    int Tabelle = 0;                 // varied input of the table
    double Koerpermasse = 0;         // kg
    double Koerperradius = 0;        // m
    std::string KoerperName;         // as the central-body choice shows it
};

// Checks before any computation: every field a number no larger than
// kGroessterEingabewert (core/eingabepruefung.hpp), a chosen body with mass
// and radius, a start height not below the ground, positive thrust, burn
// time or impulse and dry mass, start mass above dry mass, and less than
// the dry mass burnt in one step.
Eingabefehler LandungVakuumPruefen(const LandungVakuumEingabe& e);

// The burn values derived from the inputs.
struct LandungAntrieb {
    double Brenndauer = 0;   // T, s
    double SpezImpuls = 0;   // I, m/s
    double dm = 0;           // mass used per step, kg
    double Schub = 0;        // N
    double Endmasse = 0;     // kg
    double GM = 0;           // 6.67e-11 * body mass
    double Radius = 0;       // m
};
LandungAntrieb LandungVakuumAntrieb(const LandungVakuumEingabe& e);

// State of the lander (speed positive downwards). `AmBoden`: the lander
// reached the ground; it then stands at h = 0 with the time, speed and mass
// of the moment of contact (within the last step).
struct LandungZustand {
    double h = 0, v = 0, m = 0, t = 0;
    bool AmBoden = false;
    flug::FlugEnde Ende = flug::FlugEnde::Gelandet;
};
// The powered phase from the state: ends at the moment the lander reaches
// the ground, else when t > T, the lander has stopped (v < 0) or is out of
// propellant.
void LandungAntriebsphase(const LandungAntrieb& a, LandungZustand& z);
// The free fall to the moment of contact with the ground; nothing for a
// lander already on it.
void LandungFreifall(const LandungAntrieb& a, LandungZustand& z);

// "Berechnen": both phases and the result table. Returns the burn-out and
// the landing state; `hinweis` gets a note when the flight did not end on
// the ground. Throws Rechenfehler for refused inputs or a stop command.
struct LandungVakuumErgebnis {
    LandungZustand Brennschluss;
    LandungZustand Landung;
    std::string Hinweis;
};
LandungVakuumErgebnis LandungVakuumBerechnen(const LandungVakuumEingabe& e, erg::TErgebnisTabelle& tab);

// "Höhe": the ignition height at which the burn ends at the ground (at
// most 101 passes; the approach speed must be above 0). A pass that does not
// reach the ground within the time limit ends the search; a height that
// grows beyond any number (an approach speed near 0) is refused at the
// approach speed.
struct LandungHoehensuche {
    double Hoehe = 0;
    int Durchgaenge = 0;
    std::string Hinweis;  // why the search ended early, if it did
};
LandungHoehensuche LandungVakuumHoehensuche(const LandungVakuumEingabe& e);

// "Tabelle": one row per value of the varied input from `start` to `ende`
// by `schritt`; the burn values stay those of the entered inputs. A varied
// value beyond kGroessterEingabewert, a varied start height below 0 or
// start mass of 0 or less is refused. Returns a
// note when a flight did not end on the ground.
std::string LandungVakuumTabelle(const LandungVakuumEingabe& e, double start, double ende, double schritt,
                                 erg::TErgebnisTabelle& tab);
