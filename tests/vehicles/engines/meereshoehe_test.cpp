// The sea-level conversion: the worked example, the check of the fields and
// results that would overflow.
#include "vehicles/engines/meereshoehe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// A default-constructed input is the worked example itself, so changing a default value breaks
// this test.
TEST(Meereshoehe, Vorgaben)
{
    erg::TErgebnisTabelle tab;
    const MeereshoeheEingabe e;
    ASSERT_FALSE(MeereshoehePruefen(e));
    const MeereshoeheErgebnis r = MeereshoeheBerechnen(e, &tab);
    // Values of the worked example: 69 bar, 0.40 bar, 16, 6806 kN, 2600 m/s.
    EXPECT_NEAR(r.Schubgewinn, 631.3, 0.05);
    // The numbers hang together: 6806 + 631.3 = 7437.3 kN, and the impulse grows in the same
    // ratio, 2600 x 7437.3 / 6806 = 2841.2 m/s.
    EXPECT_NEAR(r.Vakuumschub, 7437.3, 0.05);
    EXPECT_NEAR(r.Vakuumimpuls, 2841.2, 0.05);
    EXPECT_NEAR(r.Duesendurchmesser, 289.7, 0.05);
    const std::vector<std::pair<std::string, std::string>> zeilen = {
        {"Parameter", "Wert"},
        {"Bodenschub", "6806,0 kN"},
        {"Brennkammerdruck", "69,0 bar"},
        {"Düsenmündungsdruck", "0,4 bar"},
        {"Expansionsverhältnis", "16,00"},
        {"Bodenimpuls", "2600,0 m/s"},
        {"Vakuumschub", "7437,3 kN"},
        {"Vakuumimpuls", "2841,2 m/s"},
        {"Düsendurchmesser", "289,7 cm"},
    };
    // ASSERT, because the loop takes its bound from the table and would read past the end of the
    // list if there were more rows.
    ASSERT_EQ(tab.RowCount(), static_cast<int>(zeilen.size()));
    for (int i = 0; i < tab.RowCount(); ++i) {
        EXPECT_EQ(tab.Cell(0, i), zeilen[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(tab.Cell(1, i), zeilen[static_cast<std::size_t>(i)].second);
    }
}

TEST(Meereshoehe, Pruefung)
{
    struct Fall {
        // A pointer to member lets one loop set whichever field the case names.
        double MeereshoeheEingabe::*wert;
        double x;
        const char* feld;
        const char* meldung;
    };
    // Every field takes only finite numbers up to 1e12 in magnitude, so no
    // result can overflow; pressures and thrust must be positive, the other
    // values not negative.
    const Fall faelle[] = {
        {&MeereshoeheEingabe::Brennkammerdruck, 0, "Brennkammerdruck", "Der Brennkammerdruck muss größer als 0 sein!"},
        {&MeereshoeheEingabe::Bodenschub, -1, "Bodenschub", "Der Schub muss größer als 0 sein!"},
        {&MeereshoeheEingabe::Brennkammerdruck, 1e308, "Brennkammerdruck",
         "Der Brennkammerdruck darf höchstens 1.000.000.000.000 betragen."},
        {&MeereshoeheEingabe::Duesenmuendungsdruck, 1e308, "Duesenmuendungsdruck",
         "Der Düsenmündungsdruck darf höchstens 1.000.000.000.000 betragen."},
        {&MeereshoeheEingabe::Expansionsverhaeltnis, -1e308, "Expansionsverhaeltnis",
         "Das Flächenverhältnis darf höchstens 1.000.000.000.000 betragen."},
        {&MeereshoeheEingabe::Bodenschub, 1e308, "Bodenschub", "Der Schub darf höchstens 1.000.000.000.000 betragen."},
        {&MeereshoeheEingabe::Bodenimpuls, 1e308, "Bodenimpuls",
         "Der spezifische Impuls darf höchstens 1.000.000.000.000 betragen."},
        {&MeereshoeheEingabe::Bodenimpuls, NAN, "Bodenimpuls", "Der spezifische Impuls ist keine gültige Zahl."},
        {&MeereshoeheEingabe::Duesenmuendungsdruck, -0.1, "Duesenmuendungsdruck",
         "Der Düsenmündungsdruck darf nicht negativ sein."},
        {&MeereshoeheEingabe::Expansionsverhaeltnis, -16, "Expansionsverhaeltnis",
         "Das Flächenverhältnis darf nicht negativ sein."},
        {&MeereshoeheEingabe::Bodenimpuls, -2600, "Bodenimpuls", "Der spezifische Impuls darf nicht negativ sein."},
    };
    for (const Fall& f : faelle) {
        // Starts from the valid defaults each time, so exactly one field is wrong and the reported
        // field is unambiguous.
        MeereshoeheEingabe e;
        e.*f.wert = f.x;
        // The size is checked before the sign: -1e308 is reported as too large, while -16 in the
        // same field is reported as negative.
        const Eingabefehler fehler = MeereshoehePruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << f.x;
        EXPECT_EQ(fehler.Meldung, f.meldung) << f.x;
    }
    // The largest values pass and give finite results.
    MeereshoeheEingabe gross{1e12, 1e12, 1e12, 1e12, 1e12};
    // 1e12 itself is allowed; the limit is inclusive.
    ASSERT_FALSE(MeereshoehePruefen(gross));
    const MeereshoeheErgebnis r = MeereshoeheBerechnen(gross);
    EXPECT_TRUE(std::isfinite(r.Vakuumschub) && std::isfinite(r.Vakuumimpuls) && std::isfinite(r.Duesendurchmesser));
}

// The check of the fields sets no lower limit above 0 for the pressure, so 1e-306 passes it. The
// overflow can only be found during the calculation, which then has to throw before it touches the
// table.
TEST(Meereshoehe, UeberlaufSchreibtNichts)
{
    // A tiny chamber pressure makes the throat area overflow: refused before
    // any row is written.
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"unverändert"});
    // Taken after the marker header was written, so the comparison below also notices a row that
    // was appended without changing the header.
    const int zeilen = tab.RowCount();
    MeereshoeheEingabe e;
    e.Brennkammerdruck = 1e-306;
    ASSERT_FALSE(MeereshoehePruefen(e));
    EXPECT_THROW(MeereshoeheBerechnen(e, &tab), Rechenfehler);
    EXPECT_EQ(tab.RowCount(), zeilen);
    EXPECT_EQ(tab.Cell(0, 0), "unverändert");
}

}  // namespace
