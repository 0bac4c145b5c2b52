// The swing-by run: presets of the fields (vis-viva and Kepler worked by
// hand), the fly-by at Jupiter against the hyperbola of a two-body
// encounter, the moon fly-by, the input check, the comparison table, the
// parameter table's paths, the series chart of the recorded runs and the
// optimisation's scan.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "charts/xygrafik.hpp"
#include "common/himmelskoerper_test.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "missions/swingby/swingby.hpp"
#include "missions/swingby/sonnenbahn_werte.hpp"
#include "missions/swingby/swingby_optimierung.hpp"
#include "missions/swingby/swingby_tabellen.hpp"

namespace {

class Swingby : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        DVWerteZuruecksetzen();
        GrafikModulZuruecksetzen();
        s = TSwingby{};
    }
    void TearDown() override
    {
        KeepAliveZuruecksetzen();
        SetzeMaxSimulationsschritte(0);
        SimulationAbbruchZuruecksetzen();
    }

    // Jupiter fly-by from 150 Mill. km with 42000 m/s, the body 3 million km
    // along its track, the run ending when the probe leaves its sphere.
    static SwingbyEingabe jupiter()
    {
        SwingbyEingabe e;
        e.winkelkorrektur = 3000000;
        e.Abbruchkriterium = VerlasseEinflussphaere;
        return e;
    }
    static int ganymed_position()
    {
        const auto liste = SwingbyVorbeiflugliste(5);
        for (int i = 0; i < static_cast<int>(liste.size()); ++i)
            if (liste[i].Name == "Ganymed")
                return i;
        return -1;
    }
    // Jupiter -> Ganymed, 0,5 -> 1,07 Mill. km from Jupiter.
    static SwingbyEingabe ganymed()
    {
        SwingbyEingabe g;
        g.Liste = 5;
        g.Mondliste = ganymed_position();
        g.Startentfernung = 0.5;
        g.Zielentfernung = 1.07;
        return g;
    }
    // The periapsis speed of the ellipse 0,5 x 1,07 Mill. km around Jupiter.
    static double v_um_jupiter()
    {
        return vis_viva(kG * Planetentabelle[5].Masse, 0.5e9, (0.5e9 + 1.07e9) / 2);
    }

    TSwingby s;
};

TEST_F(Swingby, StartgeschwindigkeitUndMinimalwerte)
{
    SwingbyEingabe e;  // 150 -> 778,34 Mill. km around the Sun
    const double r1 = 150e9, r2 = 778.34e9;
    const double v_start = vis_viva(kMuSonne, r1, (r1 + r2) / 2);
    EXPECT_NEAR(v_start, 38523.4, 0.1);
    EXPECT_NEAR(s.Startgeschwindigkeit(e), 38523.4, 0.05);

    // Inward: the speed at the aphelion of the same ellipse.
    SwingbyEingabe innen = e;
    std::swap(innen.Startentfernung, innen.Zielentfernung);
    EXPECT_NEAR(s.Startgeschwindigkeit(innen), vis_viva(kMuSonne, r2, (r1 + r2) / 2), 0.05);

    // Minimal values: the ellipse out to 1,05 x 778,34 Mill. km; the time
    // from perihelion to its aphelion is half its period.
    const SwingbyMinimalwerte m = s.Minimalwerte(e);
    EXPECT_NEAR(m.SimMaxEntfernung, 817.257, 1e-3);
    const double a = (r1 + 817.257e9) / 2;
    EXPECT_NEAR(m.startgeschwindigkeit, vis_viva(kMuSonne, r1, a), 0.2);
    EXPECT_NEAR(m.startgeschwindigkeit, 38672.5, 0.2);
    EXPECT_EQ(m.Simdauer, std::ceil(kPi * std::sqrt(a * a * a / kMuSonne) / 86400));
    EXPECT_EQ(m.Simdauer, 1062);

    // A moon fly-by computes around its planet: Jupiter 0,5 -> 1,07 Mill. km.
    const SwingbyEingabe g = ganymed();
    EXPECT_NEAR(s.Startgeschwindigkeit(g), v_um_jupiter(), 0.05);
    EXPECT_NEAR(s.Startgeschwindigkeit(g), 18587.9, 0.05);
}

