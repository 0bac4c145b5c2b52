// Rocket-equation helpers. Reference values are worked by hand from the
// rocket equation dv = c * ln(m0 / m1) (c = effective exhaust velocity).
#include "vehicles/model/raketengleichung.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stage 1 100000/10000 kg, stage 2 20000/2000 kg, 3000 and 4000 m/s.
Zorbelntyp zweistufer()
{
    Zorbelntyp z = NeuerZorbel();
    z.Name = "Zweistufer";
    z.Stufenzahl = 2;
    z.Vollmasse[1] = 100000;
    z.Leermasse[1] = 10000;
    z.Impuls[1] = 3000;
    z.Vollmasse[2] = 20000;
    z.Leermasse[2] = 2000;
    z.Impuls[2] = 4000;
    return z;
}

struct Raketengleichung : ::testing::Test {
    void SetUp() override { ZorbeltabellenLeeren(); }
    void TearDown() override { ZorbeltabellenLeeren(); }
};

TEST_F(Raketengleichung, ZweistuferMassenUndIdealgeschwindigkeit)
{
    const Zorbelntyp z = zweistufer();
    Stufenmassentyp m;
    StufenmassenBerechnen(z, m, 1000, 500);
    EXPECT_EQ(m.Stufenzahl, 2);
    EXPECT_DOUBLE_EQ(m.Startmasse[1], 121500);
    EXPECT_DOUBLE_EQ(m.Startmasse[2], 21000);
    EXPECT_DOUBLE_EQ(m.Brennschlussmasse[1], 31500);
    EXPECT_DOUBLE_EQ(m.Brennschlussmasse[2], 3000);

    Stufengeschwindigkeittyp v;
    const double ideal = Idealgeschwindigkeit(z, v, 1000, 500);
    // 3000 ln(121500/31500) = 4049.78, 4000 ln 7 = 7783.64
    EXPECT_NEAR(v[0], 4049.78, 0.01);
    EXPECT_NEAR(v[1], 7783.64, 0.01);
    EXPECT_NEAR(ideal, 11833.42, 0.01);
    EXPECT_EQ(v[2], 0);

    Zorbelliste[1] = z;
    Zorbelanzahl = 1;
    EXPECT_NEAR(IdealgeschwindigkeitNr(1, v, 1000, 500), 11833.42, 0.01);
    EXPECT_EQ(IdealgeschwindigkeitNr(2, v, 1000, 500), 0);
}

TEST_F(Raketengleichung, VerkleidungJeNachStufenzahl)
{
    Zorbelntyp z = zweistufer();
    for (int j = 3; j <= 4; ++j) {
        z.Vollmasse[j] = 1000;
        z.Leermasse[j] = 100;
        z.Impuls[j] = 3000;
    }
    Stufenmassentyp m;
    StufenmassenBerechnen(z, m, 0, 500);
    // Four stages: the fairing is added at stage 2 and passed down.
    EXPECT_DOUBLE_EQ(m.Startmasse[4], 1000);
    EXPECT_DOUBLE_EQ(m.Startmasse[3], 2000);
    EXPECT_DOUBLE_EQ(m.Startmasse[2], 22500);
    EXPECT_DOUBLE_EQ(m.Brennschlussmasse[2], 4500);
    EXPECT_DOUBLE_EQ(m.Startmasse[1], 122500);
    EXPECT_DOUBLE_EQ(m.Brennschlussmasse[1], 32500);

    Zorbelntyp eins = NeuerZorbel();
    eins.Vollmasse[1] = 1000;
    eins.Leermasse[1] = 100;
    eins.Anzahl[1] = 4;
    StufenmassenBerechnen(eins, m, 50, 500);
    EXPECT_EQ(m.Stufenzahl, 1);
    EXPECT_DOUBLE_EQ(m.Startmasse[1], 4050);  // no fairing on a one-stage vehicle
    EXPECT_DOUBLE_EQ(m.Brennschlussmasse[1], 450);
}

