#pragma once
// The vehicle file ".qivdat": an INI-layout file in Windows-1252 with a
// section "Basisdaten" (key "Anzahl") and one section "Zorbel1", "Zorbel2",
// ... per vehicle. Numbers are written with a decimal comma and up to 15
// significant digits; reading accepts a decimal point as well. Also the
// reader of the older plain-text vehicle format.
//
// Every routine uses only the file-name part of the path it is given: the
// files always lie in the data folder (ZorbelDatenordner()).

#include "vehicles/model/zorbel_daten.hpp"

#include <cstddef>
#include <string>
#include <vector>

struct Dateiergebnis {
    bool ok = true;                  // false: nothing was read or written
    std::vector<Meldung> Meldungen;  // to show, in order
    int Angefuegt = 0;               // vehicles appended by the import
    // Reading: the file was read whole. False when nothing was read, when
    // values were not taken (Abgewiesen), when vehicles were left out
    // (Fehlend) or cut to the table's limits.
    bool Vollstaendig = true;
    int Abgewiesen = 0;              // values not taken (the defaults hold instead)
    int Fehlend = 0;                 // vehicles left out: their sections are missing
};

// How the message on a file that cannot be read ends when the list stays.
inline constexpr const char* kListeBleibt = "Die Liste bleibt, wie sie ist.";

// Caps against damaged files: thrust-profile points read per stage (a
// damaged count would otherwise make 200 vehicles of six stages hold
// millions of default points).
inline constexpr int MaxSchubpunkte = 1000;

// The largest vehicle file the reader takes. A table within the reader's caps
// (200 vehicles of six stages with 1000 thrust points each, every number in
// its longest text, names of 32767 characters as a line edit holds them)
// writes at most about 133 MB; the writer refuses a larger file (names longer
// still, from older files) before the old file is replaced, so every file it
// writes reads back.
inline constexpr std::size_t MaxZorbeldateiBytes = std::size_t{160} << 20;

// Reads the file (its last extension replaced by ".qivdat") into
// Zorbelliste / Zorbelanzahl. A file that cannot be read leaves the table
// unchanged with an error naming it (ok false): a missing one gives
// "Datei: <name> existiert nicht!"; one without the section "Basisdaten" and
// its vehicle count (an empty, UTF-16 or foreign file) is no vehicle file,
// and one that exists but cannot be read or is none gets an error ending in
// `schluss` (what becomes of the list and the file). A file holding
// "Anzahl=0" is an empty list.
//
// Numbers pass the checks typed numbers pass (core/eingabepruefung.hpp): a
// value that is no number ("NaN", "INF", "+-1.5E+08", "1.234,5") or one
// beyond kGroessterEingabewert (the central body's mass: 1E32 kg; C3: the
// limit in km²/s²; the pitch points: finite) is not taken: its key's default
// holds, as for a value that does not convert, and the vehicle stays. One
// error names the vehicles and keys concerned (the first kGezeigteWerte),
// and Vollstaendig is false. A vehicle whose section is missing is left
// out, named in an error of its own. A missing key, or one without a value,
// gives its default.
Dateiergebnis ZorbeldateiLesen(const std::string& datei, const std::string& schluss = kListeBleibt);

// Reads a vehicle file's bytes into a table (the reading rules of
// ZorbeldateiLesen, without the folder); `quelle` names it in messages. At
// most four notes: the vehicle count it was cut to, one for every stage
// count and thrust-point count that was cut, one for the vehicles left out,
// one for the values not taken.
Dateiergebnis ZorbeldateiAusBytes(const std::string& bytes, const std::string& quelle, TZorbeltabelle& tabelle,
                                  int& anzahl);

// Sorts the table (repeated names removed, so `anzahl` may drop), recomputes
// each vehicle's Verlust (ideal velocity with its payload and fairing minus
// Geschwindigkeit) and writes the file (last extension replaced by
// ".qivdat") atomically: a failure keeps the old file and is reported, and
// so does a file above MaxZorbeldateiBytes, which is not written.
Dateiergebnis ZorbeldateiSchreiben(const std::string& datei, TZorbeltabelle& tabelle, int& anzahl);
// The text (UTF-8) the writer produces for a sorted table with its Verlust
// values already computed.
std::string ZorbeldateiText(const TZorbeltabelle& tabelle, int anzahl);

// Appends the vehicles of a file whose names (ignoring the case of a-z) are
// not yet in Zorbelliste; Angefuegt tells how many (the caller sets the
// vehicle list's "modified" flag when it is above 0). A missing file does
// nothing, silently; the reading rules are those of ZorbeldateiLesen.
Dateiergebnis ZorbeldateiImportieren(const std::string& datei);

// Replaces Zorbelliste with the vehicles of a file in the older text format
// (NAME=, VERKLEIDUNG=, NUTZLAST=, GESCHWINDIGKEIT=, VERLUST=, KOSTEN=,
// VOLLn=, LEERn=, IMPULSn=, ANZAHLn=). A missing file does nothing (ok
// false, no message); a file without a NAME line is no vehicle file and
// leaves the table unchanged with an error. Numbers follow the rules of
// ZorbeldateiLesen, except that a value that is no usable number leaves its
// line without effect (the field keeps what it held, 0 unless an earlier
// line set it); one error names the vehicles and keys concerned. A line
// without a value does nothing.
Dateiergebnis AlteZorbeldateiLesen(const std::string& datei);