TEST_F(Swingby, JupiterVorbeiflugDrehtWieDieHyperbel)
{
    SwingbyEingabe e = jupiter();
    e.Ausschnitt = 1e8;  // waypoints over the whole sphere of influence
    ASSERT_FALSE(SwingbyEingabePruefen(e));
    s.SimulationVorbereiten(e, dVWerte);
    ASSERT_TRUE(s.SwingbyRechnen(true, nullptr, 0));
    ASSERT_TRUE(s.Erfolgreich()) << SwingbyLaufHinweis(s);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);

    // Velocity relative to Jupiter at the exit: the final states.
    const double ux = s.Sonde.vx - s.Planet.vx, uy = s.Sonde.vy - s.Planet.vy;
    // At the entry: the first two points of the relative path.
    const TMesswerte weg = s.RelativerWeg();
    ASSERT_GT(weg.size(), 10u);
    const double ex = weg[1].X - weg[0].X, ey = weg[1].Y - weg[0].Y;
    const double drehung = std::acos((ux * ex + uy * ey) / (std::hypot(ux, uy) * std::hypot(ex, ey)));

    const double v_ein = s.SimDaten.Einflussphaeredv == 0 ? 0 : std::hypot(ux, uy) - s.SimDaten.Einflussphaeredv;
    const double rp = s.SimDaten.Mindist * 1000 + s.Planet.Radius;
    const double ecc = 1 + rp * v_ein * v_ein / (kG * e.Masse);
    const double erwartet = 2 * std::asin(1 / ecc);
    EXPECT_NEAR(drehung, erwartet, 0.03 * erwartet) << "e = " << ecc << ", r_p = " << rp;
    // The speed relative to the body stays (elastic encounter).
    EXPECT_LT(std::fabs(s.SimDaten.Einflussphaeredv), 0.01 * v_ein);

    // A later run whose coast does not reach the body's orbit skips the
    // fly-by: the charts must not get the paths of the run before.
    e.Simdauer = 10;
    s.SimulationVorbereiten(e, dVWerte);
    ASSERT_TRUE(s.SwingbyRechnen(true, nullptr, 0));
    EXPECT_FALSE(s.VorbeiflugSimuliert);
    EXPECT_TRUE(SondenWegpunkte.empty());
    EXPECT_TRUE(PlanetenWegpunkte.empty());
    EXPECT_TRUE(s.RelativerWeg().empty());
    EXPECT_FALSE(s.DetailGrafik(s.RelativerWeg(), s.RelativerWeg()));
}

TEST_F(Swingby, GanymedVorbeiflugErreichtDieEinflussphaere)
{
    SwingbyEingabe g;
    g.Liste = 5;
    g.Mondliste = ganymed_position();
    ASSERT_GE(g.Mondliste, 0);
    g.Masse = 1.482e23;
    g.Startentfernung = 0.5;
    g.Zielentfernung = 1.07;
    g.startgeschwindigkeit = s.Startgeschwindigkeit(g);
    g.winkelkorrektur = 0;
    g.Simdauer = 30;
    g.SimMaxEntfernung = 5;
    g.Genauigkeit = 10;
    g.Abbruchkriterium = VerlasseEinflussphaere;
    ASSERT_FALSE(SwingbyEingabePruefen(g));
    s.SimulationVorbereiten(g, dVWerte);
    EXPECT_DOUBLE_EQ(s.Planet.Radius, 2638e3);  // the moon's radius, m
    s.SwingbyRechnen(false, nullptr);
    EXPECT_TRUE(s.VorbeiflugSimuliert);
    // The moon on its circle around Jupiter: its speed there, not the Sun's.
    EXPECT_NEAR(std::hypot(s.Planet.vx, s.Planet.vy), std::sqrt(kG * Planetentabelle[5].Masse / 1.07e9),
                0.05 * std::sqrt(kG * Planetentabelle[5].Masse / 1.07e9));
    EXPECT_FALSE(s.SimDaten.Vobeiflugsdaten.empty()) << "Ganymeds Einflussphäre nicht erreicht";
    // Result 10 of the tables and the optimisation: the end velocity less
    // the circular velocity around Jupiter at the end point, from its radial
    // part and its tangential part less vc.
    const Himmelskoerper& k = s.Sonde;
    const double r = std::hypot(k.Px, k.Py);
    const double vc = std::sqrt(kG * Planetentabelle[5].Masse / r);
    const double v_r = (k.Px * k.vx + k.Py * k.vy) / r, v_t = std::fabs(k.Px * k.vy - k.Py * k.vx) / r;
    EXPECT_NEAR(s.ErgebnisWert(10), std::hypot(v_r, v_t - vc), 1e-6 * vc);
}

