// Decoding NORAD two-line element sets.
#include "missions/satellite_orbits/norad_tle.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "missions/tabellen_test_hilfe.hpp"

namespace {

// The published example set of the ISS (CelesTrak's documentation of the
// format). Checksums by hand, digits summed and each '-' counted as 1:
// line 1: 1 + 20 + 30 + 20 + 38 + 1 + 13 + 1 + 15 + 5 + 0 + 13 = 157 -> 7,
// line 2: 2 + 20 + 23 + 32 + 16 + 18 + 28 + 36 + 22 = 197 -> 7.
const std::string kName = "ISS (ZARYA)";
const std::string kZeile1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
const std::string kZeile2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

// The column of a title in the table's header.
int spalte(const erg::TErgebnisTabelle& t, const std::string& titel)
{
    for (int c = 0; c < t.ColCount(); ++c)
        if (t.Cell(c, 0) == titel)
            return c;
    return -1;
}

TEST(SatellitNoradTle, IssBeispiel)
{
    EXPECT_EQ(TlePruefsumme(kZeile1), 7);
    EXPECT_EQ(TlePruefsumme(kZeile2), 7);
    erg::TErgebnisTabelle tab;
    EXPECT_EQ(TleVerarbeiten({kName, kZeile1, kZeile2, "", ""}, tab), "");
    ASSERT_EQ(sattest::Zeilen(tab), 1);
    ASSERT_EQ(tab.ColCount(), 20);
    auto zelle = [&](const char* titel) { return tab.Cell(spalte(tab, titel), 1); };
    EXPECT_EQ(zelle("Körper"), kName);
    EXPECT_EQ(zelle("Jahr"), "1998");
    EXPECT_EQ(zelle("Startnummer"), "067");
    // The text fields as their columns stand, blanks included: 15-17 of
    // line 1, 65-68 of line 1 and 9-16 of line 2.
    EXPECT_EQ(zelle("Teil des Starts"), "A  ");
    // Day 264 of 2008 and 0,51782528 of a day.
    EXPECT_EQ(zelle("Datum"), "20.09.2008 12:25:40");
    EXPECT_EQ(zelle("Widerstand"), "-0.00002182");
    EXPECT_EQ(zelle("Nebenwiderstand"), "0.00000E-0");
    EXPECT_EQ(zelle("BSTAR Drag Term"), "-0.11606E-4");
    EXPECT_EQ(zelle("Empheride"), "0");
    EXPECT_EQ(zelle("Datensatznummer"), " 292");
    EXPECT_EQ(zelle("Inklination"), " 51.6416 Grad");
    EXPECT_EQ(zelle("Rektaszension"), "247.4627 Grad");
    EXPECT_EQ(zelle("Ezentrizität"), "0.0006703");
    EXPECT_EQ(zelle("Argument Peri"), "130.5360");
    EXPECT_EQ(zelle("Mittlere Anomalie"), "325.0288");
    EXPECT_EQ(zelle("Umläufe/Tag"), "15.72125391");
    EXPECT_EQ(zelle("Umläufe"), "56353");
    // T = 86400 s / 15,72125391 = 5495,74 s; a = (mu (T / 2 pi)^2)^(1/3)
    // = 6730,96 km; heights (1 -+ e) a - 6378,137 km.
    EXPECT_EQ(zelle("Periode"), "5.495,7");
    EXPECT_EQ(zelle("Perigäum"), "348,3 km");
    EXPECT_EQ(zelle("Apogäum"), "357,3 km");
}

TEST(SatellitNoradTle, FalschePruefsummeWirdGemeldet)
{
    std::string z2 = kZeile2;
    z2[68] = '3';
    erg::TErgebnisTabelle tab;
    const std::string hinweis = TleVerarbeiten({"A", kZeile1, kZeile2, kName, kZeile1, z2}, tab);
    // Both sets decoded, the second one named in the note with the digit
    // found and the digit the line should end with.
    EXPECT_EQ(sattest::Zeilen(tab), 2);
    EXPECT_NE(hinweis.find("\rDatensatz 2 (ISS (ZARYA)): Zeile 2 (Spalte 69: 3, erwartet 7)\r"), std::string::npos)
        << hinweis;
    EXPECT_EQ(hinweis.find("Datensatz 1"), std::string::npos) << hinweis;

    // Both lines wrong, and a line 1 that ends before column 69.
    std::string z1 = kZeile1;
    z1[68] = '0';
    erg::TErgebnisTabelle beide;
    EXPECT_NE(TleVerarbeiten({"X", z1, z2, "Y", kZeile1.substr(0, 68), kZeile2}, beide)
                  .find("\rDatensatz 1 (X): Zeile 1 (Spalte 69: 0, erwartet 7), Zeile 2 (Spalte 69: 3, erwartet 7)"
                        "\rDatensatz 2 (Y): Zeile 1 (Spalte 69: leer, erwartet 7)\r"),
              std::string::npos);
    EXPECT_EQ(sattest::Zeilen(beide), 2);
}

TEST(SatellitNoradTle, FelderEinesSatzes)
{
    // Launch year 98, epoch year 21 day 302,5, negative drag term, revolution
    // number of five digits.
    const std::string z1 = "1 40000U 98001B   21302.50000000 -.00012345  12345-5 -54321-3 0  9999";
    const std::string z2 = "2 40000  98.1234 100.0000 1234567 200.1234 123.4567  1.00000000123450";
    const TleSatz s = TleDekodieren("SAT", z1, z2, 1);
    EXPECT_EQ(s.Jahr, "1998");
    EXPECT_EQ(s.Datum, "29.10.2021 12:00:00");
    EXPECT_EQ(s.Widerstand, "-0.00012345");
    EXPECT_EQ(s.Nebenwiderstand, "0.12345E-5");
    EXPECT_EQ(s.BSTAR, "-0.54321E-3");
    EXPECT_EQ(s.MittlereAnomalie, "123.4567");
    // Columns 53-63 as they stand; the number read without the blank.
    EXPECT_EQ(s.UmlaeufeProTag, " 1.00000000");
    EXPECT_DOUBLE_EQ(s.Mittlere_Bewegung, 1.0);
    EXPECT_EQ(s.Umlaeufe, "12345");
    EXPECT_DOUBLE_EQ(s.Exzentrizitaet, 0.1234567);
    // One revolution per day: T = 86400 s and a = 42241,1 km.
    EXPECT_DOUBLE_EQ(s.Periode, 86400);
    EXPECT_NEAR(s.Halbachse, 42241.1, 0.05);
    EXPECT_FALSE(s.Pruefsumme1);
}

TEST(SatellitNoradTle, Jahreszahlen)
{
    const std::pair<const char*, int> faelle[] = {{"57", 1957}, {"58", 1958}, {"99", 1999},
                                                  {"00", 2000}, {"56", 2056}, {"x1", -1}};
    for (const auto& [ziffern, jahr] : faelle)
        EXPECT_EQ(TleJahr(ziffern), jahr) << ziffern;
}

TEST(SatellitNoradTle, FehlerNennenDenSatzUndLassenDieZeilenDavor)
{
    struct Fall {
        std::string z1, z2, text;
    };
    std::string n0 = kZeile2;
    n0.replace(52, 11, " 0.00000000");
    std::string tag = kZeile1;
    tag.replace(20, 3, "400");
    std::string exz = kZeile2;
    exz.replace(26, 7, "00x6703");
    // A mean motion of 1E99 a day: beyond the limit of typed numbers (it gave
    // an orbit 6.378 km below the surface); one with two signs is no number.
    std::string riesig = kZeile2;
    riesig.replace(52, 11, " 1.00000E99");
    std::string zwei_zeichen = kZeile2;
    zwei_zeichen.replace(52, 11, "+-15.721253");
    const Fall faelle[] = {
        {kZeile2, kZeile1, "Elementzeile 1"},
        {"0" + kZeile1.substr(1), kZeile2, "Elementzeile 1"},
        {kZeile1, n0, "größer als 0"},
        {tag, kZeile2, "Epochentag"},
        {kZeile1, exz, "Exzentrizität"},
        {kZeile1, riesig, "die Umläufe pro Tag (Spalten 53-63) dürfen höchstens 1.000.000.000.000 betragen."},
        {kZeile1, zwei_zeichen, "Umläufe pro Tag (Spalten 53-63) sind keine Zahl"},
    };
    for (const Fall& f : faelle) {
        erg::TErgebnisTabelle tab;
        try {
            TleVerarbeiten({kName, kZeile1, kZeile2, "Zwei", f.z1, f.z2}, tab);
            ADD_FAILURE() << f.text;
        } catch (const Rechenfehler& x) {
            const std::string m = x.what();
            EXPECT_NE(m.find("Datensatz 2 (Zwei)"), std::string::npos) << m;
            EXPECT_NE(m.find(f.text), std::string::npos) << m;
        }
        EXPECT_EQ(sattest::Zeilen(tab), 1) << f.text;
    }
    // An incomplete last set.
    erg::TErgebnisTabelle tab;
    EXPECT_THROW(TleVerarbeiten({kName, kZeile1, kZeile2, kName, kZeile1}, tab), Rechenfehler);
    EXPECT_EQ(sattest::Zeilen(tab), 1);
}

TEST(SatellitNoradTle, FehlerNenntAuchDieFalschenPruefsummenDavor)
{
    std::string z1 = kZeile1;
    z1[68] = '1';
    // Set 1 has a wrong checksum and stays; set 2 breaks off, set 3 is
    // incomplete.
    const std::vector<std::vector<std::string>> texte = {{"Eins", z1, kZeile2, "Zwei", kZeile2, kZeile1},
                                                         {"Eins", z1, kZeile2, "Zwei"}};
    for (const auto& text : texte) {
        erg::TErgebnisTabelle tab;
        try {
            TleVerarbeiten(text, tab);
            ADD_FAILURE();
        } catch (const Rechenfehler& x) {
            const std::string m = x.what();
            EXPECT_EQ(m.find("Datensatz 2 (Zwei)"), 0u) << m;
            EXPECT_NE(m.find("Prüfsumme"), std::string::npos) << m;
            EXPECT_NE(m.find("Datensatz 1 (Eins): Zeile 1"), std::string::npos) << m;
        }
        EXPECT_EQ(sattest::Zeilen(tab), 1);
    }
    // Without a wrong checksum before it the error stands alone.
    erg::TErgebnisTabelle tab;
    try {
        TleVerarbeiten({"Eins", kZeile1, kZeile2, "Zwei", kZeile2, kZeile1}, tab);
        ADD_FAILURE();
    } catch (const Rechenfehler& x) {
        EXPECT_EQ(std::string(x.what()).find("Prüfsumme"), std::string::npos) << x.what();
    }
}

TEST(SatellitNoradTle, LangeNamenszeileWirdImFehlerGekuerzt)
{
    // A name line of 4096 bytes (2048 two-byte letters) before a broken set.
    std::string name;
    for (int i = 0; i < 2048; ++i)
        name += "Ä";
    erg::TErgebnisTabelle tab;
    try {
        TleVerarbeiten({name, kZeile2, kZeile1}, tab);
        ADD_FAILURE();
    } catch (const Rechenfehler& x) {
        const std::string m = x.what();
        // The name's first 60 letters and "…", the rest of the message whole.
        std::string kurz;
        for (int i = 0; i < 60; ++i)
            kurz += "Ä";
        EXPECT_EQ(m.find("Datensatz 1 (" + kurz + "…): die zweite Zeile ist keine Elementzeile 1"), 0u) << m;
        EXPECT_LT(m.size(), 300u);
    }
}

TEST(SatellitNoradTle, LeererTextNurKopfzeile)
{
    erg::TErgebnisTabelle tab;
    EXPECT_EQ(TleVerarbeiten(TleZeilen(""), tab), "");
    EXPECT_EQ(sattest::Zeilen(tab), 0);
    EXPECT_EQ(tab.Cell(19, 0), "Apogäum");
    // CR LF lines and empty lines at the end.
    EXPECT_EQ(TleVerarbeiten(TleZeilen(kName + "\r\n" + kZeile1 + "\r\n" + kZeile2 + "\r\n\r\n"), tab), "");
    EXPECT_EQ(sattest::Zeilen(tab), 1);
}

}  // namespace
