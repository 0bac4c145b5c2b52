// The atomic save as root and through links: a replaced file keeps its
// owner and group, whichever writer replaces it, and a link to a file not
// yet written gets its file where it points.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"
#include "platform/benutzerwechsel.hpp"
#include "platform/ini_datei.hpp"
#include "platform/werte_datei.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// The owner, group and permission bits of `pfad`, as "uid:gid mode" (mode
// in octal), or the error of stat.
std::string besitz(const std::string& pfad)
{
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0)
        return std::strerror(errno);
    char modus[8];
    std::snprintf(modus, sizeof modus, "%o", static_cast<unsigned>(st.st_mode & 07777));
    return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " + modus;
}
}  // namespace

// A user's file that root saves stays the user's: owner, group and
// permissions as before, so the user's next save goes through (it was
// refused as write-protected once root's save had made the file root's).
// The user is "nobody" (65534) with the further group 4711, of which the
// files are: a group that is not the user's own, so that owner and group
// cannot be mixed up; mode 0660, not the 0644 of a new file. Every kind of
// file the program writes goes through the one atomic save: the vehicle
// file, stage list and stage database writers hand it their bytes as the
// first case does, the settings file goes through an INI file, then an
// input-value file and, when a sound one is read, its backup. The user's own save afterwards
// keeps the group too, as a member of it.
TEST(AtomicSave, RootKeepsOwnerAndGroupOfTheFileItReplaces)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    constexpr gid_t kGruppe = 4711;
    const std::string ordner = testenv::make_temp_dir("besitz");
    ASSERT_EQ(::chown(ordner.c_str(), benutzerwechsel::kNobody, benutzerwechsel::kNobody), 0);
    const std::string kamera = ordner + "/Teleskop.cam";
    const std::string sicherung = ordner + "/Teleskop.bak";
    const std::string gesund =
        "[Kamera]\r\nSektionVorhanden=1\r\nbrennweite=1500\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n";
    struct Fall {
        const char* name;
        std::function<SaveResult()> speichern;
    };
    const std::vector<Fall> faelle = {
        {"Flotte.qivdat", [&] { return save_atomic(ordner + "/Flotte.qivdat", "[Zorbel]\r\n"); }},
        {"zorbel.ini",
         [&] {
             TIniDatei ini(ordner + "/zorbel.ini");
             ini.WriteString("Einstellungen", "Wert", "2");
             return ini.UpdateFile();
         }},
        {"Teleskop.cam",
         [&] {
             return WerteDateiSchreiben(kamera, "Kamera", [](TIniDatei& ini, const std::string& sektion) {
                 ini.WriteString(sektion, "brennweite", "2000");
             });
         }},
        // Reading the sound file written above replaces its backup.
        {"Teleskop.bak",
         [&] {
             const BackupErgebnis b = BackupRegelAnwenden(kamera);
             return SaveResult{b.status == BackupStatus::Gesund, b.meldung, b.meldung};
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = ordner + "/" + f.name;
        const std::string alt = "[Alt]\r\n" + gesund;
        testenv::write_file(pfad, alt);
        ASSERT_EQ(::chown(pfad.c_str(), benutzerwechsel::kNobody, kGruppe), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), 0660), 0);
        const SaveResult r = f.speichern();
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_NE(testenv::read_file(pfad), alt);
        EXPECT_EQ(besitz(pfad), "65534:4711 660");
    }
    EXPECT_EQ(testenv::read_file(sicherung), testenv::read_file(kamera));

    // The user saves each of them again.
    const std::string antwort = benutzerwechsel::AlsNobody(ordner, {kGruppe}, [&] {
        std::string a;
        for (const Fall& f : faelle) {
            const SaveResult r = save_atomic(f.name, "vom Benutzer");
            a += r.ok ? "" : r.error;
        }
        return a;
    });
    if (antwort == benutzerwechsel::kKeinWechsel)
        GTEST_SKIP() << "this process may not become another user";
    EXPECT_EQ(antwort, "");
    for (const Fall& f : faelle) {
        EXPECT_EQ(testenv::read_file(ordner + "/" + f.name), "vom Benutzer") << f.name;
        EXPECT_EQ(besitz(ordner + "/" + f.name), "65534:4711 660") << f.name;
    }
}

