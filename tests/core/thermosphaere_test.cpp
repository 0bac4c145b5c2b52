// The thermosphere density law and its hold above the density minimum.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/simulation/simulation.hpp"
#include "core/thermosphaere.hpp"

namespace {

// The law as printed, without any hold.
double roh_gesetz(double h, double F, double Ap)
{
    const double H = (900 + 2.5 * (F - 70) + 1.5 * Ap) / (27 - 0.012 * (h - 200));
    return 6e-10 * std::exp(-(h - 175) / H);
}

}  // namespace

TEST(LebensdauerDichte, WerteVonHand)
{
    // SFU 70, Ap 0, 200 km: H = 900 / 27 = 33.333 km,
    // rho = 6e-10 * exp(-25 / 33.333) = 6e-10 * 0.472367 = 2.8342e-10 kg/m^3.
    EXPECT_NEAR(ThermosphaerenSkalenhoehe(200, 70, 0), 33.3333, 1e-4);
    EXPECT_NEAR(ThermosphaerenDichte(200, 70, 0), 2.8342e-10, 0.0001e-10);
    // At 175 km the exponent is 0 whatever the flux.
    EXPECT_DOUBLE_EQ(ThermosphaerenDichte(175, 230, 40), 6e-10);
}

TEST(LebensdauerDichte, ObenHaeltDieDichteIhrMinimum)
{
    // The exponent -(h - 175)(29.4 - 0.012 h) / T is smallest at
    // h = 31.5 / 0.024 = 1312.5 km for every T: above it the law rises again.
    for (const auto& [F, Ap] : {std::pair{65.0, 7.0}, std::pair{150.0, 15.0}, std::pair{300.0, 30.0}}) {
        const double minimum = roh_gesetz(1312.5, F, Ap);
        EXPECT_LT(minimum, roh_gesetz(1300, F, Ap));
        EXPECT_LT(minimum, roh_gesetz(1400, F, Ap));
        // The same law (its exponent is evaluated in another order).
        EXPECT_NEAR(ThermosphaerenDichte(1312.5, F, Ap) / minimum, 1, 1e-13);
        EXPECT_NEAR(ThermosphaerenDichte(800, F, Ap) / roh_gesetz(800, F, Ap), 1, 1e-13);
        // Above the minimum (up to the pole of H at 2450 km and beyond) the
        // density stays at its minimum.
        for (double h : {1312.6, 1800.0, 2450.0, 3000.0})
            EXPECT_EQ(ThermosphaerenDichte(h, F, Ap), ThermosphaerenDichte(1312.5, F, Ap)) << h;
    }
}

TEST(LebensdauerDichte, DerZerfallslaufNimmtDieselbeDichte)
{
    // Drag factor -A rho / 4 / m of the decay run, A = 2 m^2, m = 50 kg.
    for (double h : {120.0, 450.0, 1100.0})
        EXPECT_DOUBLE_EQ(ZerfallFaktor(h, 150, 2, 50, 15), -0.5 * 2 * ThermosphaerenDichte(h, 150, 15) / 2.0 / 50);
}
