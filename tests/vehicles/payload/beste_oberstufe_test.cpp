// The best upper stage and the payload diagrams of the main window. The
// references come from the rocket equation worked in the test: a stage adds
// Isp ln(m0/m1), the fairing rides on stage 1 of a vehicle with up to three
// stages, and the Hohmann transfer from the vis-viva equation.
#include "vehicles/payload/beste_oberstufe.hpp"
#include "vehicles/payload/nutzlastdiagramme.hpp"
#include "vehicles/zweistufer.hpp"

#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Ideal velocity of a vehicle of up to three stages (Anzahl 1) with payload
// p, the fairing on stage 1.
double ideal(const Zorbelntyp& z, int stufen, double p)
{
    double v = 0;
    for (int j = 1; j <= stufen; ++j) {
        double oben = p;
        for (int k = j + 1; k <= stufen; ++k)
            oben += z.Vollmasse[k];
        const double f = j == 1 && stufen > 1 ? z.Verkleidung : 0;
        v += z.Impuls[j] * std::log((z.Vollmasse[j] + oben + f) / (z.Leermasse[j] + oben + f));
    }
    return v;
}

// The vehicle the search computes: the stage of full mass m in place `stufe`.
Zorbelntyp mit_stufe(Zorbelntyp z, int stufe, double m, const BesteOberstufeEingabe& e)
{
    z.Vollmasse[stufe] = m;
    z.Leermasse[stufe] = (m - e.Konstant) / e.Teiler + e.Konstant;
    z.Impuls[stufe] = e.impuls;
    return z;
}

struct BesteOberstufe : ::testing::Test {
    void SetUp() override
    {
        GrafikModulZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        erg::SetGridHeader(tab, {"vorher"});
    }
    void TearDown() override
    {
        GrafikModulZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
    }
    erg::TErgebnisTabelle tab;
    const Zorbelntyp alpha = TestZweistufer("Alpha");
};

TEST_F(BesteOberstufe, JedeZeileErreichtDieZielgeschwindigkeit)
{
    // Replaced (two stages) and appended (three): every row's payload gives
    // the target velocity by the rocket equation, and its lift-off mass is
    // the stages' full masses, the payload and the fairing.
    for (bool ersetzen : {true, false}) {
        BesteOberstufeEingabe e;
        e.ChangeLastStage = ersetzen;
        const BesteOberstufeErgebnis r = BesteOberstufeBerechnen(alpha, e, tab);
        const int stufe = ersetzen ? 2 : 3;
        EXPECT_EQ(r.Stufenzahl, stufe);
        ASSERT_EQ(r.Zeilen.size(), 26u);
        for (const BesteOberstufeZeile& w : r.Zeilen) {
            const Zorbelntyp z = mit_stufe(alpha, stufe, w.Vollmasse, e);
            EXPECT_NEAR(w.Leermasse, z.Leermasse[stufe], 1e-9);
            EXPECT_NEAR(ideal(z, stufe, w.Nutzlast), e.Zielgeschwindigkeit, 1) << ersetzen << " " << w.Vollmasse;
            double start = w.Nutzlast + z.Verkleidung;
            for (int j = 1; j <= stufe; ++j)
                start += z.Vollmasse[j];
            EXPECT_NEAR(w.Startmasse, start, 1e-6);
        }
        // The largest payload closes the table.
        double best = 0, bei = 0;
        for (const BesteOberstufeZeile& w : r.Zeilen)
            if (w.Nutzlast > best) {
                best = w.Nutzlast;
                bei = w.Vollmasse;
            }
        EXPECT_EQ(r.MaxNutzlast, best);
        EXPECT_EQ(r.BeiVollmasse, bei);
    }
}