TEST_F(Swingby, EingabenWerdenGeprueft)
{
    struct Fall {
        const char* feld;
        void (*aendern)(SwingbyEingabe&);
    };
    const Fall faelle[] = {
        {"Startentfernung", [](SwingbyEingabe& e) { e.Startentfernung = std::nan(""); }},
        {"Zielentfernung", [](SwingbyEingabe& e) { e.Zielentfernung = 0; }},
        {"startgeschwindigkeit", [](SwingbyEingabe& e) { e.startgeschwindigkeit = INFINITY; }},
        {"Masse", [](SwingbyEingabe& e) { e.Masse = 0; }},
        {"Genauigkeit", [](SwingbyEingabe& e) { e.Genauigkeit = 0.5; }},
        {"Mondliste", [](SwingbyEingabe& e) { e.Mondliste = -1; }},
        {"Mondliste", [](SwingbyEingabe& e) { e.Liste = 5; e.Mondliste = 40; }},
    };
    for (const Fall& f : faelle) {
        SwingbyEingabe e;
        f.aendern(e);
        const Eingabefehler fehler = SwingbyEingabePruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_FALSE(fehler.Meldung.empty());
    }
    EXPECT_FALSE(SwingbyEingabePruefen(SwingbyEingabe{}));
}

// The run knows no impact on the central body: a start inside the Sun
// (radius 696 265 km) or a start so slow that the probe falls into it before
// it can reach Jupiter's orbit gave speeds beyond light speed and "-INF" in
// the report, and is refused. Worked by hand: from 150 Mill. km across the
// radius, the perihelion r0 q / (2 - q), q = v² r0 / mu (mu = G 1.98892e30),
// reaches the Sun's radius at v = 2859,6 m/s.
TEST_F(Swingby, StartUndStartbahnUeberDemZentralkoerper)
{
    const struct {
        double start, ziel, v;
        const char* feld;  // "": accepted
    } faelle[] = {
        {1e-10, 778.34, 42000, "Startentfernung"},
        {0.69, 778.34, 500000, "Startentfernung"},
        {0.70, 778.34, 500000, ""},
        {150, 778.34, 1e-10, "startgeschwindigkeit"},
        {150, 778.34, 0, "startgeschwindigkeit"},
        {150, 778.34, -2850, "startgeschwindigkeit"},
        {150, 778.34, 2850, "startgeschwindigkeit"},
        {150, 778.34, 2870, ""},
        // Inward the probe meets the fly-by body's orbit on its way down.
        {150, 108.2, 1e-10, ""},
    };
    for (const auto& f : faelle) {
        SwingbyEingabe e;
        e.Startentfernung = f.start;
        e.Zielentfernung = f.ziel;
        e.startgeschwindigkeit = f.v;
        const Eingabefehler fehler = SwingbyEingabePruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << f.start << " Mill. km, " << f.v << " m/s: " << fehler.Meldung;
    }
    SwingbyEingabe e;
    e.Startentfernung = 0.5;
    EXPECT_EQ(SwingbyEingabePruefen(e).Meldung,
              "Die Startentfernung muss größer als der Radius des Zentralkörpers (0,696 Mill. km) sein.");
    e.Startentfernung = 150;
    e.startgeschwindigkeit = 0;
    EXPECT_EQ(SwingbyEingabePruefen(e).Meldung,
              "Mit dieser Startgeschwindigkeit stürzt die Raumsonde in den Zentralkörper, bevor sie die Bahn des "
              "Vorbeiflugkörpers erreicht (Perihel 0,000 Mill. km vom Mittelpunkt).");
}

