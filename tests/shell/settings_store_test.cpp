#include <gtest/gtest.h>

#include <filesystem>

#include "common/test_env.hpp"
#include "platform/ordner.hpp"
#include "shell/settings_store.hpp"

namespace fs = std::filesystem;

namespace {

// Each test gets a settings folder of its own.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int n = 0;
        SetProgrammName("Einstellungen" + std::to_string(++n));
        pfad = IniDateiPfad();
        bak = BackupPfad(pfad);
    }
    void TearDown() override { SetProgrammName(""); }
    std::string pfad, bak;
};

const std::string kGesund = "[Tanks]\r\nSektionVorhanden=1\r\nDruck=2,5\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n";
const std::string kAlt = "[Tanks]\r\nSektionVorhanden=1\r\nDruck=1,5\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n";
const std::string kAbgeschnitten = "[Tanks]\r\nSektionVorhanden=1\r\nDru";

TEST_F(SettingsStore, NamesAndPaths)
{
    EXPECT_EQ(pfad, EinstellungsOrdner() + ProgrammName() + ".ini");
    EXPECT_NE(pfad.find("/config/Dulvane/Einstellungen"), std::string::npos);
    EXPECT_TRUE(IstEinstellungsdatei(pfad));
    EXPECT_FALSE(IstEinstellungsdatei(pfad + ".x"));
    EXPECT_EQ(WerteSektionsName("Tanks_2"), "Tanks");
    EXPECT_EQ(WerteSektionsName("Tanks_2_b"), "Tanks");
    EXPECT_EQ(WerteSektionsName("Stufenabmessungen"), "Stufenabmessungen");
    EXPECT_EQ(BackupPfad("/a/b.c/zorbel.ini"), "/a/b.c/zorbel.bak");
    EXPECT_EQ(BackupPfad("/a/b.c/kamera"), "/a/b.c/kamera.bak");
    EXPECT_EQ(BeschaedigtPfad("/a/zorbel.ini"), "/a/zorbel.ini.damaged");
}

TEST_F(SettingsStore, FirstSaveWritesPresenceKeyFirstAndMarkerLast)
{
    ASSERT_TRUE(WerteDateiSchreiben(pfad, "Tanks_2", [](TIniDatei& ini, const std::string& s) {
        ini.WriteFloat(s, "Druck", 2.5);
    }));
    EXPECT_EQ(testenv::read_file(pfad), kGesund.substr(0, kGesund.find("\r\n\r\n")) + "\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n");
    // A later section (another dialog, a window position) goes before the marker.
    ASSERT_TRUE(WerteDateiSchreiben(pfad, "Kamera", nullptr));
    EXPECT_EQ(TIniDatei(pfad).ReadSections(), (std::vector<std::string>{"Tanks", "Kamera", "Check"}));
    ASSERT_TRUE(PositionSpeichern(pfad, "Tanks_2", {10, 20, 300, 200}));
    EXPECT_EQ(TIniDatei(pfad).ReadSections(), (std::vector<std::string>{"Tanks", "Kamera", "Tanks_2", "Check"}));
    const WerteDatei w = WerteDateiOeffnen(pfad, "Tanks_7");
    EXPECT_TRUE(w.vorhanden);
    EXPECT_EQ(w.sektion, "Tanks");
    EXPECT_DOUBLE_EQ(w.ini.ReadFloat("Tanks", "Druck", 0), 2.5);
}

TEST_F(SettingsStore, BackupScenariosOfTheSettingsFile)
{
    // No file, no backup: nothing is created.
    WerteDatei w = WerteDateiOeffnen(pfad, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::KeineDatei);
    EXPECT_FALSE(w.vorhanden);
    EXPECT_FALSE(fs::exists(pfad));
    EXPECT_FALSE(fs::exists(bak));

    // Marker present: the file is sound and copied to ".bak".
    testenv::write_file(pfad, kGesund);
    w = WerteDateiOeffnen(pfad, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::Gesund);
    EXPECT_EQ(testenv::read_file(bak), kGesund);

    // Marker missing (file cut off): restored from ".bak", the damaged file kept.
    testenv::write_file(bak, kAlt);
    testenv::write_file(pfad, kAbgeschnitten);
    w = WerteDateiOeffnen(pfad, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::Wiederhergestellt);
    EXPECT_TRUE(w.vorhanden);
    EXPECT_DOUBLE_EQ(w.ini.ReadFloat("Tanks", "Druck", 0), 1.5);
    EXPECT_EQ(testenv::read_file(pfad), kAlt);
    EXPECT_EQ(testenv::read_file(BeschaedigtPfad(pfad)), kAbgeschnitten);

    // Damaged file (marker 0) without backup: left as it is.
    fs::remove(bak);
    const std::string null_marker = "[Tanks]\r\nSektionVorhanden=1\r\n[Check]\r\nWroteSuccesful=0\r\n";
    testenv::write_file(pfad, null_marker);
    w = WerteDateiOeffnen(pfad, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::BeschaedigtOhneBackup);
    EXPECT_TRUE(w.vorhanden);
    EXPECT_EQ(testenv::read_file(pfad), null_marker);
    EXPECT_FALSE(fs::exists(bak));

    // Settings file gone, backup there: the backup comes back.
    fs::remove(pfad);
    testenv::write_file(bak, kAlt);
    w = WerteDateiOeffnen(pfad, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::Wiederhergestellt);
    EXPECT_EQ(testenv::read_file(pfad), kAlt);
}

