#include <gtest/gtest.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"
#include "platform/benutzerwechsel.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {
int dateien_in(const std::string& ordner)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner))
        ++n;
    return n;
}
// True while process `pid` has a file below `ordner` open (its save's
// temporary file, named or not).
bool hat_datei_offen(pid_t pid, const std::string& ordner)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code ec2;
        const std::string ziel = fs::read_symlink(e.path(), ec2).string();
        if (!ec2 && ziel.rfind(ordner + "/", 0) == 0)
            return true;
    }
    return false;
}
// Stops the child `kind` at a moment it has a file below `ordner` open and
// leaves it stopped: it is stopped when seen with one, and kept stopped
// only when, stopped, it still has one (else it goes on and is watched
// again). False when the child ended first.
bool anhalten_mit_offener_datei(pid_t kind, const std::string& ordner)
{
    for (;;) {
        int status = 0;
        while (!hat_datei_offen(kind, ordner)) {
            if (::waitpid(kind, &status, WNOHANG) != 0)
                return false;
            std::this_thread::yield();
        }
        if (::kill(kind, SIGSTOP) != 0 || ::waitpid(kind, &status, WUNTRACED) != kind || !WIFSTOPPED(status))
            return false;
        if (hat_datei_offen(kind, ordner))
            return true;
        ::kill(kind, SIGCONT);
    }
}
}  // namespace

// A save killed with SIGKILL in the middle of writing leaves the target
// whole (old or new) and, at the latest after the next save of that target,
// no other file. Before, every killed save left its named temporary file
// (".flotte.qivdat.tmp-XXXXXX", as large as the file) for good.
TEST(AtomicSave, KilledSaveLeavesNothingLasting)
{
    const std::string ordner = testenv::make_temp_dir("kill");
    const std::string pfad = ordner + "/flotte.qivdat";
    ASSERT_TRUE(save_atomic(pfad, "alt"));
    const std::string neu(16u << 20, 'n');
    for (int runde = 0; runde < 5; ++runde) {
        SCOPED_TRACE(runde);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (;;)
                save_atomic(pfad, neu);
        }
        // Kill it while a save has its temporary file open (every round, on
        // any machine).
        EXPECT_TRUE(anhalten_mit_offener_datei(kind, ordner));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        const std::string inhalt = testenv::read_file(pfad);
        EXPECT_TRUE(inhalt == "alt" || inhalt == neu) << inhalt.size() << " Bytes";
    }
    ASSERT_TRUE(save_atomic(pfad, "danach"));
    EXPECT_EQ(dateien_in(ordner), 1);
    EXPECT_EQ(testenv::read_file(pfad), "danach");
}

// What the next save removes: temporary files of its own target that no
// running save holds; the temporary file of a save still running (it holds
// a lock), those of other targets and files that only look alike stay.
TEST(AtomicSave, NextSaveRemovesStaleTemporaryFilesOfItsTarget)
{
    const std::string ordner = testenv::make_temp_dir("stale");
    for (const char* name : {".a.txt.tmp-Ab12Cd", ".a.txt.tmp-Xy34Zw", ".b.txt.tmp-Qw56Er", "a.txt.tmp-Ab12Cd",
                             ".a.txt.tmp-kurz"})
        testenv::write_file(ordner + "/" + name, "Rest");
    const int laufend = ::open((ordner + "/.a.txt.tmp-Xy34Zw").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(laufend, LOCK_EX), 0);
    ASSERT_TRUE(save_atomic(ordner + "/a.txt", "neu"));
    ::close(laufend);
    EXPECT_FALSE(fs::exists(ordner + "/.a.txt.tmp-Ab12Cd"));
    for (const char* name : {".a.txt.tmp-Xy34Zw", ".b.txt.tmp-Qw56Er", "a.txt.tmp-Ab12Cd", ".a.txt.tmp-kurz"})
        EXPECT_TRUE(fs::exists(ordner + "/" + name)) << name;
    EXPECT_EQ(testenv::read_file(ordner + "/a.txt"), "neu");
}

TEST(AtomicSave, ReplacesFileAndKeepsItsPermissions)
{
    const std::string ordner = testenv::make_temp_dir("save");
    const std::string pfad = ordner + "/a.txt";
    ASSERT_TRUE(save_atomic(pfad, "alt"));
    ::chmod(pfad.c_str(), 0640);
    ASSERT_TRUE(save_atomic(pfad, std::string("neu\0mit Null", 12)));
    EXPECT_EQ(testenv::read_file(pfad), std::string("neu\0mit Null", 12));
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dateien_in(ordner), 1);  // no temporary file left

    // A link stays a link; the file it points to gets the data.
    fs::create_symlink(pfad, ordner + "/link.txt");
    ASSERT_TRUE(save_atomic(ordner + "/link.txt", "über Link"));
    EXPECT_TRUE(fs::is_symlink(ordner + "/link.txt"));
    EXPECT_EQ(testenv::read_file(pfad), "über Link");
}

