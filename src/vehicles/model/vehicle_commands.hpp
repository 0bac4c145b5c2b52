#pragma once
// The vehicle-file commands of the main window's menus "&Datei" and
// "B&earbeiten", Qt-free: new list, open, save, save as, copy or move chosen
// vehicles into another file, import chosen vehicles, delete, sort, the HTML
// listing, opening a recent file and filling the stage database from vehicle
// files. They work on the program's vehicle list (Zorbelliste,
// Zorbelanzahl), the main window's state (Dateiname, Modified) and the
// recent-file list; they ask the user through `Rueckfragen`, which the main
// window fills with its dialogs and tests with fixed answers.
//
// Copy, move and import work on in-memory copies of the lists: the current
// list is never re-read from its file, so unsaved changes survive them, and
// no command writes the user's current file without being asked to save.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vehicles/model/zorbel_daten.hpp"

namespace fahrzeugbefehle {

struct Rueckfragen {
    // File-open dialog: the chosen path, or nothing when cancelled.
    std::function<std::optional<std::string>()> DateiOeffnen;
    // File-save dialog with a proposed name and the file kind: "qivdat",
    // "html", or "qivdat-ziel" for the target of copy and move, where the
    // command itself asks what to do with an existing file (so the dialog
    // must not ask to replace it first). The chosen path, or nothing.
    std::function<std::optional<std::string>(const std::string& vorschlag, const std::string& art)> DateiSpeichern;
    // Several vehicle files to open (stage-database fill); empty when cancelled.
    std::function<std::vector<std::string>()> DateienOeffnen;
    // The multiple-choice list "Zorbelnauswahl": one tick per name, or
    // nothing when cancelled.
    std::function<std::optional<std::vector<bool>>(const std::vector<std::string>& namen)> Auswahl;
    // A question with Yes and No; true for Yes.
    std::function<bool(const std::string& frage)> JaNein;
    // Shows a message (error or information box).
    std::function<void(const Meldung& meldung)> Melden;
    // Opens a file with the desktop (the HTML listing in the browser).
    std::function<void(const std::string& pfad)> Anzeigen;
};

inline constexpr const char* kArtZiel = "qivdat-ziel";
inline constexpr const char* kNichtVerschoben =
    "Die Zielliste hat schon eine Zorbel namens %s; diese Zorbel bleibt in der Liste.";
inline constexpr const char* kAnhaengenFrage = "Datei existiert schon Anhängen?";
inline constexpr const char* kZielNichtGelesen =
    "Die Datei %s kann nicht vollständig gelesen werden; die Zorbeln wurden nicht angehängt, die Datei bleibt "
    "unverändert.";
inline constexpr const char* kZielIstAktuelleDatei =
    "Die Zorbeln können nicht in die geöffnete Datei selbst kopiert oder verschoben werden.";
inline constexpr const char* kDatenbankFrage =
    "Bitte markieren sie im folgenden Dialog alle Zorbelndateien von denen die Stufen in die Datenbank übernommen "
    "werden sollen\rMöchten Sie fortfahren?";

// True when the file is read as a vehicle file (".qivdat", exactly so),
// false when it is read as the older text format.
bool IstQivdat(const std::string& pfad);

// The names of vehicles 1..Zorbelanzahl.
std::vector<std::string> Zorbelnamen();

// "&Neu": an empty list without a file name ("Modified" keeps its value).
void Neu1Click();
// "&Zorbelndaten öffnen": reads the chosen file, enters it in the recent list.
// A file that cannot be read is named in an error and changes nothing.
void NeuOeffnen(const Rueckfragen& r);
// A recent-file entry: reads the file; the list counts as unchanged. A file
// that cannot be read is named in an error and changes nothing.
void MRULoadFile(const std::string& pfad, const Rueckfragen& r);
// "&Zorbelndaten Speichern": save as when there is no file name yet.
void SpeichernClick(const Rueckfragen& r);
// "Zorbelndaten speichern unter ....".
void Zorbelndatenspeichernunter1Click(const Rueckfragen& r);
// Copy (verschieben = false) or move chosen vehicles into another file.
// Appending to a file that cannot be read whole writes nothing.
void ZorbelnKopieren(const Rueckfragen& r, bool verschieben);
// "Zorbeln aus einer Datei &importieren": a file that cannot be read is named
// in an error and offers nothing to choose.
void ZorbelnimportierenClick(const Rueckfragen& r);
// "Zorbeln löschen".
void ZorbelnloeschenClick(const Rueckfragen& r);
// "S&ortieren".
void SortierenmnuClick();
// "&HTML-Listing".
void ExportHTMLClick(const Rueckfragen& r);
// "Stufen Datenbank - Stufen hinzufügen".
void StufenDatenbank1Click(const Rueckfragen& r);

// The stage name of stage k of a vehicle in the database: the first 26
// characters of the vehicle's name and " [k]".
std::string DatenbankStufenname(const std::string& zorbelname, int k);

}  // namespace fahrzeugbefehle
