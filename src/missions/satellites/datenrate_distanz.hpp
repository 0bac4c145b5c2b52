#pragma once
// "Datenrate über Entfernung" (menu "Datenrate über abnehmende Distanz"): a
// probe moves away at constant speed and transmits at a rate taken from a
// ladder of fixed rates; whenever the link no longer carries the present
// rate it drops by a constant factor. One row per drop with the data sent
// so far. The link carries a rate R at the distance d while d^2 * R stays
// within Referenzdistanz^2 * Referenzdatenrate; distances stay in km.

#include <cstdint>
#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The form's inputs (named after its controls; the start values).
struct DatenrateDistanzEingabe {
    double Startdistanz = 10000;       // km
    double Enddistanz = 999000;        // km
    double Referenzdistanz = 60000;    // km
    double Referenzdatenrate = 16000;  // bit/s
    double Abnahmefaktor = 2;
    double Geschwindigkeit = 10;       // km/s
    double Mbit = 1;                   // Mbit per image
};

// Largest number of one-second steps of a run (about 3 years); a run that
// has not reached the end distance by then ends with a note.
inline constexpr std::int64_t kMaxSekunden = 100000000;

// Speed and distances, the reference rate and the Mbit per image greater
// than 0, a decline factor greater than 1.
Eingabefehler DatenrateDistanzPruefen(const DatenrateDistanzEingabe& e);

// "Berechnen": the rows. Keeps the window alive; the stop command ends it
// with "Die Berechnung wurde abgebrochen.". Returns a note when the run was
// cut at kMaxSekunden.
std::string DatenrateDistanzBerechnen(const DatenrateDistanzEingabe& e, erg::TErgebnisTabelle& tab);