TEST_F(Swingby, VergleichZeigtZuendungNurMitZuendung)
{
    const auto zeilen_mit = ZeilenMitTitel;
    erg::TErgebnisTabelle t;
    EXPECT_FALSE(s.VergleicheBahnen(t));
    SwingbyEingabe e = jupiter();
    e.Simdauer = 200;  // the coast alone, short
    s.SimulationVorbereiten(e, dVWerte);
    s.SichereBahnfuerVergleich();
    ASSERT_TRUE(s.VergleicheBahnen(t));
    EXPECT_EQ(t.Cell(1, 0), "Erste Bahn");
    EXPECT_EQ(zeilen_mit(t, "Geschwindigkeitsänderung"), 0);
    EXPECT_EQ(zeilen_mit(t, "Distanz Zueinander"), 1);

    TDVEingabe dv;
    dv.dvaktiv = true;
    DVWerteSetzen(dv);
    s.SimulationVorbereiten(e, dVWerte);
    ASSERT_TRUE(s.VergleicheBahnen(t));
    EXPECT_EQ(zeilen_mit(t, "Geschwindigkeitsänderung"), 1);
    EXPECT_EQ(zeilen_mit(t, "Änderung erfolgt"), 1);
}

// "Geschwindigkeitsdifferenz der Bahnen beim Zielpunkt": the probe's
// velocity less the circular velocity at its point, vc = √(G M / r) along
// the tangent in the probe's own sense. At points in all four quadrants,
// 1 AU-like r = 1,5e11 m around the Sun's 1,98892e30 kg: a circular orbit
// either way round gives 0, a radial velocity of vc (out or in) √2·vc, the
// probe at rest vc, and a tangential speed u in either sense |u − vc|.
TEST_F(Swingby, GeschwindigkeitsdifferenzZurKreisbahn)
{
    const double M = 1.98892e30, r = 1.5e11;
    const double vc = std::sqrt(6.67408e-11 * M / r);
    for (const double phi : {0.0, 0.7, 2.0, 3.3, 4.712388980384690, 5.9}) {
        const double x = r * std::cos(phi), y = r * std::sin(phi);
        // Unit vectors along the radius and along the tangent (anticlockwise).
        const double ex = x / r, ey = y / r, tx = -ey, ty = ex;
        const auto diff = [&](double vx, double vy) {
            return GeschwindigkeitsdifferenzZielpunkt(testenv::Koerper(x, y, vx, vy), M);
        };
        EXPECT_NEAR(diff(vc * tx, vc * ty), 0, 1e-9) << phi;
        EXPECT_NEAR(diff(-vc * tx, -vc * ty), 0, 1e-9) << phi;
        EXPECT_NEAR(diff(vc * ex, vc * ey), std::sqrt(2.0) * vc, 1e-9) << phi;
        EXPECT_NEAR(diff(-vc * ex, -vc * ey), std::sqrt(2.0) * vc, 1e-9) << phi;
        EXPECT_NEAR(diff(0, 0), vc, 1e-9) << phi;
        EXPECT_NEAR(diff(1.3 * vc * tx, 1.3 * vc * ty), 0.3 * vc, 1e-9) << phi;
        EXPECT_NEAR(diff(-0.4 * vc * tx, -0.4 * vc * ty), 0.6 * vc, 1e-9) << phi;
        // Radial and tangential parts together: √(v_r² + (u − vc)²).
        EXPECT_NEAR(diff(3000 * ex - 0.8 * vc * tx, 3000 * ey - 0.8 * vc * ty),
                    std::hypot(3000.0, 0.2 * vc), 1e-9) << phi;
    }
}

TEST_F(Swingby, BahnLadenAmPerihel)
{
    double start = 0, v = 0;
    GespeicherteBahn = TOrbitalelements{};
    EXPECT_EQ(s.BahnLaden(SwingbyStartpunkt::Perihel, SwingbyEingabe{}, start, v), kSwingbyKeineBahn);
    GespeicherteBahn.Peri = 100e9;
    GespeicherteBahn.apo = 300e9;
    EXPECT_EQ(s.BahnLaden(SwingbyStartpunkt::Perihel, SwingbyEingabe{}, start, v), "");
    EXPECT_DOUBLE_EQ(start, 100);
    EXPECT_NEAR(v, vis_viva(kMuSonne, 100e9, 200e9), 0.05);
    EXPECT_EQ(s.BahnLaden(SwingbyStartpunkt::Aphel, SwingbyEingabe{}, start, v), "");
    EXPECT_DOUBLE_EQ(start, 300);
    EXPECT_NEAR(v, vis_viva(kMuSonne, 300e9, 200e9), 0.05);
    GespeicherteBahn = TOrbitalelements{};
}

