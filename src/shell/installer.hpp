#pragma once
// Small platform services of the start-up: the command line, the program's
// version, the user's language, the file types and the shipped files.
// Qt-free; the Qt side writes the texts made here.

#include <string>
#include <vector>

namespace installer {

// All arguments after the program name, joined by single blanks.
std::string GetCommandLineText(const std::vector<std::string>& argumente);
// The vehicle file named on a command line: the joined text when its
// extension (from the last ".") is exactly ".qivdat", else "".
std::string KommandozeilenDatei(const std::vector<std::string>& argumente);

// Version text and number from the four version parts.
std::string VersionsText(int major, int minor, int release, int build);
double VersionsZahl(int major, int minor);

// "major.minor.release Build: build" of this build; true when the build
// carries a version.
bool GetProgramVersion(std::string& text);
// major.minor as a number (the minor part appended as digits: 2.10 -> 2.1).
bool GetProgramVersionNumber(double& wert);
// From a locale name such as "de_CH.UTF-8" or "en_GB": 0 German, 1 English,
// 2 any other language.
int GetUserLanguage(const std::string& locale_name);

// File types: the shared-MIME definition of the program's two file types
// and its desktop entry, for the user's XDG data folder.
inline constexpr const char* kMimeQivdat = "application/x-zorbel-qivdat";
inline constexpr const char* kMimeStuf = "application/x-zorbel-stuf";
std::string MimeXml();
std::string DesktopEintrag(const std::string& programm_pfad);

// Copies every "*.qivdat" and "*.stuf" file of `von` into `nach` where no
// file of that name exists yet (a user's edited file is never replaced).
// Each copy goes through a temporary file, so no half file is left. Returns
// the number of files copied; failures are skipped.
int KopiereMitgelieferteDateien(const std::string& von, const std::string& nach);

}  // namespace installer
