// Stage-list files and the stage database file.
#include "vehicles/model/stufendateien.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace {

struct Stufendateien : ::testing::Test {
    std::string ordner;
    void SetUp() override
    {
        ordner = testenv::make_temp_dir("stufen") + "/";
        SetzeZorbelDatenordner(ordner);
        ZorbeltabellenLeeren();
    }
    void TearDown() override
    {
        SetzeZorbelDatenordner("");
        ZorbeltabellenLeeren();
    }
    void schreibe(const std::string& name, const std::string& bytes)
    {
        std::ofstream(ordner + name, std::ios::binary) << bytes;
    }
    std::string lies(const std::string& name) { return platform::read_file(ordner + name).bytes; }
};

TEST_F(Stufendateien, ListeLesenMitPunktKommaUndFehlern)
{
    schreibe("Oberstufe.stuf",
             "NAME=A\r\nVOLL=1000.5\r\nLEER=100,5\r\nIMPULS=\r\nIMPULSBODEN=2900\r\n"
             "ohne Gleichheitszeichen\r\nname=\xD6lstufe\nvoll=7\nFARBE=3\n");
    Stufenfeld l;
    const Ladeergebnis r = StufenlisteLesen("/irgendwo/anders/Oberstufe.stuf", l);
    EXPECT_EQ(r.Zustand, Ladezustand::Gelesen);
    ASSERT_EQ(l.Anzahl, 2);
    EXPECT_EQ(l.Namen[1], "A");
    EXPECT_EQ(l.Vollmasse[1], 1000.5);
    EXPECT_EQ(l.Leermasse[1], 100.5);
    EXPECT_EQ(l.Impuls[1], 0);  // a line without a value does nothing
    EXPECT_EQ(l.Impulsboden[1], 2900);
    EXPECT_EQ(l.Namen[2], "Ölstufe");  // Windows-1252 on disk, UTF-8 in memory
    EXPECT_EQ(l.Vollmasse[2], 7);
}

// A value that is no number within the limit of typed numbers (NaN, 1E308,
// a second sign; "x" used to be passed over without a word) is not taken:
// its line is without effect, the stage stays in the list (it was once left
// out, and the list's next save deleted it), and one message names the
// file, each stage and each key.
TEST_F(Stufendateien, UngueltigeZahlenBleibenOhneWirkung)
{
    std::filesystem::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Zahlen.stuf",
                               ordner + "Kickstufe.stuf");
    Stufenfeld l;
    const Ladeergebnis r = StufenlisteLesen("Kickstufe.stuf", l);
    EXPECT_EQ(r.Zustand, Ladezustand::Gelesen);
    EXPECT_EQ(r.Abgewiesen, 3);
    ASSERT_EQ(l.Anzahl, 5);
    EXPECT_EQ(l.Namen[1], "Gut");
    EXPECT_EQ(l.Impulsboden[1], 2900);
    EXPECT_EQ(l.Namen[2], "Nan");
    EXPECT_EQ(l.Vollmasse[2], 0);
    EXPECT_EQ(l.Namen[3], "Riesig");
    EXPECT_EQ(l.Leermasse[3], 0);
    EXPECT_EQ(l.Namen[4], "Zwei Vorzeichen");
    EXPECT_EQ(l.Impuls[4], 0);
    EXPECT_EQ(l.Namen[5], "Auch gut");
    EXPECT_EQ(l.Vollmasse[5], 20);
    EXPECT_EQ(l.Impulsboden[5], 0);
    EXPECT_EQ(r.Meldung, "Aus der Stufenliste " + ordner + "Kickstufe.stuf wurden diese Werte nicht übernommen:\r"
                         "Stufe 2 (Nan): Der Wert von VOLL (\"NaN\") ist keine gültige Zahl. Die Zeile bleibt ohne "
                         "Wirkung.\r"
                         "Stufe 3 (Riesig): Der Wert von LEER darf höchstens 1.000.000.000.000 betragen. Die Zeile "
                         "bleibt ohne Wirkung.\r"
                         "Stufe 4 (Zwei Vorzeichen): Der Wert von IMPULS (\"+-1.5E+08\") ist keine gültige Zahl. Die "
                         "Zeile bleibt ohne Wirkung.\r"
                         "Die Datei bleibt unverändert, solange die Liste nicht gespeichert wird.");

    // The stage database: NaN, infinity or 1E308 in a field gives 0 there;
    // every record stays.
    TStufenfeld db;
    const Ladeergebnis d =
        StufendatenbankLesen(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Stufendaten.dat", db);
    EXPECT_EQ(d.Zustand, Ladezustand::Gelesen);
    EXPECT_EQ(d.Abgewiesen, 3);
    ASSERT_EQ(db.size(), 5u);
    EXPECT_EQ(db[0].Name, "Gut");
    EXPECT_EQ(db[1].Name, "Nan");
    EXPECT_EQ(db[1].Vollmasse, 0);
    EXPECT_EQ(db[1].Leermasse, 100);  // the record's other values as they stand
    EXPECT_EQ(db[2].Name, "Unendlich");
    EXPECT_EQ(db[2].Schub, 0);
    EXPECT_EQ(db[3].Name, "Riesig");
    EXPECT_EQ(db[3].Flaeche, 0);
    EXPECT_EQ(db[3].Vollmasse, 1000);
    EXPECT_EQ(db[4].Name, "Auch gut");
    EXPECT_EQ(db[4].Flaeche, 3);
    EXPECT_EQ(d.Meldung, "Aus der Stufendatenbank " + std::string(ZORBEL_TEST_DATA) +
                             "/vehicles/lesefehler/Stufendaten.dat wurden diese Werte nicht übernommen:\r"
                             "Stufe 2 (Nan): Der Wert von Vollmasse ist keine gültige Zahl. Stattdessen gilt der Wert 0.\r"
                             "Stufe 3 (Unendlich): Der Wert von Schub ist keine gültige Zahl. Stattdessen gilt der Wert "
                             "0.\r"
                             "Stufe 4 (Riesig): Der Wert von Flaeche darf höchstens 1.000.000.000.000 betragen. "
                             "Stattdessen gilt der Wert 0.\r"
                             "Die Datei bleibt unverändert, solange die Datenbank nicht geändert wird.");

    // Many such values in one list: the first ten named, the rest counted.
    std::string viele = "NAME=V\r\n";
    for (int k = 0; k < 12; ++k)
        viele += "IMPULS=nan\r\n";
    schreibe("Booster.stuf", viele);
    const Ladeergebnis v = StufenlisteLesen("Booster.stuf", l);
    EXPECT_EQ(v.Abgewiesen, 12);
    EXPECT_EQ(l.Anzahl, 1);
    EXPECT_NE(v.Meldung.find("Wirkung.\r... und 2 weitere Werte.\rDie Datei bleibt"), std::string::npos) << v.Meldung;
}

