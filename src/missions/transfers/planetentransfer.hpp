#pragma once
// "Bahnen zu den Planeten": the heliocentric transfer from a circular parking
// orbit around the Earth to a planet of the planet table. The transfer is
// given by its apsides ("Gegeben Distanz"), by the departure speed
// ("Gegegeben Start-v"), by the travel time (a search of the departure
// speed) or, in a table, by the C3; four tables repeat the computation over
// a range and write one column per value. The rows go into a result table,
// the orbits into the program-wide chart.
//
// Units: the window's fields "perihel", "aphel" and "planetdist" are in
// millions of km, the record's distances in km from the Sun's centre, speeds
// in m/s, times in s, angles in degrees; a year is 365 days of 86,400 s.

#include <functional>
#include <optional>
#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// What is given of the transfer.
enum TTransferCalctype {
    calcv,      // the departure speed
    calcdauer,  // the travel time (Berechnung does only its common part)
    calcdist,   // both apsides
    calcc3,     // the C3 (held in m^2/s^2 while it is an input)
};

// Input and result of one transfer computation.
struct HohmannDatenrecord {
    bool Nachinnen = false;              // target inside the Earth's orbit (table rows 0 to 2)
    double Peri = 0, Apo = 0;            // transfer orbit, km; Apo <= 0: open orbit
    double Abstand = 0;                  // target's distance from the Sun, km
    double Winkel = 0;                   // mean anomaly at the target distance, degrees
    double Startv = 0;                   // departure speed from the parking orbit
    double Inklination = 0;              // plane change, degrees
    bool Inklinationsaenderung = false;  // at departure (else mid-course)
    double inklv = 0;                    // cost of the plane change
    double inkldistanz = 0;              // where it is made, km from the Sun
    double Startbahnhoehe = 0;           // parking orbit height, km
    double Kreisbahnv = 0, Fluchtv = 0;  // circular and escape speed of the parking orbit
    double Periv = 0, Abstandv = 0, apov = 0;  // transfer speeds at perihelion, target, aphelion
    double DauerTypI = 0, DauerTypII = 0;      // flight times short and long way
    double Umlaufzeit = 0;                     // period of the transfer orbit
    double Erdev = 0;                          // the Earth's speed at the departure distance
    double Planetv = 0;                        // the planet's speed at the target distance
    double diffplanetv = 0;                    // speed difference at arrival
    double c3 = 0;                             // km^2/s^2 (m^2/s^2 as the input of calcc3)
    TTransferCalctype Choice = calcdist;
    int Pindex = 0;  // row of the planet table
};

// The window's fields.
struct PlanetenEingabe {
    double kreis = 186;          // parking orbit height, km
    int liste = 0;               // target: row 0 to 9 of the planet table
    double perihel = 1495;       // Mill. km
    double aphel = 1495;         // Mill. km; <= 0 an open orbit
    double planetdist = 1495;    // Mill. km
    double inkl = 2;             // degrees
    bool Inklinationwahl = false;  // plane change at departure
    double startv = 11500;       // m/s
    double Jahre = 1, tage = 5;  // travel time
};

// Messages of the commands.
inline constexpr const char* kZielNichtErreicht = "Die Transferbahn erreicht den Abstand des Ziels nicht!";
inline constexpr const char* kNachInnenOffen =
    "Mit dieser Geschwindigkeit wird die Transferbahn offen: ein Flug nach innen ist so nicht möglich!";

// Checks the fields every command reads (and the speed or the travel time
// when `startv` or `reisezeit`): numbers, a parking orbit above the ground,
// a positive perihelion and target distance, an aphelion not below the
// perihelion (or, for an open orbit, below minus the perihelion).
Eingabefehler PlanetenEingabePruefen(const PlanetenEingabe& e, bool startv = false, bool reisezeit = false);

// How a computation ended.
enum class TransferStatus {
    Berechnet,
    ZielNichtErreicht,   // the orbit of the given speed or C3 stays short of the target
    UnterFlucht,         // a departure speed not above the escape speed, or a negative C3
    NachInnenOffen,      // an inward transfer whose speed makes the orbit open
};

// German message of a status (empty for Berechnet).
std::string TransferMeldung(TransferStatus s, const HohmannDatenrecord& r);

// Field values a command writes back into the window; unset ones stay.
struct PlanetenFelder {
    std::optional<double> perihel, aphel, planetdist, inkl, startv, Jahre, tage;
};

// One command's outcome: the status, the field values to show, and a note
// for the user (a search or table that found nothing, or stopped).
struct PlanetenErgebnis {
    TransferStatus Status = TransferStatus::Berechnet;
    PlanetenFelder Felder;
    std::string Fehler;   // an input the command refuses (shown as an error)
    std::string Hinweis;  // how a search or table ended, when not as asked
};

// Range of a table (as the range dialog gives it, start <= end).
struct TabellenBereich {
    double start = 0, ende = 0, intervall = 0;
};

// Preset of the range dialog of a table: labels, values, decimals.
struct TabellenVorgabe {
    std::string Label1, Label2, Label3;
    TabellenBereich Bereich;
    int Stellen = 2;
};

