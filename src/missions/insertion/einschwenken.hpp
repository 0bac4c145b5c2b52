#pragma once
// "Einschwenken in Planetenumlaufbahn" (menu "ΔV Manöver bei SwingBy"): a
// probe leaves a start distance from the Sun at right angles to the radius
// (clockwise), coasts to the orbit of a planet and brakes once near the
// planet with the burn of dVWerte, so that it is captured into an orbit
// around it. This file holds the program's insertion state (the bodies,
// the settings of the current run and the orbits it gave), the preparation
// coast, the placement of the planet, one run, the report and the two
// charts. The tables and searches over burn angle, aim offset and ignition
// distance are einschwenken_tabellen.hpp.
//
// Units: the distance inputs are millions of km from the Sun, the offsets
// and the minimum distance km, speeds m/s, the time limit days, the step
// s; the runs work in m, s, kg. The Sun's mass of the runs is 1.98892e30 kg
// (the speed checks use the Sun object's 1.9891e30 kg).

#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

class TIniDatei;

// The window's inputs (the names of its controls).
struct ManoeverEingabe {
    double Startentfernung = 150;         // Mill. km
    double Zielentfernung = 778.34;       // Mill. km: radius of the planet's circular orbit
    double startgeschwindigkeit = 42000;  // m/s
    double Masse = 1.9e27;                // kg: the planet
    int Liste = 5;                        // planet-table row 0 (Sonne) .. 9; Jupiter at the first start
    double MinEntfernungohneBurn = 1000;  // km: target minimum distance of the searches
    double offsetstart = 42000;           // km: aim offset of a run
    double offsetende = 100000;           // km: end of the offset table and search
    double simdauer = 100000;             // days: time limit of the preparation coast
    double Genauigkeit = 1000;            // s: integration step
    double Ausschnitt = 1000000;          // km: radius of the recorded waypoints
    bool Grafikenanzeigen = false;
    bool HohmqannTypIIBahn = false;       // menu check mark "Hohmqann Typ II Bahn"
};

// Number of rows of the planet list (Sonne .. Pluto).
inline constexpr int kEinschwenkPlaneten = 10;

// The names of the planet list (planet-table rows 0 to 9).
std::vector<std::string> EinschwenkPlanetenliste();

// Checks that every number is usable (finite, distances and time limit
// above 0, a step of at least 1 s, a planet mass above 0, a planet chosen)
// and names the field concerned. Every command checks this first, so no
// input makes a run hang.
Eingabefehler EinschwenkEingabePruefen(const ManoeverEingabe& e);

// The start-speed checks before "Berechnen" and the two distance searches:
// with "Hohmqann Typ II Bahn" the speed must lie between 0 and the circular
// speed at the start (inward) or √2 times it (outward); else it must not
// exceed (inward) or fall below (outward) the departure speed of the
// Hohmann ellipse between the two distances. Empty when it passes, else
// one of the three messages.
std::string EinschwenkGeschwindigkeitPruefen(const ManoeverEingabe& e);

// Messages of the window.
inline constexpr const char* kEinschwenkHohmann2 = "Startgeschwindigkeit zu hoch für Hohmann Typ II Bahn!";
inline constexpr const char* kEinschwenkNichtErreicht = "Planet wurde in der Simulationsdauer nicht erreicht!";
inline constexpr const char* kEinschwenkAufschlag = "Raumsonde schlägt auf Planeten auf!";
inline constexpr const char* kEinschwenkMondVorbeiflug =
    "Die gespeicherte Swingby-Rechnung führt an einem Mond vorbei: eingeschwenkt werden kann nur bei einem Planeten "
    "(Zentralkörper Sonne).";
inline constexpr const char* kEinschwenkKeinSwingby =
    "Die gespeicherte Swingby-Rechnung hat keinen Vorbeiflugplaneten gewählt.";

// "Berechnen mit Bshn aus Swingby": takes over the inputs the swing-by
// window stored in `sektion` of `ini` (its offset into both offset fields,
// start speed and distance, mass, step, planet distance and time limit, and
// its fly-by planet). What is not stored keeps the swing-by window's
// first-start value (nothing stored: the Sun and Jupiter). Empty when done,
// else the message why not (a moon fly-by, or the stored inputs chose no
// fly-by planet); `e` then stays as it was.
std::string EingabeAusSwingby(const TIniDatei& ini, const std::string& sektion, ManoeverEingabe& e);

// How a preparation ended.
enum class EinschwenkVorbereitung {
    Bereit,        // the probe at the planet's orbit, the planet placed
    Angehalten,    // the stop command ended the coast
};

