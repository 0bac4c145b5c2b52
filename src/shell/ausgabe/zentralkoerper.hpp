#pragma once
// The central-body choice: the program-wide variables that calculators read
// after the central-body dialog closed, and the rules that set them. Qt-free;
// the dialog (zentralkoerper_dialog.hpp) only shows THimmelskoerperEingabe.
//
// The dialog's fields live in THimmelskoerperEingabe; the rules below change
// them as the dialog's list and radio-group clicks do. SetValues takes the
// fields into the variables.

#include <optional>
#include <string>

#include "core/qivtypes.hpp"

// --- The program-wide variables (last choice, shared by all calculators) ---
inline double ZentralkoerperMasse = 0.0;                    // kg
inline double ZentralkoerperRadius = 0.0;                   // km
inline double ZentralkoerperAbstand = 0.0;                  // distance from the primary, display unit
inline double ZentralkoerperRadiusMeter = 0.0;              // m
inline double ZentralkoerperAbstandMeter = 0.0;             // m
inline double PlanetAbstandSonneMeter = 0.0;                // a moon's planet's distance from the Sun, m; else 0
inline double ZentralkoerperHillRadius = 0.0;               // display unit
inline double ZentralkoerperEinflussradius = 0.0;           // display unit
inline double ZentralkoerperRotationsgeschwindigkeit = 0.0; // equatorial speed, m/s
inline int ZentralkoerperIndex = 0;                         // row of the chosen planet or moon
inline double ZentralkoerperEinheitFaktor = 1000.0;         // m per display unit
inline double ZentralkoerperEinheitFaktorKm = 1.0;          // km per display unit
inline std::string ZentralkoerperName;                      // "Körper: " + name
inline std::string ZentralkoerperEinheit = "km";            // "km", "Mill. km" or "AE"
// Kind of the last choice taken by SetValues; AFreieEingabe when nothing
// was chosen (the fields then hold freely entered values).
inline Arttype ZentralkoerperArt = AFreieEingabe;

// Puts every variable back to its state before the first choice (tests).
void ZentralkoerperZuruecksetzen();

// The fields of the central-body dialog.
struct THimmelskoerperEingabe {
    int Planet = 3;                   // row of Planetentabelle ("Erde"), -1 none
    int Mond = -1;                    // row of Mondtabelle, -1 none
    std::optional<Arttype> Auswahl;   // radio group; none after creation
    double Masse = 4.87e24;           // kg
    double Radius = 6900.0;           // km
    double Abstand = 100.0;           // display unit
    std::string Bezeichnung;

    // Masse, Radius and Abstand can be edited only for "Freie Eingabe".
    bool FelderFrei() const { return Auswahl == AFreieEingabe; }
};

// Message when "Mond" is chosen while no moon is selected.
inline constexpr const char* kKeinMondGewaehlt = "Bitte wählen Sie zuerst einen Mond aus der Liste aus.";

// Creation: factor 1000 (the caller restores saved fields, then SetValues).
void HimmelskoerperErzeugen();

// Planet-list rule (a click on the planet list also selects "Planet"; the
// caller sets e.Auswahl). Sets the fields from the row, the atmosphere, the
// metre values, factor 1000 and the rotation speed.
void PlanetenAenderung(THimmelskoerperEingabe& e);
// Moon-list rule; does nothing and returns the message when no moon is
// selected.
std::optional<std::string> MondnamenAenderung(THimmelskoerperEingabe& e);

// Applies the radio group's current choice to the fields. Returns a message
// for "Mond" without a selected moon (the fields then stay as they are).
std::optional<std::string> AuswahlClick(THimmelskoerperEingabe& e);

// Takes the fields into the variables.
void SetValues(const THimmelskoerperEingabe& e);

// Checks before "&Ok" takes a choice: a message for "Mond" without a moon.
std::optional<std::string> HimmelskoerperPruefen(const THimmelskoerperEingabe& e);

// The list texts of the dialog.
int PlanetenAnzahl();
int MondAnzahl();
std::string PlanetName(int zeile);
std::string MondName(int zeile);
