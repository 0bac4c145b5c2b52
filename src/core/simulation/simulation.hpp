#pragma once
// Trajectory-simulation library: the settings record of a run and its
// defaults, the program-wide point series and stored orbits, the shared
// helpers (vector lengths, rotation, sphere of influence, escape speed,
// placing a probe on a circle, thrust direction, body <-> orbital elements)
// and the fixed-step integrators:
//
//  - n-body, swing-by and capture runs,
//  - coast runs and distance searches,
//  - braking, orbit decay, Earth-Moon and near-Earth-object runs.
//
// Every integrator uses the semi-implicit Euler scheme (velocity first, then
// the position with the new velocity). Every run checks its inputs before it
// starts, polls the stop flag SimulationAbbruch and calls KeepAlive() between
// steps, ends at the latest after MaxSimulationsschritte() steps, and records
// its path points through a bounded recorder (at most MaxBahnpunkte() points
// per series and run; beyond that every other point is dropped and the
// recording interval doubled). How the last run ended, with a German text for
// the user, is LetzterLauf().
//
// Lengths m, speeds m/s, times s, masses kg unless a routine says otherwise.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/keepalive.hpp"
#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"

// ---------------------------------------------------------------------------
// Constants of the simulation library

// Gravitational constant of every routine of the library, m^3/(kg s^2).
inline constexpr double SimG = 6.67408e-11;
// 2G as the escape-speed helper holds it.
inline constexpr double Sim2G = 1.334816e-10;
// GM of the Sun as the near-Earth-object runs hold it (-G * 1.98892e30).
inline constexpr double SimSonneGM = -1.32742111936e20;
// GM of the Earth as the decay run holds it.
inline constexpr double SimErdeGM = -3.9858940576e14;
// Earth mass and radius of the decay run.
inline constexpr double SimErdmasse = 5.9722e24;
inline constexpr double SimErdradius = 6378100.0;
// Moon mass of the Earth-Moon run's escape speed.
inline constexpr double SimMondmasse = 7.342e22;
// One astronomical unit as the near-Earth-object run tests it, m.
inline constexpr double SimEineAE = 149592870000.0;

// ---------------------------------------------------------------------------
// Program-wide series and records (reset with SimulationsdatenZuruecksetzen)

// Path of the followed craft; X, Y in m unless a run says otherwise.
inline TMesswerte SondenBahnpunkte;
// Path of the planet (swing-by) or of the Moon (Earth-Moon run).
inline TMesswerte PlanetenBahnpunkte;
// Waypoints of craft and planet or Moon (swing-by and Earth-Moon runs).
inline TMesswerte SondenWegpunkte;
inline TMesswerte PlanetenWegpunkte;
// The decay run and the near-Earth-object run write their logs into
// SondenBahnpunkte; these names read the same series.
inline TMesswerte& Zerfallsliste = SondenBahnpunkte;
inline TMesswerte& NEODistanzVerlauf = SondenBahnpunkte;
// Orbits logged by the ion-drive and solar-sail runs.
inline std::vector<TOrbitalelements> Zwischenbahnenliste;
// One orbit kept between dialogs ("Bahn speichern" / "Bahn laden").
inline TOrbitalelements GespeicherteBahn;
// An empty orbit whose size is the Sun's radius (the orbit drawn when there
// is none); never changed.
extern const TOrbitalelements LeereBahn;
// A body record that stays zero.
inline const Himmelskoerper Vergleichskoerper{};

// Empties the series and the orbit list and clears GespeicherteBahn (tests).
void SimulationsdatenZuruecksetzen();

// ---------------------------------------------------------------------------
// How the last run ended

enum class Laufende {
    Kriterium,      // the run's own stop criterion (target reached, burn done, ...)
    Zeitlimit,      // the simulated time passed Maxzeit
    Schrittlimit,   // the cap on the number of steps ended the run
    Rechenzeit,     // the cap on computing time ended the run
    Abbruch,        // the user's stop command
    Kollision,      // two bodies of an n-body run touched
    Aufschlag,      // the craft hit the planet or central body
    Eingabefehler,  // the inputs were refused; nothing ran
};

