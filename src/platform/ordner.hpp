#pragma once
// The per-user folders of the program on Linux.
//
// Convention: every function returns an absolute folder path that ENDS WITH
// "/", so callers write `DatenOrdner() + "Zorbel.qivdat"`. The functions read
// the environment on every call (cheap), so a test that points HOME or the
// XDG variables elsewhere sees the change at once.

#include <string>
#include <string_view>

// The program's name: the file name of the running executable without its
// extension ("Zorbel"), unless SetProgrammName has set another one.
std::string ProgrammName();
// Sets the program name used for the settings folder and file (tests use it
// to keep their settings apart); the empty text returns to the executable's.
void SetProgrammName(std::string_view name);

// The user's documents folder: $XDG_DOCUMENTS_DIR, else XDG_DOCUMENTS_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), else ~/Documents.
std::string DokumenteOrdner();

// The data folder of vehicle files and stage lists: DokumenteOrdner() +
// "Zorbel/". Not created here: the start-up creates it.
std::string DatenOrdner();

// The settings folder: $XDG_CONFIG_HOME (else ~/.config) + "/Dulvane/" +
// ProgrammName() + "/"; created with all missing levels when it does not
// exist (a failure to create it shows later, when a file is written there).
std::string EinstellungsOrdner();

// The temporary folder: $TMPDIR when set, else "/tmp/".
std::string TempOrdner();

// The folder of the running executable (from /proc/self/exe).
std::string ProgrammOrdner();

// The user's download folder: $XDG_DOWNLOAD_DIR, else XDG_DOWNLOAD_DIR of
// user-dirs.dirs, else ~/Downloads.
std::string DownloadOrdner();

// The user's home folder ($HOME, else the password database), with "/".
std::string HomeOrdner();