TEST_F(Swingby, BahnSpeichernUmDenZentralkoerperDesLaufs)
{
    // The probe prepared for a fly-by at Ganymed, on the ellipse 0,5 x 1,07
    // Mill. km around Jupiter.
    SwingbyEingabe g = ganymed();
    g.startgeschwindigkeit = v_um_jupiter();
    s.SimulationVorbereiten(g, dVWerte);
    // Commands that read another central body (the Sun) in between.
    EXPECT_NEAR(s.Startgeschwindigkeit(SwingbyEingabe{}), 38523.4, 0.05);
    GespeicherteBahn.Peri = 100e9;
    GespeicherteBahn.apo = 300e9;
    double start = 0, v = 0;
    ASSERT_EQ(s.BahnLaden(SwingbyStartpunkt::Perihel, SwingbyEingabe{}, start, v), "");
    // The orbit is stored around Jupiter, whose run the probe comes from.
    s.BahnSpeichern();
    EXPECT_NEAR(GespeicherteBahn.Peri, 0.5e9, 1e5);
    EXPECT_NEAR(GespeicherteBahn.apo, 1.07e9, 1e5);
    GespeicherteBahn = TOrbitalelements{};
}

TEST_F(Swingby, AbbrechenInDerOffsetSucheSchreibtKeineZeile)
{
    SwingbyEingabe e = jupiter();
    SwingbyParameter p;
    p.XAchse = 1;
    p.start = p.ende = 42000;
    p.Liste[0] = true;
    p.mindistCheck = true;
    p.Mindist = 1000;
    p.offset1 = 12345;  // marks the runs of the search
    p.offset2 = 3000000;
    ASSERT_FALSE(SwingbyParameterPruefen(p));
    // "Abbrechen" comes during the first run of the offset search (the
    // keep-alive at every step).
    SetzeKeepAliveTakt(1);
    SetzeKeepAlive([this] {
        if (s.SimDaten.Distoffset == 12345)
            SimulationAnhalten();
    });
    erg::TErgebnisTabelle t;
    const SwingbySchleife l = SwingbyTabelle(s, e, dVWerte, p, t, {});
    KeepAliveZuruecksetzen();
    ASSERT_TRUE(SimulationAbgebrochen());
    EXPECT_EQ(l.Laeufe, 1);
    EXPECT_EQ(l.Erfolgreich, 0);
    EXPECT_EQ(t.RowCount(), 1);  // the header alone
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);  // the start orbit, no path
    EXPECT_EQ(g.legenden[0], "Startbahn");
    EXPECT_NE(l.Hinweis.find("abgebrochen"), std::string::npos);
}

TEST_F(Swingby, SchleifenSagenWasSieBeendete)
{
    // Every run of a table cut short by the step cap: one note after the
    // table names it.
    SwingbyEingabe e = jupiter();
    SwingbyParameter p;
    p.XAchse = 0;
    p.start = 0;
    p.ende = 2000000;
    p.intervall = 1000000;
    p.Liste[0] = true;
    erg::TErgebnisTabelle t;
    SetzeMaxSimulationsschritte(50);
    const SwingbySchleife l = SwingbyTabelle(s, e, dVWerte, p, t, {});
    EXPECT_EQ(l.Laeufe, 3);
    EXPECT_EQ(l.Gekuerzt, 3);
    EXPECT_NE(l.Hinweis.find("Vorzeitig beendete Läufe: 3."), std::string::npos) << l.Hinweis;
    EXPECT_NE(l.Hinweis.find(LaufendeText(Laufende::Schrittlimit)), std::string::npos) << l.Hinweis;

    // An offset search without a fly-by, whose steps vanish beside its
    // offsets (1E20 km), ends at its pass limit and says so.
    s.SimulationVorbereiten(e, dVWerte);
    const Himmelskoerper sonde0 = s.Sonde;
    const TSimType sim0 = s.SimDaten;
    SwingbySchleife suche;
    MinimaldistanzSuchen(s, sonde0, sim0, 42000, 1000, 1e20 + 1e5, 1e20, suche);
    SetzeMaxSimulationsschritte(0);
    EXPECT_TRUE(suche.Suchgrenze);
    EXPECT_EQ(suche.Gekuerzt, kSwingbyMaxSuchlaeufe);

    // The same for the optimisation (an analytic run).
    SwingbyOptVorgabe o;
    o.Art = 0;
    o.Auswahl = 0;
    o.start = 1e20;
    o.ende = 2e20;
    const SwingbyOptErgebnis r = SwingbyOptimieren(s, SwingbyEingabe{}, dVWerte, o, {}, [](TSwingby& z) {
        z.VorbeiflugSimuliert = true;
        z.SimDaten.Mindist = std::fabs(z.SimDaten.Distoffset - 1.5e20) + 5;
    });
    EXPECT_TRUE(r.Gefunden);
    EXPECT_NE(r.Hinweis.find("Läufen beendet"), std::string::npos) << r.Hinweis;

    // The offset searches step up from the Offset-Start: the other order is
    // refused.
    p.XAchse = 1;
    p.mindistCheck = true;
    p.offset1 = 5000;
    p.offset2 = 1000;
    EXPECT_EQ(SwingbyParameterPruefen(p).Feld, "offset2");
}

