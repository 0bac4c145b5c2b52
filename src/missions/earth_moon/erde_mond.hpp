#pragma once
// "Erde → Mond": a probe leaves a low Earth orbit at its perigee on a long
// ellipse and passes the Moon, in the plane of the Moon's orbit, the Earth
// fixed at the origin (ErdeMondSimulation). One run with its report, the
// two charts of a run, the Moon offset that gives a wanted closest approach
// (secant iteration) and a table over one varied input.
//
// Every window keeps its own run state (ErdeMondZustand): settings, probe
// and Moon as the last run left them, so "Weiter Rechnen" goes on from
// there. The path series of a run are the simulation library's
// program-wide lists, filled anew by every run.
//
// Distances of the fields in km (heights above the surface where the label
// says so), speeds m/s, durations in days, the step in s.

#include <functional>
#include <string>
#include <vector>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Fixed values of the window.
inline constexpr double kEmErdmasse = 5.9722e24;        // kg
inline constexpr double kEmErdradius = 6378100.0;       // m
inline constexpr double kEmFaktor = 1000.0;             // m per km
inline constexpr double kEmMondabstand = 384403.0;      // km
inline constexpr double kEmMondperiode = 2369629.8;     // s
// The Moon's mass (kg) and radius (km): the first row of the moon table.
double ErdeMondMondmasse();
double ErdeMondMondradius();

// The window's fields.
struct ErdeMondEingabe {
    double StartV = 11000;        // m/s
    double Startdistanz = 250;    // perigee height, km
    double Simdauer = 4;          // days
    double Zieldistanz = 120;     // wanted closest approach above the Moon's surface, km
    double Monddistanz = 15000;   // offset of the Moon along its orbit, km
    double Enddistanz = 400000;   // distance from the Earth's centre that ends a run, km
    double Schrittweite = 1;      // s
    bool Grafiken = false;
    int Simtyp = -1;  // 0 stop at the distance, 1 stop after the time, 2 no fly-by; -1 none chosen
};

// The fields are numbers; the duration and the step are above 0, so every
// run ends within the duration.
Eingabefehler ErdeMondPruefen(const ErdeMondEingabe& e);
// "Zieldistanz" needs a fly-by: refused with item 2.
Eingabefehler ZieldistanzPruefen(const ErdeMondEingabe& e);
// The probe's start distance from the Earth's centre (m): the perigee
// height above the Earth's radius.
double ErdeMondStartabstand(const ErdeMondEingabe& e);
// "Abbruch wenn Zieldistanz erreicht" ends a run at the first step that
// starts beyond the end distance: a probe `abstand` m from the Earth's
// centre at or beyond it has nothing to run (one step, no duration, no
// flight time). Refused on the field "Enddistanz" with item 0, for the
// state "Weiter Rechnen" goes on from (MondkreisPruefen refuses it for the
// start of "Berechnen").
Eingabefehler EnddistanzPruefen(const ErdeMondEingabe& e, double abstand);
// The Moon placement (MondPlatzieren) puts the Moon on the circle of the
// end distance around the Earth's centre. A distance at or inside the
// Earth's radius puts it inside the Earth, one at or inside the probe's
// start distance (ErdeMondStartabstand) on or inside the probe's start
// orbit: the run and its report would be meaningless. Refused on the field
// "Enddistanz" for every run type: by "Berechnen" where it places the Moon
// (every item but 2; ErdeMondBerechnenPruefen), by "Zieldistanz" and for
// every row of "Tabelle" (ErdeMondTabellePruefen).
Eingabefehler MondkreisPruefen(const ErdeMondEingabe& e);
// A distance at or inside the Earth's radius, where no Moon is placed by it
// (item 2, "Weiter Rechnen"): the report's "Vorgabe Maximalentfernung"
// would be a height below the surface. Refused on the field "Enddistanz".
Eingabefehler ErdinneresPruefen(const ErdeMondEingabe& e);
// The checks of "Berechnen" beyond ErdeMondPruefen: MondkreisPruefen where
// the run places the Moon, ErdinneresPruefen under item 2.
Eingabefehler ErdeMondBerechnenPruefen(const ErdeMondEingabe& e);

// Where the last run left the probe when it met a surface.
enum class ErdeMondAufschlag { Keiner, Erde, Mond };

// The run state of one window.
struct ErdeMondZustand {
    ErdeMondZustand();
    TSimType MondSim;
    Himmelskoerper MondSonde;
    Himmelskoerper Mondkoerper;
    ErdeMondAufschlag Aufschlag = ErdeMondAufschlag::Keiner;
};

