// Distance statistics of the Earth and Mars, Venus or Mercury: the date
// range, the date mode against the published closest approach, the
// simulation mode (short runs: the step cap and the stop command), the
// histogram.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation.hpp"
#include "missions/planets/planetenabstand.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

struct HauptrechnungAbstand : ::testing::Test {
    void SetUp() override
    {
        GrafikModulZuruecksetzen();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
    }
    void TearDown() override
    {
        SetzeMaxSimulationsschritte(0);
        GrafikModulZuruecksetzen();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
    }
    static int summe(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }
    erg::TErgebnisTabelle tab;
};

double abstand(const AbstandStartzustand& a, const AbstandStartzustand& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)) / 1e9;
}

TEST_F(HauptrechnungAbstand, Datumsbereich)
{
    // Date values count days from 30.12.1899: 01.01.2025 is day 45658.
    EXPECT_EQ(DatumWert(2025, 1, 1), 45658);
    EXPECT_EQ(DatumText(45658), "01.01.2025");
    EXPECT_EQ(DatumText(DatumWert(2024, 2, 29)), "29.02.2024");
    EXPECT_EQ(DatumText(Monatserster(DatumWert(2024, 10, 17))), "01.10.2024");
    // The first of the month after 780 days later: October 2024 ends on
    // 01.12.2026; November 2024 reaches December 2026 and rolls over.
    const struct {
        int monat, jahr;
        const char* ende;
    } faelle[] = {{10, 2024, "01.12.2026"}, {11, 2024, "01.01.2027"}, {1, 2025, "01.03.2027"}};
    for (const auto& f : faelle)
        EXPECT_EQ(DatumText(AbstandEnddatum(DatumWert(f.jahr, f.monat, 1))), f.ende) << f.monat;
}

TEST_F(HauptrechnungAbstand, MarsImDatumsmodusAb2025)
{
    // Closest approach on 12 January 2025 at about 96 million km (ERFA:
    // 96.08); the largest distance around 30.11.2025 (± 1 day).
    const AbstandErgebnis r = AbstandDatumsmodus(AbstandPlanet::Mars, DatumWert(2025, 1, 20), tab);
    EXPECT_TRUE(r.Hinweis.empty());
    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_NEAR(sattest::Wert(tab, "Minimaler Abstand"), 96.08, 0.1);
    EXPECT_NE(tab.Cell(1, 1).find(" Mill. km"), std::string::npos);
    ASSERT_EQ(tab.Cell(0, 3), "Minimaler Abstand am");
    const std::string am = tab.Cell(1, 3);
    EXPECT_TRUE(am == "12.01.2025" || am == "13.01.2025" || am == "14.01.2025") << am;
    EXPECT_NEAR(sattest::Wert(tab, "Maximaler Abstand"), 362.6, 0.2);
    ASSERT_EQ(tab.Cell(0, 4), "Maximaler Abstand am");
    const std::string max_am = tab.Cell(1, 4);
    EXPECT_TRUE(max_am == "29.11.2025" || max_am == "30.11.2025" || max_am == "01.12.2025") << max_am;

    // 01.01.2025 to 01.03.2027: 790 days, each in the chart and the histogram.
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 3u);
    EXPECT_EQ(g.legenden[0], "Abstand Erde-Mars");
    EXPECT_EQ(g.legenden[1], "Abstand Mars");
    EXPECT_EQ(g.legenden[2], "Abstand Erde");
    EXPECT_EQ(g.x_titel, "Tage vom 01.01.2025");
    EXPECT_EQ(g.serien[0].size(), 790u);
    EXPECT_EQ(g.serien[0].back().X, 789);
    EXPECT_EQ(summe(r.Tage), 790);

    // Mean and root mean square over the days, both divided by their count.
    double s = 0, q = 0;
    for (const TMessrecord& p : g.serien[0]) {
        s += p.Y;
        q += p.Y * p.Y;
    }
    EXPECT_NEAR(sattest::Wert(tab, "Mittlerer Abstand"), s / 790, 0.01);
    EXPECT_NEAR(sattest::Wert(tab, "Mittlerer Quadratischer Abstand"), std::sqrt(q / 790), 0.01);
}