// The program's insertion state. Every insertion window works on the one
// instance EinschwenkDaten(); the records survive the window, so a run
// without preparation uses the state of the last preparation.
class TEinschwenken {
public:
    TEinschwenken();

    Himmelskoerper EinschwenkSonde;
    Himmelskoerper EinschwenkPlanet;
    Himmelskoerper GesicherterPlanet;  // the planet as placed before a run
    Himmelskoerper GesicherteSonde;    // the probe at the sphere-of-influence crossing (Zeit: its time)
    TSimType Einschwenksim;
    TOrbitalelements Ursprungsbahn;
    TOrbitalelements BahnOhneAbbremsung;
    double MindistOhneAbbremsung = 0;  // km above the surface
    TOrbitalelements BahnNachAbbremsung;
    TOrbitalelements PlanetozentrischeBahn;

    // The fields EingabenLesen fills.
    ManoeverEingabe Eingabe;
    double StartDist = 0;     // Mill. km
    double Zieldist = 0;      // Mill. km
    double StartV = 0;        // m/s
    int Precission = 0;       // s
    double PlanetMasse = 0;   // kg
    double PlanetRadius = 0;  // m
    double maxdauer = 0;      // s
    double Distoffset = 0;    // km
    bool Hohmanntyp2Flag = false;
    double einflussspaere = 0;  // m
    double Flugdauer = 0;       // s
    double Restdauer = 0;       // s

    void EingabenLesen(const ManoeverEingabe& e);
    // The probe at the start, the planet's mass and radius, then
    // SimulationVorbelegen. Reads the burn from dVWerte.
    void SondeVorbelegen();
    // The settings of a run from the fields, the burn of dVWerte (armed,
    // its distance as a centre distance) and the plot options.
    void SimulationVorbelegen();
    // The preparation coast; throws Rechenfehler(kEinschwenkNichtErreicht)
    // when the probe does not reach the planet's orbit within the time limit.
    EinschwenkVorbereitung AnflugBerechnen();
    // Places the planet for the lead time (s) and aim offset (km); false
    // when the lead time exceeds the time limit (nothing placed).
    bool PlanetPlatzieren(double vorlauf, double offset);
    // EingabenLesen, SondeVorbelegen, AnflugBerechnen and the placement with
    // the offset of the inputs; throws Rechenfehler(kEinschwenkNichtErreicht)
    // when the planet cannot be reached.
    EinschwenkVorbereitung Vorbereiten(const ManoeverEingabe& e);
    // The lead time of the placement: the coast from the edge of the sphere
    // of influence to the planet's orbit.
    double Vorlauf() const { return Flugdauer - Restdauer; }

    // One run. With preparation (from the inputs `e`): the coast, the
    // placement, the passage without burn and the passage with the burn up
    // to the closest approach after the burn, where it ends (waypoints
    // recorded; its end state, time and orbits are those of that passage).
    // Without: the passage with the burn
    // from the state of the last preparation until the probe leaves the
    // sphere of influence. True on an impact. Throws as Vorbereiten does;
    // returns false at once after a stop command during the coast.
    bool Einschwenkrechnung(bool mit_vorbereitung, const ManoeverEingabe* e = nullptr);
    // The probe relative to the planet (in place) and its orbit around the
    // planet.
    TOrbitalelements PlanetozentrischeBahnBerechnen();

    // "Berechnen": one run with preparation and its report (three columns).
    // Throws (the table unchanged) when the planet is not reached; false
    // (the table unchanged) when the run was stopped.
    bool EinschwenkenBerichten(const ManoeverEingabe& e, erg::TErgebnisTabelle& t);

    // The heliocentric chart of the last run on the program-wide chart.
    void HeliozentrischeGrafik();
    // The probe's path relative to the planet (km) from the waypoints of
    // the last run with preparation: every point of an open orbit, within
    // the apoapsis for a closed one.
    TMesswerte PlanetozentrischePunkte() const;
    // The planetocentric chart with these points (drawn).
    void PlanetozentrischeGrafik();
};

// The program's insertion state.
TEinschwenken& EinschwenkDaten();

// The insertion window shown modally by the planet-orbit window: a command
// of the menu registry. The `parent` it gets carries in dynamic
// properties the planet (kUebergabePlanet of core/transferuebergabe.hpp),
// its distance from the Sun (Mill. km), its mass (kg) and the minimum
// distance before ignition (km).
inline constexpr const char* kEinschwenkenModal = "EinschwenkenModal";
inline constexpr const char* kUebergabeZielentfernung = "Uebergabe_Zielentfernung";
inline constexpr const char* kUebergabeMasse = "Uebergabe_Masse";
inline constexpr const char* kUebergabeMinEntfernung = "Uebergabe_MinEntfernung";
