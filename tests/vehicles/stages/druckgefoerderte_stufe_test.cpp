// Pressure-fed stage, quick estimate. Reference values worked by hand from
// the estimate's formulas: V = m / 1000 / rho, sphere tank p * 2.36 * V,
// helium V_He = p (V_O + V_F) / (400 - 2p) at 400 bar, 0.31 kg of bottle per
// litre of helium, helium V_He * 400 / 0.0224 * 4 g.
#include "vehicles/stages/druckgefoerderte_stufe.hpp"

#include "vehicles/tabellen_zelle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets the two list rows that the default input leaves unchosen and the check insists on. Row 0 is
// the oxidizer with 1.14 kg/l, row 1 the fuel with 0.81 kg/l.
DruckgefoerderteStufeEingabe lox_rp1()
{
    DruckgefoerderteStufeEingabe e;  // 24000 / 4000 kg, 22 bar, spheres
    e.oxydator = 0;
    e.treibstoff = 1;
    return e;
}

TEST(DruckgefoerderteStufe, VorgabenLoxRp1)
{
    erg::TErgebnisTabelle tab;
    const DruckgefoerderteStufeErgebnis r = DruckgefoerderteStufeBerechnen(lox_rp1(), tab);
    EXPECT_NEAR(r.VolumenOx, 21.0526, 1e-4);  // 24 / 1.14
    EXPECT_NEAR(r.VolumenTr, 4.9383, 1e-4);   // 4 / 0.81
    // The divisor is 400 - 2 · 22 = 356, which gives about 1.606 m³ of helium.
    EXPECT_NEAR(r.HeliumVolumen, 22 * (21.05263 + 4.93827) / 356, 1e-5);
    EXPECT_NEAR(r.Flasche, 497.9, 0.05);      // a 1.6 m³ bottle
    EXPECT_NEAR(r.Helium, 114.73, 0.005);
    EXPECT_NEAR(r.TankOx, 22 * 2.36 * 21.05263, 1e-3);
    // 28000 kg of propellant, 1093.0 and 256.4 kg of tanks, 497.9 kg of bottle and 114.7 kg of
    // helium.
    EXPECT_NEAR(r.Gesamtmasse, 29962.1, 0.05);
    EXPECT_NEAR(r.Brennschlussmasse, 29962.1 - 28000, 0.05);
    // The helium stays on board at burnout, so it counts in the burnout mass but not in the dry
    // mass.
    EXPECT_NEAR(r.Trockenmasse, r.Brennschlussmasse - r.Helium, 1e-9);
    // sphere of 1.1 V: 200 (3 * 1.1 * 21.05263 / (4 pi))^(1/3) cm
    EXPECT_NEAR(r.DurchmesserOx, 353.64, 0.01);

    EXPECT_EQ(tab.Cell(0, 0), "Druckgeförderte Stufe");
    EXPECT_EQ(zelle(tab, "Dichte Oxidator:"), "1,140");
    EXPECT_EQ(zelle(tab, "Gesamtmasse:"), "29.962,1");
    EXPECT_EQ(zelle(tab, "Strukturfaktor Trockenmasse:", 2), "");
    // Spheres have no length, so the row is left out and zelle returns its marker for a missing
    // label.
    EXPECT_EQ(zelle(tab, "Länge Oxydatortank:"), "<fehlt>");
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "Strukturfaktor Brennschlussmasse:");
}

TEST(DruckgefoerderteStufe, ZylindertanksUndDichten)
{
    DruckgefoerderteStufeEingabe e = lox_rp1();
    e.Tankform = 1;
    erg::TErgebnisTabelle tab;
    const DruckgefoerderteStufeErgebnis r = DruckgefoerderteStufeBerechnen(e, tab);
    // 168.3 (1.1 * 21.05263 / 1.45)^(1/3) cm and 114.1 (…)^(1/3) cm
    EXPECT_NEAR(r.LaengeOx, 423.83, 0.01);
    EXPECT_NEAR(r.DurchmesserOx, 287.34, 0.01);
    EXPECT_GT(r.LaengeOx, r.LaengeTr);
    // Cylinders use the factor 2.16 where spheres use 2.36; pressure and volume enter in the same
    // way.
    EXPECT_NEAR(r.TankOx, 22 * 2.16 * 21.05263, 1e-3);
    EXPECT_EQ(zelle(tab, "Länge Oxydatortank:", 2), "cm");
    EXPECT_EQ(zelle(tab, "Länge Treibstofftank:", 2), "cm");

    // Each fuel has its own density (LNG 0.42262 … Diboran 0.421).
    const struct {
        int zeile;
        double dichte;
    } faelle[] = {{0, 0.07}, {2, 0.42262}, {3, 0.789}, {9, 0.6819}, {10, 0.421}};
    for (const auto& f : faelle) {
        e.treibstoff = f.zeile;
        // With 1000 kg the volume in m³ is simply 1 / density, for example 1 / 0.789 = 1.267.
        e.massefuel = 1000;
        EXPECT_NEAR(DruckgefoerderteStufeRechnen(e).VolumenTr, 1 / f.dichte, 1e-9) << f.zeile;
    }
}

TEST(DruckgefoerderteStufe, OhneAuswahlUndDruckgrenzen)
{
    DruckgefoerderteStufeEingabe e;
    EXPECT_EQ(DruckgefoerderteStufePruefen(e).Meldung, "Bitte Treibstoff und Oxydator wählen!");
    // With the oxidizer chosen, the check moves on to the fuel as the field to correct.
    e.oxydator = 0;
    EXPECT_EQ(DruckgefoerderteStufePruefen(e).Feld, "treibstoff");
    e = lox_rp1();
    // At 200 bar the helium divisor 400 - 2p becomes 0 and above it negative, so the limit itself
    // is refused. At 199.9 bar it is still 0.2, which is allowed.
    for (double p : {0.0, -1.0, 200.0, 250.0}) {
        e.brennkammerdruck = p;
        const Eingabefehler f = DruckgefoerderteStufePruefen(e);
        EXPECT_EQ(f.Meldung, "Der Tankdruck muss größer als 0 und kleiner als 200 bar sein!") << p;
        EXPECT_EQ(f.Feld, "brennkammerdruck");
    }
    e.brennkammerdruck = 199.9;
    EXPECT_FALSE(DruckgefoerderteStufePruefen(e));
}

}  // namespace
