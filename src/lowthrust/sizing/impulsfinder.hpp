#pragma once
// "Spezifischer Impuls finden": a probe of total mass M carries an ion
// propulsion system of mass S (propellant, tanks, power supply, engines)
// that must burn its propellant within the operating time. For each exhaust
// velocity ve of the sweep (100-m/s steps) the propellant q is lowered in
// whole kilograms from S / (1 + k) until the burn time falls below the
// target; the rest of S is split between power supply and engines, and the
// velocity change is ve ln(M / (M - q)). The finder reports the ve of the
// largest velocity change; four tables repeat it over one varied input and
// two two-dimensional tables over power density and operating time.
//
// The mass split and the bar chart are also those of the operating-time
// finder (betriebsdauer.hpp).

#include <string>

#include "lowthrust/sizing/auslegung.hpp"

// The dialog's fields (named after its controls).
struct ImpulsfinderEingabe {
    double GesamtmasseEdit = 0;            // total mass M, kg
    double TreibstoffStromversorgung = 0;  // propulsion-system mass S, kg
    double StromversrogungEdit = 0;        // power per kg of power supply W, W/kg
    double WirkungsgradEdit = 0;           // engine efficiency η (0-1)
    double StartImpulsEdit = 0;            // first exhaust velocity of the sweep, m/s
    double EndImpulsEdit = 0;              // last exhaust velocity of the sweep, m/s
    double TankanteilEdit = 0;             // tank mass per kg of propellant k
    double DauerEdit = 0;                  // operating time (target), days
    double GewichtSchub = 0;               // engine mass per newton k_F, kg/N
    bool Grafik = false;
};

// German message and field for inputs that cannot be computed: a total
// mass, system mass, power density, efficiency or first exhaust velocity of
// 0 or less, an efficiency above 1, a system heavier than the probe, a
// negative tank share or engine mass, a sweep of more than 100 000 steps.
// An operating time of 0 or less is taken: it is never reached, and the
// propellant goes down to below 2 kg.
Eingabefehler ImpulsfinderPruefen(const ImpulsfinderEingabe& e);

// Thrust of the electric power P at the exhaust velocity ve: the jet power
// F ve / 2 is the share η of P.
double SchubAusLeistung(double wirkungsgrad, double ve, double leistung);

// Divides the mass p left for power supply and engines so that the power
// supply plus the engines its power drives make up p; the thrust and engine
// mass of that power supply. An engine mass per newton of 0 leaves p whole.
struct Antriebsteilung {
    double Strom = 0;      // power-supply mass, kg
    double Schub = 0;      // N
    double Triebwerk = 0;  // engine mass, kg
};
Antriebsteilung AntriebTeilen(double p, double ve, double wirkungsgrad, double w_pro_kg, double kg_pro_newton);

// The mass split at one exhaust velocity.
struct Impulsaufteilung {
    double Impuls = 0;      // ve, m/s
    double Treibstoff = 0;  // q, kg
    double Tank = 0;        // kg
    double Strom = 0;       // power-supply mass p, kg
    double Triebwerk = 0;   // engine mass, kg
    double Schub = 0;       // N
    double DV = 0;          // velocity change, m/s (NaN when q is not below M)
};
// The propellant is the largest q0 - j (q0 = S / (1 + k), j = 1, 2, ...)
// whose burn time lies below the target, or the first below 2 kg. The burn
// time grows with q, so the whole kilograms are searched by bisection.
Impulsaufteilung ImpulsMassenaufteilung(const ImpulsfinderEingabe& e, double ve);
// The payload left: M - engines - power supply - (1 + k) q.
double ImpulsNutzlast(const ImpulsfinderEingabe& e, const Impulsaufteilung& a);

// The sweep's best velocity change, starting from `start_dv` with the exhaust
// velocity `start_ve` and zero masses; ties keep the lower exhaust velocity;
// a velocity change that is no number never counts. False when stopped.
bool ImpulsOptimum(const ImpulsfinderEingabe& e, double start_dv, double start_ve, Impulsaufteilung& bestes);

// "Berechnen": rows at the exhaust velocities whose integer part is a
// multiple of 1000 m/s, with a point of the line series (with "Grafik") and
// an entry of the mass series at each. The best starts at 0 with the first exhaust velocity.
struct ImpulsfinderErgebnis {
    Impulsaufteilung Bestes;
    ionen::Massenreihen Reihen;
    ChartSerie Linie;
    std::string Text;  // the result text, "\r" for line breaks
    bool Abgebrochen = false;
};
ImpulsfinderErgebnis ImpulsfinderBerechnen(const ImpulsfinderEingabe& e, erg::TErgebnisTabelle& tab);
void ImpulsfinderVerlauf(const ImpulsfinderEingabe& e, const ImpulsfinderErgebnis& r, ChartDaten& chart);
void ImpulsfinderAufteilung(const ImpulsfinderEingabe& e, const ImpulsfinderErgebnis& r, ChartDaten& chart);

// The tables over one input, in menu order.
enum class ImpulsTabelle { Betriebsdauer, Leistung, Systemmasse, Gesamtmasse };
// The range the table-range dialog opens with: v / 2, 2 v, v / 10.
eingabe::Bereich ImpulsTabelleVorgabe(const ImpulsfinderEingabe& e, ImpulsTabelle art);
// Refuses the range, or inputs that fail the check at every value of it.
Eingabefehler ImpulsTabellePruefen(const ImpulsfinderEingabe& e, ImpulsTabelle art, const eingabe::Bereich& b);
// One row per value of the range; a value that fails the check of the
// inputs, or at which no exhaust velocity gives a velocity change (the
// propellant as heavy as the probe), writes no row.
ionen::Tabellenergebnis ImpulsfinderTabelle(const ImpulsfinderEingabe& e, ImpulsTabelle art,
                                            const eingabe::Bereich& b, erg::TErgebnisTabelle& tab);

// The two-dimensional table: power densities W0/2 ... 2 W0 by W0/10 down,
// operating times D0/2 ... 2 D0 by D0/10 across; each cell the best velocity
// change (`dv`) or its exhaust velocity. Refuses W0 or D0 of 0 or less.
// False when the stop flag ended it.
Eingabefehler ImpulsZweidimensionalPruefen(const ImpulsfinderEingabe& e);
bool ImpulsfinderZweidimensional(const ImpulsfinderEingabe& e, bool dv, erg::TErgebnisTabelle& tab);
