// The ion-drive window: thrust and burn time of the design values, the
// report, the drive that never works, the comparison of fixed and solar power.
#include "missions/neo/neo_test_hilfe.hpp"

#include "core/rechenfehler.hpp"
#include "missions/neo/neo_ionen.hpp"

namespace {

// The design values with a 60 s step (the run's shape does not depend on it).
NeoIonenEingabe auslegung(double tage = 120)
{
    NeoIonenEingabe e;
    e.Simdauer = tage;
    e.Schrittweite = 60;
    return e;
}

}  // namespace

using NeoIonenTest = NeoTest;

TEST_F(NeoIonenTest, AuslegungSchubBrenndauerUndDeltaV)
{
    // 1000 kW at 60 % and 45,000 m/s: F = 2 eta P / v_e = 26.667 N, flow F /
    // v_e = 5.926e-4 kg/s; 5000 kg last 8.4375e6 s = 97.66 days; on 1e10 kg
    // that gives F/m t = 0.0225 m/s (worked by hand).
    const NeoIonenEingabe e = auslegung();
    EXPECT_NEAR(NeoIonenSchub(e), 26.6667, 1e-4);
    EXPECT_NEAR(NeoIonenVerbrauch(e), 5.9259e-4, 1e-8);
    std::string hinweis;
    const NeoIonenLauf l = NeoIonenBerechnen(objekt_a(), e, tab, hinweis);
    EXPECT_EQ(hinweis, "");
    EXPECT_NEAR(l.Sim.Ionentriebwerk.Betriebszeit / 86400.0, 97.66, 0.01);
    EXPECT_NEAR(l.dv, 0.0225, 0.0225e-3);
    // The report: the propellant at the start and its slightly negative rest.
    EXPECT_EQ(wert("Treibstoff Start:"), 5000);
    EXPECT_LT(wert("Treibstoff Ende:"), 0);
    EXPECT_GT(wert("Treibstoff Ende:"), -5.93e-4 * 60 - 1e-3);
    EXPECT_NEAR(wert("Schub:"), 26.667, 1e-3);
    EXPECT_EQ(zelle("Schub:", 2), "Newton");
    EXPECT_EQ(zelle("Solare Stromversorgung:"), "Nein");
    EXPECT_EQ(zelle("Simulationsdauer:").rfind("120 d", 0), 0u) << zelle("Simulationsdauer:");
    EXPECT_EQ(wert("Masse NEO:"), 1e10);
    EXPECT_GT(wert("Positionsdifferenz"), 0);
    // The chart: the powered days, then the coasting rest in green.
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.legenden[0], "Positionsdifferenz");
    EXPECT_EQ(g.titel, "NEO Bahnänderung 0,0225 m/s über 120 Tage");
    const TMesswerte& s = g.serien[0];
    ASSERT_GT(s.size(), 110u);
    EXPECT_EQ(s.front().Farbe, 0);
    EXPECT_EQ(s.back().Farbe, 0x8000);
    EXPECT_NEAR(s.back().X, 120.0 / 365, 0.01);
}

TEST_F(NeoIonenTest, OhneSchubBleibenBeideZusammen)
{
    // No propellant, or a band that holds the whole orbit: the drive never
    // works and the two bodies fly together.
    NeoIonenEingabe leer = auslegung(30);
    leer.Treibstoff = 0;
    NeoIonenEingabe band = auslegung(30);
    band.Distanz1 = 100;   // works below 100 million km
    band.Distanz2 = 1000;  // or above 1000
    for (const NeoIonenEingabe& e : {leer, band}) {
        std::string hinweis;
        const NeoIonenLauf l = NeoIonenBerechnen(objekt_a(), e, tab, hinweis);
        EXPECT_EQ(l.dv, 0.0);
        EXPECT_EQ(wert("Positionsdifferenz"), 0.0);
        for (const TMessrecord& p : l.werte)
            EXPECT_EQ(p.Y, 0.0);
    }
}

TEST_F(NeoIonenTest, SolarUndFestInEinemDiagramm)
{
    // A stays beyond 1 AU: solar power gives less thrust than fixed power
    // there, so its propellant lasts longer and moves it less in 30 days.
    std::string hinweis;
    NeoIonenSolarVergleich(objekt_a(), auslegung(30), tab, hinweis);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 2u);
    EXPECT_EQ(g.legenden[0], "Positionsdifferenz feste Leistung");
    EXPECT_EQ(g.legenden[1], "Positionsdifferenz Solar");
    EXPECT_EQ(g.titel, "Vergleich Solar / Nicht Solar");
    EXPECT_GT(g.serien[0].back().Y, g.serien[1].back().Y);
    // Two reports one below the other.
    const int erste = zeile("Solare Stromversorgung:");
    ASSERT_GT(erste, 0);
    EXPECT_EQ(tab.Cell(1, erste), "Nein");
    const int zweite = zeile("Solare Stromversorgung:", erste + 1);
    ASSERT_GT(zweite, erste);
    EXPECT_EQ(tab.Cell(1, zweite), "Ja");
}

TEST_F(NeoIonenTest, AtiraErreichtNichtEineAE)
{
    // Atira stays inside 1 AU: the run to 1 AU after the drive ends by its
    // own bound and says so; the results are shown all the same.
    NeoIonenEingabe e = auslegung(10);
    e.Schrittweite = 3600;
    std::string hinweis;
    NeoIonenBerechnen(atira(), e, tab, hinweis);
    EXPECT_EQ(hinweis, "Der zweite Körper erreicht nicht 1 AE Sonnenabstand.");
    EXPECT_NE(zeile("Positionsdifferenz"), -1);
}

TEST_F(NeoIonenTest, EingabenWerdenAbgewiesen)
{
    struct Fall {
        const char* feld;
        double wert;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Spezimpuls", 0, "Der spezifische Impuls muss größer als 0 sein."},
        {"Masse", 0, "Die Masse des Körpers muss größer als 0 sein."},
        {"Treibstoff", -1, "Die Treibstoffmenge darf nicht negativ sein."},
        {"Simdauer", 0, "Die Simulationsdauer muss größer als 0 sein."},
        {"Schrittweite", -60, "Die Schrittweite muss eine Zahl größer als 0 sein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        NeoIonenEingabe e = auslegung();
        const std::string feld = f.feld;
        (feld == "Spezimpuls" ? e.Spezimpuls
         : feld == "Masse"    ? e.Masse
         : feld == "Treibstoff" ? e.Treibstoff
         : feld == "Simdauer" ? e.Simdauer
                              : e.Schrittweite) = f.wert;
        std::string hinweis;
        erg::SetGridHeader(tab, {"vorher"});
        try {
            NeoIonenBerechnen(objekt_a(), e, tab, hinweis);
            ADD_FAILURE() << "not refused";
        } catch (const Rechenfehler& x) {
            EXPECT_STREQ(x.what(), f.meldung);
        }
        EXPECT_EQ(tab.Cell(0, 0), "vorher");
    }
    NeoObjekt nichts;
    EXPECT_EQ(NeoIonenPruefen(nichts, auslegung()).Meldung, NeoNichtGeladen);
}
