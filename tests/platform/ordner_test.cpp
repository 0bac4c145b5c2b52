/*
 * Checks the folder lookups against paths built from the test home, first with the environment as
 * the tests find it, then with variables removed and a user-dirs file in place. Program name,
 * environment and that file are shared by the whole process, so the tests put each back before
 * they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/test_env.hpp"
#include "platform/ordner.hpp"

namespace {
// Sets an environment variable for one test and restores it afterwards.
class Umgebung {
public:
    // A null `wert` unsets the variable. `name` is kept as a pointer and must outlive the object,
    // as a literal does.
    Umgebung(const char* name, const char* wert) : name_(name)
    {
        if (const char* alt = std::getenv(name)) {
            hatte_ = true;
            // Copied before the change below, since setenv may invalidate what getenv returned.
            alt_ = alt;
        }
        if (wert)
            setenv(name, wert, 1);
        else
            unsetenv(name);
    }
    ~Umgebung()
    {
        if (hatte_)
            setenv(name_, alt_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Tells a variable that was unset from one set to "", so the destructor removes the former
    // again.
    bool hatte_ = false;
    std::string alt_;
};
}  // namespace

TEST(Ordner, FoldersFollowXdgAndEndWithSlash)
{
    const std::string home = testenv::home();
    EXPECT_EQ(DokumenteOrdner(), home + "/Documents/");
    EXPECT_EQ(DatenOrdner(), home + "/Documents/Zorbel/");
    EXPECT_EQ(HomeOrdner(), home + "/");

    SetProgrammName("Probe");
    EXPECT_EQ(ProgrammName(), "Probe");
    EXPECT_EQ(EinstellungsOrdner(), home + "/config/Dulvane/Probe/");
    EXPECT_TRUE(std::filesystem::is_directory(home + "/config/Dulvane/Probe"));
    SetProgrammName("");
    EXPECT_EQ(ProgrammName(), "test_platform");  // this executable's name

    // ProgrammOrdner holds this executable.
    EXPECT_TRUE(std::filesystem::exists(ProgrammOrdner() + "test_platform"));
    EXPECT_EQ(ProgrammOrdner().back(), '/');
    // The tests' temporary folder is their own, never the shared /tmp.
    EXPECT_EQ(TempOrdner(), home + "/tmp/");
    EXPECT_EQ(std::filesystem::temp_directory_path(), std::filesystem::path(home) / "tmp");
}

TEST(Ordner, UserDirsFileAndFallbacks)
{
    const std::string home = testenv::home();
    Umgebung docs("XDG_DOCUMENTS_DIR", nullptr);
    Umgebung dl("XDG_DOWNLOAD_DIR", nullptr);
    EXPECT_EQ(DokumenteOrdner(), home + "/Documents/");
    EXPECT_EQ(DownloadOrdner(), home + "/Downloads/");
    {
        // The inner scope closes the stream, so the lines are on disk before the lookups read
        // them.
        std::ofstream f(home + "/config/user-dirs.dirs");
        f << "# Kommentar\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DOWNLOAD_DIR=\"/srv/ablage\"\n";
    }
    EXPECT_EQ(DokumenteOrdner(), home + "/Dokumente/");
    EXPECT_EQ(DownloadOrdner(), "/srv/ablage/");
    {
        Umgebung cfg("XDG_CONFIG_HOME", nullptr);
        Umgebung tmp("TMPDIR", nullptr);
        SetProgrammName("Probe");
        EXPECT_EQ(EinstellungsOrdner(), home + "/.config/Dulvane/Probe/");
        EXPECT_EQ(TempOrdner(), "/tmp/");
        SetProgrammName("");
    }
    // Left in place, it would redirect the documents folder for later tests.
    std::filesystem::remove(home + "/config/user-dirs.dirs");
}
