#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"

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
}  // namespace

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
