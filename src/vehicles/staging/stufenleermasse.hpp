#pragma once
// "Stufenleermassse berechnen": the unknown dry mass of one stage of a
// vehicle from two published performance points (payload 1 at velocity 1,
// payload 2 at velocity 2). Every whole dry mass of a range is tried with
// the stage's propellant mass kept; for each, the vehicle's payload for both
// velocities (plus its losses) is compared with the published payloads, and
// the dry mass with the smallest sum of both misses is proposed. Both misses
// over the dry mass go into a chart. The search works on a copy of the
// vehicle; "Übernehmen" writes the proposal into the vehicle list.

#include <string>

#include "charts/chartdaten.hpp"
#include "core/rechenfehler.hpp"

struct StufenleermasseEingabe {
    int Zorbel = 0;  // "Liste": vehicle number in Zorbelliste (1-based); 0 = none chosen
    int Stufe = 0;   // "Auswahl": 1 ... Stufenzahl; 0 = none chosen
    double masse1 = 1000;            // published payload 1, kg
    double masse2 = 1000;            // published payload 2, kg
    double geschwindigkeit = 7802;   // velocity 1, m/s
    double geschwindigkeit2 = 11000; // velocity 2, m/s
    double startmasse = 1000;        // first dry mass tried, whole kg
    double Endmasse = 11000;         // last dry mass tried, whole kg
};

// The proposal of the last computation.
struct StufenleermasseErgebnis {
    bool Berechnet = false;  // a dry mass was proposed
    int Nr = 0;        // vehicle
    int Nrstufe = 0;   // stage
    double Merk = 0;   // proposed dry mass, kg
    double Abweichung = 0;  // its sum of both misses, kg
};

inline constexpr const char* kZorbelUndStufeWaehlen = "Markeiren sie eine Zorbel und wählen Sie eine Stufe aus!";

// Vehicle click: velocity 1 and payload 1 from the vehicle, its top stage
// chosen. Returns the vehicle's stage count (the entries of the stage
// choice), 0 outside the table.
int StufenleermasseZorbelGewaehlt(StufenleermasseEingabe& e, int zorbel);

Eingabefehler StufenleermassePruefen(const StufenleermasseEingabe& e);

// Tries every whole dry mass from startmasse to Endmasse (once at least,
// also when the start lies above the end). Fills `chart` with the two miss
// series and its titles. Throws Rechenfehler for refused inputs, a failing
// payload evaluation, or when stopped; the vehicle list is never changed.
StufenleermasseErgebnis StufenleermasseBerechnen(const StufenleermasseEingabe& e, ChartDaten& chart);

// The result label: "Ergebnis: wahrscheinlichste Leermasse:\r<m> kg ".
std::string StufenleermasseText(const StufenleermasseErgebnis& r);

// "Übernehmen": the proposed dry mass into the computed stage of the
// computed vehicle, its propellant mass kept; sets the list's modified flag.
// Does nothing (false) before a computation or when that vehicle or stage
// no longer exists.
bool StufenleermasseUebernehmen(const StufenleermasseErgebnis& r);
