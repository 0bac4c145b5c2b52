#pragma once
// Vehicle and stage data of the program: one table of up to 200 launch
// vehicles, five stage lists by category and one stage database, with the
// small operations on them. Every vehicle calculator, the ascent designer and
// the main window's file commands work on these program-wide tables.
//
// Per-stage arrays are indexed by stage number 1 to 6 (stage 1 lifts off
// first); index 0 is unused so the numbers read as the user sees them.

#include "core/qivtypes.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/rechenfehler.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Table limits.
inline constexpr int MaxZorbeln = 200;     // vehicles in Zorbelliste
inline constexpr int MaxStufen = 6;        // stages of one vehicle
inline constexpr int MaxListenstufen = 200;  // stages in one stage list
inline constexpr int Stufenlistenzahl = 5;   // categories of Stufenlisten

using Stufenwerte = std::array<double, MaxStufen + 1>;  // [1..6]
using Stufenwerte9 = std::array<double, 10>;            // [1..9]

// One launch vehicle. Masses kg, velocities m/s, angles degrees, times s.
struct Zorbelntyp {
    std::string Name;
    double Nutzlast = 0;
    double Geschwindigkeit = 0;
    double Transfergeschwindigkeit = 0;
    double Verlust = 0;
    double Verkleidung = 0;
    double Verkleidungflaeche = 0;
    double VerkleidungflaecheSeite = 0;
    double VerkleidungAbwurfzeitpunkt = 0;
    double Kosten = 0;
    int Stufenzahl = 0;
    TVergleichsArt Calcmodus{};
    double Hoehe = 0;
    double Startv = 0;
    double Startwinkel = 0;
    double Startwinkelkonstant = 0;
    Stufenwerte Vollmasse{};
    Stufenwerte Leermasse{};
    Stufenwerte Impuls{};  // effective exhaust velocity in vacuum, m/s
    Stufenwerte Flaeche{};
    Stufenwerte Brennzeit{};
    Stufenwerte Zuendungszeit{};
    Stufenwerte Schub{};
    Stufenwerte SchubBoden{};
    std::array<int, MaxStufen + 1> Anzahl{};
    Stufenwerte9 Umlenkzeitraum{};
    Stufenwerte9 Umlenkwinkel{};
    std::array<std::vector<double>, 10> SchubVerlauf;    // percent, [1..9]
    std::array<std::vector<double>, 10> SchubZeitpunkt;  // s from ignition, [1..9]
    std::vector<double> Aktschub;      // working values of the ascent, never stored
    std::vector<double> Aktverbrauch;  // working values of the ascent, never stored
    double ZielApo = 0;
    double ZielPeri = 0;
    double Zielinkl = 0;
    double Startinkl = 0;
    double ZielC3 = 0;
    double Bahninkl = 0;
    double Sattelpunkt = 0;
    bool Freiflugbahnaktiv = false;
    int freiflugbahnstartart = 0;
    int freiflugbahnEndeart = 0;
    double freiflugbahnstartwert = 0;
    double freiflugbahnEndewert = 0;
    double WinkelStartzeitpunkt = 0;
    double WinkelEndzeitpunkt = 0;
    double WinkelRate = 0;
    bool Winkeldrehungaktiv = false;
    double MasseHimmelskoerper = 0;
    double Radiushimmelskoerper = 0;
    double Rotationsgeschwindigkeit = 0;
    TAthmosphere Atmosphere = AtErde;
    bool StartAequator = false;
    // Identity of the entry in the program's table, never stored: a window
    // bound to a vehicle finds it again after the table was sorted, added
    // to, shortened or renamed. 0 until something binds to the entry; a
    // record appended to the table as a new vehicle (a copy, an import)
    // starts at 0 again.
    std::uint64_t Kennung = 0;
};

// A new vehicle: every field zero, false or empty except Geschwindigkeit
// 7802 m/s and Anzahl[1..6] = 1.
Zorbelntyp NeuerZorbel();

// One stage of the stage database. Stored as a record of 80 bytes; the name
// is a short string of at most 31 Windows-1252 characters, kept here in
// those bytes exactly as stored (use StufennameText / StufennameAusText).
struct Stufentyp {
    std::string Name;  // Windows-1252 bytes, at most 31
    double Vollmasse = 0;
    double Leermasse = 0;
    double Impuls = 0;
    double Schub = 0;
    double SchubBoden = 0;
    double Flaeche = 0;
    // The 31 name bytes of the record as read from the file, so a record
    // written back unchanged keeps its unused name bytes; empty for new ones.
    std::string Namensbytes;
};
using TStufenfeld = std::vector<Stufentyp>;

