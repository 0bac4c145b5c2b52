#pragma once
// "NORAD TLE converter": element sets in the three-line form (a name line,
// then the two lines of NORAD's two-line element format) decoded into one
// row of twenty columns each: launch designation, epoch, drag terms,
// orbital elements, revolutions, period and perigee and apogee heights.
//
// Column positions are 1-based character positions of the standard format;
// a field is the text at those positions (shorter when the line is). The
// texts of the fields go into the table as they stand, blanks and decimal
// points included (the eccentricity and the drag terms with the "0." the
// format leaves out); the period and heights are computed with the Earth's
// gravitational parameter 398600.4418 km^3/s^2 and radius 6378.137 km,
// a TLE day of 86400 s.

#include <string>
#include <vector>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// One decoded set.
struct TleSatz {
    std::string Name;
    std::string Jahr, Startnummer, Teil, Datum;
    std::string Widerstand, Nebenwiderstand, BSTAR, Empheride, Datensatznummer;
    std::string Inklination, Rektaszension, Ezentrizitaet, ArgumentPeri, MittlereAnomalie, UmlaeufeProTag, Umlaeufe;
    double Exzentrizitaet = 0;
    double Mittlere_Bewegung = 0;  // revolutions per day
    double Periode = 0;            // s
    double Halbachse = 0;          // km
    double Perigaeum = 0, Apogaeum = 0;  // heights, km
    bool Pruefsumme1 = true, Pruefsumme2 = true;  // column 69 matches
};

// The text of columns `von` ... `bis` (1-based, inclusive) of a line.
std::string TleFeld(const std::string& zeile, int von, int bis);

// The checksum of an element line: the sum of its digits in columns 1 to
// 68, a minus sign counting 1, modulo 10.
int TlePruefsumme(const std::string& zeile);

// A two-digit year: 57 ... 99 are 1957 ... 1999, 00 ... 56 are 2000 ...
// 2056; -1 when the text is no number.
int TleJahr(const std::string& ziffern);

// An exponent field of the format ("-11606-4", " 00000-0"): sign, "0.",
// the mantissa digits and "E" with the signed exponent ("-0.11606E-4").
std::string TleExponentText(const std::string& feld);

// Decodes one set (name line, element lines 1 and 2); throws Rechenfehler
// with a German message naming the set (`nummer`, counted from 1) for lines
// that do not start with "1 " and "2 ", an eccentricity or mean motion that
// is no number, a mean motion of 0 or less, or an epoch day outside 1 ... 366.
TleSatz TleDekodieren(const std::string& name, const std::string& zeile1, const std::string& zeile2, int nummer);

// "&Verarbeiten": the header and one row per set of the text's lines
// (groups of three from the first line; empty lines at the end are
// ignored). A set that cannot be decoded stops the conversion with a
// Rechenfehler; the rows written before it stay, and the error lists the
// wrong checksums among them. Returns a note listing the sets whose
// checksum does not match (they are decoded all the same).
std::string TleVerarbeiten(const std::vector<std::string>& zeilen, erg::TErgebnisTabelle& tab);

// The text's lines (LF or CR LF).
std::vector<std::string> TleZeilen(const std::string& text);
