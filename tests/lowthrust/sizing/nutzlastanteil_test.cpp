// The maximum-payload finder: the mass split at each row against the
// closed form worked by hand from its definition,
//   payload = M - q(1+k) - q ve^2 / (2 eta W T') - q ve k_F / T',
//   q = M (1 - e^(-dv/ve)), T' = T * 86400 s
// (power P = F ve / (2 eta) with F = q ve / T'), the optimum against its
// neighbours, the cadence of the rows, the tables and the checks.
#include "lowthrust/sizing/nutzlastanteil.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/zahlenformat.hpp"
#include "lowthrust/sizing/zahl_aus_text.hpp"

namespace {

NutzlastanteilEingabe nutzlast_sonde()
{
    NutzlastanteilEingabe e;
    e.gesamtgewichtEdit = 2000;
    e.StromversrogungEdit = 150;
    e.WirkungsgradEdit = 0.7;
    e.StartImpulsEdit = 10000;
    e.EndImpulsEdit = 150000;
    e.TankanteilEdit = 0.1;
    e.DauerEdit = 300;
    e.GewichtSchub = 20;
    e.Geschwindigkeitsaenderung = 5000;
    e.Grafik = true;
    return e;
}

double nutzlast_geschlossen(const NutzlastanteilEingabe& e, double ve)
{
    const double M = e.gesamtgewichtEdit, k = e.TankanteilEdit, T = e.DauerEdit * 86400;
    const double q = M * (1 - std::exp(-e.Geschwindigkeitsaenderung / ve));
    return M - q * (1 + k) - q * ve * ve / (2 * e.WirkungsgradEdit * e.StromversrogungEdit * T) -
           q * ve * e.GewichtSchub / T;
}

struct IonenauslegungNutzlast : ::testing::Test {
    erg::TErgebnisTabelle tab;
};

TEST_F(IonenauslegungNutzlast, JedeZeileFolgtDerGeschlossenenFormel)
{
    const NutzlastanteilEingabe e = nutzlast_sonde();
    const NutzlastanteilErgebnis r = NutzlastanteilBerechnen(e, tab);
    ASSERT_EQ(tab.Cell(1, 0), "Masse [kg]");
    // Rows at 10000, 11000, ..., 150000 m/s; the line has a point per 100 m/s.
    ASSERT_EQ(tab.RowCount(), 1 + 141 + 1);
    EXPECT_EQ(r.Linie.punkte.size(), 1401u);
    EXPECT_EQ(r.Reihen.Anzahl(), 141u);
    for (int z = 1; z <= 141; ++z) {
        const double ve = 9000 + 1000.0 * z;
        EXPECT_EQ(tab.Cell(0, z), zahlen::VarRecToText(ve));
        EXPECT_NEAR(zahl(tab.Cell(1, z)), nutzlast_geschlossen(e, ve), 0.06) << ve;
        // The mass series holds the same split as the row.
        const double summe = r.Reihen.Treibstoff[z - 1] + r.Reihen.Tank[z - 1] + r.Reihen.Strom[z - 1] +
                             r.Reihen.Triebwerk[z - 1] + r.Reihen.Gesamt[z - 1];
        EXPECT_NEAR(summe, e.gesamtgewichtEdit, 1e-9);
    }
    // The best is the largest point of the line, and its neighbours by the
    // formula are not larger.
    const double best = r.Bestes.Impuls;
    for (const ChartPunkt& p : r.Linie.punkte)
        EXPECT_LE(p.y, r.Bestes.Nutzlast);
    EXPECT_GE(nutzlast_geschlossen(e, best), nutzlast_geschlossen(e, best - 100));
    EXPECT_GE(nutzlast_geschlossen(e, best), nutzlast_geschlossen(e, best + 100));
    EXPECT_NEAR(r.Bestes.Nutzlast, nutzlast_geschlossen(e, best), 1e-6);
    EXPECT_EQ(r.Text.rfind("Maximale Nutzlast ", 0), 0u);
    EXPECT_NE(r.Text.find(zahlen::Format("Impuls von %.0n m/s", {best})), std::string::npos);
}

TEST_F(IonenauslegungNutzlast, OhneTausenderNurDieKopfzeile)
{
    NutzlastanteilEingabe e = nutzlast_sonde();
    e.StartImpulsEdit = 2050;
    const NutzlastanteilErgebnis r = NutzlastanteilBerechnen(e, tab);
    EXPECT_EQ(tab.RowCount(), 2);  // header and the empty row
    EXPECT_TRUE(tab.ZeileLeer(1));
    EXPECT_EQ(r.Reihen.Anzahl(), 0u);
    EXPECT_GT(r.Bestes.Nutzlast, 0);
    ChartDaten balken;
    NutzlastanteilAufteilung(e, r, balken);
    ASSERT_EQ(balken.serien.size(), 5u);
    for (const ChartSerie& s : balken.serien)
        EXPECT_TRUE(s.punkte.empty());
}

TEST_F(IonenauslegungNutzlast, GrenzfaelleDesSweeps)
{
    // Start above the end: only the start; without "Grafik" no points.
    NutzlastanteilEingabe e = nutzlast_sonde();
    e.StartImpulsEdit = 30000;
    e.EndImpulsEdit = 20000;
    e.Grafik = false;
    NutzlastanteilErgebnis r = NutzlastanteilBerechnen(e, tab);
    EXPECT_EQ(r.Bestes.Impuls, 30000);
    EXPECT_TRUE(r.Linie.punkte.empty());
    EXPECT_EQ(r.Reihen.Anzahl(), 1u);

    // No velocity change: every payload is the whole mass; the tie keeps
    // the lowest exhaust velocity.
    e = nutzlast_sonde();
    e.Geschwindigkeitsaenderung = 0;
    r = NutzlastanteilBerechnen(e, tab);
    EXPECT_EQ(r.Bestes.Impuls, 10000);
    EXPECT_EQ(r.Bestes.Nutzlast, 2000);
    EXPECT_EQ(NutzlastOptimum(e).Impuls, 10000);

    // No positive payload: "Berechnen" shows zeros, the optimum of the
    // tables the largest negative payload.
    e = nutzlast_sonde();
    e.DauerEdit = 0.01;
    r = NutzlastanteilBerechnen(e, tab);
    EXPECT_EQ(r.Bestes.Impuls, 0);
    EXPECT_EQ(r.Text, "Maximale Nutzlast 0 kg bei 0,0 kg Treibstoff,\r0,0 kg Tanks und 0,0 kg Solarzellen\r0,0 kg "
                      "Triebwerke mit 0,00 N Schub\rbei einem spezifischen Impuls von 0 m/s");
    const Nutzlastaufteilung o = NutzlastOptimum(e);
    EXPECT_LT(o.Nutzlast, 0);
    EXPECT_GE(o.Impuls, 10000);
}

TEST_F(IonenauslegungNutzlast, TabellenUeberEinerEingabe)
{
    const NutzlastanteilEingabe e = nutzlast_sonde();
    const eingabe::Bereich v = NutzlastTabelleVorgabe(e, NutzlastTabelle::Betriebsdauer);
    EXPECT_EQ(v.start, 150);
    EXPECT_EQ(v.ende, 600);
    EXPECT_NEAR(v.intervall, 30, 1e-12);

    const ionen::Tabellenergebnis t = NutzlastanteilTabelle(e, NutzlastTabelle::Leistung, {75, 300, 75}, tab);
    EXPECT_EQ(tab.Cell(0, 0), "Strom\rW/kg");
    ASSERT_EQ(t.Reihen.Anzahl(), 4u);
    EXPECT_EQ(t.Titel, "Aufteilung Ionenantrieb in Abhängigkeit von der Leistungsdichte");
    EXPECT_EQ(t.Untertitel, "bei 2.000 kg Gesamtmasse und 5.000 m/s dv");
    for (int z = 1; z <= 4; ++z) {
        NutzlastanteilEingabe k = e;
        k.StromversrogungEdit = 75.0 * z;
        const double ve = zahl(tab.Cell(2, z));
        EXPECT_NEAR(zahl(tab.Cell(1, z)), nutzlast_geschlossen(k, ve), 0.06);
        EXPECT_GE(nutzlast_geschlossen(k, ve), nutzlast_geschlossen(k, ve + 100));
        EXPECT_GE(nutzlast_geschlossen(k, ve), nutzlast_geschlossen(k, ve - 100));
    }
    // A better power supply never lowers the best payload.
    for (std::size_t i = 1; i < t.Reihen.Anzahl(); ++i)
        EXPECT_GE(t.Reihen.Gesamt[i], t.Reihen.Gesamt[i - 1]);

    // An interval of 0 gives the one promised row; the velocity table names
    // the operating time in its subtitle.
    const ionen::Tabellenergebnis d = NutzlastanteilTabelle(e, NutzlastTabelle::Geschwindigkeit, {3000, 1000, 0}, tab);
    EXPECT_EQ(d.Reihen.Anzahl(), 1u);
    EXPECT_EQ(tab.Cell(0, 1), "3.000,0");
    EXPECT_EQ(d.Untertitel, "bei 2.000 kg Gesamtmasse und 300 Tagen Betriebszeit");
}

TEST_F(IonenauslegungNutzlast, ZweidimensionaleTabelle)
{
    const NutzlastanteilEingabe e = nutzlast_sonde();
    ASSERT_TRUE(NutzlastanteilZweidimensional(e, true, tab));
    EXPECT_EQ(tab.RowCount(), 12);  // W0 ... 2 W0
    EXPECT_EQ(tab.ColCount(), 17);  // D0/2 ... 2 D0
    EXPECT_EQ(tab.FixedRows(), 1);
    EXPECT_EQ(tab.Cell(0, 0), "Masse");
    EXPECT_EQ(tab.Cell(1, 0), "150 d");
    EXPECT_EQ(tab.Cell(16, 0), "600 d");
    EXPECT_EQ(tab.Cell(0, 1), "150 W/kg");
    EXPECT_EQ(tab.Cell(0, 11), "300 W/kg");
    // The cell of W0 and D0 is the best payload of the entered data.
    EXPECT_EQ(tab.Cell(6, 1), zahlen::Format("%.0n", {NutzlastOptimum(e).Nutzlast}));
    ASSERT_TRUE(NutzlastanteilZweidimensional(e, false, tab));
    EXPECT_EQ(tab.Cell(0, 0), "Impuls");
    EXPECT_EQ(tab.Cell(6, 1), zahlen::Format("%.0n", {NutzlastOptimum(e).Impuls}));
}

TEST_F(IonenauslegungNutzlast, UngueltigeEingabenWerdenAbgelehnt)
{
    struct Fall {
        void (*setzen)(NutzlastanteilEingabe&);
        const char* feld;
    };
    const Fall faelle[] = {
        {[](NutzlastanteilEingabe& e) { e.gesamtgewichtEdit = 0; }, "gesamtgewichtEdit"},
        {[](NutzlastanteilEingabe& e) { e.StromversrogungEdit = 0; }, "StromversrogungEdit"},
        {[](NutzlastanteilEingabe& e) { e.WirkungsgradEdit = 0; }, "WirkungsgradEdit"},
        {[](NutzlastanteilEingabe& e) { e.WirkungsgradEdit = 70; }, "WirkungsgradEdit"},
        {[](NutzlastanteilEingabe& e) { e.StartImpulsEdit = 0; }, "StartImpulsEdit"},
        {[](NutzlastanteilEingabe& e) { e.DauerEdit = 0; }, "DauerEdit"},
        {[](NutzlastanteilEingabe& e) { e.TankanteilEdit = -0.1; }, "TankanteilEdit"},
        {[](NutzlastanteilEingabe& e) { e.GewichtSchub = NAN; }, "GewichtSchub"},
        {[](NutzlastanteilEingabe& e) { e.EndImpulsEdit = 1e11; }, "EndImpulsEdit"},
    };
    for (const Fall& f : faelle) {
        NutzlastanteilEingabe e = nutzlast_sonde();
        f.setzen(e);
        const Eingabefehler fehler = NutzlastanteilPruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_FALSE(fehler.Meldung.empty());
        tab.SetCell(0, 0, "vorher");
        EXPECT_THROW(NutzlastanteilBerechnen(e, tab), Rechenfehler);
        EXPECT_EQ(tab.Cell(0, 0), "vorher");
    }
    // An engine mass per newton of 0 is a probe without engine mass.
    NutzlastanteilEingabe e = nutzlast_sonde();
    e.GewichtSchub = 0;
    EXPECT_FALSE(NutzlastanteilPruefen(e));
    EXPECT_EQ(NutzlastMassenaufteilung(e, 20000).Triebwerk, 0);
    // The table over the operating time: the value 0 gives no row, a range
    // of only that value is refused at the field, whatever was entered.
    NutzlastanteilEingabe ohne = nutzlast_sonde();
    ohne.DauerEdit = 0;
    EXPECT_EQ(NutzlastTabellePruefen(ohne, NutzlastTabelle::Betriebsdauer, {0, 0, 30}).Feld, "DauerEdit");
    EXPECT_FALSE(NutzlastTabellePruefen(ohne, NutzlastTabelle::Betriebsdauer, {0, 300, 30}));
    const ionen::Tabellenergebnis t = NutzlastanteilTabelle(ohne, NutzlastTabelle::Betriebsdauer, {0, 300, 30}, tab);
    ASSERT_EQ(t.Reihen.Anzahl(), 10u);
    EXPECT_EQ(t.Reihen.X.front(), 30);
}

}  // namespace
