#pragma once
// "Maximaler Nutzlastanteil finden": a solar-electric ion stage of fixed
// total mass M must fly the velocity change Δv within the operating time T.
// For each exhaust velocity ve of the sweep (100-m/s steps) the mass splits
// into propellant q = M(1 - e^(-Δv/ve)) (rocket equation), tanks k·q, a power
// supply for the thrust that burns q evenly over T, engines k_F per newton
// of that thrust, and what is left: the payload. The finder reports the ve
// of the largest payload; three tables repeat it over one varied input and
// a two-dimensional table over power density and operating time.

#include <string>

#include "lowthrust/sizing/auslegung.hpp"

// The dialog's fields (named after its controls).
struct NutzlastanteilEingabe {
    double gesamtgewichtEdit = 0;          // total mass M, kg
    double StromversrogungEdit = 0;        // power per kg of power supply W, W/kg
    double WirkungsgradEdit = 0;           // engine efficiency η (0-1)
    double StartImpulsEdit = 0;            // first exhaust velocity of the sweep, m/s
    double EndImpulsEdit = 0;              // last exhaust velocity of the sweep, m/s
    double TankanteilEdit = 0;             // tank mass per kg of propellant k
    double DauerEdit = 0;                  // operating time T, days
    double GewichtSchub = 0;               // engine mass per newton k_F, kg/N
    double Geschwindigkeitsaenderung = 0;  // velocity change Δv, m/s
    bool Grafik = false;
};

// German message and field for inputs that cannot be computed: a total mass,
// power density, efficiency, first exhaust velocity or operating time of 0
// or less, an efficiency above 1, a negative tank share, engine mass or
// velocity change, a sweep of more than 100 000 steps.
Eingabefehler NutzlastanteilPruefen(const NutzlastanteilEingabe& e);

// The mass split at one exhaust velocity.
struct Nutzlastaufteilung {
    double Impuls = 0;      // ve, m/s
    double Treibstoff = 0;  // q, kg
    double Tank = 0;        // kg
    double Strom = 0;       // power-supply mass p, kg
    double Triebwerk = 0;   // engine mass, kg
    double Schub = 0;       // N
    double Leistung = 0;    // electric power, W
    double Nutzlast = 0;    // kg
};
Nutzlastaufteilung NutzlastMassenaufteilung(const NutzlastanteilEingabe& e, double ve);

// The sweep's best payload, starting from -1e30 (so the result is always an
// evaluated exhaust velocity); ties keep the lower exhaust velocity.
Nutzlastaufteilung NutzlastOptimum(const NutzlastanteilEingabe& e);

// "Berechnen": the sweep with a row at each exhaust velocity whose integer
// part is a multiple of 1000 m/s, the line series (a point per 100 m/s)
// and the mass series. The best starts at 0: with no positive payload the
// result text shows zeros.
struct NutzlastanteilErgebnis {
    Nutzlastaufteilung Bestes;
    ionen::Massenreihen Reihen;
    ChartSerie Linie;
    std::string Text;  // the result text, "\r" for line breaks
    bool Abgebrochen = false;
};
NutzlastanteilErgebnis NutzlastanteilBerechnen(const NutzlastanteilEingabe& e, erg::TErgebnisTabelle& tab);
// The line chart and the bar chart of "Berechnen".
void NutzlastanteilVerlauf(const NutzlastanteilEingabe& e, const NutzlastanteilErgebnis& r, ChartDaten& chart);
void NutzlastanteilAufteilung(const NutzlastanteilEingabe& e, const NutzlastanteilErgebnis& r, ChartDaten& chart);

// The tables over one input.
enum class NutzlastTabelle { Leistung, Betriebsdauer, Geschwindigkeit };
// The range the table-range dialog opens with: v / 2, 2 v, v / 10 of the
// varied value v.
eingabe::Bereich NutzlastTabelleVorgabe(const NutzlastanteilEingabe& e, NutzlastTabelle art);
// Refuses the range, or inputs that fail the check at every value of it.
Eingabefehler NutzlastTabellePruefen(const NutzlastanteilEingabe& e, NutzlastTabelle art, const eingabe::Bereich& b);
// One row per value of the range that passes the check of the inputs: the
// best payload and its split.
ionen::Tabellenergebnis NutzlastanteilTabelle(const NutzlastanteilEingabe& e, NutzlastTabelle art,
                                              const eingabe::Bereich& b, erg::TErgebnisTabelle& tab);

// The two-dimensional table: power densities W0 ... 2 W0 by W0/10 down,
// operating times D0/2 ... 2 D0 by D0/10 across; each cell the best payload
// (`masse`) or its exhaust velocity. False when the stop flag ended it.
bool NutzlastanteilZweidimensional(const NutzlastanteilEingabe& e, bool masse, erg::TErgebnisTabelle& tab);
