#pragma once
// Checked conversions from floating point to integer.
//
// A plain static_cast of NaN, an infinity or a value outside the target range
// is undefined behaviour in C++. Every float-to-integer conversion of the
// program goes through these helpers, which give a defined result instead:
//
//  - Trunc / Round / TruncInt / RoundInt saturate: NaN gives 0, values beyond
//    the target range give the range's smallest or largest value.
//  - try_trunc / try_round report failure (NaN, infinite or out of range) so
//    a caller can refuse the input with a message.
//  - table_index maps an argument to an index of a table of `size` entries or
//    to -1 when it falls outside.
//
// Round rounds ties to the even neighbour, as the classic desktop platform's
// Round does (Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace ganzzahl_detail {

template <typename I>
inline I saturate(double x) {
    if (std::isnan(x)) return 0;
    // 2^63 and 2^31 are exactly representable; compare against them so no
    // value whose cast would overflow gets through.
    constexpr double upper = -static_cast<double>(std::numeric_limits<I>::min());
    if (x >= upper) return std::numeric_limits<I>::max();
    if (x < -upper) return std::numeric_limits<I>::min();
    return static_cast<I>(x);
}

template <typename I>
inline std::optional<I> checked(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    constexpr double upper = -static_cast<double>(std::numeric_limits<I>::min());
    if (x >= upper || x < -upper) return std::nullopt;
    return static_cast<I>(x);
}

// Nearest integral value, ties to the even neighbour, independent of the
// floating-point rounding mode.
inline double round_half_even(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

}  // namespace ganzzahl_detail

// Integer part (towards zero), 64 bit, saturating; NaN gives 0.
inline std::int64_t Trunc(double x) { return ganzzahl_detail::saturate<std::int64_t>(std::trunc(x)); }

// Nearest integer, ties to even, 64 bit, saturating; NaN gives 0.
inline std::int64_t Round(double x) {
    return ganzzahl_detail::saturate<std::int64_t>(ganzzahl_detail::round_half_even(x));
}

// 32-bit variants.
inline std::int32_t TruncInt(double x) { return ganzzahl_detail::saturate<std::int32_t>(std::trunc(x)); }
inline std::int32_t RoundInt(double x) { return ganzzahl_detail::saturate<std::int32_t>(ganzzahl_detail::round_half_even(x)); }

// Conversions that fail on NaN, infinities and values outside the range.
inline std::optional<std::int64_t> try_trunc(double x) {
    return ganzzahl_detail::checked<std::int64_t>(std::trunc(x));
}
inline std::optional<std::int64_t> try_round(double x) {
    return ganzzahl_detail::checked<std::int64_t>(ganzzahl_detail::round_half_even(x));
}
inline std::optional<std::int32_t> try_trunc_int(double x) {
    return ganzzahl_detail::checked<std::int32_t>(std::trunc(x));
}
inline std::optional<std::int32_t> try_round_int(double x) {
    return ganzzahl_detail::checked<std::int32_t>(ganzzahl_detail::round_half_even(x));
}

// Index Trunc(x) into a table of `size` entries, or -1 when x is NaN,
// infinite, negative beyond the first entry or at/after the end.
inline int table_index(double x, int size) {
    if (!(x > -1.0) || !(x < static_cast<double>(size))) return -1;  // also NaN
    const int i = static_cast<int>(x);  // safe: -1 < x < size
    return (i >= 0 && i < size) ? i : -1;
}