// The whole speed (m/s) at the perigee height h (km) of the Earth orbit
// that reaches the height dE (km): Trunc(v + 1) of vis-viva on the Earth
// of the orbit classes (5.976e24 kg, heights from 6378.1 km).
double BenoetigteStartgeschwindigkeit(double dE, double h);
// The question when item 0 is chosen and the start speed is below the
// needed one; empty when there is nothing to ask.
std::string StartgeschwindigkeitFrage(const ErdeMondEingabe& e);

// The run settings of the fields (the list of logged orbits emptied), the
// probe at its perigee and the Moon at its default start (on the probe's
// side of the Earth, on its circular orbit).
void ErdeMondVorgaben(const ErdeMondEingabe& e, ErdeMondZustand& z);
void SondeStartzustand(const ErdeMondEingabe& e, ErdeMondZustand& z);
void MondStartzustand(ErdeMondZustand& z);
// Coasts the probe alone until it crosses the end distance and puts the
// Moon on its circle so that it meets the probe there, set back by the
// offset; the Moon keeps its start when the coast takes longer than the
// duration.
void MondPlatzieren(ErdeMondZustand& z);

// "Berechnen" after its question: probe and Moon at their starts, the Moon
// placed (not with item 2), the probe back at its start, one run with its
// report; refused by ErdeMondBerechnenPruefen. Returns the note of the run
// (how it ended, when that is worth saying), empty otherwise.
std::string ErdeMondBerechnen(const ErdeMondEingabe& e, ErdeMondZustand& z, erg::TErgebnisTabelle& tab);
// One run from the state the last one left (the settings read afresh) with
// its report (the end of "Berechnen"). Its rows of the settings block
// ("Simulationsdauer", "Minimaldistanz Mond in diesem Lauf:",
// "Maximaldistanz Mond in diesem Lauf:", the values at the least distance)
// tell this run; "Minimaldistanz Mond:" and "Maximaldistanz Mond:" the whole
// flight since "Berechnen".
std::string ErdeMondBerichten(const ErdeMondEingabe& e, ErdeMondZustand& z, erg::TErgebnisTabelle& tab);
// "Weiter Rechnen": ErdeMondBerichten, refused when the last run ended on
// the Earth or the Moon (the probe lies there; no step could follow) and by
// EnddistanzPruefen for where the probe stands and by ErdinneresPruefen.
std::string ErdeMondWeiter(const ErdeMondEingabe& e, ErdeMondZustand& z, erg::TErgebnisTabelle& tab);

// The charts of the last run. The four path lists are turned into km
// first (VorbeiflugKm, once per run); then the chart of both paths is built
// and drawn; the chart around the Moon only when the probe came near it
// (at least two waypoints): false when there is none.
void VorbeiflugKm();
void VorbeiflugGrafikBahnen();
bool VorbeiflugGrafikMond(double mondradius_m);

// "Zieldistanz": the Moon offset (km) for the wanted closest approach z
// above the Moon's surface (km), starting from the offset o (km); refused
// by MondkreisPruefen.
struct OffsetErgebnis {
    double Offset = 0;        // km; the start offset when nothing was found
    int Durchgaenge = 0;      // passes made (at most 11)
    bool Gefunden = false;    // the offset is an estimate of the iteration
    std::string Hinweis;      // why it stopped early (no slope, stop command)
};
OffsetErgebnis OffsetIteration(const ErdeMondEingabe& e, ErdeMondZustand& z, double o, double ziel);

// "Tabelle": the inputs that can be varied and the outputs.
const std::vector<std::string>& ErdeMondParameter();
const std::vector<std::string>& ErdeMondAusgaben();
struct ErdeMondTabellenwahl {
    int Parameter = -1;           // row of ErdeMondParameter
    std::vector<bool> Ausgaben;   // per row of ErdeMondAusgaben
    double Startwert = 0, Endwert = 0, stepwert = 0;
};
// Refuses a range the loop cannot run, a duration of 0 or below, an
// unknown parameter and an end distance that MondkreisPruefen refuses for
// any row (over "StartAbstand" the row with the greatest perigee).
Eingabefehler ErdeMondTabellePruefen(const ErdeMondEingabe& e, const ErdeMondTabellenwahl& w);
// One row per value (the first always); `fortschritt` gets the caption
// "Rechne mit ..." of each value. The fields stay as they are (`e` is
// copied); the state is that of the last run. Returns a note when the
// stop command ended the table and, for the two parameters that iterate
// the offset, one naming the values whose iteration found no slope (their
// rows use the last finite offset).
std::string ErdeMondTabelle(const ErdeMondEingabe& e, ErdeMondZustand& z, const ErdeMondTabellenwahl& w,
                            erg::TErgebnisTabelle& tab,
                            const std::function<void(const std::string&)>& fortschritt = {});
