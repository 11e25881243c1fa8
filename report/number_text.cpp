// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"

namespace report {

namespace {

constexpr long double kScales[] = {1, 10, 100, 1000};

// A positive double's significant digits, without leading or trailing zeros,
// and the decimal exponent of the first: 281.02624787131597 is
// "28102624787131597" and 2, 100 is "1" and 2, zero is "0" and 0.
struct Decimal {
    char digits[24];
    int count;
    int exponent;
};

// Takes a whole number of up to 18 digits and the power of ten of its last
// digit; returns it as significant digits.
Decimal MakeDecimal(uint64_t significand, int power) {
    Decimal decimal;
    const char* end =
        std::to_chars(decimal.digits, decimal.digits + sizeof decimal.digits, significand).ptr;
    decimal.count = static_cast<int>(end - decimal.digits);
    decimal.exponent = power + decimal.count - 1;
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
    return decimal;
}

// The shortest digits that read back as the same double, and of these the
// nearest to it, ties to the even one: {fmt}'s Dragonbox, through the entry
// that fmt's own formatting calls (in its namespace detail). The formatting
// would lay the digits out in its own way (1e15 as "1000000000000000"), and
// writing that and reading it back took more than finding the digits.
Decimal ShortestDecimal(double magnitude) {
    const auto shortest = fmt::detail::dragonbox::to_decimal(magnitude);
    return MakeDecimal(shortest.significand, shortest.exponent);
}

// A whole number of up to 896 bits, for the exact comparisons below, which
// need 811 at most. In place: a vector's code took 5 KB more of the build
// sheet.
class BigNumber {
  public:
    explicit BigNumber(uint64_t value)
        : limbs_{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)} {}

    void MultiplyByPowerOfFive(int power) {
        for (; power > 0; power -= 13) {
            Multiply(power >= 13 ? 1220703125u : kPowersOfFive[power]);  // 5^13 < 2^32
        }
    }

    void ShiftLeft(int bits) {
        const int whole = bits / 32, part = bits % 32;
        for (int i = kLimbs - 1; i >= 0; --i) {
            uint32_t limb = i >= whole ? limbs_[i - whole] << part : 0;
            if (part != 0 && i > whole) limb |= limbs_[i - whole - 1] >> (32 - part);
            limbs_[i] = limb;
        }
    }

    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const BigNumber& a, const BigNumber& b) {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

  private:
    static constexpr int kLimbs = 28;
    static constexpr uint32_t kPowersOfFive[13] = {
        1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625, 48828125, 244140625};

    void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            carry += static_cast<uint64_t>(limb) * factor;
            limb = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
    }

    std::array<uint32_t, kLimbs> limbs_;
};

// -1, 0 or 1 as digits * 10^exponent10 is below, equal to or above
// significand * 2^power.
int CompareWithBinary(uint64_t digits, int exponent10, uint64_t significand, int power) {
    // Both sides as whole numbers: 10^n = 5^n * 2^n, and each power on the
    // side where it is positive.
    BigNumber left(digits), right(significand);
    if (exponent10 >= 0) {
        left.MultiplyByPowerOfFive(exponent10);
    } else {
        right.MultiplyByPowerOfFive(-exponent10);
    }
    const int twos = exponent10 - power;
    if (twos >= 0) {
        left.ShiftLeft(twos);
    } else {
        right.ShiftLeft(-twos);
    }
    return Compare(left, right);
}

// Whether the double below is nearer than the one above: a power of two
// that is neither the smallest normal double nor a subnormal.
bool IsPredecessorCloser(double magnitude) {
    uint64_t bits;  // no std::bit_cast in Emscripten's libc++
    std::memcpy(&bits, &magnitude, sizeof bits);
    return (bits & ((uint64_t{1} << 52) - 1)) == 0 && (bits >> 52) > 1;
}

