#pragma once
// "Annäherungszeit/Distanz" (menu "Hyperbolische Annäherung"): a probe
// approaches a planet on a hyperbola with a given speed at infinity. The
// escape and arrival speeds, the time from one distance to another or the
// distance after a time, a table with the radio data rate the link carries
// on the way and the data gathered, and the distance at which a given
// angle is seen after a given time.
//
// The motion is integrated radially outward from the near distance in
// steps of one second (an approach is the same path run backwards): each
// step v -= GM / r^2, then r += v.

#include <cstdint>
#include <string>

#include "core/rechenfehler.hpp"
#include "missions/satellites/datenrate.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The form's inputs (named after its controls; the start values).
struct AnnaeherungEingabe {
    int Liste = 4;                   // row of the planet table (0 "Sonne" ... 9 "Pluto")
    double Entfernung = 200;         // start height above the surface, km
    double Startgeschwindigkeit = 3000;  // speed at infinity, m/s
    double Ergebnis = 100000;        // end height (km) or duration (s)
    int Selektion = 0;               // 0 "Entfernung", 1 "Zeit"
    double Faktor = 1.25;            // rate step factor of the table
};

// Largest number of one-second steps of a run (about 32 years).
inline constexpr std::int64_t kMaxAnnaeherungsSchritte = 1000000000;

// A planet row from 0 to 9, heights not negative, a speed not negative.
Eingabefehler AnnaeherungPruefen(const AnnaeherungEingabe& e);

// The body and the start state of the inputs.
struct Annaeherungskoerper {
    double R = 0;      // radius, m
    double GM = 0;     // m^3/s^2
    double vflucht = 0;  // escape speed at Entfernung, m/s
    double v0 = 0;       // speed at Entfernung, m/s
};
Annaeherungskoerper AnnaeherungKoerper(const AnnaeherungEingabe& e);

// The radial stepper. `Schritt` makes one step; it throws Rechenfehler when
// the speed has fallen to 0 or below (the probe would turn back), after
// kMaxAnnaeherungsSchritte steps, and on the stop command.
struct Radialflug {
    double r = 0;  // m from the centre
    double v = 0;  // m/s
    double GM = 0;
    std::int64_t schritte = 0;
    void Schritt();
};

// "Berechnen": the speeds and, by Selektion, the time to Ergebnis km or the
// distance after Ergebnis s (Trunc(Ergebnis) + 1 steps).
void AnnaeherungBerechnen(const AnnaeherungEingabe& e, erg::TErgebnisTabelle& tab);

// "Tabelle": from `start` (km) to `ende` (km, or s for "Zeit") with a row
// every `intervall`; the rate starts at the link's rate at the start height
// (whole hundreds) and drops by Faktor whenever the link no longer carries
// it. `link` is a copy of the program-wide link settings.
void AnnaeherungTabelle(const AnnaeherungEingabe& e, const TDatenrateparameter& link, double start, double ende,
                        double intervall, erg::TErgebnisTabelle& tab);
// The checks of the table: the link must give a rate, the factor be at
// least 1, the range be usable.
Eingabefehler AnnaeherungTabellePruefen(const AnnaeherungEingabe& e, const TDatenrateparameter& link, double start,
                                        double ende, double intervall);

// "Zeit gegeben": the distance (km) at which the angle `winkel` (degrees)
// is seen after `zeit` seconds; the search steps by 1000 km and refines by
// tenths down to 1 km. Refuses an angle whose half is 45 degrees or more
// (never reached) or 0 or less. Writes the distance as a row.
double AnnaeherungZeitGegeben(const AnnaeherungEingabe& e, double winkel, double zeit, erg::TErgebnisTabelle& tab);
Eingabefehler ZeitGegebenPruefen(const AnnaeherungEingabe& e, double winkel, double zeit);
