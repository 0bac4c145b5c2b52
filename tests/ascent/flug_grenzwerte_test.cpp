// Zero, negative and huge values in every field of the flight calculators:
// each computation is refused with a message or runs to its end, and what it
// writes holds no "NaN" or "INF".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ascent/flights/ballistischer_aufstieg.hpp"
#include "ascent/flug_test_hilfe.hpp"
#include "ascent/flights/kanonenschuss.hpp"
#include "ascent/landing/landung_atmosphaere.hpp"
#include "ascent/landing/landung_vakuum.hpp"
#include "ascent/flights/reichweite_icbm.hpp"

namespace {

// Zero reaches divisors, the negative values reach roots and lengths, and 1e12 is the input limit
// named in the vacuum landing window's message. 1e308 lies just below the largest double, about
// 1.8e308, so doubling or squaring it already overflows to infinity.
const double kWerte[] = {0.0, -1.0, -1e12, 1e12, 1e308};

// Every cell of the table is a number, a text or empty: none shows a value
// that is no number.
void KeineUnzahl(const erg::TErgebnisTabelle& t)
{
    // Row 0, the heading, is checked too. A table without rows passes, so this check does not
    // prove that anything was written.
    for (int r = 0; r < t.RowCount(); ++r)
        for (int c = 0; c < t.ColCount(); ++c) {
            // Cell takes the column first, then the row. The search is case-sensitive and covers
            // labels as well, so a heading with "INF" in capitals would also fail.
            const std::string& z = t.Cell(c, r);
            EXPECT_TRUE(z.find("NaN") == std::string::npos && z.find("INF") == std::string::npos)
                << t.Cell(0, r) << ": " << z;
        }
}

// Runs `rechnung` for each value in each field of `basis`; a refusal is a
// Rechenfehler with a German text. Returns the number of runs that were not
// refused.
template <class E>
int alle_felder(const std::vector<std::pair<const char*, double E::*>>& felder,
                const std::function<void(const E&)>& rechnung, const E& basis = E{})
{
    // Callers require more than 0, because a calculator that refused everything would otherwise
    // pass without having computed anything.
    int gerechnet = 0;
    for (const auto& [name, feld] : felder)
        for (double w : kWerte) {
            // A fresh copy per value keeps the fields independent: one field is extreme while the
            // others hold the values of `basis`. Nine fields with five values make 45 runs.
            E e = basis;
            e.*feld = w;
            // Names the field and value in failures raised inside `rechnung` too, where neither is
            // known.
            SCOPED_TRACE(testing::Message() << name << " = " << w);
            // Only Rechenfehler counts as a refusal. Any other exception leaves the loop, and
            // GoogleTest reports the test as failed.
            try {
                rechnung(e);
                // Reached only when `rechnung` has returned. A refusal in its last step therefore
                // makes the whole run count as refused.
                ++gerechnet;
            } catch (const Rechenfehler& f) {
                EXPECT_FALSE(std::string(f.what()).empty());
            }
        }
    return gerechnet;
}

// The test is not about long flights: flights that would last until the
// time limit stop after 500 s here.
struct Grenzwerte : flugtest::FlugTest {
    void SetUp() override
    {
        FlugTest::SetUp();
        // The limit is set through a free function and outlives the fixture object, so TearDown
        // has to put it back for the tests that follow.
        flug::SetzeMaxFlugzeit(500);
    }
    void TearDown() override
    {
        flug::SetzeMaxFlugzeit(0);
        FlugTest::TearDown();
    }
};

TEST_F(Grenzwerte, BallistischerAufstieg)
{
    const std::vector<std::pair<const char*, double GipfelhoehenEingabe::*>> felder = {
        {"Startgewicht", &GipfelhoehenEingabe::Startgewicht}, {"brennzeit", &GipfelhoehenEingabe::brennzeit},
        {"start", &GipfelhoehenEingabe::start},               {"ende", &GipfelhoehenEingabe::ende},
        {"Leergewicht", &GipfelhoehenEingabe::Leergewicht},   {"Winkel", &GipfelhoehenEingabe::Winkel},
        {"Endwinkel", &GipfelhoehenEingabe::Endwinkel},       {"Durchmesser", &GipfelhoehenEingabe::Durchmesser},
        {"Maxbeschleunigung", &GipfelhoehenEingabe::Maxbeschleunigung},
    };
    // The two switches are no doubles and cannot be in the field list, so they are looped here: 4
    // combinations of 45 runs. The type is given explicitly at the call because E cannot be
    // deduced from a lambda passed as std::function.
    for (bool schub : {false, true})
        for (bool limit : {false, true})
            EXPECT_GT(alle_felder<GipfelhoehenEingabe>(felder, [&](const GipfelhoehenEingabe& x) {
                          GipfelhoehenEingabe e = x;
                          e.Schucbwahl = schub;
                          e.LimitBeschleunigung = limit;
                          // No entry of kWerte is 40, so this replaces an unvaried burn time and
                          // leaves a swept one alone.
                          if (schub && e.brennzeit == 40)
                              e.brennzeit = 2e6;
                          // A refusal here also skips the table flight below, since the exception
                          // goes straight to alle_felder.
                          GipfelhoeheBerechnen(e, tab);
                          KeineUnzahl(tab);
                          BallistikTabellenEinstellung t;
                          t.ZeitHoehe = 1;
                          // The height table works on the points and the peak of this second
                          // flight, not on the result of GipfelhoeheBerechnen.
                          const GipfelhoehenFlug f = GipfelhoeheTabellenflug(e);
                          BallistikTabelleHoehe(f.Punkte, f.Ergebnis.Gipfelhoehe, t, tab);
                      }),
                      0);
}

TEST_F(Grenzwerte, Kanonenschuss)
{
    const std::vector<std::pair<const char*, double KanonenschussEingabe::*>> felder = {
        {"MuendungsV", &KanonenschussEingabe::MuendungsV},   {"Neigungswinkel", &KanonenschussEingabe::Neigungswinkel},
        {"OrbitHoehe", &KanonenschussEingabe::OrbitHoehe},   {"dV", &KanonenschussEingabe::dV},
        {"CW_Wert", &KanonenschussEingabe::CW_Wert},         {"Durchmesser", &KanonenschussEingabe::Durchmesser},
        {"Masse", &KanonenschussEingabe::Masse},             {"Hoehe", &KanonenschussEingabe::Hoehe},
        {"Normdistanz", &KanonenschussEingabe::Normdistanz},
    };
    // One state object serves all runs of both sweeps, so a call also meets what earlier runs,
    // refused ones included, left in it.
    KanonenschussZustand z;
    EXPECT_GT(alle_felder<KanonenschussEingabe>(felder,
                                                [&](const KanonenschussEingabe& x) {
                                                    KanonenschussEingabe e = x;
                                                    for (int m = 0; m < 3; ++m) {
                                                        e.RadioGroup1 = m;
                                                        // Caught here so that a refusal in one mode skips
                                                        // neither the other modes nor the flight after the
                                                        // loop. Whether the run counts is thus decided by
                                                        // KanonenschussLauf.
                                                        try {
                                                            KanonenschussOhneLuftwiderstand(e, tab);
                                                            KeineUnzahl(tab);
                                                        } catch (const Rechenfehler&) {
                                                        }
                                                    }
                                                    // RadioGroup1 still holds 2 from the loop at this
                                                    // point, so the flight is computed with that
                                                    // setting.
                                                    e.Grafikausgabe = true;
                                                    KanonenschussLauf(e, z, tab);
                                                    KeineUnzahl(tab);
                                                }),
              0);
    // The elevation search and a short sweep with every field at its limits.
    alle_felder<KanonenschussEingabe>(felder, [&](const KanonenschussEingabe& e) {
        // The search and the comparisons catch their own refusals, which never reach alle_felder.
        // Its count would say nothing about them and is not tested.
        try {
            KanonenschussWinkelFuerDistanz(e, z, tab);
            KeineUnzahl(tab);
        } catch (const Rechenfehler&) {
        }
        for (int x = 0; x < 5; ++x) {
            KanonenschussEingabe s = e;
            s.OptionX = x;
            eingabe::Bereich b = KanonenschussVergleichVorgabe(x).Bereich;
            // Half the default range as step keeps the sweep short: a range from 10 to 80 gets a
            // step of 35.
            b.intervall = (b.ende - b.start) / 2;
            try {
                KanonenschussVergleich(s, b, z, tab);
                KeineUnzahl(tab);
            } catch (const Rechenfehler&) {
            }
        }
    });
}

TEST_F(Grenzwerte, ReichweiteIcbm)
{
    const std::vector<std::pair<const char*, double IcbmEingabe::*>> felder = {
        {"V", &IcbmEingabe::V}, {"Winkel", &IcbmEingabe::Winkel}, {"Start", &IcbmEingabe::Start},
        {"Ende", &IcbmEingabe::Ende}};
    EXPECT_GT(alle_felder<IcbmEingabe>(felder,
                                       [&](const IcbmEingabe& x) {
                                           IcbmEingabe e = x;
                                           // The diagrams follow only when this is not refused. A
                                           // refusal in one of them skips the remaining options
                                           // and leaves the run uncounted.
                                           IcbmBerechnen(e, tab);
                                           KeineUnzahl(tab);
                                           for (int o = 0; o < 3; ++o) {
                                               e.Option = o;
                                               IcbmDiagramm(e);
                                           }
                                       }),
              0);
}

TEST_F(Grenzwerte, LandungVakuum)
{
    const std::vector<std::pair<const char*, double LandungVakuumEingabe::*>> felder = {
        {"Startdistanz", &LandungVakuumEingabe::Startdistanz}, {"Dauer", &LandungVakuumEingabe::Dauer},
        {"Schub", &LandungVakuumEingabe::Schub},               {"Startmasse", &LandungVakuumEingabe::Startmasse},
        {"Endmasse", &LandungVakuumEingabe::Endmasse},         {"Geschwindigkeit", &LandungVakuumEingabe::Geschwindigkeit},
        {"Koerpermasse", &LandungVakuumEingabe::Koerpermasse}, {"Koerperradius", &LandungVakuumEingabe::Koerperradius},
    };
    LandungVakuumEingabe mond;  // the Moon, unless its field is the one varied
    mond.Koerpermasse = 7.342e22;
    mond.Koerperradius = 1737400;
    for (int angabe : {0, 1}) {
        // Set in the basis, so each copy carries it. The landing dialog's test shows that its
        // second choice turns the Dauer field from a burn time into a specific impulse, so the
        // same extremes meet two different readings.
        mond.Angabe = angabe;
        EXPECT_GT(alle_felder<LandungVakuumEingabe>(
                      felder,
                      [&](const LandungVakuumEingabe& x) {
                          LandungVakuumEingabe e = x;
                          LandungVakuumBerechnen(e, tab);
                          KeineUnzahl(tab);
                          // The height found is not compared with anything; the search has to come
                          // to an end or refuse. The tables below are reached only if it does not
                          // throw.
                          LandungVakuumHoehensuche(e);
                          // Each varied input from 0 on (the start mass from 1 kg).
                          for (int t = 0; t < 6; ++t) {
                              e.Tabelle = t;
                              // The numbers are start, end and step: 0 to 2 by 1, or 1 to 2 for
                              // table 3. One refused table ends the loop, so a counted run has
                              // passed all six.
                              LandungVakuumTabelle(e, t == 3 ? 1 : 0, 2, 1, tab);
                              KeineUnzahl(tab);
                          }
                      },
                      mond),
                  0);
    }
}

TEST_F(Grenzwerte, LandungAtmosphaere)
{
    const std::vector<std::pair<const char*, double LandungAtmosphaereEingabe::*>> felder = {
        {"Durchmesser", &LandungAtmosphaereEingabe::Durchmesser},
        {"MasseEdit", &LandungAtmosphaereEingabe::MasseEdit},
        {"cwValue", &LandungAtmosphaereEingabe::cwValue},
        {"SchubKn", &LandungAtmosphaereEingabe::SchubKn},
        {"ImpulsEdit", &LandungAtmosphaereEingabe::ImpulsEdit},
        {"Treibstoffmasse", &LandungAtmosphaereEingabe::Treibstoffmasse},
        {"Startheight", &LandungAtmosphaereEingabe::Startheight},
        {"Startv", &LandungAtmosphaereEingabe::Startv},
    };
    // The descent fills this state and the height table reads it, so the order of the two calls
    // matters: before any descent the table has just its heading.
    LandungAtmosphaereZustand z;
    for (Landemodus m : {Landemodus::Fallschirm, Landemodus::Triebwerk, Landemodus::Gleiter})
        EXPECT_GT(alle_felder<LandungAtmosphaereEingabe>(felder,
                                                         [&](const LandungAtmosphaereEingabe& x) {
                                                             LandungAtmosphaereEingabe e = x;
                                                             // The parachute's capsule: 2 m, not the
                                                             // engine's impulse of the shared field.
                                                             if (m == Landemodus::Fallschirm && e.ImpulsEdit == 2610)
                                                                 e.ImpulsEdit = 2;
                                                             // The mode changes what a field means. The landing
                                                             // tests use Durchmesser as the parachute's diameter
                                                             // in one mode and as an area in m^2 for the glider.
                                                             LandungAtmosphaereBerechnen(e, m, z, tab);
                                                             KeineUnzahl(tab);
                                                             // The range nominally holds 10^12 steps of 1 m, so
                                                             // the call ends in useful time only if its work
                                                             // follows the descent kept in `z` and not the range.
                                                             LandungAtmosphaereHoehentabelle(z, 0, 1e12, 1, tab);
                                                         }),
                  0);
}

}  // namespace
