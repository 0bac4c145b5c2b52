#pragma once
// HTML tables of vehicles and stages: the tables of one vehicle of
// Zorbelliste, the listing file of chosen vehicles and the table of one
// stage-structure estimate. Lines of the text-building routines are
// separated by a single CR; the listing file ends its own lines in CR LF.
// All HTML is UTF-8; vehicle names are HTML-escaped.

#include <string>
#include <vector>

#include "platform/atomic_save.hpp"
#include "vehicles/model/raketengleichung.hpp"

// Clears `text` and builds the tables of vehicle `n` (1-based) of
// Zorbelliste; an empty text for a number outside 1..Zorbelanzahl.
void AddZorbelHTML(int n, std::string& text);

// The listing document of the vehicles whose entry in `angekreuzt` is true
// (entry i stands for vehicle i + 1); `anzahl` gets how many were listed.
std::string ZorbelnHTMLText(const std::vector<bool>& angekreuzt, int& anzahl);

// Writes the listing document to `pfad` (any folder), atomically. Returns
// the number of vehicles listed, or -1 with the German error in `fehler`.
int ZorbelnHTMLExport(const std::string& pfad, const std::vector<bool>& angekreuzt, std::string& fehler);

// The table of one stage-structure estimate of stage `n`.
void StufenstrukturHTML(int n, const Stufenstrukturtyp& s, std::string& text);
