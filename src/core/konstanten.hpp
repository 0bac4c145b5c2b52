#pragma once

#include <limits>
// Physical constants most computations use. Routines that use their own,
// older or rounded values (the central-body classes with 1.9891e30 kg for the
// Sun and 5.976e24 kg for the Earth, the planet table, vehicle-file defaults,
// some calculators) keep those values next to their code.

namespace konst {

inline constexpr double Pi = 3.14159265358979323846;
// Marks a value that could not be computed.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Gravitational constant, m^3/(kg s^2).
inline constexpr double G = 6.67408e-11;
// Astronomical unit, m.
inline constexpr double AE = 1.4959287e11;
// Mass of the Sun, kg.
inline constexpr double Sonnenmasse = 1.98892e30;
// Mass of the Earth, kg.
inline constexpr double Erdmasse = 5.9722e24;
// Equatorial radius of the Earth, m.
inline constexpr double Erdradius = 6378100.0;
// Rotation speed of the Earth at the equator, m/s.
inline constexpr double Erdrotation = 465.1;
// Mass of the Moon, kg.
inline constexpr double Mondmasse = 7.342e22;
// Gravitational parameter of the Earth, m^3/s^2.
inline constexpr double ErdeGM = 3.9858940576e14;
// Length of the year, days.
inline constexpr double JahrTage = 365.2422;
// Seconds per day.
inline constexpr double TagSekunden = 86400.0;

}  // namespace konst