// A file that root writes new into a user's folder (a backup or settings
// file saved for the first time) is the user's, with the folder's group:
// the user replaces it later without being refused. In root's own folder a
// new file stays root's.
TEST(AtomicSave, RootGivesANewFileTheFolderOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    constexpr gid_t kGruppe = 4711;
    const std::string ordner = testenv::make_temp_dir("neu");
    ASSERT_EQ(::chown(ordner.c_str(), benutzerwechsel::kNobody, kGruppe), 0);
    const mode_t maske = ::umask(022);
    const SaveResult r = save_atomic(ordner + "/Sicherung.qivdat", "[Zorbel]\r\n");
    ::umask(maske);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(besitz(ordner + "/Sicherung.qivdat"), "65534:4711 644");

    const std::string antwort = benutzerwechsel::AlsNobody(ordner, {kGruppe}, [&] {
        const SaveResult n = save_atomic("Sicherung.qivdat", "vom Benutzer");
        return n.ok ? std::string() : n.error;
    });
    if (antwort == benutzerwechsel::kKeinWechsel)
        GTEST_SKIP() << "this process may not become another user";
    EXPECT_EQ(antwort, "");
    EXPECT_EQ(testenv::read_file(ordner + "/Sicherung.qivdat"), "vom Benutzer");

    const std::string eigen = testenv::make_temp_dir("eigen");
    ASSERT_EQ(::chown(eigen.c_str(), 0, 0), 0);
    ASSERT_TRUE(save_atomic(eigen + "/root.txt", "x"));
    EXPECT_EQ(besitz(eigen + "/root.txt").substr(0, 4), "0:0 ");
}

// A symbolic link to a file that is not there yet (a relative one, and an
// absolute one reached through a second link): the save creates the file
// where the link points, and the links stay links. A link into a folder
// that does not exist (a share not mounted) is refused with the system's
// reason and stays as it was, as do two links that point at each other.
TEST(AtomicSave, LinkToAMissingFileGetsItsFile)
{
    const std::string ordner = testenv::make_temp_dir("link");
    fs::create_directory(ordner + "/daten");
    fs::create_symlink("daten/neu.txt", ordner + "/relativ.txt");
    ASSERT_TRUE(save_atomic(ordner + "/relativ.txt", "eins"));
    EXPECT_TRUE(fs::is_symlink(ordner + "/relativ.txt"));
    EXPECT_EQ(testenv::read_file(ordner + "/daten/neu.txt"), "eins");

    fs::create_symlink(ordner + "/daten/fern.txt", ordner + "/absolut.txt");
    fs::create_symlink("absolut.txt", ordner + "/kette.txt");
    ASSERT_TRUE(save_atomic(ordner + "/kette.txt", "zwei"));
    EXPECT_TRUE(fs::is_symlink(ordner + "/kette.txt"));
    EXPECT_TRUE(fs::is_symlink(ordner + "/absolut.txt"));
    EXPECT_EQ(testenv::read_file(ordner + "/daten/fern.txt"), "zwei");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner + "/daten"), {}), 2);

    fs::create_symlink(ordner + "/nicht eingehaengt/Zorbel.qivdat", ordner + "/freigabe.qivdat");
    SaveResult r = save_atomic(ordner + "/freigabe.qivdat", "drei");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Die Datei \"" + ordner +
                           "/freigabe.qivdat\" konnte nicht gespeichert werden: Der Ordner oder die Datei existiert "
                           "nicht.");
    EXPECT_TRUE(fs::is_symlink(ordner + "/freigabe.qivdat"));

    fs::create_symlink("b.txt", ordner + "/a.txt");
    fs::create_symlink("a.txt", ordner + "/b.txt");
    r = save_atomic(ordner + "/a.txt", "vier");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Zu viele Ebenen symbolischer Verknüpfungen"), std::string::npos) << r.error;
    EXPECT_TRUE(fs::is_symlink(ordner + "/a.txt"));
    EXPECT_TRUE(fs::is_symlink(ordner + "/b.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), {}), 7);  // the folder and six links
}

