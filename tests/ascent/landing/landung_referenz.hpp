#pragma once
// An integration of the braking descent written for the landing tests, apart
// from the calculator: steps of 1 ms, first the speed (gravity at the
// height before the step, thrust over the mass before it), then the mass,
// the time, and the height with the new speed. Gravity with G = 6.67e-11.
//
// With `kontakt` the step that reaches the ground is cut at the contact:
// the height falls linearly within the step, so the share s = h_before /
// (h_before - h_after) is where it meets 0; speed, mass and time take that
// share of the step's change. Without it the phases end at the step's end,
// below the ground (the search as first described).
#include <cmath>
#include <utility>

namespace landungsreferenz {

struct Koerper {
    double masse;   // kg
    double radius;  // m
};

struct Antrieb {
    double schub;        // N
    double brenndauer;   // s
    double startmasse;   // kg
    double trockenmasse; // kg
};

struct Zustand {
    double h, v, m, t;
    bool boden = false;
};

struct Landung {
    Zustand brennschluss, aufsetzen;  // burn-out, and the end of the free fall
};

inline double schwere(const Koerper& k, double h)
{
    const double r = k.radius + h;
    return 6.67e-11 * k.masse / (r * r);
}

// One step with the thrust `schub` (0 in the free fall) burning `dm`;
// true when it took the lander to the ground.
inline bool schritt(const Koerper& k, Zustand& z, double schub, double dm, bool kontakt)
{
    const double dt = 0.001;
    const Zustand vor = z;
    z.v += schwere(k, z.h) * dt - schub / z.m * dt;
    z.m -= dm;
    z.t += dt;
    z.h -= z.v * dt;
    if (!(z.h < 0))
        return false;
    z.boden = true;
    if (kontakt) {
        const double s = vor.h / (vor.h - z.h);
        z = {0.0, vor.v + s * (z.v - vor.v), vor.m + s * (z.m - vor.m), vor.t + s * dt, true};
    }
    return true;
}

inline Landung Rechnen(const Koerper& k, const Antrieb& a, double h0, double v0, bool kontakt = true)
{
    const double dm = (a.startmasse - a.trockenmasse) / a.brenndauer * 0.001;
    Zustand z{h0, v0, a.startmasse, 0.0};
    do {
        if (schritt(k, z, a.schub, dm, kontakt))
            break;
    } while (!(z.t > a.brenndauer || z.v < 0 || z.m < a.trockenmasse));
    Landung l{z, z};
    while (!l.aufsetzen.boden)
        schritt(k, l.aufsetzen, 0, 0, kontakt);
    return l;
}

// The ignition-height search: a pass whose burn reached the ground raises
// the height by the factor |v| / approach speed + 1, any other lowers it by
// the burn-out height; it ends when a pass moves it by less than 200 m or
// after 101 passes. Returns the height and the number of passes.
inline std::pair<double, int> Hoehensuche(const Koerper& k, const Antrieb& a, double h0, double v0,
                                          bool kontakt = true)
{
    double h = h0, alt = h0;
    int n = 0;
    do {
        const Zustand b = Rechnen(k, a, h, v0, kontakt).brennschluss;
        alt = h;
        h = b.boden ? alt * (std::fabs(b.v) / v0 + 1) : alt - b.h;
        ++n;
    } while (!(std::fabs(alt - h) < 200 || n > 100));
    return {h, n};
}

}  // namespace landungsreferenz
