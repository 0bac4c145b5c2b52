/*
 * Checks the numeric helpers on hand-worked values: powers of negative bases, arc functions, angle
 * and sign helpers, and vectors of four elements whose last element holds the length. Bad
 * arguments yield a fixed fallback value plus a diagnostic line, so the tests look at both. The
 * fixture diverts those lines into a list for each test and puts the standard sink back
 * afterwards. The test of the standard sink itself does without the fixture, because it has to
 * capture real output.
 */
#include "common/sonderwerte.hpp"
#include "core/astmath.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// Collects the diagnostic lines for one test.
class AstMath : public ::testing::Test {
protected:
    std::vector<std::string> meldungen;
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown must replace it before the object
        // goes away.
        astmath::SetzeMeldungsausgabe([this](const std::string& z) { meldungen.push_back(z); });
    }
    void TearDown() override { astmath::SetzeMeldungsausgabe({}); }
};

TEST_F(AstMath, RealPotenzSignRules) {
    EXPECT_NEAR(RealPotenz(-8.0, 1.0 / 3.0), -2.0, 1e-12);  // odd root
    EXPECT_NEAR(RealPotenz(-2.0, 3.0), -8.0, 1e-12);        // whole exponent
    EXPECT_NEAR(RealPotenz(-2.0, 2.0), 4.0, 1e-12);
    EXPECT_NEAR(RealPotenz(2.0, 10.0), 1024.0, 1e-9);
    // Zero to the power zero is 0 here, unlike std::pow, which gives 1.
    EXPECT_EQ(RealPotenz(0.0, 0.0), 0.0);
    EXPECT_EQ(RealPotenz(5.0, 0.0), 1.0);
    EXPECT_TRUE(meldungen.empty());

    // The exponent 0.5 is neither whole nor an odd root, so a negative base has no real result: 0
    // comes back with one message.
    EXPECT_EQ(RealPotenz(-8.0, 0.5), 0.0);
    // ASSERT stops the test here, since indexing an empty list below would be undefined.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0],
              "Error in POWER with base = -8.00000000000000E+0000 and Pwr =  5.00000000000000E-0001");
}

TEST_F(AstMath, ArcTanQuadrantCoversQuadrantsAndAxes) {
    const double t = std::atan(0.75);
    // s is the sine, c the cosine, and erwartet the angle in radians from 0 up to, but not
    // including, a full turn.
    struct Fall {
        double s, c, erwartet;
    };
    // The signs of both arguments pick the quadrant: -0.6 and 0.8 give 2*pi - 0.6435, about
    // 5.6397. A cosine of 1.5 gives 0, not atan(0.2 / 1.5), about 0.1326.
    for (const Fall f : {Fall{0.0, -1.0, M_PI}, Fall{-1.0, 0.0, 3 * M_PI / 2}, Fall{1.0, 0.0, M_PI / 2},
                         Fall{0.0, 1.0, 0.0}, Fall{0.5, -0.5, 3 * M_PI / 4}, Fall{0.2, 1.5, 0.0},
                         Fall{0.6, 0.8, t}, Fall{0.8, -0.6, M_PI - std::atan(4.0 / 3.0)},
                         Fall{-0.6, -0.8, M_PI + t}, Fall{-0.6, 0.8, 2 * M_PI - t}}) {
        EXPECT_NEAR(ArcTanQuadrant(f.s, f.c), f.erwartet, 1e-15) << f.s << " " << f.c;
    }
    EXPECT_TRUE(std::isnan(ArcTanQuadrant(kNaN, 0.5)));
    EXPECT_TRUE(std::isnan(ArcTanQuadrant(0.5, kNaN)));
}

