// The optimum-specific-impulse finder. References worked by hand:
//   burn time T(q) = q ve^2 (1 + c) / (2 eta W (S - (1+k) q)), c = 2 eta W k_F / ve
// (power supply p' = p / (1 + c) of the mass p = S - (1+k) q left, thrust
// 2 eta p' W / ve), so the propellant whose burn time equals the target T' is
//   q* = 2 eta W T' S / (ve^2 (1 + c) + 2 eta W T' (1+k)),
// and the velocity change is ve ln(M / (M - q)). The descent itself is also
// followed kilogram by kilogram as the dialog describes it.
#include "lowthrust/sizing/impulsfinder.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/zahlenformat.hpp"
#include "lowthrust/sizing/zahl_aus_text.hpp"

namespace {

ImpulsfinderEingabe impuls_sonde()
{
    ImpulsfinderEingabe e;
    e.GesamtmasseEdit = 2000;
    e.TreibstoffStromversorgung = 800;
    e.StromversrogungEdit = 100;
    e.WirkungsgradEdit = 0.65;
    e.StartImpulsEdit = 10000;
    e.EndImpulsEdit = 80000;
    e.TankanteilEdit = 0.1;
    e.DauerEdit = 300;
    e.GewichtSchub = 25;
    e.Grafik = true;
    return e;
}

double q_stern(const ImpulsfinderEingabe& e, double ve)
{
    const double a = 2 * e.WirkungsgradEdit * e.StromversrogungEdit;
    const double T = e.DauerEdit * 86400;
    return a * T * e.TreibstoffStromversorgung /
           (ve * ve * (1 + a * e.GewichtSchub / ve) + a * T * (1 + e.TankanteilEdit));
}

// The descent of the dialog, one kilogram per pass.
double q_absteigend(const ImpulsfinderEingabe& e, double ve)
{
    const double k = e.TankanteilEdit, S = e.TreibstoffStromversorgung;
    double q = S / (1 + k);
    for (;;) {
        q -= 1;
        double p = S - (1 + k) * q;
        double F = 2 * e.WirkungsgradEdit * p * e.StromversrogungEdit / ve;
        const double me = e.GewichtSchub * F;
        if (me > 0) {
            const double r = p / me;
            p = p * r / (r + 1);
            F = 2 * e.WirkungsgradEdit * p * e.StromversrogungEdit / ve;
        }
        if (q / (F / ve) / 86400 < e.DauerEdit || q < 2)
            return q;
    }
}

struct IonenauslegungImpuls : ::testing::Test {
    erg::TErgebnisTabelle tab;
};

TEST_F(IonenauslegungImpuls, TreibstoffIstDerGroessteGanzeSchrittUnterDerZielzeit)
{
    struct Fall {
        double S, k, kF, dauer, ve;
    };
    const Fall faelle[] = {{800, 0.1, 25, 300, 10000}, {800, 0.1, 25, 300, 45000}, {800, 0.1, 25, 300, 80000},
                           {10000, 0, 0, 500, 30000},  {10000, 0.25, 5, 50, 60000}, {800, 0.1, 25, 0, 30000},
                           {3.5, 0, 25, 300, 30000}};
    for (const Fall& f : faelle) {
        ImpulsfinderEingabe e = impuls_sonde();
        e.GesamtmasseEdit = 20000;
        e.TreibstoffStromversorgung = f.S;
        e.TankanteilEdit = f.k;
        e.GewichtSchub = f.kF;
        e.DauerEdit = f.dauer;
        const Impulsaufteilung a = ImpulsMassenaufteilung(e, f.ve);
        const double q0 = f.S / (1 + f.k);
        EXPECT_EQ(a.Treibstoff, q_absteigend(e, f.ve)) << f.S << " " << f.ve;
        EXPECT_EQ(std::fmod(q0 - a.Treibstoff, 1.0), 0.0);
        if (f.dauer > 0 && a.Treibstoff >= 2) {
            EXPECT_LT(a.Treibstoff, q_stern(e, f.ve));
            EXPECT_GE(a.Treibstoff, q_stern(e, f.ve) - 1);
        } else {
            // A target never reached ends below 2 kg.
            EXPECT_LT(a.Treibstoff, 2);
        }
        // Power supply and engines fill what the propellant leaves.
        EXPECT_NEAR(a.Strom + a.Triebwerk, f.S - (1 + f.k) * a.Treibstoff, 1e-9 * f.S);
        EXPECT_NEAR(a.Triebwerk, f.kF * a.Schub, 1e-12 * f.S);
        EXPECT_NEAR(a.DV, f.ve * std::log(20000 / (20000 - a.Treibstoff)), 1e-9 * f.ve);
    }
}

TEST_F(IonenauslegungImpuls, BerechnenSchreibtDieTausenderZeilen)
{
    const ImpulsfinderEingabe e = impuls_sonde();
    const ImpulsfinderErgebnis r = ImpulsfinderBerechnen(e, tab);
    ASSERT_EQ(tab.RowCount(), 1 + 71 + 1);
    EXPECT_EQ(r.Linie.punkte.size(), 71u);
    for (int z = 1; z <= 71; ++z) {
        const double ve = 9000 + 1000.0 * z;
        const double q = q_absteigend(e, ve);
        EXPECT_EQ(tab.Cell(0, z), zahlen::VarRecToText(ve));
        EXPECT_EQ(tab.Cell(1, z), zahlen::VarRecToText(q));
        EXPECT_EQ(tab.Cell(2, z), zahlen::VarRecToText(800 - 1.1 * q));
        // What is not system mass is payload.
        EXPECT_NEAR(zahl(tab.Cell(5, z)), 1200, 0.06);
        EXPECT_NEAR(zahl(tab.Cell(7, z)), ve * std::log(2000 / (2000 - q)), 0.06);
    }
    // The best is the largest velocity change of the sweep.
    for (const ChartPunkt& p : r.Linie.punkte)
        EXPECT_LE(p.y, r.Bestes.DV);
    EXPECT_GT(r.Bestes.Impuls, 10000);
    EXPECT_LT(r.Bestes.Impuls, 80000);
    EXPECT_EQ(r.Text.rfind("Maximales dv ", 0), 0u);
    ChartDaten balken;
    ImpulsfinderAufteilung(e, r, balken);
    EXPECT_EQ(balken.serien.size(), 4u);
    EXPECT_EQ(balken.serien[0].anordnung, BalkenAnordnung::Gestapelt);
    EXPECT_EQ(balken.untertitel, std::vector<std::string>{"Randbedingung: 2.000 kg Gesamtmasse und 800 kg Masse Ionenantrieb"});
}

TEST_F(IonenauslegungImpuls, TabellenUndIhreFuenfteReihe)
{
    const ImpulsfinderEingabe e = impuls_sonde();
    ionen::Tabellenergebnis t = ImpulsfinderTabelle(e, ImpulsTabelle::Systemmasse, {400, 1200, 200}, tab);
    EXPECT_EQ(tab.ColCount(), 11);
    ASSERT_EQ(t.Reihen.Anzahl(), 5u);
    for (int z = 1; z <= 5; ++z)
        EXPECT_NEAR(zahl(tab.Cell(1, z)), 2000 - (200 + 200.0 * z), 0.06);  // payload M - S
    ChartDaten c;
    ionen::MassenaufteilungDiagramm(c, t.Reihen, t.Titel, t.Untertitel, ionen::FuenfteReihe::GesamtmasseWennPositiv);
    ASSERT_EQ(c.serien.size(), 5u);
    EXPECT_EQ(c.serien[4].titel, "Gesamtmasse");

    t = ImpulsfinderTabelle(e, ImpulsTabelle::Betriebsdauer, ImpulsTabelleVorgabe(e, ImpulsTabelle::Betriebsdauer), tab);
    EXPECT_EQ(t.Reihen.Anzahl(), 16u);
    EXPECT_EQ(t.Titel, "Massenaufteilung in Abhängigkeit von der Betríebsdauer");
    ionen::MassenaufteilungDiagramm(c, t.Reihen, t.Titel, t.Untertitel, ionen::FuenfteReihe::GesamtmasseWennPositiv);
    EXPECT_EQ(c.serien.size(), 4u);

    // The table over the total mass takes an entered total below the system
    // mass: the values of its range below S give no row; at M = S = 800 kg,
    // with a target reached at once, q = S - 1 = 799 kg still flies.
    ImpulsfinderEingabe lang = impuls_sonde();
    lang.TankanteilEdit = 0;
    lang.DauerEdit = 1e9;
    lang.GesamtmasseEdit = 500;
    EXPECT_EQ(ImpulsfinderPruefen(lang).Feld, "TreibstoffStromversorgung");
    EXPECT_FALSE(ImpulsTabellePruefen(lang, ImpulsTabelle::Gesamtmasse, {500, 1000, 100}));
    t = ImpulsfinderTabelle(lang, ImpulsTabelle::Gesamtmasse, {500, 1000, 100}, tab);
    ASSERT_EQ(t.Reihen.Anzahl(), 3u);
    EXPECT_EQ(t.Reihen.X.front(), 800);
    EXPECT_EQ(t.Reihen.Gesamt.front(), 0);  // M - S
    EXPECT_EQ(tab.RowCount(), 3 + 2);  // the header and the empty last row
    // A range wholly below the system mass is refused with that message.
    EXPECT_EQ(ImpulsTabellePruefen(lang, ImpulsTabelle::Gesamtmasse, {200, 700, 100}).Feld,
              "TreibstoffStromversorgung");
    // So is the table over the system mass where all of it outweighs the probe.
    EXPECT_EQ(ImpulsTabellePruefen(impuls_sonde(), ImpulsTabelle::Systemmasse, {2100, 3000, 100}).Feld,
              "TreibstoffStromversorgung");
}

TEST_F(IonenauslegungImpuls, ZweidimensionaleTabellen)
{
    ImpulsfinderEingabe e = impuls_sonde();
    ASSERT_TRUE(ImpulsfinderZweidimensional(e, true, tab));
    EXPECT_EQ(tab.RowCount(), 17);
    EXPECT_EQ(tab.ColCount(), 17);
    EXPECT_EQ(tab.Cell(0, 0), "dv");
    EXPECT_EQ(tab.Cell(1, 0), "150 d");
    EXPECT_EQ(tab.Cell(16, 0), "600 d");
    EXPECT_EQ(tab.Cell(0, 1), "50 W/kg");
    EXPECT_EQ(tab.Cell(0, 16), "200 W/kg");
    Impulsaufteilung o;
    ASSERT_TRUE(ImpulsOptimum(e, -1, 0, o));
    EXPECT_EQ(tab.Cell(6, 6), zahlen::Format("%.0n", {o.DV}));
    ASSERT_TRUE(ImpulsfinderZweidimensional(e, false, tab));
    EXPECT_EQ(tab.Cell(0, 0), "Impuls");
    EXPECT_EQ(tab.Cell(6, 6), zahlen::Format("%.0n", {o.Impuls}));
    e.DauerEdit = 0;
    EXPECT_EQ(ImpulsZweidimensionalPruefen(e).Feld, "DauerEdit");
}

TEST_F(IonenauslegungImpuls, UngueltigeEingabenWerdenAbgelehnt)
{
    struct Fall {
        void (*setzen)(ImpulsfinderEingabe&);
        const char* feld;
    };
    const Fall faelle[] = {
        {[](ImpulsfinderEingabe& e) { e.TreibstoffStromversorgung = 2500; }, "TreibstoffStromversorgung"},
        {[](ImpulsfinderEingabe& e) { e.StromversrogungEdit = -1; }, "StromversrogungEdit"},
        {[](ImpulsfinderEingabe& e) { e.WirkungsgradEdit = 0; }, "WirkungsgradEdit"},
        {[](ImpulsfinderEingabe& e) { e.StartImpulsEdit = -100; }, "StartImpulsEdit"},
        {[](ImpulsfinderEingabe& e) { e.GewichtSchub = -1; }, "GewichtSchub"},
    };
    for (const Fall& f : faelle) {
        ImpulsfinderEingabe e = impuls_sonde();
        f.setzen(e);
        EXPECT_EQ(ImpulsfinderPruefen(e).Feld, f.feld);
        EXPECT_THROW(ImpulsfinderBerechnen(e, tab), Rechenfehler);
    }
    // A table of the power density: its value 0 gives no row, a range of
    // only that value is refused at the field; the entered value does not
    // count.
    ImpulsfinderEingabe ohne = impuls_sonde();
    ohne.StromversrogungEdit = 0;
    EXPECT_EQ(ImpulsTabellePruefen(ohne, ImpulsTabelle::Leistung, {0, 0, 10}).Feld, "StromversrogungEdit");
    const ionen::Tabellenergebnis t = ImpulsfinderTabelle(ohne, ImpulsTabelle::Leistung, {0, 100, 10}, tab);
    ASSERT_EQ(t.Reihen.Anzahl(), 10u);
    EXPECT_EQ(t.Reihen.X.front(), 10);
    // A fault of a field the table does not vary fails every value.
    ImpulsfinderEingabe schlecht = impuls_sonde();
    schlecht.WirkungsgradEdit = 0;
    EXPECT_EQ(ImpulsTabellePruefen(schlecht, ImpulsTabelle::Gesamtmasse, {1000, 3000, 500}).Feld, "WirkungsgradEdit");
}

}  // namespace