TEST_F(Raketengleichung, FehlerhafteStufe)
{
    Zorbelntyp z = zweistufer();
    z.Leermasse[2] = 0;  // burnout mass 0 with no payload
    Stufengeschwindigkeittyp v;
    // The record version keeps the stages summed before the failure.
    EXPECT_DOUBLE_EQ(Idealgeschwindigkeit(z, v, 0, 0), 3000 * std::log(120000.0 / 30000.0));
    EXPECT_EQ(v[1], 0);
    Zorbelliste[1] = z;
    Zorbelanzahl = 1;
    try {
        IdealgeschwindigkeitNr(1, v, 0, 0);
        FAIL() << "no error";
    } catch (const ZorbelRechenfehler& e) {
        EXPECT_STREQ(e.what(), "Gleitkommadivision durch Null");
    }
}

TEST_F(Raketengleichung, NutzlastFuerGeschwindigkeit)
{
    Zorbelntyp z = zweistufer();
    z.Nutzlast = 0;
    Stufengeschwindigkeittyp v;
    // The vehicle reaches 11833.42 m/s with 1000 kg and a 500 kg fairing.
    const double p = NutzlastFuerGeschwindigkeit(z, v, 11833.42, 500);
    EXPECT_NEAR(p, 1000, 0.5);
    EXPECT_NEAR(v[0] + v[1], 11833.42, 1.5);
    // Unreachable: a negative payload, not clamped.
    EXPECT_LT(NutzlastFuerGeschwindigkeit(z, v, 16000, 500), 0);

    Zorbelliste[1] = z;
    Zorbelanzahl = 1;
    EXPECT_NEAR(NutzlastFuerGeschwindigkeitNr(1, v, 11833.42, 500), 1000, 0.5);
    EXPECT_EQ(NutzlastFuerGeschwindigkeitNr(3, v, 11833.42, 500), 0);
    Zorbelliste[1].Stufenzahl = 0;  // no top stage
    EXPECT_EQ(NutzlastFuerGeschwindigkeitNr(1, v, 11833.42, 500), 0);
}

TEST_F(Raketengleichung, NutzlastIterationEndetNachZehnDurchgaengen)
{
    // One stage with four units: the record version corrects with the
    // mass of all units, the vehicle-number version with one unit's dry
    // mass, so the latter converges slowly. Reference: the pass rule
    // P := exp((v(P) - v_req) / c) * (P + m) - m, run ten times by hand
    // with v(P) = c ln((4*F + P) / (4*L + P)).
    Zorbelntyp z = NeuerZorbel();
    z.Stufenzahl = 1;
    z.Vollmasse[1] = 10000;
    z.Leermasse[1] = 1000;
    z.Impuls[1] = 3000;
    z.Anzahl[1] = 4;
    z.Nutzlast = 0;
    Zorbelliste[1] = z;
    Zorbelanzahl = 1;
    const double c = 3000, vreq = 5000, mkorr = 1000;
    auto geschw = [&](double p) { return c * std::log((40000 + p) / (4000 + p)); };
    std::vector<double> folge{0};
    double p = 0;
    for (int pass = 0; pass < 12; ++pass) {
        p = std::exp((geschw(p) - vreq) / c) * (p + mkorr) - mkorr;
        folge.push_back(p);
    }
    ASSERT_GT(std::fabs(geschw(folge[9]) - vreq), 1.0);  // still not converged
    Stufengeschwindigkeittyp v;
    const double r = NutzlastFuerGeschwindigkeitNr(1, v, vreq, 0);
    EXPECT_DOUBLE_EQ(r, folge[10]);
    EXPECT_NE(r, folge[11]);
    EXPECT_NEAR(v[0], geschw(folge[9]), 1e-9);  // stage velocity of the last evaluation
}

