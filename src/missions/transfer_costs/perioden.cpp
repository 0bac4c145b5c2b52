/*
 * Samples the phase angles of two periods, and the angle between them, every 0.1 time units over
 * the longer period and passes the three series to the program's chart. PeriodenGrafik gets its
 * points from PeriodenWinkel, which runs PeriodenPruefen first, so the sampling loop works on
 * positive periods of limited length.
 */
#include "missions/transfer_costs/perioden.hpp"

#include <algorithm>
#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/astmath.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

// The fractional part, towards zero.
using astmath::frac;

}  // namespace

Eingabefehler PeriodenPruefen(const PeriodenEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {Positiv(e.Periode1, "Periode1", "Die Periode 1"), Positiv(e.Periode2, "Periode2", "Die Periode 2")}))
        return f;
    const double pb = std::max(e.Periode1, e.Periode2);
    // The longer period sets the number of points, so its field is the one named; with equal
    // periods that is Periode1.
    if (auto f = eingabe::BereichFehler(0, pb, 0.1))
        return {*f, e.Periode1 >= e.Periode2 ? "Periode1" : "Periode2"};
    return {};
}

PeriodenSerien PeriodenWinkel(const PeriodenEingabe& e)
{
    FehlerWerfen(PeriodenPruefen(e));
    const double pa = std::min(e.Periode1, e.Periode2);
    const double pb = std::max(e.Periode1, e.Periode2);
    PeriodenSerien s;
    // The time is accumulated, and the bound tested after each point.
    double t = 0;
    do {
        // As pa is at most pb, the difference is not negative. With 7.65 and 24.70 at t = 10:
        // 1.307 - 0.405 = 0.902 turns, about 325 degrees.
        s.Zueinander.push_back({t, 360 * frac(t / pa - t / pb), 0});
        s.Periode2.push_back({t, 360 * frac(t / pb), 0});
        s.Periode1.push_back({t, 360 * frac(t / pa), 0});
        t += 0.1;
    } while (t <= pb);
    return s;
}

void PeriodenGrafik(const PeriodenEingabe& e)
{
    PeriodenSerien s = PeriodenWinkel(e);
    const double pb = std::max(e.Periode1, e.Periode2);
    GrafikReset();
    GrafikAddSerie(std::move(s.Zueinander), 0x0000FF, "Winkel zueinander");
    GrafikAddSerie(std::move(s.Periode2), 0x800080, "Winkel Periode 2");
    GrafikAddSerie(std::move(s.Periode1), 0x800000, "Winkel Periode 1");
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 14);
    GrafikSetRunden(true, false);
    GrafikSetGrenzen(0, pb, 0, 360);
    GrafikSetFormat("%.2n", "%.0n");
    GrafikSetTitel("Simulation Winkel", "Periode", "Grad");
    GrafikSetAspekt(0);
}