TEST_F(BesteOberstufe, TabelleUndGrafik)
{
    BesteOberstufeEingabe e;
    e.Start = 10000;
    e.Ende = 12000;
    const BesteOberstufeErgebnis r = BesteOberstufeBerechnen(alpha, e, tab);
    ASSERT_EQ(tab.RowCount(), 5);  // header, three rows, the closing row
    EXPECT_EQ(tab.Cell(0, 0), "Nr.");
    EXPECT_EQ(tab.Cell(5, 0), "Anteil:");
    EXPECT_EQ(tab.Cell(0, 1), "1");
    EXPECT_EQ(tab.Cell(1, 1), "10.000 kg");
    EXPECT_EQ(tab.Cell(2, 1), "1.868 kg");  // (10000 - 900) / 9.4 + 900 = 1868.09
    const BesteOberstufeZeile& w = r.Zeilen[0];
    EXPECT_EQ(tab.Cell(5, 1), zahlen::Format("%.2f %%", {w.Nutzlast * 100 / w.Startmasse}));
    EXPECT_EQ(tab.Cell(0, 4), "--");
    EXPECT_EQ(tab.Cell(1, 4), "Maximale Nutzlast:");
    EXPECT_EQ(tab.Cell(2, 4), zahlen::Format("%.0n kg", {r.MaxNutzlast}));
    EXPECT_EQ(tab.Cell(3, 4), "bei");
    EXPECT_EQ(tab.Cell(5, 4), "Startmasse");

    EXPECT_EQ(BesteOberstufeGrafik("Alpha", r), 3u);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.legenden[0], "Nutzlast");
    EXPECT_EQ(g.x_titel, "Vollmasse Oberstufe [kg]");
    EXPECT_EQ(g.y_titel, "Nutzlast [kg]");
    EXPECT_EQ(g.titel, "Beste Oberstufe: Alpha");
}

TEST_F(BesteOberstufe, NurNutzlastenUeberNullImDiagramm)
{
    // A target that neither the small nor the largest replaced stages reach:
    // their rows stay in the table (negative payloads), the chart shows the
    // payloads above 0 only, and the best payload starts at 0. The payloads
    // (bisection of the rocket equation by hand) peak at 269 kg at 20000 kg.
    BesteOberstufeEingabe e;
    e.ChangeLastStage = true;
    e.Zielgeschwindigkeit = 12500;
    e.Start = 2000;
    e.Ende = 40000;
    e.Step = 2000;
    const BesteOberstufeErgebnis r = BesteOberstufeBerechnen(alpha, e, tab);
    ASSERT_EQ(r.Zeilen.size(), 20u);
    std::size_t positiv = 0;
    for (const BesteOberstufeZeile& w : r.Zeilen)
        positiv += w.Nutzlast > 0;
    EXPECT_LT(positiv, r.Zeilen.size());
    EXPECT_LT(r.Zeilen.front().Nutzlast, 0);
    EXPECT_LT(r.Zeilen.back().Nutzlast, 0);
    EXPECT_EQ(r.BeiVollmasse, 20000);
    EXPECT_NEAR(r.MaxNutzlast, 269, 1);
    EXPECT_EQ(BesteOberstufeGrafik("Alpha", r), positiv);

    e.Zielgeschwindigkeit = 30000;  // nothing reaches it
    const BesteOberstufeErgebnis keins = BesteOberstufeBerechnen(alpha, e, tab);
    EXPECT_EQ(keins.MaxNutzlast, 0);
    EXPECT_EQ(keins.BeiVollmasse, 0);
    EXPECT_EQ(BesteOberstufeGrafik("Alpha", keins), 0u);
}

TEST_F(BesteOberstufe, UngueltigeEingabenSchreibenNichts)
{
    const struct {
        void (*setzen)(BesteOberstufeEingabe&);
        const char* feld;
    } faelle[] = {
        {[](BesteOberstufeEingabe& e) { e.Teiler = 1; }, "Teiler"},
        {[](BesteOberstufeEingabe& e) { e.Teiler = 0.5; }, "Teiler"},
        {[](BesteOberstufeEingabe& e) { e.Konstant = 10000; }, "Start"},
        {[](BesteOberstufeEingabe& e) { e.Konstant = -1; }, "Konstant"},
        {[](BesteOberstufeEingabe& e) { e.Step = 0; }, "Step"},
        {[](BesteOberstufeEingabe& e) { e.Step = 0.001; }, "Step"},  // too many rows
        {[](BesteOberstufeEingabe& e) { e.Ende = 5000; }, "Ende"},
        {[](BesteOberstufeEingabe& e) { e.Ende = INFINITY; }, "Ende"},
        {[](BesteOberstufeEingabe& e) { e.Zielgeschwindigkeit = NAN; }, "Zielgeschwindigkeit"},
        {[](BesteOberstufeEingabe& e) { e.impuls = 0; }, "impuls"},
    };
    for (const auto& f : faelle) {
        BesteOberstufeEingabe e;
        f.setzen(e);
        const Eingabefehler fehler = BesteOberstufePruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_THROW(BesteOberstufeBerechnen(alpha, e, tab), Rechenfehler) << f.feld;
        EXPECT_EQ(tab.Cell(0, 0), "vorher");
    }
    EXPECT_EQ(BesteOberstufePruefen(BesteOberstufeEingabe{}).Meldung, "");
}

