// The transfer-cost calculators: "GTO mit hohem Perigäum", "Supersynchroner
// GTO", "Inklinationsänderung", "Perioden", "Shuttle Service" and the launch
// window. Reference values are worked by hand: vis-viva and the law of
// cosines for combined burns, the rocket equation for the stage masses (G = 6.67408e-11; the table Earth 5.9722e24 kg, 6378.1 km; the
// orbit classes' Earth 5.976e24 kg).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/chartdaten.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"
#include "missions/bahnkosten_test_hilfe.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "missions/transfer_costs/gto_hohes_perigaeum.hpp"
#include "missions/transfer_costs/inklinationsaenderung.hpp"
#include "missions/transfer_costs/perioden.hpp"
#include "missions/transfer_costs/shuttle_service.hpp"
#include "missions/transfer_costs/startfenster.hpp"
#include "missions/transfer_costs/supersynchroner_gto.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {


constexpr double kG = 6.67408e-11;
constexpr double kMuTabelle = kG * 5.9722e24;
constexpr double kMuKlassen = kG * 5.976e24;
constexpr double kR = 6378.1e3;

// Vis-viva: speed (m/s) at height h (km) on the orbit with apsis heights
// hp, ha (km).
double vis_viva(double mu, double h, double hp, double ha)
{
    const double a = (2 * kR + (hp + ha) * 1e3) / 2;
    return std::sqrt(mu * (2 / (kR + h * 1e3) - 1 / a));
}
// A combined burn between speeds v1, v2 whose directions differ by i degrees.
double kombiniert(double v1, double v2, double i)
{
    return std::sqrt(v1 * v1 + v2 * v2 - 2 * v1 * v2 * std::cos(i * M_PI / 180));
}

// ---- GTO mit hohem Perigäum ----

TEST_F(Bahnkosten, GtoHohesPerigaeumDesignwerte)
{
    GtoHochEingabe e;  // 200 × 35790 km at 51,63°, to 0°, budget 1500 m/s
    const GtoSuche s = GtoRechnen(e, tab);
    ASSERT_TRUE(s.Gefunden);
    // j comes down from 51,63° in repeated steps of 0,1.
    EXPECT_NEAR(s.j, 18.73, 1e-6);
    EXPECT_NEAR(s.P, 2140, 1e-6);
    EXPECT_EQ(zeile("Erhaltene Inklination"), "18,7 Grad");
    EXPECT_EQ(zeile("Erhaltenes Perigäum"), "2.140 km");
    EXPECT_EQ(zeile("Geschwindigkeitsänderung Perigäum"), "1.090 m/s");
    EXPECT_EQ(zeile("Geschwindigkeitsänderung Apogäum"), "1.500 m/s");
    EXPECT_EQ(zeile("Geschwindigkeitsänderung Gesamt"), "2.590 m/s");

    // The satellite's part by hand: at apogee from the (2140, 35790) orbit
    // to the circle, turning the plane by 18,7°.
    const double va = vis_viva(kMuTabelle, 35790, s.P, 35790);
    const double vc = vis_viva(kMuTabelle, 35790, 35790, 35790);
    EXPECT_NEAR(s.dv2, kombiniert(va, vc, s.j), 1.0);
    EXPECT_LT(s.dv2, e.dvAenderung);
}

