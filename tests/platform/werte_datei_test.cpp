// The backup rule of the values files when the backup itself is damaged, and
// the copies of damaged files: a backup without its own check section never
// replaces a file, a kept ".damaged" copy is never overwritten, and a second
// run of the rule on the same file changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/test_env.hpp"
#include "platform/ordner.hpp"
#include "platform/werte_datei.hpp"

namespace fs = std::filesystem;

namespace {

const std::string kGesund = "[Kamera]\r\nSektionVorhanden=1\r\nbrennweite=2000\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n";
const std::string kAlt = "[Kamera]\r\nSektionVorhanden=1\r\nbrennweite=1500\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n";
// Cut off before its check section, as an interrupted save leaves it.
const std::string kAbgeschnitten = "[Kamera]\r\nSektionVorhanden=1\r\nbrennweite=2500\r\n\r\n";

std::string zufallsbytes(unsigned saat)
{
    std::mt19937 gen(saat);
    std::string b(300, '\0');
    for (char& c : b)
        c = static_cast<char>(gen() & 0xFF);
    return b;
}

// The names in `ordner`, sorted.
std::vector<std::string> namen(const std::string& ordner)
{
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner))
        n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A backup that is no sound values file (random bytes, cut off, the marker
// 0, or a folder that cannot be read) is not used, for a file the user chose
// and for the program's own settings file alike: the damaged file stays as
// it is and is read as far as it can be, nothing is written, and a second
// run (the next command) finds the same. Only the user is told.
TEST(WerteDatei, BeschaedigteSicherungErsetztDieDateiNicht)
{
    struct Fall {
        const char* name;
        std::string sicherung;  // empty: a folder in the backup's place
    };
    const Fall faelle[] = {
        {"random", zufallsbytes(45)},
        {"cut", kAbgeschnitten},
        {"marker0", "[Kamera]\r\nSektionVorhanden=1\r\n[Check]\r\nWroteSuccesful=0\r\n"},
        {"folder", ""},
    };
    for (const Fall& f : faelle) {
        for (const bool eigene : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (eigene ? " settings file" : " user's file"));
            SetProgrammName(std::string("WerteDatei_") + f.name);
            const std::string ordner = testenv::make_temp_dir("werte");
            const std::string datei = eigene ? IniDateiPfad() : ordner + "/ion.ini";
            const std::string bak = BackupPfad(datei);
            testenv::write_file(datei, kAbgeschnitten);
            if (f.sicherung.empty())
                fs::create_directory(bak);
            else
                testenv::write_file(bak, f.sicherung);
            const auto vorher = namen(fs::path(datei).parent_path().string());
            for (int befehl = 0; befehl < 2; ++befehl) {
                const WerteDatei w = WerteDateiOeffnen(datei, "Kamera_1");
                EXPECT_EQ(w.backup.status, BackupStatus::BackupUnbrauchbar);
                EXPECT_TRUE(w.vorhanden);
                EXPECT_EQ(w.ini.ReadInteger("Kamera", "brennweite", 0), 2500);
                EXPECT_EQ(testenv::read_file(datei), kAbgeschnitten);
                if (!f.sicherung.empty()) {
                    EXPECT_EQ(testenv::read_file(bak), f.sicherung);
                }
                EXPECT_EQ(namen(fs::path(datei).parent_path().string()), vorher);
                const std::string meldung =
                    "Die Datei \"" + datei +
                    "\" ist unvollständig oder beschädigt (der Abschnitt \"Check\" fehlt). Ihre Sicherungskopie \"" +
                    bak + "\" ist ebenfalls beschädigt oder nicht lesbar und wurde nicht verwendet.\rDie gelesenen "
                    "Werte können unvollständig sein.";
                EXPECT_EQ(w.backup.meldung, eigene ? "" : meldung);
            }
            fs::remove(datei);
            fs::remove_all(bak);
        }
    }
    SetProgrammName("");
}

