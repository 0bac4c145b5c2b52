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
};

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
// Zorbelliste / Zorbelanzahl. A missing file gives the error
// "Datei: <name> existiert nicht!" and leaves the table unchanged.
Dateiergebnis ZorbeldateiLesen(const std::string& datei);

// Reads a vehicle file's bytes into a table (the reading rules of
// ZorbeldateiLesen, without the folder); `quelle` names it in messages. A
// damaged file gives at most two notes: the vehicle count it was cut to,
// and one for every stage count and thrust-point count that was cut.
void ZorbeldateiAusBytes(const std::string& bytes, const std::string& quelle, TZorbeltabelle& tabelle,
                         int& anzahl, std::vector<Meldung>& meldungen);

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
// nothing, silently.
Dateiergebnis ZorbeldateiImportieren(const std::string& datei);

// Replaces Zorbelliste with the vehicles of a file in the older text format
// (NAME=, VERKLEIDUNG=, NUTZLAST=, GESCHWINDIGKEIT=, VERLUST=, KOSTEN=,
// VOLLn=, LEERn=, IMPULSn=, ANZAHLn=). A missing file does nothing.
Dateiergebnis AlteZorbeldateiLesen(const std::string& datei);
