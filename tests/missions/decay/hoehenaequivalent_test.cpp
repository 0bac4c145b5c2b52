// The equivalent-height table: grid, sink times, equal-decay heights and
// their bounds, checks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/keepalive.hpp"
#include "missions/decay/decay_test_hilfe.hpp"
#include "missions/decay/hoehenaequivalent.hpp"
#include "missions/decay/zerfallsmodell.hpp"

using decay_test::zahl;
using LebensdauerAequivalenz = decay_test::Zerfall;

namespace {

// Reference 400 km, SFU 155, Ap 15, 1 m^2, 100 kg.
HoehenaequivalentEingabe referenz400()
{
    HoehenaequivalentEingabe e;
    e.ReferenzHeight = 400;
    e.ReferenzSFU = 155;
    e.ReferenzAP = 15;
    e.Masse = 100;
    e.Oberflaeche = 1;
    return e;
}

}  // namespace

TEST_F(LebensdauerAequivalenz, SinkrateUeberDemStandardgitter)
{
    // SFU 65 to 300 by 10, Ap 7 to 30 by 2: 26 columns and 14 rows, of which
    // 24 SFU columns (65 ... 295) and 12 Ap rows (7 ... 29) are filled.
    const HoehenaequivalentEingabe e = referenz400();
    erg::TErgebnisTabelle g;
    EXPECT_EQ(HoehenaequivalentBerechnen(e, false, g), "");
    ASSERT_EQ(g.ColCount(), 26);
    ASSERT_EQ(g.RowCount(), 14);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Cell(0, 0), "Ap ↓ / SFU →");
    EXPECT_EQ(g.Cell(1, 0), "65");
    EXPECT_EQ(g.Cell(24, 0), "295");
    EXPECT_EQ(g.Cell(25, 0), "");
    EXPECT_EQ(g.Cell(0, 1), "7");
    EXPECT_EQ(g.Cell(0, 12), "29");
    EXPECT_EQ(g.Cell(0, 13), "");
    // A cell: the days to sink 1 km at 400 km under its SFU and Ap.
    EXPECT_EQ(g.Cell(1, 1), zahlen::Format("%.2f", {TageProKmAbstieg(400, 65, 1, 100, 7)}));
    // Sinking grows with flux and Ap: fewer days.
    EXPECT_GT(zahl(g.Cell(1, 1)), zahl(g.Cell(24, 1)));
    EXPECT_GT(zahl(g.Cell(1, 1)), zahl(g.Cell(1, 12)));
}

TEST_F(LebensdauerAequivalenz, HoehenGleichenZerfalls)
{
    // Equal decay rho(h) sqrt(r) = const gives 348.5 km at SFU 65, Ap 7 and
    // 487.2 km at SFU 295, Ap 29 for the reference 400 km at SFU 155, Ap 15;
    // the whole-km cells of the 0.01-day steps: 348 and 488 (+-1 km).
    HoehenaequivalentEingabe e = referenz400();
    e.StartSFU = 65;
    e.EndeSFU = 295;
    e.IntervallSFU = 230;
    e.StartAP = 7;
    e.EndeAP = 29;
    e.IntervallAP = 22;
    erg::TErgebnisTabelle g;
    EXPECT_EQ(HoehenaequivalentBerechnen(e, true, g), "");
    EXPECT_NEAR(zahl(g.Cell(1, 1)), 348, 1);
    EXPECT_NEAR(zahl(g.Cell(2, 2)), 488, 1);
    // Higher flux or Ap than the reference: higher; lower: lower.
    EXPECT_GT(zahl(g.Cell(2, 1)), 400);
    EXPECT_LT(zahl(g.Cell(1, 2)), 400);

    // The reference cell shows the reference height in both tables.
    e.StartSFU = e.EndeSFU = 155;
    e.StartAP = e.EndeAP = 15;
    for (const bool hoehe : {true, false}) {
        EXPECT_EQ(HoehenaequivalentBerechnen(e, hoehe, g), "");
        EXPECT_EQ(g.Cell(1, 1), "400");
    }
}

