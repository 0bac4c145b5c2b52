// The impulse window's simulations: the long run, the fly-by with its hit
// stretch, the n-body run.
#include "missions/neo/neo_test_hilfe.hpp"

#include <chrono>
#include <cmath>

#include "core/rechenfehler.hpp"
#include "missions/neo/neo_impuls_simulation.hpp"

namespace {

constexpr double mu = 1.32742111936e20;

Himmelskoerper koerper(const char* name, double masse, double radius, double x, double y, double vx, double vy)
{
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    k.Name = name;
    k.Masse = masse;
    k.Radius = radius;
    k.Px = x, k.Py = y, k.vx = vx, k.vy = vy;
    return k;
}

}  // namespace

using NeoSimulationTest = NeoTest;

TEST_F(NeoSimulationTest, LangzeitSchrittUndDauer)
{
    const std::pair<double, double> schritte[] = {{0.5, 10},  {10, 10},     {10.5, 100},  {100, 100},
                                                  {150, 1000}, {1000, 1000}, {2000, 10000}};
    for (const auto& [jahre, schritt] : schritte)
        EXPECT_EQ(NeoLangzeitSchritt(jahre), schritt) << jahre;

    const std::pair<const char*, double> texte[] = {{"10", 10}, {"2,5", 2.5}, {"zehn", 10}, {"", 10}};
    for (const auto& [text, jahre] : texte)
        EXPECT_EQ(NeoJahreLesen(text), jahre) << text;
    for (const char* text : {"0", "-3"})
        EXPECT_THROW(NeoJahreLesen(text), Rechenfehler) << text;
}

TEST_F(NeoSimulationTest, LangzeitWieZweiKeplerbahnen)
{
    // The two start states (where the orbits before and after reach 160
    // million km) propagated by Kepler's equation for 1 year and 20 s (the
    // run's last step and the one step to 1 AU) are 220,465 km apart;
    // computed separately (Newton iteration on E - e sin E = M).
    const std::string hinweis = NeoLangzeitSimulation(objekt_a(), referenz(), 1, "1", tab);
    EXPECT_EQ(hinweis, "");
    EXPECT_NEAR(wert("Positionsdifferenz"), 220465.5, 220.5);
    EXPECT_EQ(zelle("Positionsdifferenz", 2), "km");
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.legenden[0], "Positionsdifferenz");
    EXPECT_EQ(g.titel, "NEO Bahnänderung 1,2 m/s über 1 Jahre");
    EXPECT_NEAR(static_cast<double>(g.serien[0].size()), 365, 2);
    EXPECT_NEAR(g.serien[0].back().X, 1.0, 0.01);
    EXPECT_NEAR(g.serien[0].back().Y, wert("Positionsdifferenz"), 2000);
}

