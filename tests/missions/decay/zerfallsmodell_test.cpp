// The orbit-decay model: days per km, the day table, the table per
// revolution, the elliptic decay, the lowest sail height, stops and caps.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation.hpp"
#include "missions/decay/decay_test_hilfe.hpp"
#include "missions/decay/zerfallsmodell.hpp"

using decay_test::lebensdauer_integral;
using decay_test::rho;
using decay_test::zahl;
using Lebensdauer = decay_test::Zerfall;

TEST_F(Lebensdauer, TageProKmWieDasIntegral)
{
    // A multiple of 0.01 day: the steps to sink past 1 km below the start.
    for (const double h : {250.0, 400.0, 600.0}) {
        const double tage = TageProKmAbstieg(h, 150, 1, 100, 15);
        EXPECT_NEAR(tage * 100, std::round(tage * 100), 1e-9) << h;
        // The last step overshoots the kilometre by less than one step.
        const double integral = lebensdauer_integral(h, h - 1, 150, 15, 0.01);
        EXPECT_GE(tage, integral * 0.999) << h;
        EXPECT_LE(tage, integral * 1.001 + 0.01) << h;
    }
    // Low down one step of 0.01 day sinks more than 1 km: at least 0.01.
    EXPECT_DOUBLE_EQ(TageProKmAbstieg(100, 150, 1, 100, 15), 0.01);
    // It clears the chart series.
    Abstiegswerte.assign(3, TMessrecord{});
    TageProKmAbstieg(300, 150, 1, 100, 15);
    EXPECT_TRUE(Abstiegswerte.empty());
}

TEST_F(Lebensdauer, TagetabelleWieDasIntegral)
{
    // 1 m^2, 100 kg, SFU 150, Ap 15, down to 120 km: the closed integral gives
    // 29.05 / 251.17 / 1753.0 / 9980.2 days; the steps of 0.01 day end the
    // first step below 120 km: 29.07 / 251.20 / 1753.06 / 9980.24.
    const struct {
        double h0, schritte;
    } faelle[] = {{300, 29.07}, {400, 251.20}, {500, 1753.06}, {600, 9980.24}};
    for (const auto& f : faelle) {
        const ZerfallsErgebnis r = AbstiegUeberTage(nullptr, f.h0, 150, 1, 100, 15, 10, 120);
        const double integral = lebensdauer_integral(f.h0, 120, 150, 15, 0.01);
        EXPECT_NEAR(r.Wert, integral, integral * 0.0015) << f.h0;
        EXPECT_NEAR(r.Wert, f.schritte, 1e-6) << f.h0;
        EXPECT_TRUE(r.Hinweis.empty());
    }
    // The lifetime grows with m / A: twice the mass, twice the days (within
    // the last step).
    EXPECT_NEAR(AbstiegUeberTage(nullptr, 400, 150, 1, 200, 15, 10, 120).Wert, 2 * 251.20, 0.03);
}

TEST_F(Lebensdauer, TagetabelleZeilen)
{
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"Tage", "Jahre", "Höhe [km]", "Sinkrate Umläufe/Tage", "dV [m/s]", "dv/Jahr [m/s]",
                             "Differenz (Tage)"});
    // Without a table nothing is written and the chart series stays.
    Abstiegswerte.assign(2, TMessrecord{7, 7, 0});
    AbstiegUeberTage(nullptr, 300, 150, 1, 100, 15, 10, 120);
    EXPECT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(Abstiegswerte.size(), 2u);

    const double tage = AbstiegUeberTage(&tab, 400, 150, 1, 100, 15, 10, 120).Wert;
    // A row each time the height has reached the next 10-km mark (390 ...
    // 130 km), then the closing row; each with its point.
    ASSERT_EQ(tab.RowCount(), 1 + 27 + 1 + 1);
    ASSERT_EQ(Abstiegswerte.size(), 27u);
    double t_vorher = 0;
    for (int i = 0; i < 27; ++i) {
        const int z = i + 1;
        const double marke = 390 - 10 * i;
        const double h = zahl(tab.Cell(2, z));
        EXPECT_LE(h, marke) << z;
        EXPECT_GT(h, marke - 1) << z;
        const double t = zahl(tab.Cell(0, z));
        EXPECT_GT(t, t_vorher - 0.05) << z;
        EXPECT_NEAR(Abstiegswerte[i].Y, h, 0.05);
        EXPECT_NEAR(Abstiegswerte[i].X, t, 0.05);
        t_vorher = t;
    }
    // The closing row: the lifetime and the height below the end height.
    EXPECT_NEAR(zahl(tab.Cell(0, 28)), tage, 0.05);
    EXPECT_LT(zahl(tab.Cell(2, 28)), 120);
}