// At a power of two 2^k the step to the double below, 2^(k-53), is half the
// step above, so the decimals that read back as it lie from 2^k - 2^(k-54) to
// 2^k + 2^(k-53), less far below than above. The shortest digits may lie
// above it while the exact value's rounding to their count lies below, beyond
// 2^k - 2^(k-54), and reads back as the double below: 2^-24 is
// 5.960464477539063e-08 at its shortest, but its nearest 16 digits,
// 5.960464477539062e-08, are the double below's, and C's conversion goes on
// to 17, 5.9604644775390625e-08. Takes the magnitude, the precision of the
// shortest digits (15 at least) and those digits; returns the precision at
// which C's conversion stops, and its digits in place of the shortest.
int PowerOfTwoDecimal(double magnitude, int precision, Decimal& decimal) {
    const int power = std::ilogb(magnitude);
    uint64_t digits = 0;
    for (int i = 0; i < decimal.count; ++i) digits = digits * 10 + (decimal.digits[i] - '0');
    int exponent10 = decimal.exponent - decimal.count + 1;
    // Shortest digits at or below 2^k, so within 2^(k-54) of it: the rounding
    // to their count or more is as near, so reads back, and is the same digits.
    if (CompareWithBinary(digits, exponent10, 1, power) <= 0) return precision;
    // Above it, they are also the nearest decimal of `precision` digits above
    // it (of 15 digits, only one reads back); the nearest below is one unit of
    // their last digit down, or a tenth of it when they are a power of ten.
    uint64_t powerOfTen = 1;
    for (int i = 1; i < precision; ++i) powerOfTen *= 10;
    for (int i = decimal.count; i < precision; ++i) {
        digits *= 10;
        --exponent10;
    }
    if (digits == powerOfTen) {
        digits = digits * 10 - 1;
        --exponent10;
    } else {
        --digits;
    }
    // 2^k lies between digits and digits + 1, times 10^exponent10: C's
    // conversion takes the nearer, ties to the even one. Above 2^k, it is no
    // farther than the shortest digits and reads back; below, it reads back
    // from 2^k - 2^(k-54) up. 17 digits always read back.
    for (;; ++precision) {
        const int half = CompareWithBinary(digits * 10 + 5, exponent10 - 1, 1, power);
        const bool up = half < 0 || (half == 0 && digits % 2 != 0);
        if (up || precision == 17 ||
            CompareWithBinary(digits, exponent10, (uint64_t{1} << 54) - 1, power - 54) >= 0) {
            decimal = MakeDecimal(up ? digits + 1 : digits, exponent10);
            return precision;
        }
        // One digit more: the largest that keeps the decimal at or below 2^k.
        int next = 9;
        while (next > 0 && CompareWithBinary(digits * 10 + static_cast<uint64_t>(next),
                                             exponent10 - 1, 1, power) > 0) {
            --next;
        }
        digits = digits * 10 + static_cast<uint64_t>(next);
        --exponent10;
    }
}

// Takes a sign, digits and their precision; returns them in C's %g layout at
// that precision, trailing zeros dropped: "-281.02624787131597", "100",
// "0.001", "1e-05", "1e+15".
std::string GeneralText(bool negative, const Decimal& decimal, int precision) {
    char text[32];
    char* out = text;
    if (negative) *out++ = '-';
    const char* digits = decimal.digits;
    const int count = decimal.count, exponent = decimal.exponent;
    if (exponent < -4 || exponent >= precision) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        if (std::abs(exponent) < 10) *out++ = '0';
        out = std::to_chars(out, text + sizeof text, std::abs(exponent)).ptr;
    } else if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy(digits, digits + count, out);
    } else if (count <= exponent + 1) {
        out = std::copy(digits, digits + count, out);
        out = std::fill_n(out, exponent + 1 - count, '0');
    } else {
        out = std::copy(digits, digits + exponent + 1, out);
        *out++ = '.';
        out = std::copy(digits + exponent + 1, digits + count, out);
    }
    return std::string(text, out);
}

}  // namespace

std::string FixedText(double value, int decimals, char separator) {
    if (!(std::fabs(value) < 1e15)) return FloatToStr(value, separator);
    rtl::ExtendedPrecisionScope extended;
    // A double's 53 bits times 10^3 (10 bits) fit the 64-bit significand, and
    // binary128's, so the scaled value is exact and its rounding the same everywhere.
    const int64_t scaled = rtl::RoundToInt64(value * kScales[decimals]);
    const auto magnitude = static_cast<uint64_t>(std::llabs(scaled));
    char digits[24];
    const int count =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    std::string text = scaled < 0 ? "-" : "";
    // At least one digit before the separator: 5 hundredths are "0,05".
    const int whole = count - decimals;
    if (whole <= 0) {
        text += '0';
    } else {
        text.append(digits, static_cast<std::size_t>(whole));
    }
    if (decimals > 0) {
        text += separator;
        text.append(static_cast<std::size_t>(std::max(0, -whole)), '0');
        text.append(digits + std::max(0, whole), digits + count);
    }
    return text;
}

std::string SignedFixedText(double value, int decimals, char separator) {
    std::string text = FixedText(value, decimals, separator);
    if (text.find_first_of("123456789") == std::string::npos) {
        if (text.front() == '-') text.erase(0, 1);
        return text;
    }
    return value > 0 ? "+" + text : text;
}

std::string ShortestNumber(double value) {
    if (!std::isfinite(value)) return "null";
    const double magnitude = std::fabs(value);
    Decimal decimal = ShortestDecimal(magnitude);
    // The precision of %g: the fewest of 15, 16 and 17 digits (1 to 17 for a
    // subnormal, whose digits are fewer) whose rounding reads back. Fewer
    // than the shortest digits never read back; at their count or more, the
    // rounding is the shortest digits padded with zeros, but at a power of
    // two.
    int precision = decimal.count;
    if (magnitude >= std::numeric_limits<double>::min()) {
        precision = std::max(precision, 15);
        if (IsPredecessorCloser(magnitude)) {
            precision = PowerOfTwoDecimal(magnitude, precision, decimal);
        }
    }
    return GeneralText(std::signbit(value), decimal, precision);
}

}  // namespace report