TEST_F(HauptrechnungAbstand, SimulationEndetAnDerSchrittgrenze)
{
    // Venus in 30-s steps, capped at ten days: the rows cover the time
    // simulated, the note says why it ended; a point a day from the start.
    SetzeMaxSimulationsschritte(10 * 2880);
    const AbstandErgebnis r = AbstandSimulation(AbstandPlanet::Venus, tab);
    EXPECT_NE(r.Hinweis.find("Höchstzahl an Rechenschritten"), std::string::npos);
    EXPECT_EQ(tab.Cell(0, 1), "Simulationsdauer");
    EXPECT_EQ(tab.Cell(1, 1), "10 d ");  // the short duration text
    const double start = abstand(kAbstandErdeStart, AbstandParameterVon(AbstandPlanet::Venus).Planet);
    const double minimum = sattest::Wert(tab, "Minimaler Abstand");
    const double maximum = sattest::Wert(tab, "Maximaler Abstand");
    EXPECT_LE(minimum, start + 0.001);
    EXPECT_GE(maximum, start - 0.001);
    EXPECT_LT(maximum - minimum, 10);
    EXPECT_GE(sattest::Wert(tab, "Mittlerer Abstand"), minimum);
    EXPECT_GE(sattest::Wert(tab, "Quadrierter Mittlerer Abstand"), sattest::Wert(tab, "Mittlerer Abstand"));
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.legenden[0], "Abstand Erde-Venus");
    EXPECT_EQ(g.x_titel, "Tage");
    EXPECT_EQ(g.serien[0].size(), 10u);
    EXPECT_NEAR(g.serien[0][0].Y, start, 0.01);
    EXPECT_EQ(summe(r.Tage), 10);
}

TEST_F(HauptrechnungAbstand, MerkurStartetMitDerErdeDerTabelle)
{
    // The first daily point lies one 10-s step after the start: the Earth
    // of the table, not on Mercury's position.
    SetzeMaxSimulationsschritte(2);
    AbstandSimulation(AbstandPlanet::Merkur, tab);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 0u);  // one point draws no line
    const double start = abstand(kAbstandErdeStart, AbstandParameterVon(AbstandPlanet::Merkur).Planet);
    EXPECT_NEAR(start, 209.273, 0.001);
    EXPECT_NEAR(sattest::Wert(tab, "Minimaler Abstand"), start, 0.01);
    EXPECT_THROW(AbstandDatumsmodus(AbstandPlanet::Merkur, DatumWert(2025, 1, 1), tab), Rechenfehler);
}

TEST_F(HauptrechnungAbstand, AnhaltenBehaeltDieSimulierteZeit)
{
    // The stop command from the keep-alive after a few of its calls (one at
    // every 100th KeepAlive() call).
    int aufrufe = 0;
    SetzeKeepAliveTakt(100);
    SetzeKeepAlive([&] {
        if (++aufrufe == 3)
            SimulationAnhalten();
    });
    const AbstandErgebnis r = AbstandSimulation(AbstandPlanet::Mars, tab);
    EXPECT_EQ(r.Hinweis, "Die Simulation wurde abgebrochen.");
    EXPECT_EQ(tab.Cell(0, 1), "Simulationsdauer");
    EXPECT_FALSE(tab.Cell(1, 1).empty());
    EXPECT_GT(sattest::Wert(tab, "Maximaler Abstand"), 0);
    EXPECT_EQ(summe(r.Tage), static_cast<int>(GrafikAktuell().serien.empty() ? 1 : GrafikAktuell().serien[0].size()));
}

TEST_F(HauptrechnungAbstand, HistogrammZeigtDenBereich)
{
    AbstandErgebnis r;
    r.Tage.assign(50, 0);
    r.Tage[5] = 7;   // below Mars's range: counted, not shown
    r.Tage[6] = 3;
    r.Tage[41] = 2;
    r.Tage[42] = 9;  // above it
    ChartDaten chart;
    chart.serien.resize(2);
    AbstandHistogramm(AbstandPlanet::Mars, r, chart);
    ASSERT_EQ(chart.serien.size(), 1u);
    const ChartSerie& s = chart.serien[0];
    EXPECT_EQ(s.art, ChartSerienArt::Balken);
    EXPECT_EQ(s.titel, "Abstände Mars - Erde");
    ASSERT_EQ(s.punkte.size(), 36u);
    EXPECT_EQ(s.punkte.front().x, 60);
    EXPECT_EQ(s.punkte.front().y, 3);
    EXPECT_EQ(s.punkte.back().x, 410);
    EXPECT_EQ(s.punkte.back().y, 2);
    EXPECT_EQ(chart.titel, std::vector<std::string>{"Mars: Verteilung der Tage nach Distanz"});
    EXPECT_EQ(chart.unten.titel, "Abstand [Mill.km]");
    EXPECT_EQ(chart.links.titel, "Tage");
    EXPECT_FALSE(chart.legende_sichtbar);
    // Venus and Mercury: their own ranges.
    AbstandHistogramm(AbstandPlanet::Venus, r, chart);
    EXPECT_EQ(chart.serien[0].punkte.size(), 23u);
    AbstandHistogramm(AbstandPlanet::Merkur, r, chart);
    EXPECT_EQ(chart.serien[0].punkte.front().x, 80);
    EXPECT_EQ(chart.serien[0].punkte.size(), 15u);
}

}  // namespace
