// Stage construction rows and the stage from a structure factor. Reference
// values are worked by hand from the stage mass model's coefficients and
// from the fixed point of the empty-mass iteration, E = (R - 1) mL / (s - R).
#include "vehicles/stages/stufe_strukturfaktor.hpp"
#include "vehicles/stages/stufenkonstruktion.hpp"

#include "vehicles/tabellen_zelle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> beschriftungen(const erg::TErgebnisTabelle& t)
{
    std::vector<std::string> r;
    for (int row = 1; row < t.RowCount(); ++row)
        r.push_back(t.Cell(0, row));
    return r;
}

TEST(Stufenkonstruktion, ZeilenUndMassen)
{
    // 10 t kerosene, 100 kN, 1 t on top, pump-fed, not the last stage:
    // residues 150, engine 1.3 * 100 = 130, tanks 0.0204 * 10000 = 204,
    // gas 0.9 * 10000 * 0.7981 / 1000 = 7.1829, structure 25.5, adapter 10;
    // G = 11376.6829, guidance 0.00285 G = 32.4235, total G + 32.4235 - 1000.
    StufenkonstruktionEingabe e;
    e.treibstoff = 10000;
    e.schub = 100;
    e.oberstufen = 1000;
    erg::TErgebnisTabelle tab;
    const Stufenstrukturtyp s = StufenkonstruktionBerechnen(e, tab);
    EXPECT_NEAR(s.Gesamtmasse, 10409.1064, 1e-3);
    EXPECT_NEAR(s.Leermasse, 10409.1064 - 10000 - 0.4256 * 7.1829, 1e-3);
    EXPECT_NEAR(s.Brennschlussmasse, s.Leermasse + 150 + 0.4256 * 7.1829, 1e-9);

    EXPECT_EQ(tab.Cell(0, 0), "Stufenkonstruktion");
    EXPECT_EQ(tab.Cell(1, 0), "  ");
    EXPECT_EQ(tab.Cell(2, 0), "   ");
    const std::vector<std::string> erwartet = {
        "Gegeben:", "Wasserstoffantrieb:", "Letzte Stufe:", "Lange Expansionsdüse:", "Druckgasförderung:",
        "Getrennte Tanks:", "Gewicht Nutzlastspitze:", "Gewicht Treibstoff", "Schub", "Berechnet:",
        "Nutzbarer Treibstoff:", "Treibstoffreste", "Gewicht Tanks:", "Gewicht Struktur", "Gewicht Adapter",
        "Gewicht Lenkung", "Gewicht Triebwerk", "Gewicht Druckgasflaschen", "Gesamtgewicht Stufe:",
        "Leergewicht Stufe:", "Brennschlussgewicht:"};
    EXPECT_EQ(beschriftungen(tab), erwartet);  // neither intertank nor shroud row
    EXPECT_EQ(zelle(tab, "Wasserstoffantrieb:"), "Nein");
    EXPECT_EQ(zelle(tab, "Nutzbarer Treibstoff:"), "9.850,0");
    EXPECT_EQ(zelle(tab, "Schub", 2), "kN");

    // The long nozzle is only reported; separate tanks and the last stage
    // add their rows.
    StufenkonstruktionEingabe d = e;
    d.duese = true;
    erg::TErgebnisTabelle tab2;
    const Stufenstrukturtyp s2 = StufenkonstruktionBerechnen(d, tab2);
    EXPECT_EQ(s2.Gesamtmasse, s.Gesamtmasse);
    EXPECT_EQ(zelle(tab2, "Lange Expansionsdüse:"), "Ja");
    d.Getrenntetanks = true;
    d.Letztestufe = true;
    StufenkonstruktionBerechnen(d, tab2);
    EXPECT_EQ(zelle(tab2, "Gewicht Zwischentanksektion"), "25,500");  // 0.125 * 204
    EXPECT_EQ(zelle(tab2, "Gewicht Nutzlasthülle:"), "174,09");       // 0.17409 * 1000
}

