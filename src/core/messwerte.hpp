#pragma once
// Point series of the chart module: one chart point and one series of them,
// in drawing order. Calculators and integrators fill them; the chart module
// draws them.

#include <vector>

struct TMessrecord {
    double X = 0.0;
    double Y = 0.0;
    int Farbe = 0;  // a colour value, blue-green-red as in the stored files
};

using TMesswerte = std::vector<TMessrecord>;