TEST_F(Bahnkosten, GtoOhneLoesungUndAbweisungen)
{
    GtoHochEingabe e;
    e.dvAenderung = 0;  // no pair keeps the satellite's part below 0
    const GtoSuche s = GtoRechnen(e, tab);
    EXPECT_FALSE(s.Gefunden);
    EXPECT_NE(zeile("Keine Lösung"), "<keine Zeile>");
    EXPECT_EQ(zeile("Erhaltenes Perigäum"), "<keine Zeile>");
    EXPECT_FALSE(tabtest::Enthaelt(tab, "2.147.483.647"));

    // "Tabelle Kombi": equal inclinations and a column step below 1 km.
    GtoHochEingabe gleich;
    gleich.inklend = gleich.inklstart;
    EXPECT_EQ(GtoKombiPruefen(gleich).Feld, "inklend");
    GtoHochEingabe eng;
    eng.apostart = 210;
    eng.inklstart = 90;
    EXPECT_EQ(GtoKombiPruefen(eng).Feld, "apostart");
    EXPECT_NE(GtoKombiPruefen(eng).Meldung.find("0 km"), std::string::npos);
    // A field pair in the wrong order gives a negative step, named as such:
    // 35590 / (51,63 − 60) and −100 / 51,63, truncated.
    struct Verkehrt {
        double inklend, apostart;
        const char *meldung, *feld;
    };
    for (const Verkehrt& f :
         {Verkehrt{60, 35790,
                   "Für die Tabelle Kombi muss die Startinklination größer als die kleine Inklination sein: die "
                   "Perigäumsschritte der Spalten wären sonst negativ (-4.252 km).",
                   "inklend"},
          Verkehrt{0, 100,
                   "Für die Tabelle Kombi muss die Apoapsis über der Periapsis liegen: die Perigäumsschritte der "
                   "Spalten wären sonst negativ (-1 km).",
                   "apostart"}}) {
        GtoHochEingabe v;
        v.inklend = f.inklend;
        v.apostart = f.apostart;
        EXPECT_EQ(GtoKombiPruefen(v).Meldung, f.meldung);
        EXPECT_EQ(GtoKombiPruefen(v).Feld, f.feld);
    }
    GtoHochEingabe schief;
    schief.inklstart = 181;
    EXPECT_EQ(GtoHochPruefen(schief).Feld, "inklstart");
    schief.inklstart = NAN;
    EXPECT_EQ(GtoHochPruefen(schief).Feld, "inklstart");
}

TEST_F(Bahnkosten, GtoTabellen)
{
    GtoHochEingabe e;
    e.peristart = 200;
    e.apostart = 35786;
    e.inklstart = 28;
    GtoTabelleKombi(e, tab);
    // Rows 28, 27, ..., 0; columns from 200 km in steps trunc(35586 / 28) = 1270 km.
    EXPECT_EQ(tabtest::Zahl(tab.Cell(0, 1)), 28);
    EXPECT_EQ(tabtest::Zahl(tab.Cell(0, 29)), 0);
    EXPECT_EQ(tabtest::Zahl(tab.Cell(1, 0)), 200);
    EXPECT_EQ(tabtest::Zahl(tab.Cell(2, 0)), 1470);
    // The corner "no perigee raise, no plane change by the launcher": the
    // whole plane change at apogee plus the circularisation.
    const double va = vis_viva(kMuTabelle, 35786, 200, 35786);
    const double vc = vis_viva(kMuTabelle, 35786, 35786, 35786);
    EXPECT_NEAR(tabtest::Zahl(tab.Cell(1, 1)), kombiniert(va, vc, 28), 1.0);

    erg::TErgebnisTabelle winkel;
    GtoTabelleWinkel(e, winkel);
    EXPECT_EQ(tabtest::Zeilen(winkel), 29);  // 0° .. 28°
}

// ---- Supersynchroner GTO ----

TEST_F(Bahnkosten, SupersynchronTabelleUndSuchen)
{
    SupersynchronEingabe e;  // perigee 200 km, 28°
    e.enddist = 36001;
    SupersynchronTabelle(e, tab);
    ASSERT_EQ(tabtest::Zeilen(tab), 1);
    // At apogee 36000 km: plane change and raise to the 35786-km perigee,
    // then lowering the apogee at 35786 km.
    const double dva = kombiniert(vis_viva(kMuKlassen, 36000, 200, 36000),
                                  vis_viva(kMuKlassen, 36000, 35786, 36000), 28);
    const double dvs = vis_viva(kMuKlassen, 35786, 35786, 36000) - vis_viva(kMuKlassen, 35786, 35786, 35786);
    EXPECT_NEAR(tabtest::Zahl(tab.Cell(4, 1)), dva + dvs, 0.06);
    EXPECT_EQ(tab.Cell(4, 1), "1.823,8");
    EXPECT_EQ(tab.Cell(5, 1), "1.827,3");

    erg::TErgebnisTabelle apo;
    EXPECT_DOUBLE_EQ(SupersynchronApogaeum(e, apo), 118613);
    erg::TErgebnisTabelle inkl;
    EXPECT_NEAR(SupersynchronInklination(e, inkl), 6.66, 1e-9);
    EXPECT_EQ(tabtest::Zahl(inkl.Cell(0, 1)), 6.66);
}

