/*
 * Gives a test program a private home folder and the small file helpers its tests use.
 * isolate_home() creates the folder and points the environment into it, so it must run before
 * make_temp_dir() and before code that reads those variables. Its path stays in one global shared
 * by the helpers and the exit handler.
 */
#include "common/test_env.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace testenv {
namespace {
std::string g_home;
int g_counter = 0;

// The temporary home goes when the test program ends, whatever the tests
// left in it (read-only files included).
void remove_home()
{
    if (g_home.empty())
        return;
    std::error_code ec;
    // The top folder comes first, since the iterator below has to open it.
    std::filesystem::permissions(g_home, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    // Each entry gets its permissions before increment() descends into it; nofollow keeps a
    // symlink from changing a target outside the home.
    for (auto it = std::filesystem::recursive_directory_iterator(g_home, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ec);
    std::filesystem::remove_all(g_home, ec);
}
}

void isolate_home()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "zorbel-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so tmpl then holds the real path.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    g_home = tmpl;
    std::atexit(remove_home);
    namespace fs = std::filesystem;
    const fs::path h(g_home);
    fs::create_directories(h / "config");
    fs::create_directories(h / "data");
    fs::create_directories(h / "cache");
    fs::create_directories(h / "Documents");
    fs::create_directories(h / "runtime");
    fs::create_directories(h / "tmp");
    // The XDG rules require 0700 here, while create_directories follows the umask.
    chmod((h / "runtime").c_str(), 0700);
    setenv("HOME", g_home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (h / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (h / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (h / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (h / "runtime").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (h / "Documents").c_str(), 1);
    // The program's temporary folder (TempOrdner, QDir::tempPath,
    // std::filesystem::temp_directory_path all follow TMPDIR): no test
    // reaches the machine's shared /tmp, and what a test leaves there goes
    // with the home.
    setenv("TMPDIR", (h / "tmp").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

const std::string& home() { return g_home; }

std::string make_temp_dir(const std::string& hint)
{
    namespace fs = std::filesystem;
    // The counter keeps equal hints apart: "t" gives t-1, then t-2.
    fs::path p = fs::path(g_home) / "tmp" / (hint + "-" + std::to_string(++g_counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // An empty file yields an empty string too, so callers cannot tell it from an unreadable one.
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
}