struct Laufergebnis {
    Laufende Grund = Laufende::Kriterium;
    std::string Meldung;      // German text for the user
    long long Schritte = 0;   // steps made
};

// The end of the last run of any integrator of this library.
const Laufergebnis& LetzterLauf();
// The German text of an end (the input errors carry their own text).
std::string LaufendeText(Laufende grund);

// Cap on the steps of one run (default 2,000,000,000); 0 restores the default.
void SetzeMaxSimulationsschritte(long long n);
long long MaxSimulationsschritte();
// Cap on the points one run appends to one series (default 250,000);
// 0 restores the default.
void SetzeMaxBahnpunkte(std::size_t n);
std::size_t MaxBahnpunkte();

// Computing-time cap of FreiflugBisZieldistanz (default 5 s); 0 restores the
// default (tests shorten it).
void SetzeFreiflugRechenzeit(long long millisekunden);

// ---------------------------------------------------------------------------
// Settings record and helpers

// Resets every field, then the run defaults: Mindist 1e20, MindistV NaN,
// Fenster 1e6, Step 1000, Masse 1.98892e30, Faktor 1e9, Abbruchkriterium
// Zeitdauererreicht, Wegepunkteintervall 3600.
void SimTypeVorbelegen(TSimType& sim);
// All fields zero, empty name, Minimum 1e20.
void HimmelskoerperLeeren(Himmelskoerper& k);

double Laenge2D(double x, double y);
double Laenge3D(double x, double y, double z);
// Turns (x, y) counter-clockwise by the angle (rad).
void Drehen2D(double& x, double& y, double winkel);
void Drehen2DAufruf(double& x, double& y, double unbenutzt, double winkel);
// Sphere of influence a*(m/M)^0.4.
double Einflussradius(double m, double M, double a);
// Hill radius a*(m/(3M))^(1/3).
double HillRadius(double m, double M, double a);
// Escape speed sqrt(2GM/r).
double Fluchtgeschwindigkeit(double r, double M);
// The x at which the line through (x1, y1), (x2, y2) reaches y; NaN when the
// line is horizontal or the points coincide in x.
double LineareUmkehrinterpolation(double x1, double x2, double y1, double y2, double y);
// Velocity components of a circular orbit of speed v through the body's
// position and their differences to the body's own; result the length of the
// difference.
double KreisbahnDifferenzKomponenten(const Himmelskoerper& k, double v, double& KreisX, double& KreisY,
                                     double& DiffX, double& DiffY);
// Places the probe on a clockwise circle of radius zielentfernung around the
// Sun (or the Earth) in the direction of the reference body's planar
// position, turned by the phase of Abbruchzeit and Distoffset. False (nothing
// placed) when Abbruchzeit > Maxzeit or the reference body sits at the centre.
bool SondeInKreisbahnSetzen(Himmelskoerper& sonde, const Himmelskoerper& bezug, const TSimType& sim);
// The same around a central body of the given mass (kg): a moon placed on
// its circle around its planet.
bool SondeInKreisbahnSetzen(Himmelskoerper& sonde, const Himmelskoerper& bezug, const TSimType& sim,
                            double zentralmasse);
bool SondeInErdKreisbahnSetzen(Himmelskoerper& sonde, const Himmelskoerper& bezug, const TSimType& sim);
// The acceleration a along the body's velocity turned by the thrust angle of
// the ion-drive settings; (0, 0) when the sim's CurrentVelocity is 0.
void SchubRichtungGedreht(const Himmelskoerper& k, const TSimType& sim, double& Fx, double& Fy, double a);
// Angle in degrees between the velocity vectors of two bodies (0 for a body at rest).
double WinkelZwischenBahnen(const Himmelskoerper& a, const Himmelskoerper& b);
// Orbital elements of the body's state around the central mass M (mu = |G M|).
void BahnelementeAusZustand(const Himmelskoerper& k, TOrbitalelements& e, double M);
// The same from bare position and velocity components.
void BahnelementeAusZustand(double px, double py, double pz, double vx, double vy, double vz, TOrbitalelements& e,
                            double M);
