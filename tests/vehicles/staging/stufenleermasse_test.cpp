// Stage dry-mass estimate from two published payloads. The published points
// are made by bisection on the rocket equation dv = c ln(m0 / m1) in the test.
#include "vehicles/staging/stufenleermasse.hpp"

#include "core/keepalive.hpp"
#include "shell/anwendung_dienste.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/zweistufer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The payload and velocity set here are the values the list click test reads back. The bisection
// in nutzlast() ignores this payload and tries its own.
Zorbelntyp zweistufer()
{
    Zorbelntyp z = TestZweistufer("Probe");
    z.Nutzlast = 1500;
    z.Geschwindigkeit = 7802;
    return z;
}

// Payload with which the vehicle reaches `v` plus its losses (bisection).
double nutzlast(const Zorbelntyp& z, double v)
{
    // Ideal velocity change of both burns for a payload p. The 500 is carried through the first
    // burn and gone before the second, so it appears only in the first logarithm. It falls as p
    // grows, which the bisection relies on.
    auto ideal = [&](double p) {
        const double m2 = z.Vollmasse[2] + p;
        return 3000 * std::log((z.Vollmasse[1] + m2 + 500) / (z.Leermasse[1] + m2 + 500)) +
               4000 * std::log(m2 / (z.Leermasse[2] + p));
    };
    double lo = 0, hi = 100000;
    // Too much velocity means the payload can still grow, so lo moves up. 200 halvings of 100000
    // go far below double precision. If the target is out of reach even without payload, lo stays
    // 0.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (ideal(mid) > v + z.Verlust ? lo : hi) = mid;
    }
    return lo;
}

// Works on the global vehicle list and the global Modified flag, so both are reset before and
// after each test. The two payload points come from the vehicle with its true dry mass, while the
// list entry that the calculation reads has a wrong one.
struct Stufenleermasse : ::testing::Test {
    ChartDaten chart;
    StufenleermasseEingabe e;
    void SetUp() override
    {
        ZorbeltabellenLeeren();
        SimulationAbbruchZuruecksetzen();
        anwendung::Anwendungsdaten().Modified = false;
        const Zorbelntyp z = zweistufer();
        e.masse1 = nutzlast(z, 7802);
        e.masse2 = nutzlast(z, 9000);
        // The list holds the vehicle with a wrong guess of the dry mass.
        Zorbelliste[1] = z;
        // Dry and full mass are both 600 above the true 2000 and 20000, so the propellant stays at
        // 18000 and only the dry mass is wrong.
        Zorbelliste[1].Leermasse[2] = 2600;
        Zorbelliste[1].Vollmasse[2] = 20600;
        Zorbelanzahl = 1;
        e.Zorbel = 1;
        e.Stufe = 2;
        e.geschwindigkeit = 7802;
        e.geschwindigkeit2 = 9000;
        e.startmasse = 1500;
        e.Endmasse = 3000;
    }
    void TearDown() override
    {
        ZorbeltabellenLeeren();
        anwendung::Anwendungsdaten().Modified = false;
    }
};

TEST_F(Stufenleermasse, FindetDieLeermasseDerVeroeffentlichtenPunkte)
{
    // Had both bisections stuck at the same bound, the points would be equal and the search
    // meaningless.
    ASSERT_GT(e.masse1, e.masse2);
    // A copy, because the comparison below needs the state before the calculation.
    const Zorbelntyp vorher = Zorbelliste[1];
    const StufenleermasseErgebnis r = StufenleermasseBerechnen(e, chart);
    ASSERT_TRUE(r.Berechnet);
    EXPECT_EQ(r.Merk, 2000);
    EXPECT_EQ(r.Nr, 1);
    EXPECT_EQ(r.Nrstufe, 2);
    EXPECT_EQ(StufenleermasseText(r), "Ergebnis: wahrscheinlichste Leermasse:\r2000 kg ");
    // The vehicle in the list is unchanged, its payload and velocity too.
    const Zorbelntyp& nachher = Zorbelliste[1];
    EXPECT_EQ(nachher.Leermasse, vorher.Leermasse);
    EXPECT_EQ(nachher.Vollmasse, vorher.Vollmasse);
    EXPECT_EQ(nachher.Nutzlast, vorher.Nutzlast);
    EXPECT_EQ(nachher.Geschwindigkeit, vorher.Geschwindigkeit);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);

    // One point per dry mass and velocity; near zero at 2000 kg.
    ASSERT_EQ(chart.serien.size(), 2u);
    EXPECT_EQ(chart.serien[0].titel, "Abweichung v=7802,0 m/s");
    EXPECT_EQ(chart.serien[1].titel, "Abweichung v=9000,0 m/s");
    // Both ends count in steps of 1 kg: 3000 - 1500 + 1 = 1501, so index 500 is 1500 + 500 = 2000
    // kg.
    ASSERT_EQ(chart.serien[0].punkte.size(), 1501u);
    EXPECT_EQ(chart.serien[0].punkte[500].x, 2000);
    EXPECT_NEAR(chart.serien[0].punkte[500].y, 0, 1);
    EXPECT_NEAR(chart.serien[1].punkte[500].y, 0, 1);
    EXPECT_EQ(chart.serien[0].stiftbreite, 3);
    EXPECT_EQ(chart.titel, std::vector<std::string>{"Stufenleermasse berechnen"});
    EXPECT_EQ(chart.titel_groesse, 15);
    EXPECT_EQ(chart.unten.titel, "Stufenleermasse [kg]");
    EXPECT_EQ(chart.links.titel, "Abweichung [kg]");
    EXPECT_EQ(chart.legende, LegendenAusrichtung::Unten);
    EXPECT_EQ(chart.legende_groesse, 14);
}

