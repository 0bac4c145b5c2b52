#pragma once
// "Überflugszeit": how long a ground station sees a satellite on an
// elliptic orbit that passes straight over it at a given height, and the
// satellite's heights at the start and the end of the contact; for one
// angle or as a table over a range of angles. The station lies under the
// satellite where it passes that height on its way from periapsis to
// apoapsis; it sees the satellite while the angle between its vertical and
// the line of sight stays within half of "Winkel" (a full cone).

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The form's inputs (named after its controls; the start values).
struct UeberflugEingabe {
    double Peri = 400;               // periapsis height, km
    double Apo = 400;                // apoapsis height, km
    double Hoehe = 400;              // height of the pass over the station, km
    double Winkel = 160;             // full cone of visibility, degrees
    double Durchmesser = 12742;      // km
    double Rotationsdauer = 86164.1; // s (not used)
    double Masse = 5.976e24;         // kg
    double Endwinkel = 170;          // table: last angle, degrees
    double Step = 10;                // table: step, degrees
};

// The pass record: the caller fills the last four fields, Ueberflugdauer
// the first three.
struct Ueberflugdaten {
    double Dauer = 0;         // s
    double StartAbstand = 0;  // m from the centre at the start of contact
    double EndAbstand = 0;    // m at the end of contact
    double Zielabstand = 0;   // m: height of the pass + radius
    double Radius = 0;        // m
    double Masse = 0;         // kg
    double Winkel = 0;        // degrees
};

// The orbit of the inputs (radii in m, all other fields 0).
TOrbitalelements UeberflugBahn(const UeberflugEingabe& e);

// The pass: the anomaly of the height crossing from the conic (0 for a
// circle), the contact ends by a search outward from it in steps of 1
// degree refined by tenths, and the time between them from Kepler's
// equation (across periapsis or apoapsis as well).
void Ueberflugdauer(const TOrbitalelements& bahn, Ueberflugdaten& d);

// "Berechnen" and "Tabelle erstellen" both first order the apsides and
// move the height into the orbit; the dialog shows the moved values.
void UeberflugOrdnen(UeberflugEingabe& e);

// Checks: heights not negative, body with diameter and mass, an angle above
// 0 and at most 180 degrees (the whole sky above the horizon).
Eingabefehler UeberflugPruefen(const UeberflugEingabe& e);
// The table's range besides: a step above 0, an end angle not above 180.
Eingabefehler UeberflugTabellePruefen(const UeberflugEingabe& e);

// "Berechnen" (the inputs ordered first).
Ueberflugdaten UeberflugBerechnen(const UeberflugEingabe& e, erg::TErgebnisTabelle& tab);
// "Tabelle erstellen": one row per angle from Winkel by Step up to
// Endwinkel. Keeps the window alive; the stop command ends it with "Die
// Berechnung wurde abgebrochen.".
void UeberflugTabelle(const UeberflugEingabe& e, erg::TErgebnisTabelle& tab);