void BahnelementeAusHimmelskoerper(const Himmelskoerper& k, TOrbitalelements& e, double M);
// Body state from elements around mass M (the body is emptied first).
void HimmelskoerperAusBahnelementen(TOrbitalelements e, Himmelskoerper& k, double M);

// ---------------------------------------------------------------------------
// N-body, swing-by and capture runs

// Called once after every step of the n-body run; false ends the run.
using NKoerperRueckruf = std::function<bool(Koerperarray&, TSimType&)>;

// All bodies pull on each other (except on body IndexBody) in three
// dimensions; each body moves right after its own sum. Ends when Abbruchzeit
// passes Maxzeit, on a collision (SimulationAbbruch set), on the stop flag or
// when the callback returns false.
void NKoerperSimulation(Koerperarray& koerper, TSimType& sim, const NKoerperRueckruf& rueckruf = {});
// Where a swing-by or capture run with Burnerfolgt ends after its burn.
enum class NachDerZuendung {
    Ende,               // right after the burn
    BisZurAnnaeherung,  // at the closest approach after the burn
};

// Planar fly-by of the probe at the planet, both around sim.Masse; always false.
// The least distance, the burn, the sphere of influence and the step rules go
// by the distance of the two bodies after both moved (one instant); the
// planet's pull on the probe is that of the planet already moved. The row of
// a pass through the sphere of influence (Vobeiflugsdaten) is refreshed once
// a day, when the probe leaves and when the run ends inside;
// a run that ends inside turns Einflussphaeredate and Einflussphaeredv into
// the time spent inside and the change of the relative speed, as leaving
// does. With Burnerfolgt the run ends with its burn, as `nach` says:
// NachDerZuendung::Ende ends it right after the burn (its end state, Endbahn
// and Abbruchzeit = Reisedauerplanet are those of that moment, and its least
// distance, the burn's distance, reaches to the burn);
// NachDerZuendung::BisZurAnnaeherung flies on from the burn, by the same
// step rules, to the closest approach that follows (or the surface, or
// Maxzeit) and ends in the state of that approach: its end state,
// Abbruchzeit (= Reisedauerplanet) and sphere-of-influence figures are
// those of the passage after the burn, as its least distance is, and a run
// that flies on has the same least distance; its Endbahn is the orbit
// around the central body right after the burn, the orbit the burn made.
// At a least distance where the burn fires, MindistV and MindVFlucht are
// the speeds after it. A step that takes the probe below the
// planet's surface ends the run (Laufende::Aufschlag) where the probe's move
// relative to the planet meets it: both bodies, their velocities and
// Abbruchzeit (= Reisedauerplanet) are those of that moment, the least
// distance is the surface and MindistV, MindVFlucht are the speeds there.
// With a central radius above 0 (m) a step that takes the probe below it
// ends the run on the central body's surface, as
// Oberflaechenstopp::AufDerOberflaeche does (Laufende::Aufschlag,
// Currentdistance the central radius), with both bodies, their velocities
// and the time of the moment the probe's move meets it. The distance stop test goes by the
// probe's distance from the centre before each step's move; at the end
// Currentdistance and CurrentVelocity are those of its end state, and its
// Minimum and Maximum take that distance in (both runs).
bool SwingBySimulation(Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim, double zentralradius = 0.0,
                       NachDerZuendung nach = NachDerZuendung::Ende);
// The same physics for a capture on arrival, without series; always false.
bool EinschwenkSimulation(Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim,
                          NachDerZuendung nach = NachDerZuendung::Ende);
// The burn of sim.Geschwindigkeitsaenderung, applied once.
void DeltaVManoeverAnwenden(TSimType& sim, Himmelskoerper& sonde, const Himmelskoerper& planet);

// ---------------------------------------------------------------------------
// Coast runs and distance searches (planar, around sim.Masse at the origin)

// Where a coast with a surface radius ends when a step takes the body below
// that radius (the test is made at the steps' points, as the least distance
// is).
enum class Oberflaechenstopp {
    // After that step: the distance below the surface is then the body's
    // Currentdistance and the record's, and its Minimum takes it in.
    NachDemSchritt,
    // On the surface: the body is put where the step's straight move meets
    // the surface, Abbruchzeit counts that part of the step only,
    // Currentdistance and Minimum are the surface radius, and with
    // Wegepunkte that point ends the path.
    AufDerOberflaeche,
};

