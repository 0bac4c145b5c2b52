// Engine curves and mixture-ratio searches, with operating points from a
// function in place of the program.
#include "vehicles/engines/fcea_kurven.hpp"

#include "vehicles/cea_punkte.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {


// Impulses peaked over the mixture ratio: sea level at `sl`, vacuum at `vak`.
std::optional<CEAErgebnis> gipfel(const CEABetriebspunkt& p, double sl, double vak)
{
    return CEAErgebnis{3000 - 100 * (p.OF - sl) * (p.OF - sl), 3300 - 50 * (p.OF - vak) * (p.OF - vak), 0.1};
}

FCEAKurveEingabe eingabe()
{
    FCEAKurveEingabe e;
    e.Oxydator = 0;
    e.Brennstoffe = 1;
    return e;
}

struct Kurven : ::testing::Test {
    erg::TErgebnisTabelle tab;
    // Sea-level impulse rising, vacuum impulse falling with the pressure.
    CEAPunkte punkte{[](const CEABetriebspunkt& p) {
        return CEAErgebnis{2000 + p.Brennkammerdruck, 3000 - p.Brennkammerdruck, 0.1};
    }};
    std::vector<std::string> fortschritt;
    FCEAFortschritt melder()
    {
        return [this](const std::string& s) { fortschritt.push_back(s); };
    }
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        erg::SetGridHeader(tab, {"unverändert"});
    }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
    int fette_zellen() const
    {
        int n = 0;
        for (int r = 0; r < tab.RowCount(); ++r)
            for (int c = 0; c < tab.ColCount(); ++c)
                n += tab.ZelleAt(c, r)->fett;
        return n;
    }
};

TEST_F(Kurven, DruckkurveMitVorgaben)
{
    const FCEAKurveEingabe e = eingabe();
    ASSERT_FALSE(FCEAKurvePruefen(e));
    const FCEAKurveErgebnis k = FCEAKurveBerechnen(e, punkte.f(), tab, melder());
    ASSERT_EQ(punkte.aufrufe.size(), 10u);
    // From 8 bar up in steps of (220 - 8) / 9 = 23.56 bar, the last at 220.
    for (int i = 0; i < 10; ++i) {
        const CEABetriebspunkt& p = punkte.aufrufe[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.Brennkammerdruck, 8 + i * 212.0 / 9, 1e-9);
        EXPECT_EQ(p.OF, 1);
        EXPECT_EQ(p.Flaechenverhaeltnis, 5);
        EXPECT_EQ(p.Oxidator, 0);
        EXPECT_EQ(p.Brennstoff, 1);
    }
    EXPECT_EQ(punkte.aufrufe.back().Brennkammerdruck, 220);
    EXPECT_EQ(fortschritt.front(), "Rechne mit 8,0 Bar");
    EXPECT_EQ(fortschritt.back(), "Rechne mit 220,0 Bar");
    EXPECT_EQ(k.Ausgelassen, 0);
    ASSERT_EQ(k.Druck.size(), 10u);
    EXPECT_NEAR(k.Druck[0].Y, 100, 1e-9);  // 0.1 bar in mbar

    ASSERT_EQ(tab.RowCount(), 12);
    EXPECT_EQ(tab.ColCount(), 4);
    EXPECT_EQ(tab.FixedRows(), 2);
    EXPECT_EQ(tab.FixedCols(), 1);
    // Row 0 the title across all columns, row 1 the headings.
    EXPECT_EQ(tab.Cell(0, 0), "FCEA Simulation Brennkammerdruck O2(L)/H2(L) = 1,00, Expanionsratio 5,0");
    EXPECT_EQ(tab.ZelleAt(0, 0)->spanne, 4);
    EXPECT_EQ(tab.Cell(0, 1), "Druck [bar]");
    EXPECT_EQ(tab.Cell(3, 1), "Mündungdruck [mb]");
    EXPECT_EQ(tab.ZelleAt(0, 1)->spanne, 1);
    EXPECT_EQ(tab.Cell(0, 2), "8,000");
    EXPECT_EQ(tab.Cell(1, 2), "2.008,0");
    EXPECT_EQ(tab.Cell(0, 11), "220,00");
    // The marks sit on the highest vacuum impulse (first point) and the
    // highest sea-level impulse (last point).
    EXPECT_TRUE(tab.ZelleAt(2, 2)->fett);
    EXPECT_TRUE(tab.ZelleAt(1, 11)->fett);
    EXPECT_EQ(fette_zellen(), 2);
}