TEST_F(Bahnkosten, SupersynchronOhneLoesung)
{
    SupersynchronEingabe e;
    e.deltav = 10;  // even 10^6 km need more than 10 m/s
    erg::TErgebnisTabelle apo;
    EXPECT_TRUE(std::isnan(SupersynchronApogaeum(e, apo)));
    EXPECT_FALSE(tabtest::Enthaelt(apo, "999.999"));
    EXPECT_TRUE(tabtest::Enthaelt(apo, "Kein Apogäum bis 1.000.000 km bringt die Summe für den Satelliten unter 10,0 m/s."));

    e.deltav = 1000;  // 0° already costs 1477,7 m/s
    erg::TErgebnisTabelle inkl;
    EXPECT_TRUE(std::isnan(SupersynchronInklination(e, inkl)));
    EXPECT_FALSE(tabtest::Enthaelt(inkl, "-1,11"));

    SupersynchronEingabe schritt;
    schritt.step = 0;
    EXPECT_EQ(SupersynchronPruefen(schritt).Feld, "step");
    schritt.step = -5;
    EXPECT_THROW(SupersynchronTabelle(schritt, tab), Rechenfehler);
}

// ---- Inklinationsänderung ----

TEST_F(Bahnkosten, InklinationsaenderungKurve)
{
    InklaenderungEingabe e;  // Erde 200 × 200 km, up to 29°
    ChartDaten chart;
    InklaenderungDiagramm(e, chart);
    ASSERT_EQ(chart.serien.size(), 1u);
    const auto& p = chart.serien[0].punkte;
    ASSERT_EQ(p.size(), 30u);  // 0° .. 29°
    const double v = vis_viva(kMuTabelle, 200, 200, 200);
    EXPECT_NEAR(p[29].y, 2 * v * std::sin(14.5 * M_PI / 180), 0.05);
    EXPECT_NEAR(p[29].y, 3898.0, 0.05);
    EXPECT_NEAR(p[0].y, 0, 1e-6);

    // An elliptic orbit: circularising at apoapsis and turning the plane.
    InklaenderungEingabe ell = e;
    ell.apostart = 35786;
    ell.inklstart = 0.5;  // only the point 0 is drawn
    ChartDaten c2;
    InklaenderungDiagramm(ell, c2);
    ASSERT_EQ(c2.serien[0].punkte.size(), 1u);
    EXPECT_NEAR(c2.serien[0].punkte[0].y,
                vis_viva(kMuTabelle, 35786, 35786, 35786) - vis_viva(kMuTabelle, 35786, 200, 35786), 0.05);

    InklaenderungEingabe getauscht = e;
    getauscht.peristart = 500;
    EXPECT_TRUE(InklaenderungOrdnen(getauscht));
    EXPECT_EQ(getauscht.peristart, 200);
    EXPECT_EQ(getauscht.apostart, 500);

    InklaenderungEingabe falsch = e;
    falsch.inklstart = 200;
    EXPECT_EQ(InklaenderungPruefen(falsch).Feld, "inklstart");
    falsch = e;
    falsch.Auswahl = 1;
    falsch.mondlist = -1;
    EXPECT_TRUE(InklaenderungPruefen(falsch));
}

// ---- Perioden ----

TEST_F(Bahnkosten, PeriodenWinkel)
{
    PeriodenEingabe e;  // 24,70 and 7,65
    const PeriodenSerien s = PeriodenWinkel(e);
    EXPECT_EQ(s.Zueinander.size(), 247u);
    EXPECT_EQ(s.Periode1.size(), 247u);
    // At t = 10: 360·Frac(10/7,65 − 10/24,7), 360·Frac(10/24,7), 360·Frac(10/7,65).
    const auto frac = [](double x) { return x - std::floor(x); };
    const auto& p = s.Zueinander[100];
    ASSERT_NEAR(p.X, 10, 1e-9);
    EXPECT_NEAR(p.Y, 360 * frac(10 / 7.65 - 10 / 24.7), 1e-6);
    EXPECT_NEAR(s.Periode2[100].Y, 360 * frac(10 / 24.7), 1e-6);
    EXPECT_NEAR(s.Periode1[100].Y, 360 * frac(10 / 7.65), 1e-6);

    // Opposite bodies show 180°, not the arcsine's 60°.
    PeriodenEingabe halb{1, 2};
    const PeriodenSerien h = PeriodenWinkel(halb);
    EXPECT_NEAR(h.Zueinander[10].Y, 180, 1e-6);

    EXPECT_EQ(PeriodenPruefen({0, 5}).Feld, "Periode1");
    EXPECT_EQ(PeriodenPruefen({5, -1}).Feld, "Periode2");
    EXPECT_TRUE(PeriodenPruefen({1e12, 5}));
}