TEST_F(Lebensdauer, ZeileDerTagetabelle)
{
    // From 400 km to 390 km in 20 days (after day 10): circular speeds
    // sqrt(G 5.976e24 / (6378100 m + h)) of the Earth object: 7670.9122 and
    // 7676.5771 m/s (worked by hand), dv = 5.6649 m/s, per year
    // 5.6649 / 20 * 365 = 103.38 m/s.
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"a", "b", "c", "d", "e", "f", "g"});
    AbstiegZeileAusgeben(tab, 10, 400, 0.5, 30, 390);
    EXPECT_EQ(tab.Cell(0, 1), "30,0");
    EXPECT_EQ(tab.Cell(1, 1), "0,08");
    EXPECT_EQ(tab.Cell(2, 1), "390,0");
    EXPECT_EQ(tab.Cell(3, 1), "0,50000");
    EXPECT_NEAR(zahl(tab.Cell(4, 1)), 5.6649, 0.0001);
    EXPECT_NEAR(zahl(tab.Cell(5, 1)), 103.38, 0.01);
    EXPECT_EQ(tab.Cell(6, 1), "20,0");
}

TEST_F(Lebensdauer, UmlauftabelleZaehltUmlaeufeUndTage)
{
    // From 180 km at SFU 150, Ap 15, 1 m^2, 100 kg, end height 120 km: a row
    // per revolution of the start period, then one per second down to 70 km.
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"Umläufe", "Tage", "Höhe [km]", "Sinkrate km/Umlauf"});
    Abstiegswerte.assign(5, TMessrecord{});
    const ZerfallsErgebnis r = AbstiegProUmlauf(tab, 180, 150, 1, 100, 15, 120);
    EXPECT_TRUE(r.Hinweis.empty());
    // Period at 180 km (6558 km, GM 3.9858940576e14): 5285.4 s; a
    // revolution of the table is its first 5286 one-second steps ("%4.1f").
    EXPECT_EQ(tab.Cell(0, 1), " 1,0");
    EXPECT_EQ(tab.Cell(1, 1), "0,06");
    EXPECT_EQ(tab.Cell(0, 2), " 2,0");
    // "Tage" is the elapsed time in days: the last row holds the sum.
    const int letzte = tab.RowCount() - 2;
    EXPECT_NEAR(zahl(tab.Cell(1, letzte)), r.Wert / 86400, 0.005);
    EXPECT_NEAR(zahl(tab.Cell(2, letzte)), Abstiegswerte.back().X, 0.05);
    EXPECT_LT(Abstiegswerte.back().X, 70);
    // The day table of the same orbit takes as long to 120 km as the rows
    // per revolution (1-s steps against 0.01-day steps, within 1 %).
    const double bis120 = AbstiegUeberTage(nullptr, 180, 150, 1, 100, 15, 10, 120).Wert;
    int zeile120 = 1;
    while (zahl(tab.Cell(2, zeile120)) >= 120)
        ++zeile120;
    EXPECT_NEAR(zahl(tab.Cell(1, zeile120)), bis120, bis120 * 0.01);
    // Points (height, height lost in the row), one per row.
    ASSERT_EQ(Abstiegswerte.size(), static_cast<std::size_t>(letzte));
    EXPECT_NEAR(Abstiegswerte[0].X, zahl(tab.Cell(2, 1)), 0.05);
    EXPECT_NEAR(Abstiegswerte[0].Y, 180 - Abstiegswerte[0].X, 1e-9);
    // Below the end height each row is one second: tiny losses.
    EXPECT_LT(Abstiegswerte.back().Y, 1.0);
}