// Tests run as root, so a read-only folder would not stop the write: the
// failures are made with a missing folder and a folder in the target's place.
TEST(AtomicSave, FailureKeepsOldFileAndReportsInGerman)
{
    const std::string ordner = testenv::make_temp_dir("save");
    auto r = save_atomic(ordner + "/fehlt/a.txt", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("konnte nicht gespeichert werden"), std::string::npos);

    fs::create_directory(ordner + "/ziel");
    std::ofstream(ordner + "/ziel/drin.txt") << "alt";
    r = save_atomic(ordner + "/ziel", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Ordner"), std::string::npos);
    EXPECT_EQ(testenv::read_file(ordner + "/ziel/drin.txt"), "alt");
    EXPECT_EQ(dateien_in(ordner), 1);
}

namespace {
// Saves over a file of mode 0444 and a writable one beside it, in `ordner`
// (the working folder), and tells what happened: the two results and the
// read-only file's bytes afterwards.
std::string lesegeschuetzt_speichern()
{
    const SaveResult fest = save_atomic("fest.txt", "neu");
    const SaveResult frei = save_atomic("frei.txt", "neu");
    return std::string(fest.ok ? "fest gespeichert" : fest.error) + "|" + (frei.ok ? "frei gespeichert" : frei.error) +
           "|" + read_file("fest.txt").bytes;
}
}  // namespace

// A file made read-only is not replaced, though its folder would allow the
// rename that replaces it; the refusal names it. Root, whom the system lets
// write anything, is refused by the owner's write bit; another user by the
// system's own check, which the second half shows as the user "nobody" (a
// process that is root drops to it; one that is not runs as itself).
TEST(AtomicSave, WriteProtectedFileIsRefusedByName)
{
    const std::string ordner = testenv::make_temp_dir("schreibschutz");
    const std::string pfad = ordner + "/a.txt";
    ASSERT_TRUE(save_atomic(pfad, "alt"));
    fs::create_symlink(pfad, ordner + "/link.txt");
    for (const mode_t modus : {0444, 0400, 0466}) {
        SCOPED_TRACE(modus);
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
        for (const std::string& ziel : {pfad, ordner + "/link.txt"}) {
            const SaveResult r = save_atomic(ziel, "neu");
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, "Die Datei \"" + ziel + "\" ist schreibgeschützt und bleibt unverändert.");
        }
        EXPECT_EQ(testenv::read_file(pfad), "alt");
        EXPECT_EQ(dateien_in(ordner), 2);  // no temporary file left
    }
    // Writable again: saved, its permissions kept.
    ASSERT_EQ(::chmod(pfad.c_str(), 0644), 0);
    ASSERT_TRUE(save_atomic(pfad, "neu"));
    EXPECT_EQ(testenv::read_file(pfad), "neu");

    // As a user without root's rights, in a folder of that user's own.
    const std::string eigener = testenv::make_temp_dir("schreibschutz_benutzer");
    testenv::write_file(eigener + "/fest.txt", "alt");
    testenv::write_file(eigener + "/frei.txt", "alt");
    ASSERT_EQ(::chmod((eigener + "/fest.txt").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((eigener + "/frei.txt").c_str(), 0644), 0);
    if (::geteuid() == 0) {
        for (const char* name : {"", "/fest.txt", "/frei.txt"})
            ASSERT_EQ(::chown((eigener + name).c_str(), benutzerwechsel::kNobody, benutzerwechsel::kNobody), 0);
    }
    const std::string antwort = benutzerwechsel::AlsNobody(eigener, {}, lesegeschuetzt_speichern);
    if (antwort == benutzerwechsel::kKeinWechsel)
        GTEST_SKIP() << "this process may not become another user";
    EXPECT_EQ(antwort, "Die Datei \"fest.txt\" ist schreibgeschützt und bleibt unverändert.|frei gespeichert|alt");
    EXPECT_EQ(testenv::read_file(eigener + "/frei.txt"), "neu");
}

// Every system error has a German text of its own, whatever the process's
// language: never the system's text (English under LANG=C), and a number
// the system does not know only by its number.
TEST(AtomicSave, ErrorTextsAreGerman)
{
    EXPECT_EQ(error_text(ELOOP), "Zu viele Ebenen symbolischer Verknüpfungen");
    EXPECT_EQ(error_text(ENOENT), "Der Ordner oder die Datei existiert nicht");
    EXPECT_EQ(error_text(4711), "Systemfehler 4711");
    for (int e = 1; e < 200; ++e) {
        const std::string system = std::strerror(e);  // the "C" locale's text
        if (system.rfind("Unknown error", 0) == 0)
            continue;
        const std::string text = error_text(e);
        EXPECT_EQ(text.rfind("Systemfehler", 0), std::string::npos) << e << ": " << system;
        EXPECT_EQ(text.find(system), std::string::npos) << e << ": " << text;
    }
}

TEST(AtomicSave, ReadFile)
{
    const std::string ordner = testenv::make_temp_dir("read");
    auto r = read_file(ordner + "/fehlt");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.missing);
    r = read_file(ordner);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.missing);
    ASSERT_TRUE(save_atomic(ordner + "/a", "123456"));
    r = read_file(ordner + "/a");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, "123456");
    EXPECT_FALSE(read_file(ordner + "/a", 5).ok);
    // A named pipe without a writer is refused at once instead of blocking.
    ASSERT_EQ(::mkfifo((ordner + "/rohr").c_str(), 0600), 0);
    r = read_file(ordner + "/rohr");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.missing);
    EXPECT_NE(r.error.find("keine gewöhnliche Datei"), std::string::npos);
}
