#pragma once
// "Einschwenken in Planetenumlaufbahn" (menu "Berechne Verluste beim
// Einschwenken"): an engine of limited thrust needs minutes to hours for a
// capture burn, so part of the braking happens away from the periapsis.
// The burn is simulated step by step around the central body; the search
// finds the shortest total burn time that brings the probe into an orbit
// whose apoapsis lies below the target apoapsis, with one burn or with two
// (the second at the next periapsis). A burn counts only when the probe
// stays clear of the body: every orbit it coasts on (the one the first
// burn leaves when a second follows, and the one reached) keeps its
// periapsis above the surface. Braking on the way out from the periapsis
// turns the orbit and lowers its periapsis; a burn that lowers it into the
// body ends in an impact, not in a capture. A second burn also needs the
// first to leave a closed orbit: on an open one the probe does not come
// back to a periapsis.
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
// an end mass not below the start mass, a least distance below the surface,
// and an impulsive estimate longer than the propellant lasts.
Eingabefehler VerlustePruefen(const VerlusteEingabe& e);
VerlusteWerte VerlusteWerteBerechnen(const VerlusteEingabe& e);

// One evaluation for the first-burn limit t: the total burn time.
struct Bremsergebnis {
    double Gesamt = 0;        // total burn time
    double Brennzeit1 = 0;    // first burn
    double Distanz1 = 0;      // centre distance at the end of the first burn, m
    double Distanz2 = 0;      // at the end of the last burn, m
    double EndPeri = 0, EndApo = 0;  // reached orbit, centre distances, m
    // Periapsis and apoapsis (centre distances, m; the apoapsis not above 0
    // for an open orbit) of the orbit the first burn left.
    double Peri1 = 0, Apo1 = 0;
    bool zweiterBrand = false;
    // A burn reached the surface.
    bool Aufschlag = false;
};
Bremsergebnis Bremsversuch(const VerlusteWerte& w, const VerlusteEingabe& e, double t);
// The evaluation is a capture: the reached orbit is closed with its
// apoapsis below the target apoapsis, no burn reached the surface, the
// periapsis of every orbit the probe coasts on lies above the surface, and
// before a second burn the orbit is closed.
bool VerlusteEingefangen(const Bremsergebnis& r, const VerlusteWerte& w, const VerlusteEingabe& e);

// The search with its report. `fortschritt(B)` is called before each
// evaluation with the best total so far. When no evaluation is a capture
// the table holds the row "Keine Lösung gefunden" (KeineLoesung, the window
// then shows kVerlusteKeineLoesung); when stopped it is left as it was
// (Angehalten).
enum class VerlusteSuche { Gefunden, KeineLoesung, Angehalten };
inline constexpr const char* kVerlusteKeineLoesung =
    "Keine Lösung gefunden: Keine Brenndauer bringt die Sonde in eine Umlaufbahn mit einem Apozentrum unter dem "
    "der Zielbahn, ohne dass ihr Perizentrum unter die Oberfläche des Körpers sinkt oder sie vor der zweiten "
    "Zündung auf einer offenen Bahn entweicht.";
VerlusteSuche BrenndauerSuchen(const VerlusteEingabe& e, erg::TErgebnisTabelle& tab,
                               const std::function<void(double)>& fortschritt = {});
