// Shell trajectory with drag and the gun calculator.
#include "ascent/flights/kanonenschuss.hpp"
#include "ascent/flights/schraeger_wurf.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ascent/flug_test_hilfe.hpp"
#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/umlaufbahnen.hpp"

namespace {

using flugtest::Wert;

constexpr double kPi = 3.14159265358979323846;
// g0 = GM / R^2 of the integrator's Earth.
constexpr double g0 = 3.9858940576e14 / (6378100.0 * 6378100.0);

struct Schuss : flugtest::FlugTest {
    static WurfEingabe ohne_luft(double v, double winkel)
    {
        WurfEingabe e;
        e.Muendungsgeschwindigkeit = v;
        e.Abschusswinkel = winkel;
        e.GeschossMasse = 1;
        e.Kaliber = 0.1;
        e.CwWert = 0;
        e.AbschussHoehe = 0;
        e.Referenzdistanz = 1e12;
        return e;
    }
};

TEST_F(Schuss, OhneLuftWieImLehrbuch)
{
    struct Fall {
        double v, winkel;
    };
    for (const Fall f : {Fall{300, 45}, Fall{200, 30}, Fall{100, 70}}) {
        TMesswerte p;
        WurfErgebnis r;
        SchraegerWurfBahn(ohne_luft(f.v, f.winkel), p, r);
        // Flat-earth throw without drag: range V^2 sin 2e / g, time
        // 2 V sin e / g, peak (V sin e)^2 / 2g.
        const double s = std::sin(f.winkel * kPi / 180);
        const double weite = f.v * f.v * std::sin(2 * f.winkel * kPi / 180) / g0;
        const double zeit = 2 * f.v * s / g0;
        const double gipfel = (f.v * s) * (f.v * s) / (2 * g0);
        EXPECT_NEAR(r.Reichweite, weite, 0.001 * weite) << f.v << " " << f.winkel;
        EXPECT_NEAR(r.GesamtFlugzeit, zeit, 0.001 * zeit) << f.v << " " << f.winkel;
        EXPECT_NEAR(r.Gipfelhoehe, gipfel, 0.001 * gipfel) << f.v << " " << f.winkel;
        EXPECT_EQ(r.Ende, flug::FlugEnde::Gelandet);
        // The reference distance beyond the range leaves its values at 0.
        EXPECT_EQ(r.NormGeschwindigkeit, 0);
        EXPECT_EQ(r.NormZeit, 0);
    }
}

TEST_F(Schuss, SenkrechterSchuss)
{
    WurfEingabe e = ohne_luft(500, 90);
    e.CwWert = 0.25;
    TMesswerte p;
    WurfErgebnis r;
    SchraegerWurfBahn(e, p, r);
    EXPECT_NEAR(r.Auftreffwinkel, -90, 1e-6);
    EXPECT_NEAR(r.Reichweite, 0, 1e-6);
    EXPECT_LT(r.AuftreffGeschwindigkeit, 500);  // the drag took its share
}

TEST_F(Schuss, StarthoeheNullEndetNachDemErstenSchritt)
{
    TMesswerte p;
    WurfErgebnis r;
    SchraegerWurfBahn(ohne_luft(100, -10), p, r);
    EXPECT_NEAR(r.GesamtFlugzeit, 0.001, 1e-12);
    EXPECT_LT(r.AuftreffVy, 0);
}

TEST_F(Schuss, EntweichendesGeschossEndet)
{
    TMesswerte p;
    WurfErgebnis r;
    // Above the escape speed (11.18 km/s at the surface), straight up.
    SchraegerWurfBahn(ohne_luft(12000, 90), p, r);
    EXPECT_EQ(r.Ende, flug::FlugEnde::Entweicht);
    EXPECT_GT(r.Gipfelhoehe, 100000);
    EXPECT_LT(r.GesamtFlugzeit, 60);
    EXPECT_FALSE(flug::FlugEndeText(r.Ende).empty());
}

TEST_F(Schuss, LangerFallEndetNachHunderttausendSekunden)
{
    // From 10^9 m at rest the fall takes about 16 days.
    WurfEingabe e = ohne_luft(0, 0);
    e.AbschussHoehe = 1e9;
    TMesswerte p;
    WurfErgebnis r;
    SchraegerWurfBahn(e, p, r);
    EXPECT_EQ(r.Ende, flug::FlugEnde::Zeitgrenze);
    EXPECT_NEAR(r.GesamtFlugzeit, 100000, 0.01);
    EXPECT_NE(flug::FlugEndeText(r.Ende).find("100.000 Sekunden"), std::string::npos);
}

TEST_F(Schuss, LangeBahnBehaeltBegrenztePunktzahl)
{
    WurfEingabe e = ohne_luft(2000, 45);
    e.Diagrammart = 0;
    TMesswerte p;
    WurfErgebnis r;
    SchraegerWurfBahn(e, p, r);
    ASSERT_GT(r.GesamtFlugzeit, 250);  // more than 250,000 steps
    EXPECT_LE(p.size(), 20000u);
    EXPECT_GT(p.size(), 10000u);
    // Evenly thinned: the points still run from the start to the impact.
    EXPECT_LT(p.front().X, 0.01);
    EXPECT_GT(p.back().X, 0.99 * r.Reichweite / 1000);
}

// --- The calculator ---------------------------------------------------------

struct Kanone : flugtest::FlugTest {
    KanonenschussEingabe e;
    KanonenschussZustand z;
};

TEST_F(Kanone, OhneLuftModus0UndZurueck)
{
    double winkel = 0, h = 200, vk = 0, vh = 0, vv = 0, v = 0, dv = 5000;
    SchussOhneLuftwiderstand(winkel, h, vk, vh, vv, v, dv, 0);
    // By hand: vk = sqrt(6.67408e-11 * 5.9722e24 / 6578100) = 7784.18,
    // vh = 2784.18, vv = sqrt(2 * 200000 / 9.80665) * 9.80665 = 1980.56,
    // v = 3416.77, angle = acos(vh / v) = 35.43 deg, range 2 h vh / vv.
    EXPECT_NEAR(v, 3416.8, 0.05);
    EXPECT_NEAR(winkel, 35.43, 0.005);
    EXPECT_NEAR(2 * h * vh / vv, 562.3, 0.05);
    // Mode 2 from that speed and angle reaches 200 km and misses 5000 m/s.
    double h2 = 0, vk2 = 0, vh2 = 0, vv2 = 0, dv2 = 0;
    SchussOhneLuftwiderstand(winkel, h2, vk2, vh2, vv2, v, dv2, 2);
    EXPECT_NEAR(h2, 200, 1e-6);
    EXPECT_NEAR(dv2, 5000, 1e-6);

    e.RadioGroup1 = 0;
    KanonenschussOhneLuftwiderstand(e, tab);
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Mündungsgeschwindigkeit:")), "3416,8 m/s");
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Neigungswinkel:")), "35,4 °");
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Reichweite:")), "562 km");
}

TEST_F(Kanone, OhneLuftGrenzfaelle)
{
    // Mode 1 below sqrt(2 g h): the speed is raised, straight up.
    double winkel = 0, h = 200, vk = 0, vh = 0, vv = 0, v = 1000, dv = 0;
    SchussOhneLuftwiderstand(winkel, h, vk, vh, vv, v, dv, 1);
    EXPECT_NEAR(v, std::sqrt(2 * 9.80665 * 200000), 1e-9);
    EXPECT_EQ(vh, 0);
    EXPECT_NEAR(winkel, 90, 1e-9);
    // Mode 0 with dV above the circular speed: backwards, above 90 deg.
    h = 200;
    dv = 9000;
    SchussOhneLuftwiderstand(winkel, h, vk, vh, vv, v, dv, 0);
    EXPECT_LT(vh, 0);
    EXPECT_GT(winkel, 90);
}

TEST_F(Kanone, OhneLuftOhneSteigenKeineReichweite)
{
    // No vertical speed: the top of the path is the muzzle, the distance up
    // to it 0 (the formula 2 h vh / vv would read 0 / 0).
    struct Fall {
        int modus;
        double v, winkel, h, dv;
        const char* neigung;
    };
    const Fall faelle[] = {
        {2, 300, 0, 0, 0, "0,0 °"},       // a horizontal shot
        {1, 300, 0, 0, 0, "0,0 °"},       // orbit height 0
        {0, 0, 0, 0, 5000, "0,0 °"},      // orbit height 0, forwards
        {0, 0, 0, 0, 9000, "180,0 °"},    // backwards (dV above the circular speed)
    };
    for (const Fall& f : faelle) {
        e.RadioGroup1 = f.modus;
        e.MuendungsV = f.v;
        e.Neigungswinkel = f.winkel;
        e.OrbitHoehe = f.h;
        e.dV = f.dv;
        KanonenschussOhneLuftwiderstand(e, tab);
        EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Reichweite:")), "0 km") << f.modus;
        EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Gipfelhöhe:")), "0 km") << f.modus;
        EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Neigungswinkel:")), f.neigung) << f.modus;
    }
}

TEST_F(Kanone, OhneLuftUnsinnigeEingabenWerdenAbgewiesen)
{
    const double vkreis0 = Tsonne::KreisbahnGeschw(5.9722e24, 6378100);
    struct Fall {
        int modus;
        double v, winkel, h, dv;
        const char* feld;
    };
    const Fall vorher[] = {
        {1, -1, 30, 200, 0, "MuendungsV"},
        {2, -1, 30, 200, 0, "MuendungsV"},
        {1, 0, 30, 0, 0, "MuendungsV"},       // no speed, nothing raises it
        {0, 0, 30, 0, vkreis0, "dV"},         // the muzzle speed would be 0
        {2, 300, -5, 0, 0, "Neigungswinkel"},  // fired downwards
        {2, 300, 200, 0, 0, "Neigungswinkel"},
    };
    for (const Fall& f : vorher) {
        KanonenschussEingabe k{.RadioGroup1 = f.modus, .MuendungsV = f.v, .Neigungswinkel = f.winkel,
                               .OrbitHoehe = f.h, .dV = f.dv};
        EXPECT_EQ(KanonenschussPruefenOhneLuft(k).Feld, f.feld) << f.modus << " " << f.v;
        EXPECT_THROW(KanonenschussOhneLuftwiderstand(k, tab), Rechenfehler);
    }
    // Inputs whose results overflow: refused with the largest one focused.
    const Fall zu_gross[] = {
        {0, 0, 0, 1e306, 5000, "OrbitHoehe"},
        {0, 0, 0, 200, -1e250, "dV"},
        {1, 300, 0, 1e306, 0, "OrbitHoehe"},
        {2, 1e200, 30, 0, 0, "MuendungsV"},
    };
    for (const Fall& f : zu_gross) {
        KanonenschussEingabe k{.RadioGroup1 = f.modus, .MuendungsV = f.v, .Neigungswinkel = f.winkel,
                               .OrbitHoehe = f.h, .dV = f.dv};
        EXPECT_FALSE(KanonenschussPruefenOhneLuft(k));
        try {
            KanonenschussOhneLuftwiderstand(k, tab);
            ADD_FAILURE() << f.feld;
        } catch (const Rechenfehler& x) {
            EXPECT_EQ(x.Feld(), f.feld);
        }
    }
}

TEST_F(Kanone, WinkelsucheNeunLaeufe)
{
    e.Normdistanz = 100000;
    for (bool flach : {false, true}) {
        e.Winkelsetting = flach;
        const KanonenWinkelsuche s = KanonenschussWinkelFuerDistanz(e, z, tab);
        EXPECT_EQ(s.Laeufe, 9);
        if (flach) {
            EXPECT_GT(s.Winkel, 0);
            EXPECT_LT(s.Winkel, 45);
        } else {
            EXPECT_GT(s.Winkel, 45);
            EXPECT_LT(s.Winkel, 90);
        }
        // The last run lands close to the distance asked for.
        const int spalte = tab.ColCount() - 2;
        EXPECT_NEAR(flugtest::Zahl(tab.Cell(spalte, flugtest::Zeile(tab, "Reichweite:"))), 100, 3) << flach;
        EXPECT_NEAR(flugtest::Zahl(tab.Cell(spalte, flugtest::Zeile(tab, "Neigungswinkel:"))), s.Winkel, 0.2);
    }
    // Beyond the 45-degree range: the message (an error in the dialog), and
    // nothing else changes.
    e.Normdistanz = 1e7;
    const int spalten = tab.ColCount();
    const KanonenWinkelsuche s = KanonenschussWinkelFuerDistanz(e, z, tab);
    EXPECT_EQ(s.Fehler.Meldung, "Normdistanz ist größer als Distanz bei 45 Grad!\rReduzieren sie die Normdistanzt!");
    EXPECT_EQ(s.Fehler.Feld, "Normdistanz");
    EXPECT_EQ(s.Laeufe, 1);
    EXPECT_EQ(tab.ColCount(), spalten);
}

TEST_F(Kanone, EinzellaeufeSpaltenUndFarben)
{
    e.Grafikausgabe = true;
    e.MuendungsV = 300;  // short flights
    for (int i = 0; i < 17; ++i)
        KanonenschussLauf(e, z, tab);
    ASSERT_EQ(z.Serien.size(), 17u);
    EXPECT_EQ(z.Serien[0].Farbe, Serienfarben[0]);
    EXPECT_EQ(z.Serien[1].Farbe, Serienfarben[1]);
    EXPECT_EQ(z.Serien[16].Farbe, Serienfarben[0]);
    // "%f" with the number module's two decimals, as every other "%f" text
    // of the program; the chart's legend shows the same.
    EXPECT_EQ(z.Serien[0].Legende, "380,00 mm, 300,00 m/s 30,00 Grad");
    ASSERT_FALSE(GrafikAktuell().legenden.empty());
    EXPECT_EQ(GrafikAktuell().legenden[0], "380,00 mm, 300,00 m/s 30,00 Grad");
    EXPECT_EQ(GrafikAktuell().serien.size(), 17u);
    EXPECT_EQ(GrafikAktuell().titel, "Geschosskurve");
    // One value column per run beside the labels.
    const int reihe = flugtest::Zeile(tab, "Reichweite:");
    EXPECT_EQ(tab.Cell(0, 1), "Geschossdurchmesser:");
    EXPECT_FALSE(tab.Cell(1, reihe).empty());
    EXPECT_EQ(tab.Cell(17, reihe), tab.Cell(1, reihe));
    EXPECT_EQ(tab.Cell(1, flugtest::Zeile(tab, "Stopdistanz:")), "1000,00 m");

    // Another calculator wrote the table: the next run starts it anew.
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(tab, {"x", 1.0, "m"});
    KanonenschussLauf(e, z, tab);
    EXPECT_EQ(tab.Cell(0, 1), "Geschossdurchmesser:");
    EXPECT_FALSE(tab.Cell(1, reihe).empty());
    EXPECT_TRUE(tab.Cell(2, reihe).empty());

    KanonenschussGrafikLoeschen(z);
    EXPECT_TRUE(z.Serien.empty());
    EXPECT_EQ(z.Farbindex, 0);
    EXPECT_EQ(z.Spaltenzahl, 0);
}

TEST_F(Kanone, VergleichUeberDenWinkel)
{
    z.Serien.push_back({});
    const std::string hinweis = KanonenschussVergleich(e, KanonenschussVergleichVorgabe(0).Bereich, z, tab);
    EXPECT_TRUE(hinweis.empty());
    EXPECT_TRUE(z.Serien.empty());  // the sweep replaced the single runs' curves
    EXPECT_EQ(tab.RowCount(), 1 + 91 + 1);
    EXPECT_EQ(tab.Cell(0, 0), "Winkel [Grad]");
    EXPECT_EQ(tab.Cell(1, 0), "Reichweite");
    EXPECT_EQ(tab.Cell(2, 0), "Gipfelhöhe");
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 2u);
    EXPECT_EQ(g.serien[0].size(), 91u);
    EXPECT_EQ(g.farben[0], 0x800000);
    EXPECT_EQ(g.farben[1], 0x008000);
    EXPECT_EQ(g.x_titel, "Winkel [Grad]");
    // At 90 degrees the shell comes straight back.
    EXPECT_NEAR(g.serien[0][90].Y, 0, 1e-3);