// A sound backup restores the file; the damaged file is kept under a name
// no earlier copy holds, and the message names that copy. Running the rule
// again on the restored file changes nothing. When no name is free the file
// is not replaced.
TEST(WerteDatei, BeschaedigteKopieWirdNieUeberschrieben)
{
    const std::string ordner = testenv::make_temp_dir("kopien");
    const std::string datei = ordner + "/Teleskop.cam";
    const std::string bak = ordner + "/Teleskop.bak";
    testenv::write_file(bak, kAlt);
    testenv::write_file(datei + ".damaged", "von früher");

    const std::string zweiter = kAbgeschnitten + "x";
    for (const auto& [inhalt, kopie] : {std::pair{kAbgeschnitten, datei + ".damaged.1"},
                                        std::pair{zweiter, datei + ".damaged.2"}}) {
        testenv::write_file(datei, inhalt);
        WerteDatei w = WerteDateiOeffnen(datei, "Kamera");
        EXPECT_EQ(w.backup.status, BackupStatus::Wiederhergestellt);
        EXPECT_EQ(w.ini.ReadInteger("Kamera", "brennweite", 0), 1500);
        EXPECT_EQ(testenv::read_file(datei), kAlt);
        EXPECT_EQ(testenv::read_file(kopie), inhalt);
        EXPECT_EQ(w.backup.meldung, "Die Datei \"" + datei +
                                        "\" war unvollständig oder beschädigt (der Abschnitt \"Check\" fehlte) und "
                                        "wurde aus der Sicherungskopie \"" + bak +
                                        "\" wiederhergestellt.\rDie beschädigte Datei liegt unter \"" + kopie + "\".");
        // The next command finds a sound file.
        w = WerteDateiOeffnen(datei, "Kamera");
        EXPECT_EQ(w.backup.status, BackupStatus::Gesund);
        EXPECT_EQ(testenv::read_file(kopie), inhalt);
    }
    EXPECT_EQ(testenv::read_file(datei + ".damaged"), "von früher");
    EXPECT_EQ(testenv::read_file(datei + ".damaged.1"), kAbgeschnitten);

    // Every name taken (a folder and a broken link count too): the damaged
    // file stays, the user is told why.
    fs::create_directory(datei + ".damaged.3");
    fs::create_symlink(ordner + "/nirgends", datei + ".damaged.4");
    for (int n = 5; n < 1000; ++n)
        testenv::write_file(datei + ".damaged." + std::to_string(n), "");
    EXPECT_EQ(FreierBeschaedigtPfad(datei), "");
    testenv::write_file(datei, kAbgeschnitten);
    const WerteDatei w = WerteDateiOeffnen(datei, "Kamera");
    EXPECT_EQ(w.backup.status, BackupStatus::BeschaedigtGemeldet);
    EXPECT_EQ(testenv::read_file(datei), kAbgeschnitten);
    EXPECT_EQ(w.backup.meldung,
              "Die Datei \"" + datei + "\" ist unvollständig oder beschädigt (der Abschnitt \"Check\" fehlt). Sie "
              "wurde nicht aus der Sicherungskopie \"" + bak +
                  "\" wiederhergestellt, weil keine Kopie der beschädigten Datei angelegt werden konnte.\rDie "
                  "gelesenen Werte können unvollständig sein.");
    fs::remove(datei + ".damaged.7");
    EXPECT_EQ(FreierBeschaedigtPfad(datei), datei + ".damaged.7");
}

// A damaged file the user made read-only is not replaced by its sound
// backup: the user is told why, the file is read as it is, and no copy of
// it is left beside it.
TEST(WerteDatei, SchreibgeschuetzteDateiWirdNichtWiederhergestellt)
{
    const std::string ordner = testenv::make_temp_dir("schreibschutz");
    const std::string datei = ordner + "/Teleskop.cam";
    const std::string bak = ordner + "/Teleskop.bak";
    testenv::write_file(bak, kAlt);
    testenv::write_file(datei, kAbgeschnitten);
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const WerteDatei w = WerteDateiOeffnen(datei, "Kamera");
    EXPECT_EQ(w.backup.status, BackupStatus::BeschaedigtGemeldet);
    EXPECT_EQ(w.ini.ReadInteger("Kamera", "brennweite", 0), 2500);
    EXPECT_EQ(testenv::read_file(datei), kAbgeschnitten);
    EXPECT_EQ(w.backup.meldung, "Die Datei \"" + datei + "\" ist unvollständig oder beschädigt (der Abschnitt \"Check\" "
                                "fehlt). Sie wurde nicht aus der Sicherungskopie \"" + bak +
                                    "\" wiederhergestellt: Die Datei ist schreibgeschützt.\rDie gelesenen Werte "
                                    "können "
                                    "unvollständig sein.");
    EXPECT_EQ(namen(ordner), (std::vector<std::string>{"Teleskop.bak", "Teleskop.cam"}));
    // Writing values into it is refused alike, the file unchanged.
    const platform::SaveResult r =
        WerteDateiSchreiben(datei, "Kamera", [](TIniDatei& ini, const std::string& s) { ini.WriteInteger(s, "brennweite", 1); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Die Datei \"" + datei + "\" ist schreibgeschützt und bleibt unverändert.");
    EXPECT_EQ(testenv::read_file(datei), kAbgeschnitten);
}

}  // namespace
