#pragma once
// "Orbitänderungen" (menu "Hohmann Bahnberechnungen"): from a start orbit to
// a target orbit around the chosen central body by two apsis burns and one
// plane change in the cheaper order (Tsonne::Hohmanntransfer), with every
// intermediate orbit and its speeds; a three-burn search through a higher
// apoapsis ("dV min"), tables over a start value and over the start
// apoapsis, C3 to apoapsis, bodies of the central body as orbits, and the
// orbit chart.

#include <string>
#include <vector>

#include "missions/transfers/bahnaenderung.hpp"

// The window's fields (display units; inclinations in degrees).
struct OrbitaenderungEingabe {
    double peristart = 200, apostart = 200, inklstart = 29;
    double periende = 200, ApoEnde = 200, inklend = 29;
    bool UseOprPoint = false;  // split the plane change between the burns
};

// Checks the fields: numbers within the input limits.
Eingabefehler OrbitaenderungPruefen(const OrbitaenderungEingabe& e);

// The transfer's input record: heights in km (fields × Skalfaktor).
InputRec OrbitaenderungInput(const OrbitaenderungEingabe& e, const Bahnkoerper& k);

// "Berechnen": the transfer and its rows; returns the total (m/s) and the
// output record (for the chart).
double OrbitaenderungBerechnen(const OrbitaenderungEingabe& e, const Bahnkoerper& k, erg::TErgebnisTabelle& tab,
                               OutputRec& aus);
// The total alone ("dV gegeben").
double OrbitaenderungSumme(const OrbitaenderungEingabe& e, const Bahnkoerper& k);

// "dV min": the apoapsis A >= the target's of the cheapest way through the
// orbit periapsis x A (start periapsis, target inclination) and its rows.
// A target apoapsis of 0 or below is refused (Rechenfehler).
struct DvMinErgebnis {
    double Apoapsis = 0;  // km
    double Summe = 0;     // m/s
};
DvMinErgebnis OrbitaenderungDvMin(const OrbitaenderungEingabe& e, const Bahnkoerper& k, erg::TErgebnisTabelle& tab);

// "Tabelle": one row per value of the varied start value (0 periapsis,
// 1 apoapsis, 2 inclination; heights taken in km as entered).
void OrbitaenderungTabelle(const OrbitaenderungEingabe& e, const Bahnkoerper& k, int option, double start,
                           double ende, double schritt, erg::TErgebnisTabelle& tab);

// The range preset of "Tabelle Apo": from the start apoapsis (km) rounded
// up to a round value to twice that, ten steps.
struct ApoBereich {
    double start = 0, ende = 0, intervall = 0;
};
ApoBereich OrbitaenderungApoVorgabe(const OrbitaenderungEingabe& e, const Bahnkoerper& k);
// "Tabelle Apo": the total over the start apoapsis (km), each row with the
// extra periapsis speed of the higher start apoapsis; one row beyond the
// end as the table has always shown.
void OrbitaenderungTabelleApo(const OrbitaenderungEingabe& e, const Bahnkoerper& k, double start, double ende,
                              double intervall, erg::TErgebnisTabelle& tab);

// "c3 in Apo": the apoapsis (km) that the periapsis speed of C3 = ApoEnde
// (km²/s²) reaches from the target periapsis (as entered, in km). A C3 so
// negative that no orbit has it is refused (Rechenfehler, field ApoEnde).
double C3InApo(const OrbitaenderungEingabe& e, const Bahnkoerper& k);

// The body lists: the moons of the chosen planet, or the planets (the Sun
// included) around the Sun; empty for any other central body.
std::vector<std::string> Koerperliste(const Bahnkoerper& k);
// Apsides (display unit) and inclination of the orbit of the body `name`
// of that list; false when the name is none of them.
struct Koerperbahn {
    double peri = 0, apo = 0, inkl = 0;
};
bool KoerperbahnVon(const std::string& name, const Bahnkoerper& k, Koerperbahn& bahn);

// The chart: start, transfer and target orbit around the body.
void OrbitaenderungGrafik(const InputRec& ein, const OutputRec& aus, const Bahnkoerper& k);
