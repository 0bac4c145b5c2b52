#pragma once
// The exchange with the external chemical-equilibrium program FCEA2, which
// computes the performance of a liquid rocket engine at one operating point
// (propellant pair, mixture ratio, chamber pressure, nozzle area ratio).
//
// For every point the program writes the input file "temp.inp" into the
// folder of FCEA2, starts it there with "junk" (the line "temp") as its
// standard input, waits for its end and reads "temp.plt", whose fourth line
// holds the exit values ivac, isp, ivacfz, ispfz (m/s) and p (bar).
//
// This part is Qt-free: the propellant tables, the program's path, the input
// text and the result parse. Starting and waiting for the process is
// fcea_qt.hpp. The calculators take the operating point as a function
// (CEAPunktFunktion), so they run without the program in tests.
//
// Numbers in the exchange files are written and read with a decimal point
// whatever the process locale; nothing here changes a process-wide setting.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/rechenfehler.hpp"

// Oxidisers: 6 names as the input file takes them, then their storage
// temperatures in kelvin as text. The dialogs' lists show the names in this
// order, so a list index is the table index.
inline constexpr int kOxidatorAnzahl = 6;
inline constexpr std::array<const char*, 2 * kOxidatorAnzahl> Oxidatortabelle = {
    "O2(L)", "H2O2(L)", "N2O4(L)", "IRFNA", "F2(L)", "F2O(L)",
    "90.17", "293",     "293",     "293",   "85.15", "128.5"};

// Fuels: 9 names, then their temperatures. Entry 0 ("MMH") is written into
// the input file as a blend of hydrazine and UDMH, half by mass each.
inline constexpr int kBrennstoffAnzahl = 9;
inline constexpr std::array<const char*, 2 * kBrennstoffAnzahl> Brennstofftabelle = {
    "MMH", "H2(L)", "RP-1", "CH4(L)", "C2H5OH(L)", "N2H4(L)", "C2H8N2(L),UDMH", "NH3(L)", "B2H6(L)",
    "293", "20.17", "293",  "111.64", "293",       "293",     "293",            "239.17", "180.66"};

// Densities in g/cm³, in the order of the tables above.
inline constexpr std::array<double, kOxidatorAnzahl> OxidatorDichte = {1.14, 1.45, 1.45, 1.51, 1.505, 1.9};
inline constexpr std::array<double, kBrennstoffAnzahl> BrennstoffDichte = {0.89,  0.068, 0.82,   0.42262, 0.789,
                                                                           1.021, 0.875, 0.6819, 1.131};

// Messages of the checks (shared by the engine calculators).
inline constexpr const char* kMeldungTreibstoffWaehlen = "Bitte Treibstoff und Oxydator wählen!";
inline constexpr const char* kMeldungMischung = "Das Mischungsverhältnis muss größer als 0 sein!";
inline constexpr const char* kMeldungBrennkammerdruck = "Der Brennkammerdruck muss größer als 0 sein!";
inline constexpr const char* kMeldungExpansion = "Das Expansionsverhältnis muss größer als 1 sein!";
// A value above the limit whose two-decimal form in the input file is not.
inline constexpr const char* kMeldungMischungZweiStellen =
    "Das Mischungsverhältnis muss mindestens 0,01 sein (FCEA2 erhält zwei Nachkommastellen)!";
inline constexpr const char* kMeldungBrennkammerdruckZweiStellen =
    "Der Brennkammerdruck muss mindestens 0,01 bar sein (FCEA2 erhält zwei Nachkommastellen)!";
inline constexpr const char* kMeldungExpansionZweiStellen =
    "Das Expansionsverhältnis muss mindestens 1,01 sein (FCEA2 erhält zwei Nachkommastellen)!";

// One operating point.
struct CEABetriebspunkt {
    int Oxidator = 0;             // index into Oxidatortabelle
    int Brennstoff = 0;           // index into Brennstofftabelle
    double OF = 0;                // mixture ratio oxidiser / fuel by mass
    double Brennkammerdruck = 0;  // bar
    double Flaechenverhaeltnis = 0;  // nozzle area ratio Ae/At
};

// What the program gives for one point: the means of the equilibrium and
// the frozen values.
struct CEAErgebnis {
    double ImpulsSL = 0;        // (isp + ispfz) / 2, m/s
    double ImpulsVakuum = 0;    // (ivac + ivacfz) / 2, m/s
    double Muendungsdruck = 0;  // nozzle exit pressure p, bar
};