TEST_F(BesteOberstufe, AnfuegenBrauchtPlatzErsetzenEineStufe)
{
    Zorbelntyp sechs = alpha;
    sechs.Stufenzahl = 6;
    for (int j = 3; j <= 6; ++j) {
        sechs.Vollmasse[j] = 1000;
        sechs.Leermasse[j] = 100;
        sechs.Impuls[j] = 3000;
    }
    BesteOberstufeEingabe e;
    EXPECT_EQ(BesteOberstufeZorbelFehler(sechs, false),
              "Die Zorbel Alpha hat bereits 6 Stufen: eine weitere Oberstufe kann nicht angefügt werden.");
    EXPECT_THROW(BesteOberstufeBerechnen(sechs, e, tab), Rechenfehler);
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    EXPECT_EQ(BesteOberstufeZorbelFehler(sechs, true), "");

    Zorbelntyp leer = NeuerZorbel();
    leer.Name = "Leer";
    EXPECT_EQ(BesteOberstufeZorbelFehler(leer, true), "Die Zorbel Leer hat keine Stufe, die ersetzt werden könnte.");
    EXPECT_EQ(BesteOberstufeZorbelFehler(leer, false), "");

    // A stage count beyond the stages with full mass: the stage goes on top
    // of those that have one, and the stale ones above take no part.
    Zorbelntyp alt = alpha;
    alt.Stufenzahl = 3;
    alt.Vollmasse[4] = 5000;  // left over from an earlier edit
    e.Start = e.Ende = 15000;
    const BesteOberstufeErgebnis r = BesteOberstufeBerechnen(alt, e, tab);
    EXPECT_EQ(r.Stufenzahl, 3);
    EXPECT_NEAR(ideal(mit_stufe(alpha, 3, 15000, e), 3, r.Zeilen[0].Nutzlast), e.Zielgeschwindigkeit, 1);
}

TEST_F(BesteOberstufe, AnhaltenSchreibtNichts)
{
    SimulationAnhalten();
    EXPECT_THROW(BesteOberstufeBerechnen(alpha, BesteOberstufeEingabe{}, tab), Rechenfehler);
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    EXPECT_THROW(NutzlastdiagrammBerechnen(NutzlastdiagrammArt::Geschwindigkeit, {alpha}, 7000, 9000, 100),
                 Rechenfehler);
}

TEST(Nutzlastdiagramme, ReiheEndetVorDerErstenNutzlastOhneWert)
{
    // Over the velocity: each point's payload gives v + losses; the series
    // ends where even no payload reaches the next velocity. A vehicle
    // without stages gives an empty series.
    const Zorbelntyp alpha = TestZweistufer("Alpha");
    Zorbelntyp leer = NeuerZorbel();
    leer.Name = "Leer";
    const auto serien =
        NutzlastdiagrammBerechnen(NutzlastdiagrammArt::Geschwindigkeit, {alpha, leer}, 8000, 12000, 100);
    ASSERT_EQ(serien.size(), 2u);
    EXPECT_EQ(serien[0].Name, "Alpha");
    const TMesswerte& p = serien[0].Punkte;
    ASSERT_GT(p.size(), 5u);
    ASSERT_LT(p.size(), 41u);
    for (const TMessrecord& w : p) {
        EXPECT_GT(w.Y, 0);
        EXPECT_NEAR(ideal(alpha, 2, w.Y), w.X + alpha.Verlust, 1) << w.X;
    }
    EXPECT_GT(ideal(alpha, 2, 0), p.back().X + alpha.Verlust);
    EXPECT_LT(ideal(alpha, 2, 0), p.back().X + 100 + alpha.Verlust);
    EXPECT_TRUE(serien[1].Punkte.empty());
}

