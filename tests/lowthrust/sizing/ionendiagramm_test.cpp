// The payload chart of fifteen modes. References worked by hand from the
// shared formulas with the form's design values and 0,2 N per engine:
//   sigma = 300 (149,59287/150)^2 = 298,3737 W/kg, u = 7 + 5000/sigma = 23,7575 kg,
//   m_p = 5000 (1 - e^(-3840/44000)) = 417,8644 kg,
//   one engine burns m_p in m_p / (0,2/44000) / 86400 = 1064,0065 days.
#include "lowthrust/sizing/ionendiagramm.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/zahlenformat.hpp"
#include "lowthrust/sizing/zahl_aus_text.hpp"

namespace {

constexpr double kU = 23.757509681632;
constexpr double kTreibstoff = 417.86436561457;
constexpr double kDauer1 = 1064.0064865186;
constexpr double kGenerator1 = 5000 / 298.373690064492;  // P / sigma

IonendiagrammEingabe entwurf(int modus, double start, double ende)
{
    IonendiagrammEingabe e;
    e.schub = 0.2;
    e.Modus = modus;
    e.StartTabelle = start;
    e.EndTabelle = ende;
    return e;
}

struct IonenauslegungDiagramm : ::testing::Test {
    erg::TErgebnisTabelle tab;
    ChartDaten chart;
    int zeilen() const { return tab.RowCount() - 2; }  // header and the empty last row
    std::size_t punkte() const { return chart.serien.at(0).punkte.size(); }
    void keine_ungueltigen_zellen() const
    {
        for (int r = 1; r < tab.RowCount(); ++r)
            for (int c = 0; c < tab.ColCount(); ++c) {
                const std::string& t = tab.Cell(c, r);
                EXPECT_TRUE(t.find("NaN") == std::string::npos && t.find("INF") == std::string::npos) << t;
            }
    }
};

TEST_F(IonenauslegungDiagramm, TriebwerkszahlZuNutzlast)
{
    ASSERT_TRUE(IonendiagrammErstellen(entwurf(10, 1, 6), tab, chart));
    ASSERT_EQ(zeilen(), 5);
    EXPECT_EQ(tab.Cell(1, 0), "Abzahl");
    EXPECT_EQ(tab.FixedCols(), 0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(tab.Cell(1, n), std::to_string(n));
        EXPECT_NEAR(zahl(tab.Cell(6, n)), 5000 - n * kU - 200 - kTreibstoff, 0.06);
        EXPECT_EQ(tab.Cell(8, n), zahlen::VarRecToText(kDauer1 / n));
        EXPECT_NEAR(chart.serien[0].punkte[n - 1].y, 5000 - n * kU - 200 - kTreibstoff, 1e-6);
    }
    EXPECT_EQ(tab.Cell(8, 1), "1.064,0");
    EXPECT_EQ(chart.serien[0].titel, "Dauer");
    EXPECT_EQ(chart.titel, std::vector<std::string>{"Nutzlast bei 44000 m/s Impuls und 5000 kg Gesamtmasse"});
    EXPECT_EQ(chart.rechts.titel, "Nutzlast [kg]");
    EXPECT_TRUE(chart.rechts.sichtbar);
    EXPECT_TRUE(chart.serien[0].rechte_achse);
    EXPECT_FALSE(chart.legende_sichtbar);
    EXPECT_EQ(chart.titel_groesse, 15);

    // The right axis stays visible for a later chart of another mode.
    ASSERT_TRUE(IonendiagrammErstellen(entwurf(0, 10000, 12000), tab, chart));
    EXPECT_TRUE(chart.rechts.sichtbar);
    EXPECT_FALSE(chart.serien[0].rechte_achse);
    EXPECT_EQ(chart.serien.size(), 1u);
}

TEST_F(IonenauslegungDiagramm, ImpulsZuNutzlastZaehltTriebwerkeBisZurDauer)
{
    for (int anzahl : {1, 2}) {
        IonendiagrammEingabe e = entwurf(0, 10000, 20000);
        e.Triebwerksanzahl = anzahl;
        ASSERT_TRUE(IonendiagrammErstellen(e, tab, chart));
        ASSERT_EQ(zeilen(), 10);
        for (int z = 1; z <= 10; ++z) {
            const double c = 9000 + 1000.0 * z;
            const double mp = 5000 * (1 - std::exp(-3840 / c));
            // n engines at constant power burn in mp c^2 / (n F0 c0) seconds.
            const double T1 = mp * c * c / (0.2 * 44000) / 86400;
            const int n = static_cast<int>(std::floor(T1 / 300)) + 1;
            EXPECT_EQ(tab.Cell(0, z), zahlen::VarRecToText(c));
            EXPECT_EQ(tab.Cell(1, z), std::to_string(n));
            // The engine mass counts `gewicht` times the engine count field
            // per counted engine.
            EXPECT_NEAR(zahl(tab.Cell(6, z)), 5000 - n * kGenerator1 - mp - 200 - n * 7.0 * anzahl, 0.06);
        }
    }
    EXPECT_EQ(chart.titel, std::vector<std::string>{"Nutzlast bei 300 Tagen Reisedauer, 5000 kg Startmasse"});
    EXPECT_EQ(chart.unten.titel, "Spezifischer Impuls [m/s]");
}

TEST_F(IonenauslegungDiagramm, DauerZuNutzlastUndTriebwerkszahlZuDauer)
{
    ASSERT_TRUE(IonendiagrammErstellen(entwurf(3, 100, 200), tab, chart));
    ASSERT_EQ(zeilen(), 10);
    for (int z = 1; z <= 10; ++z) {
        const double x = 90 + 10.0 * z;
        const int n = static_cast<int>(std::floor(kDauer1 / x)) + 1;
        EXPECT_EQ(tab.Cell(1, z), std::to_string(n));
        EXPECT_NEAR(zahl(tab.Cell(6, z)), 5000 - n * (kGenerator1 + 7) - kTreibstoff - 200, 0.06);
    }
    // Mode 9 iterates the total mass to M* = (n u + N + m_s) e^(dv/c0).
    ASSERT_TRUE(IonendiagrammErstellen(entwurf(9, 1, 4), tab, chart));
    ASSERT_EQ(zeilen(), 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(zahl(tab.Cell(7, n)), (n * kU + 2200) * std::exp(3840.0 / 44000), kU);
    EXPECT_EQ(chart.rechts.titel, "Gesamtmasse [kg]");
    EXPECT_FALSE(chart.serien[0].rechte_achse);
}

TEST_F(IonenauslegungDiagramm, JederModusSchreibtZeilenImTakt)
{
    struct Fall {
        int modus;
        double start, ende;
        int zeilen;
        std::size_t punkte;
    };
    const Fall faelle[] = {{0, 10000, 20000, 10, 100}, {1, 30000, 40000, 10, 100}, {2, 10000, 50000, 40, 400},
                           {3, 100, 200, 10, 100},     {4, 100, 200, 10, 100},     {5, 100, 200, 10, 100},
                           {6, 2000, 3000, 10, 100},   {7, 2000, 3000, 10, 100},   {8, 2000, 3000, 10, 100},
                           {9, 1, 6, 5, 5},            {10, 1, 6, 5, 5},           {11, 1, 6, 5, 5},
                           {12, 100, 200, 10, 100},    {13, 100, 110, 10, 10},     {14, 100, 200, 10, 100}};
    for (const Fall& f : faelle) {
        IonendiagrammEingabe e = entwurf(f.modus, f.start, f.ende);
        if (f.modus == 6)
            e.reisedauer = 20;  // reachable by the velocity correction
        ASSERT_TRUE(IonendiagrammErstellen(e, tab, chart));
        EXPECT_EQ(zeilen(), f.zeilen) << "Modus " << f.modus;
        EXPECT_EQ(punkte(), f.punkte) << "Modus " << f.modus;
        keine_ungueltigen_zellen();
        // Start = end: the sweep computes nothing.
        e.StartTabelle = e.EndTabelle = f.start;
        ASSERT_TRUE(IonendiagrammErstellen(e, tab, chart));
        EXPECT_EQ(zeilen(), 0) << "Modus " << f.modus;
        EXPECT_EQ(punkte(), 0u);
    }
    // The payload modes write their rows at the multiples of 100 kg.
    ASSERT_TRUE(IonendiagrammErstellen(entwurf(7, 2000, 3000), tab, chart));
    for (int z = 1; z <= 10; ++z)
        EXPECT_EQ(tab.Cell(6, z), zahlen::VarRecToText(1900 + 100.0 * z));
}

TEST_F(IonenauslegungDiagramm, NutzlastZuDauerEndetBeimErstenNegativenRest)
{
    // a = 5000 - x - 200 - m_p: one engine fits up to x = 4358,4 kg, no mass
    // is left beyond 4382,1 kg; the payloads between give no engine.
    ASSERT_TRUE(IonendiagrammErstellen(entwurf(7, 4000, 5000), tab, chart));
    EXPECT_EQ(punkte(), 36u);
    EXPECT_EQ(zeilen(), 4);
    EXPECT_EQ(chart.serien[0].punkte.back().x, 4350);
}

TEST_F(IonenauslegungDiagramm, VieleTriebwerkeUndLangsamKonvergierendeMasse)
{
    // Mode 14 with a probe of 1000 t and 10 days: one engine burns
    // m_p = 200 x 417,86 kg in 200 x 1064,0 days, so the burn falls below
    // 10 days at n = floor(21 280,13) + 1 = 21 281 engines, the payload
    // still above u.
    IonendiagrammEingabe gross = entwurf(14, 300, 301);
    gross.gesamtgewicht = 1e6;
    gross.reisedauer = 10;
    ASSERT_TRUE(IonendiagrammErstellen(gross, tab, chart));
    ASSERT_EQ(zeilen(), 1);
    EXPECT_EQ(tab.Cell(1, 1), "21281");
    EXPECT_NEAR(zahl(tab.Cell(6, 1)), 1e6 - 21281 * kU - 200 - 200 * kTreibstoff, 0.5);

    // Mode 9 with propellant taking the share r = 1 - e^(-dv/c0) = 0,999 of
    // the mass: the substitution M <- a + r M (a = u + N + m_s) moves by
    // fewer than u kg only after about 4500 passes. After the last of its
    // 1000 passes the mass M* + r^1000 (M0 - M*), M* = a / (1 - r), is
    // plotted as it is.
    IonendiagrammEingabe langsam = entwurf(9, 1, 2);
    langsam.verde = 44000 * std::log(1000.0);
    ASSERT_TRUE(IonendiagrammErstellen(langsam, tab, chart));
    ASSERT_EQ(punkte(), 1u);
    const double r = 0.999, stern = (kU + 2200) / (1 - r);
    EXPECT_NEAR(zahl(tab.Cell(7, 1)) / (stern + std::pow(r, 1000) * (5000 - stern)), 1, 1e-6);
}

TEST_F(IonenauslegungDiagramm, EntartetesEndetOhneUngueltigeZeilen)
{
    struct Fall {
        const char* was;
        IonendiagrammEingabe e;
    };
    IonendiagrammEingabe kurz = entwurf(0, 10000, 30000);
    kurz.reisedauer = 1e-6;  // no engine count reaches it
    IonendiagrammEingabe divergent = entwurf(9, 1, 50);
    divergent.tankanteil = 10;
    divergent.verde = 30000;  // the total mass grows without bound
    IonendiagrammEingabe schwach = entwurf(13, 1e-6, 10);
    IonendiagrammEingabe null_dauer = entwurf(3, -20, 0);
    IonendiagrammEingabe ohne_triebwerk = entwurf(9, -3, 1);
    IonendiagrammEingabe leer6 = entwurf(6, 4300, 4400);  // too little mass for an engine
    const Fall faelle[] = {{"kurz", kurz},           {"divergent", divergent},           {"schwach", schwach},
                           {"null_dauer", null_dauer}, {"ohne_triebwerk", ohne_triebwerk}, {"leer6", leer6}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(IonendiagrammErstellen(f.e, tab, chart)) << f.was;
        keine_ungueltigen_zellen();
        for (int r = 1; r < tab.RowCount() - 1; ++r)
            EXPECT_GT(zahl(tab.Cell(1, r)), 0) << f.was;
        for (const ChartPunkt& p : chart.serien[0].punkte)
            EXPECT_TRUE(std::isfinite(p.y)) << f.was;
    }
    // Neither the short limit nor the diverging mass gives a point.
    ASSERT_TRUE(IonendiagrammErstellen(kurz, tab, chart));
    EXPECT_EQ(punkte(), 0u);
    ASSERT_TRUE(IonendiagrammErstellen(divergent, tab, chart));
    EXPECT_EQ(punkte(), 0u);
}

TEST_F(IonenauslegungDiagramm, PruefungUndModuswahl)
{
    IonendiagrammEingabe e = entwurf(0, 10000, 20000);
    e.schub = 0;  // the design value
    EXPECT_EQ(IonendiagrammPruefen(e).Feld, "schub");
    tab.SetCell(0, 0, "vorher");
    EXPECT_THROW(IonendiagrammErstellen(e, tab, chart), Rechenfehler);
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    struct Fall {
        void (*setzen)(IonendiagrammEingabe&);
        const char* feld;
    };
    const Fall faelle[] = {
        {[](IonendiagrammEingabe& e) { e.sonnenlicht = 0; }, "sonnenlicht"},
        {[](IonendiagrammEingabe& e) { e.dist = 0; }, "dist"},
        {[](IonendiagrammEingabe& e) { e.spez_impuls = -1; }, "spez_impuls"},
        {[](IonendiagrammEingabe& e) { e.Triebwerksanzahl = 1.5; }, "Triebwerksanzahl"},
        {[](IonendiagrammEingabe& e) { e.StartTabelle = 0; }, "StartTabelle"},
        {[](IonendiagrammEingabe& e) { e.EndTabelle = 1e12; }, "EndTabelle"},
        {[](IonendiagrammEingabe& e) { e.reisedauer = 0; }, "reisedauer"},
    };
    for (const Fall& f : faelle) {
        IonendiagrammEingabe k = entwurf(0, 10000, 20000);
        f.setzen(k);
        EXPECT_EQ(IonendiagrammPruefen(k).Feld, f.feld);
    }
    // Without a mode nothing is checked and only the header is written.
    e.Modus = -1;
    EXPECT_FALSE(IonendiagrammPruefen(e));
    ASSERT_TRUE(IonendiagrammErstellen(e, tab, chart));
    EXPECT_EQ(zeilen(), 0);
    EXPECT_EQ(tab.Cell(0, 0), "Spez. Impuls\r[m/s]");

    EXPECT_FALSE(IonendiagrammModusWahl(2).Triebwerksanzahl);
    EXPECT_FALSE(IonendiagrammModusWahl(2).spez_impuls);
    EXPECT_STREQ(IonendiagrammModusWahl(4).Startlabel, "Betriebsdauer Start:");
    EXPECT_FALSE(IonendiagrammModusWahl(7).nutzlast);
    EXPECT_EQ(IonendiagrammModusWahl(13).Startlabel, nullptr);
    EXPECT_STREQ(IonendiagrammModi[6], "Nutzlasr → Spezi.impuls");
}

}  // namespace
