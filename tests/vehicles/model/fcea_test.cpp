// The exchange with FCEA2 without the program: input text, result parse,
// lookup of the program, the exchange files.
#include "vehicles/model/fcea.hpp"

#include "common/test_env.hpp"
#include "platform/ordner.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>

namespace {

// The example of the exchange: O2(L)/H2(L), O/F 6, 100 bar, area ratio 50.
const CEABetriebspunkt kBeispiel{0, 1, 6, 100, 50};

// Compares the whole text, so the order of the lines, the two decimals and the final line break
// are fixed as well.
TEST(CEAEingabe, BeispielByteFuerByte)
{
    EXPECT_EQ(CEAEingabeText(kBeispiel),
              "problem\n"
              "o/f=6.00\n"
              "rocket  equilibrium  frozen  nfz=1\n"
              "p,bar=100.00\n"
              "sup,ae/at=50.00\n"
              "react\n"
              "fuel=H2(L) t,k=20.17,wt=100\n"
              "oxid=O2(L) t,k=90.17,wt=100\n"
              "output\n"
              "siunits\n"
              "short\n"
              "plot ivac isp ivacfz ispfz p pip aeat\n"
              "end\n");
}

TEST(CEAEingabe, MMHIstDasGemischAusHydrazinUndUDMH)
{
    // Oxidiser index 2 gives N2O4, fuel index 0 the mixture.
    const std::string t = CEAEingabeText({2, 0, 1.65, 20.5, 60.125});
    EXPECT_NE(t.find("react\nfuel=N2H4(L) t,k=293,wt=50\nfuel=C2H8N2(L),UDMH t,k=293,wt=50\n"
                     "oxid=N2O4(L) t,k=293,wt=100\noutput\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("MMH"), std::string::npos);
    // Two decimals, ties away from zero.
    EXPECT_NE(t.find("o/f=1.65\n"), std::string::npos);
    EXPECT_NE(t.find("p,bar=20.50\n"), std::string::npos);
    // 60.125 is exact in binary and therefore a true tie. Rounding to the even digit, as printf
    // commonly does, would write 60.12.
    EXPECT_NE(t.find("sup,ae/at=60.13\n"), std::string::npos);
}

TEST(CEAEingabe, DezimalpunktAuchMitDeutschemGebietsschema)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "Locale de_DE.UTF-8 ist nicht installiert";
    // Both directions, writing and reading, run under the German locale. The results are only
    // judged after the reset, so that a failing check cannot leave the locale switched.
    const std::string t = CEAEingabeText(kBeispiel);
    const auto r = CEAErgebnisAuswerten("#\n1\n2\n 4476.4 4290.4 4279.2 4124.7 0.1609\n");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(t, CEAEingabeText(kBeispiel));
    EXPECT_NE(t.find("o/f=6.00\n"), std::string::npos);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->Muendungsdruck, 0.1609);
}

TEST(CEAEingabe, PruefungVorDemStart)
{
    struct Fall {
        CEABetriebspunkt p;
        const char* meldung;  // nullptr: usable
        const char* feld;
    };
    // The limits hold for the numbers as the input file holds them, with two
    // decimals: 0.004 is written "0.00", 1.004 "1.00", 0.006 "0.01".
    const Fall faelle[] = {
        {kBeispiel, nullptr, ""},
        {{5, 8, 0.01, 0.01, 1.01}, nullptr, ""},
        {{0, 1, 0.006, 0.006, 1.006}, nullptr, ""},
        {{0, 1, 0, 100, 50}, kMeldungMischung, "of"},
        {{0, 1, -6, 100, 50}, kMeldungMischung, "of"},
        {{0, 1, 0.004, 100, 50}, kMeldungMischungZweiStellen, "of"},
        {{0, 1, 6, 0, 50}, kMeldungBrennkammerdruck, "pc"},
        {{0, 1, 6, 0.004, 50}, kMeldungBrennkammerdruckZweiStellen, "pc"},
        {{0, 1, 6, 100, 1}, kMeldungExpansion, "eps"},
        {{0, 1, 6, 100, 0.5}, kMeldungExpansion, "eps"},
        {{0, 1, 6, 100, 1.004}, kMeldungExpansionZweiStellen, "eps"},
        {{-1, 1, 6, 100, 50}, kMeldungTreibstoffWaehlen, ""},
        {{6, 1, 6, 100, 50}, kMeldungTreibstoffWaehlen, ""},
        {{0, 9, 6, 100, 50}, kMeldungTreibstoffWaehlen, ""},
    };
    // The three names passed in are the ones that come back in Feld, for O/F, pressure and area
    // ratio in this order. A wrong propellant has no field of its own and leaves Feld empty.
    // Oxidiser 5 and fuel 8 are the last valid indices; 6 and 9 are refused.
    for (const Fall& f : faelle) {
        const Eingabefehler e = CEAPunktPruefen(f.p, {"of", "pc", "eps"});
        if (f.meldung)
            EXPECT_EQ(e.Meldung, f.meldung) << f.p.OF << " " << f.p.Brennkammerdruck << " " << f.p.Flaechenverhaeltnis;
        else
            EXPECT_FALSE(e) << e.Meldung;
        EXPECT_EQ(e.Feld, f.feld) << e.Meldung;
    }
    // NAN makes every comparison false, so a plain test for "not above 0" would let it through.
    // Infinity is above each lower limit and has to be refused on its own.
    EXPECT_TRUE(CEAPunktPruefen({0, 1, NAN, 100, 50}));
    EXPECT_TRUE(CEAPunktPruefen({0, 1, 6, INFINITY, 50}));
}

TEST(CEAErgebnis, VierteZeileMittelwerte)
{
    // The stand-in's layout: a label line, then chamber, throat and exit.
    const std::string plt =
        "#           ivac            isp         ivacfz          ispfz              p            pip           aeat\n"
        "   0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  1.0000000E+02  1.0000000E+00  0.0000000E+00\n"
        "   2.8515723E+03  1.5210257E+03  2.8218550E+03  1.5377911E+03  5.7574506E+01  1.7368799E+00  1.0000000E+00\n"
        "   4.4764000E+03  4.2904000E+03  4.2792000E+03  4.1247000E+03  1.6090000E-01  6.2144726E+02  5.0000000E+01\n";
    const auto r = CEAErgebnisAuswerten(plt);
    ASSERT_TRUE(r);
    // Means worked by hand: (4290.4 + 4124.7) / 2, (4476.4 + 4279.2) / 2.
    EXPECT_NEAR(r->ImpulsSL, 4207.55, 1e-9);
    EXPECT_NEAR(r->ImpulsVakuum, 4377.8, 1e-9);
    // The pressure is taken from the exit row as it stands, not averaged; the 100 bar of the
    // chamber row are ignored.
    EXPECT_NEAR(r->Muendungsdruck, 0.1609, 1e-12);
}

TEST(CEAErgebnis, BlankfolgenUndZeilenenden)
{
    // The plain form of the row serves as reference. The variants below differ only in blanks and
    // tabs, line ends, extra text after the fifth field, a missing last line break, or signs and
    // exponents.
    const auto einfach = CEAErgebnisAuswerten("a\nb\nc\n4476.4 4290.4 4279.2 4124.7 0.1609\n");
    ASSERT_TRUE(einfach);
    for (const char* plt : {"a\nb\nc\n   4476.4     4290.4 4279.2  \t 4124.7      0.1609   \n",
                            "a\r\nb\r\nc\r\n4476.4 4290.4 4279.2 4124.7 0.1609\r\n",
                            "a\nb\nc\n4476.4 4290.4 4279.2 4124.7 0.1609 621.4 50.0 17 more",
                            "a\nb\nc\n+4476.4 4.2904E3 4279.2 4124.7 1.609e-1"}) {
        const auto r = CEAErgebnisAuswerten(plt);
        ASSERT_TRUE(r) << plt;
        EXPECT_DOUBLE_EQ(r->ImpulsSL, einfach->ImpulsSL) << plt;
        EXPECT_DOUBLE_EQ(r->ImpulsVakuum, einfach->ImpulsVakuum) << plt;
        EXPECT_DOUBLE_EQ(r->Muendungsdruck, einfach->Muendungsdruck) << plt;
    }
}

TEST(CEAErgebnis, UnbrauchbareDateien)
{
    // Some of these consist of valid doubles and fail only later: 1.7e308 + 1.7e308 overflows
    // before it can be halved, and 1e306 bar times 1000 exceeds the range of a double.
    for (const char* plt : {
             "",
             "#\n0 0 0 0 100\n1 1 1 1 50\n",                    // three lines only
             "#\n0 0 0 0 100\n1 1 1 1 50\n\n",                  // empty fourth line
             "#\n0\n1\n4476.4 4290.4 4279.2 4124.7\n",          // four fields
             "#\n0\n1\n4476.4 abc 4279.2 4124.7 0.16\n",        // not a number
             "#\n0\n1\n4476.4 4290.4x 4279.2 4124.7 0.16\n",    // trailing garbage
             "#\n0\n1\n4476.4 4290.4 4279.2 4124.7 0,16\n",     // decimal comma
             "#\n0\n1\n2578.3 2407.2 0.0 0.0 0.43\n",           // frozen expansion failed
             "#\n0\n1\n4476.4 4290.4 4279.2 -4124.7 0.16\n",    // negative impulse
             "#\n0\n1\n4476.4 4290.4 4279.2 4124.7 -0.16\n",    // negative pressure
             "#\n0\n1\n4476.4 4290.4 nan 4124.7 0.16\n",        // not finite
             "#\n0\n1\n4476.4 4290.4 4279.2 4124.7 +-0\n",      // two signs: no number (passed as 0)
             "#\n0\n1\n+-4476.4 4290.4 4279.2 4124.7 0.16\n",   // two signs on an impulse
             "#\n0\n1\n********** 4290.4 4279.2 4124.7 0.16\n",  // Fortran overflow
             "#\n0\n1\n1e400 4290.4 4279.2 4124.7 0.16\n",       // beyond the doubles
             // Finite numbers whose means or whose pressure in mbar overflow,
             // and values no chemical propellant gives.
             "#\n0\n1\n1e308 1e308 1e308 1e308 1e308\n",
             "#\n0\n1\n1.7e308 4290.4 1.7e308 4124.7 0.16\n",
             "#\n0\n1\n4476.4 4290.4 4279.2 4124.7 1e306\n",
             "#\n0\n1\n4476.4 4290.4 4279.2 4124.7 1.0001e9\n",
             "#\n0\n1\n4476.4 1.0001e5 4279.2 4124.7 0.16\n",
             "#\n0\n1\n4476.4 4290.4 4279.2 9.99 0.16\n",
             "#\n0\n1\n4476.4 4290.4 1e-300 4124.7 0.16\n",
         })
        EXPECT_FALSE(CEAErgebnisAuswerten(plt)) << plt;
    // The limits themselves are plausible.
    const auto r = CEAErgebnisAuswerten("#\n0\n1\n1e5 10 1e5 10 1e9\n");
    // Impulses from 10 to 1e5 and pressures up to 1e9 are accepted, limits included; 9.99,
    // 1.0001e5 and 1.0001e9 above lie just outside.
    ASSERT_TRUE(r);
    // An exact comparison is possible because both averaged columns hold the same whole number.
    EXPECT_EQ(r->ImpulsVakuum, 1e5);
    EXPECT_EQ(r->ImpulsSL, 10);
    EXPECT_EQ(r->Muendungsdruck, 1e9);
}

// Provides two empty folders, one in the role of the settings folder and one in that of the
// program folder. The program path holds for the whole process, so it is cleared after each test.
struct Programmordner : ::testing::Test {
    std::string einst, prog;
    void SetUp() override
    {
        einst = testenv::make_temp_dir("einst") + "/";
        prog = testenv::make_temp_dir("prog") + "/";
    }
    void TearDown() override { SetzeFCEA2Pfad(""); }
};

// Adds the candidates from the lowest rank to the highest, so each new file has to displace the
// previous find. The rank is FCEA2.exe in the settings folder, then FCEA2 there, then FCEA2 in the
// program folder.
TEST_F(Programmordner, SucheEinstellungsordnerVorProgrammordner)
{
    EXPECT_EQ(FCEA2PfadSuchen(einst, prog), "");
    // A folder of that name is no program.
    std::filesystem::create_directory(einst + "FCEA2.exe");
    EXPECT_EQ(FCEA2PfadSuchen(einst, prog), "");
    // One byte of content is enough: the search asks only for a regular file, not whether it can
    // be run.
    testenv::write_file(prog + "FCEA2", "x");
    EXPECT_EQ(FCEA2PfadSuchen(einst, prog), prog + "FCEA2");
    testenv::write_file(einst + "FCEA2", "x");
    EXPECT_EQ(FCEA2PfadSuchen(einst, prog), einst + "FCEA2");
    // The directory has to go first, since a file of the same name could not be written while it
    // exists.
    std::filesystem::remove(einst + "FCEA2.exe");
    testenv::write_file(einst + "FCEA2.exe", "x");
    EXPECT_EQ(FCEA2PfadSuchen(einst, prog), einst + "FCEA2.exe");
}

// An empty path and a path to a file that does not exist are reported with the same message.
TEST_F(Programmordner, PruefenMeldetFehlendesProgramm)
{
    // The program as it is named here, every place searched, and the
    // commands that build it.
    const std::string meldung = "FCEA2 nicht gefunden (gesucht: FCEA2.exe und FCEA2 in " + EinstellungsOrdner() +
                                ", FCEA2 in " + ProgrammOrdner() +
                                ").\rDie Befehle \"bash scripts/start.sh\" und \"bash scripts/test.sh\" bauen FCEA2 "
                                "nach build/bin/, sofern gfortran und das Debian-Paket rocketcea zu haben sind.";
    SetzeFCEA2Pfad("");
    EXPECT_EQ(FCEA2Pruefen(), meldung);
    SetzeFCEA2Pfad(prog + "FCEA2");
    EXPECT_EQ(FCEA2Pruefen(), meldung);
    // A failed check must not leave exchange files behind.
    EXPECT_FALSE(std::filesystem::exists(prog + "junk"));
}

// Goes through one exchange by hand, in the order of a real run: check, write the input, read the
// result. The files all lie in the folder of the program.
TEST_F(Programmordner, AustauschdateienNebenDemProgramm)
{
    testenv::write_file(prog + "FCEA2", "x");
    SetzeFCEA2Pfad(prog + "FCEA2");
    EXPECT_EQ(FCEA2Ordner(), prog);
    // The check has a side effect: when it succeeds it has also written "junk", which the next
    // line relies on.
    ASSERT_FALSE(FCEA2Pruefen());
    EXPECT_EQ(testenv::read_file(prog + "junk"), "temp\n");

    CEAEingabeSchreiben(kBeispiel);
    EXPECT_EQ(testenv::read_file(prog + "temp.inp"), CEAEingabeText(kBeispiel));
    EXPECT_EQ(CEAPlotPfad(), prog + "temp.plt");
    // A missing result file gives an empty optional and no exception.
    EXPECT_FALSE(CEAErgebnisLesen());
    testenv::write_file(prog + "temp.plt", "#\n0\n1\n4476.4 4290.4 4279.2 4124.7 0.1609\n");
    // The file written just before is found although the previous read came back empty, so that
    // earlier outcome is not remembered.
    ASSERT_TRUE(CEAErgebnisLesen());
    EXPECT_NEAR(CEAErgebnisLesen()->ImpulsVakuum, 4377.8, 1e-9);
}

}  // namespace
