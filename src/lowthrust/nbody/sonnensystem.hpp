#pragma once
// The solar-system simulator ("Sonnensystemsimulator"), Qt-free: the bodies
// of a run from ephemeris files, an optional central body without a file and
// one tracked body ("Sonde"); the n-body run with its per-step callback,
// which logs the observed body's orbit into Zwischenbahnenliste and hands the
// caption its progress text; the two tables and the orbit chart.
//
// Orbits around the central body (the log, the final table, the chart) are
// taken from the position AND the velocity relative to it, around its mass:
// the central body may move (the Earth as centre of the Moon).

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The tracked body as the dialog "Eingabe verfolgter Körper" enters it.
struct VerfolgterKoerper {
    double px = 0.0, py = 0.0, pz = 0.0;  // km (an offset with addpos)
    double vx = 0.0, vy = 0.0, vz = 0.0;  // m/s (an offset with vmode 1)
    bool addpos = false;                  // position relative to body indexnr (+ its radius)
    double indexnr = 0.0;                 // 0-based index of the reference body
    // 0: velocity as entered; 1: added to the reference body's velocity;
    // 2: the entered speed |(vx, vy, vz)| added along the reference body's
    // direction of motion.
    int vmode = 0;
};

// The inputs of a run.
struct SonnensystemEingabe {
    std::string dir;                    // folder of the files, with a trailing separator
    std::vector<std::string> dateien;   // file names without folder, in list order
    bool IsSonne = false;               // a central body without file heads the list
    double Mzentral = 1.989e30;         // its mass, kg
    bool koerperadd = false;            // the tracked body is added
    VerfolgterKoerper sonde;
    double IndexZentralbody = 0.0;      // 0-based indices in the body list
    double IndexBeobachtungsBody = 0.0;
    double Schrittweite = 3600.0;       // s
    double Simulationszeit = 365.0;     // days
    double AnzahlZwischenbahnen = 10.0; // orbits logged between start and end
};

// Most intermediate orbits a run logs (the list lives in memory).
inline constexpr int kMaxZwischenbahnen = 100000;

// Checks the numbers of the window (field names as the controls' object
// names): step > 0, duration >= 0, the number of intermediate orbits, the
// central mass when it is used, whole indices.
Eingabefehler SonnensystemPruefen(const SonnensystemEingabe& e);

// Builds the body list of a run: the central body without file (IsSonne),
// the bodies of the files in list order (a file without "$$SOE" gives no
// body and leaves no gap), the tracked body (koerperadd). Then checks the
// central, observed and reference indices against the list. False and a
// German message (naming the file for a failed read) when something is
// wrong; nothing runs then.
bool KoerperlisteAufbauen(const SonnensystemEingabe& e, Koerperarray& koerper, std::string& fehler);

// The tracked body (a cleared record, 2000 kg) placed after the `vorher`
// bodies as the dialog says; false and a message when its reference index
// is not a body of `vorher` or vmode 2 refers to a body at rest.
bool VerfolgterKoerperSetzen(const VerfolgterKoerper& s, const Koerperarray& vorher, Himmelskoerper& k,
                             std::string& fehler);

// Orbit of `k` around `zentrum`: position and velocity relative to it,
// around its mass.
TOrbitalelements BahnUmZentralkoerper(const Himmelskoerper& k, const Himmelskoerper& zentrum);

// The per-step callback of the n-body run: logs the observed body's orbit
// into Zwischenbahnenliste whenever the simulated time passes the next
// multiple of Maxzeit / Anzahlbahnen (once per step at most), and hands
// `titel` the text "x Prozent fertig" at most ten times a second of wall
// clock; it processes no events (the core's KeepAlive does). Always true.
class SimulationFortschritt {
public:
    using Titel = std::function<void(const std::string&)>;
    SimulationFortschritt(const TSimType& sim, Titel titel);
    bool operator()(Koerperarray& koerper, TSimType& sim);

private:
    double intervall_;    // simulated seconds between two logged orbits
    long long naechste_;  // index of the next logged orbit
    long long letzte_;    // the last one the callback logs (the end is logged after the run)
    Titel titel_;
    int countdown_ = 1;
    std::chrono::steady_clock::time_point zuletzt_;
};

// The caption during a run: Format("%.2n Prozent fertig", ...).
std::string FortschrittText(double abbruchzeit, double maxzeit);

// A run: empties Zwischenbahnenliste, logs the start orbit, runs
// NKoerperSimulation with SimulationFortschritt and logs the end orbit.
// The bodies are left in their final state. How the run ended is
// LetzterLauf(); `sekunden` gets the wall-clock time it took.
void SonnensystemLauf(Koerperarray& koerper, const SonnensystemEingabe& e, const SimulationFortschritt::Titel& titel,
                      double& sekunden);

// The caption after a run: Format("%.1n s gebraucht", sekunden).
std::string GebrauchtText(double sekunden);

// Distances in millions of km when the first logged orbit's perihelion lies
// above 1e9 m, else in km.
struct Entfernungseinheit {
    double teiler = 1000.0;
    std::string format = "%.1n";
    bool millionen = false;
};
Entfernungseinheit EinheitAusZwischenbahnen();

// Table of the intermediate orbits (Zwischenbahnenliste): 8 columns, a
// header row and one row per orbit.
void ZwischenbahnenTabelle(erg::TErgebnisTabelle& tab);
// Table of the final orbits around the central body: 10 columns, a header
// row and one row per body except the central body; the observed body has
// no minimum and maximum.
void EndbahnenTabelle(const Koerperarray& koerper, int zentral, int beobachtet, erg::TErgebnisTabelle& tab);

// 360 points (millions of km, ecliptic longitude and latitude projected on
// the x-y plane) of the orbit for eccentric anomalies 0..359 degrees. An
// open orbit gives points that are no numbers (never drawn). An ellipse in
// the ecliptic takes its longitude of periapsis (LonPer) as argument and no
// node, a circle no argument, as the state conversion reads them; angles
// still undefined (NaN) count as 0.
void BahnpunkteEkliptik(const TOrbitalelements& bahn, TMesswerte& punkte);

// Builds the orbit chart in the program-wide chart: every body's final
// orbit around the central body (colours drawn at random among the 140
// named colours with `zufall`), the first and the last logged orbit.
void ZeichneKoerperbahnen(const Koerperarray& koerper, int zentral, std::uint32_t zufall);

// Which list entry a central or observed index highlights while the central
// body without file heads the list: n in 1..dateien selects entry n-1, 0 the
// first entry, dateien+1 clears the selection (-1); any other value changes
// nothing (-2).
int ListenzeileFuerIndex(double index, int dateien);
