// The impulse window's analytic commands: "Berechnen", the four tables and
// the optimum search, with their refusals.
#include "missions/neo/neo_test_hilfe.hpp"

#include <cmath>

#include "core/rechenfehler.hpp"
#include "missions/neo/neo_impuls.hpp"

namespace {

// The message a computation throws, empty when it runs.
template <class F>
Eingabefehler abgewiesen(F&& f)
{
    try {
        f();
    } catch (const Rechenfehler& x) {
        return {x.what(), x.Feld()};
    }
    return {};
}

}  // namespace

using NeoImpulsTest = NeoTest;

TEST_F(NeoImpulsTest, BerechnenWieMitLehrbuchbahnen)
{
    // Reference: object A's state turned into elements, put where the orbit
    // reaches 151 million km on its way out, 1.2 m/s added along the
    // velocity, both orbits placed where they reach 160 million km; computed
    // separately in double precision with the textbook conversions between
    // state vector and elements (eccentricity vector, perifocal frame).
    NeoImpulsBerechnen(objekt_a(), referenz(), tab);
    EXPECT_EQ(tab.Cell(1, 0), "Bahn vorher");
    EXPECT_EQ(tab.Cell(2, 0), "Bahn nachher");
    EXPECT_EQ(tab.Cell(3, 0), "Einheit");
    EXPECT_NEAR(wert("Differenz Apogäum"), -29132.2, 29.1);
    EXPECT_NEAR(wert("Differenz Perigäum"), -896.50, 0.9);
    EXPECT_NEAR(wert("Positionsdifferenz X"), 59841.3, 59.8);
    EXPECT_NEAR(wert("Positionsdifferenz Y"), -13032.3, 13.0);
    EXPECT_NEAR(wert("Positionsdifferenz Z"), -210.20, 0.3);
    EXPECT_NEAR(wert("Positionsdifferenz"), 61244.3, 61.2);
    // The difference rows have the value under "Bahn vorher", the unit beside it.
    EXPECT_EQ(zelle("Differenz Apogäum", 2), "km");
    EXPECT_EQ(zelle("Inklination", 3), "Grad");

    // Without a change nothing moves.
    NeoImpulsEingabe null = referenz();
    null.dV = 0;
    NeoImpulsBerechnen(objekt_a(), null, tab);
    for (const char* z : {"Differenz Perigäum", "Differenz Apogäum", "Differenz Inklination", "Positionsdifferenz X",
                          "Positionsdifferenz Y", "Positionsdifferenz Z", "Positionsdifferenz"})
        EXPECT_EQ(wert(z), 0.0) << z;
}

