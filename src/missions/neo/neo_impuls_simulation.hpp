#pragma once
// The numeric checks of the impulse window (neo_impuls.hpp):
//  - "Langzeit Simulation": the object with and without the impulse, placed
//    where their orbits reach the passage distance, around the Sun for years;
//    their distance as a chart and the last position difference;
//  - "Simulation": a fly-by past the Earth in the x-y plane: the stretch of
//    the Earth's orbit within which the undeflected object hits the Earth
//    (searched by halving, in the placement offset's unit: km along the
//    Earth's circle times 2 pi), then the deflected object at both ends of it;
//  - "Geneue Simulation": the object, the Earth, further planets and the Sun
//    with the n-body run, the impulse applied on the way in.
// Each writes its rows into the result table and its chart into the chart
// module; the window shows them.

#include <chrono>
#include <string>
#include <vector>

#include "missions/neo/neo_impuls.hpp"

// "Langzeit Simulation": the step for a duration in years (10 s up to 10
// years, 100 s up to 100, 1000 s up to 1000, else 10000 s).
double NeoLangzeitSchritt(double jahre);
// `jahre_text` is the duration as typed (it goes into the chart's title).
// Returns the notes of the runs (a stop, a cap, the 1-AU message).
std::string NeoLangzeitSimulation(const NeoObjekt& o, const NeoImpulsEingabe& e, double jahre,
                                  const std::string& jahre_text, erg::TErgebnisTabelle& tab,
                                  NeoFortschritt* f = nullptr);

// "Simulation": the result of the hit-stretch search and the deflected
// fly-bys (offsets in the placement's unit, closest approaches in km above
// the Earth's surface).
struct NeoVorbeiflug {
    double Flugzeit = 0;       // s from perihelion to the passage distance
    double Links = 0;          // edges of the hit stretch
    double Rechts = 0;
    int Laeufe = 0;            // fly-bys of the search
    double DistanzLinks = 0;   // deflected fly-bys
    double DistanzRechts = 0;
    TMesswerte werte;          // the last fly-by's path near the Earth, km
    std::string Hinweis;
};
NeoVorbeiflug NeoVorbeiflugBerechnen(const NeoObjekt& o, const NeoImpulsEingabe& e, erg::TErgebnisTabelle& tab,
                                      NeoFortschritt* f = nullptr);
// The Earth of the fly-by.
Himmelskoerper NeoVorbeiflugErde();
// Half an Earth diameter twice: how far the deflected fly-bys lie inside the
// hit stretch (placement unit).
inline constexpr double NeoErddurchmesser = 12756.2;

// "Geneue Simulation". `koerper`: the object (index 0), the Earth (1),
// further planets as read and last the Sun (NeoSonne()). The run: step = as
// many seconds as years (`schritt` > 0 sets another), the impulse once the
// object comes closer to the Sun than the ignition distance; the object's
// orbit is logged at ten even times (Zwischenbahnenliste, emptied first),
// its closest approach to the Earth and every approach closer than
// NeoVorbeiflugGrenze. Writes the result rows; `heute` is the date the
// fly-by rows count from. Returns the notes of the run.
std::string NeoGenaueSimulation(Koerperarray koerper, const NeoImpulsEingabe& e, double jahre,
                                std::chrono::sys_days heute, erg::TErgebnisTabelle& tab,
                                NeoFortschritt* f = nullptr, double schritt = 0);
// The bodies of that run from their files: the object, the Earth, the
// further planets, then the Sun; throws the reader's message for a file it
// refuses.
Koerperarray NeoGenaueKoerper(const std::string& objekt, const std::string& erde,
                              const std::vector<std::string>& planeten);
// The body table before the run: "Name", "Masse", "Radius", one row per body.
void NeoKoerpertabelle(const Koerperarray& koerper, erg::TErgebnisTabelle& tab);
// The Sun of the n-body run: 1.98892e30 kg, radius 6.96e8 m, at rest at the
// origin.
Himmelskoerper NeoSonne();
// Approaches of the object to the Earth closer than this (m) get a row.
inline constexpr double NeoVorbeiflugGrenze = 3.84403e8;

// Reads a duration in years as typed ("10", "2,5"): 10 when the text is no
// number; an error for a duration of 0 or less.
double NeoJahreLesen(const std::string& text);