TEST(Strukturfaktor, KonvergiertGegenFixpunkt)
{
    StrukturfaktorEingabe e;
    e.Voll = 10000;
    e.Struktur = 10;
    e.zielv = 4000;
    e.spez = 3000;
    e.Zielmasse = 50000;
    erg::TErgebnisTabelle tab;
    const StrukturfaktorErgebnis r = StrukturfaktorBerechnen(e, tab);
    const double R = std::exp(4000.0 / 3000.0);  // 3.793668
    EXPECT_NEAR(r.Massenverhaeltnis, 3.793668, 1e-6);
    EXPECT_NEAR(r.Leermasse, 4501.32, 1.0);  // (R - 1) 10000 / (10 - R)
    EXPECT_NEAR(r.Gesamtmasse, R * (r.Leermasse + 10000), 20);
    // The stage's full / empty ratio approaches s.
    EXPECT_NEAR(r.Stufenmasse / r.Leermasse, 10, 0.01);
    EXPECT_NEAR(r.Faktor, 50000 / r.Gesamtmasse, 1e-12);

    EXPECT_EQ(tab.Cell(0, 0), "Stufenmasse berechnen");
    EXPECT_EQ(zelle(tab, "Strukturfaktor"), "10,000");
    EXPECT_EQ(zelle(tab, "Strukturfaktor", 2), "");
    EXPECT_EQ(zelle(tab, "Geschwindigkeitständerung"), "4.000,0");
    EXPECT_EQ(zelle(tab, "Leermasse bei Zielmasse"), zahlen::VarRecToText(r.Leermasse * r.Faktor));
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "Leermasse bei Zielmasse");
    EXPECT_EQ(r.Text.substr(0, 6), "Voll: ");
    EXPECT_NE(r.Text.find("\rbei 50.000 kg Zielmasse"), std::string::npos) << r.Text;

    // A target mass of 0 scales everything to 0.
    e.Zielmasse = 0;
    StrukturfaktorBerechnen(e, tab);
    EXPECT_EQ(zelle(tab, "Nutzlast bei Zielmasse"), "0,000");
    EXPECT_EQ(zelle(tab, "Stufenmasse bei Zielmasse"), "0,000");
}

TEST(Strukturfaktor, ZuKleinerStrukturfaktor)
{
    StrukturfaktorEingabe e;
    e.Struktur = 3;
    e.zielv = 4000;
    e.spez = 3000;
    const Eingabefehler f = StrukturfaktorPruefen(e);
    EXPECT_EQ(f.Meldung, "Zielgeschwindigkeit zu hoch!\rStrukturfaktor muss mindestens 3,79 betragen");
    EXPECT_EQ(f.Feld, "Struktur");
    // s = R exactly would add the same amount in every pass: refused too.
    e.Struktur = std::exp(4000.0 / 3000.0);
    EXPECT_TRUE(StrukturfaktorPruefen(e));
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"alt"});
    EXPECT_THROW(StrukturfaktorBerechnen(e, tab), Rechenfehler);
    EXPECT_EQ(tab.Cell(0, 0), "alt");
}

TEST(Strukturfaktor, KnappUeberMassenverhaeltnisEndetMitMeldung)
{
    // s a hair above R: each pass shrinks the step by R/s ~ 1 - 1e-15, so the
    // iteration would run for ages; it stops at its pass limit.
    StrukturfaktorEingabe e;
    e.zielv = 4000;
    e.spez = 3000;
    e.Struktur = std::nextafter(std::exp(4000.0 / 3000.0), 10.0);
    ASSERT_FALSE(StrukturfaktorPruefen(e));
    try {
        StrukturfaktorRechnen(e);
        FAIL() << "keine Meldung";
    } catch (const Rechenfehler& x) {
        EXPECT_EQ(std::string(x.what()), "Die Leermasse konvergiert nicht: der Strukturfaktor liegt zu nahe an 3,79.");
        EXPECT_EQ(x.Feld(), "Struktur");
    }
}

}  // namespace