TEST_F(Stufendateien, NeuerEintragBeginntLeer)
{
    // Read into a list that still holds another list's stages: a stage whose
    // file lacks a key shows 0 there, not the earlier list's value.
    Stufenfeld l;
    l.Anzahl = 1;
    l.Namen[1] = "Alt";
    l.Vollmasse[1] = 5000;
    l.Leermasse[1] = 500;
    l.Impuls[1] = 3000;
    l.Impulsboden[1] = 2500;
    schreibe("Booster.stuf", "NAME=Neu\r\nLEER=70\r\n");
    StufenlisteLesen("Booster.stuf", l);
    ASSERT_EQ(l.Anzahl, 1);
    EXPECT_EQ(l.Namen[1], "Neu");
    EXPECT_EQ(l.Vollmasse[1], 0);
    EXPECT_EQ(l.Leermasse[1], 70);
    EXPECT_EQ(l.Impuls[1], 0);
    EXPECT_EQ(l.Impulsboden[1], 0);
}

TEST_F(Stufendateien, FehlendeListeBleibtUnveraendert)
{
    Stufenfeld l;
    l.Anzahl = 1;
    l.Namen[1] = "Alt";
    EXPECT_EQ(StufenlisteLesen("Booster.stuf", l).Zustand, Ladezustand::Fehlt);
    EXPECT_EQ(l.Anzahl, 1);
}

TEST_F(Stufendateien, ZuVieleStufenWerdenAbgeschnitten)
{
    std::string t = "VOLL=5\r\n";  // before the first NAME: no entry to go to
    for (int i = 0; i < 205; ++i)
        t += "NAME=S" + std::to_string(i) + "\r\nVOLL=" + std::to_string(i) + "\r\n";
    schreibe("gesamt.stuf", t);
    Stufenfeld l;
    const Ladeergebnis r = StufenlisteLesen("gesamt.stuf", l);
    EXPECT_EQ(l.Anzahl, 200);
    EXPECT_EQ(l.Vollmasse[200], 199);
    EXPECT_EQ(l.Vollmasse[1], 0);
    EXPECT_FALSE(r.Meldung.empty());
}

