#pragma once
// "Gravity Assist Eingaben" (menu "Swingby"): a probe leaves a start
// distance from a central body (the Sun, or a planet for a fly-by at one of
// its moons) at right angles to the radius, coasts to the orbit of the
// fly-by body, and the swing-by integrator follows probe, fly-by body and
// central body through the encounter, with the optional burn of dVWerte.
// This file prepares the bodies and settings from the window's inputs,
// places the fly-by body so that the encounter happens, runs, reports into
// a result table, builds the charts, and keeps one run for comparison.
//
// Units: the distance inputs are millions of km from the central body's
// centre (of the planet for a moon fly-by), the offset km, speeds m/s, the
// time limit days; the run works in m, s, kg.
//
// The Sun case computes with the constants of the orbit classes (1.9891e30
// kg for speeds, 1.98892e30 kg for orbital elements); a moon fly-by uses the
// mass of its planet everywhere a central mass enters.

#include <array>
#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "missions/model/swingby_eingabe.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// One entry of the fly-by list.
struct SwingbyKoerper {
    std::string Name;
    bool Mond = false;   // a moon-table row, else a planet-table row
    int Zeile = 0;       // row of its table
    double Masse = 0;    // kg
    double Radius = 0;   // m
};

// The fly-by bodies of a central body: with the Sun the planets (rows 1 to
// 9), otherwise the moons of that planet in table order (rows of equal name
// stay apart by their position).
std::vector<SwingbyKoerper> SwingbyVorbeiflugliste(int zentral);
// The names of the central-body list (planet-table rows 0 to 9).
std::vector<std::string> SwingbyZentralkoerperliste();

// Checks the inputs (numbers, positive distances, a fly-by body chosen, a
// step of at least 1 s, a start above the central body's surface and, for a
// fly-by body at or beyond the start distance, a start speed whose orbit does
// not fall into the central body first) and names the field concerned.
Eingabefehler SwingbyEingabePruefen(const SwingbyEingabe& e);
// Checks only what "Errechne Startgeschwindigekit" uses: the two distances
// and the central body.
Eingabefehler SwingbyDistanzenPruefen(const SwingbyEingabe& e);

// Messages of the window.
inline constexpr const char* kSwingbyKeinVorbeiflug =
    "Die Raumsonde erreicht die Bahn des Vorbeiflugkörpers nicht innerhalb der Simulationsdauer (und 30 Tagen): "
    "der Vorbeiflug wurde nicht simuliert.";
inline constexpr const char* kSwingbyZentralkoerperAufschlag =
    "Die Raumsonde schlägt auf dem Zentralkörper auf: der Vorbeiflug wurde nicht simuliert.";
inline constexpr const char* kSwingbyKeineBahn = "Es ist keine Bahn gespeichert.";
inline constexpr const char* kSwingbyKeinAphel = "Die gespeicherte Bahn ist offen und hat kein Aphel.";
inline constexpr const char* kSwingbyKeinVergleich =
    "Es ist keine Bahn für den Vergleich gesichert (\"Sichere Bahn für Vergleich\").";

// Values "&Minimalwerte" puts into the fields.
struct SwingbyMinimalwerte {
    double SimMaxEntfernung = 0;  // Mill. km
    double Simdauer = 0;          // days
    double startgeschwindigkeit = 0;
};

// Where "&Bahn laden" starts on the stored orbit.
enum class SwingbyStartpunkt { Perihel, Aphel, Zielpunkt };

// Number of result parameters of a run (SwingbyParameterTexte 0 to 16).
inline constexpr int kSwingbyErgebnisse = 17;

// The state of the swing-by runs: the bodies, the settings and results of
// the current run, the orbit object of speeds, the recorded result series
// and the run kept for comparison. The program keeps one (SwingbyDaten);
// every swing-by window works on it.
class TSwingby {
public:
    TSwingby();

    Himmelskoerper Sonde;   // start state before a run, final state after it
    Himmelskoerper Planet;  // the fly-by body
    TSimType SimDaten;      // settings and results of the current run
    // Speeds on given orbits around the central mass (centre distances, km).
    Tsonne Sonne{false};
    // One value per recorded run and result parameter; array 16 holds the
    // varied input (tables and optimisation).
    std::array<std::vector<double>, kSwingbyErgebnisse> Ergebnisse;
    // The input array 16 holds (SwingbyParameter::XAchse, 0 to 4); -1
    // before any table or optimisation filled it.
    int ErgebnisseVariiert = -1;

