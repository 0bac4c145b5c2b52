#pragma once
// "Aerobraking": the apoapsis of an elliptic orbit is lowered pass by pass
// through the atmosphere at a fixed periapsis, until the periapsis speed
// reaches that of the target orbit whose apoapsis is the wanted
// circular-orbit height. Each pass removes a fixed speed, a fixed energy
// per kilogram, or the energy that heats the craft by a given temperature
// rise. One row per pass; pass number against period and against
// apoapsis as a chart.

#include <string>

#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The form's inputs (named after its controls; the start values) and the
// central body (the settings' "Koerperauswahl").
struct AerobrakingEingabe {
    double Peristart = 200;   // km
    double Apostart = 200;    // km
    double Kreisbahn = 200;   // km
    int Modus = 1;            // 0 speed, 1 energy, 2 heating per pass
    double ms = 200;          // m/s per pass
    double Energie = 200;     // J/kg per pass
    double Erwaermung = 40;   // K per pass
    double Material = 40;     // J/(kg K)
    double Masse = 5.976e24;  // kg of the central body
    double Radius = 6378;     // km
};

// "Materialkonstante" of the choices "CFK", "Alumnium", "Magnesium",
// "CfK/Alu/Magnesium 50:40:10" (J/(kg K)); 0 for another index.
double Materialkonstante(int auswahl);

// Largest number of passes; a computation that needs more ends with a note.
inline constexpr int kMaxUmlaeufe = 500000;
// Largest number of points of a chart series.
inline constexpr int kMaxGrafikpunkte = 20000;

// Exchanges Peristart and Apostart when the periapsis is the larger, then
// Peristart and Kreisbahn (as the form's fields do).
void AerobrakingOrdnen(AerobrakingEingabe& e);

// A body mass of 1e10 kg or more ("Bitte zuerst einen Himmelkörper
// auswählen!"), a radius above 0, heights not negative, a speed or energy
// per pass above 0.
Eingabefehler AerobrakingPruefen(const AerobrakingEingabe& e);

struct AerobrakingErgebnis {
    int Umlaeufe = 0;            // passes (rows)
    double Energie = 0;          // J/kg removed per pass (modes 1 and 2)
    TMesswerte AbnahmeUmlaeufe;  // pass number, period (s)
    TMesswerte AbnahmeApoapsis;  // pass number, apoapsis (km)
    std::string Hinweis;         // a note when the passes were cut
};

// "Berechnen" with ordered inputs: header and one row per pass. Keeps the
// window alive; the stop command ends it with "Die Berechnung wurde
// abgebrochen.".
AerobrakingErgebnis AerobrakingBerechnen(const AerobrakingEingabe& e, erg::TErgebnisTabelle& tab);

// Builds the chart of both series (thinned to kMaxGrafikpunkte points) as
// the program-wide chart, drawn afterwards by a plot window.
void AerobrakingGrafik(const AerobrakingErgebnis& r);

// Every n-th point and the last one, at most `hoechstens` points.
TMesswerte Ausgeduennt(const TMesswerte& serie, int hoechstens);
