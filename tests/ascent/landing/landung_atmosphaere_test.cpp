// Landing through an atmosphere: parachute, ignition search, glider.
#include "ascent/landing/landung_atmosphaere.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ascent/flug_test_hilfe.hpp"

namespace {

using flugtest::Wert;

constexpr double kPi = 3.14159265358979323846;
// Earth of this calculator: 5.976e24 kg, 6378 km, G = 6.67408e-11; air
// density at the ground 1.0135 bar * 1.2041 kg/m^3 per bar.
constexpr double kG0 = 6.67408e-11 * 5.976e24 / (6378000.0 * 6378000.0);
constexpr double kRho0 = 1.0135 * 1.2041;

struct Atmosphaere : flugtest::FlugTest {
    LandungAtmosphaereEingabe e;
    LandungAtmosphaereZustand z;
    double landung(Landemodus m)
    {
        return LandungAtmosphaereBerechnen(e, m, z, tab).Abstieg.Landegeschwindigkeit;
    }
};

TEST_F(Atmosphaere, GleiterErreichtDieEndgeschwindigkeit)
{
    e.Durchmesser = 200;  // area, m^2
    e.cwValue = 0.99;
    e.MasseEdit = 22000;
    e.Startheight = 100000;
    e.Startv = 0;
    // Terminal speed sqrt(m g / (K rho0)) with K = cw * 0.5 * A: 42.3 m/s.
    const double k = 0.99 * 0.5 * 200;
    const double v_end = std::sqrt(22000 * kG0 / (k * kRho0));
    EXPECT_NEAR(v_end, 42.3, 0.05);
    EXPECT_NEAR(landung(Landemodus::Gleiter), v_end, 0.01 * v_end);
    EXPECT_NEAR(Wert(tab, "Landegeschwindigkeit [m/s]"), v_end, 0.01 * v_end);
    EXPECT_GE(flugtest::Zeile(tab, "cw max [N]"), 0);
    EXPECT_NEAR(Wert(tab, "cw max [m/s]"), std::sqrt(2 * Wert(tab, "cw max [N]") / 22000), 0.01);
}

TEST_F(Atmosphaere, FallschirmOeffnenUndAbwerfen)
{
    e.Durchmesser = 20;        // parachute
    e.ImpulsEdit = 2;          // capsule diameter
    e.Startheight = 20000;
    e.MasseEdit = 3000;
    // Opening height above the start: the parachute is open after the
    // first step and never released, as a glider of the parachute's area.
    e.SchubKn = 30000;
    e.Treibstoffmasse = -1;
    const double offen = landung(Landemodus::Fallschirm);
    LandungAtmosphaereEingabe g = e;
    g.Durchmesser = kPi * 10 * 10;
    g.Treibstoffmasse = 0;
    const double gleiter_offen = LandungAtmosphaereBerechnen(g, Landemodus::Gleiter, z, tab).Abstieg.Landegeschwindigkeit;
    EXPECT_NEAR(offen, gleiter_offen, 0.001 * gleiter_offen);
    // Release above the opening height: the parachute never acts, as a
    // glider of the capsule's area.
    e.SchubKn = 1000;
    e.Treibstoffmasse = 5000;
    const double zu = landung(Landemodus::Fallschirm);
    g.Durchmesser = kPi * 1 * 1;
    const double gleiter_zu = LandungAtmosphaereBerechnen(g, Landemodus::Gleiter, z, tab).Abstieg.Landegeschwindigkeit;
    EXPECT_NEAR(zu, gleiter_zu, 0.001 * gleiter_zu);
    EXPECT_GT(zu, 5 * offen);
}

TEST_F(Atmosphaere, ZuendsucheMitVorgaben)
{
    const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Triebwerk, z, tab);
    ASSERT_TRUE(r.MitSuche);
    // T = 14000 * 2610 / 845000 = 43.2 s, mean deceleration 845000 / 29000 -
    // 9.80 = 19.3 m/s^2, upper bound T^2 a / 2 = 18.1 km: steps of 1.8 km,
    // 180 m, 18 m, 1.8 m: 11 + 3 * 21 runs.
    EXPECT_EQ(r.Suche.Laeufe, 74);
    EXPECT_GT(r.Suche.Hoehe, 0);
    EXPECT_LT(r.Suche.Hoehe, 18100);
    EXPECT_LT(r.Suche.Restv, r.Abstieg.Landegeschwindigkeit / 10);
    // The search's rows follow the descent's.
    EXPECT_EQ(flugtest::Zeile(tab, "Landegeschwindigkeit [m/s]"), 1);
    EXPECT_NEAR(Wert(tab, "Starthöhe"), r.Suche.Hoehe, 0.1);
    EXPECT_NEAR(Wert(tab, "Schub"), 845, 1e-9);
    EXPECT_NEAR(Wert(tab, "Rest-v"), r.Suche.Restv, 0.01);
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "abgebaute v");
}