TEST_F(Stufendateien, ListeSchreibenSortiertMitEinerNachkommastelle)
{
    Stufenfeld l;
    l.Anzahl = 2;
    l.Namen[1] = "b";
    l.Vollmasse[1] = 12345.67;
    l.Leermasse[1] = -12.34;
    l.Namen[2] = "Ä";
    l.Vollmasse[2] = 0;
    l.Leermasse[2] = 0.05;
    l.Impuls[2] = 4420;
    l.Impulsboden[2] = 1e6;
    ASSERT_EQ(StufenlisteSchreiben("Kickstufe.stuf", l), "");
    EXPECT_EQ(l.Namen[1], "b");  // the caller's list is sorted
    EXPECT_EQ(lies("Kickstufe.stuf"),
              "NAME=b\r\nVOLL=12345.7\r\nLEER=-12.3\r\nIMPULS=0.0\r\nIMPULSBODEN=0.0\r\n"
              "NAME=\xC4\r\nVOLL=0.0\r\nLEER=0.1\r\nIMPULS=4420.0\r\nIMPULSBODEN=1000000.0\r\n");
    Stufenfeld zurueck;
    StufenlisteLesen("Kickstufe.stuf", zurueck);
    EXPECT_EQ(zurueck.Anzahl, 2);
    EXPECT_EQ(zurueck.Namen[2], "Ä");
    EXPECT_EQ(zurueck.Impuls[2], 4420);

    // Values at the limit of typed numbers read back.
    l.Vollmasse[1] = 1e12;
    l.Leermasse[1] = -1e12;
    ASSERT_EQ(StufenlisteSchreiben("Kickstufe.stuf", l), "");
    zurueck = Stufenfeld{};
    EXPECT_TRUE(StufenlisteLesen("Kickstufe.stuf", zurueck).Meldung.empty());
    EXPECT_EQ(zurueck.Vollmasse[1], l.Vollmasse[1]);
    EXPECT_EQ(zurueck.Leermasse[1], l.Leermasse[1]);

    // Beyond 18 digits before the point the general form is written (the
    // largest double was written above itself and read back as 0); read,
    // such a value is beyond the limit and not taken, the stage stays.
    l.Vollmasse[1] = std::numeric_limits<double>::max();
    ASSERT_EQ(StufenlisteSchreiben("Kickstufe.stuf", l), "");
    const std::string text = lies("Kickstufe.stuf");
    const auto anfang = text.find("VOLL=") + 5;
    double v = 0;
    ASSERT_TRUE(StrToFloatMitPunkt(text.substr(anfang, text.find('\r', anfang) - anfang), v));
    EXPECT_EQ(v, l.Vollmasse[1]);
    zurueck = Stufenfeld{};
    EXPECT_EQ(StufenlisteLesen("Kickstufe.stuf", zurueck).Abgewiesen, 1);
    EXPECT_EQ(zurueck.Anzahl, 2);
    EXPECT_EQ(zurueck.Vollmasse[1], 0);
    EXPECT_EQ(zurueck.Leermasse[1], l.Leermasse[1]);
}

TEST_F(Stufendateien, NameAusserhalbVonWindows1252BleibtErhalten)
{
    Stufenfeld l;
    l.Anzahl = 1;
    l.Namen[1] = "Łódź";
    ASSERT_EQ(StufenlisteSchreiben("gesamt.stuf", l), "");
    EXPECT_EQ(lies("gesamt.stuf"), "\xEF\xBB\xBFNAME=Łódź\r\nVOLL=0.0\r\nLEER=0.0\r\nIMPULS=0.0\r\nIMPULSBODEN=0.0\r\n");
    Stufenfeld zurueck;
    StufenlisteLesen("gesamt.stuf", zurueck);
    ASSERT_EQ(zurueck.Anzahl, 1);
    EXPECT_EQ(zurueck.Namen[1], "Łódź");
}

