#pragma once
// Shared set-up of the simulation tests: every test starts with empty
// series, no keep-alive callback, a clear stop flag and the default caps.

#include <gtest/gtest.h>

#include "core/keepalive.hpp"
#include "common/himmelskoerper_test.hpp"
#include "core/simulation/simulation.hpp"

class SimTest : public ::testing::Test {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen() {
        SimulationsdatenZuruecksetzen();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        SetzeMaxSimulationsschritte(0);
        SetzeMaxBahnpunkte(0);
        SetzeFreiflugRechenzeit(0);
    }
    static TSimType vorbelegt() {
        TSimType s;
        SimTypeVorbelegen(s);
        return s;
    }
    // A body at (x, y) with velocity (vx, vy).
    static Himmelskoerper koerper(double x, double y, double vx, double vy) { return testenv::Koerper(x, y, vx, vy); }
};
