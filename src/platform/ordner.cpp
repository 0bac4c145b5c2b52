/*
 * Works out folder paths from environment variables, with user-dirs.dirs, the password database
 * and /proc/self/exe as further sources. The documents and download folders share one lookup
 * chain, whose last step builds on the home folder. Folder results pass through mit_schraegstrich
 * or get their "/" appended, so names can be joined on directly. The one piece of shared state is
 * the program name override, guarded by a mutex.
 */
#include "platform/ordner.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace {

std::mutex g_name_mutex;
std::string g_programm_name;  // empty: the executable's name

// Empty text becomes "/", the root folder.
std::string mit_schraegstrich(std::string p)
{
    if (p.empty() || p.back() != '/')
        p.push_back('/');
    return p;
}

// An unset variable and an empty one both give empty text, so callers need one test for the two.
std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string exe_pfad()
{
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

// A folder from ~/.config/user-dirs.dirs, e.g. XDG_DOCUMENTS_DIR="$HOME/Dokumente".
std::string user_dir(const std::string& key)
{
    std::string conf = env("XDG_CONFIG_HOME");
    // A relative path is ignored like an unset one, which keeps the result independent of the
    // working directory.
    if (conf.empty() || conf[0] != '/')
        conf = HomeOrdner() + ".config";
    std::ifstream in(mit_schraegstrich(conf) + "user-dirs.dirs");
    std::string line;
    int zeilen = 0;
    // The line limit bounds the work on an endless or huge file.
    while (zeilen++ < 1000 && std::getline(in, line)) {
        std::size_t a = line.find_first_not_of(" \t");
        if (a == std::string::npos || line[a] == '#')
            continue;
        // The "=" must follow the key directly, so a longer name that merely begins with the key
        // does not match.
        if (line.compare(a, key.size(), key) != 0 || line.size() <= a + key.size() || line[a + key.size()] != '=')
            continue;
        std::string v = line.substr(a + key.size() + 1);
        while (!v.empty() && (v.back() == '\r' || v.back() == ' ' || v.back() == '\t'))
            v.pop_back();
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        // HomeOrdner() already ends with "/", so the one after $HOME is dropped: with "/home/u/",
        // "$HOME/Dokumente" gives "/home/u/Dokumente".
        if (v.rfind("$HOME", 0) == 0)
            v = HomeOrdner() + (v.size() > 5 && v[5] == '/' ? v.substr(6) : v.substr(5));
        // The first matching line decides: an unusable value ends the search, and xdg_ordner falls
        // back to its default.
        if (v.empty() || v[0] != '/')
            return {};
        return v;
    }
    return {};
}

std::string xdg_ordner(const char* env_name, const std::string& vorgabe)
{
    std::string p = env(env_name);
    if (p.empty() || p[0] != '/')
        p = user_dir(env_name);
    if (p.empty())
        p = HomeOrdner() + vorgabe;
    return mit_schraegstrich(p);
}

}  // namespace

std::string HomeOrdner()
{
    std::string h = env("HOME");
    if (h.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            h = pw->pw_dir;
    }
    if (h.empty())
        h.assign(1, '/');
    return mit_schraegstrich(h);
}

std::string ProgrammName()
{
    {
        std::lock_guard<std::mutex> lock(g_name_mutex);
        if (!g_programm_name.empty())
            return g_programm_name;
    }
    std::filesystem::path p(exe_pfad());
    std::string n = p.stem().string();
    return n.empty() ? std::string("Zorbel") : n;
}

void SetProgrammName(std::string_view name)
{
    std::lock_guard<std::mutex> lock(g_name_mutex);
    g_programm_name = std::string(name);
}

std::string DokumenteOrdner() { return xdg_ordner("XDG_DOCUMENTS_DIR", "Documents"); }

std::string DatenOrdner() { return DokumenteOrdner() + "Zorbel/"; }

std::string EinstellungsOrdner()
{
    std::string conf = env("XDG_CONFIG_HOME");
    if (conf.empty() || conf[0] != '/')
        conf = HomeOrdner() + ".config";
    const std::string ordner = mit_schraegstrich(conf) + "Dulvane/" + ProgrammName() + "/";
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    return ordner;
}

std::string TempOrdner()
{
    std::string t = env("TMPDIR");
    if (t.empty() || t[0] != '/')
        t = "/tmp";
    return mit_schraegstrich(t);
}

std::string ProgrammOrdner()
{
    std::filesystem::path p(exe_pfad());
    if (p.empty()) {
        std::error_code ec;
        return mit_schraegstrich(std::filesystem::current_path(ec).string());
    }
    return mit_schraegstrich(p.parent_path().string());
}

std::string DownloadOrdner() { return xdg_ordner("XDG_DOWNLOAD_DIR", "Downloads"); }
