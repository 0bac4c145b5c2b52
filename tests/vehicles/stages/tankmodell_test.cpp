// Tank model, tank dialog computation and the stage-dimension sweep.
// Reference values are worked by hand from the textbook formulas: spherical
// cap V = pi h (3 r^2 + h^2) / 6, cap surface pi (r^2 + h^2), thin-walled
// vessel wall t = p D / (2 sigma) (cylinder) and p D / (4 sigma) (sphere, cap)
// with 1 bar = 0.1 N/mm^2.
#include "charts/xygrafik.hpp"
#include "vehicles/stages/stufenabmessungen.hpp"
#include "vehicles/stages/tankberechnung.hpp"
#include "vehicles/stages/tankmodell.hpp"

#include "vehicles/tabellen_zelle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kPiTank = 3.14159265358979323846;

bool hat_zeile(const erg::TErgebnisTabelle& t, const std::string& text) { return zelle(t, text) != "<fehlt>"; }

TEST(Tankmodell, ZylinderMitZweiKalottenVorgaben)
{
    // 1000 mm diameter, 3000 mm cylinder, caps D/4, 6 bar, 0.1 mm, LOX in
    // stainless steel (520 N/mm², 8.19 kg/l).
    TankEingabe e;
    erg::TErgebnisTabelle tab;
    const TankErgebnis r = TankTabelleBerechnen(e, tab);
    // 0.6 N/mm² * 1000 mm / (4 * 520) and / (2 * 520)
    EXPECT_NEAR(r.WandKalotte * 1000, 0.28846, 1e-5);
    EXPECT_NEAR(r.WandZylinder * 1000, 0.57692, 1e-5);
    // caps 2 pi (0.25 + 0.0625) = 1.96350, cylinder pi * 3 = 9.42478
    EXPECT_NEAR(r.Oberflaeche, 11.3883, 1e-4);
    // caps 2 pi 0.25 (0.75 + 0.0625) / 6 = 0.212712, cylinder pi 0.25 * 3 = 2.356194
    EXPECT_NEAR(r.Volumen, 2.56891, 1e-5);
    // shells: caps 1.6875 pi/6 * 2 * 0.3885 mm, cylinder 3 pi ((0.5006769)^2 - 0.25), * 8190 kg/m³
    EXPECT_NEAR(r.MasseTank, 57.91, 0.01);
    EXPECT_NEAR(r.MasseTreibstoff, 2931.12, 0.01);  // 2.56891 m³ * 1141 kg/m³
    EXPECT_NEAR(r.Gesamtlaenge, 3.5, 1e-12);

    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_EQ(zelle(tab, "Inhalt:"), "LOX");
    EXPECT_EQ(zelle(tab, "Tankmaterial:"), "Edelstahl");
    EXPECT_EQ(zelle(tab, "Kugeltank:"), "Nein");
    EXPECT_EQ(zelle(tab, "Wandstärke Kugel(segment):"), "0,288");
    EXPECT_EQ(zelle(tab, "Wandstärke Zylinder:"), "0,577");
    EXPECT_EQ(zelle(tab, "Gesamtlänge:"), "3.500,0");
    EXPECT_EQ(zelle(tab, "Länge Kugelsegment:"), "250,00");
    EXPECT_EQ(zelle(tab, "Masse Tank:", 2), "kg");
    // propellant of the caps: 0.212712 m³ * 1141 kg/m³
    EXPECT_EQ(zelle(tab, "Treibstoff Abschlüsse:"), "242,70");
}

TEST(Tankmodell, KugeltankOhneZylinderzeilen)
{
    TankEingabe e;
    e.KugeltankCheckBox = true;
    e.Laenge = -5;         // not looked at for a sphere
    e.Tankabschluss = 0;
    erg::TErgebnisTabelle tab;
    const TankErgebnis r = TankTabelleBerechnen(e, tab);
    EXPECT_NEAR(r.Oberflaeche, kPiTank, 1e-12);
    EXPECT_NEAR(r.Volumen, kPiTank / 6, 1e-12);
    // shell ~ pi D^2 * (t + a) * rho = pi * 0.0003885 * 8190 + 2 pi D (t + a)^2 * rho
    EXPECT_NEAR(r.MasseTank, 10.0027, 0.0005);
    EXPECT_EQ(r.Gesamtlaenge, 1.0);
    EXPECT_EQ(zelle(tab, "Kugeltank:"), "ja");
    for (const char* z : {"Länge Zylinder:", "Länge Kugelsegment:", "Gesamtlänge:", "Wandstärke Zylinder:",
                          "Masse Abschlüsse:", "Treibstoff/Leermasse Zylinder:"})
        EXPECT_FALSE(hat_zeile(tab, z)) << z;
}

