#pragma once
// Values files: the per-user settings file and every input-value file the
// user chooses, with the layout of their values sections, the "Check"
// marker and the ".bak" backup. The settings store (shell/settings_store.hpp)
// adds the window positions; anything below the shell that reads a values
// file (the plot options of the trajectory charts) reads it here.
//
// Layout of a file written by the store (the per-user settings file, and any
// input-value file the user chooses):
//   [<dialog name up to its first "_">]   values section
//   SektionVorhanden=1                      first key of every values section
//   <control name>=<value>                  one key per stored control
//   [<full dialog name>]                    position section
//   Width=.. Height=.. Left=.. Top=..
//   [Check]                                 marker, kept as the last section
//   WroteSuccesful=1
//
// Backup rule, applied once per command before values are read from a file:
//   - marker present: the file is sound and is copied to its ".bak" path;
//   - marker missing (damaged, cut off, never written, or no file at all):
//     the file is restored from its ".bak" only when that backup is sound
//     itself (it holds the marker), and the damaged file is kept beside it
//     under a name no earlier copy holds ("<name>.damaged", else
//     "<name>.damaged.1", ".2", ...): a kept copy is never overwritten. A
//     ".bak" without the marker (or one that cannot be read) is not used:
//     the damaged file stays as it is and is read as far as it can be.
//     Without a ".bak" it stays as it is too.
//     The program's own settings file is restored without a word (a missing
//     one too); for a file the user chose, `meldung` says that it was
//     restored and where the damaged file was kept, or that it is damaged
//     (and why its backup was not used) and its values may be incomplete.
//     A file the user chose that does not exist is not made up from its
//     ".bak".
// After the rule the file is sound or stays as it was, so a second run on
// the same file changes nothing; a command that reads several sections of
// one file still runs it once (WerteDateiOeffnen, then every section from
// the one WerteDatei).

#include <functional>
#include <string>
#include <string_view>

#include "platform/atomic_save.hpp"
#include "platform/ini_datei.hpp"

// The per-user settings file: EinstellungsOrdner() + ProgrammName() + ".ini".
std::string IniDateiPfad();

// The values section of a dialog: its name up to, not including, the first
// "_" (the whole name when there is none). "Tanks_2" -> "Tanks".
std::string WerteSektionsName(std::string_view name);

// The backup path: the extension of the file name replaced by ".bak"
// ("zorbel.ini" -> "zorbel.bak"; no extension: ".bak" appended).
std::string BackupPfad(const std::string& pfad);

// Where a damaged file is kept when it is restored: pfad + ".damaged".
std::string BeschaedigtPfad(const std::string& pfad);
// The first of BeschaedigtPfad(pfad), then pfad + ".damaged.1" ... ".damaged.999"
// under which nothing exists yet; empty when every one of them is taken.
std::string FreierBeschaedigtPfad(const std::string& pfad);

// True when `pfad` names the program's own settings file.
bool IstEinstellungsdatei(const std::string& pfad);

constexpr const char* kMarkerSektion = "Check";
constexpr const char* kMarkerSchluessel = "WroteSuccesful";
constexpr const char* kSektionVorhanden = "SektionVorhanden";

// Whether the file holds the marker "WroteSuccesful" (not 0) in "Check".
bool HatMarker(const TIniDatei& ini);
// Writes the marker as the last section of the file (moving it there when
// another section was added after it).
void MarkerSetzen(TIniDatei& ini);
// Moves an existing marker to the end of the file; adds none (a position save
// must not make a damaged file look sound).
void MarkerAmEndeHalten(TIniDatei& ini);

enum class BackupStatus {
    Gesund,                 // marker found, ".bak" written
    Wiederhergestellt,      // restored from ".bak" (user's file: `meldung` says so)
    BeschaedigtOhneBackup,  // own settings file without marker and no ".bak"
    BeschaedigtGemeldet,    // user's file without marker left as it is: `meldung` says so
    BackupUnbrauchbar,      // damaged file whose ".bak" is damaged too (or unreadable):
                            // not used, the file left as it is (user's file: `meldung` says so)
    KeineDatei,             // no file and nothing to restore
    Unlesbar,               // the file cannot be read: `meldung` says why
};

struct BackupErgebnis {
    BackupStatus status = BackupStatus::KeineDatei;
    std::string meldung;  // German text for the user (user's files only)
};

// Applies the backup rule (see top of file) to `pfad`.
BackupErgebnis BackupRegelAnwenden(const std::string& pfad);

// Whether the values section of `sektions_name` (cut at its first "_") is
// there: its "SektionVorhanden" is set.
bool WerteSektionVorhanden(const TIniDatei& ini, std::string_view sektions_name);

// A values file opened for reading, after the backup rule.
struct WerteDatei {
    TIniDatei ini;
    std::string sektion;       // the values section
    bool vorhanden = false;    // the section's "SektionVorhanden" is set
    BackupErgebnis backup;
};
// Applies the backup rule to `pfad` and opens it for the values section of
// `sektions_name` (cut at its first "_"). A command that reads the sections
// of several dialogs from one file opens it once and reads each section from
// `ini` (WerteSektionVorhanden).
WerteDatei WerteDateiOeffnen(const std::string& pfad, std::string_view sektions_name);

// Writes a values section: opens `pfad` (its folder must exist), writes
// "SektionVorhanden" = 1, lets `werte` write the controls' keys into the
// section, writes the marker last and saves the file atomically.
platform::SaveResult WerteDateiSchreiben(const std::string& pfad, std::string_view sektions_name,
                                         const std::function<void(TIniDatei&, const std::string&)>& werte);
