// Braking descent onto a body without atmosphere.
#include "ascent/landing/landung_vakuum.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ascent/flug_test_hilfe.hpp"
#include "ascent/landing/landung_referenz.hpp"

namespace {

using flugtest::Wert;

// The Moon (published values); the calculator's G is 6.67e-11.
constexpr double kMondmasse = 7.342e22;
constexpr double kMondradius = 1737400;
constexpr double kGM = 6.67e-11 * kMondmasse;
constexpr landungsreferenz::Koerper kMond{kMondmasse, kMondradius};
// The start values: 45 kN, 43.6 s, 1000 kg of which 300 kg dry.
constexpr landungsreferenz::Antrieb kVorgabe{45000, 43.6, 1000, 300};

struct Vakuum : flugtest::FlugTest {
    LandungVakuumEingabe e;
    void SetUp() override
    {
        FlugTest::SetUp();
        e.Koerpermasse = kMondmasse;
        e.Koerperradius = kMondradius;
        e.KoerperName = "Körper: Mond";
    }
};

TEST_F(Vakuum, MondMitVorgaben)
{
    const LandungVakuumErgebnis r = LandungVakuumBerechnen(e, tab);
    const LandungZustand& b = r.Brennschluss;
    EXPECT_LE(b.t, 43.6 + 1e-9);
    // The lander stopped above the ground and falls from there: the
    // landing speed follows from the energy of the fall.
    ASSERT_LT(b.v, 0);
    ASSERT_GT(b.h, 0);
    const double v = std::sqrt(b.v * b.v + 2 * kGM * (1 / kMondradius - 1 / (kMondradius + b.h)));
    EXPECT_NEAR(r.Landung.v, v, 0.001 * v);
    EXPECT_NEAR(Wert(tab, "Geschwindigkeit [m/s]"), r.Landung.v, 0.005);
    // The fall ends at the moment of contact: on the ground, with the time
    // and speed of that moment.
    const landungsreferenz::Landung ref = landungsreferenz::Rechnen(kMond, kVorgabe, 60000, 2400);
    EXPECT_TRUE(r.Landung.AmBoden);
    EXPECT_EQ(r.Landung.h, 0);
    EXPECT_NEAR(r.Landung.t, ref.aufsetzen.t, 1e-9);
    EXPECT_NEAR(r.Landung.v, ref.aufsetzen.v, 1e-9);
    EXPECT_NEAR(b.h, ref.brennschluss.h, 1e-6);
    EXPECT_FALSE(b.AmBoden);

    // I = 43.6 s * 45000 N / 700 kg; delta-v = I ln(m0 / m_b).
    const double impuls = 43.6 * 45000 / 700;
    EXPECT_NEAR(Wert(tab, "Spez. Impuls [m/s]"), impuls, 0.05);
    const double dv = impuls * std::log(1000 / b.m);
    EXPECT_NEAR(Wert(tab, "Geschwindigkeitsänderung [m/s]"), dv, 0.05);
    EXPECT_NEAR(Wert(tab, "Zusatzaufwand [m/s]"), dv - 2400, 0.05);
    EXPECT_NEAR(Wert(tab, "Verbliebene Änderung [m/s]"), impuls * std::log(b.m / 300), 0.05);
    EXPECT_EQ(tab.Cell(1, 1), "Körper: Mond");
    EXPECT_GE(flugtest::Zeile(tab, "Trockenmasse: [kg]"), 0);
    EXPECT_TRUE(r.Hinweis.empty());
}

TEST_F(Vakuum, SpezifischerImpulsStattBrenndauer)
{
    e.Angabe = 1;
    e.Dauer = 3000;
    LandungVakuumBerechnen(e, tab);
    // T = 700 kg * 3000 m/s / 45000 N.
    EXPECT_NEAR(Wert(tab, "Maximale Brenndauer: [s]"), 46.67, 0.005);
}

TEST_F(Vakuum, BodenWaehrendDesBrandes)
{
    // From 5 km the engine cannot stop the lander: the burn ends at the
    // moment it reaches the ground, at height 0, never below it.
    e.Startdistanz = 5000;
    const LandungVakuumErgebnis r = LandungVakuumBerechnen(e, tab);
    const LandungZustand& b = r.Brennschluss;
    const landungsreferenz::Zustand ref = landungsreferenz::Rechnen(kMond, kVorgabe, 5000, 2400).brennschluss;
    EXPECT_TRUE(b.AmBoden);
    EXPECT_EQ(b.h, 0);
    EXPECT_EQ(Wert(tab, "Brennschlusshöhe [m]"), 0);
    EXPECT_NEAR(b.t, ref.t, 1e-9);
    EXPECT_NEAR(b.v, ref.v, 1e-9);
    EXPECT_NEAR(b.m, ref.m, 1e-9);
    // The contact lies within the last step: the step's end (below the
    // ground) comes up to 1 ms later, with up to one step's change of
    // speed (under 45 m/s^2 * 1 ms) and one step's propellant more.
    const landungsreferenz::Zustand ende =
        landungsreferenz::Rechnen(kMond, kVorgabe, 5000, 2400, false).brennschluss;
    ASSERT_LT(ende.h, 0);
    EXPECT_GT(b.t, ende.t - 0.001);
    EXPECT_LE(b.t, ende.t);
    EXPECT_LE(std::fabs(b.v - ende.v), 0.045 + 1e-12);
    EXPECT_LE(b.m - ende.m, 700 / 43.6 * 0.001 + 1e-12);
    // Burn time and propellant agree: 700 kg in 43.6 s.
    EXPECT_NEAR(1000 - b.m, 700 / 43.6 * b.t, 1e-6);
    // No free fall after it.
    EXPECT_EQ(r.Landung.t, b.t);
    EXPECT_EQ(r.Landung.v, b.v);
    EXPECT_EQ(r.Landung.h, 0);
    EXPECT_NEAR(Wert(tab, "Dauer[s]"), b.t, 0.0005);
}

TEST_F(Vakuum, HoehensucheEndetAmBoden)
{
    const LandungHoehensuche s = LandungVakuumHoehensuche(e);
    EXPECT_LT(s.Durchgaenge, 101);
    // At the height found the lander comes to rest close to the ground.
    e.Startdistanz = s.Hoehe;
    const LandungVakuumErgebnis r = LandungVakuumBerechnen(e, tab);
    EXPECT_LT(std::fabs(r.Brennschluss.h), 500);
    EXPECT_LT(r.Landung.v, 50);

    // A burn that reaches the ground (from 5 km) stops at height 0: the
    // search still tells it from one that ended above the ground and climbs
    // as the search is described (the height times |v| / approach speed +
    // 1). It needs as many passes as that description, ending with the
    // height of the contact speed; the description's speed at the end of
    // the step, below the ground, moves the height by a few metres only.
    for (double start : {5000.0, 60000.0}) {
        SCOPED_TRACE(start);
        e.Startdistanz = start;
        const LandungHoehensuche u = LandungVakuumHoehensuche(e);
        const auto [hoehe, passes] = landungsreferenz::Hoehensuche(kMond, kVorgabe, start, 2400);
        const auto [hoehe_beschrieben, passes_beschrieben] =
            landungsreferenz::Hoehensuche(kMond, kVorgabe, start, 2400, false);
        EXPECT_EQ(u.Durchgaenge, passes);
        EXPECT_EQ(u.Durchgaenge, passes_beschrieben);
        EXPECT_NEAR(u.Hoehe, hoehe, 1e-6);
        EXPECT_NEAR(u.Hoehe, hoehe_beschrieben, 5);
        EXPECT_GT(u.Hoehe, 50000);
    }

    // A weak engine never settles: at most 101 passes.
    e.Schub = 100;
    EXPECT_EQ(LandungVakuumHoehensuche(e).Durchgaenge, 101);
}

TEST_F(Vakuum, TabelleUeberDieStarthoehe)
{
    e.Tabelle = 0;
    LandungVakuumTabelle(e, 20000, 60000, 20000, tab);
    ASSERT_EQ(tab.RowCount(), 4);
    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_EQ(tab.Cell(7, 0), "Landezeitpunkt");
    EXPECT_NEAR(flugtest::Zahl(tab.Cell(0, 3)), 60000, 1e-9);
    // The last row is the calculation with the entered height.
    erg::TErgebnisTabelle einzeln;
    const LandungVakuumErgebnis r = LandungVakuumBerechnen(e, einzeln);
    EXPECT_NEAR(flugtest::Zahl(tab.Cell(6, 3)), r.Landung.v, 0.005);
    // Every row ends on the ground ("Höhe" 0); from 20 km the burn reaches
    // it already (burn-out height 0, the landing at burn-out).
    for (int zeile = 1; zeile <= 3; ++zeile)
        EXPECT_EQ(flugtest::Zahl(tab.Cell(5, zeile)), 0) << zeile;
    EXPECT_EQ(flugtest::Zahl(tab.Cell(1, 1)), 0);
    EXPECT_EQ(tab.Cell(7, 1), tab.Cell(4, 1));
}

TEST_F(Vakuum, UnbrauchbareEingabenWerdenAbgewiesen)
{
    struct Fall {
        void (*aendern)(LandungVakuumEingabe&);
        const char* feld;
    };
    const Fall faelle[] = {
        {[](LandungVakuumEingabe& x) { x.Koerpermasse = 0; }, ""},
        {[](LandungVakuumEingabe& x) { x.Schub = 0; }, "Schub"},
        {[](LandungVakuumEingabe& x) { x.Dauer = 0; }, "Dauer"},
        {[](LandungVakuumEingabe& x) { x.Dauer = -1; x.Angabe = 1; }, "Dauer"},
        {[](LandungVakuumEingabe& x) { x.Endmasse = 0; }, "Endmasse"},
        {[](LandungVakuumEingabe& x) { x.Startmasse = 300; }, "Startmasse"},
        // A point body: infinite pull at its centre.
        {[](LandungVakuumEingabe& x) { x.Koerperradius = 0; }, ""},
        // Below the ground.
        {[](LandungVakuumEingabe& x) { x.Startdistanz = -1; }, "Startdistanz"},
        // One step of 1 ms would burn more than the 300 kg dry mass: 700 kg
        // in 2 ms, or in 3.0e-5 s at 10^9 N (impulse 43.6 m/s).
        {[](LandungVakuumEingabe& x) { x.Dauer = 0.002; }, "Dauer"},
        {[](LandungVakuumEingabe& x) { x.Angabe = 1; x.Schub = 1e9; }, "Schub"},
    };
    for (const Fall& f : faelle) {
        LandungVakuumEingabe x = e;
        f.aendern(x);
        const Eingabefehler fehler = LandungVakuumPruefen(x);
        EXPECT_TRUE(fehler) << f.feld;
        EXPECT_EQ(fehler.Feld, f.feld);
        EXPECT_THROW(LandungVakuumBerechnen(x, tab), Rechenfehler);
    }
    // 700 kg in 3 ms (233 kg a step): the mass stays above 0, every value a
    // number.
    LandungVakuumEingabe kurz = e;
    kurz.Dauer = 0.003;
    EXPECT_FALSE(LandungVakuumPruefen(kurz));
    LandungVakuumBerechnen(kurz, tab);
    EXPECT_TRUE(std::isfinite(Wert(tab, "Geschwindigkeitsänderung [m/s]")));

    // Near 0 the first step of thrust lifts the lander, and the next
    // ignition height would lie below the ground (from there the factor
    // |v| / approach speed drove it to "-INF"): refused at the approach
    // speed instead.
    LandungVakuumEingabe langsam = e;
    langsam.Geschwindigkeit = 1e-10;
    try {
        LandungVakuumHoehensuche(langsam);
        ADD_FAILURE() << "Höhensuche mit 1E-10 m/s nicht abgewiesen";
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), "Mit dieser Annäherungsgeschwindigkeit findet die Höhensuche keine Zündhöhe.");
        EXPECT_EQ(f.Feld(), "Geschwindigkeit");
    }

    e.Geschwindigkeit = 0;
    EXPECT_FALSE(LandungVakuumPruefen(e));
    EXPECT_THROW(LandungVakuumHoehensuche(e), Rechenfehler);
    EXPECT_THROW(LandungVakuumTabelle(e, 0, 100, 0, tab), Rechenfehler);
    // An empty range (end below start) is refused rather than giving an
    // empty table.
    EXPECT_THROW(LandungVakuumTabelle(e, 100, 0, 10, tab), Rechenfehler);
    // The varied start height below ground, the varied start mass without mass.
    e.Tabelle = 0;
    EXPECT_THROW(LandungVakuumTabelle(e, -100, 100, 100, tab), Rechenfehler);
    e.Tabelle = 3;
    EXPECT_THROW(LandungVakuumTabelle(e, 0, 1000, 500, tab), Rechenfehler);
    EXPECT_NO_THROW(LandungVakuumTabelle(e, 500, 1000, 500, tab));
    // A varied value keeps the limit of its field: 1E308 m/s would give
    // rows of 1E308.
    e.Tabelle = 5;
    try {
        LandungVakuumTabelle(e, 0, 1e308, 1e307, tab);
        ADD_FAILURE() << "Tabelle bis 1E308 m/s nicht abgewiesen";
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), "Die Annäherungsgeschwindigkeit darf höchstens 1.000.000.000.000 betragen.");
    }
}

