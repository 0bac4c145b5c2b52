#pragma once
// The tests' own reference path of a probe on its two-body path around a
// central mass, stepped as the coast, swing-by, low-thrust and sail runs
// step (semi-implicit Euler: the velocity first, from the acceleration at
// the position before the step, then the position with the new velocity).
// A coast, or a run whose engine or sail gives no push, must end where this
// path ends after the same steps.
//
//     ZweikoerperEuler b{mu, h, -r0, 0, 0, v0};
//     while (b.t <= dauer)
//         b.Schritt();
//     EXPECT_NEAR(..., b.Abstand() - R, ...);

#include <cmath>

struct ZweikoerperEuler {
    double mu = 0;  // G M of the central mass, m³/s²
    double h = 0;   // step, s
    double x = 0, y = 0;    // position, m, the central mass at the origin
    double vx = 0, vy = 0;  // velocity, m/s
    double t = 0;           // time flown, s

    // One step. Returns the distance before the move, which the runs test
    // their target distances on.
    double Schritt()
    {
        const double r = Abstand();
        vx -= mu * x / (r * r * r) * h;
        vy -= mu * y / (r * r * r) * h;
        x += vx * h;
        y += vy * h;
        t += h;
        return r;
    }

    double Abstand() const { return std::hypot(x, y); }
    double Geschwindigkeit() const { return std::hypot(vx, vy); }
};
