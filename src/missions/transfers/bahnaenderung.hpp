#pragma once
// What the orbit calculators of the chosen central body share ("Hohmann
// Bahnberechnungen", "Einen Bahnpunkt ändern", "Zeit auf Teilbahnen",
// "Bahnberechnung" at a position): the central body of their computations,
// the rows they write (orbit texts, speed columns, the target row with the
// sum, period rows), the orbit of a given period and the orbit records of
// their charts.
//
// Orbit heights are km above the body's surface; the fields show them in
// the body's display unit (`Skalfaktor` km per unit).

#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The central body as the central-body choice left it.
struct Bahnkoerper {
    double Radius = 0;        // km
    double Masse = 0;         // kg
    double Skalfaktor = 1;    // km per display unit
    std::string Dimension = "km";
    Arttype Art = AFreieEingabe;
    int Index = 0;            // row of the chosen planet or moon
};

// The central body of the central-body variables (Zentralkoerper...).
Bahnkoerper AktuellerBahnkoerper();

// Checks the body: a mass above 0 and a radius not below 0.
Eingabefehler BahnkoerperPruefen(const Bahnkoerper& k);

// The body object of one computation: heights count from the surface.
TPlanet BahnkoerperObjekt(const Bahnkoerper& k);

// "%.2n × %.2n × %.2n °" of periapsis and apoapsis (km, shown in the
// display unit) and the inclination; with `blank` a leading blank.
std::string Bahntext(double peri, double apo, double inkl, const Bahnkoerper& k, bool blank = false);

// The four speed columns of an orbit (m/s): circular speed at periapsis and
// apoapsis, real speed at periapsis and apoapsis.
struct Geschwindigkeiten {
    double vkp = 0, vka = 0, vrp = 0, vra = 0;
};
Geschwindigkeiten Startbahnspalten(const OutputRec& a);
Geschwindigkeiten Transferspalten(const OutputRec& a);
Geschwindigkeiten Zielbahnspalten(const OutputRec& a);

// A row: name | orbit text | four speeds | ΔV; without `mit_dv` the ΔV cell
// stays empty.
void Bahnzeile(erg::TErgebnisTabelle& tab, const std::string& name, const std::string& bahn,
               const Geschwindigkeiten& v, double dv, bool mit_dv = true);
// The span row "Zielbahn:" | target orbit text | "Summe:" | sum, the sum
// cell highlighted.
void Zielbahnzeile(erg::TErgebnisTabelle& tab, const InputRec& ein, const Bahnkoerper& k, double summe);
// "Umlaufdauer: <name>" | short duration text; nothing for a NaN period.
void Periodenzeile(erg::TErgebnisTabelle& tab, const std::string& name, double periode);

// "Tabelle" of both windows: one row per value x of the range (index-based)
// with the varied start value (0 periapsis, 1 apoapsis, 2 inclination) set
// to x as entered (km or degrees): the six values of the record, the speed
// change `rechnen` gives and the start orbit's period. The one record goes
// from row to row, so whatever `rechnen` changes in it carries over. A
// range the range dialog would refuse throws Rechenfehler.
using Bahnrechnung = double (*)(InputRec& ein, OutputRec& aus, Tsonne& koerper);
void Bahntabelle(InputRec ein, const Bahnkoerper& k, int option, double start, double ende, double schritt,
                 Bahnrechnung rechnen, erg::TErgebnisTabelle& tab);

// An orbit the caller takes as open (its apoapsis height, display units, at
// or below 0) is a hyperbola only when its semi-major axis is negative: the
// apoapsis lies below −(periapsis + 2 radii). Refuses it otherwise, on
// `feld`.
Eingabefehler HyperbelPruefen(double peri, double apo, const Bahnkoerper& k, const char* feld);

// The orbit of a given period `zeit` (s) around the body: its semi-major
// axis as a height scaled from a circular orbit at `peri` (display unit);
// circular, or with one apsis `bahnpunkt` (display unit) and the other
// from the semi-major axis, the larger one the apoapsis. Display units.
struct Apsiden {
    double peri = 0, apo = 0;
};
Apsiden OrbitMitUmlaufszeit(const Bahnkoerper& k, double peri, double zeit, bool kreisbahn, double bahnpunkt);
// Refuses a duration of 0 or below (the orbit would lie below the centre).
Eingabefehler UmlaufszeitPruefen(double zeit);
// Refuses what gives OrbitMitUmlaufszeit no orbit, so no field gets a
// number that is none: the duration as UmlaufszeitPruefen; a periapsis
// `peri` at or below the body's centre (its circular orbit has no period
// to scale from; on `peri_feld`); a duration whose orbit is too large for a
// number; an orbit point `bahnpunkt` (without `kreisbahn`) for which an
// apsis of the orbit of that period would lie below the centre.
Eingabefehler OrbitMitUmlaufszeitPruefen(const Bahnkoerper& k, double peri, double zeit, bool kreisbahn,
                                         double bahnpunkt, const std::string& peri_feld);

// An orbit record of a chart: periapsis and apoapsis heights (km) as
// distances from the centre, semi-major axis, eccentricity and
// (1 - e^2) a (0 for an open orbit).
TOrbitalelements Diagrammbahn(double peri, double apo, const Bahnkoerper& k);
// The central-body choice of the transfer charts, which divide the km
// orbits by its factor: 1 (or 1000 for the scaled chart, whose axes count
// thousands of km) around a planet or moon, 1e6 around the Sun (Mill. km).
TCalcRecord Diagrammkoerper(const Bahnkoerper& k, bool skaliert);