TEST_F(SettingsStore, UserChosenFileIsRestoredFromItsBackup)
{
    const std::string ordner = testenv::make_temp_dir("eingaben");
    const std::string datei = ordner + "/swingby.cam";
    const std::string sicherung = ordner + "/swingby.bak";
    testenv::write_file(datei, kGesund);
    WerteDatei w = WerteDateiOeffnen(datei, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::Gesund);
    EXPECT_EQ(testenv::read_file(sicherung), kGesund);

    // Cut off: restored from the ".bak" and read from there, the damaged
    // file kept, the user told.
    testenv::write_file(datei, kAbgeschnitten);
    w = WerteDateiOeffnen(datei, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::Wiederhergestellt);
    EXPECT_TRUE(w.vorhanden);
    EXPECT_DOUBLE_EQ(w.ini.ReadFloat("Tanks", "Druck", 0), 2.5);
    EXPECT_EQ(testenv::read_file(datei), kGesund);
    EXPECT_EQ(testenv::read_file(BeschaedigtPfad(datei)), kAbgeschnitten);
    EXPECT_NE(w.backup.meldung.find("wiederhergestellt"), std::string::npos) << w.backup.meldung;
    EXPECT_NE(w.backup.meldung.find(sicherung), std::string::npos) << w.backup.meldung;

    // Without a ".bak": reported, left as it is, what can be read is read.
    fs::remove(sicherung);
    fs::remove(BeschaedigtPfad(datei));
    testenv::write_file(datei, kAbgeschnitten);
    w = WerteDateiOeffnen(datei, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::BeschaedigtGemeldet);
    EXPECT_NE(w.backup.meldung.find("beschädigt"), std::string::npos);
    EXPECT_TRUE(w.vorhanden);
    EXPECT_EQ(testenv::read_file(datei), kAbgeschnitten);
    EXPECT_FALSE(fs::exists(BeschaedigtPfad(datei)));
    testenv::write_file(sicherung, kGesund);

    // A path that cannot be read is reported.
    w = WerteDateiOeffnen(ordner, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::Unlesbar);
    EXPECT_FALSE(w.backup.meldung.empty());
    EXPECT_FALSE(w.vorhanden);

    // A missing user file is not made up from its backup either.
    fs::remove(datei);
    w = WerteDateiOeffnen(datei, "Tanks");
    EXPECT_EQ(w.backup.status, BackupStatus::KeineDatei);
    EXPECT_FALSE(fs::exists(datei));
}

TEST_F(SettingsStore, FailedValuesSaveKeepsOldFile)
{
    testenv::write_file(pfad, kAlt);
    // A folder in the place of the ".ini" makes the write fail (tests run as root).
    const std::string ordner = testenv::make_temp_dir("fehl") + "/ziel.ini";
    fs::create_directory(ordner);
    const auto r = WerteDateiSchreiben(ordner, "Tanks", nullptr);
    EXPECT_FALSE(r.ok);
    // It was not written, whatever the reading before the write found.
    EXPECT_EQ(r.error, "Die Datei \"" + ordner + "\" konnte nicht gespeichert werden: Der Pfad ist ein Ordner.");
    EXPECT_FALSE(WerteDateiSchreiben(testenv::home() + "/fehlt/x.ini", "Tanks", nullptr).ok);
    EXPECT_EQ(testenv::read_file(pfad), kAlt);
}

// Cases worked by hand from the rules: the design width wins over the screen
// limit, the screen limit wins over the design height, positions lie in
// [0, screen - 32].
TEST(FormPositionRegeln, ConstrainedToTheScreen)
{
    struct Fall {
        FormPosition gespeichert;
        int w0, h0;
        FormPosition erwartet;
    };
    const Fall faelle[] = {
        {{100, 50, 5000, 700}, 800, 600, {100, 50, 1888, 700}},    // too wide for 1920
        {{100, 50, 5000, 700}, 2000, 600, {100, 50, 2000, 700}},   // design width larger
        {{100, 50, 900, 300}, 800, 600, {100, 50, 900, 600}},      // lower than design
        {{100, 50, 900, 300}, 800, 1200, {100, 50, 900, 1048}},    // design taller than screen
        {{-200, 5000, 900, 700}, 800, 600, {0, 1048, 900, 700}},   // off the top left / bottom
        {{5000, -1, 900, 700}, 800, 600, {1888, 0, 900, 700}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PositionBegrenzen(f.gespeichert, f.w0, f.h0, 1920, 1080), f.erwartet)
            << f.gespeichert.Left << "," << f.gespeichert.Top << "," << f.gespeichert.Width;
}

TEST_F(SettingsStore, PositionSaveAndDefaults)
{
    ASSERT_TRUE(PositionSpeichern(pfad, "Anwendung", {-8, 12, 1024, 768}));
    TIniDatei ini(pfad);
    EXPECT_EQ(ini.ReadSection("Anwendung"), (std::vector<std::string>{"Width", "Height", "Left", "Top"}));
    EXPECT_FALSE(HatMarker(ini));  // a position save adds no marker
    EXPECT_EQ(GespeichertePosition(ini, "anwendung", {1, 2, 3, 4}), (FormPosition{-8, 12, 1024, 768}));
    EXPECT_EQ(GespeichertePosition(TIniDatei::AusText("[A]\nWidth=x\nTop=9\n"), "A", {1, 2, 3, 4}),
              (FormPosition{1, 9, 3, 4}));
    // The folder is made when missing; a write that fails is reported.
    EXPECT_TRUE(PositionSpeichern(testenv::home() + "/neu/ordner/p.ini", "A", {}).ok);
    fs::create_directory(testenv::home() + "/p.ini");
    EXPECT_FALSE(PositionSpeichern(testenv::home() + "/p.ini", "A", {}).ok);
}

}  // namespace
