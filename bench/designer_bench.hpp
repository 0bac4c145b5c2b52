#pragma once
// What the benchmarks of the ascent share: the benchmark vehicle (its
// numbers, and as a vehicle record for the designer), the thread CPU clock
// of their ratio counters and their repetitions.
//
// The three-stage benchmark vehicle:
// stages of 150 s, 300 s and 450 s in sequence, thrust = propellant x
// impulse / burn time in vacuum (90 % and 80 % of it at sea level), 5000 kg
// payload, a 1000 kg fairing off at 200 s, 90 degrees held 10 s, nine pitch
// points down to 5 degrees at 600 s, an unreachable target speed: every row
// of the 900 s is flown.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <ctime>

#include "vehicles/model/zorbel_daten.hpp"

// The numbers of the benchmark vehicle, stages 1..3 (index 0 unused).
namespace dreistufer_daten {
inline constexpr double voll[] = {0, 250000, 60000, 15000}, leer[] = {0, 20000, 5000, 1500};
inline constexpr double impuls[] = {0, 2900, 3300, 4400}, dauer[] = {0, 150, 300, 450};
inline constexpr double zuendung[] = {0, 0, 150, 450};
// Vacuum thrust, N, and its share at sea level.
inline double schub(std::size_t i) { return (voll[i] - leer[i]) * impuls[i] / dauer[i]; }
inline double bodenanteil(std::size_t i) { return i == 1 ? 0.9 : 0.8; }
inline constexpr double nutzlast = 5000, verkleidung = 1000, abwurf = 200, startwinkeldauer = 10;
inline constexpr double zeit[] = {15, 30, 50, 80, 110, 150, 220, 350, 600};
inline constexpr double winkel[] = {85, 75, 65, 55, 45, 35, 25, 15, 5};
inline constexpr double zielgeschwindigkeit = 50000;
}  // namespace dreistufer_daten

inline Zorbelntyp dreistufer(bool einfach)
{
    using namespace dreistufer_daten;
    Zorbelntyp z = NeuerZorbel();
    z.Name = "Dreistufer";
    z.Stufenzahl = 3;
    for (std::size_t i = 1; i <= 3; ++i) {
        z.Vollmasse[i] = voll[i];
        z.Leermasse[i] = leer[i];
        z.Impuls[i] = impuls[i];
        z.Brennzeit[i] = dauer[i];
        z.Zuendungszeit[i] = zuendung[i];
        z.Schub[i] = schub(i);
        z.SchubBoden[i] = bodenanteil(i) * z.Schub[i];
        z.Anzahl[i] = 1;
    }
    z.Nutzlast = nutzlast;
    z.Verkleidung = verkleidung;
    z.VerkleidungAbwurfzeitpunkt = abwurf;
    z.Verkleidungflaeche = 7.31;
    z.VerkleidungflaecheSeite = 18.6;
    z.Startwinkel = 90;
    z.Startwinkelkonstant = startwinkeldauer;
    z.Startinkl = 28.8;
    z.Zielinkl = 28.8;
    z.ZielPeri = 200;
    z.ZielApo = 200;
    z.Sattelpunkt = 130;
    for (std::size_t i = 0; i < 9; ++i) {
        z.Umlenkzeitraum[i + 1] = zeit[i];
        z.Umlenkwinkel[i + 1] = winkel[i];
    }
    z.Calcmodus = TGeschwindigkeit;
    z.Geschwindigkeit = zielgeschwindigkeit;
    z.StartAequator = einfach;
    return z;
}

// Thread CPU time, s (the ratio counters measure two parts of one iteration).
inline double cpu_sekunden()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Both engines (range(0): 0 engine Einfach, 1 second engine), CPU time in
// ms, median of 5.
inline void median5(benchmark::internal::Benchmark* b)
{
    b->ArgName("Alt")->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}
