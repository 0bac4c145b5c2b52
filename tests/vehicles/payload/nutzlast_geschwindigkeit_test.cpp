// Payload and velocity of a vehicle, tables over all vehicles, C3, the second
// payload of two orbits. References worked by hand from the rocket equation
// dv = c ln(m0 / m1) and the C3 relation v = sqrt(C3 * 10^6 + 121655041.3).
#include "vehicles/payload/mehrere_bahnen.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit.hpp"
#include "vehicles/zweistufer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the computing behind the payload dialogs without opening a window. NGZorbelGewaehlt fills
// an input from a vehicle, the test changes single fields, and the NG functions return a number or
// write a result table and a bar series. The expected values come from the rocket equation, worked
// in ideal() or in the test itself. The vehicles live in the global Zorbelliste with their count
// in Zorbelanzahl, so the fixture empties both before and after a test. Refused values show up as
// a Rechenfehler thrown by the computation or as an Eingabefehler returned by the checking
// functions.
Zorbelntyp zweistufer(const std::string& name) { return TestZweistufer(name); }

// Ideal velocity of a two-stage vehicle with the fairing on stage 1.
double ideal(const Zorbelntyp& z, double p)
{
    // The mass on top of stage 1, namely the full upper stage and the payload. For Alpha with 1000
    // kg that is 21000 kg.
    const double m2 = z.Vollmasse[2] + p;
    // The fairing counts before and after the burn of stage 1 and is gone for stage 2. Losses are
    // not subtracted, so callers compare the result with the wanted velocity plus losses.
    return z.Impuls[1] * std::log((z.Vollmasse[1] + m2 + z.Verkleidung) / (z.Leermasse[1] + m2 + z.Verkleidung)) +
           z.Impuls[2] * std::log(m2 / (z.Leermasse[2] + p));
}

struct NutzlastGeschwindigkeit : ::testing::Test {
    erg::TErgebnisTabelle tab;
    void SetUp() override
    {
        ZorbeltabellenLeeren();
        // Vehicles count from 1, which leaves index 0 free to mean that none is chosen.
        Zorbelliste[1] = zweistufer("Alpha");
        Zorbelanzahl = 1;
    }
    void TearDown() override { ZorbeltabellenLeeren(); }
};

TEST_F(NutzlastGeschwindigkeit, ZorbelKlickUebernimmtVerlusteUndVerkleidung)
{
    NutzlastGeschwindigkeitEingabe e;
    e.nutz = 3000;
    NGZorbelGewaehlt(e, 1);
    EXPECT_EQ(e.nutz, 3000);  // not 0: kept
    EXPECT_EQ(e.geschw, 7802);
    EXPECT_EQ(e.verluste, 1600);
    EXPECT_EQ(e.verkleidung, 500);
    // A 0 in payload or velocity counts as not filled in, so the choice now replaces both with the
    // vehicle's own values.
    e.nutz = 0;
    e.geschw = 0;
    Zorbelliste[1].Geschwindigkeit = 9000;
    NGZorbelGewaehlt(e, 1);
    EXPECT_EQ(e.nutz, 1000);
    EXPECT_EQ(e.geschw, 9000);
}

TEST_F(NutzlastGeschwindigkeit, GeschwindigkeitMitStufentabelle)
{
    NutzlastGeschwindigkeitEingabe e;
    NGZorbelGewaehlt(e, 1);
    e.nutz = 1000;
    // Hand: 3000 ln(121500/31500) + 4000 ln 7 = 4049.78 + 7783.64 = 11833.42;
    // minus 1600 m/s losses.
    const double v = NGGeschwindigkeit(e, tab);
    EXPECT_NEAR(v, 10233.42, 0.01);
    ASSERT_EQ(tab.ColCount(), 6);
    EXPECT_EQ(tab.Cell(0, 0), "Trägerzorbel");
    EXPECT_EQ(tab.Cell(1, 0), "Alpha");
    // The rows below the header, in order. Short rows compare just the cells listed and say
    // nothing about the columns after them.
    const std::vector<std::vector<std::string>> zeilen = {
        {"Nutzlast:", "1.000,0", "kg"},
        {"Verkleidung:", "500,00", "kg"},
        {"Geschwindigkeit:", "10.233,4", "m/s"},
        {"Stufe:", "Vollmasse", "Leermasse", "spezifischer Impuls", "Geschwindigkeit", "Geschwindigkeit summiert"},
        {"1", "100.000,0", "10.000,0", "3.000,0", "4.049,8", "4.049,8"},
        {"2", "20.000,0", "2.000,0", "4.000,0", "7.783,6", "11.833,4"},
    };
    ASSERT_EQ(tab.RowCount(), 7);
    // Cell takes the column first and then the row. Row 0 was checked above, hence r + 1.
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c)
            EXPECT_EQ(tab.Cell(static_cast<int>(c), static_cast<int>(r + 1)), zeilen[r][c]) << r << "/" << c;
}

