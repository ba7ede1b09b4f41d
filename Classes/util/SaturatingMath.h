#pragma once
// Saturating integer arithmetic for game formulas whose operands are 32-bit but whose sums and
// products can leave that range: HP plus a heal, a gauge plus its gain, stat sums with several
// +300 % terms, totals of damage. Each function computes in 64 bits (or in double for the
// truncation) and clamps the result into [INT32_MIN, INT32_MAX], so an overflow gives the
// nearest representable value instead of a wrapped one; results inside the range are exactly
// what plain int arithmetic gives.
//
// - toInt32(v): a 64-bit value clamped into the 32-bit range.
// - satAdd(a, b): a + b, clamped.
// - satMul(a, b): a * b, clamped (two 32-bit factors never overflow 64 bits).
// - truncToInt32(x): a float amount, percentage or chance truncated toward zero, clamped; NaN
//   gives 0, +inf INT32_MAX, -inf INT32_MIN. Every truncation of a float into an int of the
//   battle goes through it: a plain cast of an out-of-range float is undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

inline std::int32_t toInt32(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

inline std::int32_t satAdd(std::int32_t a, std::int32_t b)
{
    return toInt32(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

inline std::int32_t satMul(std::int32_t a, std::int32_t b)
{
    return toInt32(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}

inline std::int32_t truncToInt32(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);  // in range: truncates toward zero
}