// The height above a body's surface of a point at the centre distance
// `abstand` (radius and distance in one unit; a distance already counted
// from the surface with radius 0): never below 0. A least distance that
// reached the surface is 0, also when the step that met it was taken a
// little below it. NaN stays NaN. Every least-distance row shows this.
inline double HoeheUeberOberflaeche(double abstand, double radius = 0.0) {
    const double h = abstand - radius;
    return h < 0.0 ? 0.0 : h;
}

// True when the record's least distance (Mindist, m from the centre) reached
// the surface of its central body (Radius, when above 0): a run that ends on
// the surface leaves exactly the radius there, one that went below it less.
bool OberflaecheErreicht(const TSimType& sim);

// True when the stop test ended the run, false when the time limit (or the
// stop command, or a cap) did. Path into SondenBahnpunkte. With a surface
// radius above 0 (m from the centre) the coast also ends at the first step
// that takes the body below it (false, Laufende::Aufschlag), as `art` says.
// The stop tests go by the distance before each step's move; at the end the
// body's and the record's Currentdistance, CurrentVelocity and the body's
// Minimum and Maximum hold the state after the last step.
bool FreiflugSimulation(Himmelskoerper& k, TSimType& sim, double oberflaeche = 0.0,
                        Oberflaechenstopp art = Oberflaechenstopp::NachDemSchritt);
// Ends after the body has passed Maxentfernung once and come back; true when
// that happened, false when the time limit, the 5 s computing-time cap, the
// stop command or the step cap ended it. The surface as in
// FreiflugSimulation.
bool FreiflugBisZieldistanz(Himmelskoerper& k, TSimType& sim, double oberflaeche = 0.0,
                            Oberflaechenstopp art = Oberflaechenstopp::NachDemSchritt);
// Coast until zielentfernung; kopie receives the state when the distance
// first passes x (outwards, inwards with NachInnen).
void PropagiereBisDistanz(Himmelskoerper& k, TSimType& sim, Himmelskoerper& kopie, double x);
// Coast until Maxentfernung was passed and the body came back; kopie receives
// the state when the distance first passes x inwards (outwards with NachInnen).
void PropagiereBisAbbruch(Himmelskoerper& k, TSimType& sim, Himmelskoerper& kopie, double x);
// Simulated time until the distance exceeds zielentfernung (or the first time
// above Maxzeit); NaN when the inputs were refused.
double ZeitBisAbstand(Himmelskoerper& k, TSimType& sim);

// ---------------------------------------------------------------------------
// Braking, decay, Earth-Moon and near-Earth-object runs

// The burn record of the braking run, six doubles in this order.
struct TBremsschub {
    double Schub = 0.0;          // N
    double SpezImpuls = 0.0;     // m/s (not read by the run)
    double Massenabnahme = 0.0;  // kg of propellant used per step
    double Frei = 0.0;           // not used
    double Endmasse = 0.0;       // dry mass, kg: the engine stops at it
    double Masse = 0.0;          // current mass, kg; lowered by the run
};

// Braking against the direction of flight until captured below Maxentfernung;
// false when the craft hit the planet.
bool PlanetenumlaufSimulation(Himmelskoerper& k, TSimType& sim, TBremsschub& brems);
// Orbit decay around the Earth with drag (flux F, area A m^2, mass m kg,
// index Ap) until the radius falls below Mindist; always true. Points of
// perigee and apogee height (km) every Wegepunkteintervall metres of descent.
// Maxzeit > 0 bounds the simulated time; an orbit that met no drag within two
// periods of its start orbit never sinks, and the run ends there, saying so.
bool BahnzerfallSimulation(Himmelskoerper& k, TSimType& sim, double F, double A, double m, double Ap);
// Probe under Earth and Moon, the Moon around the Earth; always true. The
// stop tests take the probe's distance from the Earth before each step's
// move; at the end Currentdistance and CurrentVelocity are those after the
// last step. The least distance to the Moon (Mindist, with MindistV,
// MindVFlucht and Reisedauerplanet there), the greatest (Maxentfernung) and
// the probe's Minimum and Maximum take in every state of the run, its start
// and its end included, and nothing from before it. A run that meets the
// Earth's or the Moon's surface ends there: the probe at the point where
// its move meets it, with its velocity at that moment, the Moon moved by the
// same part of the step; a probe that starts on a surface and moves into it
// stays as it is.
bool ErdeMondSimulation(Himmelskoerper& sonde, Himmelskoerper& mond, TSimType& sim);
// Both bodies around the Sun alone until body 2 is farther than 1 AU.
void ZweiKoerperBisEineAE(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim);
// Both bodies around the Sun alone until Abbruchzeit > Maxzeit, their
// distance logged once per simulated day.
void NEOAnnaeherungSimulation(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim);