// A stage list or stage database that cannot be read (here a folder of
// that name): the message is the read error, which names the path once and
// says why.
TEST_F(Stufendateien, UnlesbareDateiNenntIhrenPfadEinmal)
{
    std::filesystem::create_directory(ordner + "Ordner.stuf");
    const std::string meldung =
        "Die Datei \"" + ordner + "Ordner.stuf\" konnte nicht gelesen werden: Der Pfad ist ein Ordner.";
    Stufenfeld l;
    const Ladeergebnis liste = StufenlisteLesen("Ordner.stuf", l);
    EXPECT_EQ(liste.Zustand, Ladezustand::Fehler);
    EXPECT_EQ(liste.Meldung, meldung);
    TStufenfeld db;
    const Ladeergebnis datenbank = StufendatenbankLesen(ordner + "Ordner.stuf", db);
    EXPECT_EQ(datenbank.Zustand, Ladezustand::Fehler);
    EXPECT_EQ(datenbank.Meldung, meldung);
}

TEST_F(Stufendateien, ListeNichtSchreibbarNenntPfad)
{
    Stufenfeld l;
    l.Anzahl = 1;
    l.Namen[1] = std::string("A");
    SetzeZorbelDatenordner(ordner + "fehlt/");
    EXPECT_EQ(StufenlisteSchreiben("Booster.stuf", l), "Die Datei \"" + ordner +
                                                           "fehlt/Booster.stuf\" konnte nicht gespeichert werden: Der "
                                                           "Ordner oder die Datei existiert nicht.");
}

TEST_F(Stufendateien, DatenbankMit165BytesHatZweiRecords)
{
    const std::string pfad = std::string(ZORBEL_TEST_DATA) + "/vehicles/Stufendaten.dat";
    TStufenfeld db;
    db.push_back({});  // replaced, not appended to
    const Ladeergebnis r = StufendatenbankLesen(pfad, db);
    EXPECT_EQ(r.Zustand, Ladezustand::Gelesen);
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(db[0].Name, "Centaur");
    EXPECT_EQ(db[0].Vollmasse, 23000);
    EXPECT_EQ(db[0].Leermasse, 2250);
    EXPECT_EQ(db[0].Impuls, 4420);
    EXPECT_EQ(db[0].Schub, 99000);
    EXPECT_EQ(db[0].SchubBoden, 0);
    EXPECT_EQ(db[0].Flaeche, 10.2);
    EXPECT_EQ(StufennameText(db[1]), "Ölstufe");
    EXPECT_EQ(db[1].Leermasse, 100.25);

    // Written back, the two whole records are the same bytes (the unused
    // name bytes included); the trailing partial record is gone.
    Stufendatenbank = db;
    const std::string ziel = ordner + "Stufendaten.dat";
    ASSERT_EQ(StufendatenbankSchreiben(ziel), "");
    const std::string original = platform::read_file(pfad).bytes;
    EXPECT_EQ(platform::read_file(ziel).bytes, original.substr(0, 160));
}

TEST_F(Stufendateien, DatenbankNamenslaengeUndBeschaedigteDateien)
{
    Stufendatenbank.clear();
    const std::string dreissig(30, 'N');
    ASSERT_TRUE(StufeInDatenbankAufnehmen(dreissig, 1, 2, 3, 4, 5, 6));
    const std::string ziel = ordner + "Stufendaten.dat";
    ASSERT_EQ(StufendatenbankSchreiben(ziel), "");
    std::string bytes = platform::read_file(ziel).bytes;
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 30);
    EXPECT_EQ(bytes[31], '\0');
    TStufenfeld db;
    StufendatenbankLesen(ziel, db);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].Name, dreissig);
    EXPECT_EQ(db[0].Flaeche, 6);

    // A length byte above 31 reads as 31.
    bytes[0] = static_cast<char>(200);
    schreibe("kaputt.dat", bytes);
    StufendatenbankLesen(ordner + "kaputt.dat", db);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].Name.size(), 31u);

    // Missing file: empty.
    EXPECT_EQ(StufendatenbankLesen(ordner + "fehlt.dat", db).Zustand, Ladezustand::Fehlt);
    EXPECT_TRUE(db.empty());
}

TEST(StrToFloatMitPunkt, PunktOderKomma)
{
    double v = 0;
    EXPECT_TRUE(StrToFloatMitPunkt("1000.5", v));
    EXPECT_EQ(v, 1000.5);
    EXPECT_TRUE(StrToFloatMitPunkt("100,5", v));
    EXPECT_EQ(v, 100.5);
    EXPECT_TRUE(StrToFloatMitPunkt("-1.5E3", v));
    EXPECT_EQ(v, -1500);
    EXPECT_FALSE(StrToFloatMitPunkt("1.000,5", v));
    EXPECT_FALSE(StrToFloatMitPunkt("x", v));
    EXPECT_FALSE(StrToFloatMitPunkt("", v));
}

}  // namespace
