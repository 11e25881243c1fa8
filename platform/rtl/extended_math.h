// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Arithmetic in the x87 extended format (64-bit significand), which on x86 is
// long double. The calculation relies on the x87 instructions themselves:
// their sine and cosine reduce the argument with the processor's own 66-bit
// pi, which the math library's sinl and cosl do not imitate.
// Elsewhere (WebAssembly, arm64) long double is IEEE binary128, wider than
// the extended format in both significand and range, and the math library
// stands in for the instructions.
#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#define TARVELO_X87 1
#else
static_assert(LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384,
              "long double must hold every value of the x87 extended format");
#endif

namespace rtl {

namespace detail {

// Powers of ten up to 10^27 are exact in the 64-bit significand.
inline constexpr int kMaxExactPower = 27;

inline constexpr std::array<long double, kMaxExactPower + 1> kPowersOfTen = [] {
    std::array<long double, kMaxExactPower + 1> powers{};
    long double power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

[[noreturn]] void RaiseOverflow();

}  // namespace detail

// The x87 unit rounds every result to a 64-bit significand, to nearest with
// ties to even. Where long double is wider, these give the very same bits:
// each rounds the exact result once, since rounding the wider result again
// could land otherwise where it lies on a midpoint of the 64-bit format.
// They expect operands that the extended format holds (doubles, 32-bit whole
// numbers, results of these functions) and results in its normal range.
#ifdef TARVELO_X87
inline long double RoundToExtended(long double x) { return x; }
inline long double ExtendedAdd(long double a, long double b) { return a + b; }
inline long double ExtendedSub(long double a, long double b) { return a - b; }
inline long double ExtendedMul(long double a, long double b) { return a * b; }
inline long double ExtendedDiv(long double a, long double b) { return a / b; }
#else
// The value nearest to x with a 64-bit significand.
long double RoundToExtended(long double x);
long double ExtendedAdd(long double a, long double b);
inline long double ExtendedSub(long double a, long double b) { return ExtendedAdd(a, -b); }
long double ExtendedMul(long double a, long double b);
long double ExtendedDiv(long double a, long double b);
struct SineCosine;
namespace detail {
long double SqrtToExtended(long double x);
SineCosine SinCosToExtended(long double x);
}  // namespace detail
#endif

struct SineCosine {
    long double sine;
    long double cosine;
};

// fsincos gives the very values of fsin and fcos, in about a third of their
// time together. Elsewhere the angle is reduced as the instructions reduce it
// (see SinCosToExtended); the library's sine and cosine of what is left agree
// with theirs to the last bit in all but about 2 in 100 angles, and then
// differ by one unit of the 64th bit.
inline SineCosine ExtendedSinCos(long double x) {
#ifdef TARVELO_X87
    SineCosine result;
    asm("fsincos" : "=t"(result.cosine), "=u"(result.sine) : "0"(x));
    return result;
#else
    return detail::SinCosToExtended(x);
#endif
}

inline long double ExtendedSqrt(long double x) {
#ifdef TARVELO_X87
    asm("fsqrt" : "+t"(x));
    return x;
#else
    return detail::SqrtToExtended(x);
#endif
}

// The angle of the point (x, y) from the x axis, in radians, between -pi and
// pi: with fpatan, so that every x87 system gives the very same bits.
inline long double ExtendedArcTan2(long double y, long double x) {
#ifdef TARVELO_X87
    long double angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
#else
    return RoundToExtended(std::atan2(y, x));
#endif
}

// The nearest whole number, in the unit's current rounding mode (to nearest),
// for magnitudes below 2^63. A conversion that truncates would have to reload
// the control word twice, which is slow.
inline int64_t RoundToInt64(long double x) {
#ifdef TARVELO_X87
    int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
#else
    return std::llrint(x);
#endif
}

// Cuts toward zero, for magnitudes below 2^63.
inline int64_t TruncateToInt64(long double x) {
    const int64_t nearest = RoundToInt64(x);
    if (x >= 0 && nearest > x) return nearest - 1;
    if (x < 0 && nearest < x) return nearest + 1;
    return nearest;
}

// Rounds to the nearest double, ties to even. A finite value beyond the double
// range raises EOverflow "Floating point overflow".
inline double RoundToDouble(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !std::isinf(value)) detail::RaiseOverflow();
    return rounded;
}

// Holds the x87 unit at a 64-bit significand and rounding to nearest for its
// lifetime, whatever a library may have loaded, and restores the previous
// control word afterwards. Exceptions stay masked: the callers test operands
// and results for the conditions that are errors.
class ExtendedPrecisionScope {
  public:
    ExtendedPrecisionScope() {
#ifdef TARVELO_X87
        asm volatile("fnstcw %0" : "=m"(saved_));
        const uint16_t wanted = static_cast<uint16_t>((saved_ & ~0x0F00u) | 0x0300u);
        changed_ = wanted != saved_;
        if (changed_) asm volatile("fldcw %0" : : "m"(wanted));
#endif
    }
    ~ExtendedPrecisionScope() {
#ifdef TARVELO_X87
        if (changed_) asm volatile("fldcw %0" : : "m"(saved_));
#endif
    }
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

  private:
    [[maybe_unused]] uint16_t saved_ = 0;
    [[maybe_unused]] bool changed_ = false;
};

}  // namespace rtl
