#pragma once
// The mass and power budget of an ion-propelled probe: the program-wide
// propulsion-module record `Ionentriebwerksmodul`, the fields of its dialog
// (modulwahl_dialog.hpp, caption "IonenantriebaufteilungForm"), the copies
// between the two, the three whole-budget modes on the record and the
// single-value commands on the fields.
//
// The engine the budget is computed for is an engine record (normally
// `Ionentriebwerk`): v its exhaust velocity, P1 its power, m1 its mass;
// k = exp(VMax / v) is the mass ratio of the rocket equation. Each engine
// costs twice its own mass in the whole-budget modes (engine and its
// share of power processing). A computation that would divide by zero, has
// no solution or gives no number is refused with a German message and
// changes nothing.

#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"

// The module in use, all zero until the module dialog is first created.
inline TIonentriebwerksModul Ionentriebwerksmodul;

// The module dialog's fields, named as its controls, with their start values.
struct ModulFelder {
    double GewichtStromversorgung = 133.4;  // kg
    double Resttreibstoff = 500;            // kg, current propellant
    double Treibstoff = 500;                // kg, propellant at start
    double Tanks = 85;                      // kg
    double Anzahl = 3;                      // engines (a whole number)
    double Strukturen = 130;                // kg
    double GewichtTriebwerke = 75;          // kg
    double Stromversorgung = 20000;         // W at 1 AU
    double Eigenstromverbauch = 500;        // W
    double Maxwatt = 30000;                 // W usable at most
    bool Powerkonstant = false;             // constant (not solar) supply
    double VAenderung = 10000;              // m/s
    double Tankanteil = 0.17;               // tank mass per propellant mass
    double WattProKg = 150;                 // W/kg of the supply
    double Startgewicht = 2000;             // kg
    double Aktgewicht = 2000;               // kg, current mass
    double Nutzlast = 700;                  // kg
    double AbnahmeJahr = 1;                 // power decline, percent per year
};

// The record of the fields ("SetzeModulWerte"): the engine count truncated
// to a whole number, Startstrom = Stromversorgung, Schub = engines times
// the engine's thrust, Abnahme per second from the percent per year.
TIonentriebwerksModul ModulAusFeldern(const ModulFelder& f, const TIonentriebwerk& triebwerk);
// The fields of the record ("SetzeFormWerte").
ModulFelder FelderAusModul(const TIonentriebwerksModul& m);

// Start mass for the given power and payload: the propellant p and the
// tanks t = Tankanteil p iterated from p = (k - 1)(dry mass + t) until two
// passes differ by less than 1 kg; the record gets power-supply mass,
// engine count and mass, propellant and tanks (its Startgewicht stays).
// Refused with "keine Lösung" when (k - 1) Tankanteil is not below 1 in
// magnitude, a value is no number, or 1000 passes do not settle.
struct Startmassenergebnis {
    Eingabefehler Fehler;
    double Startmasse = 0;  // kg
    int Durchgaenge = 0;
};
Startmassenergebnis StartmasseIterieren(TIonentriebwerksModul& m, const TIonentriebwerk& triebwerk);
// Payload (MinGewicht) for the given start mass and power.
Eingabefehler NutzlastAusStartmasse(TIonentriebwerksModul& m, const TIonentriebwerk& triebwerk);
// Power and engine count for the given start mass and payload (the mass
// left after payload, propellant, tanks and structures); refused when that
// mass is negative.
Eingabefehler LeistungAusNutzlast(TIonentriebwerksModul& m, const TIonentriebwerk& triebwerk);

// Menu "&Gesamtgewicht", on the fields alone. A sum that is no finite
// number (fields near the largest number) is refused, the fields unchanged.
Eingabefehler StartgewichtAusEingabewerten(ModulFelder& f);
Eingabefehler NutzlastAusEingabewerten(ModulFelder& f);
Eingabefehler RuecksetzenAufStart(ModulFelder& f);

// Menu "Einzelwerte": one value (or a few) from the others.
enum class Einzelwert {
    GewichtStromversorgungAusLeistung,   // "Gewicht Stromversorgung aus Leistung"
    TreibstoffAusRestgewicht,            // "Treibstoff aus Leistung / Restgewicht"
    TreibstoffAusGeschwindigkeit,        // "Treibstoff aus Geschwindigkeitsänderung"
    TanksAusTreibstoff,                  // "Tanks aus Treibstoff"
    TriebwerkszahlAusLeistung,           // "Triebwerkszahl aus Leistung"
    LeistungAusTriebwerkszahl,           // "Leistung aus Triebwerkszahl"
    GeschwindigkeitAusTreibstoff,        // "Geschwindigkeitsänderung aus Treibstoff"
    StromversorgungAusStartmasse,        // "Stromversorgung, Triebwerkszahl aus Startmasse / ..."
};
// Sets the fields of the command; refused (no field changed) when a divisor
// is 0, the payload and the rest outweigh the start mass, or a result is no
// number.
Eingabefehler EinzelwertBerechnen(ModulFelder& f, Einzelwert was, const TIonentriebwerk& triebwerk);
