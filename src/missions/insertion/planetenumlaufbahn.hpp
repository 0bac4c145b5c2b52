#pragma once
// "Umlaufbahn um einen Planet": a probe arrives at a planet on a hyperbola,
// brakes once at the periapsis into an initial elliptic orbit and later
// changes with a Hohmann transfer into a final orbit. Two-body formulas on a
// TPlanet of a planet-table row (radius km, mass kg): the initial orbit's
// speeds, the braking change for an approach speed, the transfer to the
// final orbit, three tables over approach speed, periapsis and apoapsis
// with their charts, and the orbit chart.
//
// Distances are km: centre distances, or heights above the surface when
// MitRadius is set. Speeds m/s. Formulas without a real solution (a speed
// below the escape speed) give NaN, shown as such.

#include <optional>
#include <string>
#include <vector>

#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The kinds of approach value (the choice "Annäherung").
enum class Annaeherungsart {
    Keine = -1,
    Geschwindigkeit = 0,  // v∞ in m/s
    C3 = 1,               // km²/s²
    V200km = 2,           // speed 200 km above the surface on the hyperbola
    VMinimaldistanz = 3,  // speed at the periapsis `nah`
    Ueberschuss = 4,      // speed above the escape speed at `nah`
};

struct PlanetenUmlaufEingabe {
    int Planet = 4;             // row of Planetentabelle, 0 (Sonne) .. 9 (Pluto)
    double annaeherung = 2500;  // the approach value of its kind
    Annaeherungsart Art = Annaeherungsart::Keine;
    double nah = 1000;          // periapsis of the initial orbit
    double fern = 20000000;     // apoapsis of the initial orbit
    double EnddistPeri = 10000; // periapsis of the final orbit
    double EnddistApo = 10000;  // apoapsis of the final orbit
    bool MitRadius = false;     // distances are heights above the surface
};

// The number of planets of the list (Sonne to Pluto).
inline constexpr int kPlanetenumlaufPlaneten = 10;

// Refuses a planet outside the list, values that are no finite numbers and
// orbit distances inside the planet (a centre distance below its radius, or
// with MitRadius a height below 0); the message says what to enter.
Eingabefehler PlanetenUmlaufPruefen(const PlanetenUmlaufEingabe& e);

// Swaps nah and fern when fern < nah, EnddistPeri and EnddistApo when
// EnddistApo < EnddistPeri. True when something was swapped.
bool EingabenOrdnen(PlanetenUmlaufEingabe& e);

// The body object of a planet row with Withradius = mitradius.
TPlanet PlanetenObjekt(int planet, bool mitradius);

// The values of the orbit computed last.
struct PlanetenUmlaufWerte {
    double Distanzperi = 0, Distanzapo = 0;  // km, as entered
    double Vperi = 0, Vapo = 0;              // initial orbit at periapsis / apoapsis
    double Vkperi = 0, Vkapo = 0;            // circular speeds there
    double Vdiffperi = 0, Vdiffapo = 0;      // differences to the circular speeds
    double Vannaeherung = 0;                 // speed at the periapsis on the hyperbola
    double Vbrems = 0;                       // braking change Vannaeherung - Vperi
    double vdiffflucht = 0;                  // Vannaeherung minus the escape speed
    double Umlaufsdauer = 0;                 // period of the initial orbit, s
    double c3Max = 0;                        // (Vannaeherung² - Vperi²)/10⁶, km²/s²
};

// The initial orbit nah × fern around the planet and the braking change
// for the approach speed v∞.
PlanetenUmlaufWerte PlanetenumlaufBerechnung(int planet, bool mitradius, double vunendlich, double nah,
                                             double fern);

// v∞ of the approach value by its kind; NaN for Keine.
double AnnaeherungAlsVunendlich(const PlanetenUmlaufEingabe& e);

// "Anfangsbahn": the report of the values (the header set first). The value
// as entered goes into "Annäherunggeschwindigkeit:".
// The approach row keeps the value as entered, with the unit of its kind.
void AnfangsbahnBerichten(double annaeherung, const PlanetenUmlaufWerte& w, erg::TErgebnisTabelle& tab,
                          Annaeherungsart art = Annaeherungsart::Geschwindigkeit);

// "Endbahn": the Hohmann transfer from the initial orbit to the final orbit
// appended after one empty row; returns the transfer's speed change.
double EndbahnBerichten(const PlanetenUmlaufEingabe& e, const PlanetenUmlaufWerte& w,
                        erg::TErgebnisTabelle& tab);

// The orbit chart of "Anfangsbahn": start orbit, transfer to the final
// apoapsis and the final circle, with the planet's moons and disc (drawn).
void AnfangsbahnGrafik(const PlanetenUmlaufEingabe& e, const PlanetenUmlaufWerte& w);

// The three tables.
enum class PlanetenTabelle { Annaeherung, Minimaldistanz, Maximaldistanz };

struct PlanetenTabellenVorgabe {
    double start = 0, ende = 0, intervall = 0;
    // The range dialog's first two labels, empty where it keeps its own.
    std::string Label1, Label2;
};
PlanetenTabellenVorgabe PlanetenTabellenvorgabe(const PlanetenUmlaufEingabe& e, PlanetenTabelle t);

// The rows of x = start, start + intervall, … ≤ ende (`annaeherung` taken
// as v∞ whatever its kind) and the chart's series; with `grafik` the chart
// is set up (titles, series) for the caller to draw. Refuses a range the
// loop cannot run and distances inside the planet. Returns
// the values of the last row, which become the window's values of the orbit
// computed last (none when no row was made).
std::optional<PlanetenUmlaufWerte> PlanetenTabelleRechnen(const PlanetenUmlaufEingabe& e, PlanetenTabelle t,
                                                          double start, double ende, double intervall, bool grafik,
                                                          erg::TErgebnisTabelle& tab);

// "Die Bahn von … reicht von … bis … Mill km" of the planet row.
std::string PlanetBeschreibung(int planet);

// The rows of Mondtabelle that belong to the planet, in table order.
std::vector<int> MondeDesPlaneten(int planet);

// The distance (km) a choice in a moon list writes: the moon row's
// distance, less the planet's radius when distances count from the surface.
double MondlistenDistanz(int planet, int mondzeile, bool mitradius);