TEST(Tankmodell, NurAbschluesseOhneZylinderverhaeltnis)
{
    // Cylinder length 0: a tank of its two caps. The cylinder has neither
    // wall nor contents, so it has no contents-to-wall ratio.
    TankEingabe e;
    e.Laenge = 0;
    erg::TErgebnisTabelle tab;
    TankTabelleBerechnen(e, tab);
    EXPECT_EQ(zelle(tab, "Treibstoff/Leermasse Zylinder:"), "");
    // caps: 242.704 kg of LOX in 2 (V(h + w, r + w) - V(h, r)) * 8190 kg/m³ =
    // 5.62800 kg of wall, w = 0.288462 + 0.1 mm: 43.1244
    EXPECT_EQ(zelle(tab, "Treibstoff/Leermasse Abschlüsse:"), "43,124");
    EXPECT_EQ(zelle(tab, "Voll-/Leermasse:"), "43,124");
}

TEST(Tankmodell, ZylinderlaengeUndKugel)
{
    // 1 m³ in a tank of 1 m with hemispherical caps (h = r): the caps hold
    // pi/6 = 0.523599 m³, the rest needs (1 - 0.523599) / (pi/4) m.
    TTankInputRec t;
    t.Durchmesser = 1;
    t.HoeheKalotten = 0.5;
    EXPECT_TRUE(ZylinderlaengeFuerVolumen(t, 1));
    EXPECT_NEAR(t.Laenge, 0.606573, 1e-6);
    EXPECT_FALSE(t.Kugeltank);
    t.Integraltank = true;  // one cap: (1 - 0.261799) / (pi/4)
    EXPECT_TRUE(ZylinderlaengeFuerVolumen(t, 1));
    EXPECT_NEAR(t.Laenge, 0.939906, 1e-6);
    // The caps alone hold more than 0.4 m³: no cylinder.
    t.Integraltank = false;
    EXPECT_FALSE(ZylinderlaengeFuerVolumen(t, 0.4));
    EXPECT_TRUE(t.Kugeltank);
    EXPECT_TRUE(KugeldurchmesserFuerVolumen(t, 1));
    EXPECT_NEAR(t.Durchmesser, 1.240701, 1e-6);  // 2 (3 / (4 pi))^(1/3)
}

// Two tanks of 1 m³ each (1000 kg at 1 kg/l, mixture 1), hemispherical
// caps, diameters 1.0 ... 1.3 m.
StufenabmessungenEingabe gleiche_tanks()
{
    StufenabmessungenEingabe e;
    e.DichteOxy = 1;
    e.DichteTr = 1;
    e.MischungOx = 1;
    e.Menge = 2000;
    e.Tankabschluss = 2;
    e.WerkstoffCombo = 3;  // Al 2014-T6
    e.ZugfestigkeitEdit = 414;
    e.StartEdit = 1.0;
    e.EndeEdit = 1.3;
    e.StepEdit = 0.1;
    return e;
}

