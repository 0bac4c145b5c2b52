/*
 * Fills result tables and chart settings through the output block functions and checks the cells a
 * user would read. In the table tests, SetGridHeader prepares a table, an Add function appends its
 * rows from a struct of SI values, and row helpers pull the text back out for comparison. Expected
 * texts use the German number format, so "1,494" is a decimal fraction and "499.000,0" has a
 * thousands point. The chart test works on module-wide state instead, which it resets before and
 * after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "charts/xygrafik.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

using erg::TErgebnisTabelle;

namespace {
// Returns row r without its trailing empty cells, so an expected list names just the filled cells.
// Gaps before a filled cell stay, and a row that is empty throughout gives an empty vector.
std::vector<std::string> zeile(const TErgebnisTabelle& t, int r)
{
    std::vector<std::string> z;
    for (int c = 0; c < t.ColCount(); ++c)
        z.push_back(t.Cell(c, r));
    while (!z.empty() && z.back().empty())
        z.pop_back();
    return z;
}
}  // namespace

TEST(AusgabeBloecke, BahnelementeEinheitNachZentrumsabstand)
{
    TErgebnisTabelle t;
    erg::SetGridHeader(t, {"Wert", "Zahl", "Einheit"});
    TOrbitalelements b;
    // Periapsis 1.5e9 m from the centre: "Mill. km", though the height is below 1e9 m
    // only for a larger radius; heights (1.5e9 - 6.378e6) / 1e9 = 1.493622.
    b.Peri = 1.5e9;
    b.apo = 3e9;
    b.Inklpi = 0.5;  // 28.6479 degrees
    // Matches the two distances: (3e9 - 1.5e9) / (3e9 + 1.5e9) = 1/3, a closed orbit, so a period
    // row is expected.
    b.Exzentrizitaet = 1.5 / 4.5;
    // 86400 + 3600 + 60 + 1, one day, hour, minute and second, so each part of the time text is
    // non-zero.
    b.Periode = 90061;
    AddOrbitalElementsShort(t, b, 6.378e6);
    EXPECT_EQ(zeile(t, 1), (std::vector<std::string>{"Periapsis", "1,494", "Mill. km"}));
    EXPECT_EQ(zeile(t, 2), (std::vector<std::string>{"Apoapsis", "2,994", "Mill. km"}));
    EXPECT_EQ(zeile(t, 3), (std::vector<std::string>{"Inklination", "28,648", "Grad"}));
    EXPECT_EQ(zeile(t, 4), (std::vector<std::string>{"Umlaufszeit", Tsonne::Sectostr(90061, true), "90.061 s"}));
    EXPECT_EQ(t.RowCount(), 6) << "four rows and the empty last row";

    // An open orbit near the body: "km", no period row.
    erg::SetGridHeader(t, {"Wert", "Zahl", "Einheit"});
    // Height (7e6 - 6.378e6) / 1000 = 622 km. Periode still holds 90061 from above, so the period
    // row is missing because the orbit is open, not because the value is unset.
    b.Peri = 7e6;
    b.apo = -1e8;
    b.Exzentrizitaet = 1.2;
    AddOrbitalElements(t, b, 6.378e6);
    EXPECT_EQ(zeile(t, 1), (std::vector<std::string>{"Periapsis", "622,00", "km"}));
    EXPECT_EQ(t.RowCount(), 5);
}

TEST(AusgabeBloecke, KoerperAbstaendeUndGeschwindigkeit)
{
    TErgebnisTabelle t;
    erg::SetGridHeader(t, {"a", "b", "c"});
    Himmelskoerper k;
    // Distances of a body are shown as given, with no radius taken off: 5e8 / 1e9 = 0.5 Mill. km.
    // Position and speed each use a 3-4-5 triangle, and the components not set here must start at
    // zero for the sums to hold.
    k.Minimum = 5e8;
    k.Maximum = 2e9;
    k.Px = 3e8;
    k.Py = 4e8;  // |P| = 5e8 m
    k.vx = 30;
    k.vz = 40;   // |v| = 50 m/s
    AddKoeperShort(t, k);
    EXPECT_EQ(zeile(t, 1), (std::vector<std::string>{"Minimale Entfernung", "0,500", "Mill. km"}));
    EXPECT_EQ(zeile(t, 2), (std::vector<std::string>{"Maximale Entfernung", "2,000", "Mill. km"}));
    EXPECT_EQ(zeile(t, 3), (std::vector<std::string>{"Aktuelle Entfernung", "0,500", "Mill. km"}));
    EXPECT_EQ(zeile(t, 4), (std::vector<std::string>{"Aktuelle Geschwindigkeit", "50,000", "m/s"}));
}

TEST(AusgabeBloecke, SimrecordAufschlagAnnaeherungVorbeiflugUndManoever)
{
    TSimType s;
    s.Maxentfernung = 5e8;
    s.Radius = 1e6;
    s.Currentdistance = 4e8;
    s.CurrentVelocity = 1200;
    s.Abbruchzeit = 3600;
    s.Step = 10;
    s.Faktor = 1000;
    // A closest distance of 0 leads to the impact row. The two fields set to NaN below have no row
    // in the expected list.
    s.Mindist = 0;
    s.MindVFlucht = std::nan("");
    s.MindistV = 15000;
    s.Reisedauerplanet = std::nan("");
    s.Vobeiflugsdaten.push_back({123456.7, 7200, 5432.1});
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = 500;
    s.Geschwindigkeitsaenderung.AenderungsDistanz = 2e6;
    s.Geschwindigkeitsaenderung.ChangeSpeedvektor = winkelvorgabe;
    s.Geschwindigkeitsaenderung.Aenderungswinkel = 12.34;
    s.eingefangen = true;

    TErgebnisTabelle t;
    erg::SetGridHeader(t, {"a", "b", "c"});
    AddSimrecordShort(t, s);
    std::vector<std::vector<std::string>> z;
    // Skips the header and the empty last row. Comparing the whole list afterwards also checks the
    // order and number of the rows, not just their texts.
    for (int r = 1; r < t.RowCount() - 1; ++r)
        z.push_back(zeile(t, r));
    const std::vector<std::vector<std::string>> erwartet = {
        {"Maximale Entfernung", "499.000,0", "km"},  // (5e8 - 1e6) / 1000
        {"Aktuelle Entfernung", "400.000,0", "km"},
        {"Aktuelle Geschwindigkeit", "1.200,0", "m/s"},
        {"Simulationszeit", Tsonne::Sectostr(3600, true), "3.600 s"},
        {"Schrittweite", "10,000", "sec"},
        {"Entfernung bei Sim-Ende:", "399.000,0", "km"},
        {"Geschwindigkeit bei Sim-Ende:", "1.200,0", "m/s"},
        {"Raumsonde schlägt auf dem Ziel auf!"},
        {"Solare Maximalgeschwindigkeit bei der Annäherung:", "15.000,0"},
        {"Vorbeiflug 1:"},
        {"Distanz:", "123.456,7 km"},
        {"Geschwindigkeit:", "5.432,1 m/s"},
        {"Zeitpunkt:", Tsonne::Sectostr(7200, true)},
        {"Zündung erfolgte:", "Nein"},
        {"ΔV-Änderungen"},
        {"Distanz des ΔV-Manövers:", "1.000,0", "km"},
        {"ΔV-Manöver:", "500,00", "m/s"},
        {"Schubvektorrichtung:", "Winkel 12,3 Grad zum Bewegungsvektor"},
        {"Raumsonde trat in einen Orbit ein:", "Ja"},
    };
    EXPECT_EQ(z, erwartet);

    // An approach of 5e10 or more writes no approach rows at all.
    s.Mindist = 5e10;
    s.Vobeiflugsdaten.clear();
    s.Geschwindigkeitsaenderung.AenderungDV = false;
    erg::SetGridHeader(t, {"a", "b", "c"});
    AddSimrecordShort(t, s);
    // Header, seven general rows and the empty last row. The orbit row is gone too, although
    // eingefangen is still true.
    EXPECT_EQ(t.RowCount(), 9);
    EXPECT_EQ(t.Cell(0, 7), "Geschwindigkeit bei Sim-Ende:");
    // A braking burn that was fired shows its block; a burn of 0 does not.
    auto hat_block = [&] {
        // A new header clears the rows of the previous call; otherwise the search could find an
        // old block.
        erg::SetGridHeader(t, {"a", "b", "c"});
        AddSimrecordShort(t, s);
        return ZelleNachTitel(t, "ΔV-Manöver:", 1, "<kein Block>");
    };
    s.Geschwindigkeitsaenderung.Aernderungerfolgt = true;
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = -750;
    EXPECT_EQ(hat_block(), "-750,00");
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = 0;
    EXPECT_EQ(hat_block(), "<kein Block>");
}

TEST(AusgabeBloecke, GrafikvorgabenSetzenDieDiagrammoptionen)
{
    // The chart settings outlive a test, so start from the defaults. The checks are EXPECT, which
    // continue after a failure, so the reset at the end still runs.
    GrafikModulZuruecksetzen();
    Grafikvorgaben(true, false);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.aspekt, 1);
    EXPECT_FALSE(g.runden_x);
    EXPECT_TRUE(g.runden_y);
    EXPECT_EQ(g.W, 800);
    EXPECT_EQ(g.H, 600);
    EXPECT_EQ(g.x_format, "%.0n");
    EXPECT_EQ(g.schrift_name, "Arial Narrow");
    EXPECT_EQ(g.schrift_hoehe, 20);
    EXPECT_TRUE(g.legende_unten);
    EXPECT_FALSE(g.spline);
    EXPECT_FALSE(g.zeitachse);
    GrafikModulZuruecksetzen();
}
