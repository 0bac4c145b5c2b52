#pragma once
// Shared records and enumerations of the orbit formulas, the trajectory
// integrators, the ascent simulation and its designer, the ion-drive and
// solar-sail simulations and the result output.
//
// All records are plain value records: copied by assignment, zero-filled on
// construction (every field has a default initialiser). Fields stand in their
// declaration order, which is binding: some routines copy runs of consecutive
// fields, and the integrators treat the first nine fields of Himmelskoerper as
// three consecutive 3-vectors (acceleration, velocity, position).
// Units are SI (m, s, kg, m/s, rad) unless a field says otherwise.
//
// Enumerations are unscoped with a one-byte base, so both `APlanet` and
// `Arttype::APlanet` can be written; their ordinals start at 0 in the order
// given.

#include <cstdint>
#include <string>
#include <vector>

#include "core/messwerte.hpp"

// ---------------------------------------------------------------------------
// Enumerations

// Target and stop condition of an ascent run. Values 1 to 8 are the items of
// the ascent designer's radio group "Berechnungsmodus" (item index + 1).
enum TVergleichsArt : std::uint8_t {
    TNoSelection,
    TNurApo,
    TNurperi,
    TApoPeri,
    TGeschwindigkeit,
    TKreisbahngeschwindigkeit,
    TC3,
    TZeroWinkel,
    TPredefGeschwindigkeit
};

// Kind of central-body choice, in the order of the central-body dialog's
// radio group "Auswahl".
enum Arttype : std::uint8_t { APlanet, AMond, AFreieEingabe, ASonneInKM, ASonneInAE, AErde };

// Stop criterion of an orbit simulation (TSimType::Abbruchkriterium).
enum Tabbruch : std::uint8_t {
    DistanzErreicht,
    VerlasseEinflussphaere,
    Burnerfolgt,
    Zeitdauererreicht
};

// Direction of a simulated velocity change (TDVRecord::ChangeSpeedvektor).
enum TSchubvektorEinschwenken : std::uint8_t {
    paralelldv,
    paralelldiffplanet,
    paralellplanet,
    winkelvorgabe
};

// When a low-thrust engine may fire: always, only while the distance from
// the centre shrinks, only while it grows.
enum TIonentriebwerkRichtung : std::uint8_t { keinerichtung, NachInnen, NachAussen };

// Stop condition of an ion-drive or sail flight. The apsis run of the
// ion-drive calculators also stores 10, one beyond the last value, so the
// field holding it must accept that ordinal (the one-byte base does).
enum TIonentriebwerkAbbruch : std::uint8_t {
    ZielPeriunter,
    ZielPeriueber,
    ZielApoueber,
    Zielapounter,
    ZielSimdauer,
    Zielvset,
    Zieldisterreicht,
    ZielResttreibstoff,
    Zielfluchtv,
    ZielC3
};

// ---------------------------------------------------------------------------
// Orbit and body records

// One orbit, sixteen doubles.
struct TOrbitalelements {
    double Exzentrizitaet = 0.0;   // eccentricity
    double Halbachse = 0.0;        // semi-major axis (negative for a hyperbola)
    double Inklpi = 0.0;           // inclination, rad
    double omegapi = 0.0;          // longitude of the ascending node, rad
    double ArgPi = 0.0;            // argument of periapsis, rad
    double TrueAnomalyPi = 0.0;    // true anomaly, rad
    double MeananomalyPi = 0.0;    // mean anomaly (hyperbolic/parabolic for those conics), rad
    double EccentricAnomaly = 0.0; // eccentric anomaly, rad
    double KleineHalbachse = 0.0;  // semi-latus rectum a(1-e^2), despite its name
    double Periode = 0.0;          // period, s
    double apo = 0.0;              // apoapsis distance a(1+e)
    double Peri = 0.0;             // periapsis distance a(1-e)
    double ArgLat = 0.0;           // argument of latitude (circular inclined), rad
    double Truelon = 0.0;          // true longitude (circular equatorial), rad
    double LonPer = 0.0;           // longitude of periapsis (elliptic equatorial), rad
    double Zeit = 0.0;             // time stamp, s
};

// A position, m.
struct Koordinaten {
    double Px = 0.0;
    double Py = 0.0;
    double Pz = 0.0;
};

