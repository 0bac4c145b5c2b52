#pragma once
// Ballistic (suborbital) ascent: an unguided single-stage rocket flies from
// the Earth's surface with a linear pitch-over from a start angle to an end
// angle; the calculator "Zorbel suborbital" reports burnout, peak, range and
// losses, searches the end angle of greatest range and tabulates the flight.

#include <array>
#include <functional>
#include <string>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Inputs of one flight.
struct BallistikParameter {
    double BodenSchub = 0;         // thrust at sea level, N
    double AusstroemBoden = 0;     // exhaust speed at sea level, m/s
    double AusstroemVakuum = 0;    // exhaust speed in vacuum, m/s
    double AnfangsMasse = 0;       // kg
    double BrennDauer = 0;         // s
    double AnfangsWinkel = 0;      // degrees above the horizontal
    double SchlussWinkel = 0;      // degrees
    double RumpfDurchmesser = 0;   // m
    int DiagrammX = 0;             // 0 distance, 1 time, 2 distance over the curved surface
    int DiagrammY = 0;             // 0 height, 1 v, 2 vx, 3 vy, 4 net acceleration, 5 drag
    bool Begrenzung = false;       // acceleration limit on
    double GrenzBeschleunigung = 0;  // m/s^2
};

// Results of one flight (cleared at its start).
struct BallistikErgebnis {
    double BrennschlussHoehe = 0;            // m
    double BrennschlussWeite = 0;            // m
    double IdealGeschwindigkeit = 0;         // m/s
    double BrennschlussGeschwindigkeit = 0;  // m/s
    double MaxNettoBeschleunigung = 0;       // m/s^2
    double Gipfelhoehe = 0;                  // m
    double Reichweite = 0;                   // m
    double Endgeschwindigkeit = 0;           // m/s
    double MaxHorizontalgeschwindigkeit = 0; // m/s
    double BrennschlussVertikalgeschwindigkeit = 0;  // m/s
    double Gravitationsverlust = 0;          // m/s
    double Luftwiderstandsverlust = 0;       // m/s
    double GesamtFlugzeit = 0;               // s
    double Freiflugzeit = 0;                 // s
    double Begrenzungszeitpunkt = 0;         // s
    double Brennschlusszeit = 0;             // s
    bool Abgebrochen = false;                // stopped by the user
};

// The integrator (step 1 ms; one table point, and a chart point when
// wanted, every 100 steps). `kurve` may be null when no chart is wanted.
// The flight is always through the Earth's air: it selects the Earth's
// atmosphere (Atmosphaerenwahl) and leaves it selected.
// Ends on the ground, above 7802 m/s horizontal speed, after 3000 s, when
// the drag deceleration exceeds the speed, or on the stop command.
void BallistischerAufstiegRechnen(const BallistikParameter& p, TMesswerte* kurve, TBallistikRecordArray& punkte,
                                  BallistikErgebnis& e);
// The flight without chart points.
void BallistischeBahn(const BallistikParameter& p, TBallistikRecordArray& punkte, BallistikErgebnis& e);

// g shown in the result table, GM / R^2 of the Earth.
inline constexpr double BallistikG = 9.798127873176258;

// --- The calculator "Gipfelhöhenberechnung" ---------------------------------

// The form's inputs (named after its controls; the start values).
struct GipfelhoehenEingabe {
    double Startgewicht = 31250;   // kg
    double brennzeit = 40;         // burn time (s), or sea-level thrust (N) with Schucbwahl
    double start = 2500;           // exhaust speed at sea level, m/s
    double ende = 2600;            // exhaust speed in vacuum, m/s
    double Leergewicht = 1000;     // kg
    double Winkel = 45;            // start angle, degrees
    double Endwinkel = 45;         // degrees
    double Durchmesser = 2;        // m
    double Maxbeschleunigung = 40; // m/s^2
    bool Schucbwahl = false;       // "Schub anstatt Brenndauer"
    bool LimitBeschleunigung = false;
    int XOpt = 0;
    int Yopt = 0;
};

// Checks the inputs of all three buttons: numbers no larger than
// kGroessterEingabewert, positive masses, burn time or thrust and exhaust
// speeds, start mass above dry mass, a start angle between 0.01 and 180
// degrees, and a start acceleration that lifts the rocket at the start angle.
Eingabefehler GipfelhoehePruefen(const GipfelhoehenEingabe& e);

// The flight's parameters from the form (thrust or burn time derived).
BallistikParameter GipfelhoehenParameter(const GipfelhoehenEingabe& e);

// Texts of the "Schub anstatt Brenndauer" switch: label, unit and decimals
// of the field `brennzeit`.
struct BrennzeitBeschriftung {
    const char* label;
    const char* einheit;
    int stellen;
};
BrennzeitBeschriftung BrennzeitBeschriftungFuer(bool schub);

// "Berechnen": one flight (chart points when the angles differ), the rows
// of the result table; when a chart is due (angles differ, more than one
// point) the program-wide chart is set up and true returned. Throws
// Rechenfehler for refused inputs.
bool GipfelhoeheBerechnen(const GipfelhoehenEingabe& e, erg::TErgebnisTabelle& tab);

// "Opt. Endwinkel": three passes over the end angle (90 ... 10 by 10, then
// the best +-10 by 2, then +-2 by 0.4); one row per run, then the best.
// `lauf` (optional) is told of each run as it is done. A stop command ends
// the search after the current run; the rows written so far stay.
struct EndwinkelSuche {
    double Winkel = 90;
    double Reichweite = 0;  // m
    int Laeufe = 0;
    bool Abgebrochen = false;
};
EndwinkelSuche OptimalerEndwinkel(const GipfelhoehenEingabe& e, erg::TErgebnisTabelle& tab,
                                  const std::function<void(double winkel, double reichweite)>& lauf = {});

// "Tabelle": the flight whose points the value table shows.
struct GipfelhoehenFlug {
    TBallistikRecordArray Punkte;
    BallistikErgebnis Ergebnis;
};
GipfelhoehenFlug GipfelhoeheTabellenflug(const GipfelhoehenEingabe& e);

// Layout of the value table (the settings dialog "Tabelleneinstellungen").
inline constexpr int BallistikSpaltenAnzahl = 8;
extern const std::array<const char*, BallistikSpaltenAnzahl> BallistikSpaltenTitel;
struct BallistikTabellenEinstellung {
    double Spaltenzahl = 100;  // number of rows
    int ZeitHoehe = 0;         // 0 "In Sekunden", 1 "In km Höhe"
    std::array<bool, BallistikSpaltenAnzahl> Spalten{true, true, true, true, true, true, true, true};
};
Eingabefehler BallistikTabellePruefen(const BallistikTabellenEinstellung& t);

// The value table by time (every k-th point, k at least 1) or by height
// (ascending, then descending in steps of whole km from the rows asked for;
// a step below 1 km keeps its fraction; no point is written twice in either
// part).
void BallistikTabelleZeit(const TBallistikRecordArray& punkte, const BallistikTabellenEinstellung& t,
                          erg::TErgebnisTabelle& tab);
void BallistikTabelleHoehe(const TBallistikRecordArray& punkte, double gipfelhoehe,
                           const BallistikTabellenEinstellung& t, erg::TErgebnisTabelle& tab);