TEST_F(NutzlastGeschwindigkeit, NutzlastErreichtDieGeschwindigkeit)
{
    NutzlastGeschwindigkeitEingabe e;
    NGZorbelGewaehlt(e, 1);
    e.geschw = 9000;
    // The inverse problem: the payload for a given velocity. Putting the result back into ideal()
    // must give 9000 + 1600 = 10600 m/s.
    const double p = NGNutzlast(e, tab);
    // The payload found reaches 9000 m/s plus the losses (to about 1 m/s).
    EXPECT_NEAR(ideal(Zorbelliste[1], p), 10600, 1);
    EXPECT_EQ(tab.Cell(1, 3), "9.000,0");  // the velocity row shows the field
    EXPECT_EQ(tab.Cell(0, 1), "Nutzlast:");
    // Without a chosen vehicle nothing is computed or written.
    e.Zorbel = 0;
    erg::SetGridHeader(tab, {"vorher"});
    // NaN means that nothing was computed. It differs from 0, which NGParkorbit returns for a
    // vehicle that cannot reach the velocity.
    EXPECT_TRUE(std::isnan(NGNutzlast(e, tab)));
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    EXPECT_EQ(tab.RowCount(), 2);
}

TEST_F(NutzlastGeschwindigkeit, ParkorbitRestTreibstoff)
{
    NutzlastGeschwindigkeitEingabe e;
    NGZorbelGewaehlt(e, 1);
    e.nutz = 1000;
    e.geschw = 8000;  // 9600 m/s with the losses
    const double x = NGParkorbit(e, tab);
    // By hand: the largest whole extra top-stage dry mass with ideal velocity
    // still at or above 9600 m/s.
    Zorbelntyp z = Zorbelliste[1];
    int k = 0;
    // The loop tries k + 1 and leaves at the first value that falls short, so k is the last that
    // fits. Stage 1 gives 4049.78 m/s, which leaves 5550.22 for stage 2 and a mass ratio of about
    // 4.005. Of 21000 kg some 5243 may remain, less 1000 payload and 2000 dry mass: k = 2243.
    for (;; ++k) {
        z.Leermasse[2] = 2000 + k + 1;
        if (ideal(z, 1000) < 9600)
            break;
    }
    // The result is the first whole kilogram at which the velocity drops below 9600 m/s, one above
    // k: 2244.
    EXPECT_EQ(x, k + 1);
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "Resttreibstoff in der letzten Stufe:");
    // This table shows the velocity with the losses added, unlike the one of NGNutzlast, which
    // shows the field itself.
    EXPECT_EQ(tab.Cell(1, 3), "9.600,0");
    // A vehicle that cannot reach the velocity reports 0 kg.
    e.geschw = 20000;
    EXPECT_EQ(NGParkorbit(e, tab), 0);
    EXPECT_EQ(tab.Cell(1, tab.RowCount() - 1), "0,000");
}