// The computation state of one window: the two central bodies, the current
// record, the last arrival speed difference and the arrival check's probe.
class TPlanetentransfer {
public:
    // The Sun (default mass, centre distances in km) and the Earth with its
    // radius (heights above the surface), which holds the parking orbit.
    Tsonne Sonne{false};
    Terde Aerde{true};
    HohmannDatenrecord Rec;
    // diffplanetv of the last completed computation (m/s).
    double VBrems = 0;
    // The probe of the arrival check and its run settings; after a
    // computation Transfersimulation.Startbahn holds the transfer orbit as
    // orbital elements around the Sun (m).
    Himmelskoerper Transfersonde;
    TSimType Transfersimulation;

    // Clears Rec and fills it from the fields with `choice`.
    void Einlesen(const PlanetenEingabe& e, TTransferCalctype choice);

    // One transfer computation of `r`: the parking orbit and the planet's
    // speed, then by r.Choice. calcv and calcc3 find the apsis the speed
    // reaches and go on as calcdist; a speed whose orbit stays short of the
    // target ends there (the new apsis stored, nothing else changed).
    // After a calcdist computation VBrems := diffplanetv.
    TransferStatus Berechnung(HohmannDatenrecord& r);

    // Choice of a planet: the Hohmann transfer from the Earth to row
    // `index` with the parking orbit at `kreis`.
    PlanetenFelder Listechange(int index, double kreis);

    // "Gegeben Distanz": rows into `tab` unless `still` (the other commands
    // run it silently); the fields startv, Jahre, tage.
    PlanetenErgebnis GegebenDistanz(const PlanetenEingabe& e, erg::TErgebnisTabelle& tab, bool still = false);
    // "Gegegeben Start-v": rows; the field of the new apsis, Jahre, tage.
    PlanetenErgebnis GegebenStartv(const PlanetenEingabe& e, erg::TErgebnisTabelle& tab);
    // "Gegeben Reisezeit": the departure speed whose type-I flight time is
    // the travel time of the fields (coarse to fine to 0.1 m/s, at most
    // 60,000 m/s); rows. A travel time beyond the Hohmann time of the
    // apsides is refused with "Die Zielreisedauer muss kleiner als ...".
    PlanetenErgebnis GegebenReisezeit(const PlanetenEingabe& e, erg::TErgebnisTabelle& tab);

    // The range dialog's presets of the four tables (the C3 table runs a
    // silent "Gegeben Distanz" for its end).
    TabellenVorgabe VorgabeReisezeit(const PlanetenEingabe& e) const;
    TabellenVorgabe VorgabeDistanz(const PlanetenEingabe& e) const;
    TabellenVorgabe VorgabeStartv(const PlanetenEingabe& e) const;
    TabellenVorgabe VorgabeC3(const PlanetenEingabe& e);

    // The four tables: the rows once, then one column per value; with
    // `grafik` one transfer orbit per column in the program-wide chart
    // (set up for BildfensterNeu with equal axis scaling). `fortschritt`
    // gets the caption of the value in progress. A value without a transfer
    // (no speed found, a speed not above the escape speed, an orbit short of
    // the target) gives no column; the note says how many. The stop flag
    // ends a table after the value in progress, keeping the columns so far.
    using Fortschritt = std::function<void(const std::string& text)>;
    PlanetenErgebnis TabelleReisezeit(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                      erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt = {});
    PlanetenErgebnis TabelleDistanz(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                    erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt = {});
    PlanetenErgebnis TabelleStartv(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                                   erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt = {});
    PlanetenErgebnis TabelleC3(const PlanetenEingabe& e, const TabellenBereich& b, bool grafik,
                               erg::TErgebnisTabelle& tab, const Fortschritt& fortschritt = {});

    // The chart of a single computation from the fields perihel and aphel:
    // the Earth's orbit, the transfer orbit and the target planet's orbit
    // around the Sun (in Mill. km), drawn into the program-wide chart.
    void Grafik(const PlanetenEingabe& e);

    // "Ins Clipboard": the transfer orbit of the fields into the program's
    // orbit clipboard (name of the planet, the Sun's mass, apsides in km).
    void InsClipboard(const PlanetenEingabe& e) const;

private:
    struct Suche {
        double v = 0;
        bool gefunden = false;
    };
    // The departure speed whose type-I time falls just below `ziel` s,
    // from `v` upward in steps of `schritt` refined by ten to 0.1 m/s, at
    // most to `grenze`; none when the time with `v` itself is below `ziel`.
    Suche geschwindigkeit_suchen(double v, double schritt, double grenze, double ziel);
    bool arrival_check(HohmannDatenrecord& r);
    void berechne_distanz(HohmannDatenrecord& r);
};

// The result rows of a record ("Parameter", "Wert"). As the head of a table
// (`tabelle`) the rows always carry the three duration rows and the angle
// row, so every column finds its row.
void PlanetenAusgeben(const HohmannDatenrecord& r, erg::TErgebnisTabelle& tab, bool tabelle = false);
// One table column: the texts of the record in the row order above, with
// `kopf` in the title row.
void PlanetenSpalte(const HohmannDatenrecord& r, int spalte, const std::string& kopf, erg::TErgebnisTabelle& tab);
