// The ion-drive simulation window's computations: the run settings of the
// settings dialog, the start of a run, the run with coast and its report,
// "v Kreis" and "Einflussphäre", the trajectory chart, the parameter sweep
// with its table and chart, the optimisation in one and two stages, the
// special tables, the insertion by ion-drive spiral and the orbit commands. References are
// worked by hand or come from the rocket equation, Edelbaum's law and the
// two-body problem.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/einschwenken.hpp"
#include "lowthrust/ion/ionenbahnen.hpp"
#include "lowthrust/ion/ionengrafik.hpp"
#include "lowthrust/ion/ionenoptimierung.hpp"
#include "lowthrust/ion/ionensimulation.hpp"
#include "lowthrust/ion/ionentabelle.hpp"
#include "lowthrust/ion/spezialtabellen.hpp"
#include "lowthrust/ion/modulwahl.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"

namespace {

constexpr double G = 6.67408e-11;
constexpr double M_sonne = 1.98892e30;
constexpr double R_sonne = 696265e3;

double kreisgeschw(double M, double r) { return std::sqrt(G * M / r); }

// The Sun as "Sonne (Mill km)" and the Earth as the buttons choose them.
IonenKoerper sonne() { return {1e9, R_sonne, M_sonne, 1.4959287e11, ASonneInKM}; }
IonenKoerper erde() { return {1000, 6378.1e3, 5.9722e24, 1.4959287e11, AErde}; }

TIonentriebwerk triebwerk_nstar() { return TriebwerkAusFeldern(FelderAusTabelle(5), "NSTAR"); }

// One NSTAR on 2000 kg with ample propellant and a constant 3000 W.
TIonentriebwerksModul modul_konstant()
{
    TIonentriebwerksModul m;
    m.Anzahl = 1;
    m.Stromversorgung = m.Startstrom = 3000;
    m.Maxwatt = 1e9;
    m.Startgewicht = m.Gewicht = 2000;
    m.Treibstoff = m.Starttreibstoff = 1500;
    return m;
}

// Run settings with the stop condition `abbruch`, thrust along the
// velocity, no distance band.
TIonentriebwerkSimEinstellungen einstellungen(TIonentriebwerkAbbruch abbruch)
{
    TIonentriebwerkSimEinstellungen s;
    s.Abbruchbedingung = abbruch;
    s.KeineDistanz = true;
    s.Coswinkel = 1;
    return s;
}

// The label-value rows of the report.
std::map<std::string, std::string> zeilen(const erg::TErgebnisTabelle& t)
{
    std::map<std::string, std::string> z;
    for (int r = 0; r < t.RowCount(); ++r)
        z.emplace(t.Cell(0, r), t.Cell(1, r));
    return z;
}

// "1.234,5 kg" -> 1234.5
double zahl(const std::string& text)
{
    std::string s;
    for (char c : text) {
        if (c == '.')
            continue;
        if (c == ',')
            s += '.';
        else if ((c >= '0' && c <= '9') || c == '-')
            s += c;
        else if (!s.empty())
            break;
    }
    return std::stod(s);
}

struct Ionenfenster : ::testing::Test {
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        GrafikauswahlZuruecksetzen();
    }
    void TearDown() override
    {
        SimulationAbbruchZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        GrafikauswahlZuruecksetzen();
    }
    erg::TErgebnisTabelle tab;
};

