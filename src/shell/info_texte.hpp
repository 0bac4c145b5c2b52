#pragma once
// Texts of the information dialog by the user's language (German, or
// English for every other language). Qt-free.

#include <string>

namespace anwendung {

struct InfoTexte {
    std::string caption_prefix;  // "Info über " / "Info about "
    std::string datum_prefix;    // "vom " / "from : "
    std::string homepage_knopf;  // "&Homepage"
    std::string mail_knopf;      // "&Mail" / "&Email"
    std::string spenden_knopf;   // "Spenden" / "&Donate"
};

// sprache as GetUserLanguage gives it: 0 German, else English.
InfoTexte InfoTexteFuer(int sprache);

// "Version : <version> (64 Bit)" with the word width of this build.
std::string VersionsZeile(const std::string& version);

// The application title.
inline constexpr const char* kAnwendungsTitel = "Zorbeln- und Bahnberechnungen";

// Deployment values of the maker (empty: the dialog hides what needs them).
inline constexpr const char* kHomepage = "";
inline constexpr const char* kMailadresse = "";
inline constexpr const char* kSpendenseite = "";
inline constexpr const char* kCopyright = "Zorbeln- und Bahnberechnungen";

}  // namespace anwendung