TEST_F(Vakuum, FreierFallEndetNachHunderttausendSekunden)
{
    // A body of 10^10 kg barely pulls (2e-13 m/s^2 at the surface): the
    // lander, stopped by its first step of thrust, drifts upwards for ever.
    e.Koerpermasse = 1e10;
    e.Geschwindigkeit = 0;
    const LandungVakuumErgebnis r = LandungVakuumBerechnen(e, tab);
    EXPECT_EQ(r.Brennschluss.t, 0.001);
    EXPECT_EQ(r.Landung.Ende, flug::FlugEnde::Zeitgrenze);
    EXPECT_GT(r.Landung.t, 100000);
    EXPECT_LT(r.Landung.t, 100000.3);  // checked every 256 steps
    EXPECT_EQ(r.Hinweis,
              "Der Flug dauert länger als 100.000 Sekunden. Die Rechnung endet an diesem Punkt.");
    EXPECT_NEAR(Wert(tab, "Dauer[s]"), r.Landung.t, 0.01);

    // The table says so too (the limit lowered: the test is not about it).
    flug::SetzeMaxFlugzeit(10);
    e.Tabelle = 5;
    EXPECT_EQ(LandungVakuumTabelle(e, 0, 0, 1, tab), r.Hinweis);
    flug::SetzeMaxFlugzeit(0);
    e.Koerpermasse = kMondmasse;
    EXPECT_EQ(LandungVakuumTabelle(e, 0, 0, 1, tab), "");
}

}  // namespace