TEST(Stufenabmessungen, KugelBeiGrossemDurchmesser)
{
    erg::TErgebnisTabelle tab;
    const StufenabmessungenErgebnis r = StufenabmessungenBerechnen(gleiche_tanks(), tab);
    ASSERT_EQ(r.FlaecheOx.size(), 4u);
    // D = 1.0: pi + pi * 0.606573; 1.1: pi 1.21 + pi 1.1 * 0.318931;
    // 1.2: pi 1.44 + pi 1.2 * 0.084194; 1.3: caps of 1.3 m hold 1.1503 m³ >
    // 1 m³, so the tank is the sphere of 1 m³ (D 1.240701, surface 4.835976).
    const double flaeche[] = {5.047198, 4.903473, 4.841298, 4.835976};
    const double d[] = {1.0, 1.1, 1.2, 1.240701};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.FlaecheOx[i].Y, flaeche[i], 1e-5) << i;
        EXPECT_NEAR(r.FlaecheOx[i].X, d[i], 1e-6) << i;
        EXPECT_NEAR(r.FlaecheGesamt[i].Y, 2 * flaeche[i], 1e-5) << i;
        EXPECT_NEAR(r.FlaecheGesamt[i].X, 1.0 + 0.1 * static_cast<double>(i), 1e-12) << i;
    }
    // The smallest surface is the sphere, at its own diameter; the total at
    // the loop's diameter. Equal volumes with "Integraltank" unchecked.
    EXPECT_NEAR(r.OberflaecheOx.Durchmesser, 1.240701, 1e-6);
    EXPECT_EQ(r.OberflaecheOx.Laenge, 0);
    EXPECT_NEAR(r.OberflaecheGesamt.Durchmesser, 1.3, 1e-12);
    EXPECT_NEAR(r.OberflaecheGesamt.Wert, 9.671952, 1e-5);

    EXPECT_EQ(zelle(tab, "Mischungsverhältnis:"), "1,000/1");
    EXPECT_EQ(zelle(tab, "Mischungsverhältnis:", 2), "Oxidator/Treibstoff");
    EXPECT_EQ(zelle(tab, "Volumen Oxydator"), "1.000,0");
    EXPECT_EQ(zelle(tab, "Minimale Gesamtoberfläche"), "9,672");
    EXPECT_EQ(zelle(tab, "Material:"), "Al 2014-T6");
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 3), "Minimales Gesamtgewicht");  // then "Bei Durchmesser"
}

TEST(Stufenabmessungen, IntegraltankLaengeMitEigenenKalotten)
{
    // Oxidiser 2 m³, fuel 1 m³ (mixture 2, 3000 kg at 1 kg/l), one diameter
    // of 1 m with hemispherical caps: with a common bulkhead the larger tank
    // has one cap, (2 - 0.261799) / (pi/4) = 2.213146 m; the smaller keeps
    // two, (1 - 0.523599) / (pi/4) = 0.606573 m, and holds exactly 1 m³.
    StufenabmessungenEingabe e = gleiche_tanks();
    e.MischungOx = 2;
    e.Menge = 3000;
    e.Integraltank = true;
    e.EndeEdit = 1.0;
    const StufenabmessungenErgebnis r = StufenabmessungenRechnen(e);
    EXPECT_NEAR(r.OberflaecheOx.Laenge, 2.213146, 1e-6);
    EXPECT_NEAR(r.OberflaecheTr.Laenge, 0.606573, 1e-6);
    EXPECT_NEAR(r.OberflaecheGesamt.Laenge, 2.213146 + 0.606573, 1e-6);
    // surfaces: one cap pi/2 + pi * 2.213146; two caps pi + pi * 0.606573
    EXPECT_NEAR(r.OberflaecheOx.Wert, kPiTank / 2 + kPiTank * 2.213146, 1e-5);
    EXPECT_NEAR(r.OberflaecheTr.Wert, kPiTank + kPiTank * 0.606573, 1e-5);
}

TEST(Stufenabmessungen, GrafikenTitelUndSerien)
{
    const StufenabmessungenErgebnis r = StufenabmessungenRechnen(gleiche_tanks());
    StufenabmessungenGrafik(r, true);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Gewicht Tanks");
    EXPECT_EQ(g.y_titel, "Masse [kg]");
    EXPECT_EQ(g.x_format, "%.1f");
    EXPECT_EQ(g.y_format, "%.0n");
    EXPECT_TRUE(g.null_y);
    ASSERT_EQ(g.serien.size(), 3u);
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Oxidator", "Treibstoff", "Gesamt"}));
    EXPECT_EQ(g.farben, (std::vector<int>{0x800000, 0xFF0000, 0x0000FF}));
    EXPECT_EQ(g.serien[2].back().Y, r.MasseGesamt.back().Y);
    StufenabmessungenGrafik(r, false);
    EXPECT_EQ(GrafikAktuell().titel, "Oberfläche Tanks");
    EXPECT_EQ(GrafikAktuell().y_titel, "Oberfläche [m²]");
    EXPECT_EQ(GrafikAktuell().serien.size(), 3u);
}

}  // namespace
