#pragma once
// "BetriebszeitBestimmungsForm": a probe of total mass M must gain the
// velocity change Δv with an ion-propulsion module of mass A (propellant,
// tanks, power supply, engines). For each exhaust velocity ve of the sweep
// (100-m/s steps) the propellant follows from the rocket equation, the rest
// of the module is split between power supply and engines as in the
// specific-impulse finder, and the operating time is the propellant over the
// mass flow. The finder reports the ve of the shortest operating time; four
// tables repeat it over one varied input and two two-dimensional tables
// over velocity change and module share.

#include <string>

#include "lowthrust/sizing/auslegung.hpp"

// The dialog's fields (named after its controls).
struct BetriebsdauerEingabe {
    double gesamtgewichtEdit = 0;          // total mass M, kg
    double IonenantriebEdit = 0;           // module mass A, kg
    double StromversrogungEdit = 0;        // power per kg of power supply W, W/kg
    double WirkungsgradEdit = 0;           // engine efficiency η (0-1)
    double StartImpulsEdit = 0;            // first exhaust velocity of the sweep, m/s
    double EndImpulsEdit = 0;              // last exhaust velocity of the sweep, m/s
    double TankanteilEdit = 0;             // tank mass per kg of propellant k
    double GewichtSchub = 0;               // engine mass per newton k_F, kg/N
    double Geschwindigkeitsaenderung = 0;  // velocity change Δv, m/s
    bool Grafik = false;
};

// German message and field for inputs that cannot be computed: a total
// mass, module mass, power density, efficiency or first exhaust velocity of
// 0 or less, an efficiency above 1, a module heavier than the probe, a
// negative tank share, engine mass or velocity change, a sweep of more than
// 100 000 steps.
Eingabefehler BetriebsdauerPruefen(const BetriebsdauerEingabe& e);

// The operating time and mass split at one exhaust velocity. `Dauer` is 0
// where propellant and tanks do not fit into the module (or no thrust is
// left); such exhaust velocities never count.
struct Betriebsaufteilung {
    double Impuls = 0;      // ve, m/s
    double Dauer = 0;       // operating time, days
    double Treibstoff = 0;  // m_p, kg
    double Tank = 0;        // kg
    double Strom = 0;       // power-supply mass p, kg
    double Triebwerk = 0;   // engine mass, kg
    double Schub = 0;       // N
};
Betriebsaufteilung BetriebsdauerBerechnen(const BetriebsdauerEingabe& e, double ve);

// The shortest operating time of the sweep (starting at 1e30 days with the
// exhaust velocity 0 and zero masses); ties keep the lower exhaust velocity.
struct Dauersuche {
    Betriebsaufteilung Bestes;
    bool Gefunden = false;  // some exhaust velocity was feasible
    bool Abgebrochen = false;
};
Dauersuche BetriebsdauerMinimum(const BetriebsdauerEingabe& e);

// "Berechnen": rows, line points and mass-series entries at the feasible
// exhaust velocities whose integer part is a multiple of 1000 m/s.
struct BetriebsdauerErgebnis {
    Betriebsaufteilung Bestes;
    ionen::Massenreihen Reihen;
    ChartSerie Linie;
    std::string Text;  // the result text, "\r" for line breaks
    bool Abgebrochen = false;
};
BetriebsdauerErgebnis BetriebsdauerTabelleBerechnen(const BetriebsdauerEingabe& e, erg::TErgebnisTabelle& tab);
void BetriebsdauerVerlauf(const BetriebsdauerEingabe& e, const BetriebsdauerErgebnis& r, ChartDaten& chart);
void BetriebsdauerAufteilung(const BetriebsdauerEingabe& e, const BetriebsdauerErgebnis& r, ChartDaten& chart);
// The bar chart of the mass split (four series: this finder has no payload).
void BetriebsdauerBalken(ChartDaten& chart, const ionen::Massenreihen& r, const std::string& titel,
                         const std::string& untertitel);

// The tables over one input, in menu order.
enum class DauerTabelle { Leistung, Ionenantrieb, Gesamtgewicht, Geschwindigkeit };
// The range the table-range dialog opens with.
eingabe::Bereich DauerTabelleVorgabe(const BetriebsdauerEingabe& e, DauerTabelle art);
// Refuses the range, or inputs that fail the check at every value of it.
Eingabefehler DauerTabellePruefen(const BetriebsdauerEingabe& e, DauerTabelle art, const eingabe::Bereich& b);
// One row per value of the range that passes the check of the inputs and
// at which some exhaust velocity is feasible.
ionen::Tabellenergebnis BetriebsdauerTabelle(const BetriebsdauerEingabe& e, DauerTabelle art,
                                             const eingabe::Bereich& b, erg::TErgebnisTabelle& tab);

// The two-dimensional table: velocity changes Δv0/2 ... 2 Δv0 by Δv0/10
// across, module masses M/4 ... M by M/20 down (as shares in percent); each
// cell the shortest operating time (`dauer`) or its exhaust velocity, empty
// where nothing is feasible. Refuses Δv0 or M of 0 or less; the entered
// module mass is not used. False when the stop flag ended it.
Eingabefehler DauerZweidimensionalPruefen(const BetriebsdauerEingabe& e);
bool BetriebsdauerZweidimensional(const BetriebsdauerEingabe& e, bool dauer, erg::TErgebnisTabelle& tab);