TEST_F(Lebensdauer, EllipseZerfaelltWieDieGaussGleichungen)
{
    // 200 x 600 km, dt 1 s: orbit-averaged Gauss equations with the same
    // density and the drag A rho v^2 / (4 m) end the decay after 75.8 days.
    erg::TErgebnisTabelle tab;
    const std::string hinweis = AbstiegEllipse(tab, 200, 600, 150, 1, 100, 15, 1, 10, 120);
    EXPECT_TRUE(hinweis.empty()) << hinweis;
    ASSERT_EQ(tab.Cell(0, 0), "Zeitpunkt");
    EXPECT_EQ(tab.Cell(3, 0), "Halbachse [km]");
    ASSERT_FALSE(Abstiegswerte.empty());
    EXPECT_NEAR(Abstiegswerte.back().X, 75.8, 0.758);
    // The chart: perigee and apogee over days; the series ends with the
    // apogee points.
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 2u);
    EXPECT_EQ(g.legenden[0], "Perigäum");
    EXPECT_EQ(g.legenden[1], "Apogäum");
    EXPECT_EQ(g.farben[1], 0x800000);
    EXPECT_DOUBLE_EQ(Abstiegswerte.front().Y, Zerfallsliste.front().Y);
    // Rows each time the perigee has fallen by more than 10 km.
    double marke = 200;
    for (int z = 1; z < tab.RowCount() - 1; ++z) {
        const double peri = zahl(tab.Cell(1, z)), apo = zahl(tab.Cell(2, z));
        EXPECT_LT(peri, marke - 10 + 0.01) << z;
        EXPECT_NEAR(zahl(tab.Cell(3, z)), (peri + apo) / 2, 0.05);
        marke = peri;
    }
    EXPECT_GT(tab.RowCount(), 5);
}

TEST_F(Lebensdauer, EllipseMitVertauschtenHoehen)
{
    // Perigee and apogee the wrong way round give the same table (a short
    // decay: 150 x 250 km, dt 10 s).
    erg::TErgebnisTabelle a, b;
    AbstiegEllipse(a, 150, 250, 150, 1, 100, 15, 10, 5, 120);
    const TMesswerte pa = Abstiegswerte;
    AbstiegEllipse(b, 250, 150, 150, 1, 100, 15, 10, 5, 120);
    ASSERT_EQ(a.RowCount(), b.RowCount());
    for (int z = 0; z < a.RowCount(); ++z)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a.Cell(c, z), b.Cell(c, z));
    ASSERT_EQ(pa.size(), Abstiegswerte.size());
    EXPECT_GT(pa.size(), 3u);
}

TEST_F(Lebensdauer, EllipseOberhalbDerAtmosphaere)
{
    // A perigee above the decay run's drag table (1120 km) never sinks: the
    // run says so after two periods.
    erg::TErgebnisTabelle tab;
    const std::string hinweis = AbstiegEllipse(tab, 1150, 1300, 150, 1, 100, 15, 10, 10, 120);
    EXPECT_NE(hinweis.find("sinkt nicht"), std::string::npos) << hinweis;
    EXPECT_EQ(tab.RowCount(), 2);
}

TEST_F(Lebensdauer, MinimaleSegelhoehe)
{
    // Drag 0.5 rho(h) (GM / r) A f with r = h + 6378.1 km, A = 100 m^2, f = 1.17.
    auto widerstand = [](double h) {
        return 0.5 * rho(h, 150, 15) * (3.9858940576e14 / (h * 1000 + 6378100)) * 100 * 1.17;
    };
    // A force above the drag at 150.1 km: the first height tried.
    EXPECT_DOUBLE_EQ(MinimaleSegelhoehe(500, 150, 100, 10, 15, widerstand(150.1) * 1.01, 1.17), 150.1);
    // Between the drag at 299.9 and at 300.0 km: 300.0.
    const double kraft = (widerstand(299.9) + widerstand(300.0)) / 2;
    EXPECT_NEAR(MinimaleSegelhoehe(500, 150, 100, 10, 15, kraft, 1.17), 300.0, 1e-9);
    // A force of 0 (sail area 0) would never be reached.
    EXPECT_THROW(MinimaleSegelhoehe(500, 150, 100, 10, 15, 0, 1.17), Rechenfehler);
    // Still larger drag at 1200 km: the search stops there with a message.
    try {
        MinimaleSegelhoehe(500, 150, 100, 10, 15, widerstand(1200) / 2, 1.17);
        ADD_FAILURE() << "no message";
    } catch (const Rechenfehler& f) {
        EXPECT_NE(std::string(f.what()).find("1.200 km"), std::string::npos) << f.what();
    }
}