TEST_F(NeoImpulsTest, AbstaendeAusserhalbDerBahnWerdenAbgewiesen)
{
    struct Fall {
        const char* name;
        bool geladen;
        bool atira;
        NeoImpulsEingabe e;
        const char* feld;
    };
    NeoImpulsEingabe zuendung = referenz(), passage = referenz(), erde = referenz(), zahl = referenz(),
                     nachher = referenz();
    zuendung.Zuendungsentfernung = 149;
    passage.Erdpassage = 178.4;
    erde.Erdpassage = 149.57;  // the design value lies below A's perihelion
    zahl.dV = NAN;
    // 300 m/s against the flight lower the aphelion below a passage near it.
    nachher.Erdpassage = 178.3;
    nachher.dV = -300;
    const Fall faelle[] = {
        {"nicht geladen", false, false, referenz(), ""},
        {"Zündung unter dem Perihel", true, false, zuendung, "Zuendungsentfernung"},
        {"Erdabstand über dem Aphel", true, false, passage, "Erdpassage"},
        {"Erdabstand 149,57", true, false, erde, "Erdpassage"},
        {"Atira", true, true, referenz(), "Zuendungsentfernung"},
        {"keine Zahl", true, false, zahl, ""},
        {"Bahn nachher zu klein", true, false, nachher, "Erdpassage"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        NeoObjekt o = f.atira ? atira() : objekt_a();
        o.loaded = f.geladen;
        erg::SetGridHeader(tab, {"vorher"});
        const Eingabefehler fehler = abgewiesen([&] { NeoImpulsBerechnen(o, f.e, tab); });
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_EQ(tab.Cell(0, 0), "vorher");
        if (!f.geladen) {
            EXPECT_EQ(fehler.Meldung, NeoNichtGeladen);
        }
    }
    // Atira never reaches the Earth's distance (its aphelion is 106.5 million km).
    NeoImpulsEingabe e = referenz();
    e.Zuendungsentfernung = 101;
    e.Erdpassage = 149.57;
    EXPECT_EQ(NeoImpulsPruefen(atira(), e).Feld, "Erdpassage");
}

TEST_F(NeoImpulsTest, TabellenUeberDeltaVWinkelUndZuendung)
{
    const NeoObjekt a = objekt_a();
    // A small change moves the object in proportion: half the change, half
    // the shift (within 1 %); no change, no shift.
    TMesswerte dv = NeoTabelleDv(a, referenz(), 0, 1.2);
    ASSERT_EQ(dv.size(), 100u);
    EXPECT_EQ(dv.front().Y, 0.0);
    EXPECT_NEAR(dv[50].X, 0.6, 1e-12);
    EXPECT_NEAR(dv[50].Y / dv[99].Y, 0.6 / dv[99].X, 0.01 * 0.6 / dv[99].X);
    EXPECT_EQ(GrafikAktuell().legenden.at(0), "Positionsdifferenz");
    EXPECT_EQ(GrafikAktuell().titel, "NEO Bahnänderung Winkel 0 Grad, Zündung 151,0 Mill. km");

    NeoImpulsEingabe null = referenz();
    null.dV = 0;
    TMesswerte winkel = NeoTabelleWinkel(a, null);
    ASSERT_EQ(winkel.size(), 360u);
    for (const TMessrecord& p : winkel)
        EXPECT_EQ(p.Y, 0.0);
    EXPECT_EQ(winkel.back().X, 359);

    // Ignition distances from 140 to 190 in steps of 0.25: only those between
    // perihelion (150) and aphelion (178.31) count.
    TMesswerte zuendung = NeoTabelleDistanz(a, referenz(), 140, 190);
    ASSERT_EQ(zuendung.size(), 114u);
    EXPECT_EQ(zuendung.front().X, 150);
    EXPECT_EQ(zuendung.back().X, 178.25);
    EXPECT_EQ(GrafikAktuell().x_titel, "Mill. km");
}

TEST_F(NeoImpulsTest, TabelleOrbitVomPerihelBisZumAphel)
{
    // From the larger perihelion (after the change: 150.0009) in steps of 1
    // while not beyond the aphelion before (178.31): 29 points.
    TMesswerte orbit = NeoTabelleOrbit(objekt_a(), referenz());
    ASSERT_EQ(orbit.size(), 29u);
    EXPECT_NEAR(orbit.front().X, 150.0009, 1e-4);
    for (std::size_t i = 1; i < orbit.size(); ++i)
        EXPECT_NEAR(orbit[i].X - orbit[i - 1].X, 1, 1e-9);
    EXPECT_LE(orbit.back().X, 178.31);

    // An orbit whose aphelion lies less than a million km beyond the start:
    // a single point. Perihelion 150, aphelion 150.5 million km.
    NeoObjekt fast_rund;
    fast_rund.loaded = true;
    HimmelskoerperLeeren(fast_rund.Koerper);
    const double r = 1.5e11, a = 1.5025e11;
    fast_rund.Koerper.Px = r;
    fast_rund.Koerper.vy = std::sqrt(1.32742111936e20 * (2 / r - 1 / a));
    NeoImpulsEingabe e = referenz();
    e.Zuendungsentfernung = 150.2;
    e.dV = 0.1;
    EXPECT_EQ(NeoTabelleOrbit(fast_rund, e).size(), 1u);
}

TEST_F(NeoImpulsTest, OptimumBleibtAufDerBahn)
{
    // The ignition distances 150.1 .. 178.1 with every whole angle: the best
    // lies on that grid, beats every point of the angle tables at the grid's
    // ends, and the result rows say where it is.
    const NeoObjekt a = objekt_a();
    const NeoOptimum best = NeoOptimumFinden(a, referenz(), tab);
    EXPECT_GE(best.Zuendungsentfernung, 150.1);
    EXPECT_LE(best.Zuendungsentfernung, 178.1);
    EXPECT_NEAR(std::fmod(best.Zuendungsentfernung, 1.0), 0.1, 1e-9);
    for (double z : {150.1, 178.1}) {
        NeoImpulsEingabe e = referenz();
        e.Zuendungsentfernung = z;
        for (const TMessrecord& p : NeoTabelleWinkel(a, e))
            EXPECT_LE(p.Y, best.Verschiebung / 1000 * (1 + 1e-12)) << z << " " << p.X;
    }
    EXPECT_EQ(wert("Zuendungsentfernung"), best.Zuendungsentfernung);
    EXPECT_EQ(zelle("Zuendungsentfernung", 2), "Mill. km");
    EXPECT_EQ(wert("Winkel"), best.Winkel);
    EXPECT_NEAR(wert("Positionsdifferenz"), best.Verschiebung / 1000, 0.1);

    // Without a change every shift is 0: the first point wins.
    NeoImpulsEingabe null = referenz();
    null.dV = 0;
    const NeoOptimum erster = NeoOptimumFinden(a, null, tab);
    EXPECT_EQ(erster.Zuendungsentfernung, 150.1);
    EXPECT_EQ(erster.Winkel, 0);
}

TEST_F(NeoImpulsTest, AnhaltenEndetEineTabelle)
{
    SimulationAnhalten();
    const Eingabefehler f = abgewiesen([&] { NeoTabelleWinkel(objekt_a(), referenz()); });
    EXPECT_EQ(f.Meldung, "Die Berechnung wurde abgebrochen.");
}