TEST_F(Kurven, TitelUndAchsenJeParameter)
{
    FCEAKurveEingabe e = eingabe();
    e.Brennstoffe = 0;
    e.Oxydator = 2;
    e.Auswahl = AuswahlExpansion;
    FCEAKurveBerechnen(e, punkte.f(), tab);
    EXPECT_EQ(tab.Cell(0, 0), "FCEA Simulation Expansionsverhältnis N2O4(L)/MMH = 1,00, Brennkammerdruck 8,0");
    EXPECT_EQ(tab.Cell(0, 1), "Flächenverhältnis");
    EXPECT_EQ(punkte.aufrufe.back().Flaechenverhaeltnis, 250);
    e.Auswahl = AuswahlMischung;
    FCEAKurveBerechnen(e, punkte.f(), tab, melder());
    EXPECT_EQ(tab.Cell(0, 0),
              "FCEA Simulation Mischungsverhältnis N2O4(L)/MMH, Brennkammerdruck 8,0 Expansionsverhältnis 5,0");
    EXPECT_EQ(tab.Cell(0, 1), "Oxydator/Treibstoff");
    EXPECT_EQ(fortschritt.back(), "Rechne mit 8,0 O/F");

    FCEAKurveErgebnis k = FCEAKurveBerechnen(e, punkte.f(), tab);
    e.Darstellung[1] = false;
    FCEAKurveGrafik(e, k);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "FCEA Simulation Mischungsverhältnis");
    EXPECT_EQ(g.x_titel, "O/F");
    EXPECT_EQ(g.y_titel, "m/s bzw. mbar");
    EXPECT_EQ(g.farben, (std::vector<int>{0x808000, 0x008000}));
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Impuls SL", "Düsenmündungsdruck"}));
    EXPECT_EQ(g.W, 800);
    EXPECT_TRUE(g.legende_unten);
}

TEST_F(Kurven, NichtBerechenbarePunkteFehlen)
{
    // 55.1 and 78.7 bar give no result.
    punkte.antwort = [](const CEABetriebspunkt& p) -> std::optional<CEAErgebnis> {
        if (p.Brennkammerdruck > 50 && p.Brennkammerdruck < 100)
            return std::nullopt;
        return CEAErgebnis{2000 + p.Brennkammerdruck, 3000 - p.Brennkammerdruck, 0.1};
    };
    const FCEAKurveEingabe e = eingabe();
    const FCEAKurveErgebnis k = FCEAKurveBerechnen(e, punkte.f(), tab);
    EXPECT_EQ(k.Ausgelassen, 2);
    EXPECT_EQ(k.ImpulsSL.size(), 8u);
    EXPECT_EQ(tab.RowCount(), 10);
    EXPECT_EQ(tab.Cell(0, 4), "102,22");
    EXPECT_EQ(FCEAAusgelassenMeldung(k, e),
              "2 von 10 Punkten konnten nicht berechnet werden (FCEA2 lieferte kein Ergebnis);\r"
              "sie fehlen in Tabelle und Grafik.");

    // None computable: an empty table, all counted.
    punkte.antwort = [](const CEABetriebspunkt&) { return std::optional<CEAErgebnis>(); };
    EXPECT_EQ(FCEAKurveBerechnen(e, punkte.f(), tab).Ausgelassen, 10);
    EXPECT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(fette_zellen(), 0);
}

TEST_F(Kurven, StoppAendertNichts)
{
    punkte.antwort = [this](const CEABetriebspunkt&) -> std::optional<CEAErgebnis> {
        if (punkte.aufrufe.size() == 3) {
            SimulationAnhalten();
            return std::nullopt;
        }
        return CEAErgebnis{2000, 3000, 0.1};
    };
    EXPECT_TRUE(FCEAKurveBerechnen(eingabe(), punkte.f(), tab).Abgebrochen);
    EXPECT_EQ(punkte.aufrufe.size(), 3u);
    EXPECT_EQ(tab.Cell(0, 0), "unverändert");

    SimulationAbbruchZuruecksetzen();
    punkte.aufrufe.clear();
    EXPECT_FALSE(FCEAOptimalesVerhaeltnis(eingabe(), punkte.f(), tab));
    EXPECT_EQ(punkte.aufrufe.size(), 3u);
    EXPECT_EQ(tab.Cell(0, 0), "unverändert");
}

