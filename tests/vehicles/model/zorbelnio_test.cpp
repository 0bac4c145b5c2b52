// Start-up load and end-of-run writing of the vehicle tables.
#include "vehicles/model/stufendateien.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct Zorbelnio : ::testing::Test {
    std::string ordner;
    void SetUp() override
    {
        ordner = testenv::make_temp_dir("zorbelnio") + "/";
        SetzeZorbelDatenordner(ordner);
        ZorbelnioZuruecksetzen();
    }
    void TearDown() override
    {
        SetzeZorbelDatenordner("");
        ZorbelnioZuruecksetzen();
    }
    void schreibe(const std::string& name, const std::string& bytes)
    {
        std::ofstream(ordner + name, std::ios::binary) << bytes;
    }
    void fixtures()
    {
        fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat", ordner + "Zorbel.qivdat");
        fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Stufendaten.dat", ordner + "Stufendaten.dat");
        schreibe("Booster.stuf", "NAME=GEM\r\nVOLL=19000.0\r\n");
        schreibe("Oberstufe.stuf", "NAME=Centaur\r\nVOLL=23000.0\r\n");
    }
};

TEST_F(Zorbelnio, StartLiestAlleTabellen)
{
    fixtures();
    const std::vector<Meldung> m = ZorbelnioInitialisieren();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(Zorbelanzahl, 2);
    EXPECT_EQ(Stufenlisten[1].Anzahl, 1);
    EXPECT_EQ(Stufenlisten[1].Namen[1], "GEM");
    EXPECT_EQ(Stufenlisten[3].Namen[1], "Centaur");
    EXPECT_EQ(Stufenlisten[2].Anzahl, 0);
    EXPECT_EQ(Stufendatenbank.size(), 2u);
}

TEST_F(Zorbelnio, ErsterStartOhneDateien)
{
    const std::vector<Meldung> m = ZorbelnioInitialisieren();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].Fehler);
    EXPECT_EQ(m[0].Text, "Datei: Zorbel.qivdat existiert nicht!");
    EXPECT_EQ(Zorbelanzahl, 0);
    // Nothing changed: nothing written.
    EXPECT_TRUE(ZorbelnioFinalisieren().empty());
    EXPECT_FALSE(fs::exists(ordner + "Stufendaten.dat"));
    // A stage added to the (absent) database is written at the end.
    StufeInDatenbankAufnehmen("Neu", 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(ZorbelnioFinalisieren().empty());
    EXPECT_EQ(fs::file_size(ordner + "Stufendaten.dat"), 80u);
}

TEST_F(Zorbelnio, EndeSchreibtNurGeaendertes)
{
    fixtures();
    ZorbelnioInitialisieren();
    const std::string db = platform::read_file(ordner + "Stufendaten.dat").bytes;
    fs::remove(ordner + "Booster.stuf");
    fs::remove(ordner + "Stufendaten.dat");
    EXPECT_TRUE(ZorbelnioFinalisieren().empty());
    EXPECT_FALSE(fs::exists(ordner + "Booster.stuf"));
    EXPECT_FALSE(fs::exists(ordner + "Stufendaten.dat"));

    Stufenlisten[2].Anzahl = 1;
    Stufenlisten[2].Namen[1] = "Erste";
    StufenlisteGeaendert[2] = true;
    StufendatenbankSortieren();  // "Centaur" < "\xD6lstufe": already in order
    EXPECT_FALSE(StufendatenbankGeaendert);
    StufeInDatenbankAufnehmen("Dritte", 7, 8, 9, 0, 0, 0);
    EXPECT_TRUE(ZorbelnioFinalisieren().empty());
    EXPECT_TRUE(fs::exists(ordner + "Erststufe.stuf"));
    EXPECT_FALSE(fs::exists(ordner + "Booster.stuf"));
    const std::string neu = platform::read_file(ordner + "Stufendaten.dat").bytes;
    EXPECT_EQ(neu.substr(0, 160), db.substr(0, 160));
    EXPECT_EQ(neu.size(), 240u);
}

