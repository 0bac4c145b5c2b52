// Keep-alive callback, stop flag and the one-run-at-a-time guard.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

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

// A clock that stands still until the test moves it on; with a step set,
// every reading moves it on by that step first (the time a caller's work
// between two readings takes).
struct Testuhr {
    std::chrono::steady_clock::time_point jetzt{};
    std::chrono::nanoseconds je_ablesung{0};
    Testuhr() {
        SetzeKeepAliveUhr([this] { return jetzt += je_ablesung; });
    }
    ~Testuhr() { SetzeKeepAliveUhr({}); }
    Testuhr(const Testuhr&) = delete;
    Testuhr& operator=(const Testuhr&) = delete;
};

TEST_F(KeepAliveTest, RuftHoechstensEinmalProIntervall) {
    // 110 calls, each 1 ms of work: the clock is read at every call (the
    // stride stays 1 at the target of one reading per millisecond), the
    // callback comes at 20, 40, 60, 80 and 100 ms.
    Testuhr uhr;
    SetzeKeepAliveIntervall(std::chrono::milliseconds(20));
    int aufrufe = 0;
    SetzeKeepAlive([&] { ++aufrufe; });
    KeepAliveSofortPruefen();
    for (int i = 0; i < 110; ++i) {
        uhr.jetzt += std::chrono::milliseconds(1);
        KeepAlive();
    }
    EXPECT_EQ(aufrufe, 5);
    EXPECT_EQ(KeepAliveAufrufe(), aufrufe);
}

TEST_F(KeepAliveTest, RueckrufWirdNichtVerschachtelt) {
    // Every reading finds an interval passed; the calls made inside the
    // callback (a nested run inside the event processing) never enter it.
    Testuhr uhr;
    uhr.je_ablesung = std::chrono::milliseconds(2);
    SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
    int tiefe = 0, max_tiefe = 0, aufrufe = 0;
    SetzeKeepAlive([&] {
        ++aufrufe;
        max_tiefe = std::max(max_tiefe, ++tiefe);
        for (int i = 0; i < 1000; ++i) KeepAlive();
        --tiefe;
    });
    for (int i = 0; i < 20; ++i) KeepAlive();
    EXPECT_EQ(aufrufe, 20);
    EXPECT_EQ(max_tiefe, 1);
}

TEST_F(KeepAliveTest, JetztRuftSofortUndBeginntDasIntervallNeu) {
    // Right after a call the interval holds the next KeepAlive() back;
    // KeepAliveJetzt() calls at once, and the interval starts anew from it.
    Testuhr uhr;  // stands still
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
    uhr.jetzt += std::chrono::milliseconds(999);
    for (int i = 0; i < 1000; ++i) KeepAlive();
    EXPECT_EQ(aufrufe, 2);  // 999 ms since the last call
    uhr.jetzt += std::chrono::milliseconds(1);
    KeepAliveSofortPruefen();
    KeepAlive();
    EXPECT_EQ(aufrufe, 3);
    SetzeKeepAlive({});
    KeepAliveJetzt();  // no callback: nothing happens
    EXPECT_EQ(KeepAliveAufrufe(), 3);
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
    // A run of cheap steps (0.1 us each) lets the number of calls between
    // clock readings grow large. A following run whose steps take 200 us
    // each must still reach the window every interval, not only after that
    // many slow calls.
    Testuhr uhr;
    SetzeKeepAliveIntervall(std::chrono::milliseconds(20));
    int aufrufe = 0;
    SetzeKeepAlive([&] { ++aufrufe; });
    KeepAliveSofortPruefen();
    for (int i = 0; i < 300000; ++i) {  // 30 ms
        uhr.jetzt += std::chrono::nanoseconds(100);
        KeepAlive();
    }

    KeepAliveSofortPruefen();  // start of the next run
    aufrufe = 0;
    for (int i = 0; i < 750; ++i) {  // 150 ms
        uhr.jetzt += std::chrono::microseconds(200);
        KeepAlive();
    }
    // 150 ms at one call per 20 ms and a reading at least every 800 us:
    // 7; a stride inherited from the cheap run (thousands of calls) would
    // give none.
    EXPECT_EQ(aufrufe, 7);
}

// With a takt set the callback comes at every takt-th call and every call
// is counted, whatever the clock says.
TEST_F(KeepAliveTest, TaktZaehltAufrufeStattDerUhr) {
    Testuhr uhr;
    uhr.je_ablesung = std::chrono::hours(1);  // would call at every reading
    SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
    int aufrufe = 0;
    SetzeKeepAlive([&] { ++aufrufe; });
    SetzeKeepAliveTakt(10);
    for (int i = 0; i < 95; ++i) KeepAlive();
    EXPECT_EQ(aufrufe, 9);
    EXPECT_EQ(KeepAliveSchritte(), 95);
    KeepAliveJetzt();
    EXPECT_EQ(aufrufe, 10);
    SetzeKeepAliveTakt(0);  // the clock again
    KeepAliveSofortPruefen();
    KeepAlive();
    EXPECT_EQ(aufrufe, 11);
    EXPECT_EQ(KeepAliveSchritte(), 0);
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