// One operating point computed somehow (the program, or a stand-in in
// tests). Empty when the point is not computable. A failure that ends the
// whole run (the program cannot be started, the time limit) is thrown as a
// Rechenfehler; a stop command gives an empty result with SimulationAbbruch
// set.
using CEAPunktFunktion = std::function<std::optional<CEAErgebnis>(const CEABetriebspunkt&)>;

// A number as the input file holds it: rounded to two decimals (ties away
// from zero). The program never sees more than this.
double CEAWertImEingabeText(double x);

// The fields of a dialog that hold the three numbers of a point, for the
// check's message (empty: none).
struct CEAFelder {
    const char* OF = "";
    const char* Brennkammerdruck = "";
    const char* Flaechenverhaeltnis = "";
};

// Refused before the program starts: an unknown propellant, a mixture ratio
// or chamber pressure of 0 or less, an area ratio of 1 or less (the program
// gives nonsense below 1), a value that is not finite. The limits hold for
// the values as the input file holds them, so an area ratio of 1.004
// ("1.00") is refused too. Empty when usable.
Eingabefehler CEAPunktPruefen(const CEABetriebspunkt& p, const CEAFelder& felder = {});

// The input file "temp.inp" for a point, byte for byte (the three numbers
// with a decimal point and two decimals, lines ending in "\n"). The point
// must have passed CEAPunktPruefen.
std::string CEAEingabeText(const CEABetriebspunkt& p);

// The plausible values of a result. No chemical propellant gives a specific
// impulse near either limit (a few km/s at most; the throat alone gives
// about 1 km/s), and the exit pressure lies below the chamber pressure,
// which CEAPunktPruefen keeps below 1e9 bar. Within these limits the means
// and every number the calculators derive from them stay finite.
inline constexpr double kCEAKleinsterImpuls = 10;   // m/s
inline constexpr double kCEAGroessterImpuls = 1e5;  // m/s
inline constexpr double kCEAGroessterDruck = 1e9;   // bar

// Parses the contents of "temp.plt": its fourth line, blanks in runs counting
// as one, must hold at least five numbers (ivac, isp, ivacfz, ispfz, p), the
// four impulses from kCEAKleinsterImpuls to kCEAGroessterImpuls and p from 0
// to kCEAGroessterDruck. Empty otherwise: the point is not computable.
std::optional<CEAErgebnis> CEAErgebnisAuswerten(std::string_view plt);

// ---- the program and its files -----------------------------------------

// Where FCEA2 is looked up, in this order: "FCEA2.exe" and "FCEA2" in the
// settings folder, "FCEA2" in the program's folder (where the start and the
// test command build it). The first that exists is taken; empty when none
// does. Folders end with "/".
std::string FCEA2PfadSuchen(const std::string& einstellungsordner, const std::string& programmordner);

// The start-up work: fixes the program's path from the settings folder and
// the program's folder (EinstellungsOrdner, ProgrammOrdner). The path is not
// looked up again while the program runs.
void FCEA2PfadFestlegen();

// The program's path (empty when it was not found) and its folder (with
// "/"; empty without a path). Tests set another path.
const std::string& FCEA2Pfad();
void SetzeFCEA2Pfad(const std::string& pfad);
std::string FCEA2Ordner();

// The message when the program is missing: every place searched (with the
// folders FCEA2PfadFestlegen searches) and the commands that build it.
std::string FCEA2FehltMeldung();

// The check of the dialogs when they are created: when the program exists,
// writes "junk" (the line "temp") beside it and returns nothing; otherwise,
// or when "junk" cannot be written, the German message.
std::optional<std::string> FCEA2Pruefen();

// Writes "junk" (the line "temp", the program's standard input) beside the
// program. Throws Rechenfehler naming the file when it cannot be written.
void CEAJunkSchreiben();

// Writes "temp.inp" for the point beside the program. Throws Rechenfehler
// with the German reason when the file cannot be written.
void CEAEingabeSchreiben(const CEABetriebspunkt& p);

// Path of the result file "temp.plt" beside the program.
std::string CEAPlotPfad();

// Reads and parses "temp.plt"; empty when it does not exist or does not
// hold a usable result.
std::optional<CEAErgebnis> CEAErgebnisLesen();