TEST_F(Swingby, TabelleFaerbtNegativeOffsetsRot)
{
    SwingbyEingabe e = jupiter();
    SwingbyParameter p;
    p.XAchse = 0;
    p.start = -3000000;
    p.ende = 3000000;
    p.intervall = 6000000;
    p.Liste[0] = true;
    ASSERT_FALSE(SwingbyParameterPruefen(p));
    erg::TErgebnisTabelle t;
    const SwingbySchleife l = SwingbyTabelle(s, e, dVWerte, p, t, {});
    EXPECT_EQ(l.Laeufe, 2);
    ASSERT_EQ(l.Erfolgreich, 2) << l.Hinweis;
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.Cell(0, 0), "Offset beim Start\r[km]");
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 3u);  // two paths and the start orbit
    EXPECT_EQ(g.farben[0], 0xFF);
    EXPECT_EQ(g.farben[1], 0x8000);
    EXPECT_EQ(g.legenden[2], "Startbahn");

    // A range whose end lies below its start makes one run; "Grafiken
    // berechnen" records it with the varied value.
    p.start = 3000000;
    p.ende = 0;
    const SwingbySchleife eins = SwingbyGrafikenBerechnen(s, e, dVWerte, p, {});
    EXPECT_EQ(eins.Laeufe, 1);
    ASSERT_EQ(s.Ergebnisse[16].size(), 1u);
    EXPECT_EQ(s.Ergebnisse[16][0], 3000000);
    EXPECT_EQ(s.Ergebnisse[14][0], 3000000);  // the offset as result 14

    // The ranges a loop refuses.
    p.start = -3000000;
    p.ende = 3000000;
    p.intervall = 0;
    EXPECT_EQ(SwingbyParameterPruefen(p).Feld, "intervall");
    p.start = 5;
    p.ende = 1;
    EXPECT_FALSE(SwingbyParameterPruefen(p));
    p.XAchse = 1;
    p.mindistCheck = true;
    p.offset1 = p.offset2 = 7;
    EXPECT_FALSE(SwingbyParameterPruefen(p).Meldung.empty());
}

TEST_F(Swingby, OptimierungFindetMinimumImLetztenSchritt)
{
    // An analytic run: the closest approach is |x - 1234567| + 5 km.
    constexpr double kOptimum = 1234567;
    auto lauf = [&](TSwingby& z) {
        z.VorbeiflugSimuliert = true;
        z.SimDaten.Mindist = std::fabs(z.SimDaten.Distoffset - kOptimum) + 5;
    };
    SwingbyOptVorgabe o;
    o.XAchse = 0;
    o.Art = 0;
    o.Auswahl = 0;
    o.start = 0;
    o.ende = 5000000;
    ASSERT_FALSE(SwingbyOptPruefen(o));
    const SwingbyOptErgebnis r = SwingbyOptimieren(s, SwingbyEingabe{}, dVWerte, o, {}, lauf);
    ASSERT_TRUE(r.Gefunden);
    // The last step is below 10 km.
    EXPECT_NEAR(r.Bestx, kOptimum, 10);
    EXPECT_EQ(s.Ergebnisse[16].size(), static_cast<std::size_t>(r.Laeufe));
    EXPECT_LT(r.Laeufe, 100);

    // Start = end: one evaluation.
    o.ende = o.start = 42;
    const SwingbyOptErgebnis eins = SwingbyOptimieren(s, SwingbyEingabe{}, dVWerte, o, {}, lauf);
    EXPECT_EQ(eins.Laeufe, 1);
    EXPECT_EQ(eins.Bestx, 42);

    // No run comes near: nothing found, the reason given.
    const SwingbyOptErgebnis nichts =
        SwingbyOptimieren(s, SwingbyEingabe{}, dVWerte, o, {}, [](TSwingby& z) { z.VorbeiflugSimuliert = false; });
    EXPECT_FALSE(nichts.Gefunden);
    EXPECT_EQ(nichts.Hinweis, kSwingbyOptNichts);
}

