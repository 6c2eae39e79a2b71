#pragma once
// The arithmetic the rules differ in: whole pixels round (halves away from zero) and divide
// toward minus infinity, with products in 128 bits so that extreme bounds cannot overflow;
// floating point is exact.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Zelvo::SizingRules {

template <typename T>
struct Arith;

template <>
struct Arith<std::int64_t> {
    using i64 = std::int64_t;
    using i128 = __int128;
    static i64 abs(i64 v) { return v < 0 ? -v : v; }
    // a / b toward minus infinity; b > 0.
    static i64 floorDiv(i64 a, i64 b)
    {
        const i64 q = a / b;
        return (a % b != 0 && a < 0) ? q - 1 : q;
    }
    // a / b toward plus infinity; b > 0.
    static i64 ceilDiv(i64 a, i64 b) { return floorDiv(a - 1, b) + 1; }
    // Half, as integer division has it (toward zero).
    static i64 half(i64 v) { return v / 2; }
    // a * b / c rounded to the nearest whole number, halves away from zero; c > 0.
    static i64 mulDiv(i64 a, i64 b, i64 c)
    {
        const i128 n = i128{a} * b;
        return static_cast<i64>(n >= 0 ? (2 * n + c) / (2 * i128{c}) : -((-2 * n + c) / (2 * i128{c})));
    }
    // Whether a * b < c * d.
    static bool productLess(i64 a, i64 b, i64 c, i64 d) { return i128{a} * b < i128{c} * d; }
    // A double's nearest whole number, inside what 64 bits hold.
    static i64 fromDouble(double v)
    {
        constexpr double limit = 9.0e18;
        return static_cast<i64>(std::llround(v < -limit ? -limit : v > limit ? limit : v));
    }
    // A coordinate as a widget holds it.
    static i64 pixel(i64 v)
    {
        constexpr i64 lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return v < lo ? lo : v > hi ? hi : v;
    }
};

template <>
struct Arith<double> {
    static double abs(double v) { return std::fabs(v); }
    static double floorDiv(double a, double b) { return std::floor(a / b); }
    static double ceilDiv(double a, double b) { return std::ceil(a / b); }
    static double half(double v) { return v / 2; }
    static double mulDiv(double a, double b, double c) { return a * b / c; }
    static bool productLess(double a, double b, double c, double d) { return a * b < c * d; }
    static double fromDouble(double v) { return v; }
    static double pixel(double v) { return v; }
};

} // namespace Zelvo::SizingRules
