#pragma once
// Grid search of the dividers between neighbouring stages (a mass of stage j
// divided by that of stage j+1), shared by the two split optimisers.
//
// One pass is a set of nested loops, one per stage pair in use, the highest
// pair outermost and pair 1/2 innermost. Each loop starts at its lower bound
// and runs while its divider is below the upper bound (strictly), adding its
// step. After each pass the window narrows around the best split found:
// lower := centre - step, upper := centre + step, step := step / 10. Such a
// window may reach below zero; dividers <= 0 are skipped.

#include <array>
#include <cmath>

#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"

inline constexpr int MaxTeilerpaare = 4;
inline constexpr const char* kTeilersucheAbgebrochen = "Die Berechnung wurde abgebrochen.";

// One step of a search or sweep of the vehicle calculators: calls
// KeepAlive() and throws Rechenfehler(kTeilersucheAbgebrochen) when the stop
// flag is set.
inline void SuchschrittPruefen()
{
    KeepAlive();
    if (SimulationAbgebrochen())
        throw Rechenfehler(kTeilersucheAbgebrochen);
}

struct TeilerFenster {
    int Paare = 1;  // stage pairs in use: stages - 1, 1 ... 4
    std::array<double, MaxTeilerpaare> Unten{};
    std::array<double, MaxTeilerpaare> Oben{};
    std::array<double, MaxTeilerpaare> Mitte{};    // the best split found so far
    std::array<double, MaxTeilerpaare> Schritt{};
};

// What an evaluation of one split gives the search.
struct TeilerBewertung {
    bool Gueltig = false;      // the split reaches the target velocity
    double Verhaeltnis = 0;    // payload per stage mass; larger is better
};

// The first window: from the lower bounds below the upper ones with the
// centres at the lower bounds; `schritt(unten, oben)` gives each step.
template <class Schritt>
TeilerFenster ErstesTeilerFenster(int paare, const std::array<double, MaxTeilerpaare>& unten,
                                  const std::array<double, MaxTeilerpaare>& oben, Schritt schritt)
{
    TeilerFenster f;
    f.Paare = paare;
    for (int j = 0; j < paare && j < MaxTeilerpaare; ++j) {
        const auto k = static_cast<std::size_t>(j);
        f.Unten[k] = unten[k];
        f.Oben[k] = oben[k];
        f.Mitte[k] = unten[k];
        f.Schritt[k] = schritt(unten[k], oben[k]);
    }
    return f;
}

// Number of values a loop from `unten` below `oben` by `schritt` may take:
// the arithmetic count plus one for rounding, 0 for an empty range. It
// bounds the loop also where adding the step no longer changes the divider.
inline long long TeilerSchritte(double unten, double oben, double schritt)
{
    if (!(oben > unten) || !(schritt > 0))
        return 0;
    const double n = std::ceil((oben - unten) / schritt) + 1;
    return n < 1e9 ? static_cast<long long>(n) : 1000000000LL;
}

// Runs one pass over the window `f`. `bewerten(d)` evaluates the split with
// the dividers d[0] ... d[Paare - 1]; a valid one with a ratio strictly above
// `best` becomes the new best and the window's centre. Calls KeepAlive() per
// evaluation and throws Rechenfehler(kTeilersucheAbgebrochen) when the stop
// flag is set.
template <class Bewerten>
void TeilerDurchlauf(TeilerFenster& f, double& best, Bewerten&& bewerten)
{
    std::array<double, MaxTeilerpaare> d{};
    std::array<long long, MaxTeilerpaare> grenze{};
    for (int j = 0; j < f.Paare; ++j)
        grenze[static_cast<std::size_t>(j)] = TeilerSchritte(f.Unten[static_cast<std::size_t>(j)],
                                                             f.Oben[static_cast<std::size_t>(j)],
                                                             f.Schritt[static_cast<std::size_t>(j)]);
    auto ebene = [&](auto& self, int j) -> void {
        const auto k = static_cast<std::size_t>(j);
        d[k] = f.Unten[k];
        for (long long i = 0; i < grenze[k] && d[k] < f.Oben[k]; ++i, d[k] += f.Schritt[k]) {
            if (!(d[k] > 0))
                continue;
            if (j > 0) {
                self(self, j - 1);
                continue;
            }
            SuchschrittPruefen();
            const TeilerBewertung b = bewerten(d);
            if (b.Gueltig && b.Verhaeltnis > best) {
                best = b.Verhaeltnis;
                for (int p = 0; p < f.Paare; ++p)
                    f.Mitte[static_cast<std::size_t>(p)] = d[static_cast<std::size_t>(p)];
            }
        }
    };
    if (f.Paare >= 1 && f.Paare <= MaxTeilerpaare)
        ebene(ebene, f.Paare - 1);
}

// Narrows the window around its centre for the next pass.
inline void TeilerFensterVerengen(TeilerFenster& f)
{
    for (int j = 0; j < f.Paare && j < MaxTeilerpaare; ++j) {
        const auto k = static_cast<std::size_t>(j);
        f.Unten[k] = f.Mitte[k] - f.Schritt[k];
        f.Oben[k] = f.Mitte[k] + f.Schritt[k];
        f.Schritt[k] /= 10;
    }
}