TEST(KurvenPruefung, Eingaben)
{
    struct Fall {
        std::function<void(FCEAKurveEingabe&)> aendern;
        std::string meldung;
        std::string feld;
    };
    const std::vector<Fall> faelle = {
        {[](FCEAKurveEingabe& e) { e.Brennstoffe = -1; }, kMeldungTreibstoffWaehlen, "Brennstoffe"},
        {[](FCEAKurveEingabe& e) { e.Oxydator = -1; }, kMeldungTreibstoffWaehlen, "Oxydator"},
        {[](FCEAKurveEingabe& e) { e.Brennkammerdruckzahl = 1; }, "Anzahl Werte muss mindestens 2 sein!",
         "Brennkammerdruckzahl"},
        {[](FCEAKurveEingabe& e) { e.Brennkammerdruckzahl = -5; }, "Anzahl Werte muss mindestens 2 sein!",
         "Brennkammerdruckzahl"},
        {[](FCEAKurveEingabe& e) { e.Brennkammerdruckzahl = 2.5; }, "Anzahl Werte muss eine ganze Zahl sein!",
         "Brennkammerdruckzahl"},
        {[](FCEAKurveEingabe& e) { e.Brennkammerdruckzahl = 1e6; }, "Anzahl Werte darf höchstens 1000 sein!",
         "Brennkammerdruckzahl"},
        {[](FCEAKurveEingabe& e) { e.Brennkammerdruckende = 0; }, kMeldungBrennkammerdruck, "Brennkammerdruckende"},
        {[](FCEAKurveEingabe& e) { e.Brennkammerdruckstart = -1; }, kMeldungBrennkammerdruck,
         "Brennkammerdruckstart"},
        // The fixed values of the other rows.
        {[](FCEAKurveEingabe& e) { e.Expansionstart = 1; }, kMeldungExpansion, "Expansionstart"},
        {[](FCEAKurveEingabe& e) { e.Michungstart = 0; }, kMeldungMischung, "Michungstart"},
        {[](FCEAKurveEingabe& e) {
             e.Auswahl = AuswahlExpansion;
             e.Expansionende = 0.9;
         },
         kMeldungExpansion, "Expansionende"},
        {[](FCEAKurveEingabe& e) {
             e.Auswahl = AuswahlMischung;
             e.EndeMischung = 1;
         },
         "Das Ende des Mischungsverhältnisses muss größer als sein Anfang sein!", "EndeMischung"},
        {[](FCEAKurveEingabe& e) {
             e.Auswahl = AuswahlMischung;
             e.EndVerhaeltnis = 1;
         },
         "Anzahl Werte muss mindestens 2 sein!", "EndVerhaeltnis"},
    };
    for (const Fall& f : faelle) {
        FCEAKurveEingabe e = eingabe();
        f.aendern(e);
        const Eingabefehler fehler = FCEAKurvePruefen(e);
        EXPECT_EQ(fehler.Meldung, f.meldung) << f.feld;
        EXPECT_EQ(fehler.Feld, f.feld);
    }
    // A falling pressure or area-ratio range is a curve like any other; the
    // counts of the rows that are not varied do not matter.
    FCEAKurveEingabe e = eingabe();
    e.Brennkammerdruckstart = 200;
    e.Brennkammerdruckende = 10;
    e.EndVerhaeltnis = 0;
    EXPECT_FALSE(FCEAKurvePruefen(e));
    // The search needs the mixture row whatever is varied.
    EXPECT_EQ(FCEASuchePruefen(e).Feld, "EndVerhaeltnis");
    e.EndVerhaeltnis = 10;
    e.EndeMischung = 0.5;
    EXPECT_EQ(FCEASuchePruefen(e).Feld, "EndeMischung");
}

TEST_F(Kurven, SucheLaeufeMitVorgaben)
{
    // A flat response keeps the first ratio as the best: ten ratios 0.78
    // apart, then 21 ratios 0.078 apart around 1, then the best once more.
    punkte.antwort = [](const CEABetriebspunkt&) { return CEAErgebnis{3000, 3300, 0.1}; };
    ASSERT_TRUE(FCEAOptimalesVerhaeltnis(eingabe(), punkte.f(), tab, melder()));
    ASSERT_EQ(punkte.aufrufe.size(), 2u * (10 + 21 + 1));
    EXPECT_NEAR(punkte.aufrufe[9].OF, 8, 1e-9);
    EXPECT_NEAR(punkte.aufrufe[10].OF, 1 - 7.0 / 9, 1e-9);
    EXPECT_NEAR(punkte.aufrufe[30].OF, 1 + 7.0 / 9, 1e-9);
    EXPECT_EQ(punkte.aufrufe[31].OF, 1);
    EXPECT_EQ(fortschritt.front(), "Rechne mit 1,0 O/F");
    EXPECT_EQ(fortschritt.size(), punkte.aufrufe.size());
}

