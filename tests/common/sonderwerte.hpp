#pragma once
// Not-a-number and infinity, the values the input checks and the
// calculations' guards are fed.

#include <limits>

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