TEST_F(NutzlastGeschwindigkeit, TabellenListenNurUeberDemMinimum)
{
    Zorbelliste[2] = zweistufer("Beta");
    Zorbelliste[2].Vollmasse[2] = 40000;  // more upper stage: more payload
    Zorbelliste[3] = zweistufer("Null");
    Zorbelliste[3].Impuls = {};  // no velocity at all: 0 - 0 m/s
    Zorbelliste[3].Verlust = 0;
    Zorbelanzahl = 3;

    NutzlastGeschwindigkeitEingabe e;
    e.nutz = 1000;
    e.Minimum = 0;
    ChartSerie balken;
    NGTabelleGeschwindigkeit(e, tab, balken);
    EXPECT_EQ(tab.Cell(0, 0), "Zorbel");
    EXPECT_EQ(tab.Cell(2, 0), "[m/s]");
    EXPECT_EQ(tab.Cell(0, 1), "Zielnutzlast [kg]:");
    EXPECT_EQ(tab.Cell(2, 1), "");
    EXPECT_EQ(tab.Cell(0, 2), "Minimale Geschwindigkeit");
    // Header, target and minimum stay fixed, so vehicles start at row 3 and two of them make five
    // rows.
    EXPECT_EQ(tab.FixedRows(), 3);
    // "Null" has exactly the minimum: not listed.
    ASSERT_EQ(tab.RowCount(), 5);
    EXPECT_EQ(tab.Cell(0, 3), "Alpha");
    EXPECT_EQ(tab.Cell(0, 4), "Beta");
    ASSERT_EQ(balken.punkte.size(), 2u);
    EXPECT_EQ(balken.art, ChartSerienArt::Balken);
    EXPECT_EQ(balken.punkte[0].label, "Alpha");
    EXPECT_EQ(balken.punkte[0].y, 10233);  // 10233.42 truncated

    e.geschw = 9000;
    e.Minimum = 3000;
    // Alpha cannot carry 3000 kg to 9000 m/s (plus 1600 m/s losses), Beta can.
    ASSERT_LT(ideal(Zorbelliste[1], 3000), 10600);
    ASSERT_GT(ideal(Zorbelliste[2], 3000), 10600);
    // The table and bar series of the first call are passed in again. One bar afterwards shows
    // that the old ones were replaced and not added to.
    NGTabelleNutzlast(e, tab, balken);
    EXPECT_EQ(tab.Cell(1, 0), "Nutzlast");
    EXPECT_EQ(tab.Cell(0, 1), "Zielgeschwindigkeit");
    EXPECT_EQ(tab.Cell(0, 2), "Minimale Nutzlast");
    ASSERT_EQ(tab.RowCount(), 4);
    EXPECT_EQ(tab.Cell(0, 3), "Beta");
    ASSERT_EQ(balken.punkte.size(), 1u);
    EXPECT_GT(balken.punkte[0].y, 3000);
    EXPECT_EQ(balken.punkte[0].y, std::trunc(balken.punkte[0].y));

    ChartDaten chart;
    NGBalkendiagramm(chart, "Nutzlastdiagramm", balken);
    EXPECT_EQ(chart.titel, std::vector<std::string>{"Nutzlastdiagramm"});
    ASSERT_EQ(chart.serien.size(), 1u);
}

TEST_F(NutzlastGeschwindigkeit, EinFehlerhafterZorbelLaesstDieTabelleStehen)
{
    Zorbelliste[2] = zweistufer("Kaputt");
    // With payload 0 as well, the mass ratio of the upper stage would divide by 0.
    Zorbelliste[2].Leermasse[2] = 0;  // burnout mass 0 without payload
    Zorbelanzahl = 2;
    erg::SetGridHeader(tab, {"vorher"});
    NutzlastGeschwindigkeitEingabe e;
    e.nutz = 0;
    ChartSerie balken;
    try {
        NGTabelleGeschwindigkeit(e, tab, balken);
        // Reached only when nothing was thrown. FAIL then ends the test.
        FAIL();
    } catch (const Rechenfehler& f) {
        // rfind with position 0 looks at the start alone, so this tests for the prefix that names
        // the vehicle at fault.
        EXPECT_EQ(std::string(f.what()).rfind("Zorbel Kaputt: ", 0), 0u) << f.what();
    }
    // Alpha comes first and computes without error, yet the old header must remain: one failing
    // vehicle keeps the whole table from being written.
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
}