// State of a body or probe in a simulation.
struct Himmelskoerper {
    double ax = 0.0, ay = 0.0, az = 0.0;  // acceleration, m/s^2
    double vx = 0.0, vy = 0.0, vz = 0.0;  // velocity, m/s
    double Px = 0.0, Py = 0.0, Pz = 0.0;  // position, m
    double GM = 0.0;                      // m^3/s^2; integrators store -G*Masse
    double Currentdistance = 0.0;         // distance from the centre of the run, m
    double Radius = 0.0;                  // body radius, m
    double Masse = 0.0;                   // kg
    double Minimum = 0.0;                 // smallest distance met during a run, m
    double Maximum = 0.0;                 // largest distance met during a run, m
    double Inklination = 0.0;             // inclination of the body's orbit, degrees
    std::string Name;                     // display name
    double Zeit = 0.0;                    // time of the state
};

using Koerperarray = std::vector<Himmelskoerper>;

// ---------------------------------------------------------------------------
// Ascent records

// One condition of a coast phase of an ascent.
struct TFreiflugRecord {
    double Wert = 0.0;   // s for a time, km for a height
    int art = 0;         // kind (start or end condition, see the ascent designer)
    bool aktiv = false;  // the coast phase is used
};

// Targets of an ascent optimisation.
struct TOptWerte {
    double c3 = 0.0;
    double Peri = 0.0;
    double apo = 0.0;
    double Minhoehe = 0.0;
    double Nutzlast = 0.0;
    bool ChangeFlag = false;
};

// One point of a pitch programme.
struct TWinkelRecord {
    double Winkel = 0.0;     // degrees
    double zeitpunkt = 0.0;  // s after lift-off
};

using TUmlenkVorgabe = std::vector<TWinkelRecord>;

// One logged event of an ascent.
struct TUmlenkpunktRecord {
    std::string Bezeichnung;   // event name
    double zeitpunkt = 0.0;    // s after lift-off
    double Hoehe = 0.0;        // m above the surface (<= 0: not yet filled)
    double Dist = 0.0;         // distance over the ground, m
    double vx = 0.0, vy = 0.0, vz = 0.0, v = 0.0;  // m/s
    double Peri = 0.0, apo = 0.0;                  // heights of the momentary orbit, km
    double a = 0.0;            // acceleration at the event, m/s^2
};

using TUmlenkarray = std::vector<TUmlenkpunktRecord>;

// The vehicle's state at one time step of an ascent.
struct TAufstiegssimRecord {
    double Masse = 0.0;          // kg
    double Schub = 0.0;          // thrust at ground pressure, N
    double SchubVakuum = 0.0;    // vacuum thrust, N
    double Schubreal = 0.0;      // thrust acting at this height, N
    double Winkel = 0.0;         // pitch angle, degrees
    double Sinwinkeldiff = 0.0;  // sine of next row's pitch minus this row's
    double FlaecheTop = 0.0;     // frontal area, m^2
    double Flaecheseite = 0.0;   // side area, m^2
    double a = 0.0;              // net acceleration, m/s^2
    double ax = 0.0, ay = 0.0, az = 0.0;
    double v = 0.0;
    double vx = 0.0, vy = 0.0, vz = 0.0;
    double s = 0.0;              // distance from the body's centre, m
    double sx = 0.0, sy = 0.0, sz = 0.0;
    double vrelativ = 0.0;       // speed integrated from a, m/s
    double sxunkorrigiert = 0.0; // distance over the ground, m
    double Peri = 0.0, apo = 0.0;  // apsides of the momentary orbit, centre distances, m
    double Hoehe = 0.0;          // height above the surface, m
    double Luftwiderstand = 0.0; // drag deceleration, m/s^2
    double t = 0.0;              // s after lift-off
    int Farbe = 0;               // colour of the point in charts
};

using TAufstiegssimArray = std::vector<TAufstiegssimRecord>;