TEST_F(Zorbelnio, UnlesbareDateiWirdNieUeberschrieben)
{
    fixtures();
    // A folder where the database should be: it cannot be read.
    fs::remove(ordner + "Stufendaten.dat");
    fs::create_directory(ordner + "Stufendaten.dat");
    fs::remove(ordner + "Oberstufe.stuf");
    fs::create_directory(ordner + "Oberstufe.stuf");
    const std::vector<Meldung> m = ZorbelnioInitialisieren();
    EXPECT_EQ(m.size(), 2u);
    StufeInDatenbankAufnehmen("Neu", 1, 2, 3, 4, 5, 6);
    Stufenlisten[3].Anzahl = 1;
    StufenlisteGeaendert[3] = true;
    EXPECT_TRUE(ZorbelnioFinalisieren().empty());
    EXPECT_TRUE(fs::is_directory(ordner + "Stufendaten.dat"));
    EXPECT_TRUE(fs::is_directory(ordner + "Oberstufe.stuf"));
}

// A default vehicle file that cannot be read is named at the start, in one
// message that says it stays unchanged and is not the current file; it
// marks the list as not read whole (the exit then keeps the backup, which
// the message names). One read with values not taken is named alike, its
// vehicles all loaded. Values of the stage tables not taken are shown as
// errors.
TEST_F(Zorbelnio, UnlesbareStandarddateiWirdGemeldetUndSchontDieSicherung)
{
    const std::string lesefehler = std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/";
    fs::copy_file(lesefehler + "Utf16.qivdat", ordner + "Zorbel.qivdat");
    fs::copy_file(lesefehler + "Stufendaten.dat", ordner + "Stufendaten.dat");
    fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat", ordner + "Sicherung.qivdat");
    std::vector<Meldung> m = ZorbelnioInitialisieren();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[0].Fehler);
    EXPECT_EQ(m[0].Text, "Die Datei Zorbel.qivdat kann nicht als Zorbelndatei gelesen werden: sie ist in UTF-16 "
                         "gespeichert (Zorbelndateien sind Windows-1252 oder UTF-8). Die Liste bleibt leer. Die Datei "
                         "wird nicht überschrieben: Sie ist nicht die geöffnete Datei, beim Speichern wird nach einem "
                         "Dateinamen gefragt. Die Sicherung Sicherung.qivdat im Datenordner wird beim Beenden nicht "
                         "überschrieben.");
    EXPECT_TRUE(m[1].Fehler);
    EXPECT_EQ(m[1].Text.rfind("Aus der Stufendatenbank ", 0), 0u) << m[1].Text;
    EXPECT_EQ(Zorbelanzahl, 0);
    EXPECT_FALSE(ZorbellisteGanzGelesen);
    EXPECT_TRUE(StandardzorbeldateiUnlesbar());
    EXPECT_TRUE(SicherungGesperrt());  // for the whole session
    EXPECT_EQ(Stufendatenbank.size(), 5u);

    // Values not taken: every vehicle read, the file the current one, the
    // list still not read whole.
    ZorbelnioZuruecksetzen();
    EXPECT_FALSE(StandardzorbeldateiUnlesbar());
    fs::remove(ordner + "Zorbel.qivdat");
    fs::copy_file(lesefehler + "Zahlen.qivdat", ordner + "Zorbel.qivdat");
    m = ZorbelnioInitialisieren();
    EXPECT_EQ(Zorbelanzahl, 7);
    EXPECT_FALSE(ZorbellisteGanzGelesen);
    EXPECT_FALSE(StandardzorbeldateiUnlesbar());
    EXPECT_TRUE(SicherungGesperrt());
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0].Text.rfind("Aus der Datei Zorbel.qivdat wurden diese Werte nicht übernommen:", 0), 0u);
    EXPECT_EQ(m[1].Text, "Die Zorbelnliste wurde nicht vollständig gelesen: Die Sicherung Sicherung.qivdat im "
                         "Datenordner wird beim Beenden nicht überschrieben.");
    // A first start (no file) writes no backup either: there is no list to keep.
    ZorbelnioZuruecksetzen();
    fs::remove(ordner + "Zorbel.qivdat");
    fs::remove(ordner + "Sicherung.qivdat");
    m = ZorbelnioInitialisieren();
    EXPECT_FALSE(ZorbellisteGanzGelesen);
    EXPECT_FALSE(StandardzorbeldateiUnlesbar());  // saving may create it
    EXPECT_FALSE(SicherungGesperrt());            // a file read later may be backed up
    EXPECT_EQ(m[0].Text, "Datei: Zorbel.qivdat existiert nicht!");
    // A link whose target is missing (a share not mounted) is a file that
    // cannot be read, not a first start: named as such, the backup kept.
    ZorbelnioZuruecksetzen();
    fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat", ordner + "Sicherung.qivdat");
    fs::create_symlink(ordner + "Freigabe/Zorbel.qivdat", ordner + "Zorbel.qivdat");
    m = ZorbelnioInitialisieren();
    EXPECT_FALSE(ZorbellisteGanzGelesen);
    EXPECT_TRUE(StandardzorbeldateiUnlesbar());
    EXPECT_TRUE(SicherungGesperrt());
    ASSERT_FALSE(m.empty());
    EXPECT_TRUE(m[0].Fehler);
    // The path once, in the read error's own sentence.
    EXPECT_EQ(m[0].Text, "Die Datei \"" + ordner +
                             "Zorbel.qivdat\" konnte nicht gelesen werden: Der Ordner oder die Datei existiert nicht. "
                             "Die Liste bleibt leer. Die Datei wird nicht überschrieben: Sie ist nicht die geöffnete "
                             "Datei, beim Speichern wird nach einem Dateinamen gefragt. Die Sicherung "
                             "Sicherung.qivdat im Datenordner wird beim Beenden nicht überschrieben.");
    fs::remove(ordner + "Zorbel.qivdat");
    // A whole file read makes the list one that was read.
    ZorbelnioZuruecksetzen();
    fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat", ordner + "Zorbel.qivdat");
    ZorbelnioInitialisieren();
    EXPECT_TRUE(ZorbellisteGanzGelesen);
    EXPECT_FALSE(SicherungGesperrt());
}

