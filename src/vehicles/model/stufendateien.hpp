#pragma once
// Files of the stage collections in the data folder: the five stage lists
// (text, "NAME=", "VOLL=", "LEER=", "IMPULS=", "IMPULSBODEN=" per stage,
// Windows-1252, CR LF) and the stage database "Stufendaten.dat" (records of
// 80 bytes: a short-string name of at most 31 bytes, six little-endian
// doubles Vollmasse, Leermasse, Impuls, Schub, SchubBoden, Flaeche).

#include "vehicles/model/zorbel_daten.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

inline constexpr int Stufenrecordgroesse = 80;

enum class Ladezustand { Gelesen, Fehlt, Fehler };
struct Ladeergebnis {
    Ladezustand Zustand = Ladezustand::Gelesen;
    std::string Meldung;  // German text: why it failed, or what was cut off or not taken
    int Abgewiesen = 0;   // values not taken (shown as an error); their entries stay
};

// The note on the values a file reader did not take: `kopf`, one line for
// each of the first kGezeigteWerte of `zeilen`, how many more there are of
// `anzahl` in all, and `schluss` (what becomes of the file).
inline constexpr std::size_t kGezeigteWerte = 10;
std::string NichtUebernommeneWerte(const std::string& kopf, const std::vector<std::string>& zeilen, long long anzahl,
                                   const std::string& schluss);

// Converts a number written with a decimal comma, or with a point (the
// first "." counts as the comma). False for anything else.
bool StrToFloatMitPunkt(const std::string& text, double& wert);

// The "KEY=value" lines of a stage-list or old vehicle file (CR LF or LF):
// f(key, wert) for each line holding a "=", the key with its ASCII letters
// upper-cased, the value as it stands after the first "=".
void SchluesselwertZeilen(const std::string& text,
                          const std::function<void(const std::string& key, const std::string& wert)>& f);

// Reads a stage-list file of the data folder (only the file-name part of
// `datei` counts). A missing file leaves the list as it is; a file that
// cannot be read leaves it as it is and reports Fehler. NAME lines beyond
// 200 are ignored (reported in Meldung); values before the first NAME too.
// A value that is no number or lies beyond the limit of typed numbers
// (core/eingabepruefung.hpp) is not taken: its line is without effect (the
// value stays 0), the stage stays in the list, and Meldung names the stage
// and the key; a line without a value does nothing.
Ladeergebnis StufenlisteLesen(const std::string& datei, Stufenfeld& liste);

// Sorts the list by name and writes it to a stage-list file of the data
// folder, atomically. Returns the empty text, or the message for the user
// when it could not be written: the full path of the file and why.
std::string StufenlisteSchreiben(const std::string& datei, Stufenfeld& liste);
// The file content StufenlisteSchreiben writes for a (sorted) list.
std::string StufenlisteText(const Stufenfeld& liste);

// Replaces `db` with the records of the file at `pfad` (empty when the file
// does not exist or cannot be read; a trailing partial record is ignored).
// A value that is no finite number within the limit of typed numbers is not
// taken: the field holds 0, the record stays, and Meldung names the record
// and the field.
Ladeergebnis StufendatenbankLesen(const std::string& pfad, TStufenfeld& db);
// Writes Stufendatenbank to `pfad` atomically; empty text or the German error.
std::string StufendatenbankSchreiben(const std::string& pfad);
std::string StufendatenbankBytes(const TStufenfeld& db);
