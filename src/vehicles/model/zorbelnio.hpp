#pragma once
// Start-up and end of the vehicle tables: what is read when the program
// starts and what is written when it ends.
//
// Start: the five stage lists, the default vehicle file "Zorbel.qivdat"
// and the stage database "Stufendaten.dat", all from the data folder.
// End: the stage database is written only when it was read (or did not
// exist) and has changed since; a stage list only when it has changed and
// its file was read (or did not exist). A file that could not be read is
// never overwritten. The vehicle table is never written here; a default
// vehicle file that is missing, cannot be read or was not read whole
// (vehicles left out, values not taken) makes ZorbellisteGanzGelesen
// false, so the exit keeps the backup. One that exists but cannot be read
// (anything by its name counts: also a link whose target is missing, a
// folder, a file without read permission) or was not read whole keeps the
// backup for the whole session
// (SicherungGesperrt): the backup may be the only readable copy of the
// user's vehicles, and a file read later is no reason to replace it. A
// default file that exists but cannot be read is not to become the main
// window's current file (StandardzorbeldateiUnlesbar), so no save writes
// over it.

#include "vehicles/model/zorbel_daten.hpp"

#include <string>
#include <vector>

inline constexpr const char* Standardzorbeldatei = "Zorbel.qivdat";
inline constexpr const char* Stufendatenbankdatei = "Stufendaten.dat";
// How the start's message on a default file that cannot be read ends.
inline constexpr const char* kStandarddateiBleibt =
    "Die Liste bleibt leer. Die Datei wird nicht überschrieben: Sie ist nicht die geöffnete Datei, beim Speichern "
    "wird nach einem Dateinamen gefragt.";

// The path of the stage database in the data folder.
std::string StufendatenbankPfad();

// Reads the tables; the messages to show (a missing default vehicle file,
// unreadable or cut-off files).
std::vector<Meldung> ZorbelnioInitialisieren();

// True when the default vehicle file exists but could not be read at the
// start (reset by ZorbelnioZuruecksetzen).
bool StandardzorbeldateiUnlesbar();

// True when the default vehicle file exists but could not be read, or was
// not read whole, at the start: the exit then never writes the backup in
// this session (reset by ZorbelnioZuruecksetzen).
bool SicherungGesperrt();

// Writes the stage lists that changed (the stage-list editor calls it when
// it closes); the messages of lists that could not be written (the full path
// of the file and why).
std::vector<Meldung> StufenlistenSpeichern();

// The end of the program: the changed stage lists and the stage database
// as above; the messages of what failed.
std::vector<Meldung> ZorbelnioFinalisieren();

// Forgets what was read (tests).
void ZorbelnioZuruecksetzen();
