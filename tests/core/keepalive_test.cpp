// Keep-alive callback, stop flag and the one-run-at-a-time guard.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/keepalive.hpp"

namespace {

class KeepAliveTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(KeepAliveTest, RuftHoechstensEinmalProIntervall) {
    SetzeKeepAliveIntervall(std::chrono::milliseconds(20));
    int aufrufe = 0;
    SetzeKeepAlive([&] { ++aufrufe; });
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(110)) KeepAlive();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(aufrufe, 1);
    EXPECT_LE(aufrufe, ms / 20 + 1);
    EXPECT_EQ(KeepAliveAufrufe(), aufrufe);
}

TEST_F(KeepAliveTest, RueckrufWirdNichtVerschachtelt) {
    SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
    int tiefe = 0, max_tiefe = 0, aufrufe = 0;
    SetzeKeepAlive([&] {
        ++aufrufe;
        max_tiefe = std::max(max_tiefe, ++tiefe);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (int i = 0; i < 100000; ++i) KeepAlive();  // a nested run inside the event processing
        --tiefe;
    });
    for (int j = 0; j < 20; ++j) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (int i = 0; i < 1000; ++i) KeepAlive();
    }
    EXPECT_GE(aufrufe, 1);
    EXPECT_EQ(max_tiefe, 1);
}

TEST_F(KeepAliveTest, JetztRuftSofortUndBeginntDasIntervallNeu) {
    // Right after a call the interval holds the next KeepAlive() back;
    // KeepAliveJetzt() calls at once, and the interval starts anew from it.
    SetzeKeepAliveIntervall(std::chrono::milliseconds(1000));
    int aufrufe = 0;
    SetzeKeepAlive([&] {
        ++aufrufe;
        KeepAliveJetzt();  // inside the callback: not entered again
    });
    KeepAliveSofortPruefen();
    for (int i = 0; i < 1000; ++i) KeepAlive();
    EXPECT_EQ(aufrufe, 0);  // the interval since the reset has not passed
    KeepAliveJetzt();
    EXPECT_EQ(aufrufe, 1);
    KeepAliveJetzt();
    EXPECT_EQ(aufrufe, 2);
    for (int i = 0; i < 1000; ++i) KeepAlive();
    EXPECT_EQ(aufrufe, 2);
    SetzeKeepAlive({});
    KeepAliveJetzt();  // no callback: nothing happens
    EXPECT_EQ(KeepAliveAufrufe(), 2);
}

TEST_F(KeepAliveTest, NurEinLaufZurZeit) {
    SimulationAnhalten();
    {
        LaufSperre erster;
        ASSERT_TRUE(erster.aktiv());
        EXPECT_FALSE(SimulationAbgebrochen());  // a new run starts without the old stop
        EXPECT_TRUE(LaufSperre::LaufAktiv());
        SimulationAnhalten();
        LaufSperre zweiter;
        EXPECT_FALSE(zweiter);
        EXPECT_TRUE(SimulationAbgebrochen());  // a refused start leaves the flag alone
    }
    EXPECT_FALSE(LaufSperre::LaufAktiv());
    LaufSperre dritter;
    EXPECT_TRUE(dritter.aktiv());
}

TEST_F(KeepAliveTest, LangsameSchritteNachSchnellemLaufBleibenAnsprechbar) {
    // A run of cheap steps lets the number of calls between clock readings
    // grow large. A following run whose steps take 200 us each must still
    // reach the window every interval, not only after that many slow calls.
    SetzeKeepAliveIntervall(std::chrono::milliseconds(20));
    int aufrufe = 0;
    SetzeKeepAlive([&] { ++aufrufe; });
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(30)) KeepAlive();

    KeepAliveSofortPruefen();  // start of the next run
    aufrufe = 0;
    const auto start2 = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start2 < std::chrono::milliseconds(150)) {
        const auto schritt = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - schritt < std::chrono::microseconds(200)) {
        }
        KeepAlive();
    }
    // 150 ms at one call per 20 ms: about 7; a stride inherited from the
    // cheap run would give at most 1.
    EXPECT_GE(aufrufe, 4);
}

// The turn at the end of a run: at once, within the interval, never from
// inside the callback.
TEST_F(KeepAliveTest, JetztRuftSofortAberNichtVerschachtelt) {
    SetzeKeepAliveIntervall(std::chrono::hours(1));
    int aufrufe = 0;
    SetzeKeepAlive([&] {
        ++aufrufe;
        KeepAliveJetzt();
    });
    KeepAliveJetzt();
    KeepAliveJetzt();
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(KeepAliveAufrufe(), 2);
}

}  // namespace