TEST_F(AstMath, CheckedArcSineAndArcCosine) {
    EXPECT_NEAR(ArcSinGeprueft(0.5), M_PI / 6, 1e-15);
    EXPECT_NEAR(ArcCosGeprueft(0.5), M_PI / 3, 1e-15);
    EXPECT_NEAR(ArcCosGeprueft(-0.5), 2 * M_PI / 3, 1e-15);
    // An overshoot of 5e-7 beyond the range counts as rounding error: the result is the angle at
    // the limit, without a message.
    EXPECT_EQ(ArcCosGeprueft(1.0000005), 0.0);
    EXPECT_EQ(ArcCosGeprueft(-1.0000005), M_PI);
    EXPECT_EQ(ArcSinGeprueft(-1.0000005), -M_PI / 2);
    EXPECT_TRUE(meldungen.empty());

    // Beyond that tolerance the fallbacks differ: the arc cosine returns 0, the arc sine hands
    // back its argument.
    EXPECT_EQ(ArcCosGeprueft(1.1), 0.0);
    EXPECT_EQ(ArcSinGeprueft(1.1), 1.1);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], "Error in ACOS argument =  1.10000000000000E+0000");
    EXPECT_EQ(meldungen[1], "Error in ASIN argument =  1.10000000000000E+0000");
    // A NaN argument stays NaN instead of turning into an angle.
    EXPECT_TRUE(std::isnan(ArcCosGeprueft(kNaN)));
    EXPECT_TRUE(std::isnan(ArcSinGeprueft(kNaN)));
}

TEST(AstMathMeldungen, StandardOutputIsNotFlooded) {
    // With the standard-output sink, a loop that keeps passing bad arguments
    // writes the first lines only; a replaced sink still receives every line.
    astmath::SetzeMeldungsausgabe({});
    // The line count outlives a single test, so it starts from zero here; otherwise earlier lines
    // would use up part of the cap.
    astmath::MeldungszaehlerZuruecksetzen();
    ::testing::internal::CaptureStdout();
    // Two bad calls per pass make 10000 messages, of which only the first MaxMeldungszeilen may be
    // printed.
    for (int k = 0; k < 5000; ++k) {
        RealPotenz(-8.0, 0.5);
        ArcCosGeprueft(1.1);
    }
    std::fflush(stdout);
    const std::string ausgabe = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(ausgabe.begin(), ausgabe.end(), '\n'), astmath::MaxMeldungszeilen);
    // The power call comes first in the loop, so its message must be the first line kept.
    EXPECT_EQ(ausgabe.substr(0, ausgabe.find('\n')),
              "Error in POWER with base = -8.00000000000000E+0000 and Pwr =  5.00000000000000E-0001");

    int gezaehlt = 0;
    astmath::SetzeMeldungsausgabe([&](const std::string&) { ++gezaehlt; });
    for (int k = 0; k < 500; ++k) ArcSinGeprueft(2.0);
    // The sink refers to the local counter and must be released before the test returns.
    astmath::SetzeMeldungsausgabe({});
    EXPECT_EQ(gezaehlt, 500);
}

TEST_F(AstMath, AreaSinusHyperbolicusIsOddAndKeepsPrecision) {
    // asinh x = ln(2x) + 1/(4x^2) - 3/(32x^4) + ... for large x.
    for (double x : {1e3, 1e5, 1e8, 1e12}) {
        const double soll = std::log(2 * x) + 1 / (4 * x * x) - 3 / (32 * x * x * x * x);
        EXPECT_NEAR(AreaSinusHyperbolicus(x), soll, 1e-15 * soll) << x;
        // Odd symmetry must hold exactly. The plain formula ln(x + sqrt(x*x + 1)) fails for x =
        // -1e8: the root rounds to 1e8, the sum is 0 and the logarithm infinite.
        EXPECT_EQ(AreaSinusHyperbolicus(-x), -AreaSinusHyperbolicus(x)) << x;
    }
    EXPECT_EQ(AreaSinusHyperbolicus(0.0), 0.0);
    EXPECT_NEAR(AreaSinusHyperbolicus(-0.75), -std::log(2.0), 1e-15);  // sinh(ln 2) = 0.75
}