    // The inputs of the last preparation and what they chose.
    SwingbyEingabe Eingabe;
    SwingbyKoerper Vorbeiflugkoerper;
    // True when the last run placed the fly-by body and simulated the fly-by.
    bool VorbeiflugSimuliert = false;
    // True when the last run ended on the central body's surface: its coast
    // (no fly-by then) or the fly-by run.
    bool ZentralkoerperErreicht = false;
    // True when the last fly-by run ended with its burn ("Wenn Zündung
    // erfolgt"): its end state is the probe right after the burn, and its
    // least distance, the burn's, reaches to the burn.
    bool ZuendungBeendet = false;

    // The run kept for comparison.
    Himmelskoerper SaveRaumsonde;
    TSimType SaveSimrecord;
    bool SaveZuendungBeendet = false;  // ZuendungBeendet of the kept run
    TMesswerte SaveWegepunkte;
    bool VergleichGesichert = false;

    // Mass of the central body: for orbital elements (1.98892e30 kg for the
    // Sun) and for speeds (the Sun object's 1.9891e30 kg).
    double ZentralmasseBahn() const;
    double ZentralmasseGeschw() const;
    // Radius of the central body (m, planet table), where the runs end.
    double Zentralradius() const;

    // Fills Planet, SimDaten and Sonde from the inputs and the burn `dv`
    // (dVWerte; its distance in km above the body). The inputs must have
    // passed SwingbyEingabePruefen.
    void SimulationVorbereiten(const SwingbyEingabe& e, const TDVRecord& dv);
    // One run from the prepared state: the coast to the fly-by body's
    // orbit, its placement and the swing-by; with `bericht` the report.
    // The coast and the swing-by end on the central body's surface when they
    // reach it (ZentralkoerperErreicht; after the coast no fly-by follows).
    // `wegepunktintervall_h`: hours between path points (plot options).
    // False only when the stop flag was set at its start.
    bool SwingbyRechnen(bool wegepunkte, erg::TErgebnisTabelle* bericht, int wegepunktintervall_h = 10);
    // A run counts when the fly-by was simulated and came near the body.
    bool Erfolgreich() const;
    // Distoffset := offset (km), the probe's vy := speed.
    void SetzeOffsetUndStartv(double offset, double v);

    // The report of the current run.
    void Bericht(erg::TErgebnisTabelle& t);
    // The probe's path relative to the fly-by body (km).
    TMesswerte RelativerWeg() const;

    // "Sichere Bahn für Vergleich" and "Vergleiche Bahnen" (false when no run
    // is kept). The rows of the least distance, the speed there and the time
    // to it say so for a run that ended with its burn.
    void SichereBahnfuerVergleich();
    bool VergleicheBahnen(erg::TErgebnisTabelle& t) const;

    // The charts after a run on the program-wide chart. Heliocentric: the
    // orbits before and after (the probe's path as the plot options say).
    // Detail: the paths around the fly-by body; false (nothing drawn) when
    // fewer than 2 waypoints were recorded.
    void HeliozentrischeGrafik();
    bool DetailGrafik(const TMesswerte& weg1, const TMesswerte& weg2);

    // "Errechne Startgeschwindigekit": the speed at the start distance on the
    // ellipse between start and fly-by distance.
    double Startgeschwindigkeit(const SwingbyEingabe& e);
    // "&Minimalwerte".
    SwingbyMinimalwerte Minimalwerte(const SwingbyEingabe& e);
    // "&Bahn speichern": GespeicherteBahn := the probe's orbit around the
    // central body of the run (or preparation) the probe comes from.
    void BahnSpeichern();
    // "&Bahn laden": start distance and speed on GespeicherteBahn; an empty
    // text and the two values, or the message why not.
    std::string BahnLaden(SwingbyStartpunkt wo, const SwingbyEingabe& e, double& Startentfernung,
                          double& startgeschwindigkeit);

    // Result parameter q (0..15) of the current run (SwingbyParameterTexte).
    double ErgebnisWert(int q);
};

// The program's swing-by state.
TSwingby& SwingbyDaten();

// The difference between the body's velocity and the circular velocity
// around `masse` at its point (m/s): the circular speed vc at its distance r
// along the tangent in the body's own sense of motion (the sign of
// x vy - y vx). 0 on a circular orbit, vc at rest.
double GeschwindigkeitsdifferenzZielpunkt(const Himmelskoerper& k, double masse);

// How the last run ended, as a note for the user; empty for a normal end
// (its criterion or the time limit).
std::string SwingbyLaufHinweis(const TSwingby& s);