TEST_F(NeoSimulationTest, VorbeiflugTrefferstreckeWieDieZweikoerpernaeherung)
{
    // Passage at 152 million km, ignition at 150.5. At 152 million km the
    // object moves outwards at v_r = 1357 m/s, relative to the Earth's circle
    // at v_rel = 1711.6 m/s; the Earth catches it within R sqrt(1 +
    // v_esc^2/v_rel^2) = 42,262 km of a straight pass, which an Earth
    // displaced along its circle by s passes at s v_r / v_rel: half the hit
    // stretch is s = 53,159 km, 333,998 in the placement's unit (s * 2 pi).
    // Flight from perihelion: t = sqrt(a^3/mu) (E - e sin E) = 2,851,035 s.
    NeoImpulsEingabe e = referenz();
    e.Zuendungsentfernung = 150.5;
    e.Erdpassage = 152;
    const NeoVorbeiflug v = NeoVorbeiflugBerechnen(objekt_a(), e, tab);
    EXPECT_EQ(v.Laeufe, 14 + 15);
    EXPECT_GT(v.Links, 0);
    EXPECT_LT(v.Rechts, 0);
    EXPECT_NEAR((v.Links - v.Rechts) / 2, 333998, 3340);
    EXPECT_NEAR(v.Flugzeit, 2851035, 100);
    // The searches end at brackets narrower than 100 (in the unit of the edges).
    EXPECT_EQ(zelle("Einflussphäre links:"), zahlen::Format("%.0f km", {v.Links}));
    EXPECT_EQ(zelle("Einflussphäre rechts"), zahlen::Format("%.0f km", {v.Rechts}));
    EXPECT_EQ(zelle("Perigäum"), "150 Mill. km");
    for (const char* allein : {"Vorbeiflug links:", "Vorbeiflug rechts:"}) {
        const int r = zeile(allein);
        ASSERT_GT(r, 0) << allein;
        EXPECT_EQ(tab.Cell(1, r), "") << allein;
    }
    // 1.2 m/s do not move it out of the stretch it lies in by one Earth
    // diameter: both deflected fly-bys hit.
    EXPECT_LT(v.DistanzLinks, 0);
    EXPECT_LT(v.DistanzRechts, 0);
    // A hit's least distance is the Earth's surface, never below it.
    for (const char* seite : {"Vorbeiflug links:", "Vorbeiflug rechts:"}) {
        const int r = ZeileNachTitel(tab, "Distanz:", zeile(seite));
        ASSERT_GT(r, 0) << seite;
        EXPECT_EQ(tab.Cell(1, r), "0 km") << seite;
    }
    const XYGrafik& g = GrafikAktuell();
    EXPECT_GE(g.serien.size(), 29u);
    ASSERT_EQ(g.kreise.size(), 1u);
    EXPECT_EQ(g.kreise[0].Radius, 6378.1);
    EXPECT_EQ(g.legenden.back(), "Vorbeiflug nachher");
    EXPECT_FALSE(v.werte.empty());
}

TEST_F(NeoSimulationTest, GenaueSimulationMitAnnaeherung)
{
    // The object passes 100,000 km from the Earth at 10 km/s, 60,000 s after
    // the start (6e8 m ahead, 1e8 m aside); the Earth bends the pass by about
    // 2 GM/(b v^2) = 0.08 rad, so the closest approach stays within 15 % of
    // it. One approach below 384,403 km, dated from the given day.
    const double r = 1.5e11, v = std::sqrt(mu / r);
    Koerperarray k{koerper("Objekt", 1e10, 250, r + 6e8, 1e8, -1e4, v),
                   koerper("Erde", 5.9722e24, 6371010, r, 0, 0, v),
                   koerper("Mars", 6.4171e23, 3389920, 0, 2.279e11, -std::sqrt(mu / 2.279e11), 0), NeoSonne()};
    NeoImpulsEingabe e = referenz();
    e.dV = 0;
    e.Zuendungsentfernung = 151;
    using namespace std::chrono;
    const sys_days heute = 2023y / February / 25;
    const std::string hinweis = NeoGenaueSimulation(k, e, 0.1, heute, tab, nullptr, 60);
    EXPECT_EQ(hinweis, "");
    EXPECT_EQ(tab.Cell(0, 0), "Name\rZeitpunkt");
    EXPECT_EQ(tab.Cell(5, 0), "Minimaldistanz");
    // Bodies between the object and the Sun, the orbits, the ten logged
    // orbits (tenths of the 0.1 years), the body orbits, the approaches.
    EXPECT_EQ(tab.Cell(0, 1), "Erde");
    EXPECT_EQ(tab.Cell(0, 2), "Mars");
    EXPECT_EQ(tab.Cell(0, 3), "Ausgangsbahn");
    ASSERT_EQ(Zwischenbahnenliste.size(), 10u);
    EXPECT_EQ(zahl(tab.Cell(0, 4)), 0.01);
    EXPECT_EQ(zahl(tab.Cell(0, 13)), 0.1);
    EXPECT_EQ(tab.Cell(0, 14), "Endbahn");
    EXPECT_EQ(tab.Cell(0, 15), "Körperbahnen");
    EXPECT_EQ(tab.Cell(1, 15), "");
    EXPECT_EQ(tab.Cell(0, 16), "Erde");
    EXPECT_EQ(tab.Cell(0, 17), "Mars");
    ASSERT_EQ(tab.Cell(0, 18).rfind("Minimale Annäherung nach 16 h", 0), 0u) << tab.Cell(0, 18);
    const double naechste = zahl(tab.Cell(1, 18).substr(0, tab.Cell(1, 18).size() - 3));
    EXPECT_NEAR(naechste, 1e5, 1.5e4) << tab.Cell(1, 18);
    EXPECT_EQ(tab.Cell(0, 19), "Vorbeiflug am 25.02.2023");
    EXPECT_EQ(tab.Cell(1, 19), tab.Cell(1, 18));
    EXPECT_EQ(tab.RowCount(), 20);
    // The Earth's row: its least and largest surface distance to another
    // body (the n-body run measures them while the bodies move one by one).
    EXPECT_LT(zahl(tab.Cell(1, 1)), zahl(tab.Cell(2, 1)));
}

