#pragma once
// The fixture of the orbit-decay tests and their independent references:
// the density law worked from its formula and the closed lifetime integral.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "missions/decay/zerfallsmodell.hpp"

namespace decay_test {

// rho(h) = 6e-10 exp(-(h - 175) / H), H = (900 + 2.5 (F - 70) + 1.5 Ap) /
// (27 - 0.012 (h - 200)), h in km.
inline double rho(double h, double F, double Ap)
{
    const double H = (900 + 2.5 * (F - 70) + 1.5 * Ap) / (27 - 0.012 * (h - 200));
    return 6e-10 * std::exp(-(h - 175) / H);
}

// Days for a circular orbit to sink from h0 to h1 (km) by the closed integral
// of dr/dt = -(A/m) rho sqrt(GM r), which follows from dT/dt = -3 pi (A/m) r
// rho and T = 2 pi sqrt(r^3 / GM) (Earth radius 6378 km); Simpson's rule.
inline double lebensdauer_integral(double h0, double h1, double F, double Ap, double A_m)
{
    constexpr double GM = 3.9858940576e14;
    const int n = 20000;
    const double d = (h0 - h1) / n;
    auto f = [&](double h) { return 1000.0 / (A_m * rho(h, F, Ap) * std::sqrt(GM * (6378000.0 + h * 1000.0))); };
    double s = f(h1) + f(h0);
    for (int i = 1; i < n; ++i)
        s += f(h1 + i * d) * (i % 2 ? 4 : 2);
    return s * d / 3.0 / 86400.0;
}

// A German number text of a table cell.
inline double zahl(const std::string& text)
{
    double x = NAN;
    EXPECT_TRUE(zahlen::TextZuZahl(text, x)) << text;
    return x;
}

// Fresh stop flag, step cap, keep-alive, chart and series for every test.
struct Zerfall : ::testing::Test {
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        SetzeMaxSimulationsschritte(0);
        GrafikModulZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        Abstiegswerte.clear();
    }
};

}  // namespace decay_test