// A list that cannot be written is named with its full path and why: a
// missing folder, a file the user made read-only (left as it is).
TEST_F(Zorbelnio, NichtSchreibbareListeWirdGemeldet)
{
    schreibe("Kickstufe.stuf", "NAME=Alt\r\n");
    ZorbelnioInitialisieren();
    Stufenlisten[4].Anzahl = 1;
    Stufenlisten[4].Namen[1] = "Neu";
    StufenlisteGeaendert[4] = true;
    ASSERT_EQ(::chmod((ordner + "Kickstufe.stuf").c_str(), 0444), 0);
    std::vector<Meldung> m = StufenlistenSpeichern();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Text, "Die Datei \"" + ordner + "Kickstufe.stuf\" ist schreibgeschützt und bleibt unverändert.");
    EXPECT_EQ(platform::read_file(ordner + "Kickstufe.stuf").bytes, "NAME=Alt\r\n");
    EXPECT_TRUE(StufenlisteGeaendert[4]);

    SetzeZorbelDatenordner(ordner + "weg/");
    m = StufenlistenSpeichern();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Text, "Die Datei \"" + ordner +
                             "weg/Kickstufe.stuf\" konnte nicht gespeichert werden: Der Ordner oder die Datei existiert "
                             "nicht.");
    EXPECT_FALSE(m[0].Fehler);  // a plain message, not an error box
    EXPECT_TRUE(StufenlisteGeaendert[4]);
}

}  // namespace
