#pragma once
// The values the swing-by tests work their references with: the constants
// of the program's own Sun (1.9891e30 kg) and the vis-viva speed.

#include <cmath>

inline constexpr double kG = 6.67408e-11;
inline constexpr double kMuSonne = kG * 1.9891e30;
inline constexpr double kPi = 3.14159265358979323846;

// Speed at distance r on an orbit of semi-major axis a around mu.
inline double vis_viva(double mu, double r, double a) { return std::sqrt(mu * (2 / r - 1 / a)); }
