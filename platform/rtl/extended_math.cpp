// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/extended_math.h"

#include <limits>

#include "platform/rtl/exceptions.h"

namespace rtl {

namespace detail {

void RaiseOverflow() { throw EOverflow(); }

}  // namespace detail

#ifndef TARVELO_X87

// The wide format's operations round to nearest as well. An exact result that
// they cannot hold is first rounded to odd, the one of its two neighbours with
// an odd last bit: with at least two bits more than the 64 of the extended
// format, the rounding of that to 64 bits is the rounding of the exact result.
static_assert(LDBL_MANT_DIG >= 64 + 2);

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// x cut toward zero to its first bits significant bits.
long double LeadingBits(long double x, int bits) {
    int exponent;
    const long double fraction = std::frexp(x, &exponent);
    return std::ldexp(std::trunc(std::ldexp(fraction, bits)), exponent - bits);
}

// Whether the significand of x, scaled to a whole number of bits bits, is odd
// (and whole).
bool OddAt(long double x, int bits) {
    int exponent;
    const long double scaled = std::ldexp(std::frexp(x, &exponent), bits);
    return std::trunc(scaled) == scaled && std::fmod(scaled, 2.0L) != 0;
}

// sum rounded to nearest, error the exact rest (sum + error is exact): rounds
// their exact sum to odd.
long double RoundToOdd(long double sum, long double error) {
    if (error == 0 || OddAt(sum, LDBL_MANT_DIG)) return sum;
    return std::nextafter(sum, error > 0 ? kInfinity : -kInfinity);
}

// The exact sum of a and b as a rounded sum and its error (Knuth's TwoSum).
long double OddSum(long double a, long double b) {
    const long double sum = a + b;
    const long double bPart = sum - a;
    const long double error = (a - (sum - bPart)) + (b - bPart);
    return RoundToOdd(sum, error);
}

// A wide result that lies on a midpoint of the extended format may come from
// an exact value beside it. above tells on which side the exact value lies
// (> 0 above, < 0 below, 0 on it); only asked in that case.
template <class Side>
long double RoundFromWide(long double wide, Side above) {
    if (!std::isfinite(wide) || wide == 0 || !OddAt(wide, 65)) return RoundToExtended(wide);
    const int side = above();
    if (side == 0) return RoundToExtended(wide);  // a true tie: to even
    return RoundToExtended(std::nextafter(wide, side > 0 ? kInfinity : -kInfinity));
}

// The sign of a - m * b, exactly, for a and b of at most 64 bits and m of 65
// near a / b: m splits into 33 and 32 bits, whose products with b the wide
// format holds, and so it does the first difference, as it cancels a's
// leading 33 bits.
int ResidualSign(long double a, long double m, long double b) {
    const long double high = LeadingBits(m, 33);
    const long double rest = a - high * b;
    const long double low = (m - high) * b;
    return rest > low ? 1 : rest < low ? -1 : 0;
}

}  // namespace

long double RoundToExtended(long double x) {
    if (!std::isfinite(x) || x == 0) return x;
    int exponent;
    const long double fraction = std::frexp(x, &exponent);
    return std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
}

long double ExtendedAdd(long double a, long double b) { return RoundToExtended(OddSum(a, b)); }

// b's two halves of at most 32 bits each give products of at most 96 bits,
// which the wide format holds; their sum is rounded to odd.
long double ExtendedMul(long double a, long double b) {
    const long double product = a * b;
    if (!std::isfinite(product) || product == 0) return product;
    const long double high = LeadingBits(b, 32);
    return RoundToExtended(OddSum(a * high, a * (b - high)));
}

long double ExtendedDiv(long double a, long double b) {
    const long double quotient = a / b;
    return RoundFromWide(quotient, [&] {
        const int sign = ResidualSign(a, quotient, b);
        return b < 0 ? -sign : sign;
    });
}

namespace detail {

long double SqrtToExtended(long double x) {
    const long double root = std::sqrt(x);
    return RoundFromWide(root, [&] { return ResidualSign(x, root, root); });
}

// fsin and fcos take the angle less the multiple of pi/2 nearest to it, pi
// being the processor's 66-bit one, exactly; on a large angle that shifts the
// result far from the true sine. Exact here below 2^47 radians: the multiple
// has at most 113 bits, and the difference, below pi/4, cancels all but its
// last 66. Beyond, the library's own reduction stands in.
SineCosine SinCosToExtended(long double x) {
    constexpr long double kHalfPi66 = 0x3243f6a8885a308d3p-65L;
    if (!(std::fabs(x) < 0x1p47L)) {
        return {RoundToExtended(std::sin(x)), RoundToExtended(std::cos(x))};
    }
    const long double quarters = std::nearbyint(x / kHalfPi66);
    const long double rest = quarters == 0 ? x : x - quarters * kHalfPi66;  // keeps -0
    const long double sine = RoundToExtended(std::sin(rest));
    const long double cosine = RoundToExtended(std::cos(rest));
    switch (static_cast<int64_t>(quarters) & 3) {
        case 0:
            return {sine, cosine};
        case 1:
            return {cosine, -sine};
        case 2:
            return {-sine, -cosine};
        default:
            return {-cosine, sine};
    }
}

}  // namespace detail

#endif

}  // namespace rtl
