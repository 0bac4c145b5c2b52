#pragma once
// "Bahnänderung mit dV Rest" (menu "GTO mit hohem Perigäum"): a satellite on
// an inclined transfer orbit to geostationary height; a first part (the
// launch vehicle) raises the perigee to P and turns the plane to j, the
// satellite's own propulsion then circularises at apogee height and removes
// the rest of the inclination. The search finds the pair (P, j) whose first
// part costs least while the second stays within the satellite's budget (or
// whose sum is least); three tables show both parts over P, j or both.
// Central body: the Earth (6378.1 km, 5.9722e24 kg). Heights km, angles
// degrees, speeds m/s.

#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct GtoHochEingabe {
    double peristart = 200;      // start perigee height
    double apostart = 35790;     // apogee height (kept by both parts)
    double inklstart = 51.63;    // start inclination
    double inklend = 0;          // inclination of the final orbit
    double dvAenderung = 1500;   // the satellite's budget (mode 0)
    int Option = 0;              // 0 "Apogäum dV", 1 "Gesamt dV"
    bool Optimze = false;        // plane change split between the burns
};

// Numbers; inclinations from 0 to 180 degrees; a search of at most
// kGtoMaxPaare pairs.
Eingabefehler GtoHochPruefen(const GtoHochEingabe& e);
inline constexpr double kGtoMaxPaare = 5e7;

// The two parts for the intermediate perigee P and inclination j: leg 1
// from the start orbit to (P, A, j), leg 2 from there to the circular orbit
// at A with the final inclination. `Eingabe`/`Ausgabe` describe leg 2,
// except that Ausgabe.zeitt holds the start orbit's period (so Zeit1 is the
// period of the intermediate orbit).
struct GtoZweiteile {
    double dv1 = 0, dv2 = 0;
    InputRec Eingabe;
    OutputRec Ausgabe;
};
GtoZweiteile GtoZweiteileKosten(const GtoHochEingabe& e, double P, double j);

// The search ("Rechnen"): j from the start inclination down in steps of 0.1
// (at least j = start), P from the start perigee up in steps of 20 km (at
// least P = start). Polls the stop flag (Rechenfehler when stopped).
struct GtoSuche {
    bool Gefunden = false;   // a pair qualified
    double dv1 = 2147483647, dv2 = 2147483647, P = 2147483647, j = 2147483647;
};
GtoSuche GtoSuchen(const GtoHochEingabe& e);
// The search and its rows "Parameter" | "Wert"; without a pair inside the
// budget the rows say so instead of showing values.
GtoSuche GtoRechnen(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab);

// "Tabelle dV": over P in steps of 100 km with j = final inclination.
void GtoTabelleDV(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab);
// "Tabelle Winkel": over j in steps of 1 degree with P = start perigee.
void GtoTabelleWinkel(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab);
// "Tabelle Kombi": dv1 + dv2 over j (rows, 1-degree steps down from the
// start) and P (columns, step trunc((A − P0) / (i0 − i1)) km). Refuses equal
// inclinations and a column step below 1 km.
Eingabefehler GtoKombiPruefen(const GtoHochEingabe& e);
void GtoTabelleKombi(const GtoHochEingabe& e, erg::TErgebnisTabelle& tab);
