#pragma once
// The main window's menu as one table of entries. Qt-free: the window builds
// its menu bar from it, the tests compare it with the list of commands.
//
// A command's id is the name of its handler; the menu registry
// (menu_registry.hpp) maps an id to what the command opens.

#include <string>
#include <vector>

namespace menu {

enum class Art {
    Menue,            // a menu of the menu bar; the entries up to the next Menue belong to it
    Befehl,           // a command
    Trenner,          // a separator line
    UntermenueAnfang, // the following entries up to UntermenueEnde form a sub-menu
    UntermenueEnde,
    Verlauf,          // place of the recent-file names
};

struct Eintrag {
    Art art;
    const char* text;      // German menu text with "&" before the access key
    const char* kurzwahl;  // "Ctrl+O", "Ctrl+Alt+S", "F1", ... or ""
    const char* id;        // handler name; "" for an item that does nothing
};

const std::vector<Eintrag>& MenuTabelle();

// The commands only (Art::Befehl), in menu order.
std::vector<Eintrag> Befehle();

// Ids of the frame's own commands.
inline constexpr const char* kBeenden = "Schlieen1Click";
inline constexpr const char* kHilfe = "Hilfe2Click";
inline constexpr const char* kInfo = "Info1Click";
inline constexpr const char* kBreiteAnpassen = "Breiteanpassen1Click";
inline constexpr const char* kExportHtml = "ExportHTML1Click";
inline constexpr const char* kExportCsv = "ExportCSV1Click";
inline constexpr const char* kHtmlZwischenablage = "HTNLindieZwischenablage1Click";
inline constexpr const char* kVerlaufLoeschen = "MRULoescheVerlauf";
inline constexpr const char* kVerlaufFehlendeLoeschen = "MRULoescheFehlende";

}  // namespace menu