// Settings and results of one ascent run.
struct TErgebnisRecord {
    double dt = 0.0;
    double Minhoehe = 0.0;        // m during the run, km after it
    double Maxhoehe = 0.0;        // m during the run, km after it
    double Hoehe = 0.0;           // m
    double Distanz = 0.0;         // m
    // The times of an ascent stand on the clock of its rows (row 0 at the
    // earliest ignition, later rows moved on by a coast); the spans below
    // count on it from row 0, so a flight lit 10 s later has the same spans.
    double Gesamtzeit = 0.0;      // s: the rows flown times the step (a coast is one row)
    double Brennzeit = 0.0;       // s: from row 0 until the last thrust ended, coasts not counted
    int Index = 0;
    TOrbitalelements Bahn;
    TOrbitalelements Zielbahn;
    TOrbitalelements Zwischenbahn;
    TOrbitalelements Freiflugphasenbahn;
    TVergleichsArt Abbruchbedingung = TNoSelection;
    TFreiflugRecord Freiflugstart;
    TFreiflugRecord FreiflugEnde;
    double MasseKoerper = 0.0;
    double RadiusKoerper = 0.0;
    double Startvx = 0.0;
    double Geschwindigkeit = 0.0;
    double Spitzengeschwindigkeit = 0.0;
    double ZielGeschwindigkeit = 0.0;
    double ZielC3 = 0.0;
    double c3 = 0.0;
    double LetzteStufeTrockenmasse = 0.0;
    double Restmasse = 0.0;
    double Nutzlast = 0.0;
    double Maxzeit = 0.0;         // s: the rows of the table times the step
    double Luftwiderstand = 0.0;
    double Lasthoehe = 0.0;       // m during the run, km after it
    double Sollminhoehe = 0.0;    // m
    TUmlenkarray Umlenkpunkte;
    double AzimuthCos = 0.0;
    double Azimuthsin = 0.0;
    double Restartheight = 0.0;   // m
    double Missionszeit = 0.0;    // s: from row 0 until the end of the flight, coasts included
    double Freiflugphase = 0.0;   // s: the last coast that ended by its rule
    double MaxBeschleunigung = 0.0;
    double MaxBeschleunigungZeitpunkt = 0.0;
    double MaxQ = 0.0;
    double MaxQZeitpunkt = 0.0;
    double MaxQhoehe = 0.0;       // m
    double StartBeschleunigung = 0.0;
    bool DynamicHuel = false;
    double Huelmasse = 0.0;
    double Huelflaeche = 0.0;
    bool HuelleAbgetrennt = false;
    double Lastimpuls = 0.0;
    TOptWerte Vorgabe;
    TUmlenkVorgabe Umlenken;
    double Verlust = 0.0;
    double Schub = 0.0;
    double Schub0 = 0.0;          // surface air pressure of the chosen body, bar
    double x0 = 0.0, y0 = 0.0, z0 = 0.0;
    double vx0 = 0.0, vy0 = 0.0, vz0 = 0.0;
    double Starthoehe = 0.0;
    double g0 = 0.0;
    std::string Changed;
    bool SimpleCalc = false;
    int Umlenkindex = 0;
};

// One sample of a ballistic flight.
struct TBallistikRecord {
    double t = 0.0;               // s
    double Winkel = 0.0;          // flight-path angle, degrees
    double Schub = 0.0;           // kN
    double a = 0.0;               // m/s^2
    double v = 0.0;               // m/s
    double Luftwiderstand = 0.0;
    double sx = 0.0;              // distance over the ground, km
    double sy = 0.0;              // height, km
    double Param1 = 0.0;
};

using TBallistikRecordArray = std::vector<TBallistikRecord>;

// ---------------------------------------------------------------------------
// Orbit-simulation records

// An optional single velocity change during a swing-by simulation.
struct TDVRecord {
    bool AenderungDV = false;
    double Aenderungsbetrag = 0.0;   // m/s
    double AenderungsDistanz = 0.0;  // m
    double Aenderungswinkel = 0.0;   // degrees
    bool Aernderungerfolgt = false;
    TSchubvektorEinschwenken ChangeSpeedvektor = paralelldv;
};

// One passage through a body's sphere of influence.
struct TVobeiflugsdaten {
    double Abstand = 0.0;
    double zeitpunkt = 0.0;
    double Geschwindigkeit = 0.0;
};

// ---------------------------------------------------------------------------
// Low-thrust and sail records

// One ion engine.
struct TIonentriebwerk {
    double SchubTriebwerk = 0.0;               // N
    double Treibstoffverbrauchtriebwerk = 0.0; // kg/s
    double StromTriebwerk = 0.0;               // W
    double SpezifischerImpuls = 0.0;           // m/s
    double Effizienz = 0.0;                    // percent
    double Gewicht = 0.0;                      // kg
    std::string Name;
    bool ErlaubeSchubreduktion = false;
};

// The propulsion module of an ion-propelled probe.
struct TIonentriebwerksModul {
    double GewichtStromversorgung = 0.0;
    double Treibstoff = 0.0;
    double Starttreibstoff = 0.0;
    double Tanks = 0.0;
    int Anzahl = 0;
    double Strukturen = 0.0;
    double Gewichttriebwerke = 0.0;
    double Stromversorgung = 0.0;      // W at 1 AU
    double Eigenstromversorgung = 0.0; // W
    double Maxwatt = 0.0;              // W
    double Startstrom = 0.0;           // W
    bool SolareStromversorgung = false;
    double Schub = 0.0;                // N
    double VMax = 0.0;                 // m/s
    double Tankanteil = 0.0;
    double WKg = 0.0;                  // W/kg
    double Startgewicht = 0.0;
    double Gewicht = 0.0;
    double MinGewicht = 0.0;
    double Abnahme = 0.0;              // relative power decrease per second
};

