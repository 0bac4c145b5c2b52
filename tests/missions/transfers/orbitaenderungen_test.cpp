// The orbit-change calculators "Hohmann Bahnberechnungen" and "Einen
// Bahnpunkt ändern": rows, the three-burn search, the tables, C3 to
// apoapsis, the orbit of a period, the body lists and the charts. Reference
// values are worked by hand with vis-viva around the table Earth
// (G = 6.67408e-11, 5.9722e24 kg, 6378.1 km).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "core/planetentabelle.hpp"
#include "core/sincos_hoehe.hpp"
#include "missions/transfers/einimpulsaenderung.hpp"
#include "missions/transfers/orbitaenderungen.hpp"

namespace {

constexpr double kMu = 6.67408e-11 * 5.9722e24;
constexpr double kRErdeKm = 6378.1;

// Speed at height h (km) on the orbit with apsis heights hp, ha (km).
double v(double h, double hp, double ha)
{
    return std::sqrt(kMu * (2 / ((kRErdeKm + h) * 1e3) - 2 / ((2 * kRErdeKm + hp + ha) * 1e3)));
}
double periode(double hp, double ha)
{
    const double a = (2 * kRErdeKm + hp + ha) / 2 * 1e3;
    return 2 * M_PI * std::sqrt(a * a * a / kMu);
}

Bahnkoerper erde_bahn()
{
    Bahnkoerper k;
    k.Radius = kRErdeKm;
    k.Masse = 5.9722e24;
    k.Art = AErde;
    k.Index = 3;
    return k;
}

OrbitaenderungEingabe leo_geo(double inkl)
{
    OrbitaenderungEingabe e;
    e.peristart = e.apostart = 200;
    e.periende = e.ApoEnde = 35786;
    e.inklstart = inkl;
    e.inklend = 0;
    return e;
}

struct TransferOrbit : ::testing::Test {
    erg::TErgebnisTabelle tab;
    void SetUp() override
    {
        SinCosHoeheTabellenAufbauen();
        GrafikModulZuruecksetzen();
    }
};

TEST_F(TransferOrbit, LeoGeoZeilen)
{
    // dv1 = v_p(transfer) - v_c(LEO) = 2454.6, dv2 = v_c(GEO) - v_a(transfer)
    // = 1477.3, 3931.8 in all; periods 1 h 28 m, 10 h 31 m, 23 h 56 m.
    const double d1 = v(200, 200, 35786) - v(200, 200, 200);
    const double d2 = v(35786, 35786, 35786) - v(35786, 200, 35786);
    ASSERT_NEAR(d1, 2454.6, 0.05);
    ASSERT_NEAR(d2, 1477.3, 0.05);
    OutputRec aus;
    const double dv = OrbitaenderungBerechnen(leo_geo(0), erde_bahn(), tab, aus);
    EXPECT_NEAR(dv, d1 + d2, 1e-6);
    const std::vector<std::string> kopf = {"Bahn", "Parameter", "v-Kreisbahn Peri", "v-Kreisbahn Apo",
                                           "v-real Peri", "v-real Apo", "ΔV"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(tab.Cell(c, 0), kopf[static_cast<std::size_t>(c)]);
    EXPECT_EQ(tab.Cell(0, 1), "Ausgangsbahn\r[km]");
    EXPECT_EQ(tab.Cell(1, 1), "200,00 × 200,00 × 0,00 °");
    EXPECT_EQ(tab.Cell(6, 1), "");
    EXPECT_EQ(tab.Cell(0, 2), "Anpassung Apo");
    EXPECT_EQ(tab.Cell(1, 2), "200,00 × 35.786,00 × 0,00 °");
    EXPECT_EQ(tab.Cell(6, 2), "2.454,6");
    EXPECT_EQ(tab.Cell(4, 2), zahlen::VarRecToText(v(200, 200, 35786)));
    EXPECT_EQ(tab.Cell(0, 3), "Anpassung Peri");
    EXPECT_EQ(tab.Cell(6, 3), "1.477,3");
    EXPECT_EQ(tab.Cell(0, 4), "Anpassung Inklination");
    EXPECT_EQ(tab.Cell(0, 5), "Zielbahn:");
    EXPECT_EQ(tab.Cell(1, 5), " 35.786,00 × 35.786,00 × 0,00 °");
    EXPECT_EQ(tab.Cell(2, 5), "Summe:");
    EXPECT_EQ(tab.Cell(3, 5), "3.931,8");
    EXPECT_TRUE(tab.ZelleAt(3, 5)->hervorgehoben);
    EXPECT_EQ(tab.Cell(0, 6), "Umlaufdauer: Ausgangsbahn");
    EXPECT_EQ(tab.Cell(1, 6), "1 h 28 m ");
    EXPECT_EQ(tab.Cell(0, 7), "Umlaufdauer: Zwischenbahn");
    EXPECT_EQ(tab.Cell(1, 7), Tsonne::Sectostr(periode(200, 35786), true));
    EXPECT_EQ(tab.Cell(1, 7), "10 h 31 m ");
    EXPECT_EQ(tab.Cell(1, 8), "23 h 56 m ");

    // From 28.5 degrees: the turn at GEO on the transfer's apoapsis speed,
    // 2 * 1597.4 * sin 14.25 = 786.4 m/s, 4718.2 in all.
    const double turn = 2 * v(35786, 200, 35786) * std::sin(14.25 * M_PI / 180);
    ASSERT_NEAR(turn, 786.4, 0.05);
    EXPECT_NEAR(OrbitaenderungBerechnen(leo_geo(28.5), erde_bahn(), tab, aus), d1 + d2 + turn, 1e-6);
    EXPECT_EQ(tab.Cell(6, 4), "786,39");
    EXPECT_EQ(tab.Cell(3, 5), "4.718,2");

    // Split between the burns: the best split of the two law-of-cosines
    // costs (a fine scan here), 4267.0 m/s; the rows show the inclination
    // after the first burn.
    double best = 1e300;
    const double v1 = v(200, 200, 200), vp = v(200, 200, 35786), va = v(35786, 200, 35786),
                 v2 = v(35786, 35786, 35786);
    for (int k = 0; k <= 100000; ++k) {
        const double f = k / 100000.0, d = 28.5 * M_PI / 180;
        best = std::min(best, std::sqrt(v1 * v1 + vp * vp - 2 * v1 * vp * std::cos(f * d)) +
                                  std::sqrt(va * va + v2 * v2 - 2 * va * v2 * std::cos((1 - f) * d)));
    }
    ASSERT_NEAR(best, 4267.0, 0.5);
    OrbitaenderungEingabe opt = leo_geo(28.5);
    opt.UseOprPoint = true;
    EXPECT_NEAR(OrbitaenderungBerechnen(opt, erde_bahn(), tab, aus), best, 1e-3);
    EXPECT_GT(aus.Inklz, 0);
    EXPECT_LT(aus.Inklz, 28.5);
    EXPECT_EQ(tab.Cell(1, 2), zahlen::Format("200,00 × 35.786,00 × %.2n °", {aus.Inklz}));
}

TEST_F(TransferOrbit, PeriapsisZuerst)
{
    // 1000 x 5000 km -> 300 x 600 km is cheaper with the first burn at the
    // start's apoapsis (see the core's hand values): rows in that order.
    OrbitaenderungEingabe e;
    e.peristart = 1000;
    e.apostart = 5000;
    e.periende = 300;
    e.ApoEnde = 600;
    e.inklstart = e.inklend = 10;
    OutputRec aus;
    OrbitaenderungBerechnen(e, erde_bahn(), tab, aus);
    ASSERT_FALSE(aus.zuerstApoaendern);
    EXPECT_EQ(tab.Cell(0, 2), "Anpassung Peri");
    EXPECT_EQ(tab.Cell(1, 2), "300,00 × 5.000,00 × 10,00 °");
    EXPECT_EQ(tab.Cell(0, 3), "Anpassung Inklination");
    EXPECT_EQ(tab.Cell(0, 4), "Anpassung Apo");
    EXPECT_EQ(tab.Cell(1, 4), "300,00 × 600,00 × 10,00 °");
    EXPECT_EQ(tab.Cell(3, 5), "1.029,6");
}

TEST_F(TransferOrbit, DvMin)
{
    // LEO -> GEO: no way through a higher apoapsis beats the two burns.
    DvMinErgebnis r = OrbitaenderungDvMin(leo_geo(0), erde_bahn(), tab);
    EXPECT_EQ(r.Apoapsis, 35786);
    EXPECT_NEAR(r.Summe, 3931.8, 0.05);
    EXPECT_EQ(tab.Cell(0, 2), "Zwischenbahn 1\r[km]");
    EXPECT_EQ(tab.Cell(1, 2), "200,00 × 35.786,00 × 0,00 °");
    EXPECT_EQ(tab.Cell(3, tab.RowCount() - 5), "3.931,8");
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "Umlaufdauer: Endbahn");

    // 200 x 18000 km -> GEO: the two burns (1946.9 m/s) stay the cheapest;
    // pairing the transfer's apsides by speed found "cheaper" ways.
    OrbitaenderungEingabe e = leo_geo(0);
    e.apostart = 18000;
    r = OrbitaenderungDvMin(e, erde_bahn(), tab);
    EXPECT_EQ(r.Apoapsis, 35786);
    EXPECT_NEAR(r.Summe, 1946.9, 0.05);

    // LEO -> 400,000 km circular (radius ratio 61): the bi-elliptic way
    // through a far apoapsis A is cheaper. Its cost by hand at the A found:
    // raise to A at 200 km, raise the periapsis to 400,000 km at A, lower A
    // at 400,000 km.
    e = leo_geo(0);
    e.periende = e.ApoEnde = 400000;
    r = OrbitaenderungDvMin(e, erde_bahn(), tab);
    const double A = r.Apoapsis;
    const double bi = (v(200, 200, A) - v(200, 200, 200)) + (v(A, 400000, A) - v(A, 200, A)) +
                      (v(400000, 400000, A) - v(400000, 400000, 400000));
    const double hohmann = (v(200, 200, 400000) - v(200, 200, 200)) +
                           (v(400000, 400000, 400000) - v(400000, 200, 400000));
    EXPECT_GT(A, 400000);
    EXPECT_NEAR(r.Summe, bi, 1e-6);
    EXPECT_LT(r.Summe, hohmann);

    // A target apoapsis of 0 would make the search step 0.
    e.ApoEnde = 0;
    try {
        OrbitaenderungDvMin(e, erde_bahn(), tab);
        ADD_FAILURE();
    } catch (const Rechenfehler& f) {
        EXPECT_EQ(f.Feld(), "ApoEnde");
    }
}

TEST_F(TransferOrbit, Tabellen)
{
    // "Tabelle", start apoapsis 200 .. 1200 km by 100: eleven rows, the last
    // one included; the start orbit's period in the last column.
    OrbitaenderungTabelle(leo_geo(0), erde_bahn(), 1, 200, 1200, 100, tab);
    ASSERT_EQ(tab.RowCount(), 12);
    EXPECT_EQ(tab.Cell(6, 0), "ΔV");
    EXPECT_EQ(tab.Cell(1, 11), "1.200,0");
    EXPECT_EQ(tab.Cell(7, 11), Tsonne::Sectostr(periode(200, 1200), true));
    // Inclination varied (degrees).
    OrbitaenderungTabelle(leo_geo(0), erde_bahn(), 2, 0, 30, 10, tab);
    ASSERT_EQ(tab.RowCount(), 5);
    EXPECT_EQ(tab.Cell(2, 4), "30,000");

    // "Tabelle Apo": from the rounded start apoapsis to twice that, the
    // extra periapsis speed of the higher start apoapsis added, and one row
    // beyond the end.
    const ApoBereich b = OrbitaenderungApoVorgabe(leo_geo(0), erde_bahn());
    EXPECT_EQ(b.start, 200);
    EXPECT_EQ(b.ende, 400);
    OrbitaenderungTabelleApo(leo_geo(0), erde_bahn(), b.start, b.ende, b.intervall, tab);
    ASSERT_EQ(tab.RowCount(), 13);
    EXPECT_EQ(tab.Cell(0, 0), "Apogäum\rkm");
    EXPECT_EQ(tab.Cell(0, 12), "420,00");
    EXPECT_EQ(tab.Cell(1, 1), "3.931,8");
    // The row of 300 km: start orbit 200 x 300 km, from its periapsis.
    const double dv300 = (v(200, 200, 35786) - v(200, 200, 300)) + (v(35786, 35786, 35786) - v(35786, 200, 35786));
    EXPECT_EQ(tab.Cell(1, 6), zahlen::VarRecToText(dv300 - v(200, 200, 200) + v(200, 200, 300)));
}

TEST_F(TransferOrbit, C3UndUmlaufszeitUndKoerper)
{
    // C3 = -10 km²/s² from 200 km: a = -mu / C3, apoapsis 2a - r_p.
    OrbitaenderungEingabe e = leo_geo(0);
    e.periende = 200;
    e.ApoEnde = -10;
    const double a = kMu / 10e6 / 1e3;  // km
    EXPECT_NEAR(C3InApo(e, erde_bahn()), 2 * a - (kRErdeKm + 200) - kRErdeKm, 1e-6);
    e.ApoEnde = 5;  // open orbit: a negative number
    EXPECT_LT(C3InApo(e, erde_bahn()), 0);
    // Below -2 mu / r_p = -121.2 km²/s² no orbit has the C3.
    e.ApoEnde = -130;
    EXPECT_THROW(C3InApo(e, erde_bahn()), Rechenfehler);

    // A sidereal day: the geostationary height, 35786 km within 1 km.
    const double geo = std::cbrt(kMu * 86164.1 * 86164.1 / (4 * M_PI * M_PI)) / 1e3 - kRErdeKm;
    ASSERT_NEAR(geo, 35786, 1);
    Apsiden p = OrbitMitUmlaufszeit(erde_bahn(), 200, 86164.1, true, 0);
    EXPECT_NEAR(p.peri, geo, 1e-6);
    EXPECT_EQ(p.apo, p.peri);
    p = OrbitMitUmlaufszeit(erde_bahn(), 200, 86164.1, false, 500);
    EXPECT_EQ(p.peri, 500);
    EXPECT_NEAR(p.apo, 2 * geo - 500, 1e-6);
    p = OrbitMitUmlaufszeit(erde_bahn(), 200, 86164.1, false, 80000);
    EXPECT_EQ(p.apo, 80000);
    EXPECT_NEAR(p.peri, 2 * geo - 80000, 1e-6);
    EXPECT_TRUE(UmlaufszeitPruefen(0));

    // The orbit point lies between the centre and the far end of the major
    // axis: -R <= b <= 2 a - R (heights, a from the centre); beyond, an
    // apsis would lie below the centre. Around the Sun in Mill. km the
    // same bounds scale by the unit.
    const double a_km = geo + kRErdeKm;
    struct Fall {
        double peri, bahnpunkt;
        bool gut;
        const char* feld;
    };
    for (const Fall& f : {Fall{200, 2 * a_km - kRErdeKm - 1, true, ""}, Fall{200, 2 * a_km - kRErdeKm + 1, false, ""},
                          Fall{200, -kRErdeKm + 1, true, ""}, Fall{200, -kRErdeKm - 1, false, ""},
                          Fall{-kRErdeKm, 500, false, "peristart"}}) {
        const Eingabefehler e =
            OrbitMitUmlaufszeitPruefen(erde_bahn(), f.peri, 86164.1, false, f.bahnpunkt, "peristart");
        EXPECT_EQ(!e, f.gut) << f.peri << " " << f.bahnpunkt << ": " << e.Meldung;
        EXPECT_EQ(e.Feld, f.feld) << f.bahnpunkt;
    }
    // A period whose orbit is too large for a number is refused, whatever
    // the orbit point.
    EXPECT_TRUE(OrbitMitUmlaufszeitPruefen(erde_bahn(), 200, 1e170, true, 0, "peristart"));

    // Lists: nothing for "Erde", the Moon for the planet Erde, all eleven
    // planet rows around the Sun.
    Bahnkoerper k = erde_bahn();
    EXPECT_TRUE(Koerperliste(k).empty());
    k.Art = APlanet;
    EXPECT_EQ(Koerperliste(k), std::vector<std::string>{"Mond"});
    Koerperbahn m;
    ASSERT_TRUE(KoerperbahnVon("Mond", k, m));
    EXPECT_NEAR(m.peri, (1 - 0.0549) * 384400 - kRErdeKm, 1e-6);
    EXPECT_NEAR(m.apo, (1 + 0.0549) * 384400 - kRErdeKm, 1e-6);
    EXPECT_EQ(m.inkl, 5.1454);
    EXPECT_FALSE(KoerperbahnVon("Phobos", k, m));
    Bahnkoerper sonne{696265, 1.98892e30, 1e6, "Mill. km", ASonneInKM, 0};
    EXPECT_EQ(Koerperliste(sonne).size(), 11u);
    ASSERT_TRUE(KoerperbahnVon("Mars", sonne, m));
    EXPECT_NEAR(m.apo, ((1 + 0.093389) * 227940000.0 - 696265) / 1e6, 1e-9);
}

TEST_F(TransferOrbit, Grafiken)
{
    OutputRec aus;
    OrbitaenderungBerechnen(leo_geo(0), erde_bahn(), tab, aus);
    OrbitaenderungGrafik(OrbitaenderungInput(leo_geo(0), erde_bahn()), aus, erde_bahn());
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Simulation Planetozentrisch");
    for (const char* name : {"Startbahn", "Übergangsbahn", "Endbahn"})
        EXPECT_NE(std::find(g.legenden.begin(), g.legenden.end(), name), g.legenden.end()) << name;
    // The target circle, the farthest orbit, goes round with all its points.
    const auto ende = std::find(g.legenden.begin(), g.legenden.end(), "Endbahn") - g.legenden.begin();
    const TMesswerte& kreis = g.serien[static_cast<std::size_t>(ende)];
    EXPECT_EQ(kreis.size(), 360u);
    double hoechste = 0;
    for (const TMessrecord& p : kreis)
        hoechste = std::max(hoechste, p.Y);
    EXPECT_NEAR(hoechste, kRErdeKm + 35786, 1);
    // In km: GEO lies 42,164 km from the centre.
    double weiteste = 0;
    for (const TMessrecord& p : g.serien[1])
        weiteste = std::max(weiteste, std::hypot(p.X, p.Y));
    EXPECT_NEAR(weiteste, kRErdeKm + 35786, 1);

    InputRec ein;
    EinImpulsEingabe e;
    e.periende = 35786;
    EinImpulsBerechnen(e, erde_bahn(), tab, ein);
    EinImpulsGrafik(ein, erde_bahn());
    EXPECT_EQ(g.titel, "Simulation Planetozentrisch");
    EXPECT_EQ(g.x_titel, "1000 km");
    ASSERT_EQ(g.legenden.size(), 2u);
    weiteste = 0;
    for (const TMessrecord& p : g.serien[1])
        weiteste = std::max(weiteste, std::hypot(p.X, p.Y));
    EXPECT_NEAR(weiteste, (kRErdeKm + 35786) / 1000, 0.001);

    // 200 x 1000 km -> 1000 x 5000 km: the start orbit's apoapsis is the new
    // orbit's periapsis; the two orbits meet there in the chart.
    e.peristart = 1000;
    e.apostart = 200;
    e.periende = 5000;
    EinImpulsBerechnen(e, erde_bahn(), tab, ein);
    EinImpulsGrafik(ein, erde_bahn());
    auto naechster = [](const TMesswerte& s, double x, double y) {
        double d = 1e300;
        for (const TMessrecord& p : s)
            d = std::min(d, std::hypot(p.X - x, p.Y - y));
        return d;
    };
    const double treffpunkt = (kRErdeKm + 1000) / 1000;
    EXPECT_LT(naechster(g.serien[0], -treffpunkt, 0), 1e-3);
    EXPECT_LT(naechster(g.serien[1], -treffpunkt, 0), 1e-3);
}

TEST_F(TransferOrbit, EinBahnpunkt)
{
    // 200, 200 -> 35786 km, 28.5 -> 0 degrees in one burn at 200 km: 2454.6
    // for the speed, 2579.5 more for the turn, 5034.0 (law of cosines).
    EinImpulsEingabe e;
    e.periende = 35786;
    e.inklstart = 28.5;
    e.inklend = 0;
    const double v1 = v(200, 200, 200), v2 = v(200, 200, 35786);
    const double s = std::sqrt(v1 * v1 + v2 * v2 - 2 * v1 * v2 * std::cos(28.5 * M_PI / 180));
    ASSERT_NEAR(s, 5034.0, 0.05);
    InputRec ein;
    EXPECT_NEAR(EinImpulsBerechnen(e, erde_bahn(), tab, ein), s, 1e-6);
    EXPECT_EQ(tab.Cell(1, 0), "Bahnparameter");
    EXPECT_EQ(tab.Cell(0, 2), "Anpassung Peri/Apo");
    EXPECT_EQ(tab.Cell(6, 2), "2.454,6");
    EXPECT_EQ(tab.Cell(0, 3), "Anpassung Inklination");
    EXPECT_EQ(tab.Cell(6, 3), "2.579,5");
    EXPECT_EQ(tab.Cell(1, 3), "200,00 × 35.786,00 × 28,50 °");
    EXPECT_EQ(tab.Cell(1, 4), " 200,00 × 35.786,00 × 0,00 °");
    EXPECT_EQ(tab.Cell(3, 4), "5.034,0");
    EXPECT_EQ(tab.Cell(0, 6), "Umlaufdauer: Endbahn");

    // Periapsis 1000, apoapsis 200, new point 5000 km: the orbits are
    // ordered (200 x 1000 and 1000 x 5000) and share the point at 1000 km,
    // where the burn goes from 6696.7 to 7656.4 m/s: 959.7 m/s.
    e = EinImpulsEingabe{};
    e.peristart = 1000;
    e.apostart = 200;
    e.periende = 5000;
    EXPECT_NEAR(EinImpulsBerechnen(e, erde_bahn(), tab, ein), v(1000, 1000, 5000) - v(1000, 200, 1000), 1e-6);
    EXPECT_EQ(tab.Cell(1, 1), "200,00 × 1.000,00 × 29,00 °");
    EXPECT_EQ(tab.Cell(1, 2), "1.000,00 × 5.000,00 × 29,00 °");
    EXPECT_EQ(tab.Cell(6, 2), "959,67");
    // The unchanged orbit costs nothing.
    e.periende = 200;
    EXPECT_EQ(EinImpulsBerechnen(e, erde_bahn(), tab, ein), 0);

    // "Tabelle" with the periapsis varied past the apoapsis: from there the
    // start orbit's values stay exchanged in the later rows.
    e = EinImpulsEingabe{};
    e.apostart = 1000;
    e.periende = 3000;
    EinImpulsTabelle(e, erde_bahn(), 0, 800, 1400, 200, tab);
    ASSERT_EQ(tab.RowCount(), 5);
    const char* erwartet[][2] = {{"800,00", "1.000,0"}, {"1.000,0", "1.000,0"}, {"1.000,0", "1.200,0"},
                                 {"1.200,0", "1.400,0"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(tab.Cell(0, r + 1), erwartet[r][0]) << r;
        EXPECT_EQ(tab.Cell(1, r + 1), erwartet[r][1]) << r;
    }
}

}  // namespace
