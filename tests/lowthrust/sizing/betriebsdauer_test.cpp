// The operating-time finder. Reference worked by hand: with the propellant
// m_p = M (1 - e^(-dv/ve)) and the module mass A,
//   T = m_p ve^2 (1 + 2 eta W k_F / ve) / (2 eta W (A - (1+k) m_p)) / 86400 d
// (the power supply gets (A - (1+k) m_p) / (1 + 2 eta W k_F / ve), thrust
// 2 eta p W / ve, flow F / ve); exhaust velocities whose propellant and
// tanks do not fit into A are infeasible.
#include "lowthrust/sizing/betriebsdauer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/zahlenformat.hpp"
#include "lowthrust/sizing/zahl_aus_text.hpp"

namespace {

BetriebsdauerEingabe sonde()
{
    BetriebsdauerEingabe e;
    e.gesamtgewichtEdit = 2000;
    e.IonenantriebEdit = 700;
    e.StromversrogungEdit = 120;
    e.WirkungsgradEdit = 0.6;
    e.StartImpulsEdit = 5000;
    e.EndImpulsEdit = 60000;
    e.TankanteilEdit = 0.1;
    e.GewichtSchub = 30;
    e.Geschwindigkeitsaenderung = 4000;
    e.Grafik = true;
    return e;
}

double treibstoff(const BetriebsdauerEingabe& e, double ve)
{
    return e.gesamtgewichtEdit * (1 - std::exp(-e.Geschwindigkeitsaenderung / ve));
}

double dauer_geschlossen(const BetriebsdauerEingabe& e, double ve)
{
    const double mp = treibstoff(e, ve), a = 2 * e.WirkungsgradEdit * e.StromversrogungEdit;
    return mp * ve * ve * (1 + a * e.GewichtSchub / ve) /
           (a * (e.IonenantriebEdit - (1 + e.TankanteilEdit) * mp)) / 86400;
}

struct IonenauslegungDauer : ::testing::Test {
    erg::TErgebnisTabelle tab;
};

TEST_F(IonenauslegungDauer, ZeilenNurAnMachbarenTausendern)
{
    const BetriebsdauerEingabe e = sonde();
    const BetriebsdauerErgebnis r = BetriebsdauerTabelleBerechnen(e, tab);
    EXPECT_EQ(tab.Cell(1, 0), "Betreibsdauer");
    // Feasible from the first ve whose propellant and tanks fit into 700 kg.
    int zeile = 1;
    for (double ve = 5000; ve <= 60000; ve += 1000) {
        if (1.1 * treibstoff(e, ve) > 700)
            continue;
        ASSERT_EQ(tab.Cell(0, zeile), zahlen::VarRecToText(ve));
        EXPECT_NEAR(zahl(tab.Cell(1, zeile)), dauer_geschlossen(e, ve), 0.06) << ve;
        EXPECT_NEAR(zahl(tab.Cell(7, zeile)) / (ve * treibstoff(e, ve)), 1, 1e-3);
        ++zeile;
    }
    EXPECT_GT(zeile, 40);
    EXPECT_EQ(tab.RowCount(), zeile + 1);
    EXPECT_EQ(r.Linie.punkte.size(), static_cast<std::size_t>(zeile - 1));
    // The shortest time lies between its neighbours.
    const double best = r.Bestes.Impuls;
    EXPECT_LE(dauer_geschlossen(e, best), dauer_geschlossen(e, best + 100));
    EXPECT_LE(dauer_geschlossen(e, best), dauer_geschlossen(e, best - 100));
    EXPECT_NEAR(r.Bestes.Dauer, dauer_geschlossen(e, best), 1e-6);
    ChartDaten balken;
    BetriebsdauerAufteilung(e, r, balken);
    EXPECT_EQ(balken.serien.size(), 4u);
    EXPECT_EQ(balken.untertitel,
              std::vector<std::string>{"Randbedingung: 2000 / 700 kg Gesamt- / Antriebsmasse und 4000 m/s dv"});
}

TEST_F(IonenauslegungDauer, NichtsMachbar)
{
    BetriebsdauerEingabe e = sonde();
    e.IonenantriebEdit = 50;
    const BetriebsdauerErgebnis r = BetriebsdauerTabelleBerechnen(e, tab);
    EXPECT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(r.Bestes.Dauer, 1e30);
    EXPECT_EQ(r.Bestes.Impuls, 0);
    EXPECT_NE(r.Text.find("bei einem spezifischen Impuls von 0 m/s"), std::string::npos);
    EXPECT_FALSE(BetriebsdauerMinimum(e).Gefunden);
    // A table step without any feasible exhaust velocity writes no row.
    const ionen::Tabellenergebnis t = BetriebsdauerTabelle(e, DauerTabelle::Ionenantrieb, {50, 1000, 50}, tab);
    ASSERT_FALSE(t.Reihen.X.empty());
    EXPECT_GT(t.Reihen.X.front(), 50);
    EXPECT_EQ(tab.RowCount(), static_cast<int>(t.Reihen.Anzahl()) + 2);
}

TEST_F(IonenauslegungDauer, TabellenBereiche)
{
    const BetriebsdauerEingabe e = sonde();
    const eingabe::Bereich modul = DauerTabelleVorgabe(e, DauerTabelle::Ionenantrieb);
    EXPECT_EQ(modul.start, 350);
    EXPECT_EQ(modul.ende, 1400);
    BetriebsdauerEingabe schwer = e;
    schwer.IonenantriebEdit = 1500;
    EXPECT_EQ(DauerTabelleVorgabe(schwer, DauerTabelle::Ionenantrieb).ende, 2000);  // never above M
    const eingabe::Bereich gesamt = DauerTabelleVorgabe(e, DauerTabelle::Gesamtgewicht);
    EXPECT_EQ(gesamt.start, 700);  // the module mass, not M / 2
    EXPECT_EQ(gesamt.ende, 4000);
    EXPECT_EQ(gesamt.intervall, 200);

    const ionen::Tabellenergebnis t = BetriebsdauerTabelle(e, DauerTabelle::Geschwindigkeit, {2000, 6000, 1000}, tab);
    EXPECT_EQ(tab.Cell(0, 0), "Zielgeschwindigkeit\rm/s");
    ASSERT_EQ(t.Reihen.Anzahl(), 5u);
    EXPECT_EQ(t.Untertitel, "bei 2.000 kg Gesamtmasse und 700 kg Ionenmodulmasse");
    for (int z = 1; z <= 5; ++z) {
        BetriebsdauerEingabe k = e;
        k.Geschwindigkeitsaenderung = 1000.0 + 1000 * z;
        const double ve = zahl(tab.Cell(1, z));
        EXPECT_NEAR(zahl(tab.Cell(2, z)), dauer_geschlossen(k, ve), 0.06);
    }
    // More velocity change takes longer.
    for (int z = 2; z <= 5; ++z)
        EXPECT_GT(zahl(tab.Cell(2, z)), zahl(tab.Cell(2, z - 1)));
}

TEST_F(IonenauslegungDauer, ZweidimensionaleTabellen)
{
    BetriebsdauerEingabe e = sonde();
    ASSERT_TRUE(BetriebsdauerZweidimensional(e, true, tab));
    EXPECT_EQ(tab.RowCount(), 17);
    EXPECT_EQ(tab.ColCount(), 17);
    EXPECT_EQ(tab.FixedCols(), 1);
    EXPECT_EQ(tab.Cell(0, 0), "dV / Anteil [%]");
    EXPECT_EQ(tab.Cell(1, 0), "2.000");
    EXPECT_EQ(tab.Cell(16, 0), "8.000");
    EXPECT_EQ(tab.Cell(0, 1), "25");
    EXPECT_EQ(tab.Cell(0, 16), "100");
    // 35 % of 2000 kg at 4000 m/s is the entered probe.
    EXPECT_EQ(tab.Cell(6, 3), zahlen::Format("%.0n", {BetriebsdauerMinimum(e).Bestes.Dauer}));
    // A module of 25 % flies 8000 m/s from ve = 31 km/s on (1.1 m_p <= 500 kg).
    EXPECT_FALSE(tab.Cell(16, 1).empty());
    ASSERT_TRUE(BetriebsdauerZweidimensional(e, false, tab));
    EXPECT_EQ(tab.Cell(6, 3), zahlen::Format("%.0n", {BetriebsdauerMinimum(e).Bestes.Impuls}));
    // Cells without a feasible exhaust velocity stay empty.
    e.EndImpulsEdit = 5000;
    ASSERT_TRUE(BetriebsdauerZweidimensional(e, true, tab));
    EXPECT_TRUE(tab.Cell(16, 1).empty());
    EXPECT_EQ(tab.RowCount(), 17);
    e.Geschwindigkeitsaenderung = 0;
    EXPECT_EQ(DauerZweidimensionalPruefen(e).Feld, "Geschwindigkeitsaenderung");
    // The table sets the module masses itself: an entered module heavier
    // than the probe, or none, does not matter.
    for (double modul : {2500.0, 0.0}) {
        BetriebsdauerEingabe k = sonde();
        k.IonenantriebEdit = modul;
        EXPECT_TRUE(BetriebsdauerPruefen(k));
        EXPECT_FALSE(DauerZweidimensionalPruefen(k));
        ASSERT_TRUE(BetriebsdauerZweidimensional(k, true, tab));
        EXPECT_EQ(tab.Cell(6, 3), zahlen::Format("%.0n", {BetriebsdauerMinimum(sonde()).Bestes.Dauer}));
    }
}

TEST_F(IonenauslegungDauer, TabelleUeberDemModulPrueftJedenWert)
{
    // An entered module heavier than the probe does not refuse the table
    // over the module mass; values of its range above M give no row.
    BetriebsdauerEingabe e = sonde();
    e.IonenantriebEdit = 2500;
    EXPECT_EQ(BetriebsdauerPruefen(e).Feld, "IonenantriebEdit");
    EXPECT_FALSE(DauerTabellePruefen(e, DauerTabelle::Ionenantrieb, {1000, 3000, 500}));
    const ionen::Tabellenergebnis t = BetriebsdauerTabelle(e, DauerTabelle::Ionenantrieb, {1000, 3000, 500}, tab);
    EXPECT_EQ(t.Reihen.X, (std::vector<double>{1000, 1500, 2000}));
    // A range wholly above M is refused with the message of its first value.
    const Eingabefehler f = DauerTabellePruefen(e, DauerTabelle::Ionenantrieb, {2100, 3000, 500});
    EXPECT_EQ(f.Feld, "IonenantriebEdit");
    EXPECT_EQ(f.Meldung, "Die Masse des Ionenantriebs darf nicht größer als das Gesamtgewicht sein.");
    // The table over the total mass: totals below the module give no row.
    e.IonenantriebEdit = 700;
    e.gesamtgewichtEdit = 500;
    const ionen::Tabellenergebnis g = BetriebsdauerTabelle(e, DauerTabelle::Gesamtgewicht, {500, 1000, 250}, tab);
    EXPECT_EQ(g.Reihen.X, (std::vector<double>{750, 1000}));
}

TEST_F(IonenauslegungDauer, UngueltigeEingabenWerdenAbgelehnt)
{
    struct Fall {
        void (*setzen)(BetriebsdauerEingabe&);
        const char* feld;
    };
    const Fall faelle[] = {
        {[](BetriebsdauerEingabe& e) { e.IonenantriebEdit = 2001; }, "IonenantriebEdit"},
        {[](BetriebsdauerEingabe& e) { e.IonenantriebEdit = 0; }, "IonenantriebEdit"},
        {[](BetriebsdauerEingabe& e) { e.StromversrogungEdit = 0; }, "StromversrogungEdit"},
        {[](BetriebsdauerEingabe& e) { e.WirkungsgradEdit = 1.5; }, "WirkungsgradEdit"},
        {[](BetriebsdauerEingabe& e) { e.StartImpulsEdit = 0; }, "StartImpulsEdit"},
        {[](BetriebsdauerEingabe& e) { e.Geschwindigkeitsaenderung = -1; }, "Geschwindigkeitsaenderung"},
    };
    for (const Fall& f : faelle) {
        BetriebsdauerEingabe e = sonde();
        f.setzen(e);
        EXPECT_EQ(BetriebsdauerPruefen(e).Feld, f.feld);
        EXPECT_THROW(BetriebsdauerTabelleBerechnen(e, tab), Rechenfehler);
    }
    // Without engine mass per newton the whole rest is power supply.
    BetriebsdauerEingabe e = sonde();
    e.GewichtSchub = 0;
    const Betriebsaufteilung a = BetriebsdauerBerechnen(e, 30000);
    EXPECT_EQ(a.Triebwerk, 0);
    EXPECT_NEAR(a.Strom, 700 - 1.1 * treibstoff(e, 30000), 1e-9);
    EXPECT_NEAR(a.Dauer, dauer_geschlossen(e, 30000), 1e-9);
}

}  // namespace