TEST_F(Raketengleichung, MaxZusatzleermasse)
{
    Zorbelliste[1] = zweistufer();
    Zorbelanzahl = 1;
    Stufengeschwindigkeittyp v;
    // Target: velocity with 1000 kg payload, 500 kg fairing and 100 kg more
    // top-stage dry mass (the full mass stays), by hand:
    // 3000 ln(121500/31500) + 4000 ln(21000/3100).
    const double ziel = 3000 * std::log(121500.0 / 31500.0) + 4000 * std::log(21000.0 / 3100.0);
    const double r = MaxZusatzleermasse(1, v, 1000, 500, ziel - 0.001);
    EXPECT_EQ(r, 101);  // first whole kilogram at which it falls below
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);  // table unchanged
    EXPECT_EQ(MaxZusatzleermasse(1, v, 1000, 500, 20000), 0);
    EXPECT_THROW(MaxZusatzleermasse(1, v, 1000, 500, 0), ZorbelRechenfehler);
    EXPECT_THROW(MaxZusatzleermasse(1, v, 1000, 500, -5), ZorbelRechenfehler);
    EXPECT_THROW(MaxZusatzleermasse(1, v, 1000, 500, NAN), ZorbelRechenfehler);
    // A top stage without full mass would never slow the vehicle down.
    Zorbelliste[1].Stufenzahl = 3;
    EXPECT_THROW(MaxZusatzleermasse(1, v, 1000, 500, 100), ZorbelRechenfehler);
    EXPECT_EQ(Zorbelliste[1].Stufenzahl, 3);
    // Neither would a top stage without exhaust velocity: the search ends
    // at its step limit with a message instead of running forever.
    Zorbelliste[1].Stufenzahl = 2;
    Zorbelliste[1].Impuls[2] = 0;
    EXPECT_THROW(MaxZusatzleermasse(1, v, 1000, 500, 100), ZorbelRechenfehler);
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);
}

TEST_F(Raketengleichung, ZweiteNutzlast)
{
    Zorbelntyp z = zweistufer();
    z.Verlust = 0;
    Zorbelliste[1] = z;
    Zorbelanzahl = 1;
    Stufengeschwindigkeittyp v;
    EXPECT_EQ(ZweiteNutzlast(2, v, 9000, 100, 9500, 0), 0);
    // First payload 100 kg released at 9000 m/s; the second payload k is
    // the largest for which the top stage still reaches 9500 m/s.
    const double k = ZweiteNutzlast(1, v, 9000, 100, 9500, 0);
    ASSERT_GT(k, 0);
    // Check k and k + 1 by hand with the formula of the two burns.
    auto erreicht = [&](double kk) {
        const double s2 = 20000 + 100 + kk, b2 = 2000 + 100 + kk;
        const double vUnten = 3000 * std::log((100000 + s2) / (10000 + s2));
        const double m1 = s2 / std::exp((9000 - vUnten) / 4000);
        if (m1 < b2)
            return false;
        return 9500 <= 9000 + 4000 * std::log((m1 - 100) / (b2 - 100));
    };
    EXPECT_TRUE(erreicht(k));
    EXPECT_FALSE(erreicht(k + 1));
    // A second velocity below the first: every kilogram up to the payload
    // limit of the first orbit fits.
    EXPECT_EQ(ZweiteNutzlast(1, v, 9000, 100, 8000, 0),
              std::trunc(NutzlastFuerGeschwindigkeitNr(1, v, 9000, 0) - 100));
}

TEST(SekundenAlsText, Teile)
{
    struct Fall {
        double s;
        const char* text;
    } faelle[] = {
        {90061, "1 Tage 1 Std. 1 Min. 1 Sec."},
        {3600, "1 Std. "},
        {31536000 + 59.5, "1 Jahre 59 Sec."},
        {2 * 31536000.0 + 86400 * 3, "2 Jahre 3 Tage "},
        {0.5, ""},
        {-100, ""},
        {NAN, ""},
    };
    for (const Fall& f : faelle) {
        std::string t;
        SekundenAlsText(t, f.s);
        EXPECT_EQ(t, f.text) << f.s;
    }
}

TEST(Stufenstruktur, Triebwerksgrenzen)
{
    struct Fall {
        bool h2;
        double schub, triebwerk;
    } faelle[] = {{true, 200, 280}, {false, 200, 260}, {false, 1000, 800}, {true, 999, 999},
                  {true, 29, 72.5}, {true, 30, 54}, {false, 69, 110.4}, {false, 70, 91}};
    for (const Fall& f : faelle) {
        Stufenstrukturtyp s;
        s.Wasserstoff = f.h2;
        s.Schub = f.schub;
        StufenstrukturBerechnen(s);
        EXPECT_NEAR(s.Triebwerk, f.triebwerk, 1e-9) << f.schub;
    }
}

