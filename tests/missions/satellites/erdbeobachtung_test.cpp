// Earth observation: strip width, resolution, period and contact times.
#include "missions/satellites/erdbeobachtung.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "missions/tabellen_test_hilfe.hpp"

namespace {

using sattest::Wert;

constexpr double kGMErde = 6.67408e-11 * 5.976e24;  // the form's Earth

TEST(SatellitErdbeobachtung, StreifenAuf700Km)
{
    erg::TErgebnisTabelle tab;
    const ErdbeobachtungEingabe e;  // 700 km, 1000 mm, 50 mm, Earth 12742 km
    ErdbeobachtungBerechnen(e, tab);
    // theta = 2 atan(25/1000) = 2,864 degrees; uncorrected 50/1000 * 700 km.
    EXPECT_NEAR(Wert(tab, "Winkel"), 2.864, 5e-4);
    EXPECT_NEAR(Wert(tab, "Strecke unkorrigiert"), 35, 1e-9);
    EXPECT_NEAR(Wert(tab, "Strecke"), 35.00, 0.005);
    // T = 2 pi sqrt(a^3 / GM), a = 7071 km.
    const double T = 2 * M_PI * std::sqrt(std::pow(7071e3, 3) / kGMErde);
    EXPECT_NEAR(Wert(tab, "Umlaufszeit"), T, 0.05);
    EXPECT_NEAR(Wert(tab, "Umläufe/Tag"), 86400 / T, 5e-4);
    EXPECT_NEAR(Wert(tab, "Geschwindigkeit Boden"), 12742 * M_PI / T, 5e-4);
    // Contact times by the law of sines (worked by hand): 695, 178, 16 s.
    const std::pair<const char*, double> kontakte[] = {{"Kommunikationsdauer 5,00 ° über Horizont:", 695.7},
                                                       {"Kommunikationsdauer 45,00 ° über Horizont:", 178.1},
                                                       {"Kommunikationsdauer 85,00 ° über Horizont:", 16.5}};
    for (const auto& [zeile, t] : kontakte)
        EXPECT_NEAR(Wert(tab, zeile), t, 0.5) << zeile;
    // The contact time falls steadily with the elevation and stays positive.
    double vorher = 1e9;
    for (int el = 5; el <= 85; el += 5) {
        const double t = Kontaktdauer(el, 700, 6371, T);
        EXPECT_GT(t, 0);
        EXPECT_LT(t, vorher);
        vorher = t;
    }
}

TEST(SatellitErdbeobachtung, GrosserSensorUndHorizont)
{
    erg::TErgebnisTabelle tab;
    ErdbeobachtungEingabe e;
    e.sensor = 1000;  // half angle atan(0,5) = 26,57 degrees, inside the horizon (64,3)
    ErdbeobachtungBerechnen(e, tab);
    EXPECT_NEAR(Wert(tab, "Strecke"), 710.3, 0.05);
    e.sensor = 5000;  // half angle 68,2 degrees: beyond the horizon
    erg::SetGridHeader(tab, {"vorher"});
    try {
        ErdbeobachtungBerechnen(e, tab);
        ADD_FAILURE();
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), "Winkel zu groß für diesen Abstand!");
    }
    // No rows written.
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    EXPECT_EQ(sattest::Zeilen(tab), 0);
}

TEST(SatellitErdbeobachtung, HoeheAusUmlaeufenUndBahnversatz)
{
    ErdbeobachtungEingabe e;
    // 14 revolutions per sidereal day: a = (GM (T / 2 pi)^2)^(1/3) - R.
    const double T = 86164.1 / 14;
    const double a = std::cbrt(kGMErde * std::pow(T / (2 * M_PI), 2));
    EXPECT_NEAR(ErdbeobachtungHoehe(e), a / 1000 - 6371, 0.05);
    EXPECT_NEAR(ErdbeobachtungHoehe(e), 889.2, 0.05);
    // At that height the ground track repeats: no shift.
    e.Hoehe = ErdbeobachtungHoehe(e);
    erg::TErgebnisTabelle tab;
    ErdbeobachtungBerechnen(e, tab);
    EXPECT_NEAR(Wert(tab, "Umläufe/Rotationsperiode"), 14, 1e-3);
    EXPECT_NEAR(Wert(tab, "Bahnversatz"), 0, 0.05);
}

TEST(SatellitErdbeobachtung, UngueltigeEingaben)
{
    const std::pair<void (*)(ErdbeobachtungEingabe&), const char*> faelle[] = {
        {[](ErdbeobachtungEingabe& e) { e.Brennweite = 0; }, "Brennweite"},
        {[](ErdbeobachtungEingabe& e) { e.Pixels = -5; }, "Pixels"},
        {[](ErdbeobachtungEingabe& e) { e.Hoehe = 0; }, "Hoehe"},
        {[](ErdbeobachtungEingabe& e) { e.sensor = 0; }, "sensor"},
        {[](ErdbeobachtungEingabe& e) { e.Rotationsdauer = -1; }, "Rotationsdauer"},
        {[](ErdbeobachtungEingabe& e) { e.Masse = 0; }, "Masse"},
    };
    for (const auto& [aendern, feld] : faelle) {
        ErdbeobachtungEingabe e;
        aendern(e);
        EXPECT_EQ(ErdbeobachtungPruefen(e).Feld, feld);
    }
    ErdbeobachtungEingabe e;
    e.Umlaufe = 0;
    EXPECT_EQ(HoehePruefen(e).Feld, "Umlaufe");
    EXPECT_THROW(ErdbeobachtungHoehe(e), Rechenfehler);
    // "Höhe berechnen" needs the rotation period.
    e.Umlaufe = 14;
    e.Rotationsdauer = 0;
    EXPECT_EQ(HoehePruefen(e).Feld, "Rotationsdauer");
}

// Most moons and the Sun come without a rotation period (0): the strip and
// contact rows are computed, one revolution per rotation and no shift, and
// the rows that need the period are left out instead of showing INF.
TEST(SatellitErdbeobachtung, KoerperOhneRotationsdauer)
{
    ErdbeobachtungEingabe e;
    e.Rotationsdauer = 0;
    EXPECT_FALSE(ErdbeobachtungPruefen(e));
    erg::TErgebnisTabelle tab;
    ErdbeobachtungBerechnen(e, tab);
    const double T = 2 * M_PI * std::sqrt(std::pow(7071e3, 3) / kGMErde);
    EXPECT_NEAR(Wert(tab, "Umlaufszeit"), T, 0.05);
    EXPECT_NEAR(Wert(tab, "Strecke"), 35.00, 0.005);
    EXPECT_EQ(Wert(tab, "Umläufe/Rotationsperiode"), 1);
    EXPECT_EQ(Wert(tab, "Bahnversatz"), 0);
    EXPECT_NEAR(Wert(tab, "Kommunikationsdauer 45,00 ° über Horizont:"), 178.1, 0.5);
    for (const char* zeile : {"Bewegung pro umlauf", "Globale Abdeckung"})
        EXPECT_TRUE(std::isnan(Wert(tab, zeile))) << zeile;
    for (int r = 1; r < tab.RowCount(); ++r)
        EXPECT_EQ(tab.Cell(1, r).find("INF"), std::string::npos) << tab.Cell(0, r);
}

}  // namespace