TEST_F(NeoSimulationTest, GenaueSimulationZuendetEinmal)
{
    // The bodies from their files: object A, the Earth, Mars, then the Sun.
    const std::vector<std::string> planeten{datei("horizons_result_mars.txt")};
    const Koerperarray k = NeoGenaueKoerper(datei("horizons_result_objekt_a.txt"),
                                            std::string(ZORBEL_TEST_DATA) + "/core/ephemeris_planet.txt", planeten);
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[1].Name, "Earth (399)");
    EXPECT_NEAR(k[1].Masse, 5.97219e24, 1e19);
    EXPECT_EQ(k[2].Name, "Mars (499)");
    EXPECT_NEAR(k[2].Masse, 6.4171e23, 1e18);
    EXPECT_EQ(k[3].Name, "Sonne");
    EXPECT_EQ(k[3].Radius, 6.96e8);
    NeoKoerpertabelle(k, tab);
    EXPECT_EQ(tab.RowCount(), 5);
    EXPECT_EQ(tab.Cell(0, 0), "Name");

    // A starts at perihelion (150 million km), already inside the ignition
    // distance of 151: the burn fires at the first step. 100 m/s along the
    // flight there give a = 1/(2/r - (v + 100)^2/mu) and the aphelion 2a - r,
    // 2,541,087 km higher than without the burn (vis-viva, worked
    // separately). A starts 400,000 km from the Earth of the file, which
    // would bend its path far more: here Mars is the second body.
    const Koerperarray ohne_erde{k[0], k[2], k[3]};
    NeoImpulsEingabe e = referenz();
    using namespace std::chrono;
    const sys_days heute = 2023y / February / 25;
    double apo[2];
    for (int i = 0; i < 2; ++i) {
        e.dV = i * 100;
        NeoGenaueSimulation(ohne_erde, e, 0.1, heute, tab, nullptr, 600);
        apo[i] = zahl(tab.Cell(2, zeile("Endbahn")));
    }
    EXPECT_NEAR(apo[1] - apo[0], 2541087, 25000);
}

TEST_F(NeoSimulationTest, GenaueSimulationWeistAb)
{
    Koerperarray k{objekt_a().Koerper, NeoSonne()};
    using namespace std::chrono;
    EXPECT_THROW(NeoGenaueSimulation(k, referenz(), 1, sys_days{}, tab), Rechenfehler);
    k.insert(k.begin() + 1, NeoVorbeiflugErde());
    EXPECT_THROW(NeoGenaueSimulation(k, referenz(), 0, sys_days{}, tab), Rechenfehler);
    NeoImpulsEingabe e = referenz();
    e.Zuendungsentfernung = 149;
    EXPECT_THROW(NeoGenaueSimulation(k, e, 1, sys_days{}, tab), Rechenfehler);
}
