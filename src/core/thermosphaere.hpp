#pragma once
// The thermosphere density law of the orbit-decay and low-thrust drag models,
// driven by the solar flux index F10.7 ("SFU") and the geomagnetic index Ap
// (heights h in km above the Earth's surface):
//
//   H(h) = (900 + 2.5 (F - 70) + 1.5 Ap) / (27 - 0.012 (h - 200))   scale height, km
//   rho(h) = 6e-10 exp(-(h - 175) / H(h))                             density, kg/m^3
//
// The exponent -(h - 175)(29.4 - 0.012 h) / (900 + 2.5 (F - 70) + 1.5 Ap) is
// smallest at h = 1312.5 km, for every F and Ap: above that height the law
// turns upward again (and its scale height has a pole at 2450 km). The
// density is therefore held at its 1312.5-km value above that height, so it
// never grows with the height.

#include <cmath>

// Height of the density minimum, km.
inline constexpr double ThermosphaereMinimumHoehe = 1312.5;

// Scale height H of the law at h (km), in km; the law as it stands, without
// the hold above the minimum.
inline double ThermosphaerenSkalenhoehe(double h_km, double F, double Ap)
{
    return (900.0 + 2.5 * (F - 70.0) + 1.5 * Ap) / (27.0 - 0.012 * (h_km - 200.0));
}

// Density in kg/m^3 at h (km); above 1312.5 km its value there.
//
// exp(-(h - 175) / H) is taken as exp(-(h - 175) (27 - 0.012 (h - 200)) / T)
// with the reciprocal of T = 900 + 2.5 (F - 70) + 1.5 Ap: a loop with fixed F
// and Ap computes that reciprocal once, and each of its steps multiplies
// instead of dividing twice (the decay loops run 10^8 steps and more).
inline double ThermosphaerenDichte(double h_km, double F, double Ap)
{
    const double h = h_km > ThermosphaereMinimumHoehe ? ThermosphaereMinimumHoehe : h_km;
    const double kehrwert_t = 1.0 / (900.0 + 2.5 * (F - 70.0) + 1.5 * Ap);
    return 6e-10 * std::exp(-(h - 175.0) * (27.0 - 0.012 * (h - 200.0)) * kehrwert_t);
}