// "Grafiken darstellen" draws the chosen results over the chosen one; with
// "Werte sortieren" the recorded runs are first put in the order of their
// varied value, each run's values staying together.
TEST_F(Swingby, GrafikenDarstellenSortiertDieLaeufe)
{
    // Three runs as a scan left them: varied values 30, 10, 20.
    for (auto& a : s.Ergebnisse)
        a = {0, 0, 0};
    s.Ergebnisse[16] = {30, 10, 20};
    s.Ergebnisse[1] = {3, 1, 2};     // perihelion
    s.Ergebnisse[3] = {33, 11, 22};  // semi-major axis
    SwingbyParameter p;
    p.xliste = 16;
    p.Liste[1] = p.Liste[3] = true;
    auto punkte = [](const TMesswerte& m) {
        std::vector<std::pair<double, double>> v;
        for (const TMessrecord& r : m)
            v.emplace_back(r.X, r.Y);
        return v;
    };
    using Punkte = std::vector<std::pair<double, double>>;
    ASSERT_TRUE(SwingbyGrafikenDarstellen(s, p));
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Swing-By Auswertung");
    // Each axis names its quantities with their units; which input the runs
    // varied is not known here.
    EXPECT_EQ(g.x_titel, "Veränderter Parameter");
    EXPECT_EQ(g.y_titel, "Perihel, Halbachse [Mill. km]");
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Perihel", "Halbachse"}));
    EXPECT_EQ(g.farben, (std::vector<int>{0xFF0000, 0x800000}));
    ASSERT_EQ(g.serien.size(), 2u);
    EXPECT_EQ(punkte(g.serien[0]), (Punkte{{30, 3}, {10, 1}, {20, 2}}));

    p.SortWerte = true;
    ASSERT_TRUE(SwingbyGrafikenDarstellen(s, p));
    EXPECT_EQ(punkte(GrafikAktuell().serien[0]), (Punkte{{10, 1}, {20, 2}, {30, 3}}));
    EXPECT_EQ(punkte(GrafikAktuell().serien[1]), (Punkte{{10, 11}, {20, 22}, {30, 33}}));
    EXPECT_EQ(s.Ergebnisse[3], (std::vector<double>{11, 22, 33}));

    // Another result on the x axis; none chosen draws nothing.
    p.xliste = 3;
    p.Liste = {};
    p.Liste[1] = true;
    ASSERT_TRUE(SwingbyGrafikenDarstellen(s, p));
    EXPECT_EQ(GrafikAktuell().x_titel, "Halbachse [Mill. km]");
    EXPECT_EQ(GrafikAktuell().y_titel, "Perihel [Mill. km]");
    EXPECT_EQ(punkte(GrafikAktuell().serien[0]), (Punkte{{11, 1}, {22, 2}, {33, 3}}));
    // The varied input as the runs recorded it; a caption of two lines is
    // one line on the axis.
    s.ErgebnisseVariiert = 0;
    p.xliste = 16;
    p.Liste = {};
    p.Liste[5] = true;
    ASSERT_TRUE(SwingbyGrafikenDarstellen(s, p));
    EXPECT_EQ(GrafikAktuell().x_titel, "Offset beim Start [km]");
    EXPECT_EQ(GrafikAktuell().y_titel, "Entfernung bei Sim-Ende [Mill. km]");
    p.xliste = -1;
    EXPECT_FALSE(SwingbyGrafikenDarstellen(s, p));
}

}  // namespace