// ---- Shuttle Service ----

// The return capability of the stage M without drop tanks (rocket equation).
double gesamt_ohne_tanks(double M, const ShuttleEingabe& e)
{
    const double leer = e.FesterAnteil + (M - e.FesterAnteil) / e.Strukturfaktor;
    const double ve = e.SpezifischerImpuls, P = e.Nutzlast, dv = e.Geschwindigkeit;
    const double q = (M + P) / std::exp(dv / ve) - P;
    return dv + ve * std::log(q / leer);
}

TEST_F(Bahnkosten, ShuttleStufenmasse)
{
    ShuttleEingabe e;
    e.Abwurftanks = 0;
    const ShuttleStufe r = ShuttleBerechnen(e, tab);
    ASSERT_EQ(r.Ergebnis, StufenSuche::Gefunden);
    EXPECT_EQ(r.M, 21044);
    // 21044 kg still manage both legs, 21045 kg give more than 2 Δv.
    EXPECT_LE(gesamt_ohne_tanks(21044, e), 2 * e.Geschwindigkeit);
    EXPECT_GT(gesamt_ohne_tanks(21045, e), 2 * e.Geschwindigkeit);
    EXPECT_EQ(tabtest::Zahl(zeile("Startmasse:")), 28044);

    ShuttleEingabe t;  // drop tanks 20
    erg::TErgebnisTabelle mit;
    EXPECT_EQ(ShuttleBerechnen(t, mit).M, 12264);

    ShuttleEingabe hoch;
    hoch.Geschwindigkeit = 20000;
    erg::TErgebnisTabelle zuhoch;
    EXPECT_NE(ShuttleBerechnen(hoch, zuhoch).Ergebnis, StufenSuche::Gefunden);
    EXPECT_TRUE(tabtest::Enthaelt(zuhoch, "Geschwindigkeitsänderung zu hoch!"));
}

TEST_F(Bahnkosten, ShuttleAbweisungenUndTabelle)
{
    ShuttleEingabe e;
    e.Strukturfaktor = 0;
    EXPECT_EQ(ShuttlePruefen(e).Feld, "Strukturfaktor");
    e = {};
    e.Abwurftanks = 1;
    EXPECT_EQ(ShuttlePruefen(e).Feld, "Abwurftanks");
    e = {};
    e.SpezifischerImpuls = -3100;
    EXPECT_TRUE(ShuttlePruefen(e));

    ShuttleEingabe t;
    const ShuttleVorgabe v = ShuttleTabellenvorgabe(t, ShuttleTabelle::Upmass);
    EXPECT_EQ(v.start, 0);
    EXPECT_EQ(v.ende, 7000);
    EXPECT_EQ(v.intervall, 700);
    ShuttleTabelleRechnen(t, ShuttleTabelle::Upmass, 0, 7000, 700, tab);
    // Three series of eleven values each.
    EXPECT_EQ(tabtest::Zeilen(tab), 33);
    EXPECT_EQ(tab.Cell(0, 1), "1");
    EXPECT_EQ(tabtest::Zahl(tab.Cell(1, 1)), 0);  // the first row carries no payload
    EXPECT_EQ(GrafikAnzahlSerien(), 3);
    EXPECT_THROW(ShuttleTabelleRechnen(t, ShuttleTabelle::Dv, 0, 100, 0, tab), Rechenfehler);
}

// ---- Startfenster ----

TEST_F(Bahnkosten, StartfensterEingaben)
{
    const auto p = StartfensterPlaneten();
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p.front(), Planetentabelle[1].Name);
    EXPECT_TRUE(StartfensterPruefen(-1, 2, 10));
    EXPECT_TRUE(StartfensterPruefen(2, -1, 10));
    EXPECT_TRUE(StartfensterPruefen(2, 3, -1));
    EXPECT_TRUE(StartfensterPruefen(2, 3, NAN));
    EXPECT_FALSE(StartfensterPruefen(2, 3, 0));
}

}  // namespace