TEST_F(LebensdauerAequivalenz, GrenzenDerHoehensuche)
{
    // Reference 800 km at SFU 150, Ap 15: at SFU 295, Ap 29 even 1200 km
    // sinks faster (952 against 2201 days per km), so the cell shows
    // "> 1200" and the table ends.
    HoehenaequivalentEingabe e = referenz400();
    e.ReferenzHeight = 800;
    e.ReferenzSFU = 150;
    e.StartSFU = e.EndeSFU = 295;
    e.StartAP = e.EndeAP = 29;
    erg::TErgebnisTabelle g;
    EXPECT_EQ(HoehenaequivalentBerechnen(e, true, g), "");
    EXPECT_EQ(g.Cell(1, 1), "> 1200");
    // Reference 110 km at SFU 65, Ap 7: one step of 0.01 day sinks more
    // than 1 km there, while at SFU 300, Ap 30 (a larger scale height, a
    // thinner air below 175 km) it takes two; no height sinks 1 km in less
    // than one step, so the cell would lie below any height.
    e.ReferenzHeight = 110;
    e.ReferenzSFU = 65;
    e.ReferenzAP = 7;
    ASSERT_EQ(TageProKmAbstieg(110, 65, 1, 100, 7), 0.01);
    ASSERT_EQ(TageProKmAbstieg(110, 300, 1, 100, 30), 0.02);
    e.StartSFU = e.EndeSFU = 300;
    e.StartAP = e.EndeAP = 30;
    EXPECT_EQ(HoehenaequivalentBerechnen(e, true, g), "");
    EXPECT_EQ(g.Cell(1, 1), "< 100");
}

TEST_F(LebensdauerAequivalenz, AnhaltenBehaeltDieZellen)
{
    // The stop command at the run's first KeepAlive() call.
    SetzeKeepAliveTakt(1);
    SetzeKeepAlive([] { SimulationAnhalten(); });
    HoehenaequivalentEingabe e = referenz400();
    e.ReferenzHeight = 800;
    erg::TErgebnisTabelle g;
    EXPECT_EQ(HoehenaequivalentBerechnen(e, true, g), "Die Berechnung wurde angehalten; die Tabelle ist unvollständig.");
    EXPECT_EQ(g.Cell(0, 0), "Ap ↓ / SFU →");
}

TEST_F(LebensdauerAequivalenz, Pruefungen)
{
    const struct {
        void (*aendern)(HoehenaequivalentEingabe&);
        const char* feld;
    } faelle[] = {
        {[](HoehenaequivalentEingabe& e) { e.ReferenzHeight = 1201; }, ""},
        {[](HoehenaequivalentEingabe& e) { e.ReferenzHeight = 99; }, ""},
        {[](HoehenaequivalentEingabe& e) { e.Masse = 0; }, ""},
        {[](HoehenaequivalentEingabe& e) { e.IntervallSFU = 0; }, "IntervallSFU"},
        {[](HoehenaequivalentEingabe& e) { e.IntervallAP = -2; }, "IntervallAP"},
        {[](HoehenaequivalentEingabe& e) { e.EndeAP = 5; }, "EndeAP"},
        {[](HoehenaequivalentEingabe& e) { e.StartSFU = -10; }, "StartSFU"},
        {[](HoehenaequivalentEingabe& e) { e.IntervallSFU = 0.1; }, "IntervallSFU"},
        {[](HoehenaequivalentEingabe& e) { e.EndeSFU = NAN; }, "EndeSFU"},
    };
    for (const auto& f : faelle) {
        HoehenaequivalentEingabe e = referenz400();
        f.aendern(e);
        const Eingabefehler fehler = HoehenaequivalentPruefen(e);
        EXPECT_TRUE(fehler);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
    }
    EXPECT_FALSE(HoehenaequivalentPruefen(referenz400()));
    EXPECT_EQ(HoehenaequivalentReferenztext(referenz400()),
              "Referenzhöhe ist 400 km, bei SFU von 155 und AP-Index von 15. (Vorgabe aus dem Aufrufenden Formular)");
    EXPECT_EQ(HoehenaequivalentTitel(referenz400(), true),
              "Referenzhöhe 400 km, bei SFU von 155 und AP-Index von 15. Berechnete Aquivalenzhöhen");
    EXPECT_EQ(HoehenaequivalentTitel(referenz400(), false),
              "Referenzhöhe 400 km, bei SFU von 155 und AP-Index von 15. Berechnete Sinkrate in Tagen für 1 km");
}
