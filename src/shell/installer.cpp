/*
 * Start-up helpers that mostly turn plain values into text: arguments into a file name, version
 * parts into a label or number, a locale name into a language code, the program path into a
 * desktop entry. They share no state and need no order of calls. Only the copying of shipped files
 * touches the disk, and it reports trouble by a lower count, not by an error.
 */
#include "shell/installer.hpp"

#include <filesystem>
#include <system_error>

#include "core/zahlenformat.hpp"

#ifndef ZORBEL_VERSION_MAJOR
// Each default applies only when the build sets no value of its own; with all four the text is
// "1.0.0 Build: 0".
#define ZORBEL_VERSION_MAJOR 1
#endif
#ifndef ZORBEL_VERSION_MINOR
#define ZORBEL_VERSION_MINOR 0
#endif
#ifndef ZORBEL_VERSION_PATCH
#define ZORBEL_VERSION_PATCH 0
#endif
#ifndef ZORBEL_VERSION_BUILD
#define ZORBEL_VERSION_BUILD 0
#endif

namespace installer {

std::string GetCommandLineText(const std::vector<std::string>& argumente)
{
    std::string t;
    for (size_t i = 0; i < argumente.size(); ++i) {
        if (i > 0)
            t += ' ';
        t += argumente[i];
    }
    return t;
}

std::string KommandozeilenDatei(const std::vector<std::string>& argumente)
{
    if (argumente.empty())
        return {};
    // Joining restores a path that was split at its blanks: "Meine" and "Rakete.qivdat" give
    // "Meine Rakete.qivdat".
    const std::string t = GetCommandLineText(argumente);
    const size_t p = t.rfind('.');
    // The npos test must come first, since compare() throws for a start beyond the end. The match
    // is case-sensitive and runs to the end, so "a.qivdat.bak" is refused.
    if (p == std::string::npos || t.compare(p, std::string::npos, ".qivdat") != 0)
        return {};
    return t;
}

std::string VersionsText(int major, int minor, int release, int build)
{
    return zahlen::Format("%d.%d.%d Build: %d", {major, minor, release, build});
}

double VersionsZahl(int major, int minor)
{
    // The minor part is appended as digits: 2.10 reads as 2.1.
    double wert = 0;
    // The parts are joined with a comma, the German decimal mark: 2 and 5 are parsed as "2,5".
    zahlen::TextZuZahl(std::to_string(major) + "," + std::to_string(minor), wert, false);
    return wert;
}

bool GetProgramVersion(std::string& text)
{
    text = VersionsText(ZORBEL_VERSION_MAJOR, ZORBEL_VERSION_MINOR, ZORBEL_VERSION_PATCH, ZORBEL_VERSION_BUILD);
    return true;
}

bool GetProgramVersionNumber(double& wert)
{
    wert = VersionsZahl(ZORBEL_VERSION_MAJOR, ZORBEL_VERSION_MINOR);
    return true;
}

int GetUserLanguage(const std::string& locale_name)
{
    // Without a separator find_first_of gives npos and the whole name is kept. "de_CH.UTF-8"
    // becomes "de"; "C" or an empty name ends as 2.
    const std::string sprache = locale_name.substr(0, locale_name.find_first_of("_-.@"));
    if (sprache == "de")
        return 0;
    if (sprache == "en")
        return 1;
    return 2;
}

std::string MimeXml()
{
    // The type names must stay equal to kMimeQivdat, kMimeStuf and the MimeType line of
    // DesktopEintrag().
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-zorbel-qivdat\">\n"
           "    <comment>Zorbel</comment>\n"
           "    <glob pattern=\"*.qivdat\"/>\n"
           "  </mime-type>\n"
           "  <mime-type type=\"application/x-zorbel-stuf\">\n"
           "    <comment>Zorbel</comment>\n"
           "    <glob pattern=\"*.stuf\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string DesktopEintrag(const std::string& programm_pfad)
{
    // Exec: the path quoted, with the characters that the desktop-entry rules
    // reserve inside quotes escaped, then the file placeholder.
    std::string exec = "\"";
    for (char c : programm_pfad) {
        if (c == '\\') {  // four in the file: one for the value, one for the quoting
            exec += "\\\\\\\\";
            continue;
        }
        // Two backslashes reach the file: reading the value leaves one, and that one escapes the
        // character inside the quotes.
        if (c == '"' || c == '`' || c == '$')
            exec += "\\\\";
        // A single % would start a field code, so "100%" is written as "100%%".
        if (c == '%')
            exec += '%';
        exec += c;
    }
    // The placeholder stands outside the quotes, because field codes are not allowed inside a
    // quoted argument.
    exec += "\" %f";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zorbel\n"
           "Comment=Zorbeln- und Bahnberechnungen\n"
           "Exec=" + exec + "\n"
           "Terminal=false\n"
           "MimeType=application/x-zorbel-qivdat;application/x-zorbel-stuf;\n"
           "Categories=Education;Science;\n";
}

int KopiereMitgelieferteDateien(const std::string& von, const std::string& nach)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    int kopiert = 0;
    // An unreadable folder sets ec and the loop does not start, so the result is 0. Subfolders are
    // not entered.
    fs::directory_iterator it(von, ec), ende;
    for (int guard = 0; !ec && it != ende && guard < 100000; it.increment(ec), ++guard) {
        const fs::path quelle = it->path();
        const std::string ext = quelle.extension().string();
        if (ext != ".qivdat" && ext != ".stuf")
            continue;
        std::error_code e2;
        if (!it->is_regular_file(e2))
            continue;
        const fs::path ziel = fs::path(nach) / quelle.filename();
        if (fs::exists(ziel, e2))
            continue;
        // The temporary file lies in the target folder, so the rename needs no copy across file
        // systems. A leftover of an interrupted run is overwritten.
        const fs::path temp = fs::path(nach) / (quelle.filename().string() + ".kopie.tmp");
        if (!fs::copy_file(quelle, temp, fs::copy_options::overwrite_existing, e2)) {
            fs::remove(temp, e2);
            continue;
        }
        // The copy is the user's own file, which the program saves into: a
        // file shipped read-only (the copy takes its permissions) would
        // refuse every save as write-protected.
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, e2);
        if (fs::exists(ziel, e2)) {  // appeared meanwhile: keep it
            fs::remove(temp, e2);
            continue;
        }
        // On POSIX a rename replaces an existing target, hence the check just before it.
        fs::rename(temp, ziel, e2);
        if (e2) {
            fs::remove(temp, e2);
            continue;
        }
        ++kopiert;
    }
    return kopiert;
}

}  // namespace installer