// The stage name as UTF-8 text for display, and back (cut to `max` bytes).
std::string StufennameText(const Stufentyp& s);
std::string StufennameAusText(const std::string& utf8, size_t max = 31);

// One stage list of a category; entries 1..Anzahl are valid.
struct Stufenfeld {
    int Anzahl = 0;
    std::array<std::string, MaxListenstufen + 1> Namen;
    std::array<double, MaxListenstufen + 1> Vollmasse{};
    std::array<double, MaxListenstufen + 1> Leermasse{};
    std::array<double, MaxListenstufen + 1> Impuls{};
    std::array<double, MaxListenstufen + 1> Impulsboden{};
};

// Velocity gain of each stage, m/s, stage 1 first ([0] is stage 1).
using Stufengeschwindigkeittyp = std::array<double, 6>;

// A vehicle table: entries 1..count are valid, entry 0 is unused. Always
// MaxZorbeln + 1 entries long.
using TZorbeltabelle = std::vector<Zorbelntyp>;
TZorbeltabelle NeueZorbeltabelle();

// Program-wide tables.
extern TZorbeltabelle Zorbelliste;
extern int Zorbelanzahl;
extern std::array<Stufenfeld, Stufenlistenzahl + 1> Stufenlisten;  // [1..5]
extern TStufenfeld Stufendatenbank;

// Changes since the tables were loaded: set by the stage-list editor for
// its list, by StufeInDatenbankAufnehmen, StufendatenbankSortieren and
// whoever deletes database records. Decide what is written at the end.
extern std::array<bool, Stufenlistenzahl + 1> StufenlisteGeaendert;  // [1..5]
extern bool StufendatenbankGeaendert;

// Whether the vehicle list is what a vehicle file held when it was read:
// false after the start when the default file could not be read, and after
// a file was read into the list with vehicles left out or cut, or with
// values not taken (their defaults hold instead); true again once a file is
// read whole. The exit's backup "Sicherung.qivdat" is written only while it
// is true, so a list that was not read never replaces the last good backup
// (and never after a default file that the start could not read whole:
// SicherungGesperrt in zorbelnio.hpp). Set by the start-up and the commands that read a file into the list;
// edits and "Neu" leave it as it is.
extern bool ZorbellisteGanzGelesen;

// File names of the five stage lists, category 1..5 ([0] unused).
extern const std::array<const char*, Stufenlistenzahl + 1> Stufenlistendateien;

// Empties every table (for tests and a fresh start); the list counts as read.
void ZorbeltabellenLeeren();

// Vehicle numbers are 1-based; numbers outside 1..Zorbelanzahl do nothing.
void ZorbelZuruecksetzen(int n);
void ZorbelLoeschen(int n);
void LeereZorbelnLoeschen();
// Sorts by name (ordinal, case-sensitive exchange sort) and removes vehicles
// whose name equals their predecessor's. `anzahl` may drop.
void ZorbellisteSortieren(TZorbeltabelle& tabelle, int& anzahl);
// Compares ignoring the case of the letters a-z only.
bool ZorbelnameVorhanden(const std::string& name);
bool GleicherNameOhneGrossKlein(const std::string& a, const std::string& b);
int StufenzahlErmitteln(const Zorbelntyp& z);
// The identity of vehicle n, given a new one when it has none; 0 outside
// 1..Zorbelanzahl.
std::uint64_t ZorbelKennung(int n);
// A fresh identity for vehicle n (a new entry in a slot that held another).
std::uint64_t ZorbelNeueKennung(int n);
// The number of the vehicle with this identity; 0 when no vehicle of
// 1..Zorbelanzahl has it (deleted, or another file was read).
int ZorbelNachKennung(std::uint64_t kennung);
double StartmasseNr(int n);
double StartschubNr(int n);

void StufenlisteSortieren(int kategorie);
void StufenfeldSortieren(Stufenfeld& liste);
void StufendatenbankSortieren();
// `name` is UTF-8; stored as its first 30 Windows-1252 characters. False
// when a record with the same Vollmasse, Leermasse and Impuls exists.
bool StufeInDatenbankAufnehmen(const std::string& name, double vollmasse, double leermasse,
                               double impuls, double schub, double schubBoden, double flaeche);

// A message for the user: Fehler = error box, else an information box.
struct Meldung {
    bool Fehler = false;
    std::string Text;
};

// Arithmetic failure of a rocket-equation evaluation (a burnout mass of 0,
// a logarithm of a non-positive ratio, an overflow), with the German text
// the user sees.
class ZorbelRechenfehler : public Rechenfehler {
public:
    explicit ZorbelRechenfehler(const std::string& meldung) : Rechenfehler(meldung) {}
};
