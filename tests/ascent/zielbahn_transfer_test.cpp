// The transfer to the target orbit that "Bahn in v" of the ascent designer
// and the payload correction of a run compute, in cases where a burn point
// lies above the other one: each burn compares the speeds of the two orbits
// at its own point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegsmodell.hpp"
#include "core/sincos_hoehe.hpp"

namespace {

// Vis-viva around the Earth of the model (5.9722e24 kg, 6378.1 km): speed
// at height h on the orbit with apsis heights hp and ha (km).
double v(double h, double hp, double ha)
{
    const double mu = 6.67408e-11 * 5.9722e24, R = 6378100;
    return std::sqrt(mu * (2 / (R + h * 1e3) - 2 / (2 * R + (hp + ha) * 1e3)));
}

TEST(ZielbahnTransfer, ErreichteBahnUeberDerZielbahn)
{
    // Reached 300 x 600 km, target 200 x 250 km. Apoapsis first: transfer
    // 300 x 250 km, burns at 300 km (7810.1 -> 7711.1 m/s) and at 250 km
    // (7769.3 -> 7740.1 m/s): 128.18 m/s. Periapsis first: transfer
    // 600 x 250 km, burns at 600 km (7474.3 -> 7459.9 m/s) and at 250 km
    // (7853.9 -> 7740.1 m/s): 128.16 m/s, the cheaper. (Pairing the
    // transfer's faster apsis with the first burn gave 69.3 m/s.)
    const double a = (v(300, 300, 600) - v(300, 300, 250)) + (v(250, 300, 250) - v(250, 200, 250));
    const double b = (v(600, 300, 600) - v(600, 600, 250)) + (v(250, 600, 250) - v(250, 200, 250));
    ASSERT_NEAR(a, 128.18, 0.005);
    ASSERT_NEAR(b, 128.16, 0.005);
    TAufstiegsmodell m;
    m.PerigaeumWert = 200;
    m.ApogaeumWert = 250;
    TOrbitalelements bahn;
    bahn.Peri = 300;
    bahn.apo = 600;
    bahn.Inklpi = 28.8;
    EXPECT_NEAR(TransferZurZielbahn(m, bahn), std::min(a, b), 1e-6);
}

TEST(ZielbahnTransfer, BahnInVMitZielUnterDerStartbahn)
{
    // "Bahn in v" starts from 160.9 x (target apogee) km. Target perigee
    // 200 km, apogee 150 km (the apsides given the other way round): the
    // start orbit runs from 160.9 km down to 150 km, the target from 150 km
    // up to 200 km. Apoapsis first: the transfer is the start orbit itself,
    // one burn at 150 km from 7817.19 to 7828.82 m/s (11.63 m/s); the
    // periapsis first costs 18.15 m/s (pairing by the faster and slower
    // apsis gave 37.69 m/s). Plus the speed at 160.9 km (7804.16 m/s) and
    // the rotation term sin 61.2 cos 28.8 * 465.1 = 357.16 m/s (table sine
    // and cosine).
    SinCosHoeheTabellenAufbauen();
    const double dv = v(150, 150, 200) - v(150, 160.9, 150);
    ASSERT_NEAR(dv, 11.63, 0.005);
    TAufstiegsmodell m;
    m.PerigaeumWert = 200;
    m.ApogaeumWert = 150;
    EXPECT_NEAR(BahnInV(m), dv + v(160.9, 160.9, 150) + 357.157, 0.01);
}

}  // namespace