TEST_F(Atmosphaere, KeineZuendungUeberDerStarthoehe)
{
    // 300 m/s down from 2 km: braking at 845 kN / 36 t - g = 13.7 m/s^2 takes
    // 300^2 / (2 * 13.7) = 3.3 km, more than there is. Heights up to T^2 a / 2
    // = 18.1 km would stop the craft in time, but the engine can only be lit
    // during the descent: the best ignition is at most the start height.
    e.Startheight = 2000;
    e.Startv = 300;
    const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Triebwerk, z, tab);
    EXPECT_GT(r.Suche.Hoehe, 1000);
    EXPECT_LE(r.Suche.Hoehe, 2000);
    EXPECT_LE(Wert(tab, "Starthöhe"), 2000);
    EXPECT_LT(r.Suche.Restv, r.Abstieg.Landegeschwindigkeit);
}

TEST_F(Atmosphaere, AbstiegEndetNachHunderttausendSekunden)
{
    // A glider of 10^10 m^2 sinks at about 6 mm/s near the ground
    // (sqrt(m g / (K rho0))): 1000 m take far longer than 100,000 s.
    e.Durchmesser = 1e10;
    e.Startheight = 1000;
    const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Gleiter, z, tab);
    EXPECT_EQ(r.Abstieg.Ende, flug::FlugEnde::Zeitgrenze);
    EXPECT_GT(r.Abstieg.Dauer, 100000);
    EXPECT_LT(r.Abstieg.Dauer, 100000.3);  // checked every 256 steps
    EXPECT_EQ(r.Hinweis, "Der Flug dauert länger als 100.000 Sekunden. Die Rechnung endet an diesem Punkt.");
    EXPECT_NEAR(Wert(tab, "Dauer [s]"), r.Abstieg.Dauer, 0.01);
}

TEST_F(Atmosphaere, OhneBessereZuendhoeheBleibtNull)
{
    e.SchubKn = 1;  // 1 kN cannot hold 36 t
    const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Triebwerk, z, tab);
    EXPECT_EQ(r.Suche.Hoehe, 0);
    EXPECT_NEAR(r.Suche.Restv, r.Abstieg.Landegeschwindigkeit, 0.05);
}

TEST_F(Atmosphaere, LuftwiderstandBremstAuchBeimSteigen)
{
    // Thrown upward at 300 m/s from 1000 m: without air it would land at
    // sqrt(300^2 + 2 g 1000) = 331 m/s; the drag brakes the climb and the
    // fall.
    e.Startheight = 1000;
    e.Startv = -300;
    const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Gleiter, z, tab);
    EXPECT_EQ(r.Abstieg.Ende, flug::FlugEnde::Gelandet);
    EXPECT_GT(r.Abstieg.Landegeschwindigkeit, 100);
    EXPECT_LT(r.Abstieg.Landegeschwindigkeit, std::sqrt(300.0 * 300 + 2 * kG0 * 1000));
    EXPECT_LT(r.Abstieg.Dauer, 100);
}

TEST_F(Atmosphaere, SteigtUeberDieLuftUndEntweicht)
{
    e.Startv = -20000;
    const LandungAtmosphaereErgebnis r = LandungAtmosphaereBerechnen(e, Landemodus::Gleiter, z, tab);
    EXPECT_EQ(r.Abstieg.Ende, flug::FlugEnde::Entweicht);
    EXPECT_FALSE(r.Hinweis.empty());
    EXPECT_LT(r.Abstieg.Dauer, 100);
}

