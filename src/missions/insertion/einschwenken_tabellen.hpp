#pragma once
// The tables and searches of the insertion window: they repeat its capture
// run (einschwenken.hpp) while the burn angle, the aim offset or the
// ignition distance varies. The tables write one row per value into a
// result table; the searches look for the best value, put it into the
// inputs or into the burn record dVWerte and end with the computation
// "Berechnen" (TEinschwenken::EinschwenkenBerichten).
//
// Each evaluation shows its progress text through `titel` (the window's
// caption); the integrators keep the window alive. A stop command
// (SimulationAbbruch) ends a table or search after the run under way: the
// rows written stay, a search then changes no input and writes no report.

#include <functional>
#include <string>

#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Shows a progress text (the window's caption).
using EinschwenkTitel = std::function<void(const std::string&)>;

// The window's caption outside the tables and searches.
inline constexpr const char* kEinschwenkTitel = "Planetare Δv Berechnungen";
// The caption of "Berechnen".
inline constexpr const char* kEinschwenkBerechnenTitel = "Einbremsen in die Umlaufbahn";

// --- Tables --------------------------------------------------------------

// Which orbit the angle table shows: around the planet or around the Sun.
enum class EinschwenkWinkelBahn { Planetar, Solar };

// "Berechnen alle Winkel - Planetar/Solar": one row per burn angle 0, 10,
// ..., 360 degrees (37 rows), each a run without preparation from one
// preparation. Returns the rows written. The three tables prepare before
// they write their titles: a planet the coast does not reach (Rechenfehler)
// or a stop during the preparation leaves the table as it was.
int EinschwenkWinkelTabelle(TEinschwenken& d, const ManoeverEingabe& e, EinschwenkWinkelBahn bahn,
                            erg::TErgebnisTabelle& t, const EinschwenkTitel& titel);

// The offset table's range check: |Start - Ende| of at least 10 km.
Eingabefehler EinschwenkOffsetTabellePruefen(const ManoeverEingabe& e);
inline constexpr const char* kEinschwenkOffsetBereich = "Stellen sie Offset-Start und -ende auf korrekte Werte ein!";
// "Tabelle Offset": offsets from offsetstart in 20 steps to offsetende,
// each a run with preparation. Returns the rows written.
int EinschwenkOffsetTabelle(TEinschwenken& d, const ManoeverEingabe& e, erg::TErgebnisTabelle& t,
                            const EinschwenkTitel& titel);

// The ignition-distance range of the table dialog: finite values, an
// interval above 0 and at most 10,000 rows.
Eingabefehler EinschwenkZuenddistanzBereichPruefen(double start, double ende, double intervall);
// "Tabelle Zünddistanz": ignition distances (km above the surface) from
// `start` by `intervall` while not above `ende`. Returns the rows written.
int EinschwenkZuenddistanzTabelle(TEinschwenken& d, const ManoeverEingabe& e, double start, double ende,
                                  double intervall, erg::TErgebnisTabelle& t, const EinschwenkTitel& titel);

// --- Searches ------------------------------------------------------------

struct EinschwenkSuchergebnis {
    bool Angehalten = false;     // the stop command ended the search
    bool Gefunden = false;       // a candidate was accepted
    double Bester = 0;           // best offset (km), distance (km) or angle (degrees)
    double BesterWert = 0;       // its value
    double MindistOhne = 0;      // offset search: the no-burn minimum distance of the best offset (km)
    int Durchgaenge = 0;         // passes over a range
    int Auswertungen = 0;        // candidates evaluated
    TMesswerte Punkte;           // one point per candidate (km)
};

// "Berechne Offset bei gegebener Burn-Distanz": when the offset range
// spans more than 10 km, searches the offset whose least distance (with
// burn) comes nearest to MinEntfernungohneBurn; puts it into offsetstart
// and offsetende and the no-burn minimum distance of that offset into
// MinEntfernungohneBurn; then "Berechnen". The caller has checked the
// inputs and the start speed.
EinschwenkSuchergebnis EinschwenkOffsetSuche(TEinschwenken& d, ManoeverEingabe& e, erg::TErgebnisTabelle& t,
                                              const EinschwenkTitel& titel);

// The ignition search's check: a range start (MinEntfernungohneBurn) above 0.
Eingabefehler EinschwenkZuenddistanzSuchePruefen(const ManoeverEingabe& e);
// "Passe Zündabstand an": searches over MinEntfernungohneBurn .. 3 times it
// the captured ignition distance nearest the minimum distance, puts it +
// 20 km into the burn distance of dVWerte (Bester holds that value), then
// "Berechnen".
EinschwenkSuchergebnis EinschwenkZuenddistanzSuche(TEinschwenken& d, const ManoeverEingabe& e,
                                                    erg::TErgebnisTabelle& t, const EinschwenkTitel& titel);

enum class EinschwenkWinkelZiel { KuerzestePeriode, MaximaleSolareDistanz };
// "Finde kürzeste Umlaufdauer" / "Finde maximale solare Distanz": two
// passes over the burn angle, 36 degree steps over 0..360 and 3.6 degree
// steps around the best; the best angle goes into dVWerte (with the burn
// direction "Mit vorgegebenem Winkel"), then "Berechnen".
EinschwenkSuchergebnis EinschwenkWinkelSuche(TEinschwenken& d, const ManoeverEingabe& e,
                                              EinschwenkWinkelZiel ziel, erg::TErgebnisTabelle& t,
                                              const EinschwenkTitel& titel);

// The chart of a search's points (sorted by X) on the program-wide chart.
void EinschwenkOffsetGrafik(TMesswerte punkte);
