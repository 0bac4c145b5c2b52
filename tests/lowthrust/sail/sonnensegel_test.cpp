// The solar-sail computations: the sail sizing with its grid, the run with
// its report and continuation, the coast, the sweep with its table and the
// orbit chart. References are worked by hand: the sail mass law, the
// thermosphere law, vis-viva and the light pressure of 8.9 uN/m^2 at 1 AU.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/zeile_nach_titel.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/sail/sonnensegel.hpp"
#include "lowthrust/sail/sonnensegelsim.hpp"

namespace {

std::string wert(const erg::TErgebnisTabelle& t, const std::string& label, int spalte = 1)
{
    return ZelleNachTitel(t, label, spalte, "<fehlt>");
}

// ---------------------------------------------------------------------------
// Sizing

TEST(SegelGroesse, VorgabenErgebenSeiteFlaecheUndKraft)
{
    // 0,01 s^2 + 0,198 s <= 1000: s = 306,4 gives 999,48 kg, 306,5 gives
    // 1000,11 kg. A = 306,4^2 = 93880,96 m^2, F = A * 8,9e-6 = 0,83554 N.
    SegelGroesseEingabe e;
    const SegelGroesseErgebnis r = SegelGroesseBerechnen(e);
    EXPECT_NEAR(r.Seite, 306.4, 1e-9);
    EXPECT_NEAR(r.flaeche, 93880.96, 1e-6);
    EXPECT_NEAR(r.Kraft, 0.835540544, 1e-9);
    // Start speed 0: no drag, so the first height tried (176 km) suffices.
    EXPECT_EQ(r.Widerstand, 0.0);
    EXPECT_EQ(r.Mindesthoehe, 176.0);

    erg::TErgebnisTabelle t;
    SegelGroesseTabelle(r, t);
    ASSERT_EQ(t.RowCount(), 6);
    EXPECT_EQ(t.Cell(0, 0), "Parameter");
    EXPECT_EQ(t.Cell(1, 0), "Wert");
    EXPECT_EQ(wert(t, "Fläche Segels:"), "93881 m²");
    EXPECT_EQ(wert(t, "Seitenlänge Segel:"), "306 m");
    EXPECT_EQ(wert(t, "Beschleunigung:"), "0,8355 N");
    EXPECT_EQ(wert(t, "Abbremsung durch Atmosphäre:"), "0 N");
    EXPECT_EQ(wert(t, "Mindeststarthöhe:"), "176 km");
}

TEST(SegelGroesse, SeiteAufDemZehntelmeterRaster)
{
    // Hand values of 0,01 s^2 + 0,19799 s (10 g/m^2, 70 g/m).
    const struct {
        double masse, seite;
    } faelle[] = {
        {1000, 306.4},  // 999,48 kg; 306,5 m would be 1000,11 kg
        {1, 4.1},       // 0,980 kg; 4,2 m would be 1,008 kg
        {0.0001, 0.0},  // not even 0,1 m (0,0199 kg) fits
        {-5, 0.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(SegelSeite(f.masse, 10, 70), f.seite, 1e-9) << f.masse;
    // Heavier booms: 20 g/m^2, 500 g/m and 50 kg: 0,02 s^2 + 1,41421 s <= 50
    // holds at 25,8 m (49,80 kg), not at 25,9 m (50,04 kg).
    EXPECT_NEAR(SegelSeite(50, 20, 500), 25.8, 1e-9);
    // A huge budget ends at once.
    EXPECT_GT(SegelSeite(1e30, 10, 70), 1e15);
}

TEST(SegelGroesse, WiderstandUeberLichtkraftBisTausendKm)
{
    // At 1000 km with 300 SFU, Ap 400: rho = 6e-10 exp(-825 * 17,4 / 2075)
    // = 5,9e-13 kg/m^3; at 100 km/s the drag per m^2 is v^2 rho / 4 =
    // 1,5e-3 N/m^2, far above 8,9e-6 N/m^2.
    SegelGroesseEingabe e;
    e.SFU = 300;
    e.AP = 400;
    e.Startv = 100000;
    e.Starthoehe = 500;
    const SegelGroesseErgebnis r = SegelGroesseBerechnen(e);
    EXPECT_EQ(r.Mindesthoehe, 1001.0);
    erg::TErgebnisTabelle t;
    SegelGroesseTabelle(r, t);
    EXPECT_EQ(wert(t, "Mindeststarthöhe:"), "1001 km");
    // Drag at 500 km: v^2/2 * A * rho / 2 with rho = 6e-10 exp(-325 * 23,4 / 2075).
    const double rho = 6e-10 * std::exp(-325.0 * 23.4 / 2075.0);
    EXPECT_NEAR(r.Widerstand, 1e10 * 0.5 * r.flaeche * rho / 2.0, 1e-9 * r.Widerstand);
}

TEST(SegelGroesse, GewichteNichtUeberNullAbgelehnt)
{
    const struct {
        double fg, sg;
        const char* feld;
    } faelle[] = {{0, 70, "flaechengewicht"}, {-1, 70, "flaechengewicht"}, {10, 0, "stangengewicht"},
                  {10, -70, "stangengewicht"}};
    for (const auto& f : faelle) {
        SegelGroesseEingabe e;
        e.flaechengewicht = f.fg;
        e.stangengewicht = f.sg;
        const Eingabefehler fehler = SegelGroessePruefen(e);
        EXPECT_TRUE(fehler) << f.fg << " " << f.sg;
        EXPECT_EQ(fehler.Feld, f.feld);
        EXPECT_THROW(SegelGroesseBerechnen(e), Rechenfehler);
    }
}

// ---------------------------------------------------------------------------
// Runs

struct SegelLaeufe : ::testing::Test {
    void SetUp() override
    {
        SimulationsdatenZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        GrafikauswahlZuruecksetzen();
        z = SegelZustand{};
        // The Sun in millions of km, with its radius, as the central-body
        // dialog sets it.
        u.F = 1e9;
        u.R = 696265e3;
        u.Masse = 1.98892e30;
        u.Art = ASonneInKM;
        settings.Abbruchbedingung = ZielSimdauer;
        settings.KeineDistanz = true;
        settings.Coswinkel = 1;  // thrust along the velocity, as the settings dialog's 0 degrees
        e.startgeschwindigkeit = 35000;  // a closed orbit (escape speed there is 41,8 km/s)
        e.Simdauer = 1;
        e.setpvalue = 100;
    }
    void TearDown() override
    {
        SimulationsdatenZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        GrafikauswahlZuruecksetzen();
    }
    SegelZustand z;
    SegelUmgebung u;
    SegelSimEingabe e;
    TIonentriebwerkSimEinstellungen settings;
    erg::TErgebnisTabelle tab;
};

TEST_F(SegelLaeufe, BasisberechnungStartetAufDerNegativenXAchse)
{
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    // Start 150e9 m + the Sun's radius on -x at 35 km/s along +y: faster than
    // the circular speed, so the start is the periapsis; vis-viva gives the
    // apoapsis r_a = r_p / (2 mu / (r_p v^2) - 1).
    const double rp = 150e9 + 696265e3;
    const double mu = 6.67408e-11 * 1.98892e30;
    const double ra = rp / (2.0 * mu / (rp * 35000.0 * 35000.0) - 1.0);
    EXPECT_NEAR(z.Segelsim.Startbahn.Peri, rp, 1e3);
    EXPECT_NEAR(z.Segelsim.Startbahn.apo, ra, 1e-6 * ra);
    EXPECT_GT(ra, rp);
    ASSERT_FALSE(z.AngetriebenerWeg.empty());
    EXPECT_NEAR(z.AngetriebenerWeg.front().X, -rp, 1e3);
    // One day at 100 s: the clock ends at the time limit.
    EXPECT_NEAR(z.Segelsim.Abbruchzeit, 86400.0, 100.0);

    // The report: orbit block with start and end column, run rows below, the
    // two added rows last.
    EXPECT_EQ(tab.ColCount(), 3);
    EXPECT_EQ(tab.FixedRows(), 0);
    EXPECT_EQ(wert(tab, "Missionszeit mit Freiflugphase"), "0 s");
    const std::string differenz = "Differenz zur Kreisgeschwindigkeit bei ";
    bool gefunden = false;
    for (int r = 0; r < tab.RowCount(); ++r)
        if (tab.Cell(0, r).rfind(differenz, 0) == 0) {
            gefunden = true;
            EXPECT_NE(tab.Cell(0, r).find(" :"), std::string::npos) << tab.Cell(0, r);
            EXPECT_NE(tab.Cell(1, r).find(" m/s"), std::string::npos);
        }
    EXPECT_TRUE(gefunden);
    for (int r = 0; r < tab.RowCount(); ++r)
        EXPECT_FALSE(tab.ZeileLeer(r)) << r;
}

TEST_F(SegelLaeufe, SegelBeschleunigtUmLichtdruckMalZeit)
{
    // The sail pushes along the velocity with A * refl * 8,9e-6 / m * (AU/r)^2
    // = 20000 * 0,9 * 8,9e-6 / 1000 * (1,4959e11 / 1,507e11)^2 = 1,578e-4 m/s^2;
    // after one day the speed exceeds that of a run without light pressure by
    // about 13,6 m/s.
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    const double v_segel = z.Segelsim.CurrentVelocity;
    SegelSimEingabe ohne = e;
    ohne.Reflexion = 0;
    SegelLauf(z, SegelStart::Basis, ohne, u, settings, tab);
    const double r = 150e9 + 696265e3;
    const double a = 20000 * 0.9 * 8.9e-6 / 1000 * std::pow(1.4959287e11 / r, 2);
    EXPECT_NEAR(v_segel - z.Segelsim.CurrentVelocity, a * 86400, 0.02 * a * 86400);
}

TEST_F(SegelLaeufe, WeiterBerechnenStartetAmEndeMitUhrBeiNull)
{
    EXPECT_THROW(SegelLauf(z, SegelStart::Weiter, e, u, settings, tab), Rechenfehler);
    EXPECT_THROW(SegelLauf(z, SegelStart::Gesichert, e, u, settings, tab), Rechenfehler);

    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    const Himmelskoerper ende = z.Segelsonde;
    const TOrbitalelements endbahn = z.Segelsim.Endbahn;
    z.SegelsondeGesichert = ende;
    z.Gesichert = true;
    SegelLauf(z, SegelStart::Weiter, e, u, settings, tab);
    // A fresh clock: one day again, not two; the path starts at the old end.
    EXPECT_NEAR(z.Segelsim.Abbruchzeit, 86400.0, 100.0);
    ASSERT_FALSE(z.AngetriebenerWeg.empty());
    // (the first waypoint is taken within the first steps of 100 s)
    EXPECT_NEAR(z.AngetriebenerWeg.front().X, ende.Px, 3 * 35000.0 * 100);
    EXPECT_NEAR(z.AngetriebenerWeg.front().Y, ende.Py, 3 * 35000.0 * 100);
    EXPECT_NEAR(z.Segelsim.Startbahn.Peri, endbahn.Peri, 1e-6 * endbahn.Peri);
    // Moved on: the probe is no longer where the first run ended.
    EXPECT_GT(std::hypot(z.Segelsonde.Px - ende.Px, z.Segelsonde.Py - ende.Py), 1e9);

    // From the saved state: the same start as the continuation.
    SegelLauf(z, SegelStart::Gesichert, e, u, settings, tab);
    EXPECT_NEAR(z.AngetriebenerWeg.front().X, ende.Px, 3 * 35000.0 * 100);
}

TEST_F(SegelLaeufe, FehlerhafteEingabenAendernNichts)
{
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    const int zeilen = tab.RowCount();
    const double px = z.Segelsonde.Px;
    const struct {
        double SegelSimEingabe::*feld;
        double wert;
        const char* name;
    } faelle[] = {{&SegelSimEingabe::Startgewicht, 0, "Startgewicht"},
                  {&SegelSimEingabe::Startgewicht, -10, "Startgewicht"},
                  {&SegelSimEingabe::setpvalue, 0, "setpvalue"},
                  {&SegelSimEingabe::Simdauer, -1, "Simdauer"},
                  // The start distance counts from the surface: below 0 the
                  // probe would start inside the body.
                  {&SegelSimEingabe::Startentfernung, -1, "Startentfernung"},
                  {&SegelSimEingabe::Reflexion, NAN, "Reflexion"},
                  // Beyond the common input limit the run ended "INF Mill. km"
                  // away.
                  {&SegelSimEingabe::Reflexion, 1e308, "Reflexion"},
                  {&SegelSimEingabe::Segelflaeche, 1e308, "Segelflaeche"},
                  {&SegelSimEingabe::startgeschwindigkeit, 1e308, "startgeschwindigkeit"},
                  {&SegelSimEingabe::setpvalue, 1e308, "setpvalue"}};
    for (const auto& f : faelle) {
        SegelSimEingabe falsch = e;
        falsch.*f.feld = f.wert;
        EXPECT_EQ(SegelSimPruefen(falsch).Feld, f.name);
        EXPECT_THROW(SegelLauf(z, SegelStart::Basis, falsch, u, settings, tab), Rechenfehler);
    }
    SegelSimEingabe gross = e;
    gross.Segelflaeche = 1.0001e12;
    EXPECT_EQ(SegelSimPruefen(gross).Meldung, "Der Wert „Fläche“ darf höchstens 1.000.000.000.000 betragen.");
    SegelUmgebung ohne_masse = u;
    ohne_masse.Masse = 0;
    EXPECT_THROW(SegelLauf(z, SegelStart::Basis, e, ohne_masse, settings, tab), Rechenfehler);
    // A sweep of the start distance is checked as the field: a range from
    // below the surface is refused before anything runs (it reported an
    // impact at the start).
    SegelTabellenwerte t;
    try {
        SegelTabellenwerteBerechnen(z, e, u, settings, 2, -100, 100, 100, t);
        ADD_FAILURE() << "a start below the surface was swept";
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), "Die Startentfernung darf nicht negativ sein (sie zählt von der Oberfläche).");
    }
    EXPECT_TRUE(t.Spalten[0].empty());
    EXPECT_EQ(tab.RowCount(), zeilen);
    EXPECT_EQ(z.Segelsonde.Px, px);
}

TEST_F(SegelLaeufe, FreiflugBisZurZielentfernungMitRadius)
{
    // 31 km/s at 150 Mill. km: the sail phase of 50 days ends near 155
    // Mill. km, the coast goes on outward until 165 Mill. km above the
    // surface, i.e. 165e9 m + R from the centre (radial speed below 10 km/s,
    // steps of 1000 s).
    settings.ffreiflug = true;
    e.startgeschwindigkeit = 31000;
    e.Zielentfernung = 165;
    e.Simdauer = 50;
    e.setpvalue = 1000;
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    EXPECT_NEAR(z.Segelsim.Currentdistance, 165e9 + 696265e3, 1e7);
    EXPECT_NE(wert(tab, "Missionszeit mit Freiflugphase"), "");
    EXPECT_GT(z.Segelsim.Gesamtzeit, 0.0);

    // The record holds the coast's orbits: its start orbit is the one the
    // sail raised, no longer the start orbit of the sail phase, and the
    // coast keeps it. Without the sail the semi-major axis would stay at
    // the vis-viva value a0 = mu / (2 mu / r0 - v0^2) = 165,8 Mill. km; 50
    // days of about 1,6e-4 m/s^2 along the velocity add some 680 m/s and
    // raise it by about 5 %.
    const double mu = 6.67408e-11 * 1.98892e30;
    const double r0 = 150e9 + 696265e3;
    const double a0 = mu / (2.0 * mu / r0 - 31000.0 * 31000.0);
    EXPECT_GT(z.Segelsim.Startbahn.Halbachse, 1.02 * a0);
    EXPECT_NEAR(z.Segelsim.Startbahn.Halbachse, z.Segelsim.Endbahn.Halbachse, 1e-4 * a0);

    // A sweep of the target distance: the coast still ends at the field's
    // 165 Mill. km, not at the swept 160.
    SegelTabellenwerte t;
    ASSERT_TRUE(SegelTabellenwerteBerechnen(z, e, u, settings, 3, 160, 160, 10, t));
    ASSERT_EQ(t.Anzahl(), 1u);
    EXPECT_NEAR(t.Spalten[3][0], 165.0, 0.01);
}

TEST_F(SegelLaeufe, SweepBehaeltDieRichtungDerFelder)
{
    // Start 150, target 3400 in the fields: an outward flight that stops
    // once the distance passes the target. A swept target of 100 or a swept
    // start of 4000 lies beyond it from the start on, so the run stops in
    // its first steps instead of flying the whole day.
    settings.Abbruchbedingung = Zieldisterreicht;
    const struct {
        int item;
        double v;
    } faelle[] = {{3, 100}, {2, 4000}};
    for (const auto& f : faelle) {
        SegelTabellenwerte t;
        ASSERT_TRUE(SegelTabellenwerteBerechnen(z, e, u, settings, f.item, f.v, f.v, 1, t));
        ASSERT_EQ(t.Anzahl(), 1u);
        EXPECT_LE(t.Spalten[1][0], 3 * e.setpvalue) << f.item;
    }
    // Within the range the run goes on to the time limit.
    SegelTabellenwerte t;
    SegelTabellenwerteBerechnen(z, e, u, settings, 3, 3000, 3000, 1, t);
    EXPECT_NEAR(t.Spalten[1][0], 86400.0, 100.0);
}

TEST_F(SegelLaeufe, SweepWerteUndAbbruchBehaeltZeilen)
{
    EXPECT_EQ(SegelSweepWerte(0, 10, 5), (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(SegelSweepWerte(3, 10, 0), (std::vector<double>{3}));
    EXPECT_EQ(SegelSweepWerte(3, 10, -1), (std::vector<double>{3}));
    EXPECT_EQ(SegelSweepWerte(10, 3, 1), (std::vector<double>{10}));
    EXPECT_EQ(SegelSweepTitel(1000, 30000), "Rechne mit 1.000,0 (bis 30.000,0)");

    SegelTabellenwerte t;
    int laeufe = 0;
    SegelTabellenwerteBerechnen(z, e, u, settings, 0, 10000, 50000, 10000, t, [&](double, double) {
        if (++laeufe == 3)
            SimulationAnhalten();
    });
    // Stopped before the third run: two rows kept.
    ASSERT_EQ(t.Anzahl(), 2u);
    EXPECT_EQ(t.Spalten[0], (std::vector<double>{10000, 20000}));
    for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_NEAR(t.Spalten[1][j], 86400.0, 100.0);
        EXPECT_EQ(t.Spalten[2][j], 0.0);  // no coast
        EXPECT_EQ(t.Spalten[9][j], 0.0);
        // Distance column: centre distance less the radius, in Mill. km.
        EXPECT_NEAR(t.Spalten[3][j], 150.0, 1.0);
    }
    // Twice the area gives more speed after the same day.
    EXPECT_GT(t.Spalten[4][1], t.Spalten[4][0]);
}

TEST_F(SegelLaeufe, SweepVariiertStartentfernung)
{
    SegelTabellenwerte t;
    SegelTabellenwerteBerechnen(z, e, u, settings, 2, 100, 200, 100, t);
    ASSERT_EQ(t.Anzahl(), 2u);
    // The first waypoint lies at the swept start distance.
    EXPECT_NEAR(z.Segelsim.Startbahn.Peri, 200e9 + 696265e3, 1e3);
}

TEST(SegelTabelle, KopfUndFormate)
{
    SegelTabellenwerte t;
    const double zeile[10] = {1500, 90062, 0, 1234.56, 42000, 1, 2, 3, 4, 0};
    for (std::size_t k = 0; k < 10; ++k)
        t.Spalten[k].push_back(zeile[k]);
    erg::TErgebnisTabelle tab;
    std::vector<bool> aus(8, false);
    aus[0] = true;
    aus[2] = true;
    aus[7] = true;
    SegelTabelleSchreiben(t, 1, aus, tab);
    ASSERT_EQ(tab.ColCount(), 4);
    ASSERT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(tab.Cell(0, 0), "Startgeschwindigkeit");
    EXPECT_EQ(tab.Cell(1, 0), "Simulationszeit");
    EXPECT_EQ(tab.Cell(2, 0), "Endefntfernung bei Sim-Ende");
    EXPECT_EQ(tab.Cell(3, 0), "Halbachse");
    EXPECT_EQ(tab.Cell(0, 1), "1.500,0");
    EXPECT_EQ(tab.Cell(1, 1), "1 d 1 h ");
    EXPECT_EQ(tab.Cell(2, 1), "1.234,6");
    EXPECT_EQ(tab.Cell(3, 1), "4,0");

    // The chart: one curve per checked output, the time in days.
    EXPECT_EQ(SegelSweepGrafik(t, 1, aus), 0);  // a single point draws no line
    t.Spalten[0].push_back(2000);
    for (std::size_t k = 1; k < 10; ++k)
        t.Spalten[k].push_back(zeile[k]);
    EXPECT_EQ(SegelSweepGrafik(t, 1, aus), 3);
    // Each axis names its quantities with their units, the distances in the
    // central body's display unit (km by default), the outputs of one unit
    // together.
    EXPECT_EQ(GrafikAktuell().x_titel, "Startgeschwindigkeit [m/s]");
    EXPECT_EQ(GrafikAktuell().y_titel, "Simulationszeit [Tage]; Endefntfernung bei Sim-Ende, Halbachse [km]");
    t.Faktor = 1e9;
    aus.assign(8, false);
    aus[4] = true;
    SegelSweepGrafik(t, 0, aus);
    EXPECT_EQ(GrafikAktuell().x_titel, "Fläche [m²]");
    EXPECT_EQ(GrafikAktuell().y_titel, "Zielbahn Perihel [Mill. km]");
}

TEST_F(SegelLaeufe, BahngrafikNachPlotschaltern)
{
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    // Only the path: the sail path always, nothing else switched on.
    EXPECT_EQ(SegelBahngrafik(z, e, u), 1);
    ZeichneAnfangsbahn = ZeichneEndbahn = ZeichneStartkreisbahn = ZeichneZielbahn = true;
    EXPECT_EQ(SegelBahngrafik(z, e, u), 5);
    // An open end orbit has no outline.
    z.Segelsim.Endbahn.apo = -1e12;
    z.Segelsim.Endbahn.Halbachse = -5e11;
    z.Segelsim.Endbahn.KleineHalbachse = 3e11;
    EXPECT_EQ(SegelBahngrafik(z, e, u), 4);
    // Around the Earth the body's disc outline is added.
    u.Art = AErde;
    u.R = 6378100;
    u.F = 1000;
    EXPECT_EQ(SegelBahngrafik(z, e, u), 5);
}

TEST_F(SegelLaeufe, UmDieErdeMitErdkreisgeschwindigkeit)
{
    // Geostationary height; the circular speed of the report and the sweep
    // is that of the Earth measured from its centre, sqrt(G 5,976e24 / r).
    u.F = 1000;
    u.R = 6378100;
    u.Masse = 5.9722e24;
    u.Art = AErde;
    e.Startentfernung = 35786;
    e.Zielentfernung = 40000;
    e.startgeschwindigkeit = 3075;
    e.Simdauer = 0.1;
    e.setpvalue = 10;
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    EXPECT_TRUE(z.Segelsim.Ionentriebwerk.BetriebBeiBerErde);
    const double r = z.Segelsim.Currentdistance;
    EXPECT_NEAR(SegelKreisgeschwindigkeit(z.Segelsim), std::sqrt(6.67408e-11 * 5.976e24 / r), 1e-6);
    EXPECT_NEAR(r, 35786e3 + 6378100, 1e6);
}

TEST_F(SegelLaeufe, NurUmSonneOderErde)
{
    // The sail's light pressure falls with the distance from the central
    // body, which is right for the Sun only (the Earth has its own law at
    // 1 AU): every other body is refused before anything runs.
    const struct {
        Arttype art;
        int index;
        bool erlaubt;
    } faelle[] = {
        {ASonneInKM, 0, true},      {ASonneInAE, 0, true},  {AErde, 0, true},
        {APlanet, 0, true},         // the Sun's row of the planet list
        {APlanet, 4, false},        // Mars
        {APlanet, 3, false},        // the Earth from the planet list: not the Earth mode
        {AMond, 0, false},          {AFreieEingabe, 0, false},
    };
    for (const auto& f : faelle) {
        SegelUmgebung k = u;
        k.Art = f.art;
        k.Index = f.index;
        const Eingabefehler fehler = SegelUmgebungPruefen(k);
        EXPECT_EQ(fehler.Meldung.empty(), f.erlaubt) << int(f.art) << "/" << f.index << ": " << fehler.Meldung;
        if (!f.erlaubt) {
            EXPECT_NE(fehler.Meldung.find("nur um die Sonne oder die Erde"), std::string::npos) << fehler.Meldung;
        }
    }
    // The body of the first start (4,87E24 kg, 6900 km, entered freely)
    // would put the probe 72 million km away after 1000 s at 42 000 m/s,
    // where it could be at most v t + g t^2 / 2 = 49 000 km away: refused,
    // nothing changes.
    SegelUmgebung frei;
    frei.F = 1000;
    frei.R = 6900e3;
    frei.Masse = 4.87e24;
    frei.Art = AFreieEingabe;
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    const int zeilen = tab.RowCount();
    const double px = z.Segelsonde.Px;
    EXPECT_THROW(SegelLauf(z, SegelStart::Basis, e, frei, settings, tab), Rechenfehler);
    SegelTabellenwerte t;
    EXPECT_THROW(SegelTabellenwerteBerechnen(z, e, frei, settings, 0, 1, 2, 1, t), Rechenfehler);
    EXPECT_EQ(tab.RowCount(), zeilen);
    EXPECT_EQ(z.Segelsonde.Px, px);
}

TEST_F(SegelLaeufe, AufschlagNurWennDieOberflaecheErreichtWird)
{
    // Around the Earth from 200 km at 7000 m/s, below the circular 7784
    // m/s: the start is the apogee of an ellipse whose perigee
    // r_p = 2a - r0 = 4465 km, a = 1 / (2 / r0 - v^2 / mu) = 5522 km, lies
    // 1913 km below the surface. The run ends where the probe reaches the
    // surface, before its 1000 s; the report says so, and its least and end
    // distance are the surface itself, where the probe lies.
    u.F = 1000;
    u.R = 6378100;
    u.Masse = 5.9722e24;
    u.Art = AErde;
    e.Startentfernung = 200;
    e.Zielentfernung = 40000;
    e.startgeschwindigkeit = 7000;
    e.Simdauer = 1000.0 / 86400;
    e.setpvalue = 10;
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Aufschlag);
    EXPECT_LT(z.Segelsim.Abbruchzeit, 1000);
    EXPECT_EQ(wert(tab, "Raumsonde schlägt auf dem Planeten auf!", 0), "Raumsonde schlägt auf dem Planeten auf!");
    EXPECT_EQ(z.Segelsim.Mindist, u.R);
    EXPECT_EQ(z.Segelsim.Currentdistance, u.R);
    EXPECT_NEAR(std::hypot(z.Segelsonde.Px, z.Segelsonde.Py), u.R, 1e-3);
    EXPECT_EQ(wert(tab, "Entfernung bei Sim-Ende:"), "0,0 km");
    EXPECT_EQ(wert(tab, "Minimaldistanz:"), "0,0 km");

    // The same start at 8500 m/s, above the circular speed: the start is
    // the perigee, 200 km up (the 10-s steps dip below it by some 600 m);
    // no impact.
    e.startgeschwindigkeit = 8500;
    SegelLauf(z, SegelStart::Basis, e, u, settings, tab);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(wert(tab, "Raumsonde schlägt auf dem Planeten auf!", 0), "<fehlt>");
    EXPECT_NEAR((z.Segelsim.Mindist - u.R) / 1000, 200, 1);
}

}  // namespace
