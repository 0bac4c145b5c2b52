#pragma once
// Reader of ephemeris text files (vector tables in CSV form as the HORIZONS
// service exports them, centred on the Sun, in km and km/s): the state from
// the first record after "$$SOE", radius, mass and name from the header.
//
// Files are read as the other readers read them (platform::read_file): regular
// files only, never waiting on a named pipe or device, at most 64 MB.
// Numbers are read with locale-independent code (the point as decimal
// separator, whatever the process locale) by the rule of every file reader
// (platform/zahltext: one sign at most, so "+-1.5E+08" is no number; no NaN or
// infinity); CR LF and LF line ends are both accepted. A value passes the check
// a typed one passes: state values and the radius at most kGroessterEingabewert
// km or km/s, the mass that of a body (above 0, at most 1E32 kg); a value
// beyond is refused with a message naming the file and the field. Every reader fills a temporary
// record and copies it into the caller's only on success, so a failed read
// never damages the object the caller holds.

#include <string>

#include "core/qivtypes.hpp"

// Reader of the near-Earth-object windows. True when the file was read;
// then Px, Py, Pz (m), vx, vy, vz (m/s), Radius (m; 300 m without a radius
// line), Masse (kg; 1e10 kg without a mass line) and Name are set and the
// other fields keep their values. False for a file that cannot be read, has
// no "$$SOE" line, a state record with fewer than ten fields or a field that
// is no finite number, a radius beyond the double range, or a mass whose
// value cannot be read; the record is then unchanged and `fehler` (when
// given) holds a German message.
bool EphemeridenDateiLesen(const std::string& dateiname, Himmelskoerper& k, std::string* fehler = nullptr);

// Result of the solar-system simulator's reader.
enum class KoerperDateiStatus {
    Gelesen,    // a state record was read into the body
    KeinStart,  // the file has no "$$SOE" line: no body (the caller skips the file)
    Fehler,     // the file cannot be read or a field is no number: see the message
};

// Reader of the solar-system simulator: the record is emptied
// (HimmelskoerperLeeren) and filled; radius key "radius " and mass key
// "Mass (10^" as written (the mantissa after the first "=" behind the key,
// as the other reader takes it); radius 0 and mass 1e12 kg when their lines are
// missing; a radius that is no number is an error. On KeinStart and Fehler
// the record is unchanged.
KoerperDateiStatus KoerperDateiLesen(const std::string& dateiname, Himmelskoerper& k, std::string* fehler = nullptr);