// Run settings of a low-thrust or sail flight.
struct TIonentriebwerkSimEinstellungen {
    TIonentriebwerkRichtung Richtung = keinerichtung;
    TIonentriebwerkAbbruch Abbruchbedingung = ZielPeriunter;
    double EntfernungStart = 0.0;
    double EntfernungEnde = 0.0;
    bool KeineDistanz = false;
    double Perihel = 0.0;
    double Aphel = 0.0;
    double Zielv = 0.0;
    bool ffreiflug = false;
    double Sinwinkel = 0.0;
    double Coswinkel = 0.0;
    double Winkel = 0.0;          // degrees
    double Resttreibstoff = 0.0;  // kg
    double c3 = 0.0;              // m^2/s^2
    bool Einfangsimulation = false;
};

// An ion-drive configuration.
struct TIonentriebwerkType {
    bool BetriebBeiBerErde = false;
    double AbstandvonSonne = 0.0;
    bool Zwischenbahnen = false;
    int ZwischenbahnenIntervall = 0;
    std::int64_t Betriebszeit = 0;  // whole seconds (64 bits: an int runs over after 68 years)
    bool Anpassen = false;
    TIonentriebwerk Triebwerk;
    TIonentriebwerksModul Modul;
    TIonentriebwerkSimEinstellungen Settings;
};

// A solar sail.
struct TSonnensegeltyp {
    double Flache = 0.0;     // m^2
    double Reflexion = 0.0;
    double Masse = 0.0;      // kg
    double Ap = 0.0;
    double SFU = 0.0;
};

// Settings and running state of one orbit simulation. SimTypeVorbelegen
// (simulation module) fills the run defaults; here every field starts at
// 0, false or empty.
struct TSimType {
    TIonentriebwerkType Ionentriebwerk;
    TSonnensegeltyp Sonnensegel;
    TDVRecord Geschwindigkeitsaenderung;
    double Startgeschwindigkeit = 0.0;
    double Masse = 0.0;
    double Maxzeit = 0.0;
    double Gesamtzeit = 0.0;
    double Abbruchzeit = 0.0;
    double Step = 0.0;
    double Fenster = 0.0;
    double Maxentfernung = 0.0;
    double zielentfernung = 0.0;
    double Distoffset = 0.0;      // km
    Tabbruch Abbruchkriterium = DistanzErreicht;
    TOrbitalelements Startbahn;
    TOrbitalelements Endbahn;
    double Faktor = 0.0;
    double Radius = 0.0;
    double Mindist = 0.0;
    double MindistV = 0.0;
    double MindVFlucht = 0.0;
    double Currentdistance = 0.0;
    double CurrentVelocity = 0.0;
    double Reisedauerplanet = 0.0;
    bool eingefangen = false;
    double Einflussphaeredate = 0.0;
    double Einflussphaeredv = 0.0;
    bool Einflussphaereerreicht = false;
    bool Wegepunkte = false;
    int Wegepunkteintervall = 0;
    int SwingbyWegepunkteintervall = 0;
    bool Clearwegepunkte = false;
    bool NachInnen = false;
    double Winkel = 0.0;
    double AusgabeWinkel = 0.0;
    bool hohmanntyp2flag = false;
    int Anzahlbahnen = 0;
    int IndexBody = 0;
    int Indexobjekt = 0;
    std::vector<TVobeiflugsdaten> Vobeiflugsdaten;
};

// ---------------------------------------------------------------------------
// Central-body choice records

// A central-body choice.
struct TCalcRecord {
    int Index = 0;
    Arttype art = APlanet;
    double Masse = 0.0;   // kg
    double Faktor = 0.0;  // metres per display unit
};

// An orbit kept for reuse.
struct TZwischenablageBahn {
    std::string Name;
    double Masse = 0.0;
    double Peri = 0.0;
    double apo = 0.0;
    double Inkl = 0.0;
    TCalcRecord art;
};

// The program's one orbit clipboard, empty at start.
inline TZwischenablageBahn Bahnzwischenablage;

// Empties the orbit clipboard (for tests and a fresh start).
inline void BahnzwischenablageLeeren() { Bahnzwischenablage = TZwischenablageBahn{}; }
