#pragma once
// The stop command of a long run, given through the keep-alive callback as a
// click on a window's stop button is, and how long the run goes on after it.

#include <chrono>
#include <functional>

#include "core/keepalive.hpp"

// Runs `lauf`, sets the stop flag at the first keep-alive call after `nach`
// and returns the seconds from the stop flag to the end of the run (0 when
// the run ended before it was stopped). Leaves no keep-alive callback and a
// clear stop flag behind.
inline double NachlaufNachAnhalten(const std::function<void()>& lauf, std::chrono::milliseconds nach)
{
    using Uhr = std::chrono::steady_clock;
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    const Uhr::time_point start = Uhr::now();
    Uhr::time_point angehalten{};
    SetzeKeepAlive([&] {
        if (angehalten == Uhr::time_point{} && Uhr::now() - start > nach) {
            angehalten = Uhr::now();
            SimulationAnhalten();
        }
    });
    lauf();
    const Uhr::time_point ende = Uhr::now();
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    return angehalten == Uhr::time_point{} ? 0.0 : std::chrono::duration<double>(ende - angehalten).count();
}