TEST_F(Lebensdauer, AnhaltenUndSchrittgrenzeBehaltenDieZeilen)
{
    // The step cap ends the day table after 5000 steps (50 days), keeping
    // the rows so far and a closing row, with a note.
    SetzeMaxSimulationsschritte(5000);
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"Tage"});
    const ZerfallsErgebnis r = AbstiegUeberTage(&tab, 400, 150, 1, 100, 15, 1, 120);
    EXPECT_DOUBLE_EQ(r.Wert, 50.0);
    EXPECT_NE(r.Hinweis.find("5.000 Rechenschritten"), std::string::npos) << r.Hinweis;
    EXPECT_GT(tab.RowCount(), 3);
    EXPECT_TRUE(std::isnan(TageProKmAbstieg(1000, 150, 1, 100, 15)));
    SetzeMaxSimulationsschritte(0);

    // A stop command given during the run (at its 100th KeepAlive() call)
    // ends it at its next step.
    SetzeKeepAliveTakt(100);
    SetzeKeepAlive([] { SimulationAnhalten(); });
    erg::TErgebnisTabelle umlauf;
    erg::SetGridHeader(umlauf, {"Umläufe", "Tage", "Höhe [km]", "Sinkrate km/Umlauf"});
    const ZerfallsErgebnis u = AbstiegProUmlauf(umlauf, 1000, 150, 1, 100, 15, 120);
    EXPECT_NE(u.Hinweis.find("angehalten"), std::string::npos) << u.Hinweis;
    EXPECT_GT(u.Wert, 0);
    EXPECT_LT(u.Wert, 2e7);
    // The rows so far, the revolution under way included, each with its point.
    EXPECT_EQ(umlauf.RowCount(), static_cast<int>(Abstiegswerte.size()) + 2);
    EXPECT_TRUE(std::isnan(TageProKmAbstieg(1000, 150, 1, 100, 15)));
}

TEST_F(Lebensdauer, ModellWeistUnbrauchbareEingabenAb)
{
    // Each refused before anything is written.
    const struct {
        double h0, F, A, m, Ap;
    } faelle[] = {
        {400, 150, 0, 100, 15},     {400, 150, 1, 0, 15},    {400, -1, 1, 100, 15},
        {400, 150, 1, 100, -1},     {1200.1, 150, 1, 100, 15}, {-1, 150, 1, 100, 15},
        {NAN, 150, 1, 100, 15},     {400, INFINITY, 1, 100, 15},
    };
    for (const auto& f : faelle) {
        erg::TErgebnisTabelle tab;
        const int zeilen = tab.RowCount();
        EXPECT_THROW(AbstiegUeberTage(&tab, f.h0, f.F, f.A, f.m, f.Ap, 10, 120), Rechenfehler) << f.h0;
        EXPECT_THROW(AbstiegProUmlauf(tab, f.h0, f.F, f.A, f.m, f.Ap, 120), Rechenfehler) << f.h0;
        EXPECT_THROW(TageProKmAbstieg(f.h0, f.F, f.A, f.m, f.Ap), Rechenfehler) << f.h0;
        EXPECT_EQ(tab.RowCount(), zeilen);
    }
    erg::TErgebnisTabelle tab;
    EXPECT_THROW(AbstiegUeberTage(&tab, 400, 150, 1, 100, 15, 0, 120), Rechenfehler);
    EXPECT_THROW(AbstiegEllipse(tab, 200, 600, 150, 1, 100, 15, 0, 10, 120), Rechenfehler);
}
