#pragma once
// The built-in table of 26 launch sites offered by the launch-from-Earth
// calculation and the ascent designer: name, lowest and highest reachable
// inclination (degrees), height (m) and geographic latitude (degrees, south
// negative). Row k of each array belongs to the same site. The table is
// sorted by name once, before any dialog exists, and never changes again.

#include <array>
#include <string>

inline constexpr int SpacePortAnzahl = 26;

extern std::array<std::string, SpacePortAnzahl> SpacePortNamen;
extern std::array<double, SpacePortAnzahl> SpacePortMinInklination;
extern std::array<double, SpacePortAnzahl> SpacePortMaxInklination;
extern std::array<double, SpacePortAnzahl> SpacePortHoehe;
extern std::array<double, SpacePortAnzahl> SpacePortBreite;

// Exchange sort of the rows by name (ordinal, case-sensitive). Runs at
// program start; calling it again changes nothing.
void SpacePortsSortieren();