TEST(IonenfensterEinstellungen, UmrechnungDerFelder)
{
    // Around the Sun in Mill. km: 150 -> 150e9 m + the Sun's radius; the
    // distances are converted also while "Keine Distanz vorgegeben" holds.
    SimEinstellungsFelder f;
    f.Perihel = 150;
    f.Aphel = 300;
    f.Minimaldistanz = 100;
    f.Maximaldistanz = 200;
    f.Winkel = 90;
    f.Zielc3 = 2;
    f.Abbruchmode = 10;
    f.Betriebsmode = 2;
    const TIonentriebwerkSimEinstellungen s = SimWerteAusFeldern(f, 1e9, R_sonne);
    EXPECT_DOUBLE_EQ(s.Perihel, 150e9 + R_sonne);
    EXPECT_DOUBLE_EQ(s.Aphel, 300e9 + R_sonne);
    EXPECT_DOUBLE_EQ(s.EntfernungStart, 100e9 + R_sonne);
    EXPECT_DOUBLE_EQ(s.EntfernungEnde, 200e9 + R_sonne);
    EXPECT_TRUE(s.KeineDistanz);
    EXPECT_DOUBLE_EQ(s.Sinwinkel, 1.0);
    EXPECT_NEAR(s.Coswinkel, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(s.c3, 2e6);
    EXPECT_EQ(static_cast<int>(s.Abbruchbedingung), 10);
    EXPECT_EQ(s.Richtung, NachAussen);

    // The angle edit allows -180 .. 360 degrees.
    for (double w : {-180.0, 360.0})
        EXPECT_FALSE(SimEinstellungenPruefen({.Winkel = w})) << w;
    for (double w : {-180.5, 361.0, std::nan("")})
        EXPECT_EQ(SimEinstellungenPruefen({.Winkel = w}).Feld, "Winkel") << w;

    EXPECT_EQ(SimMasseinheit(1000, AErde), "km");
    EXPECT_EQ(SimMasseinheit(1.495976e11, ASonneInAE), "AE");
    EXPECT_EQ(SimMasseinheit(1e9, ASonneInKM), "Mill. km");
}

TEST(IonenfensterEinstellungen, AbbruchpunkteGebenIhreFelderFrei)
{
    // item: ZielV, Perihel, Aphel, Resttreibstoff, Zielc3, group
    const struct {
        int item;
        bool zv, peri, apo, rest, c3, gruppe;
    } faelle[] = {
        {0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1}, {2, 0, 0, 1, 0, 0, 1}, {3, 0, 0, 1, 0, 0, 1},
        {4, 0, 0, 0, 0, 0, 0}, {5, 1, 0, 0, 0, 0, 1}, {6, 0, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 1, 0, 0},
        {8, 0, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 1, 0}, {10, 0, 1, 1, 0, 0, 1},
    };
    for (const auto& f : faelle) {
        const AbbruchFreigabe a = AbbruchFreigabeFuer(f.item);
        EXPECT_EQ(a.ZielV, f.zv) << f.item;
        EXPECT_EQ(a.Perihel, f.peri) << f.item;
        EXPECT_EQ(a.Aphel, f.apo) << f.item;
        EXPECT_EQ(a.Resttreibstoff, f.rest) << f.item;
        EXPECT_EQ(a.Zielc3, f.c3) << f.item;
        EXPECT_EQ(a.Zielgruppe, f.gruppe) << f.item;
    }
}

TEST_F(Ionenfenster, StartDesLaufs)
{
    // Around the Sun the probe starts at x = -(150e9 + R) with (0, v).
    IonenSimEingabe e;
    TSimType sim;
    SimdatenSetzen(e, sonne(), triebwerk_nstar(), modul_konstant(), {}, {true, 10, 24}, false, sim);
    Himmelskoerper k;
    SondeSetzen(e, sim, k);
    EXPECT_DOUBLE_EQ(k.Px, -(150e9 + R_sonne));
    EXPECT_EQ(k.Py, 0);
    EXPECT_EQ(k.vx, 0);
    EXPECT_EQ(k.vy, 42000);
    EXPECT_DOUBLE_EQ(sim.zielentfernung, 3400e9 + R_sonne);
    EXPECT_DOUBLE_EQ(sim.Maxzeit, 2000 * 86400.0);
    EXPECT_FALSE(sim.NachInnen);
    EXPECT_FALSE(sim.Ionentriebwerk.BetriebBeiBerErde);
    EXPECT_EQ(sim.Wegepunkteintervall, 24 * 3600);
    EXPECT_EQ(sim.Ionentriebwerk.ZwischenbahnenIntervall, 10);

    // A target nearer than the start flies inward; every body in km runs
    // with the Earth's shadow model. NoUpdate keeps the total time.
    e.Zielentfernung = 100;
    sim.Gesamtzeit = 5;
    SimdatenSetzen(e, erde(), triebwerk_nstar(), modul_konstant(), {}, {}, true, sim);
    EXPECT_TRUE(sim.NachInnen);
    EXPECT_TRUE(sim.Ionentriebwerk.BetriebBeiBerErde);
    EXPECT_EQ(sim.Gesamtzeit, 5);
    SimdatenSetzen(e, erde(), triebwerk_nstar(), modul_konstant(), {}, {}, false, sim);
    EXPECT_EQ(sim.Gesamtzeit, 0);

    // Step and durations must be numbers, the step above 0; the start lies
    // on or above the surface.
    EXPECT_EQ(IonenSimPruefen({.setpvalue = 0}).Feld, "setpvalue");
    EXPECT_EQ(IonenSimPruefen({.Simdauer = std::nan("")}).Feld, "Simdauer");
    EXPECT_EQ(IonenSimPruefen({.Startentfernung = -1}).Feld, "Startentfernung");
    EXPECT_FALSE(IonenSimPruefen({.Startentfernung = 0}));
    EXPECT_FALSE(IonenSimPruefen({}));
    // Beyond the common input limit the run ended "INF Mill. km" away.
    EXPECT_EQ(IonenSimPruefen({.startgeschwindigkeit = 1e308}).Meldung,
              "Die Startgeschwindigkeit darf höchstens 1.000.000.000.000 betragen.");
    EXPECT_EQ(IonenSimPruefen({.startgeschwindigkeit = 1e308}).Feld, "startgeschwindigkeit");
    EXPECT_EQ(IonenSimPruefen({.setpvalue = 1e308}).Feld, "setpvalue");
    EXPECT_FALSE(IonenSimPruefen({.startgeschwindigkeit = 1e12, .setpvalue = 1e12}));
    // A sweep of the start distance (parameter 3) is checked as the field:
    // below 0 it refuses the run instead of reporting an impact at the start.
    IonenLaufZustand z;
    TIonentriebwerk t = triebwerk_nstar();
    EXPECT_THROW(IonenEinzellauf(z, {150, 30000, 3400, 20, 1000}, sonne(), t, modul_konstant(), {}, {false, 0, 10}, 3, -1),
                 Rechenfehler);
    EXPECT_EQ(z.Simrecord.Abbruchzeit, 0);
    IonenEinzellauf(z, {150, 30000, 3400, 1, 86400}, sonne(), t, modul_konstant(), {}, {false, 0, 10}, 3, 0);
    EXPECT_GT(z.Simrecord.Abbruchzeit, 0);
}

TEST_F(Ionenfenster, KreisgeschwindigkeitUndEinflussphaere)
{
    // sqrt(G M / (150e9 m + R)) = 29679 m/s.
    EXPECT_NEAR(KreisgeschwindigkeitStart({}, sonne()), 29679.3, 0.5);
    // The Earth's sphere of influence 1.4959287e11 m (5.9722e24 / 1.98892e30)^0.4
    // = 924523 km.
    EXPECT_NEAR(EinflussphaereZiel(erde()), 924523, 1);
}

TEST_F(Ionenfenster, EdelbaumFallImFenster)
{
    // The low-thrust core's case through the window's run: one NSTAR on
    // 2000 kg with a constant 3000 W from the circle at r0 until the
    // periapsis exceeds 1.3 r0. The report's total speed change is the
    // rocket equation's, and it matches Edelbaum's sqrt(mu/r0) - sqrt(mu/a)
    // within half a percent.
    const double r0 = 1.4959787e11;
    const IonenKoerper k{1e9, 0, M_sonne, 1.4959287e11, ASonneInKM};
    IonenSimEingabe e{r0 / 1e9, kreisgeschw(M_sonne, r0), 3400, 3e9 / 86400, 1000};
    TIonentriebwerk t;
    t.SchubTriebwerk = 0.0927;
    t.Treibstoffverbrauchtriebwerk = 3.02e-6;
    t.StromTriebwerk = 2567;
    t.SpezifischerImpuls = 0.0927 / 3.02e-6;
    TIonentriebwerkSimEinstellungen s;
    s.Abbruchbedingung = ZielPeriueber;
    s.Perihel = 1.3 * r0;
    s.KeineDistanz = true;
    s.Coswinkel = 1;
    IonenLaufZustand z;
    IonenLauf(z, e, k, t, modul_konstant(), s, {false, 0, 10}, tab);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    const auto zeile = zeilen(tab);
    const double dv = zahl(zeile.at("Gesamte Geschwindigkeitsänderung:"));
    const double dv_edelbaum = kreisgeschw(M_sonne, r0) - kreisgeschw(M_sonne, z.Simrecord.Endbahn.Halbachse);
    EXPECT_NEAR(dv, dv_edelbaum, 0.005 * dv_edelbaum);
    EXPECT_NEAR(dv, 3923, 5);
}

TEST_F(Ionenfenster, StandardlaufUmDieSonne)
{
    // The window's defaults with NSTAR and the module dialog's start values
    // (3 engines, 20 kW solar at 1 AU, 2000 kg, 500 kg propellant): the
    // report has both orbit blocks, the run and engine reports, the two
    // speed differences, and the total speed change is ln(m0/m) v_e of the
    // report's own masses.
    const TIonentriebwerk t = triebwerk_nstar();
    TIonentriebwerksModul m = ModulAusFeldern(ModulFelder{}, t);
    TIonentriebwerkSimEinstellungen s = einstellungen(ZielSimdauer);
    IonenLaufZustand z;
    IonenLauf(z, {}, sonne(), t, m, s, {false, 0, 24}, tab);
    EXPECT_EQ(tab.ColCount(), 2);
    EXPECT_EQ(tab.FixedRows(), 0);
    const auto zeile = zeilen(tab);
    for (const char* l : {"Simulationsdauer", "davon angetrieben:", "Startgewicht:", "Aktuelles Gewicht:",
                          "Differenz zur Kreisgeschwindigkeit bei Simende:",
                          "Differenz zur Fluchtgeschwindigkeit bei Simende:", "Gesamte Geschwindigkeitsänderung:"})
        EXPECT_TRUE(zeile.count(l)) << l;
    EXPECT_FALSE(zeile.count("Missionszeit mit Freiflugphase"));
    const double m0 = zahl(zeile.at("Startgewicht:"));
    const double m1 = zahl(zeile.at("Aktuelles Gewicht:"));
    EXPECT_LT(m1, m0);
    const double dv = zahl(zeile.at("Gesamte Geschwindigkeitsänderung:"));
    // The report shows the masses to 0.1 kg: v_e * 0.05 kg / m each.
    EXPECT_NEAR(dv, std::log(m0 / m1) * t.SpezifischerImpuls, 2 * t.SpezifischerImpuls * 0.05 / m1 + 0.05);
    // The powered path was kept for the chart.
    EXPECT_GT(z.AngetriebenerWeg.size(), 100u);

    // A mass that is no longer above 0 shows no number.
    m.Gewicht = 0;
    EXPECT_TRUE(std::isnan(GesamteGeschwindigkeitsaenderung(m, t)));
}

TEST_F(Ionenfenster, FreiflugBisZurZielentfernung)
{
    // Around the Earth from 500 km at 10 km/s without thrust: the powered
    // phase ends after its first step (the apogee is below the target
    // apogee), then the probe coasts to 30000 km above the surface, the
    // powered phase's rule (without the radius the coast would end at once,
    // 6378 km short). The report's "Simulationsdauer" is the powered time,
    // the mission time the total.
    TIonentriebwerkSimEinstellungen s;
    s.Abbruchbedingung = Zielapounter;
    s.Aphel = 1e9;
    s.KeineDistanz = true;
    s.ffreiflug = true;
    s.Coswinkel = 1;
    TIonentriebwerksModul m = modul_konstant();
    m.Anzahl = 0;
    IonenLaufZustand z;
    IonenLauf(z, {500, 10000, 30000, 1, 1}, erde(), triebwerk_nstar(), m, s, {false, 0, 1}, tab);
    const TSimType& sim = z.Simrecord;
    EXPECT_EQ(sim.Abbruchzeit, 1);
    EXPECT_NEAR(sim.Currentdistance, 30000e3 + 6378.1e3, 5e3);
    EXPECT_GT(sim.Gesamtzeit, 2 * 3600);
    const auto zeile = zeilen(tab);
    EXPECT_EQ(zeile.at("Missionszeit mit Freiflugphase"), Tsonne::Sectostr(sim.Gesamtzeit, true));
    // The powered path is kept apart from the coast.
    EXPECT_LE(z.AngetriebenerWeg.size(), 2u);
    EXPECT_GE(SondenBahnpunkte.size(), 3u);
}

TEST_F(Ionenfenster, GeschwindigkeitsdifferenzUmDenGewaehltenKoerper)
{
    // On a circle 500 km above Mars without thrust both speed differences
    // are taken with Mars's own mass: about 0 to the circle and
    // (1 - sqrt 2) v_c to the escape speed. The Earth's mass would give
    // some 8 km/s.
    const IonenKoerper mars{1000, 3397e3, 6.4191e23, 227940000e3, APlanet};
    const double vc = kreisgeschw(6.4191e23, 3897e3);
    TIonentriebwerkSimEinstellungen s = einstellungen(ZielSimdauer);
    TIonentriebwerksModul m = modul_konstant();
    m.Anzahl = 0;
    IonenLaufZustand z;
    IonenLauf(z, {500, vc, 5000, 0.05, 1}, mars, triebwerk_nstar(), m, s, {false, 0, 1}, tab);
    const auto zeile = zeilen(tab);
    EXPECT_NEAR(zahl(zeile.at("Differenz zur Kreisgeschwindigkeit bei Simende:")), 0, 5);
    EXPECT_NEAR(zahl(zeile.at("Differenz zur Fluchtgeschwindigkeit bei Simende:")), (1 - std::sqrt(2.0)) * vc, 5);
}

TEST_F(Ionenfenster, ApsidenlaufBisZurSimulationsdauer)
{
    // Stop item 10 has no condition of its own: the run goes to the time
    // limit, records no powered path and names its stop item.
    TIonentriebwerkSimEinstellungen s = einstellungen(static_cast<TIonentriebwerkAbbruch>(kApsidenAbbruch));
    s.Perihel = s.Aphel = 1;  // reached at once by any other rule
    IonenLaufZustand z;
    IonenLauf(z, {150, 30000, 3400, 20, 1000}, sonne(), triebwerk_nstar(), modul_konstant(), s, {false, 0, 1}, tab);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_GE(z.Simrecord.Abbruchzeit, 20 * 86400.0);
    EXPECT_TRUE(z.AngetriebenerWeg.empty());
    EXPECT_EQ(zeilen(tab).at("Abbruchbedingung der Simulation:"), "Apogäum und Perigäum (dauert lange)");
}

TEST_F(Ionenfenster, RefusedInputsLeaveTheTable)
{
    erg::SetGridHeader(tab, {"vorher"});
    IonenLaufZustand z;
    IonenSimEingabe e;
    e.setpvalue = -1;
    EXPECT_THROW(IonenLauf(z, e, sonne(), triebwerk_nstar(), modul_konstant(), {}, {}, tab), Rechenfehler);
    // A central body without mass is refused by the run with its message.
    IonenKoerper leer = sonne();
    leer.Masse = 0;
    EXPECT_THROW(IonenLauf(z, {}, leer, triebwerk_nstar(), modul_konstant(), {}, {}, tab), Rechenfehler);
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
}

TEST_F(Ionenfenster, Grafik)
{
    // A short run around the Earth with every switch on: the series in
    // their order, the body's disc in km, ten logged orbits with the red
    // parts 25, 51, ..., 255 over $FF8000.
    ZeichneAnfangsbahn = ZeichneEndbahn = ZeichneStartkreisbahn = ZeichneZielbahn = ZeichneEndkreisbahn = true;
    ZeichneZwischenbahnen = ZeichneWegepunkte = ZeichneFreiflugbahn = true;
    TIonentriebwerkSimEinstellungen s = einstellungen(ZielSimdauer);
    s.Aphel = 20000e3;
    IonenLaufZustand z;
    const IonenSimEingabe e{500, 7700, 5000, 10, 10};
    IonenLauf(z, e, erde(), triebwerk_nstar(), modul_konstant(), s, {true, 1, 1}, tab);
    ASSERT_EQ(Zwischenbahnenliste.size(), 10u);
    const int n = ZeichneIonenSimulation(z, e, erde());
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(n, 17);
    EXPECT_EQ(g.legenden[0], "Startbahn");
    EXPECT_EQ(g.legenden[4], "Enddistanz-Kreisbahn");
    EXPECT_EQ(g.legenden[5], "Körperradius");
    EXPECT_NEAR(g.serien[5][0].Y, 6378.1, 1e-9);  // the circle starts at the top
    EXPECT_NEAR(g.serien[3][0].Y, 11378.1, 1e-9);
    EXPECT_NEAR(g.serien[4][0].Y, 20000, 1e-9);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(g.farben[static_cast<std::size_t>(6 + i)], ((i + 1) * 255 / 10) | 0xFF8000) << i;
    EXPECT_EQ(g.farben[6] & 0xFF, 25);
    EXPECT_EQ(g.legenden[16], "Weg angetrieben");
    // The start orbit's periapsis lies on the negative x axis at the start.
    double xmin = 0;
    for (const auto& p : g.serien[0])
        xmin = std::min(xmin, p.X);
    EXPECT_NEAR(xmin, -6878.1, 1);
    // Both axes name the unit the coordinates are in.
    EXPECT_EQ(g.x_titel, "km");
    EXPECT_EQ(g.y_titel, "km");

    // Around the Sun no disc; a path of two points is not drawn.
    z.AngetriebenerWeg.resize(2);
    ZeichneZwischenbahnen = false;
    z.Simrecord.Faktor = 1e9;
    z.Simrecord.Radius = R_sonne;
    EXPECT_EQ(ZeichneIonenSimulation(z, e, sonne()), 5);
    for (const auto& l : GrafikAktuell().legenden)
        EXPECT_NE(l, "Körperradius");
    EXPECT_EQ(GrafikAktuell().x_titel, "Mill. km");
    z.Simrecord.Faktor = 1.495e11;
    ZeichneIonenSimulation(z, e, sonne());
    EXPECT_EQ(GrafikAktuell().y_titel, "AE");
}

TEST(IonenfensterSweep, WerteUndParameter)
{
    EXPECT_EQ(SweepWerte(30000, 32000, 1000), (std::vector<double>{30000, 31000, 32000}));
    // A step not above 0 or an end below the start: the one run at x0.
    EXPECT_EQ(SweepWerte(5, 10, 0), std::vector<double>{5});
    EXPECT_EQ(SweepWerte(5, 10, -1), std::vector<double>{5});
    EXPECT_EQ(SweepWerte(10, 5, 1), std::vector<double>{10});

    // Each input in a run prepared around the Sun (F = 1e9, R = R_sonne).
    const auto vorbereitet = [](TSimType& sim, Himmelskoerper& k) {
        SimdatenSetzen({}, sonne(), triebwerk_nstar(), modul_konstant(), {.KeineDistanz = true}, {}, false, sim);
        SondeSetzen({}, sim, k);
    };
    const double F = 1e9, R = R_sonne;
    for (int item = 0; item < kIonenParameterAnzahl; ++item) {
        TSimType sim;
        Himmelskoerper k;
        vorbereitet(sim, k);
        TIonentriebwerk t = triebwerk_nstar();
        ParameterAnwenden(item, 60, t, sim, k);
        const auto& s = sim.Ionentriebwerk.Settings;
        switch (item) {
            case 0:  // exhaust velocity 60 m/s at unchanged power and efficiency
                EXPECT_NEAR(sim.Ionentriebwerk.Triebwerk.Treibstoffverbrauchtriebwerk * 60,
                            sim.Ionentriebwerk.Triebwerk.SchubTriebwerk, 1e-12);
                EXPECT_EQ(t.SchubTriebwerk, sim.Ionentriebwerk.Triebwerk.SchubTriebwerk);
                break;
            case 1: EXPECT_EQ(sim.Ionentriebwerk.Modul.Stromversorgung, 60); break;
            case 2: EXPECT_EQ(k.vy, 60); EXPECT_EQ(sim.Startgeschwindigkeit, 60); break;
            case 3: EXPECT_DOUBLE_EQ(k.Px, -(60 * F + R)); break;
            case 4: EXPECT_DOUBLE_EQ(sim.zielentfernung, 60 * F + R); break;
            case 5:  // takes effect though "Keine Distanz vorgegeben" was set
                EXPECT_DOUBLE_EQ(s.EntfernungStart, 60 * F + R);
                EXPECT_FALSE(s.KeineDistanz);
                break;
            case 6: EXPECT_DOUBLE_EQ(s.EntfernungEnde, 60 * F + R); EXPECT_FALSE(s.KeineDistanz); break;
            case 7: EXPECT_DOUBLE_EQ(s.Perihel, 60 * F + R); break;
            case 8: EXPECT_DOUBLE_EQ(s.Aphel, 60 * F + R); break;
            case 9: EXPECT_EQ(sim.Maxzeit, 60 * 86400.0); break;
            case 10: EXPECT_EQ(s.Zielv, 60); break;
            case 11: EXPECT_NEAR(s.Sinwinkel, std::sqrt(3.0) / 2, 1e-15); EXPECT_NEAR(s.Coswinkel, 0.5, 1e-15); break;
        }
    }
}

TEST_F(Ionenfenster, SweepTabelleUndGrafik)
{
    // "Startgeschwindigkeit" 30000 .. 32000 step 1000 around the Sun for 20
    // days: three rows "30.000,0", "31.000,0", "32.000,0"; the times as
    // duration texts, the chart's times in days, the others "%.1n".
    TIonentriebwerkSimEinstellungen s = einstellungen(ZielSimdauer);
    TIonentriebwerk t = triebwerk_nstar();
    IonenLaufZustand z;
    IonenTabellenwerte w;
    std::vector<std::string> titel;
    TabellenwerteBerechnen(z, {150, 42000, 3400, 20, 1000}, sonne(), t, modul_konstant(), s, {false, 0, 10}, 2, 30000, 32000, 1000,
                           w, [&](double x, double bis) { titel.push_back(SweepTitel(x, bis)); });
    ASSERT_EQ(w.Anzahl(), 3u);
    EXPECT_EQ(titel.front(), "Rechne mit 30.000,0 (bis 32.000,0)");
    const std::vector<bool> ausgaben{false, true, false, true, false, false, false, false, false, false, true};
    IonenTabelleSchreiben(w, 2, ausgaben, tab);
    ASSERT_EQ(tab.RowCount(), 4);
    ASSERT_EQ(tab.ColCount(), 4);
    EXPECT_EQ(tab.Cell(0, 0), "Startgeschwindigkeit");
    EXPECT_EQ(tab.Cell(1, 0), "Simulationszeit");
    EXPECT_EQ(tab.Cell(2, 0), "Gewicht");
    EXPECT_EQ(tab.Cell(3, 0), "Resttreibstoff");
    EXPECT_EQ(tab.Cell(0, 1), "30.000,0");
    EXPECT_EQ(tab.Cell(0, 2), "31.000,0");
    EXPECT_EQ(tab.Cell(0, 3), "32.000,0");
    // 20 days in whole steps of 1000 s: 1728 steps.
    EXPECT_EQ(w.Spalten[2][0], 1728000);
    EXPECT_EQ(tab.Cell(1, 1), Tsonne::Sectostr(1728000, true));
    // One NSTAR at 3.02 mg/s for 1728000 s: 5.21856 kg of propellant.
    EXPECT_EQ(tab.Cell(2, 1), "1.994,8");
    EXPECT_EQ(tab.Cell(3, 1), "1.494,8");

    EXPECT_EQ(IonenSweepGrafik(w, 2, ausgaben), 3);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Diagramm über Startgeschwindigkeit");
    // Each axis names its quantities with their units: the outputs of one
    // unit together.
    EXPECT_EQ(g.x_titel, "Startgeschwindigkeit [m/s]");
    EXPECT_EQ(g.y_titel, "Simulationszeit [Tage]; Gewicht, Resttreibstoff [kg]");
    EXPECT_EQ(g.legenden[0], "Simulationszeit");
    EXPECT_DOUBLE_EQ(g.serien[0][2].X, 32000);
    EXPECT_DOUBLE_EQ(g.serien[0][2].Y, 20);
}

TEST_F(Ionenfenster, SweepUeberZielentfernungUndAnhalten)
{
    // Stop item 6 ends each run at its own target distance (coasting out
    // without thrust from 150 Mill. km at 42 km/s).
    TIonentriebwerkSimEinstellungen s = einstellungen(Zieldisterreicht);
    TIonentriebwerksModul m = modul_konstant();
    m.Anzahl = 0;
    TIonentriebwerk t = triebwerk_nstar();
    IonenLaufZustand z;
    IonenTabellenwerte w;
    TabellenwerteBerechnen(z, {150, 42000, 3400, 2000, 1000}, sonne(), t, m, s, {false, 0, 10}, 4, 160, 200, 20, w);
    ASSERT_EQ(w.Anzahl(), 3u);
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_NEAR(w.Spalten[5][j], 160 + 20.0 * j, 0.05) << j;  // end distance above the surface
    EXPECT_LT(w.Spalten[2][0], w.Spalten[2][2]);
    // The chart gives the distances in the Sun's display unit.
    std::vector<bool> entfernung(11, false);
    entfernung[4] = true;
    ASSERT_EQ(IonenSweepGrafik(w, 4, entfernung), 1);
    EXPECT_EQ(GrafikAktuell().x_titel, "Zielentfernung [Mill. km]");
    EXPECT_EQ(GrafikAktuell().y_titel, "Endentfernung bei Sim-Ende [Mill. km]");

    // The stop command ends the sweep before its next run; the rows so
    // far stay.
    TabellenwerteBerechnen(z, {150, 42000, 3400, 2000, 1000}, sonne(), t, m, s, {false, 0, 10}, 4, 160, 200, 20, w,
                           [](double x, double) {
                               if (x > 170)
                                   SimulationAnhalten();
                           });
    EXPECT_EQ(w.Anzahl(), 1u);
}

TEST(IonenfensterSuche, GrobBisFein)
{
    // 20000 .. 40000: steps 2000, 200, 20 and 2, then 0.2 ends it:
    // 11 + 3 * 21 = 74 evaluations; the target 31234.5 of f(x) = x is met
    // within the last step.
    std::vector<double> schritte;
    IonenSuchergebnis r = IonenSuche(
        20000, 40000, 31234.5, [](double x) { return x; },
        [&](double, double dx) {
            if (schritte.empty() || schritte.back() != dx)
                schritte.push_back(dx);
        });
    EXPECT_EQ(r.Auswertungen, 74);
    EXPECT_EQ(schritte, (std::vector<double>{2000, 200, 20, 2}));
    EXPECT_NEAR(r.Bester, 31234.5, 1);
    EXPECT_FALSE(r.Angehalten);
    EXPECT_EQ(r.Punkte.size(), 74u);

    // The best value, not the last: a peak at 25000 searched for its top.
    r = IonenSuche(20000, 40000, 0, [](double x) { return std::fabs(x - 25000); });
    EXPECT_EQ(r.Bester, 25000);
    EXPECT_NE(r.Punkte.back().X, 25000);

    // A range below 10 ends after its first scan; equal ends and a start
    // above the end evaluate the start once.
    EXPECT_EQ(IonenSuche(0, 5, 2, [](double x) { return x; }).Auswertungen, 11);
    for (auto [a, b] : {std::pair{7.0, 7.0}, std::pair{9.0, 3.0}}) {
        r = IonenSuche(a, b, 5, [](double x) { return x; });
        EXPECT_EQ(r.Auswertungen, 1) << a;
        EXPECT_EQ(r.Bester, a);
    }
    EXPECT_THROW(IonenSuche(std::nan(""), 1, 0, [](double x) { return x; }), Rechenfehler);
    // -1E308 .. 1E308: the span overflows; refused rather than searched
    // with infinite steps for ever.
    EXPECT_THROW(IonenSuche(-1e308, 1e308, 0, [](double x) { return x; }), Rechenfehler);

    // The stop command: nothing to write back.
    SimulationAbbruchZuruecksetzen();
    int n = 0;
    r = IonenSuche(0, 100, 5, [](double x) { return x; }, [&](double, double) {
        if (++n == 3)
            SimulationAnhalten();
    });
    EXPECT_TRUE(r.Angehalten);
    EXPECT_EQ(r.Auswertungen, 2);
    SimulationAbbruchZuruecksetzen();
}

TEST_F(Ionenfenster, OptimierungUndZweiStufen)
{
    // "Simulationszeit" in days: a run that stops at "Simdauer" x days
    // gives x; so the search for 365 over the duration finds one year.
    TIonentriebwerkSimEinstellungen s = einstellungen(ZielSimdauer);
    TIonentriebwerksModul m = modul_konstant();
    m.Anzahl = 0;
    TIonentriebwerk t = triebwerk_nstar();
    IonenLaufZustand z;
    const IonenSimEingabe e{150, 30000, 3400, 2000, 86400};
    const IonenSuchergebnis r = IonenSuche(100, 500, 365, [&](double x) {
        IonenEinzellauf(z, e, sonne(), t, m, s, {false, 0, 10}, 9, x);
        return Ausgabewert(2, z);
    });
    EXPECT_NEAR(r.Bester, 365, 1);
    EXPECT_EQ(Ausgabewert(0, z), 0);
    EXPECT_EQ(Ausgabewert(4, z), 2000);  // "Gewicht": no thrust, no mass lost

    // Two stages without thrust: 10 days of stage 1 (its duration the
    // searched input), then stage 2 of 10 days from where stage 1 ended,
    // fly as one coast of 20 days.
    const IonenSimEingabe e1{150, 30000, 3400, 99, 1000};
    Stufe1Sichern(z, e1, sonne(), t, m, s, {false, 0, 10});
    EXPECT_TRUE(z.zweitestufe);
    const IonenSimEingabe e2{150, 30000, 3400, 10, 1000};
    TSimType stufe2;
    SimdatenSetzen(e2, sonne(), t, m, s, {false, 0, 10}, false, stufe2);
    ZweistufenAuswertung(z, stufe2, e2, sonne(), t, 9, 10);
    const Himmelskoerper zwei = z.Raumsonde;
    IonenLaufZustand ein;
    IonenEinzellauf(ein, {150, 30000, 3400, 20, 1000}, sonne(), t, m, s, {false, 0, 10}, -1, 0);
    EXPECT_NEAR(zwei.Px, ein.Raumsonde.Px, 1);
    EXPECT_NEAR(zwei.Py, ein.Raumsonde.Py, 1);
    EXPECT_EQ(z.Simrecord.Abbruchzeit, 864000);  // stage 2's own time
}

TEST_F(Ionenfenster, OptimierungFliegtAuchNachZeitgrenzeFrei)
{
    // A 10-day run to its time limit with "Freiflugphase bis Zielentfernung"
    // and a target (3400 Mill. km) it never reaches: the optimisation's run
    // coasts on, for another 10 days (the coast's own time limit), so
    // "Simulationszeit mit Freiflugphase" is 20 days; the sweep's run coasts
    // only after a run that ended before its time limit, here not at all.
    TIonentriebwerkSimEinstellungen s = einstellungen(ZielSimdauer);
    s.ffreiflug = true;
    TIonentriebwerksModul m = modul_konstant();
    m.Anzahl = 0;
    TIonentriebwerk t = triebwerk_nstar();
    const IonenSimEingabe e{150, 30000, 3400, 10, 1000};
    IonenLaufZustand opt, sweep;
    IonenEinzellauf(opt, e, sonne(), t, m, s, {false, 0, 10}, -1, 0, true);
    IonenEinzellauf(sweep, e, sonne(), t, m, s, {false, 0, 10}, -1, 0);
    EXPECT_NEAR(Ausgabewert(2, opt), 10, 0.02);  // the powered duration stays
    EXPECT_NEAR(Ausgabewert(3, opt), 20, 0.03);
    EXPECT_NEAR(Ausgabewert(2, sweep), 10, 0.02);
    EXPECT_EQ(Ausgabewert(3, sweep), 0);
    // The coast moved the probe on: 10 more days at about 30 km/s.
    EXPECT_GT(std::hypot(opt.Raumsonde.Px - sweep.Raumsonde.Px, opt.Raumsonde.Py - sweep.Raumsonde.Py), 2e10);
}

// The module dialog's start values as its record (ModulAusFeldern of
// ModulFelder{} for NSTAR), around the Sun for 100 days to the time limit.
SpezialVorgaben spezial()
{
    SpezialVorgaben v;
    v.e = {150, 30000, 3400, 100, 1000};
    v.k = sonne();
    v.Triebwerk = triebwerk_nstar();
    v.Modul = ModulAusFeldern(ModulFelder{}, v.Triebwerk);
    v.Settings.Abbruchbedingung = ZielSimdauer;
    v.Settings.KeineDistanz = true;
    v.Settings.Coswinkel = 1;
    v.Protokoll = {false, 0, 10};
    return v;
}

TEST(IonenfensterSpezial, KoepfeUndBereiche)
{
    erg::TTabellenformDaten t;
    const int h = t.erg.HeaderRowHeight();
    SpezialtabelleKopf(Spezialtabelle::Dauer, t);
    ASSERT_EQ(t.erg.ColCount(), 9);
    EXPECT_EQ(t.erg.Cell(0, 0), "Dauer [Tage]");
    EXPECT_EQ(t.erg.Cell(1, 0), "Resttreibstoff\r[kg]");
    EXPECT_EQ(t.erg.Cell(6, 0), "Perigäum\r[km]");
    EXPECT_EQ(t.erg.FixedCols(), 1);
    EXPECT_EQ(t.erg.FixedRows(), 1);
    EXPECT_EQ(t.erg.HeaderRowHeight(), 3 * h / 2);
    // "Nutzlast" keeps the heads of its apsides over their columns.
    SpezialtabelleKopf(Spezialtabelle::Nutzlast, t);
    ASSERT_EQ(t.erg.ColCount(), 8);
    EXPECT_EQ(t.erg.Cell(5, 0), "Perigäum\r[km]");
    SpezialtabelleKopf(Spezialtabelle::Triebwerksanzahl, t);
    ASSERT_EQ(t.erg.ColCount(), 12);
    EXPECT_EQ(t.erg.Cell(4, 0), "Stromverbrauch\rWatt");
    EXPECT_EQ(t.erg.Cell(8, 0), "Stromversorgung\r[kg]");

    EXPECT_EQ(SpezialBereichPruefen(0, 10, 0).Feld, "Schrittweite");
    EXPECT_TRUE(SpezialBereichPruefen(0, 10, std::nan("")));
    EXPECT_FALSE(SpezialBereichPruefen(0, 10, 5));
    EXPECT_TRUE(SpezialDauerPruefen(0));
}

TEST_F(Ionenfenster, SpezialtabellenDerTriebwerke)
{
    // Power for no engine: "Ionentriebwerke" has only its head; "Dauer
    // konstant" still lists all 20 engines.
    SpezialVorgaben v = spezial();
    v.Modul.Maxwatt = 300;
    v.Modul.Eigenstromversorgung = 0;
    TIonentriebwerk t = v.Triebwerk;
    IonenLaufZustand z;
    erg::TTabellenformDaten tab2;
    SpezialtabelleBerechnen(Spezialtabelle::Ionentriebwerke, z, v, t, {}, 0, tab2);
    EXPECT_EQ(tab2.erg.RowCount(), 2);  // the head and the empty row
    EXPECT_TRUE(tab2.erg.ZeileLeer(1));

    v = spezial();
    std::vector<std::string> titel;
    SpezialtabelleBerechnen(Spezialtabelle::IonentriebwerkeDauer, z, v, t, {}, 30, tab2,
                            [&](const std::string& s) { titel.push_back(s); });
    ASSERT_EQ(tab2.erg.RowCount(), 22);
    EXPECT_EQ(tab2.erg.Cell(0, 1), "Rit 10 evo");
    EXPECT_EQ(tab2.erg.Cell(0, 20), "IES");
    EXPECT_EQ(titel.size(), 20u);
    // The program's engine holds the last row's engine.
    EXPECT_EQ(t.StromTriebwerk, 1100);
    EXPECT_EQ(SpezialtabelleEndtitel(Spezialtabelle::IonentriebwerkeDauer), "Ionentriebwerksimulation");
    EXPECT_EQ(SpezialtabelleEndtitel(Spezialtabelle::Dauer), "Ionentriebwerkssimulation");
}

TEST_F(Ionenfenster, TriebwerkszahlAuslegung)
{
    // Three NSTAR with a decline of 1 % a year: the supply is sized for
    // (3 * 2567 + 500) W and one year (365 days) of decline; the budget
    // balances: propellant (k - 1)(dry mass + tanks), tanks 17 % of it.
    SpezialVorgaben v = spezial();
    TIonentriebwerksModul M = v.Modul;
    ASSERT_TRUE(TriebwerkszahlAuslegen(M, v.Triebwerk, 3));
    const double P = 3 * 2567.0 + 500;
    EXPECT_NEAR(M.Stromversorgung, P * (1 + 0.01 * 365 / 365.2422), 1e-6);
    EXPECT_EQ(M.Anzahl, 3);
    const double Dm = M.Gewichttriebwerke + M.GewichtStromversorgung + M.Strukturen + M.MinGewicht;
    const double k = std::exp(M.VMax / v.Triebwerk.SpezifischerImpuls);
    EXPECT_NEAR(M.Startgewicht, Dm + M.Tanks + M.Starttreibstoff, 1e-6);
    EXPECT_NEAR(M.Starttreibstoff, (k - 1) * (Dm + M.Tanks), 3);
    EXPECT_NEAR(M.Tanks, 0.17 * M.Starttreibstoff, 1);

    // (k - 1) * Tankanteil >= 1: no solution, and the table row says so.
    v.Modul.VMax = 100000;
    IonenLaufZustand z;
    TIonentriebwerk t = v.Triebwerk;
    erg::TTabellenformDaten tab2;
    SpezialtabelleBerechnen(Spezialtabelle::Triebwerksanzahl, z, v, t, {2, 3}, 0, tab2);
    ASSERT_EQ(tab2.erg.RowCount(), 4);
    EXPECT_EQ(tab2.erg.Cell(1, 1), "keine Lösung");
}

TEST_F(Ionenfenster, SpezialtabellenUeberEinenWert)
{
    // Payload 100 .. 300: one row each. The stop command during a row's
    // run ends that run (its row still written) and the table.
    SpezialVorgaben v = spezial();
    IonenLaufZustand z;
    TIonentriebwerk t = v.Triebwerk;
    erg::TTabellenformDaten tab2;
    SpezialtabelleBerechnen(Spezialtabelle::Nutzlast, z, v, t, {100, 200, 300}, 0, tab2);
    ASSERT_EQ(tab2.erg.RowCount(), 5);
    EXPECT_EQ(tab2.erg.Cell(0, 3), "300");
    // A heavier probe burns the same propellant: the same rest.
    EXPECT_EQ(tab2.erg.Cell(1, 1), tab2.erg.Cell(1, 3));
    EXPECT_EQ(tab2.erg.Cell(7, 1), Tsonne::Sectostr(100 * 86400, true));

    SpezialtabelleBerechnen(Spezialtabelle::WKg, z, v, t, {100, 200, 300}, 0, tab2, [](const std::string& s) {
        if (s == "W/kg: 200")
            SimulationAnhalten();
    });
    EXPECT_EQ(tab2.erg.RowCount(), 4);
    EXPECT_EQ(tab2.erg.Cell(0, 2), "200");
    SimulationAbbruchZuruecksetzen();

    // "Dauer": the duration of the row is within a day of its target.
    SpezialtabelleBerechnen(Spezialtabelle::Dauer, z, v, t, {50}, 0, tab2);
    ASSERT_EQ(tab2.erg.RowCount(), 3);
    EXPECT_EQ(tab2.erg.Cell(0, 1), "50");
    EXPECT_NEAR(z.Simrecord.Abbruchzeit / 86400, 50, 1);
}

TEST_F(Ionenfenster, EinschwenkenMitSpirale)
{
    // 200 km above the Earth with 2000 m/s excess: v_c = sqrt(GM / 6578.1 km)
    // = 7784.2 m/s, start speed sqrt(2 v_c^2 + 2000^2) = 11188.7 m/s; a
    // negative excess gives sqrt(2 v_c^2 - v^2), below the escape speed.
    const double vc = kreisgeschw(5.9722e24, 6578.1e3);
    EXPECT_NEAR(EinschwenkStartgeschwindigkeit(vc, 2000), 11188.7, 0.05);
    EXPECT_NEAR(EinschwenkStartgeschwindigkeit(vc, -2000), std::sqrt(2 * vc * vc - 4e6), 1e-9);
    EXPECT_EQ(EinschwenkenPruefen({100000, 200, -1.5 * vc}, erde()).Feld, "V_Unendlich");
    EXPECT_FALSE(EinschwenkenPruefen({100000, 200, -1.4 * vc}, erde()));
    const Eingabefehler keine_zahl = EinschwenkenPruefen({100000, NAN, 2000}, erde());
    EXPECT_EQ(keine_zahl.Meldung, "Die Minimaldistanz ist keine gültige Zahl.");
    EXPECT_EQ(keine_zahl.Feld, "MinimalAbstand");

    SpiralVorgaben v;
    v.k = erde();
    v.Triebwerk = triebwerk_nstar();
    v.Modul = ModulAusFeldern(ModulFelder{}, v.Triebwerk);
    v.Settings.Coswinkel = 1;
    v.Protokoll = {false, 0, 10};
    v.Simdauer = 10;
    const EinschwenkEingabe ein{20000, 200, 2000};

    // The same "Betriebszeit" with and without a 2000-day run before.
    IonenLaufZustand frisch;
    Einschwenken(tnormal, frisch, v, ein, 0, 0, 0, tab);
    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    IonenLaufZustand nachher;
    nachher.Simrecord.Abbruchzeit = 2000 * 86400.0;
    nachher.Simrecord.Ionentriebwerk.Betriebszeit = 2000 * 86400;
    erg::TErgebnisTabelle tab2;
    Einschwenken(tnormal, nachher, v, ein, 0, 0, 0, tab2);
    EXPECT_EQ(nachher.Simrecord.Abbruchzeit, frisch.Simrecord.Abbruchzeit);
    EXPECT_GT(frisch.Simrecord.Abbruchzeit, 100);
    EXPECT_LT(frisch.Simrecord.Abbruchzeit, 10 * 86400);
    const auto zeile = zeilen(tab);
    EXPECT_EQ(zeile.at("Betriebszeit"), zeilen(tab2).at("Betriebszeit"));
    EXPECT_EQ(zeile.at("Enddistanz:"), zeilen(tab2).at("Enddistanz:"));
    // The spiral brakes: the excess over the periapsis speed was used.
    EXPECT_GT(zahl(zeile.at("dV Änderung:")), 0);

    // A table over the minimum distance: its first row (200 km) is the
    // single insertion again, though the state it starts from holds that
    // insertion's run; the start speed stays that of 200 km, so the
    // braking at 200.5 km takes a little longer from a little farther out.
    const double zeit = frisch.Simrecord.Abbruchzeit;
    erg::TErgebnisTabelle t3;
    Einschwenken(tmindist, frisch, v, ein, 200, 200.5, 0.5, t3);
    ASSERT_EQ(t3.RowCount(), 4);  // the head, two rows, the empty row
    EXPECT_EQ(t3.Cell(0, 0), "Startdistanz");
    EXPECT_EQ(t3.Cell(5, 1), zahlen::VarRecToText(zeit));
    EXPECT_NE(t3.Cell(5, 2), t3.Cell(5, 1));
    EXPECT_GT(frisch.Simrecord.Endbahn.Peri, 6378.1e3);
    // A step not above 0 is refused.
    EXPECT_THROW(Einschwenken(tdv, frisch, v, ein, 0, 2000, 0, t3), Rechenfehler);
}

TEST_F(Ionenfenster, BahnenWeitergebenUndVergleichen)
{
    // A probe at 1.2 AU on an orbit of 1 x 1.5 AU around the Sun:
    // "Ergebnis -> Neue Vorgabe" starts at 1.2 AU less the Sun's radius
    // (Mill. km) with the vis-viva speed sqrt(GM (2/r - 2/(rp + ra))).
    const double AE = 1.4959787e11;
    IonenLaufZustand z;
    z.Simrecord.Masse = M_sonne;
    z.Simrecord.Faktor = 1e9;
    z.Simrecord.Radius = R_sonne;
    z.Simrecord.Currentdistance = 1.2 * AE;
    z.Simrecord.CurrentVelocity = 30000;
    z.Simrecord.Endbahn.Peri = AE;
    z.Simrecord.Endbahn.apo = 1.5 * AE;
    const IonenNeueVorgabe n = ErgebnisNeueVorgabe(z, sonne());
    EXPECT_NEAR(n.Startentfernung, (1.2 * AE - R_sonne) / 1e9, 1e-9);
    EXPECT_NEAR(n.startgeschwindigkeit, std::sqrt(G * M_sonne * (2 / (1.2 * AE) - 2 / (2.5 * AE))), 1e-6);

    // "Lade Bahn" at the periapsis distance: the periapsis speed.
    TOrbitalelements bahn;
    bahn.Peri = AE;
    bahn.apo = 1.5 * AE;
    EXPECT_FALSE(LadeBahnPruefen(bahn, z.Simrecord));
    EXPECT_NEAR(LadeBahnGeschwindigkeit(bahn, z.Simrecord, (AE - R_sonne) / 1e9),
                std::sqrt(G * M_sonne * (2 / AE - 2 / (2.5 * AE))), 1e-6);
    // No orbit kept, or no run yet: said so instead of dividing by zero.
    EXPECT_TRUE(LadeBahnPruefen({}, z.Simrecord));
    EXPECT_TRUE(LadeBahnPruefen(bahn, TSimType{}));

    // The comparison: the kept result first, the run records' distances.
    IonenLaufZustand zwei = z;
    zwei.Simrecord.Currentdistance = 2 * AE;
    BahnVergleich(z, zwei, tab);
    const auto zeile = zeilen(tab);
    EXPECT_EQ(tab.Cell(1, 0), "Erste Bahn");
    EXPECT_EQ(zahl(zeile.at("Distanz")), zahl(zahlen::VarRecToText(1.2 * AE)));
    EXPECT_EQ(tab.Cell(2, 1), zahlen::VarRecToText(2 * AE));
}

}  // namespace