TEST_F(Stufenleermasse, UebernehmenErstNachDerBerechnung)
{
    StufenleermasseErgebnis r;
    EXPECT_FALSE(StufenleermasseUebernehmen(r));  // no computation yet: nothing happens
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2600);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);

    r = StufenleermasseBerechnen(e, chart);
    ASSERT_TRUE(StufenleermasseUebernehmen(r));
    // The propellant mass (18000 kg) is kept.
    EXPECT_EQ(Zorbelliste[1].Leermasse[2], 2000);
    // 20600 - 2600 + 2000.
    EXPECT_EQ(Zorbelliste[1].Vollmasse[2], 20000);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);

    // A vehicle deleted since the computation is not written.
    Zorbelanzahl = 0;
    // The result itself is still valid and entry 1 still holds its data; the refusal follows from
    // the current vehicle count.
    EXPECT_FALSE(StufenleermasseUebernehmen(r));
}

TEST_F(Stufenleermasse, EinzelneLeermasseUndUmgekehrterBereich)
{
    // A range 1000 ... 1000 evaluates one dry mass and proposes it; a start
    // above the end evaluates the start once.
    for (auto [start, ende] : {std::pair{1000.0, 1000.0}, std::pair{2500.0, 1000.0}}) {
        e.startmasse = start;
        e.Endmasse = ende;
        const StufenleermasseErgebnis r = StufenleermasseBerechnen(e, chart);
        EXPECT_EQ(r.Merk, start);
        // Counting both ends of 2500 ... 1000 would give -1499 values, yet the start still yields
        // one point.
        EXPECT_EQ(chart.serien[0].punkte.size(), 1u);
    }
}

TEST_F(Stufenleermasse, FalscheEingabenMitFeld)
{
    // Each case spoils valid input in one place. The field name must match exactly, the message
    // only has to contain the text.
    struct Fall {
        std::function<void(StufenleermasseEingabe&)> aendern;
        const char* feld;
        const char* text;
    };
    const Fall faelle[] = {
        {[](auto& x) { x.Zorbel = 0; }, "Liste", kZorbelUndStufeWaehlen},
        {[](auto& x) { x.Stufe = 0; }, "Auswahl", kZorbelUndStufeWaehlen},
        {[](auto& x) { x.Stufe = 3; }, "Auswahl", kZorbelUndStufeWaehlen},
        {[](auto& x) { x.masse1 = -1; }, "masse1", "nicht negativ"},
        {[](auto& x) { x.masse2 = 1e300; }, "masse2", "höchstens"},
        {[](auto& x) { x.geschwindigkeit = 0; }, "geschwindigkeit", "größer als 0"},
        {[](auto& x) { x.geschwindigkeit2 = -7; }, "geschwindigkeit2", "größer als 0"},
        {[](auto& x) { x.startmasse = -1; }, "startmasse", "nicht negativ"},
        {[](auto& x) { x.Endmasse = 1e300; }, "Endmasse", "höchstens"},
        {[](auto& x) { x.startmasse = 1000.5; }, "startmasse", "ganze Zahl"},
        // More than 100000 dry masses.
        {[](auto& x) { x.Endmasse = x.startmasse + 100000; }, "Endmasse", "Zu viele Werte"},
    };
    for (const Fall& f : faelle) {
        // A fresh copy per case, so that an earlier error cannot hide the one under test.
        StufenleermasseEingabe x = e;
        f.aendern(x);
        const Eingabefehler fehler = StufenleermassePruefen(x);
        EXPECT_EQ(fehler.Feld, f.feld);
        EXPECT_NE(fehler.Meldung.find(f.text), std::string::npos) << fehler.Meldung;
        // The calculation checks its input itself and throws, even if the caller skipped the
        // check.
        EXPECT_THROW(StufenleermasseBerechnen(x, chart), Rechenfehler);
    }
    StufenleermasseEingabe x = e;
    // Here 1500 ... 101499; the last case above, 1500 ... 101500, has one value too many.
    x.Endmasse = x.startmasse + 99999;  // exactly 100000 values
    EXPECT_FALSE(StufenleermassePruefen(x));
}

TEST_F(Stufenleermasse, ZorbelKlickWaehltDieOberstufe)
{
    StufenleermasseEingabe x;
    // Returns the preselected stage and fills x from the list entry. The 1500 below is that
    // vehicle's payload, not the start of the dry mass range.
    EXPECT_EQ(StufenleermasseZorbelGewaehlt(x, 1), 2);
    EXPECT_EQ(x.Stufe, 2);
    EXPECT_EQ(x.geschwindigkeit, 7802);
    EXPECT_EQ(x.masse1, 1500);
    // Only one vehicle is in the list, so number 2 selects no stage.
    EXPECT_EQ(StufenleermasseZorbelGewaehlt(x, 2), 0);
}

}  // namespace
