#include "common/sonderwerte.hpp"
#include "core/sincos_hoehe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class Atmosphaere : public ::testing::Test {
protected:
    void SetUp() override { SinCosHoeheTabellenAufbauen(); }
    void TearDown() override { Atmosphaerenwahl = AtErde; }
};

TEST(SinCosTabellen, LookupsTakeTheEntryAtOrBelowTheAngle) {
    const auto& sin_t = SinusTabelle();
    const auto& cos_t = CosinusTabelle();
    EXPECT_EQ(SinGrad(90.0), sin_t[9000]);
    EXPECT_EQ(CosGrad(0.0), cos_t[0]);
    EXPECT_EQ(CosGrad(0.0), 1.0);
    EXPECT_EQ(SinGrad(0.019), sin_t[1]);       // truncated to 0.01 deg
    EXPECT_EQ(SinGrad(30.009), SinGrad(30.0));
    EXPECT_EQ(SinGrad(360.0), sin_t[36000]);
    EXPECT_EQ(SinGrad(361.5), SinGrad(1.5));
    EXPECT_EQ(SinGrad(-361.5), -SinGrad(1.5));
    EXPECT_EQ(SinGrad(-30.0), -SinGrad(30.0));
    EXPECT_EQ(CosGrad(-30.0), CosGrad(30.0));
    EXPECT_EQ(CosGrad(725.0), CosGrad(5.0));
}

TEST(SinCosTabellen, EntriesAreSineAndCosineOfTheAccumulatedAngle) {
    // The angle of entry i is 0.01 added i times, which drifts from i/100
    // by far less than 1e-9 degrees: every entry agrees with the exact sine
    // and cosine of i/100 degrees to better than 1e-10.
    const auto& sin_t = SinusTabelle();
    const auto& cos_t = CosinusTabelle();
    ASSERT_EQ(sin_t.size(), 36001u);
    double max_abw = 0.0;
    for (int i = 0; i <= 36000; i += 7) {
        const double rad = i / 100.0 * M_PI / 180.0;
        max_abw = std::max(max_abw, std::fabs(sin_t[i] - std::sin(rad)));
        max_abw = std::max(max_abw, std::fabs(cos_t[i] - std::cos(rad)));
    }
    EXPECT_LT(max_abw, 1e-10);
    EXPECT_NEAR(sin_t[3000], 0.5, 1e-12);
    EXPECT_NEAR(sin_t[36000], 0.0, 1e-10);
}

TEST(SinCosTabellen, AngleAdvancesByRepeatedAdditionOfAHundredthDegree) {
    // The table build adds 0.01 to a running angle for each entry; the sum
    // drifts from i * 0.01 in its last bits, which changes the sine or cosine
    // of almost every entry. The entries are those of the running angle,
    // bit for bit, converted with pi/180 = 0.017453292519943295769.
    const auto& sin_t = SinusTabelle();
    const auto& cos_t = CosinusTabelle();
    double winkel = 0.0;
    int abweichend_von_index_mal_schritt = 0;
    for (int i = 0; i <= 36000; ++i) {
        const double rad = winkel * 0.017453292519943295769;
        ASSERT_EQ(sin_t[i], std::sin(rad)) << i;
        ASSERT_EQ(cos_t[i], std::cos(rad)) << i;
        const double rad_index = (i * 0.01) * 0.017453292519943295769;
        if (std::sin(rad_index) != sin_t[i] || std::cos(rad_index) != cos_t[i]) ++abweichend_von_index_mal_schritt;
        winkel += 0.01;
    }
    EXPECT_GT(abweichend_von_index_mal_schritt, 30000);  // the two builds really differ
}

TEST(SinCosTabellen, NonFiniteAnglesGiveNaN) {
    EXPECT_TRUE(std::isnan(SinGrad(kNaN)));
    EXPECT_TRUE(std::isnan(CosGrad(kNaN)));
    EXPECT_TRUE(std::isnan(SinGrad(kInf)));
    EXPECT_TRUE(std::isnan(SinGrad(-kInf)));
    EXPECT_TRUE(std::isnan(CosGrad(kInf)));
    // Huge finite angles are reduced, not read beyond the table.
    EXPECT_TRUE(std::isfinite(SinGrad(1e300)));
    EXPECT_TRUE(std::isfinite(CosGrad(-1e300)));
}