TEST_F(Atmosphaere, KoerperWaehltDieAtmosphaere)
{
    e.Koerper = 1;  // Mars
    landung(Landemodus::Gleiter);
    EXPECT_EQ(Atmosphaerenwahl, AtMars);
    e.Koerper = 3;
    landung(Landemodus::Gleiter);
    EXPECT_EQ(Atmosphaerenwahl, AtTitan);
}

TEST_F(Atmosphaere, HoehentabelleVonObenNachUnten)
{
    LandungAtmosphaereHoehentabelle(z, 0, 100000, 10000, tab);
    EXPECT_EQ(tab.RowCount(), 1);  // before any descent: no rows
    landung(Landemodus::Gleiter);
    // The range dialog shows start 0, end 100000 after its own swap: the
    // table starts at the larger value.
    LandungAtmosphaereHoehentabelle(z, 0, 100000, 10000, tab);
    ASSERT_GE(tab.RowCount(), 10);
    EXPECT_EQ(tab.Cell(0, 0), "Höhe [m]");
    const double erste = flugtest::Zahl(tab.Cell(0, 1));
    EXPECT_LE(erste, 100000);
    EXPECT_GT(erste, 99000);
    for (int r = 2; r < tab.RowCount(); ++r) {
        EXPECT_LE(flugtest::Zahl(tab.Cell(0, r)), 100000 - 10000 * (r - 1) + 1) << r;
        EXPECT_LT(flugtest::Zahl(tab.Cell(0, r)), flugtest::Zahl(tab.Cell(0, r - 1)));
    }
    EXPECT_THROW(LandungAtmosphaereHoehentabelle(z, 0, 100000, 0, tab), Rechenfehler);
}

TEST_F(Atmosphaere, UnbrauchbareEingabenWerdenAbgewiesen)
{
    struct Fall {
        void (*aendern)(LandungAtmosphaereEingabe&);
        Landemodus modus;
        const char* feld;
    };
    const Fall faelle[] = {
        {[](LandungAtmosphaereEingabe& x) { x.Koerper = -1; }, Landemodus::Gleiter, "Koerper"},
        {[](LandungAtmosphaereEingabe& x) { x.Startheight = 1000001; }, Landemodus::Fallschirm, "Startheight"},
        {[](LandungAtmosphaereEingabe& x) { x.MasseEdit = 0; }, Landemodus::Gleiter, "MasseEdit"},
        {[](LandungAtmosphaereEingabe& x) { x.SchubKn = 0; }, Landemodus::Triebwerk, "SchubKn"},
        {[](LandungAtmosphaereEingabe& x) { x.ImpulsEdit = -1; }, Landemodus::Triebwerk, "ImpulsEdit"},
        {[](LandungAtmosphaereEingabe& x) { x.Treibstoffmasse = 0; }, Landemodus::Triebwerk, "Treibstoffmasse"},
        // 10^11 N at 2610 m/s burn 38,000 kg in one step of 1 ms, more than
        // the 22,000 kg dry mass.
        {[](LandungAtmosphaereEingabe& x) { x.SchubKn = 1e8; }, Landemodus::Triebwerk, "SchubKn"},
    };
    for (const Fall& f : faelle) {
        LandungAtmosphaereEingabe x;
        f.aendern(x);
        EXPECT_EQ(LandungAtmosphaerePruefen(x, f.modus).Feld, f.feld);
        EXPECT_THROW(LandungAtmosphaereBerechnen(x, f.modus, z, tab), Rechenfehler);
    }
    EXPECT_EQ(LandungAtmosphaerePruefen({.Koerper = -1}, Landemodus::Gleiter).Meldung, "Wählen sie einen Körper aus!");
    // The glider has no engine: those fields do not matter.
    LandungAtmosphaereEingabe g;
    g.SchubKn = -1;
    g.Treibstoffmasse = 0;
    EXPECT_FALSE(LandungAtmosphaerePruefen(g, Landemodus::Gleiter));
}

}  // namespace
