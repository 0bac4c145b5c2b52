#pragma once
// "Einschwenken in Planetenumlaufbahn" (menu "Berechne Verluste beim
// Einschwenken"): an engine of limited thrust needs minutes to hours for a
// capture burn, so part of the braking happens away from the periapsis.
// The burn is simulated step by step around the central body; the search
// finds the shortest total burn time that brings the probe into an orbit
// whose apoapsis lies below the target apoapsis, with one burn or with two
// (the second at the next periapsis).
//
// Masses kg, speeds m/s, thrust N, heights km above the body, times s.

#include <functional>
#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct VerlusteEingabe {
    double VDiff = 2700;               // approach speed (hyperbolic excess)
    double Schub = 420;                // thrust of one engine
    double Anzahl = 1;                 // number of engines (whole)
    double spezifischertImpuls = 3150; // exhaust velocity
    double simstep = 0.1;              // integration step
    double ZielPeri = 200;             // periapsis height of the target orbit and the approach
    double ZielApo = 60000;            // apoapsis height of the target orbit
    double Startmasse = 4500;
    double Leermasse = 2500;           // mass with all propellant used
    bool Hinflug = false;              // one burn only
    // The central body.
    double KoerperMasse = 0;           // kg
    double KoerperRadius = 0;          // km
};

// The values the search works with.
struct VerlusteWerte {
    double Thrust = 0;      // Anzahl × Schub
    double SpezImpuls = 0;
    double v0 = 0;
    double Peri = 0, Apo = 0;  // target apsides, centre distances, m
    double VollM = 0, LeerM = 0;
    double dt = 0;
    double dm = 0;          // propellant per step
    double Vmax = 0;        // speed at the periapsis on the approach hyperbola
    double Brenndauer = 0;  // longest possible burn
    double vz = 0;          // speed at the target orbit's periapsis
    double Start = 0;       // first-burn limit the search starts from
    bool OnlyHinflug = false;
};

// Refuses values that are no finite numbers, a thrust, step, exhaust
// velocity or body mass not above 0, a whole number of engines below 1,
// an end mass not below the start mass, and an impulsive estimate longer
// than the propellant lasts.
Eingabefehler VerlustePruefen(const VerlusteEingabe& e);
VerlusteWerte VerlusteWerteBerechnen(const VerlusteEingabe& e);

// One evaluation for the first-burn limit t: the total burn time.
struct Bremsergebnis {
    double Gesamt = 0;        // total burn time
    double Brennzeit1 = 0;    // first burn
    double Distanz1 = 0;      // centre distance at the end of the first burn, m
    double Distanz2 = 0;      // at the end of the last burn, m
    double EndPeri = 0, EndApo = 0;  // reached orbit, centre distances, m
    bool zweiterBrand = false;
};
Bremsergebnis Bremsversuch(const VerlusteWerte& w, const VerlusteEingabe& e, double t);

// The search with its report. `fortschritt(B)` is called before each
// evaluation with the best total so far. Returns false when stopped (the
// table is left as it was).
enum class VerlusteSuche { Gefunden, KeineLoesung, Angehalten };
VerlusteSuche BrenndauerSuchen(const VerlusteEingabe& e, erg::TErgebnisTabelle& tab,
                               const std::function<void(double)>& fortschritt = {});