TEST(Nutzlastdiagramme, OrbithoeheUeberDenHohmanntransfer)
{
    // From the circular orbit at 186 km to one at h: v1 + Δv1 + Δv2 by
    // vis-viva, μ = G 5.976e24, Earth radius 6378.1 km.
    const double mu = 6.67408e-11 * 5.976e24;
    const double r1 = (6378.1 + 186) * 1000;
    EXPECT_NEAR(OrbitGeschwindigkeit(186), std::sqrt(mu / r1), 1e-6);
    for (double h : {400.0, 1000.0, 35786.0}) {
        const double r2 = (6378.1 + h) * 1000;
        const double a = (r1 + r2) / 2;
        const double v1 = std::sqrt(mu / r1), v2 = std::sqrt(mu / r2);
        const double vp = std::sqrt(mu * (2 / r1 - 1 / a)), va = std::sqrt(mu * (2 / r2 - 1 / a));
        EXPECT_NEAR(OrbitGeschwindigkeit(h), v1 + (vp - v1) + (v2 - va), 0.01) << h;
    }
    const Zorbelntyp alpha = TestZweistufer("Alpha");
    const auto serien = NutzlastdiagrammBerechnen(NutzlastdiagrammArt::Orbithoehe, {alpha}, 200, 1000, 200);
    ASSERT_EQ(serien[0].Punkte.size(), 5u);
    for (const TMessrecord& w : serien[0].Punkte)
        EXPECT_NEAR(ideal(alpha, 2, w.Y), OrbitGeschwindigkeit(w.X) + alpha.Verlust, 1) << w.X;
    EXPECT_THROW(NutzlastdiagrammBerechnen(NutzlastdiagrammArt::Orbithoehe, {alpha}, -10, 1000, 200), Rechenfehler);
    EXPECT_THROW(NutzlastdiagrammBerechnen(NutzlastdiagrammArt::Orbithoehe, {alpha}, 200, 100, 200), Rechenfehler);
}

TEST(Nutzlastdiagramme, FarbenUndLegende)
{
    // Seventeen vehicles: the 17th series takes the first colour again, and
    // from five series on the legend stands beside the plot.
    GrafikModulZuruecksetzen();
    std::vector<NutzlastSerie> serien(17);
    for (int k = 0; k < 17; ++k)
        serien[static_cast<std::size_t>(k)] = {std::string("Z").append(std::to_string(k)), {{1, 1, 0}, {2, 1.0 + k, 0}}};
    NutzlastdiagrammGrafik(NutzlastdiagrammArt::Geschwindigkeit, serien);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.farben.size(), 17u);
    EXPECT_EQ(g.farben[16], Serienfarben[0]);
    EXPECT_EQ(g.farben[15], Serienfarben[15]);
    EXPECT_EQ(g.legenden[16], "Z16");
    EXPECT_FALSE(g.legende_unten);
    EXPECT_EQ(g.serien_breite, 3);
    EXPECT_EQ(g.titel, "Nutzlast über Geschwindigkeit");
    // The payload axis starts at 0, not at the smallest payload.
    EXPECT_TRUE(g.feste_grenzen);
    EXPECT_EQ(g.ymin, 0);
    EXPECT_GE(g.ymax, 17);

    std::vector<NutzlastSerie> vier(4, NutzlastSerie{"Z", {{1, 1, 0}, {2, 2, 0}}});
    NutzlastdiagrammGrafik(NutzlastdiagrammArt::Orbithoehe, vier);
    EXPECT_TRUE(GrafikAktuell().legende_unten);
    EXPECT_EQ(GrafikAktuell().x_titel, "Höhe [km]");
    EXPECT_EQ(GrafikAktuell().titel, "Nutzlast über Orbithöhe");
    GrafikModulZuruecksetzen();
}

}  // namespace