TEST(Stufenstruktur, TanksUndDruckgasJeFoerderart)
{
    // Tank and pressurant masses of the four supply kinds, with the tank
    // thresholds (M > 100000, M > 30000) on both sides; worked by hand.
    struct Fall {
        bool druck, h2;
        double m, tanks, druckgas;
    } const faelle[] = {
        {true, true, 10000, 1170, 347.604},        // 0.117 M, 2.792 M 12.45 / 1000
        {true, false, 10000, 350.5, 112.05},       // 0.03505 M, 0.9 M 12.45 / 1000
        {false, true, 150000, 5340, 334.24428},    // 0.0356 M, 2.792 M 0.7981 / 1000
        {false, true, 100000, 4000, 222.82952},    // 0.04 M (not above 100000)
        {false, true, 30000, 1470, 66.848856},     // 0.049 M (not above 30000)
        {false, false, 100001, 1230.812308, 71.82971829},  // 0.012308 M
        {false, false, 100000, 2040, 71.829},      // 0.0204 M
    };
    for (const Fall& f : faelle) {
        Stufenstrukturtyp s;
        s.Druckfoerderung = f.druck;
        s.Wasserstoff = f.h2;
        s.Treibstoff = f.m;
        StufenstrukturBerechnen(s);
        EXPECT_NEAR(s.Tanks, f.tanks, 1e-6) << f.druck << f.h2 << " " << f.m;
        EXPECT_NEAR(s.Druckgas, f.druckgas, 1e-6) << f.druck << f.h2 << " " << f.m;
    }

    // Last stage under 10 t on top: shroud 0.17409 N, guidance 0.0057 G.
    Stufenstrukturtyp o;
    o.LetzteStufe = true;
    o.Schub = 20;  // 2.2 F = 44 kg
    o.Treibstoff = 1000;
    o.Nutzlastspitze = 5000;
    StufenstrukturBerechnen(o);
    const double huelle = 870.45, adapter = 117.409, tanks = 20.4, struktur = 2.55, druckgas = 0.71829;
    const double g = 1000 + huelle + 5000 + tanks + 44 + struktur + adapter + druckgas;
    EXPECT_NEAR(o.Nutzlasthuelle, huelle, 1e-9);
    EXPECT_NEAR(o.Adapter, adapter, 1e-9);
    EXPECT_NEAR(o.Lenkung, 0.0057 * g, 1e-9);
    EXPECT_NEAR(o.Gesamtmasse, g + 0.0057 * g - huelle - 5000, 1e-9);
}

TEST(Stufenstruktur, UntereStufeVonHand)
{
    // Kerosene, pump-fed, common bulkhead, not the last stage:
    // F 500 kN, M 50000 kg, N 10000 kg on top.
    Stufenstrukturtyp s;
    s.Schub = 500;
    s.Treibstoff = 50000;
    s.Nutzlastspitze = 10000;
    StufenstrukturBerechnen(s);
    const double tanks = 1020, druckgas = 35.9145, struktur = 127.5, adapter = 100;
    const double g = 50000 + 10000 + tanks + 500 + struktur + adapter + druckgas;  // 61783.4145
    const double gesamt = g + 0.00285 * g - 10000;
    EXPECT_NEAR(s.Tanks, tanks, 1e-9);
    EXPECT_NEAR(s.Druckgas, druckgas, 1e-9);
    EXPECT_NEAR(s.Treibstoffreste, 750, 1e-9);
    EXPECT_NEAR(s.Gesamtmasse, gesamt, 1e-6);
    EXPECT_NEAR(s.Leermasse, gesamt - 50000 - 0.4256 * druckgas, 1e-6);
    EXPECT_NEAR(s.Brennschlussmasse, s.Leermasse + 750 + 0.4256 * druckgas, 1e-6);

    // Hydrogen last stage with separate tanks, N 12000 kg (>= 10000).
    Stufenstrukturtyp o;
    o.Wasserstoff = o.LetzteStufe = o.GetrennteTanks = true;
    o.Schub = 100;
    o.Treibstoff = 20000;
    o.Nutzlastspitze = 12000;
    StufenstrukturBerechnen(o);
    EXPECT_NEAR(o.Triebwerk, 140, 1e-9);
    EXPECT_NEAR(o.Tanks, 980, 1e-9);
    EXPECT_NEAR(o.Struktur, 122.5, 1e-9);
    EXPECT_NEAR(o.Zwischentanksektion, 122.5, 1e-9);
    EXPECT_NEAR(o.Nutzlasthuelle, 1431.6, 1e-9);
    EXPECT_NEAR(o.Adapter, 0.02 * (1431.6 + 12000), 1e-9);
}

}  // namespace