    e.OptionY = 2;  // flight time: one series
    KanonenschussVergleich(e, {0, 10, 5}, z, tab);
    EXPECT_EQ(GrafikAktuell().serien.size(), 1u);
}

TEST_F(Kanone, DurchmesserVergleichMitGleicherDichte)
{
    e.OptionX = 2;
    e.Tabellenausgabe = true;
    KanonenschussVergleich(e, {0.2, 0.2, 0.025}, z, tab);
    // The mass grows with the cube of the diameter: 800 kg at 380 mm.
    WurfEingabe w;
    w.Muendungsgeschwindigkeit = 2500;
    w.Abschusswinkel = 30;
    w.Kaliber = 0.2;
    w.GeschossMasse = 800 * std::pow(0.2 / 0.38, 3);
    w.CwWert = 0.25;
    w.AbschussHoehe = 5;
    w.Referenzdistanz = 1000;
    TMesswerte p;
    WurfErgebnis r;
    SchraegerWurfBahn(w, p, r);
    EXPECT_NEAR(flugtest::Zahl(tab.Cell(1, 1)), r.Reichweite, 0.1);
}

TEST_F(Kanone, UnbrauchbareEingabenWerdenAbgewiesen)
{
    struct Fall {
        void (*aendern)(KanonenschussEingabe&);
        const char* feld;
    };
    const Fall mit_luft[] = {
        {[](KanonenschussEingabe& k) { k.Masse = 0; }, "Masse"},
        {[](KanonenschussEingabe& k) { k.Durchmesser = -1; }, "Durchmesser"},
        {[](KanonenschussEingabe& k) { k.CW_Wert = -0.1; }, "CW_Wert"},
    };
    for (const Fall& f : mit_luft) {
        KanonenschussEingabe k;
        f.aendern(k);
        EXPECT_EQ(KanonenschussPruefenMitLuft(k).Feld, f.feld);
        EXPECT_THROW(KanonenschussLauf(k, z, tab), Rechenfehler);
        EXPECT_THROW(KanonenschussWinkelFuerDistanz(k, z, tab), Rechenfehler);
    }
    KanonenschussEingabe k;
    k.OrbitHoehe = -1;
    for (int modus : {0, 1}) {
        k.RadioGroup1 = modus;
        EXPECT_EQ(KanonenschussPruefenOhneLuft(k).Feld, "OrbitHoehe");
    }
    k.RadioGroup1 = 2;  // the height is the result here
    EXPECT_FALSE(KanonenschussPruefenOhneLuft(k));
    EXPECT_THROW(KanonenschussVergleich(e, {0, 90, 0}, z, tab), Rechenfehler);
    EXPECT_THROW(KanonenschussVergleich(e, {0, 90, -1}, z, tab), Rechenfehler);
}

}  // namespace
