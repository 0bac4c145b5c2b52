/*
 * Checks the conversion of doubles to integers at the edges of the target types. The plain
 * functions return a defined value for every input tested, the try_ forms return an empty optional
 * instead, and table_index answers -1 when no element fits.
 */
#include "common/sonderwerte.hpp"
#include "core/ganzzahl.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Ganzzahl, TruncAndRoundOfOrdinaryValues) {
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    // Ties go to the even neighbour, as the desktop platform's Round does.
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(Round(2.4999999), 2);
    EXPECT_EQ(Round(-7.6), -8);
    EXPECT_EQ(RoundInt(0.5), 0);
    EXPECT_EQ(RoundInt(1.5), 2);
}

TEST(Ganzzahl, NonFiniteAndOutOfRangeGiveDefinedResults) {
    EXPECT_EQ(Trunc(kNaN), 0);
    EXPECT_EQ(Round(kNaN), 0);
    EXPECT_EQ(Trunc(kInf), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Trunc(-kInf), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Trunc(1e300), std::numeric_limits<std::int64_t>::max());
    // Values beyond the 32-bit range stop at the nearest end; NaN, which has no nearest end, gives
    // 0.
    EXPECT_EQ(TruncInt(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(TruncInt(-3e9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TruncInt(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TruncInt(2147483647.9), std::numeric_limits<std::int32_t>::max());

    EXPECT_FALSE(try_trunc(kNaN).has_value());
    EXPECT_FALSE(try_round(kInf).has_value());
    EXPECT_FALSE(try_trunc_int(2147483648.0).has_value());
    // The fraction is dropped before the range counts: 2147483647.5 still fits, 2147483648.0 does
    // not.
    EXPECT_EQ(try_trunc_int(2147483647.5).value(), 2147483647);
    EXPECT_EQ(try_round_int(-12.5).value(), -12);
}

TEST(Ganzzahl, TableIndexStaysInsideTheTable) {
    EXPECT_EQ(table_index(0.0, 10), 0);
    EXPECT_EQ(table_index(9.999, 10), 9);
    // Ten elements have the indices 0 to 9, so 10.0 is already outside.
    EXPECT_EQ(table_index(10.0, 10), -1);
    EXPECT_EQ(table_index(-1.0, 10), -1);
    EXPECT_EQ(table_index(kNaN, 10), -1);
    EXPECT_EQ(table_index(kInf, 10), -1);
    EXPECT_EQ(table_index(-kInf, 10), -1);
    // An empty table has no valid index at all.
    EXPECT_EQ(table_index(5.0, 0), -1);
}

}  // namespace