TEST_F(Kurven, SucheFindetBeideGipfel)
{
    // Sea level peaks at 3.27, vacuum at 4.1. By hand: the first window's
    // best ratios are 1 + 3·7/9 = 3.333 and 1 + 4·7/9 = 4.111; the second
    // windows, 0.0778 apart, reach 3.2556 (0.0144 from the peak) and keep
    // 4.111 (0.0111 from it).
    punkte.antwort = [](const CEABetriebspunkt& p) { return gipfel(p, 3.27, 4.1); };
    ASSERT_TRUE(FCEAOptimalesVerhaeltnis(eingabe(), punkte.f(), tab));
    EXPECT_EQ(tab.Cell(0, 0), "Mischungsverhältnis");
    EXPECT_EQ(tab.Cell(2, 0), "Impuls Vakuum");
    ASSERT_EQ(tab.RowCount(), 3);
    EXPECT_EQ(tab.Cell(0, 1), "3,256");
    EXPECT_EQ(tab.Cell(0, 2), "4,111");
    EXPECT_EQ(tab.Cell(1, 1), zahlen::VarRecToText(3000 - 100 * (23.0 / 9 + 0.7 - 3.27) * (23.0 / 9 + 0.7 - 3.27)));
}

TEST_F(Kurven, SucheUeberspringtUnbrauchbareVerhaeltnisse)
{
    // Two values 7.5 apart from 0.5: the refined windows reach below 0,
    // which the search skips; points without a result are skipped too.
    FCEAKurveEingabe e = eingabe();
    e.Michungstart = 0.5;
    e.EndVerhaeltnis = 2;
    punkte.antwort = [](const CEABetriebspunkt& p) -> std::optional<CEAErgebnis> {
        if (p.OF > 0.93 && p.OF < 1.07)
            return std::nullopt;
        return gipfel(p, 1, 1);
    };
    ASSERT_FALSE(FCEASuchePruefen(e));
    ASSERT_TRUE(FCEAOptimalesVerhaeltnis(e, punkte.f(), tab));
    for (const CEABetriebspunkt& p : punkte.aufrufe)
        EXPECT_GT(p.OF, 0);
    double r = 0;
    ASSERT_TRUE(zahlen::TextZuZahl(tab.Cell(0, 1), r));
    // By hand: the windows reach 1.25, then 0.5 … 2.0 by 0.075, whose best
    // usable ratio is 1.1.
    EXPECT_NEAR(r, 1.1, 1e-9);

    // Nothing computable at all: the search says so.
    punkte.antwort = [](const CEABetriebspunkt&) { return std::optional<CEAErgebnis>(); };
    EXPECT_THROW(FCEAOptimalesVerhaeltnis(e, punkte.f(), tab), Rechenfehler);
}

TEST_F(Kurven, SucheUeberspringtVerhaeltnisseDieAlsNullGeschriebenWerden)
{
    // From 0.023 by 0.2, the peak at 0: the first window keeps 0.023, the
    // second runs from -0.177 by 0.02 and reaches 0.003, which the input
    // file would hold as "0.00".
    FCEAKurveEingabe e = eingabe();
    e.Michungstart = 0.023;
    e.EndeMischung = 0.023 + 9 * 0.2;
    punkte.antwort = [](const CEABetriebspunkt& p) { return gipfel(p, 0, 0); };
    ASSERT_FALSE(FCEASuchePruefen(e));
    ASSERT_TRUE(FCEAOptimalesVerhaeltnis(e, punkte.f(), tab));
    for (const CEABetriebspunkt& p : punkte.aufrufe)
        EXPECT_GE(p.OF, 0.005);
    // Per search: 10 ratios, then 0.023 and 0.043 … 0.223 (11), then 0.023 again.
    EXPECT_EQ(punkte.aufrufe.size(), 2u * (10 + 11 + 1));
    EXPECT_EQ(tab.Cell(0, 1), "0,023");
}

TEST_F(Kurven, SucheOhneErgebnisImLetztenLauf)
{
    // Flat impulses: the best ratio stays 1; its final run (the 32nd call)
    // gives nothing, although the search itself found results.
    punkte.antwort = [this](const CEABetriebspunkt&) -> std::optional<CEAErgebnis> {
        if (punkte.aufrufe.size() == 32)
            return std::nullopt;
        return CEAErgebnis{3000, 3300, 0.1};
    };
    try {
        FCEAOptimalesVerhaeltnis(eingabe(), punkte.f(), tab);
        FAIL();
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), "FCEA2 lieferte für das beste Mischungsverhältnis 1,00 beim letzten Lauf kein "
                               "Ergebnis mehr.");
    }
    EXPECT_EQ(tab.Cell(0, 0), "unverändert");
}

}  // namespace
