#pragma once
// The number a result cell shows (German format), NaN when it is none.

#include <cmath>
#include <string>

#include "core/zahlenformat.hpp"

inline double zahl(const std::string& text)
{
    double x = NAN;
    zahlen::TextZuZahl(text, x, true);
    return x;
}