TEST(C3, UmrechnungInBeideRichtungen)
{
    // sqrt(121655041.3) = 11029.734 m/s
    EXPECT_NEAR(C3ZuGeschwindigkeit(0), 11029.73, 0.01);
    EXPECT_NEAR(GeschwindigkeitZuC3(C3ZuGeschwindigkeit(0)), 0, 1e-9);
    // C3 = 10 km²/s²: sqrt(131655041.3) = 11474.10 m/s
    EXPECT_NEAR(C3ZuGeschwindigkeit(10), 11474.10, 0.01);
    NutzlastGeschwindigkeitEingabe e;
    // Just past the limit: -121656000 + 121655041.3 = -958.7 has no real root. With -121.655
    // further down, 41.3 is left and the velocity is about 6.4 m/s.
    e.c3 = -121.656;
    const Eingabefehler f = NutzlastGeschwindigkeitPruefen(e, NGAktion::C3ZuV);
    EXPECT_EQ(f.Feld, "c3");
    EXPECT_NE(f.Meldung.find("-121,655"), std::string::npos) << f.Meldung;
    e.c3 = -121.655;
    // An Eingabefehler counts as false when there is nothing to refuse.
    EXPECT_FALSE(NutzlastGeschwindigkeitPruefen(e, NGAktion::C3ZuV));
    EXPECT_GT(C3ZuGeschwindigkeit(e.c3), 0);
}

TEST_F(NutzlastGeschwindigkeit, ZweiteNutzlastMehrererBahnen)
{
    MehrereBahnenEingabe e;
    EXPECT_TRUE(std::isnan(MehrereBahnenBerechnen(e)));  // no vehicle chosen
    e.Zorbel = 1;
    // Both velocities are without losses. With Alpha's 1600 m/s they become the 8600 and 9600 used
    // in the hand calculation.
    e.Geeschwindigkeit1 = 7000;
    e.Nutzlast1 = 1000;
    e.Geschwindigkeit2 = 8000;
    const double p2 = MehrereBahnenBerechnen(e);
    // The top stage releases 1000 kg at 8600 m/s ideal and carries p2 on to
    // 9600 m/s: by hand, the largest whole p2 whose velocities still fit.
    const Zorbelntyp& z = Zorbelliste[1];
    // Tells whether a second payload of k kg still fits. The literals 3000, 4000 and 500 are
    // Alpha's two impulses and its fairing and must change along with the test vehicle.
    auto passt = [&](double k) {
        const double m2 = z.Vollmasse[2] + 1000 + k;
        const double unten = 3000 * std::log((z.Vollmasse[1] + m2 + 500) / (z.Leermasse[1] + m2 + 500));
        // The rocket equation solved for the mass left when 8600 m/s is reached, after stage 1 has
        // given its share.
        const double m1 = m2 / std::exp((8600 - unten) / 4000);
        // Less than the dry stage with both payloads means that the propellant runs out before the
        // first payload can be released.
        if (m1 < z.Leermasse[2] + 1000 + k)
            return false;
        // The first payload is now gone from both masses, and the remaining propellant has to
        // bring the rest to 9600 m/s.
        return 8600 + 4000 * std::log((m1 - 1000) / (z.Leermasse[2] + k)) >= 9600;
    };
    ASSERT_GT(p2, 0);
    EXPECT_TRUE(passt(p2));
    // One kilogram more must fail, which makes p2 the largest whole payload and not just one that
    // fits.
    EXPECT_FALSE(passt(p2 + 1));
    e.Nutzlast1 = -1;
    EXPECT_EQ(MehrereBahnenPruefen(e).Feld, "Nutzlast1");
}