// The further near-Earth-object runs (three dimensions unless a run says
// otherwise; the Sun fixed at the origin with SimSonneGM; distances from the
// Sun, m).
//
// The object alone in the x-y plane until its distance from the Sun, taken
// at the start of a step, exceeds zielentfernung; Abbruchzeit holds the
// flight time, the body's Currentdistance its last distance. False (and a
// message) when one period of its orbit passes first: the object does not
// get that far.
bool NEOBisErdabstand(Himmelskoerper& k, TSimType& sim);
// Planar fly-by of the object at the Earth (erde: Masse, position and
// velocity), both around the Sun: the Earth under the Sun, the object under
// Sun and Earth. Records the closest approach (Mindist, Reisedauerplanet,
// MindistV relative speed, MindVFlucht its excess over the escape speed),
// fires the burn of Geschwindigkeitsaenderung (when AenderungDV is set) once
// the object is farther from the Sun than AenderungsDistanz, and ends on a
// hit (closer than 6378100 m), beyond Maxentfernung or after Maxzeit. werte
// (emptied first) gets the object's place relative to the Earth in km while
// it is closer than 5e7 m. At the end Startbahn and Endbahn hold the
// object's orbits around the Sun before and after, Mindist the closest
// approach above the Earth's surface in km (negative for a hit).
void NEOVorbeiflugSimulation(Himmelskoerper& objekt, Himmelskoerper& erde, TSimType& sim, TMesswerte& werte);
// Body 1 under the Sun alone, body 2 also pushed straight away from the Sun
// by the ion drive of sim.Ionentriebwerk: Modul.Schub (N) on the mass
// Modul.Gewicht (kg), Modul.Abnahme kg/s of Modul.Treibstoff, with solar
// power both scaled by (1 AU / r)^2; the drive works where r <
// Settings.EntfernungStart or r > Settings.EntfernungEnde, Betriebszeit
// counts its whole seconds. Runs until Abbruchzeit > Maxzeit (> 0) or the
// propellant falls below zero (that step is made without thrust, the rest
// stays negative), then ZweiKoerperBisEineAE. Every day (sample timer above
// 86400 s) werte gets (n / 365, distance in km) for the n-th sample.
// Returns the velocity change the drive gave, m/s.
double IonenantriebPropagieren(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim, TMesswerte& werte);
// Body 1 under the Sun alone, body 2 with the extra acceleration sim.Masse
// (m/s^2 at 1 AU, scaled by (1 AU / r)^2) of sunlight: straight away from
// the Sun, or with NachInnen set only along z, in the direction of the Sun's
// pull there (none in the plane z = 0). Runs until Abbruchzeit > Maxzeit
// (> 0), sampling werte as IonenantriebPropagieren does, then
// ZweiKoerperBisEineAE. Returns the velocity change of the extra
// acceleration, m/s.
double StrahlungsdruckPropagieren(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim, TMesswerte& werte);

// Entries of the decay run's drag table: index i = height / 100 m, filled for
// 800..12000, read up to 11200. Exposed for tests and the benchmark.
inline constexpr int ZerfallTabelleMin = 800;
inline constexpr int ZerfallTabelleMax = 12000;
inline constexpr int ZerfallTabelleGelesen = 11200;
// Drag factor -A*rho(h)/4/m of the density model at height h (km).
double ZerfallFaktor(double h_km, double F, double A, double m, double Ap);
