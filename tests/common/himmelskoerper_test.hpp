#pragma once
// A body of the simulations for the tests: at (x, y), with velocity
// (vx, vy), everything else emptied.

#include "core/qivtypes.hpp"
#include "core/simulation/simulation.hpp"

namespace testenv {

inline Himmelskoerper Koerper(double x, double y, double vx, double vy)
{
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    k.Px = x;
    k.Py = y;
    k.vx = vx;
    k.vy = vy;
    return k;
}

}  // namespace testenv