// Zero, negative and huge values in every field a computation reads: each
// returns at once, with a message where the value is refused.
TEST_F(NutzlastGeschwindigkeit, NullNegativUndRiesigInJedemFeld)
{
    using Feld = double NutzlastGeschwindigkeitEingabe::*;
    // One computation with the input fields it is tried on, held as member pointers so that the
    // loops can set them one by one.
    struct Fall {
        const char* name;
        std::function<double(const NutzlastGeschwindigkeitEingabe&)> rechnen;
        std::vector<Feld> felder;
    };
    ChartSerie balken;
    const Fall faelle[] = {
        {"Geschwindigkeit", [&](const auto& e) { return NGGeschwindigkeit(e, tab); },
         {&NutzlastGeschwindigkeitEingabe::nutz, &NutzlastGeschwindigkeitEingabe::verkleidung,
          &NutzlastGeschwindigkeitEingabe::verluste}},
        {"Nutzlast", [&](const auto& e) { return NGNutzlast(e, tab); },
         {&NutzlastGeschwindigkeitEingabe::verkleidung, &NutzlastGeschwindigkeitEingabe::verluste,
          &NutzlastGeschwindigkeitEingabe::geschw}},
        {"Parkorbit", [&](const auto& e) { return NGParkorbit(e, tab); },
         {&NutzlastGeschwindigkeitEingabe::nutz, &NutzlastGeschwindigkeitEingabe::verkleidung,
          &NutzlastGeschwindigkeitEingabe::verluste, &NutzlastGeschwindigkeitEingabe::geschw}},
        {"Tabelle Nutzl.",
         [&](const auto& e) {
             NGTabelleNutzlast(e, tab, balken);
             // The table functions give no number to pass on. The 0.0 merely fits the common
             // signature.
             return 0.0;
         },
         {&NutzlastGeschwindigkeitEingabe::geschw, &NutzlastGeschwindigkeitEingabe::Minimum}},
        {"Tabelle Geschw.",
         [&](const auto& e) {
             NGTabelleGeschwindigkeit(e, tab, balken);
             return 0.0;
         },
         {&NutzlastGeschwindigkeitEingabe::nutz, &NutzlastGeschwindigkeitEingabe::Minimum}},
    };
    for (const Fall& fall : faelle)
        for (Feld feld : fall.felder)
            for (double wert : {0.0, -1.0, 1e300}) {
                // A new input for each value, so exactly one field differs from the chosen
                // vehicle.
                NutzlastGeschwindigkeitEingabe e;
                NGZorbelGewaehlt(e, 1);
                // Set after the vehicle is chosen. The other way round, the choice would replace a
                // 0 in payload or velocity and the zero case would go untested.
                e.*feld = wert;
                std::string meldung;
                try {
                    fall.rechnen(e);
                } catch (const Rechenfehler& f) {
                    meldung = f.what();
                }
                // Huge values and negative masses and losses are refused.
                const bool minimum = feld == &NutzlastGeschwindigkeitEingabe::Minimum;
                // 1e12 merely separates 1e300 from the other test values and is no limit of the
                // computation. A -1 is accepted as a minimum, and 0 is refused just as a target
                // velocity.
                if (wert > 1e12 || (wert < 0 && !minimum) ||
                    (wert == 0 && feld == &NutzlastGeschwindigkeitEingabe::geschw))
                    EXPECT_FALSE(meldung.empty()) << fall.name << " " << wert;
                else
                    EXPECT_TRUE(meldung.empty()) << fall.name << " " << wert << ": " << meldung;
            }
    MehrereBahnenEingabe m;
    m.Zorbel = 1;
    for (double wert : {0.0, -1.0, 1e300})
        for (double MehrereBahnenEingabe::*feld : {&MehrereBahnenEingabe::Geeschwindigkeit1,
                                                   &MehrereBahnenEingabe::Nutzlast1,
                                                   &MehrereBahnenEingabe::Geschwindigkeit2}) {
            MehrereBahnenEingabe e = m;
            e.*feld = wert;
            // Of the nine combinations one is accepted: a first payload of 0.
            const bool refused = wert != 0 || feld != &MehrereBahnenEingabe::Nutzlast1;
            EXPECT_EQ(static_cast<bool>(MehrereBahnenPruefen(e)), refused) << wert;
            if (!refused) {
                // This also rules out NaN, for which the comparison is false.
                EXPECT_GE(MehrereBahnenBerechnen(e), 0);
            }
        }
}

}  // namespace
