// Braking descent onto a body without atmosphere.
#include "ascent/landung_vakuum.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ascent/flug_test_hilfe.hpp"

namespace {

using flugtest::Wert;

// The Moon (published values); the calculator's G is 6.67e-11.
constexpr double kMondmasse = 7.342e22;
constexpr double kMondradius = 1737400;
constexpr double kGM = 6.67e-11 * kMondmasse;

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
    e.Startdistanz = 5000;
    const LandungVakuumErgebnis r = LandungVakuumBerechnen(e, tab);
    EXPECT_LT(r.Brennschluss.h, 0);
    // No free fall after it.
    EXPECT_EQ(r.Landung.t, r.Brennschluss.t);
    EXPECT_EQ(r.Landung.v, r.Brennschluss.v);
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
    };
    for (const Fall& f : faelle) {
        LandungVakuumEingabe x = e;
        f.aendern(x);
        const Eingabefehler fehler = LandungVakuumPruefen(x);
        EXPECT_TRUE(fehler) << f.feld;
        EXPECT_EQ(fehler.Feld, f.feld);
        EXPECT_THROW(LandungVakuumBerechnen(x, tab), Rechenfehler);
    }
    e.Geschwindigkeit = 0;
    EXPECT_FALSE(LandungVakuumPruefen(e));
    EXPECT_THROW(LandungVakuumHoehensuche(e), Rechenfehler);
    EXPECT_THROW(LandungVakuumTabelle(e, 0, 100, 0, tab), Rechenfehler);
}

}  // namespace