TEST_F(Atmosphaere, EarthTablesAndTheirEdges) {
    ASSERT_EQ(Atmosphaerenwahl, AtErde);
    EXPECT_EQ(LuftdruckBeiHoehe(0.0), 1.0135);
    EXPECT_EQ(LuftdruckBeiHoehe(-50.0), LuftdruckBeiHoehe(0.0));
    EXPECT_EQ(LuftdruckBeiHoehe(100000.0), LuftdruckTabelle()[100000]);
    EXPECT_NEAR(LuftdruckBeiHoehe(100000.0), 1.0135 * std::exp(-100000.0 / 8400.0), 1e-18);
    EXPECT_EQ(LuftdruckBeiHoehe(100000.001), 0.0);
    EXPECT_EQ(LuftdruckBeiHoehe(kInf), 0.0);
    EXPECT_EQ(LuftdruckBeiHoehe(-kInf), 1.0135);
    EXPECT_TRUE(std::isnan(LuftdruckBeiHoehe(kNaN)));
    EXPECT_TRUE(std::isnan(LuftdichteBeiHoehe(kNaN)));
    // p0 * exp(-h/H) at the whole metre below the height.
    EXPECT_NEAR(LuftdruckBeiHoehe(5000.7), 1.0135 * std::exp(-5000.0 / 8400.0), 1e-15);
    EXPECT_EQ(LuftdichteBeiHoehe(0.0), 1.0135 * 1.2041);
    EXPECT_NEAR(LuftdichteBeiHoehe(8400.0), 1.0135 * 1.2041 / M_E, 1e-15);
    EXPECT_EQ(LuftdichteBeiHoehe(200000.0), 0.0);
}

TEST_F(Atmosphaere, OtherBodiesUseTheirExponentialModel) {
    struct Fall {
        TAthmosphere modell;
        double p0, H, faktor;
    };
    for (const Fall f : {Fall{AtMars, 0.00636, 11100.0, 3.1446}, Fall{AtVenus, 92.0, 15900.0, 70.65},
                         Fall{AtTitan, 14.67, 21000.0, 0.3572}}) {
        SCOPED_TRACE(static_cast<int>(f.modell));
        Atmosphaerenwahl = f.modell;
        EXPECT_EQ(LuftdruckFormel(-10.0), f.p0);
        EXPECT_EQ(LuftdruckFormel(0.0), f.p0);
        EXPECT_EQ(LuftdruckBeiHoehe(0.0), f.p0);
        EXPECT_NEAR(LuftdruckBeiHoehe(f.H), f.p0 / M_E, f.p0 * 1e-15);
        EXPECT_NEAR(LuftdichteBeiHoehe(0.0), f.p0 * f.faktor, f.p0 * f.faktor * 1e-15);
        // Above the Earth table's top the models go on.
        EXPECT_GT(LuftdruckBeiHoehe(150000.0), 0.0);
    }
    Atmosphaerenwahl = AtVenus;
    EXPECT_EQ(LuftdruckBeiHoehe(0.0), 92.0);
    EXPECT_EQ(LuftdichteBeiHoehe(0.0), 92.0 * 70.65);
}

TEST_F(Atmosphaere, NoAtmosphereGivesZero) {
    Atmosphaerenwahl = AnonAthmosphere;
    for (double h : {-10.0, 0.0, 5000.0, 1e6}) {
        EXPECT_EQ(LuftdruckFormel(h), 0.0);
        EXPECT_EQ(LuftdruckBeiHoehe(h), 0.0);
        EXPECT_EQ(LuftdichteBeiHoehe(h), 0.0);
    }
}

TEST_F(Atmosphaere, TableBuildResetsTheSelectionToEarth) {
    Atmosphaerenwahl = AtMars;
    SinCosHoeheTabellenAufbauen();
    EXPECT_EQ(Atmosphaerenwahl, AtErde);
}

}  // namespace