TEST_F(AstMath, ScalarHelpers) {
    // Only values above zero count as positive, so zero gives -1.
    EXPECT_EQ(Vorzeichen(0.0), -1.0);
    EXPECT_EQ(Vorzeichen(1e-300), 1.0);
    EXPECT_DOUBLE_EQ(ReduziereWinkel(370.0, 360.0), 10.0);
    // Reduction keeps the sign: -370 becomes -10, not 350, and -200 stays as it is.
    EXPECT_DOUBLE_EQ(ReduziereWinkel(-370.0, 360.0), -10.0);
    EXPECT_EQ(ReduziereWinkel(-200.0, 360.0), -200.0);
    EXPECT_TRUE(std::isnan(ReduziereWinkel(kNaN, 360.0)));
    EXPECT_TRUE(IstGanzzahl(3.0000000000001));
    EXPECT_TRUE(IstGanzzahl(-2.9999999999999));
    EXPECT_FALSE(IstGanzzahl(3.1));
    // 3e9 is whole but lies above 2147483647, the largest 32-bit integer, and is answered with
    // false.
    EXPECT_FALSE(IstGanzzahl(3e9));
    EXPECT_EQ(VorzeichenPotenz(3), -1.0);
    EXPECT_EQ(VorzeichenPotenz(-4), 1.0);
    // The first value on a tie.
    EXPECT_FALSE(std::signbit(MinimumReal(0.0, -0.0)));
    // Both zeros compare equal, so only the sign bit shows which argument came back.
    EXPECT_TRUE(std::signbit(MaximumReal(-0.0, 0.0)));
    EXPECT_EQ(MinimumReal(2.0, 1.0), 1.0);
    EXPECT_EQ(MaximumReal(2.0, 1.0), 2.0);
    EXPECT_NEAR(SinusHyperbolicus(1.0), std::sinh(1.0), 1e-15);
    EXPECT_NEAR(AreaSinusHyperbolicus(std::sinh(0.7)), 0.7, 1e-15);
}

TEST_F(AstMath, VectorOperations) {
    Vektor4 x{1, 0, 0, 0}, y{0, 1, 0, 0}, z;
    Kreuzprodukt(x, y, z);
    EXPECT_EQ(z[2], 1.0);
    // The cross product also stores the length of its result in element 3.
    EXPECT_EQ(z[3], 1.0);
    Vektor4 a{3, 4, 12, 0};
    VektorBetrag(a);
    EXPECT_EQ(a[3], 13.0);
    Vektor4 winzig{1e-7, 0, 0, 5};
    VektorBetrag(winzig);
    // A length of 1e-7 is treated as zero, and the old 5 in element 3 is overwritten.
    EXPECT_EQ(winzig[3], 0.0);
    EXPECT_EQ(Skalarprodukt(a, Vektor4{1, 1, 1, 0}), 19.0);

    // Turning an orbit-frame vector into the reference frame.
    Vektor4 out;
    // A positive angle turns the axes, not the vector, so -pi/2 carries the x axis onto +y.
    // Element 3 passes through unchanged.
    DreheUmZAchse(Vektor4{1, 0, 0, 1}, -M_PI / 2, out);
    EXPECT_NEAR(out[0], 0.0, 1e-15);
    EXPECT_NEAR(out[1], 1.0, 1e-15);
    EXPECT_EQ(out[3], 1.0);
    DreheUmXAchse(Vektor4{0, 1, 0, 1}, -M_PI / 2, out);
    EXPECT_NEAR(out[1], 0.0, 1e-15);
    EXPECT_NEAR(out[2], 1.0, 1e-15);

    // The lengths in element 3 are filled in before the angle is asked for; x and y were created
    // with 0 there.
    VektorBetrag(x);
    VektorBetrag(y);
    EXPECT_NEAR(VektorWinkel(x, y), M_PI / 2, 1e-15);
    Vektor4 minus_x{-2, 0, 0, 0};
    VektorBetrag(minus_x);
    EXPECT_EQ(VektorWinkel(x, minus_x), M_PI);
    Vektor4 null{0, 0, 0, 0};
    // A vector of length 0 has no direction; the marker 999999.1 lies far outside the real range
    // of 0 to pi.
    EXPECT_EQ(VektorWinkel(x, null), 999999.1);
}

}  // namespace
